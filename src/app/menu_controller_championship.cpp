// The menu's side of a championship: its panels, the hand-over through the player count and the
// customization step, the five picks on the game tiles with their reset and cancel, and the load
// of the series' first game. The series itself (the draws, the reveal, the keys) is the
// ChampionshipMode's on this object.
#include <algorithm>
#include <string>

#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include "app/championship_mode.h"
#include "app/menu_controller.h"
#include "app/menu_keys.h"
#include "app/menu_objects.h"
#include "common/championship_keys.h"
#include "common/game_table.h"
#include "common/keys.h"
#include "engine/platform/store.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/tween/tweens.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"

namespace game {
namespace {

namespace mk = menu::keys;
using menu::setActive;

// Shared by each panel open and close in this code, so they fade at the same rate.
constexpr float kPanelFade = 0.3f;
// Both championship starts wait this long after closing the customization step, and check the
// series again once it has passed.
constexpr float kAfterStartWait = 0.5f;
constexpr float kCancelWait = 0.05f;
/// A picked tile's picture pulses between its own colours and a warm gold.
constexpr glm::vec4 kPickGlow{1, 0.86f, 0.35f, 1};
// White leaves a sprite's picture untinted, so this is both the colour a tile returns to and the
// fallback the pulse reads when its sprite is gone.
constexpr glm::vec4 kPictureRest{1, 1, 1, 1};
constexpr float kPickPulse = 0.45f;
// The pulse is started and killed under this one name; if the two differed, an unpicked tile would
// go on glowing.
constexpr std::string_view kPickTween = "pickMark";

// Null in gives null out, so a failed child lookup can be passed straight in.
eng::Label* labelOf(eng::Object* o) { return o ? o->get<eng::Label>() : nullptr; }

// The number's text doubles as the tile's picked state: pickChampionshipGame reads an empty text
// as not picked. The shadow is a child of the number's row and has to be given the same text.
void setPickNumber(eng::Object& tile, const std::string& text) {
  eng::Object* row = tile.findChild("selectedCsGameRow");
  if (eng::Label* label = labelOf(row)) label->setText(text);
  if (eng::Label* shadow = labelOf(row ? row->findChild("selectedCsGameRowShad") : nullptr))
    shadow->setText(text);
}

}  // namespace

void MenuController::ChampionshipPanels::showPickingControls(bool shown) const {
  for (const auto& control :
       {championShipMode_ResetGamesButton, championShipMode_SelectableCancelButton,
        championShipMode_SelectableSelectGamesText, championShipMode_SelectableSelectGamesText2})
    setActive(control, shown);
}

// The mode is looked up afresh on each call and may be null, so callers test it before use.
ChampionshipMode* MenuController::championship() { return object().get<ChampionshipMode>(); }

void MenuController::championShipPanelOpen() {
  if (flags.dailyRewardOpenFlag) return;
  flags.championShipModeOpenFlag = true;
  openPanel(championshipPanels.championShipModePanel.get(), kPanelFade);
}

void MenuController::championShipClose() {
  flags.championShipModeOpenFlag = false;
  closePanel(championshipPanels.championShipModePanel.get(), kPanelFade);
}

// Unlike championShipClose, this also resets the mode. The start sequences use the plain close
// because the series must outlive the panel.
void MenuController::championShipClose2() {
  championShipClose();
  if (ChampionshipMode* cs = championship()) cs->resetSelectableGamesMode();
}

void MenuController::championShipRandomGamesPanelOpen() {
  if (flags.dailyRewardOpenFlag) return;
  flags.championShipModeRandomGamesOpenFlag = true;
  openPanel(championshipPanels.championShipRandomGamesModePanel.get(), kPanelFade);
}

void MenuController::championShipSelectableGamesPanelOpen() {
  if (flags.dailyRewardOpenFlag) return;
  flags.championShipModeSelectableGamesOpenFlag = true;
  openPanel(championshipPanels.championShipSelectableGamesModePanel.get(), kPanelFade);
}

void MenuController::startGameFULLChampionship() {
  eng::Store& store = *scene().services().store;
  store.set(keys::isMultiplayer_, 0);
  store.set(mk::cameLocalGamePlay, 1);
  PlayerCountPanelOpen();
}

void MenuController::startGameFULLChampionship2() { startGameFULLChampionship(); }

// Compares the stored mode with the one the sequence was started for, so a switch to the other
// kind of series fails as well as a cleared one.
bool MenuController::seriesStillChosen(int mode) {
  // The championship panel's close, still pressable while the start waits, clears the series.
  return scene().services().store->get(keys::championshipMode) == mode;
}

// Mode 1 runs the random draw and mode 2 the picking on the tiles; any other value starts nothing.
// The flag changes only the sequence's name: false with mode 2 gives
// "startGameFULL2ChampionshipStartingSelectable".
void MenuController::startChampionship(bool fromFull3) {
  const int mode = scene().services().store->get(keys::championshipMode);
  const std::string prefix = fromFull3 ? "startGameFULL3" : "startGameFULL2";
  if (mode == 1)
    startSequence(prefix + "ChampionshipStarting", startGameFULL3ChampionshipStarting());
  else if (mode == 2)
    startSequence(prefix + "ChampionshipStartingSelectable", startGameFULL3ChampionshipStartingSelectable());
}

eng::Sequence MenuController::startGameFULL3ChampionshipStarting() {
  closeCustomizeOfType();
  co_await eng::seconds(kAfterStartWait);
  // Checked after the wait, since the mode can change during it; stopping here leaves the panels
  // as they are and starts no draw.
  if (!seriesStillChosen(1)) co_return;
  PlayerCountPanelClose();
  championShipClose();
  championShipRandomGamesPanelOpen();
  if (ChampionshipMode* cs = championship()) cs->startingRandomPicking();
}

// Only prepares the menu for picking: the entry buttons go, the picking controls come up and the
// list scrolls to its start. The draw begins later, from pickChampionshipGame.
eng::Sequence MenuController::startGameFULL3ChampionshipStartingSelectable() {
  closeCustomizeOfType();
  co_await eng::seconds(kAfterStartWait);
  if (!seriesStillChosen(2)) co_return;
  PlayerCountPanelClose();
  championShipClose();
  ChampionshipPanels& p = championshipPanels;
  setActive(p.championShipModeButton, false);
  setActive(party.partyModeButton, false);
  p.showPickingControls(true);
  setActive(screens.tournamentModeButton, false);
  scrollGameList(Screens::kListStart);
}

void MenuController::openSelectedGameAnimation(eng::Object* tile, int number) {
  if (!tile) return;
  if (eng::Object* picture = tile->findChild("Background"))
    if (eng::Tweens* tweens = scene().services().tweens) {
      // The two lambdas hold this reference by value and test it on each call, because the tween
      // can outlast this function.
      const eng::Ref<eng::Sprite> sprite = picture->getRef<eng::Sprite>();
      tweens->colour(
          picture->ref(), [sprite] { return sprite ? sprite->colour : kPictureRest; },
          [sprite](glm::vec4 c) {
            if (sprite) sprite->colour = c;
          },
          kPickGlow, kPickPulse,
          {.ease = eng::Ease::InOutSine,
           .time = eng::TimeBase::Real,
           .loops = -1,
           .yoyo = true,
           .kind = std::string(kPickTween)});
    }
  setPickNumber(*tile, std::to_string(number));
}

void MenuController::closeSelectedGameAnimation(eng::Object* tile) {
  if (!tile) return;
  // The tile's "Background" is its picture here: it goes back to its own colours.
  if (eng::Object* picture = tile->findChild("Background")) {
    // The pulse is killed before the colour is restored, as a live tween would write its own
    // colour over it.
    if (eng::Tweens* tweens = scene().services().tweens) tweens->killAll(*picture, kPickTween);
    if (auto* sprite = picture->get<eng::Sprite>()) sprite->colour = kPictureRest;
  }
  setPickNumber(*tile, "");
}

// A press toggles the tile. With a maximum of 5 and a count of 4, a blank tile gets the number 5,
// its id is appended and the count becomes 5, which starts the draw.
void MenuController::pickChampionshipGame(eng::Object& tile, int id) {
  ChampionshipMode* cs = championship();
  if (!cs) return;
  const int before = cs->currentSelectableSelectedGameCounter;
  // Once the count is full, presses change nothing, not even to take a pick back.
  if (before >= cs->csMaximumSelectableGameCount) return;
  const eng::Label* number = labelOf(tile.findChild("selectedCsGameRow"));
  if (!number || number->text().empty()) {
    openSelectedGameAnimation(&tile, before + 1);
    cs->selectableBlockIds.push_back(id);
    cs->currentSelectableSelectedGameCounter = before + 1;
  } else if (before != 0) {
    closeSelectedGameAnimation(&tile);
    auto& ids = cs->selectableBlockIds;
    // Removes the first match only and keeps the other ids in the order they were picked.
    if (auto at = std::find(ids.begin(), ids.end(), id); at != ids.end()) ids.erase(at);
    cs->currentSelectableSelectedGameCounter = before - 1;
  } else {
    return;
  }
  playClick();
  // Goes on only when this press filled the count; a press made from a count of zero never does.
  if (before == 0 || cs->currentSelectableSelectedGameCounter != cs->csMaximumSelectableGameCount) return;
  spdlog::info("Ready to Cs Trigger Start");
  ChampionshipPanels& p = championshipPanels;
  p.showPickingControls(false);
  scrollGameList(Screens::kListStart);
  championShipSelectableGamesPanelOpen();
  cs->startingSelectablePicking();
}

// Clears the picks but leaves the picking controls up, so choosing can start again at once;
// cancelling leaves picking altogether.
void MenuController::resetSelectableCsMode() {
  for (const auto& tile : championshipPanels.championshipPlayableGamesList)
    closeSelectedGameAnimation(tile.get());
  if (ChampionshipMode* cs = championship()) {
    cs->currentSelectableSelectedGameCounter = 0;
    cs->selectableBlockIds.clear();
  }
}

void MenuController::cancelSelectableCsMode() {
  startSequence("cancelSelectableCsModeNum", cancelSelectableCsModeNum());
}

// Undoes startGameFULL3ChampionshipStartingSelectable: after the tiles and the mode are reset and
// a short wait, the entry buttons return, the picking controls hide and the list scrolls to its
// rest position.
eng::Sequence MenuController::cancelSelectableCsModeNum() {
  for (const auto& tile : championshipPanels.championshipPlayableGamesList)
    closeSelectedGameAnimation(tile.get());
  if (ChampionshipMode* cs = championship()) cs->resetSelectableGamesMode();
  co_await eng::seconds(kCancelWait);
  ChampionshipPanels& p = championshipPanels;
  setActive(party.partyModeButton, true);
  setActive(p.championShipModeButton, true);
  p.showPickingControls(false);
  setActive(screens.tournamentModeButton, true);
  scrollGameList(Screens::kListRest);
}

void MenuController::championShipSceneLoad_StartStage() {
  eng::Store& store = *scene().services().store;
  const int mode = store.get(keys::championshipMode);
  if (mode != 1 && mode != 2) {
    // The reveal is up with nothing left to start: the menu starts afresh rather than keep it.
    spdlog::warn("Championship: the series was cleared during its reveal; the menu starts again");
    scene().load(kMenuSceneIndex);
    return;
  }
  const int games = mode == 1 ? ChampionshipMode::kRandomGames : ChampionshipMode::kSelectableGames;
  // Built for the log only. Each id brings its own leading space, so 3 and 7 read "games: 3 7".
  std::string ids;
  for (int k = 0; k < games; ++k)
    ids += fmt::format(" {}", store.get(keys::championShip_Game_Id[static_cast<std::size_t>(k)]));
  spdlog::info("Championship games:{}", ids);
  // Emptied first so that a name left from an earlier series can't pass the check below.
  choice.lastChampionshipGameSceneName.clear();
  checkAndSetChampionShipNextStage(store.get(keys::championShip_Game_Id[0]));
  // The ids come from the tiles; should the first be no game, the menu starts afresh rather than
  // leaving the reveal up for good.
  if (!gameBySceneName(choice.lastChampionshipGameSceneName)) {
    spdlog::warn("Championship: the first game has no scene; the menu starts again");
    scene().load(kMenuSceneIndex);
    return;
  }
  // Reached only with a name that the game table knows.
  scene().load(choice.lastChampionshipGameSceneName);
}

void MenuController::homeMenu_BattleRoyaleGo() {
  if (ChampionshipMode* cs = championship()) cs->startBattleRoyale_inMenu();
}

}  // namespace game
