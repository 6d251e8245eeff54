/*
 * Moves a tournament through its life by keys in the store, which the menu's panels and markers
 * then show. Entering tests the level, a tournament already running and the gold, in that order,
 * and the first test that stops it decides what opens. Past all three the fee is taken and the
 * running keys are written, which tournamentCheck reads back to set the markers. A claim pays,
 * clears the keys at once and leaves the closing of the fixture to a delayed sequence, with
 * claiming_ barring a second claim in between.
 */
#include "match/tournament_mode.h"

#include <string>

#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include "app/menu_controller.h"
#include "app/menu_objects.h"
#include "common/keys.h"
#include "common/localized.h"
#include "common/tournament.h"
#include "engine/platform/store.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"

namespace game {
namespace {

namespace tk = tournament;
using menu::setActive;

/// The whole number a label shows; none for any other text.
std::optional<int> shownNumber(const eng::Label* label) {
  return label ? tk::wholeNumber(label->text()) : std::nullopt;
}

}  // namespace

MenuController* TournamentMode::menu() { return object().get<MenuController>(); }

void TournamentMode::start() { resetTournamentMode(); }

// Clears only the keys that launch a match. is_in_tournament and whichTournament stay, so a
// tournament already paid for is still running after a menu load.
void TournamentMode::resetTournamentMode() {
  eng::Store& store = *scene().services().store;
  store.set(keys::tournamentMode, 0);
  store.set(tk::tournamentLastClickedGameRow, 0);
  store.set(keys::turnuvaReadymatch1Start, 0);
  store.set(keys::turnuvaReadymatch2Start, 0);
}

void TournamentMode::enter(int k) {
  MenuController* m = menu();
  if (!m || !tk::isTournament(k)) return;
  eng::Store& store = *scene().services().store;
  // Tournaments count from 1 and the tables from 0, so k = 3 reads index 2. The isTournament test
  // has to come before this.
  const auto index = static_cast<std::size_t>(k - 1);
  const int level = tk::kRequiredLevel[index];
  if (store.get(keys::sonLevelDegeri) < level) {
    m->inInsuffLevelPanelOpen();
    const std::string text =
        fillIn(textOr(scene().services().texts, "menu.levelNeeded", "LEVEL {}"), std::to_string(level));
    for (const auto& ref : {m->LevelLevelAmounth, m->LevelLevelAmounthShad})
      if (eng::Label* label = ref.get()) label->setText(text);
    return;
  }
  const int running = store.get(tk::is_in_tournament);
  if (running == 1) {
    // Whichever tournament runs, this entry leads back to it and takes no second fee.
    m->tournamentModePanelOut();
    if (store.get(tk::CountrySelected) == 1) {
      spdlog::info("sonradan girdin fikstur acildi");
      m->FixturStarting();
    } else {
      m->chooseCountryOpen();
    }
    return;
  }
  // A stored state other than 0 or 1 opens nothing and takes no fee.
  if (running != 0) return;
  const int fee = store.get(tk::tournament_Fee[index]);
  // Gold equal to the fee is enough: 500 gold against a fee of 500 passes and leaves 0.
  if (store.get(keys::currentGold_) < fee) {
    m->inInsuffGoldPanelOpen();
    return;
  }
  m->CoinSpendingPlay();
  m->tournamentModePanelOut();
  m->chooseCountryOpen();
  store.set(keys::currentGold_, store.get(keys::currentGold_) - fee);
  m->goldBarLabelsUpdate();
  // Both keys are written before tournamentCheck runs, since it reads them to choose the marker.
  store.set(tk::is_in_tournament, 1);
  store.set(tk::whichTournament, k);
  tournamentCheck();
  m->tournamentAccepted();
}

void TournamentMode::tournamentCheck() {
  MenuController* m = menu();
  if (!m) return;
  eng::Store& store = *scene().services().store;
  auto& markers = m->tournament.inProgressTournament;
  if (store.get(tk::is_in_tournament) == 0) {
    for (const auto& marker : markers) setActive(marker, false);
    return;
  }
  const int k = store.get(tk::whichTournament);
  // With a number that is no tournament the markers stay as they are.
  if (!tk::isTournament(k)) return;
  // With k = 2 the marker at index 1 shows and those at 0 and 2 are hidden.
  for (int i = 0; i < tk::kTournaments; ++i) setActive(markers[static_cast<std::size_t>(i)], i == k - 1);
  // The marker after the per-tournament ones shows whichever tournament is running.
  setActive(markers[tk::kTournaments], true);
}

void TournamentMode::getRewardClaimTournament() {
  MenuController* m = menu();
  if (!m || claiming_) return;
  // The amount paid is the number on the label. If the text is no whole number, nothing is paid,
  // claiming_ stays false and the tournament goes on.
  const std::optional<int> prize = shownNumber(m->tournament.getRewardText.get());
  if (!prize) {
    spdlog::warn("the fixture shows no prize to claim");
    return;
  }
  claiming_ = true;
  m->goldVerExternal(*prize);
  m->xpVerExternal(kClaimXp);
  // The tournament is over as soon as it has paid: a menu that ends within the wait below must
  // not offer the same prize again.
  eng::Store& store = *scene().services().store;
  store.set(tk::is_in_tournament, 0);
  store.set(keys::tournamentMode, 0);
  store.set(tk::tournamentLastClickedGameRow, 0);
  store.set(keys::turnuvaReadymatch1Start, 0);
  store.set(keys::turnuvaReadymatch2Start, 0);
  store.set(tk::tournamentMatchStatus, 0);
  store.set(tk::whichTournament, 0);
  store.set(tk::sagAltKazanan, 0);
  store.set(tk::currentCountry, std::string());
  store.set(tk::CountrySelected, 0);
  store.set(tk::currentCountry_id, 0);
  for (const auto& key : tk::oppCountry_id) store.set(key, 0);
  store.set(keys::tournament_firstMatch_Status, 0);
  store.set(keys::tournament_secondMatch_Status, 0);
  startSequence("successendTournament", successendTournament());
}

eng::Sequence TournamentMode::successendTournament() {
  co_await eng::seconds(kClaimWait);
  // Released before the menu is tested, so that a missing menu does not leave later claims locked.
  claiming_ = false;
  MenuController* m = menu();
  if (!m) co_return;
  setActive(m->tournament.getRewardButton, false);
  setActive(m->tournament.fiksturStartbuttonMatch1, false);
  setActive(m->tournament.fiksturStartbuttonMatch2, false);
  for (const auto& marker : m->tournament.inProgressTournament) setActive(marker, false);
  m->FixturClose();
}

}  // namespace game
