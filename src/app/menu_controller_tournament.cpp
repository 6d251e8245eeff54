// The tournament's entry: its button on the game list and the choice of its game, the panel of the
// three levels (paid for by the TournamentMode beside this controller), the flag picker with the
// draw of three opponents, and the fixture's start buttons, which lead through the hats to the
// launch.
#include <string>

#include <spdlog/spdlog.h>

#include "app/menu_controller.h"
#include "app/menu_keys.h"
#include "app/menu_objects.h"
#include "common/keys.h"
#include "common/tournament.h"
#include "engine/platform/store.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/ui/label.h"
#include "match/tournament_mode.h"

namespace game {
namespace {

namespace mk = menu::keys;
namespace tk = tournament;
using menu::setActive;

constexpr float kTournamentPanelFade = 0.1f, kPickerFade = 0.3f;
constexpr float kHatPanelFade = 0.1f;
constexpr float kCancelWait = 0.05f;
constexpr int kHatPanel = 1;  // `customizationType` of the hat panel

void setLabel(const eng::Ref<eng::Object>& ref, const std::string& text) {
  eng::Object* o = ref.get();
  if (auto* label = o ? o->get<eng::Label>() : nullptr) label->setText(text);
}

}  // namespace

void MenuController::startTournament() {
  eng::Store& store = *scene().services().store;
  store.set(keys::tournamentMode, 1);
  if (store.get(tk::is_in_tournament) != 0) {
    // A paid tournament goes on where it was.
    if (store.get(tk::CountrySelected) == 1)
      FixturStarting();
    else
      chooseCountryOpen();
    return;
  }
  setActive(screens.tournamentModeButton, false);
  showGameChoice(true);
  setActive(screens.championShipUIButtonObj, false);
  setActive(party.partyModeButton, false);
  scrollGameList(Screens::kListStart);
}

void MenuController::tournamentGameChosen(const eng::Object& tile, int id) {
  eng::Store& store = *scene().services().store;
  const eng::Object* caption = tile.findChild("Caption_players");
  const eng::Label* label = caption ? caption->get<eng::Label>() : nullptr;
  store.set(tk::lastSelectedTournamentGameName, label ? label->text() : std::string());
  store.set(tk::tournament_Game_Id, id);
  spdlog::info("Tournament Game Id = {}", store.get(tk::tournament_Game_Id));
  tournamentModePanelIn();
  ButtonClickPlay();
}

void MenuController::tournamentModePanelIn() {
  const std::string name = scene().services().store->get(tk::lastSelectedTournamentGameName);
  setLabel(tournament.tournamentModeCurrentGameName, name);
  if (eng::Object* header = tournament.tournamentModeCurrentGameName.get())
    if (eng::Object* shadow = header->findChild("tournamentheaderLeftPartShad"))
      setLabel(shadow->ref(), name);
  flags.tournamentModePanelOpenFlag = true;
  openPanel(tournament.tournamentModePanel.get(), kTournamentPanelFade);
}

void MenuController::tournamentModePanelOut() {
  flags.tournamentModePanelOpenFlag = false;
  closePanel(tournament.tournamentModePanel.get(), kTournamentPanelFade);
}

void MenuController::tournamentModePanelOut2() {
  tournamentModePanelOut();
  cancelTournamentMode();
}

void MenuController::cancelTournamentMode() {
  startSequence("cancelTournamentModeNum", cancelTournamentModeNum());
}

eng::Sequence MenuController::cancelTournamentModeNum() {
  if (auto* cup = object().get<TournamentMode>()) cup->resetTournamentMode();
  co_await eng::seconds(kCancelWait);
  endGameChoice();
  scrollGameList(Screens::kListRest);
}

// The other modes' buttons come back with the game list's own, after an entry too.
void MenuController::tournamentAccepted() {
  endGameChoice();
  scrollGameList(Screens::kListRest);
}

void MenuController::showGameChoice(bool on) {
  setActive(tournament.tournamentMode_CancelButton, on);
  setActive(tournament.tournamentMode_SelectAGamesText, on);
  setActive(tournament.tournamentMode_SelectAGamesText2, on);
}

void MenuController::endGameChoice() {
  setActive(screens.tournamentModeButton, true);
  showGameChoice(false);
  setActive(screens.championShipUIButtonObj, true);
  setActive(party.partyModeButton, true);
}

void MenuController::chooseCountryOpen() {
  flags.inSelectCountryOpenFlag = true;
  openPanel(tournament.countrypickPanel.get(), kPickerFade);
}

void MenuController::chooseCountryClose() {
  flags.inSelectCountryOpenFlag = false;
  closePanel(tournament.countrypickPanel.get(), kPickerFade);
  // The fee stays paid: the tournament button opens the picker again.
  scene().services().store->set(keys::tournamentMode, 0);
}

void MenuController::pickCountry(const eng::Object* flag) {
  if (!flag) return;
  eng::Store& store = *scene().services().store;
  store.set(tk::currentCountry, flag->name());
  store.set(tk::CountrySelected, 1);
  flags.inSelectCountryOpenFlag = false;
  closePanel(tournament.countrypickPanel.get(), kPickerFade);
  spdlog::info("ilk girdin fikstur acildi");
  if (const std::optional<int> own = tk::countryIndex(flag->name())) store.set(tk::currentCountry_id, *own);
  const std::array<int, 3> opponents = tk::drawOpponents(store.get(tk::currentCountry_id), scene().random());
  for (std::size_t i = 0; i < opponents.size(); ++i) store.set(tk::oppCountry_id[i], opponents[i]);
  showGameChoice(false);
  scrollGameList(Screens::kListRest);
  FixturStarting();
}

void MenuController::startTournament2() { startTournamentMatch(1); }
void MenuController::startTournament3() { startTournamentMatch(2); }

void MenuController::startTournamentMatch(int row) {
  eng::Store& store = *scene().services().store;
  store.set(tk::tournamentLastClickedGameRow, row);
  putFixtureAway();
  store.set(keys::playerCount, 1);
  playerCount = store.get(keys::playerCount);
  UpdatePlayerCount(std::to_string(playerCount));
  // The step before a match, on one device: a direct customization or a two-device entry
  // earlier must not turn the start control into a mere close.
  store.set(mk::customizeInputMode, 0);
  store.set(keys::isMultiplayer_, 0);
  store.set(mk::customizationType, kHatPanel);
  startSequence("startTournamentNum", startTournamentNum());
}

eng::Sequence MenuController::startTournamentNum() {
  eng::Store& store = *scene().services().store;
  CustomizationPanel& hats = customization[kHatPanel];
  if (hats.setStartStatus) hats.setStartStatus("1");
  store.set(mk::sira_customizePanel, 0);
  menu::copyWornToBrowse(store, true, true);
  if (eng::Object* panel = hats.customizeMainPanelObj.get()) {
    panel->setActive(true);
    fadeTo(panel, 1, kHatPanelFade);
  }
  if (hats.openCustomize) hats.openCustomize();
  co_return;
}

}  // namespace game
