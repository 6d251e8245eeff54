// The bots of the push-cars and run-away maps: random run bursts, and a wandering walk target.
#include "common/keys.h"
#include "engine/platform/store.h"
#include "engine/scene/scene.h"
#include "games/carry/steal_controller.h"
#include "match/game_controller.h"
#include "ragdoll/rokav_controller.h"

namespace game {
namespace {

// The run-away field, and the height the waypoints float at.
constexpr float kFieldMinX = -54, kFieldMaxX = -24, kFieldMinZ = 80, kFieldMaxZ = 100, kWaypointY = 6;
// The first run waits out the match's 3-2-1 countdown.
constexpr float kCountdownMin = 4, kCountdownMax = 5.5f;
constexpr float kRunAwayWaitMin = 1, kRunAwayWaitMax = 1.75f;

// Push-cars bursts: a short tap-run, or a hold whose length the bot strength scales.
constexpr float kShortHoldMin = 0.525f, kShortHoldMax = 0.75f, kShortRestMin = 0.45f, kShortRestMax = 0.75f;
constexpr float kStrengthHoldMin = 0.425f, kStrengthHoldMax = 0.575f;
constexpr float kStrengthRestMin = 0.6f, kStrengthRestMax = 0.75f;

}  // namespace

void StealController::repositionWayPoint() {
  RokavController* bot = thisController.get();
  eng::Object* waypoint = bot ? bot->thisPlayer_nextTarget.get() : nullptr;
  if (!waypoint) return;
  eng::Random& random = scene().random();
  const float x = random.range(kFieldMinX, kFieldMaxX);
  const float z = random.range(kFieldMinZ, kFieldMaxZ);
  waypoint->setPosition({x, kWaypointY, z});
}

eng::Sequence StealController::AI__(int state) {
  eng::Random& random = scene().random();
  if (botStart_321Wait) {
    co_await eng::seconds(random.range(kCountdownMin, kCountdownMax));
    botStart_321Wait = false;
  }
  if (state == 1) repositionWayPoint();
  co_await eng::seconds(random.range(kRunAwayWaitMin, kRunAwayWaitMax));
  const RokavController* bot = thisController.get();
  const GameController* gm = GM.get();
  // A run-away death is final, so a dead bot's walk ends for good.
  if (!bot || !bot->isPlayerAlive || (gm && gm->flags.gameController_GameOver)) co_return;
  startSequence("AI__", AI__(random.range(0, 2)));
}

bool StealController::pressBotReady() const {
  const RokavController* bot = thisController.get();
  const GameController* gm = GM.get();
  return bot && bot->isPlayerAlive && gm && gm->flags.GAMESTARTED_ && !gm->flags.gameController_GameOver;
}

float StealController::strengthFactor() const {
  const GameController* gm = GM.get();
  const eng::Store* store = scene().services().store;
  if (!gm || !store) return 0;
  switch (store->get(keys::currentSelectedBots_Status)) {
    case 0:
      return gm->botFactors.constBot_Easy_MultipleFactor;
    case 1:
      return gm->botFactors.constBot_Normal_MultipleFactor;
    case 2:
      return gm->botFactors.constBot_Hard_MultipleFactor;
    default:
      return 0;
  }
}

eng::Sequence StealController::_234Players_AI_() {
  eng::Random& random = scene().random();
  const bool shortBurst = random.range(0, 2) == 1;
  if (pressBotReady()) {
    const float hold = shortBurst ? random.range(kShortHoldMin, kShortHoldMax)
                                  : random.range(kStrengthHoldMin, kStrengthHoldMax) * strengthFactor();
    // Whatever happens during the hold, a press is always followed by its release.
    if (RokavController* bot = thisController.get()) bot->movePlayerButtonDown(thisPlayerColor);
    if (hold > 0) co_await eng::seconds(hold);
    if (RokavController* bot = thisController.get()) bot->movePlayerButtonUp(thisPlayerColor);
  }
  co_await eng::seconds(shortBurst ? random.range(kShortRestMin, kShortRestMax)
                                   : random.range(kStrengthRestMin, kStrengthRestMax));
  const GameController* gm = GM.get();
  if (gm && !gm->flags.gameController_GameOver) startSequence("_234Players_AI_", _234Players_AI_());
}

}  // namespace game
