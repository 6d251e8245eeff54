// Creation, start and the per-map set-up: what the hand-over says, and what absent colours lose.
#include <spdlog/spdlog.h>

#include "common/game_table.h"
#include "common/keys.h"
#include "engine/platform/store.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "match/game_controller.h"
#include "match/inert_button.h"
#include "match/match_keys.h"
#include "match/match_tables.h"
#include "ragdoll/joystick.h"

namespace game {
namespace {

/// Test mode starts the party board without the menu, with this much more time.
constexpr int kTestModeExtraSteps = 100;
/// What a finished rematch video pays at the next match start.
constexpr int kRestartGold = 10;
constexpr float kRestartXp = 0.05f;
constexpr std::string_view kSoccerSceneName = "_234Players_Map_1_Soccer";

}  // namespace

GameController* gameControllerOf(eng::Scene& scene) {
  eng::Object* host = scene.find(GameController::kObjectName);
  return host ? host->get<GameController>() : nullptr;
}

void GameController::awake() {
  botFactors = {.constBot_Easy_MultipleFactor = 1.75f,
                .constBot_Normal_MultipleFactor = 1,
                .constBot_Hard_MultipleFactor = 0.05f};
  eng::Store& store = *scene().services().store;
  // A stick held as the last scene ended leaves its keys pressed, and the first physics steps
  // steer before any joystick has published: a key read then turns a player by a stick that is
  // gone. Every colour starts each match released.
  for (Slot slot : kSlots) {
    const keys::SlotKeys& k = keys::of(slot);
    store.set(k.pressed(), 0);
    store.set(k.pressedType3(), 0);
    store.set(k.stickX(), 0.0f);
    store.set(k.stickY(), 0.0f);
  }
  if (settings.testMode) {
    store.set(keys::gameType, std::string(kPartySceneName));
    store.set(keys::playerCount, 1);
    timer.gameTime += kTestModeExtraSteps;
  }
  // The rematch offer stays active, shown by its alpha; the leave confirmation starts hidden.
  if (eng::Object* panel = scene().find("clickRematchVideoPanel")) pause.rematchVideoPanel = panel->ref();
  if (eng::Object* panel = scene().find("areYouSureExit_TounamentPanel")) {
    pause.areYouSureExit_TounamentPanel = panel->ref();
    panel->setActive(false);
  }
  if (eng::Object* star = scene().find("xpPrefab1")) rewards.xpPrefab1 = star->ref();
  if (eng::Object* bar = scene().find("levelbar_Top")) rewards.xpTextObject = bar->ref();
  // A tournament match offers no rematch: its end panel's button is grey from the first frame.
  if (store.get(keys::tournamentMode) == 1)
    if (eng::Object* rematch = scene().find("rematchButtonEndGame")) makeButtonInert(scene(), *rematch);
}

void GameController::start() {
  // The logic runs at a fixed 60 frames a second already.
  setChampionshipEndGameTextLanguges();
  eng::Store& store = *scene().services().store;
  for (const auto& key : match::keys::kOneButtonControls) store.set(key, 1);
  scene().clock().timeScale = settings.timeScale;
  flags.canClickBack = true;
  flags.stoppedFlag = flags.rematchVideoOpenFlag = flags.areyouSureReturnFlag = false;
  startInit();
  startSequence("checkHatNum", checkHatNum());
}

void GameController::startInit() {
  eng::Store& store = *scene().services().store;
  stunnedHudInfo();
  deadHudInfo();  // last, so that the fail labels read the dead word
  handOver.gameType = store.get(keys::gameType);
  // Read from the store, before the field is copied: it applies to every game type.
  hideAbsentShadows(store.get(keys::playerCount));
  handOver.gameMap = store.get(keys::gameMap);
  handOver.playerCount = store.get(keys::playerCount);
  if (store.get(keys::isItClaiming_RestartMode) == 1) {
    endGameGoldAndXp(kRestartGold, kRestartXp);
    store.set(keys::isItClaiming_RestartMode, 0);
  }
  StartGame();  // runs its first step (isAI) now
  setUpMap(store.get(keys::playerCount));
  spdlog::debug("Game Tournament Mode Status = {}", store.get(keys::tournamentMode));
  if (store.get(keys::tournamentMode) == 1) store.set(match::keys::isItAlreadyDone_aTournamentModeGame, 1);
}

void GameController::hideAbsentShadows(int people) {
  // The shadows left their players at creation, so they are reached through the players.
  auto hide = [&](Slot slot) {
    RokavController* player = players[index(slot)].get();
    if (eng::Object* shadow = player ? player->shadow.shadowProjector.get() : nullptr)
      shadow->setActive(false);
  };
  // One-person soccer is one against one: Green and Yellow are hidden, and so are their shadows.
  const bool oneOnOne = people == 1 && handOver.gameType == kSoccerSceneName;
  if (people == 2 || oneOnOne) {
    hide(Slot::Green);
    hide(Slot::Yellow);
  } else if (people == 3) {
    hide(Slot::Yellow);
  }
}

void GameController::setUpMap(int people) {
  const std::optional<match::HideRow> row = match::hideRowFor(scene().services().store->get(keys::gameType));
  if (!row) return;  // the party board and unknown types: nothing hidden, the flag as it was
  flags.gameController_GameOver = false;
  if (people < 1 || people > 3) return;  // four people keep everything; other counts change nothing
  if (row->sticksForOnePersonOnly && people != 1) return;
  for (Slot slot : kSlots)
    if (index(slot) >= people)
      if (VeskelJoystick* stick = findJoystick(scene(), slot)) stick->disableThisJoystick();
  for (int entry : row->entries[people - 1])
    if (entry < int(SumoObjects.size()))
      if (eng::Object* o = SumoObjects[entry].get()) o->setActive(false);
}

}  // namespace game
