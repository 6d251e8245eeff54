// The game selection: the two branches of the home screen, the game tiles, the way back home and
// back to the list, the map key of the chosen game, and the black fade between screens.
#include <charconv>
#include <optional>
#include <string>

#include <spdlog/spdlog.h>

#include "app/menu_controller.h"
#include "app/menu_keys.h"
#include "app/menu_objects.h"
#include "common/game_table.h"
#include "common/keys.h"
#include "engine/platform/store.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/tween/tweens.h"
#include "engine/ui/controls.h"

namespace game {
namespace {

namespace mk = menu::keys;
using menu::setActive;

constexpr float kScreenFade = 0.3f;
constexpr std::string_view kTimedRewards = "TimedRewards_Landscape";
/// The one-player list and the two-to-four list close for this long when a tile is pressed.
constexpr float kListBlink = 0.425f;
// Added to twice blackFadeEffectTime in canClickResetGamesNum, so that the way back to the list
// opens a little after the black fade has let go of the screen.
constexpr float kResetGamesMargin = 0.1f;

/// A tile's id is its object name in decimal; any other name is no tile.
std::optional<int> tileId(const eng::Object& tile) {
  const std::string& name = tile.name();
  int id = 0;
  const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), id);
  // from_chars stops at the first character that is no digit, so the end is compared too: "12"
  // gives 12, while "12a" parses 12 but stops short and gives none. A number too large for int
  // comes back as an error and gives none as well.
  if (error != std::errc() || end != name.data() + name.size() || name.empty()) return std::nullopt;
  return id;
}

/// The key whose value is the chosen game's map; none for the party board and unknown scenes.
std::optional<std::string> mapKeyOf(std::string_view sceneName) {
  const std::optional<GameInfo> info = gameBySceneName(sceneName);
  if (!info || info->id == kPartyGameId) return std::nullopt;
  // Three ways to name the key: game 1 has a key of its own, the other ids up to 6 use the scene
  // name with "_Map" behind it, and higher ids use the bare scene name.
  if (info->id == 1) return std::string(mk::_1Player_Id_Map.name);
  if (info->id <= 6) return std::string(sceneName) + "_Map";
  return std::string(sceneName);
}

}  // namespace

void MenuController::homeMenu_1PlayerGo() {
  if (flags.dailyRewardOpenFlag) return;
  startSequence("homeMenu_1PlayerGoNum", homeMenuGoNum(screens._1playerGamesScrollList));
  eng::Store& store = *scene().services().store;
  store.set(mk::_1PlayerGameMode, 1);
  store.set(keys::playerCount, 1);
  // Read back from the store, so that the member and the stored count agree; checkBotModeStatus_2
  // looks at the member, partyLaunch at the store first.
  playerCount = store.get(keys::playerCount);
}

// Needs a level above 0. At level 0 no mode is set and no sequence starts; the level panel opens
// with the number 1 instead. Unlike the one-player branch, this one leaves the player count as it
// was.
void MenuController::homeMenu_234PlayersGo() {
  if (flags.dailyRewardOpenFlag) return;
  eng::Store& store = *scene().services().store;
  if (store.get(keys::sonLevelDegeri) > 0) {
    startSequence("homeMenu_234PlayersGoNum", homeMenuGoNum(screens._234playersGamesScrollList));
    store.set(mk::_234PlayersGameMode, 1);
    return;
  }
  showLevelTooLow(1);
}

// Timed against blackFadeEffectNum, which reaches full black after T/2, holds until 2T and has
// cleared at 3T. The menu root fades in at T, under the black, and the list is switched on at T +
// 2T = 3T, when the screen is clear again. With T = 0.5 that is 0.5 and 1.5 seconds. A change to
// one of the two sequences has to be matched in the other.
eng::Sequence MenuController::homeMenuGoNum(eng::Ref<eng::Object> list) {
  if (flags.dailyRewardOpenFlag) co_return;
  const float T = screens.blackFadeEffectTime;
  blackFadeEffect();
  fadeTo(screens._homeUI_Root.get(), 0, kScreenFade);
  co_await eng::seconds(T);
  fadeTo(screens._mainMenuUI_Root.get(), 1, kScreenFade);
  fadeTo(scene().find(kTimedRewards), 1, kScreenFade);
  co_await eng::seconds(2 * T);
  setActive(list, true);
}

void MenuController::_ReturnMenuMenuHomeButton() {
  if (flags.dailyRewardOpenFlag) return;
  startSequence("_ReturnMenuMenuHomeButtonNum", _ReturnMenuMenuHomeButtonNum());
  eng::Store& store = *scene().services().store;
  // Both branch flags are cleared together, since either may have led here. One left at 1 would
  // steer the next choice: chooseGame picks the list to blink by them, and preStartPartyMode
  // decides by them whether the count panel is answered with one player.
  store.set(mk::_1PlayerGameMode, 0);
  store.set(mk::_234PlayersGameMode, 0);
  if (store.get(keys::tournamentMode) == 1) {
    cancelTournamentMode();
    spdlog::info("Auto cancel tournament");
  }
  // Modes 1 and 2 both count as a running championship. The value is read after the tournament has
  // been cancelled, so the test sees whatever that step left in the store.
  if (const int championship = store.get(keys::championshipMode); championship == 1 || championship == 2) {
    cancelSelectableCsMode();
    spdlog::info("Auto cancel championship");
  }
}

eng::Sequence MenuController::_ReturnMenuMenuHomeButtonNum() {
  if (flags.dailyRewardOpenFlag) co_return;
  const float T = screens.blackFadeEffectTime;
  blackFadeEffect();
  fadeTo(screens._mainMenuUI_Root.get(), 0, kScreenFade);
  co_await eng::seconds(T);
  fadeTo(scene().find(kTimedRewards), 0, kScreenFade);
  // Both lists go, whichever was open. This happens at T, while the black still covers the screen,
  // so they are not seen to vanish; the home screen fades in at 2T, just as the black starts to
  // lift.
  setActive(screens._1playerGamesScrollList, false);
  setActive(screens._234playersGamesScrollList, false);
  co_await eng::seconds(T);
  fadeTo(screens._homeUI_Root.get(), 1, kScreenFade);
}

void MenuController::blackFadeEffect() { startSequence("blackFadeEffect", blackFadeEffectNum()); }

// The two objects run against each other: while "blackFadeEffect" goes to 1, blackFadeEffect2 goes
// to 0, and back again. canChangeMenu is false from the start until 2T, so it is true again while
// the last fade, of length T, is still running.
eng::Sequence MenuController::blackFadeEffectNum() {
  const float T = screens.blackFadeEffectTime;
  screens.canChangeMenu = false;
  fadeTo(scene().find("blackFadeEffect"), 1, T / 2);
  fadeTo(screens.blackFadeEffect2.get(), 0, T / 2);
  co_await eng::seconds(2 * T);
  fadeTo(scene().find("blackFadeEffect"), 0, T);
  fadeTo(screens.blackFadeEffect2.get(), 1, T);
  screens.canChangeMenu = true;
}

// One press has three possible meanings, tried in a fixed order: a running tournament takes the
// tile first, then a championship that is being put together, and only then is it a plain choice
// of game. A null tile or one whose name is no number does nothing.
void MenuController::selectGame(const eng::Object* tile) {
  if (!tile) return;
  const std::optional<int> id = tileId(*tile);
  if (!id) return;
  eng::Store& store = *scene().services().store;
  if (store.get(keys::tournamentMode) == 1) {
    tournamentGameChosen(*tile, *id);
    return;
  }
  // Any value but 0 keeps the press from starting a game. Only at 1 is a game picked, and only if
  // the pressed tile is in the list of playable ones; otherwise the press is dropped.
  if (const int picking = store.get(mk::championShipSelectableGamesMode); picking != 0) {
    if (picking == 1)
      for (const auto& listed : championshipPanels.championshipPlayableGamesList)
        if (eng::Object* t = listed.get(); t == tile) pickChampionshipGame(*t, *id);
    return;
  }
  chooseGame(*id);
}

// Reached from a pressed tile and from preStartPartyMode with the party's id, so it must cope with
// an id that has no map and sets no game type. The store and panel work that depends on the id
// waits in selectGameNum.
void MenuController::chooseGame(int id) {
  eng::Store& store = *scene().services().store;
  blackFadeEffect();
  // The one-player flag is asked first, so it wins if both flags are 1. With neither set, no list
  // blinks.
  if (store.get(mk::_1PlayerGameMode) == 1)
    startSequence("wrapperTempCloser", wrapperTempCloser(1));
  else if (store.get(mk::_234PlayersGameMode) == 1)
    startSequence("wrapperTempCloser", wrapperTempCloser(234));
  store.set(keys::championshipMode, 0);
  startSequence("selectGameNum", selectGameNum(id));
  setActive(screens.DailyRewardOpenButton, false);
  playClick();
  // An earlier countdown is stopped first. Left running, it would open the way back too soon,
  // counted from the previous choice.
  stopSequence("canClickResetGamesNum");
  startSequence("canClickResetGamesNum", canClickResetGamesNum());
}

eng::Sequence MenuController::wrapperTempCloser(int branch) {
  // The number picks the list: 234 or 1. Any other gives an empty reference, and the sequence ends
  // without touching a list.
  const eng::Ref<eng::Object> list = branch == 234 ? screens._234playersGamesScrollList
                                     : branch == 1 ? screens._1playerGamesScrollList
                                                   : eng::Ref<eng::Object>();
  if (!list) co_return;
  setActive(list, false);
  co_await eng::seconds(kListBlink);
  setActive(list, true);
}

eng::Sequence MenuController::canClickResetGamesNum() {
  // With a fade time of 0.5 this waits 2 * 0.5 + 0.1 = 1.1 seconds. resetSelectGame refuses until
  // then.
  co_await eng::seconds(2 * screens.blackFadeEffectTime + kResetGamesMargin);
  screens.canClickResetGames = true;
}

// The work after the wait runs at the end of the frame, when chooseGame has already cleared the
// championship mode. preStartPartyMode_1PlayerStarter counts on this wait coming before its own.
eng::Sequence MenuController::selectGameNum(int id) {
  fadeTo(scene().find(kTimedRewards), 0, kScreenFade);
  co_await eng::endOfFrame();
  startGameFULL();
  killTweens();
  eng::Store& store = *scene().services().store;
  // Stored for any id, also one that the game table does not know. The game type below changes
  // only for a known game other than the party, so for the party the earlier type stays until
  // partyLaunch writes its own.
  store.set(keys::currentGameId, id);
  const std::optional<GameInfo> info = gameById(id);
  if (info && info->id != kPartyGameId) {
    store.set(keys::gameType, std::string(info->sceneName));
    choice.gameType = store.get(keys::gameType);
    // A course chosen on the one-player branch answers the question of the player count itself.
    if (isCourse(id) && store.get(mk::_1PlayerGameMode) == 1) SelectPlayerCount("1");
  }
  // Has to come after the game type is stored, because the map's key is derived from it.
  updateLocalGameMapSets();
}

void MenuController::updateLocalGameMapSets() {
  eng::Store& store = *scene().services().store;
  // Without a key, as for the party's scene, choice.gameMap keeps its last value, and that value
  // is what gets stored again as the current map.
  if (const std::optional<std::string> key = mapKeyOf(store.get(keys::gameType)))
    choice.gameMap = store.getString(*key);
  store.set(keys::gameMap, choice.gameMap);
}

void MenuController::checkAndSetChampionShipNextStage(int id) {
  const std::optional<GameInfo> info = gameById(id);
  // An unknown id or the party's changes nothing, so the names of the previous stage stay in
  // place.
  if (!info || info->id == kPartyGameId) return;
  const std::string name(info->sceneName);
  choice.lastChampionshipGameSceneName = choice.lastTounamentGameSceneName = name;
  scene().services().store->set(keys::gameType, name);
  choice.gameType = name;
}

void MenuController::scrollGameList(float target) {
  eng::Tweens* tweens = scene().services().tweens;
  eng::ScrollList* bar = screens.mainGamesScrollBar_.get();
  if (!tweens || !bar) return;
  // The previous scroll is ended first; otherwise two tweens would write the same position and
  // pull against each other. The callbacks hold a reference and test it on each use, since the
  // list may be gone before the scroll is over.
  tweens->kill(screens.tweenScrollBar);
  const eng::Ref<eng::ScrollList> ref = screens.mainGamesScrollBar_;
  screens.tweenScrollBar = tweens->value(
      bar->object().ref(), [ref] { return ref ? ref->position : 0.0f; },
      [ref](float v) {
        if (ref) ref->position = v;
      },
      target, screens.tweenScrollBartime);
}

void MenuController::resetSelectGame() {
  // The flag is set by canClickResetGamesNum and taken back here, so one chosen game allows one
  // return, and a second press during the fade does nothing.
  if (!screens.canClickResetGames) return;
  spdlog::info("current Reset Games");
  playClick();
  startSequence("resetSelectGameNum", resetSelectGameNum());
  screens.canClickResetGames = false;
}

eng::Sequence MenuController::resetSelectGameNum() {
  const float T = screens.blackFadeEffectTime;
  blackFadeEffect();
  // The first step, at T, falls under the full black, so the start panel disappears unseen. The
  // second, at 2T, comes as the black begins to lift.
  co_await eng::seconds(T);
  setActive(screens.DailyRewardOpenButton, true);
  setActive(screens.STARTMATCH_MiniGamesSingle, false);
  co_await eng::seconds(T);
  fadeTo(scene().find(kTimedRewards), 1, kScreenFade);
  setActive(screens.championShipUIButtonObj, true);
  setActive(screens.tournamentModeButton, true);
}

}  // namespace game
