/*
 * Sets up a championship series and reveals its games slot by slot, passing state through the key
 * store and the menu it drives. The entry methods write the series' mode and length, then call the
 * menu; the two picking methods are separate calls that start one timed coroutine per slot. Each
 * coroutine finds the tile of its pick, shows a copy and stores the game id read from the tile's
 * name, and the last slot has the menu load the first game. Picks come in two forms that must not
 * be mixed: random ones are positions in the tile list, chosen ones are game ids.
 */
#include "app/championship_mode.h"

#include <charconv>
#include <string>

#include <spdlog/spdlog.h>

#include "app/menu_controller.h"
#include "app/menu_keys.h"
#include "common/championship_keys.h"
#include "common/keys.h"
#include "engine/platform/store.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/tween/tweens.h"
#include "engine/ui/controls.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"

namespace game {
namespace {

namespace mk = menu::keys;

constexpr int kCourseTiles = 9;  // positions 0 to 8 of the tile list; the twelve games follow
constexpr float kRevealScale = 1.12f, kRevealSettle = 0.95f, kRevealTime = 0.125f;
constexpr float kStartingShowWait = 1, kFirstGameWait = 1.5f;
/// Drawing order inside a revealed copy: the picture under the captions.
constexpr int kPictureDepth = -72, kCaptionDepth = 75, kCaptionShadowDepth = 74;

// The whole name must be one decimal number: "12" gives 12, while "12a", an empty name or a number
// too large for an int gives nothing.
std::optional<int> idOf(const eng::Object& tile) {
  int id = 0;
  const std::string& name = tile.name();
  const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), id);
  if (error != std::errc() || end != name.data() + name.size()) return std::nullopt;
  return id;
}

// A null object, or one without a widget, is passed over, so the result of findChild can be handed
// in unchecked.
void setDepth(eng::Object* o, int depth) {
  if (auto* widget = o ? o->get<eng::Widget>() : nullptr) widget->depth = depth;
}

}  // namespace

void ChampionshipMode::awake() { menuController = object().getRef<MenuController>(); }

void ChampionshipMode::start() { resetSelectableGamesMode(); }

// Leaves randBlockIds and lastNumber alone: the first is rebuilt at each random pick, the second
// only steers the next draw.
void ChampionshipMode::resetSelectableGamesMode() {
  eng::Store& store = *scene().services().store;
  store.set(keys::championshipMode, 0);
  store.set(keys::championshipMode_GameCount, 0);
  for (const auto& key : keys::championShip_Game_Id) store.set(key, 0);
  for (const auto& key : keys::championShip_Player_CurrentScore) store.set(key, 0);
  store.set(mk::championShipSelectableGamesMode, 0);
  csMaximumSelectableGameCount = kSelectableGames;
  currentSelectableSelectedGameCounter = 0;
  selectableBlockIds.clear();
}

void ChampionshipMode::Cs_1_Random() { chooseKind(1, kRandomGames); }
void ChampionshipMode::Cs_2_Selectable() { chooseKind(2, kSelectableGames); }

void ChampionshipMode::chooseKind(int mode, int games) {
  MenuController* menu = menuController.get();
  if (!menu || !menu->flags.championShipModeOpenFlag) return;
  // The keys are written before the menu methods run, so whatever those read from the store
  // already belongs to the new series.
  eng::Store& store = *scene().services().store;
  store.set(keys::championshipMode, mode);
  store.set(keys::championshipMode_GameCount, games);
  menu->championShipClose();
  menu->ButtonClickPlay();
  if (mode == 1)
    menu->startGameFULLChampionship();
  else
    menu->startGameFULLChampionship2();
}

void ChampionshipMode::startBattleRoyale_inMenu() {
  MenuController* menu = menuController.get();
  if (!menu) return;
  eng::Store& store = *scene().services().store;
  store.set(keys::championshipMode, 1);
  store.set(keys::championshipMode_GameCount, kRandomGames);
  menu->blackFadeEffect();
  menu->championShipClose();
  menu->ButtonClickPlay();
  menu->startGameFULLChampionship();
  startSequence("startBattleRoyale_inMenuNum", startBattleRoyale_inMenuNum());
}

eng::Sequence ChampionshipMode::startBattleRoyale_inMenuNum() {
  // Puts the player count off until the frame's end, after the calls that started this sequence;
  // the menu is looked up again because it may have gone by then.
  co_await eng::endOfFrame();
  if (MenuController* menu = menuController.get()) menu->SelectPlayerCount("1");
}

// Draws again until the number differs from the previous one. Only that one is barred: 4, 7, 4 can
// come out, 4, 4 cannot. A range with at most one value returns min even if that repeats.
int ChampionshipMode::GetRandom(int min, int max) {
  int drawn = lastNumber;
  // An empty or one-wide range has nothing else to give; it must not spin for ever.
  if (max - min <= 1) {
    drawn = min;
  } else {
    while (drawn == lastNumber) drawn = scene().random().range(min, max);
  }
  lastNumber = drawn;
  return drawn;
}

void ChampionshipMode::startingRandomPicking() {
  eng::Store& store = *scene().services().store;
  const int one = store.get(mk::_1PlayerGameMode), many = store.get(mk::_234PlayersGameMode);
  const MenuController* menu = menuController.get();
  // Without a menu the count is 0, so a draw from the later games becomes GetRandom(9, 0) and
  // yields 9, which revealedTile then rejects as outside the list.
  const int tiles =
      menu ? static_cast<int>(menu->championshipPanels.championshipPlayableGamesList.size()) : 0;
  randBlockIds.clear();
  for (int k = 0; k < kRandomGames; ++k) {
    // The upper bounds are exclusive: courses come from 0 to 8, and with 21 tiles the other games
    // from 9 to 20. Other mode values draw nothing and give 0, 0, 0.
    if (many == 0 && (one == 0 || one == 1))
      randBlockIds.push_back(GetRandom(0, kCourseTiles));
    else if (many == 1 && one == 0)
      randBlockIds.push_back(GetRandom(kCourseTiles, tiles));
    else
      randBlockIds.push_back(randBlockIds.empty() ? 0 : randBlockIds.back());
  }
  if (csTestMode)
    for (int k = 0; k < kRandomGames; ++k) randBlockIds[static_cast<std::size_t>(k)] = csTestMode_Game[k];
  for (int k = 0; k < kRandomGames; ++k)
    startSequence("randomGamesUIHandler_" + std::to_string(k + 1), revealSlot(k, true));
}

void ChampionshipMode::startingSelectablePicking() {
  // Replaces only picks that exist: after two picks, two are overwritten and the remaining slots
  // stay without a game.
  if (csTestMode)
    for (std::size_t k = 0; k < selectableBlockIds.size() && k < csSelectableTestMode_Game.size(); ++k)
      selectableBlockIds[k] = csSelectableTestMode_Game[k];
  for (int k = 0; k < kSelectableGames; ++k)
    startSequence("selectableGamesUIHandler_" + std::to_string(k + 1), revealSlot(k, false));
}

// For chosen games the mode keys decide how an id maps to a position: id 9 as a course is at 8,
// and id 55 in the 2-4 player list is at 9, just past the courses. A missing pick leaves -1, which
// fails the range check like a position past the end.
const eng::Object* ChampionshipMode::revealedTile(int k, bool random) const {
  const MenuController* menu = menuController.get();
  if (!menu) return nullptr;
  const auto& list = menu->championshipPanels.championshipPlayableGamesList;
  int position = -1;
  if (random) {
    if (static_cast<std::size_t>(k) < randBlockIds.size())
      position = randBlockIds[static_cast<std::size_t>(k)];
  } else if (static_cast<std::size_t>(k) < selectableBlockIds.size()) {
    const int id = selectableBlockIds[static_cast<std::size_t>(k)];
    eng::Store& store = *scene().services().store;
    // The tile of a game id: a course is at id - 1, a game of the 2-4 player list at id - 46.
    position =
        store.get(mk::_234PlayersGameMode) == 1 && store.get(mk::_1PlayerGameMode) != 1 ? id - 46 : id - 1;
  }
  if (position < 0 || static_cast<std::size_t>(position) >= list.size()) return nullptr;
  return list[static_cast<std::size_t>(position)].get();
}

eng::Sequence ChampionshipMode::revealSlot(int k, bool random) {
  const auto index = static_cast<std::size_t>(k);
  co_await eng::seconds(random ? randGameWaitTimer[index] : selectableGameWaitTimer[index]);
  eng::Scene& sc = scene();
  if (MenuController* menu = menuController.get()) menu->popBurstSoundInstant();
  // Looked up after the wait, so the picks, mode keys and tile list count as they stand at the
  // moment of the reveal.
  const eng::Object* tile = revealedTile(k, random);
  eng::Object* slot = random ? randomGameList[index].get() : selectableGameList[index].get();
  if (tile && slot) {
    eng::Object& copy = sc.instantiate(*tile, slot);
    copy.setName(tile->name());
    // A picture of the tile, not a control.
    if (auto* button = copy.get<eng::Button>()) copy.remove(*button);
    copy.setLocalRotation(tile->localRotation());
    copy.setLocalPosition({0, 0, 0});
    copy.setLocalScale(glm::vec3(kRevealScale));
    // Shrinks the copy from 1.12 to 0.95 on real time, whatever the game's time scale. Without the
    // tween service it stays at 1.12.
    if (eng::Tweens* tweens = sc.services().tweens)
      tweens->scale(copy, glm::vec3(kRevealSettle), kRevealTime, {.time = eng::TimeBase::Real});
    // This turns a random position into a game id. If the name is not a number, the slot's key
    // keeps its earlier value.
    if (const std::optional<int> id = idOf(*tile))
      sc.services().store->set(keys::championShip_Game_Id[index], *id);
    if (random) {
      if (eng::Object* mark = slot->findChild("csQuestionmarkText")) mark->setActive(false);
    } else if (eng::Object* number = copy.findChild("selectedCsGameRow")) {
      number->setActive(false);
    }
    if (eng::Object* picture = copy.findChild("Background")) {
      if (auto* sprite = picture->get<eng::Sprite>()) sprite->colour = glm::vec4(1);  // not mid-pulse
      setDepth(picture, kPictureDepth);
    }
    setDepth(copy.findChild("Caption_players"), kCaptionDepth);
    setDepth(copy.findChild("Caption_players/Caption_playersShad"), kCaptionShadowDepth);
  } else {
    // An empty slot does not stop the series: its key is left untouched, and the last slot still
    // goes on to the start below.
    spdlog::warn("Championship: reveal slot {} has no game", k + 1);
  }
  // Only the last slot carries on, so its timer must be the longest or the start is announced
  // before all games are shown. With the default timers the first game loads after 1.75 + 1 + 1.5
  // = 4.25 seconds for a random series and 1.25 + 1 + 1.5 = 3.75 for a chosen one.
  const bool last = k == (random ? kRandomGames : kSelectableGames) - 1;
  if (!last) co_return;
  co_await eng::seconds(kStartingShowWait);
  if (eng::Object* starting = championShipStartingObj.get()) starting->setActive(true);
  co_await eng::seconds(kFirstGameWait);
  if (MenuController* menu = menuController.get()) menu->championShipSceneLoad_StartStage();
}

}  // namespace game
