// After a game is chosen: how many people play, the customization step that follows, and the
// launch that hands the choice over to the game's scene.
#include <optional>
#include <string>

#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include "app/menu_controller.h"
#include "app/menu_keys.h"
#include "app/menu_objects.h"
#include "common/game_table.h"
#include "common/keys.h"
#include "common/tournament.h"
#include "customization/customization_keys.h"
#include "engine/platform/store.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/ui/controls.h"

namespace game {
namespace {

namespace mk = menu::keys;
using menu::copyWornToBrowse;
using menu::setActive;

// closePanel hides a panel 0.3 s after the call whatever fade it is given, so a fade longer than
// this would be cut off before it reached 0.
constexpr float kPanelFade = 0.3f;
constexpr float kCustomizeFade = 0.1f;
// Counted from the choice of a player count, and as long as kPanelFade, so the count panel has its
// whole fade-out before the jersey panel appears.
constexpr float kToCustomizeDelay = 0.3f;
constexpr float kTutorialSlideTime = 2;
constexpr float kCountButtonScale = 3, kChosenCountButtonScale = 3.35f;
constexpr int kFallbackCount = 2;

/// "1" to "4"; anything else is no count.
std::optional<int> countOf(std::string_view text) {
  // The length test comes first, so text[0] is read only when there is exactly one character: "3"
  // gives 3, while "", "0", "5" and "12" give nothing.
  if (text.size() != 1 || text[0] < '1' || text[0] > '4') return std::nullopt;
  return text[0] - '0';
}

// Both ends of the id range count, and a scene name the game table does not know is simply not
// such a game.
bool isTwoToFourGame(std::string_view sceneName) {
  const std::optional<GameInfo> info = gameBySceneName(sceneName);
  return info && info->id >= 55 && info->id <= 66;
}

}  // namespace

void menu::copyWornToBrowse(eng::Store& store, bool jerseys, bool hats) {
  if (jerseys) customization::browseEquipped(store, customization::Wear::Jersey);
  if (hats) customization::browseEquipped(store, customization::Wear::Hat);
}

// The three values go into the store before the panel opens, because PlayerCountPanelOpen reads
// championshipMode at once. cameLocalGamePlay at 1 is what later makes SelectPlayerCount go on to
// customization.
void MenuController::startGameFULL() {
  eng::Store& store = *scene().services().store;
  store.set(keys::isMultiplayer_, 0);
  store.set(keys::championshipMode, 0);
  store.set(mk::cameLocalGamePlay, 1);
  PlayerCountPanelOpen();
}

// A championshipMode outside 0 to 2, or a panel already open, leaves everything as it is. The
// marked button is brought up to date from playerCount before the panel starts to fade in.
void MenuController::PlayerCountPanelOpen() {
  const int mode = scene().services().store->get(keys::championshipMode);
  if (mode < 0 || mode > 2 || flags.playerCountPanelOpenFlag) return;
  if (eng::Object* one = countPanel.selectPlayer_1Button.get())
    if (auto* button = one->get<eng::Button>()) button->clickArea = true;
  setActive(countPanel.selectPlayer_1Coming, false);
  UpdatePlayerCount(std::to_string(playerCount));
  flags.playerCountPanelOpenFlag = true;
  openPanel(countPanel.PlayerCountPanel.get(), kPanelFade);
}

// Mode 0 marks the chosen button and then shows the player objects only for games 55 to 66; modes
// 1 and 2 skip the buttons and go straight to the objects. Nothing is hidden again here, and a
// stored _1PlayerGameMode other than 0 skips all of it.
void MenuController::UpdatePlayerCount(std::string_view count) {
  eng::Store& store = *scene().services().store;
  const int mode = store.get(keys::championshipMode);
  if (store.get(mk::_1PlayerGameMode) != 0) return;
  if (mode == 0) {
    // Text that is no count falls back to 2. Buttons count from 0 and people from 1, so for "2"
    // the button at index 1 gets scale 3.35 and the others 3.
    const int chosen = countOf(count).value_or(kFallbackCount);
    for (std::size_t i = 0; i < countPanel.PlayerCountButtons.size(); ++i)
      if (eng::Object* button = countPanel.PlayerCountButtons[i].get()) {
        const float scale = static_cast<int>(i) == chosen - 1 ? kChosenCountButtonScale : kCountButtonScale;
        button->setLocalScale(glm::vec3(scale));
        button->setLocalRotation(glm::quat(1, 0, 0, 0));
      }
    if (!isTwoToFourGame(store.get(keys::gameType))) return;
  } else if (mode != 1 && mode != 2) {
    return;
  }
  for (const auto& players : countPanel.PlayerCountGameObjects_Players) setActive(players, true);
}

// Text that is no count changes nothing. Otherwise championshipMode and isMultiplayer_ decide the
// rest: on one device the count is stored, the panel closes and customization may follow; in
// multiplayer with mode 0 only the count is stored; in multiplayer with another mode the count is
// not stored either.
void MenuController::SelectPlayerCount(std::string_view count) {
  const std::optional<int> people = countOf(count);
  if (!people) return;
  eng::Store& store = *scene().services().store;
  // launch starts a game only while this is 0; at 1, left by a visit from the home screen, it
  // would merely close the customization panel.
  store.set(mk::customizeInputMode, 0);
  auto storeCount = [&] {
    store.set(keys::playerCount, *people);
    // Read back from the store, so the member and the saved count agree before the buttons are
    // redrawn.
    playerCount = store.get(keys::playerCount);
    UpdatePlayerCount(count);
  };
  const int mode = store.get(keys::championshipMode);
  const bool oneDevice = store.get(keys::isMultiplayer_) == 0;
  if (mode != 0) {
    if ((mode != 1 && mode != 2) || !oneDevice) return;
    if (mode == 2) store.set(mk::championShipSelectableGamesMode, 1);
    // cameLocalGamePlay has to be read before PlayerCountPanelClose, which sets it to 1 itself.
    if (store.get(mk::cameLocalGamePlay) == 1) startSequence("spcToCustNum", spcToCustNum());
    storeCount();
    PlayerCountPanelClose();
    // Must follow PlayerCountPanelClose, which calls championShipPanelOpen in modes 1 and 2.
    championShipClose();
    return;
  }
  if (oneDevice) {
    if (store.get(mk::cameLocalGamePlay) == 1) startSequence("spcToCustNum", spcToCustNum());
    if (*people == 1) setBotNames_onePlayerGames();
    storeCount();
    PlayerCountPanelClose();
    return;
  }
  storeCount();
}

// Modes 1 and 2 lead back to the championship panel. The party check stands outside the mode test,
// so party mode brings its own panel in whatever the championship mode is.
void MenuController::PlayerCountPanelClose() {
  eng::Store& store = *scene().services().store;
  const int mode = store.get(keys::championshipMode);
  if (mode >= 0 && mode <= 2) {
    flags.playerCountPanelOpenFlag = false;
    closePanel(countPanel.PlayerCountPanel.get(), kPanelFade);
    store.set(mk::cameLocalGamePlay, 1);
    if (mode == 1 || mode == 2) championShipPanelOpen();
  }
  if (store.get(keys::partyMode) == 1) partyModePanelIn();
}

// Puts the count back to 2 in both the store and the member, and leaves the one-player button
// clickable with its Coming object hidden.
void MenuController::selectPlayer_1ButtonDisable() {
  eng::Store& store = *scene().services().store;
  store.set(keys::playerCount, 2);
  playerCount = store.get(keys::playerCount);
  if (eng::Object* one = countPanel.selectPlayer_1Button.get())
    if (auto* button = one->get<eng::Button>()) button->clickArea = true;
  setActive(countPanel.selectPlayer_1Coming, false);
}

// Opens the jersey panel, then moves on to type 1 at the end of that frame. customizationType is
// set to 0 beforehand so that the switch, which closes whichever type is stored, closes the jersey
// entry.
eng::Sequence MenuController::spcToCustNum() {
  eng::Store& store = *scene().services().store;
  store.set(mk::customizationType, 0);
  co_await eng::seconds(kToCustomizeDelay);
  store.set(keys::isMultiplayer_, 0);
  openJerseyPanel();
  co_await eng::endOfFrame();
  spcToCustNumExecute_2();
}

// Works on entry 0 whatever customizationType says, so callers store 0 themselves. Both hooks are
// optional and are tested before the call; openCustomize comes last, after the browse choices have
// been reset.
void MenuController::openJerseyPanel() {
  eng::Store& store = *scene().services().store;
  CustomizationPanel& jerseys = customization[0];
  if (jerseys.setStartStatus) jerseys.setStartStatus("1");
  store.set(mk::sira_customizePanel, 0);
  copyWornToBrowse(store, true, true);
  if (eng::Object* panel = jerseys.customizeMainPanelObj.get()) {
    panel->setActive(true);
    fadeTo(panel, 1, kCustomizeFade);
  }
  if (jerseys.openCustomize) jerseys.openCustomize();
}

// The first use shows the hats tutorial and stores 1. Closing the tutorial calls this again, which
// then takes the second branch and opens customization. Input mode 1 tells launch that no game is
// waiting behind the panel.
void MenuController::spcToCustNumExecute() {
  eng::Store& store = *scene().services().store;
  const int shown = store.get(mk::spcToCustNumExecuteFirstTimeClick_v196);
  if (shown == 0) {
    tutorialHatsCustPanelIn();
    startSequence("tutorialHatsPanelNum", tutorialHatsPanelNum());
    store.set(mk::spcToCustNumExecuteFirstTimeClick_v196, 1);
  } else if (shown == 1) {
    store.set(mk::customizeInputMode, 1);
    store.set(mk::customizationType, 0);
    startSequence("spcToCustNumForDirectCust", spcToCustNumForDirectCust());
  }
}

eng::Sequence MenuController::spcToCustNumForDirectCust() {
  openJerseyPanel();
  co_return;
}

void MenuController::tutorialHatsCustPanelIn() {
  spdlog::info("tutorialHatsCustPanelIn");
  flags.tutorialHatsCustOpenFlag = true;
  openPanel(hatsTutorial.tutorialHatsPanel.get(), kCustomizeFade);
}

void MenuController::tutorialHatsCustPanelOut() {
  spdlog::info("tutorialHatsCustPanelOut");
  flags.tutorialHatsCustOpenFlag = false;
  closePanel(hatsTutorial.tutorialHatsPanel.get(), kCustomizeFade);
  spcToCustNumExecute();
}

eng::Sequence MenuController::tutorialHatsPanelNum() {
  auto& slides = hatsTutorial.tutorialHatsPanelHats;
  for (std::size_t shown = 0; shown < slides.size(); ++shown) {
    // Hides the slide before this one, wrapping at the start: with 3 slides, index 0 hides index
    // 2. Hiding comes before showing, so a lone slide, which is its own predecessor, ends up
    // visible.
    setActive(slides[(shown + slides.size() - 1) % slides.size()], false);
    setActive(slides[shown], true);
    co_await eng::seconds(kTutorialSlideTime);
  }
  // Starts the same sequence afresh, so the slides go round again from the first.
  startSequence("tutorialHatsPanelNum", tutorialHatsPanelNum());
}

// isMultiplayer_ has to be 1 before SelectPlayerCount runs; otherwise that call would take the
// one-device path and could start customization.
void MenuController::startGameMultiFULL() {
  scene().services().store->set(keys::isMultiplayer_, 1);
  SelectPlayerCount("2");
  hmmStartMultiplayerStage_1();
}

void MenuController::openMultiUI() { openPanel(rewardPanels.fakeShadDailyNMulti.get(), kPanelFade); }
void MenuController::closeMultiUI() { closePanel(rewardPanels.fakeShadDailyNMulti.get(), kPanelFade); }

// The stored type is used as an index, so it is checked against the array first. A type out of
// range, or one without a hook, closes nothing.
void MenuController::closeCustomizeOfType() {
  const int type = scene().services().store->get(mk::customizationType);
  if (type < 0 || type >= static_cast<int>(customization.size())) return;
  if (const auto& close = customization[static_cast<std::size_t>(type)].closeCustomize) close();
}

// The close reads the old customizationType, so it must come before the new one is stored.
// Sequence names count from 1: type 1 runs as "spcToCustNumForDirectCust_2".
void MenuController::switchType(int type) {
  closeCustomizeOfType();
  scene().services().store->set(mk::customizationType, type);
  startSequence(fmt::format("spcToCustNumForDirectCust_{}", type + 1), spcToCustNumForDirectCust(type));
}

void MenuController::spcToCustNumExecute_1() { switchType(0); }

void MenuController::spcToCustNumExecute_2() {
  eng::Store& store = *scene().services().store;
  if (store.get(mk::customizationType_1Tutorial) == 0) store.set(mk::customizationType_1Tutorial, 1);
  switchType(1);
}

void MenuController::spcToCustNumExecute_3() { switchType(2); }
void MenuController::spcToCustNumExecute_4() { switchType(3); }

// For type 2 the panel opened is entry 1, yet customizationType stays 2, so closing and committing
// later use the hooks of entry 2.
eng::Sequence MenuController::spcToCustNumForDirectCust(int type) {
  // Every hat tab opens the one hat panel; only the jersey tab opens the jersey panel.
  CustomizationPanel& opened = customization[type == 0 ? 0 : 1];
  eng::Store& store = *scene().services().store;
  if (opened.setStartStatus) opened.setStartStatus("1");
  store.set(mk::sira_customizePanel, 0);
  // Only the hats are reset, so a jersey being browsed survives a change of tab.
  copyWornToBrowse(store, false, true);
  if (eng::Object* panel = opened.customizeMainPanelObj.get()) {
    panel->setActive(true);
    fadeTo(panel, 1, kCustomizeFade);
  }
  if (opened.openCustomize) opened.openCustomize();
  co_await eng::nextFrame();
}

void MenuController::startGameFULL3() { launch(true); }
void MenuController::startGameFULL2() { launch(false); }

// The modes are tried in a fixed order: party, customization opened from home, tournament,
// championship, then a plain game. Each one that applies returns, so a later mode is reached only
// when those before it are off. Without withParty, partyMode is not considered here.
void MenuController::launch(bool withParty) {
  eng::Scene& sc = scene();
  eng::Store& store = *sc.services().store;
  const int party = store.get(keys::partyMode);
  if (withParty && party == 1) return partyLaunch();
  if (withParty && party != 0) return;
  const int input = store.get(mk::customizeInputMode);
  if (input == 1) {
    closeCustomizeOfType();  // opened from the home screen: the start control only closes it
    return;
  }
  if (input != 0) return;
  if (store.get(keys::tournamentMode) == 1) {
    // A cup entered without a game of this table (the older soccer game enters its own) has
    // nothing to launch here: the panel closes and the fixture comes back.
    const std::optional<GameInfo> game = gameById(store.get(tournament::tournament_Game_Id));
    if (!game || game->id == kPartyGameId) {
      spdlog::warn("the tournament has no game to launch");
      closeCustomizeOfType();
      return;
    }
    checkAndSetChampionShipNextStage(game->id);
    formakontrolOpenPanels();
    // Row 1 stores 1 and 0 in the two ready flags and 1 as the match status; row 2 stores 0, 1 and
    // 2. Any other row leaves these values alone, and the scene loads all the same.
    const int row = store.get(tournament::tournamentLastClickedGameRow);
    if (row == 1 || row == 2) {
      store.set(keys::turnuvaReadymatch1Start, row == 1 ? 1 : 0);
      store.set(keys::turnuvaReadymatch2Start, row == 2 ? 1 : 0);
      store.set(tournament::tournamentMatchStatus, row);
      // The other semi-final is decided once, before the player's own: the final keeps it.
      if (row == 1) store.set(tournament::sagAltKazanan, sc.random().range(0, 2));
    }
    // The scene name comes from choice; the game looked up by id only decides whether there is a
    // launch and which id the stage check receives.
    sc.load(choice.lastTounamentGameSceneName);
    return;
  }
  if (const int championship = store.get(keys::championshipMode); championship != 0) {
    if (championship == 1 || championship == 2) startChampionship(withParty);
    return;
  }

  const int type = store.get(mk::customizationType);
  // The commit hook of the type on screen runs before the scene is loaded. An out-of-range type
  // skips the hook but does not stop the launch.
  if (type >= 0 && type < static_cast<int>(customization.size()))
    if (const auto& commit = customization[static_cast<std::size_t>(type)].closeCustomizeStartGame) commit();
  store.set(keys::isMultiplayer_, 0);
  // Only a game's scene is launched; a stored name of nothing loads nothing.
  const std::string sceneName = store.get(keys::gameType);
  if (gameBySceneName(sceneName)) sc.load(sceneName);
}

}  // namespace game
