// The idle emotes: a ragdoll is never quite still. It sways forward and back, tilts once to each
// side when it appears, chirps and shouts at the start, chirps now and then, and has the odd
// tickle fit: a giggle, a taunt over its head and a quick wiggle. The torso follows the bend
// factors through the reach step, which clamps them and only bends a player whose canBodyBend is
// set; the sounds are the player's own. Emotes are looks: their draws come from the looks' random
// source, so that they leave the match's own draws (bots, stun chances) as they were.
#include <array>

#include "common/game_table.h"
#include "engine/tween/tweens.h"
#include "match/game_controller.h"
#include "ragdoll/rokav_controller.h"

namespace game {
namespace {

// The sway: out and back to each side of upright, a new tween every second, each 1.5 s long, so
// that the next one takes over for the last half second of each.
constexpr float kSwayDepth = 0.15f;
constexpr float kSwayTweenTime = 1.5f, kSwayStepTime = 1;

constexpr float kTiltRest = 1;  // after each starting tilt comes back upright

// The random cycles, drawn afresh at each wait.
constexpr float kHappyWaitMin = 1.5f, kHappyWaitMax = 5;
constexpr float kTickleWaitMin = 5.5f, kTickleWaitMax = 15;

constexpr float kWiggleDepth = 0.75f;
constexpr std::array<float, 12> kWiggle{kWiggleDepth,  0, -kWiggleDepth, 0, kWiggleDepth,  0,
                                        -kWiggleDepth, 0, kWiggleDepth,  0, -kWiggleDepth, 0};
constexpr float kTickleRest = 2;  // after the wiggle, before the next fit may start
const std::string kTaunt = "^^";

/// The first happy sound of the starting burst, by colour: the four chirp one after another.
float burstDelay(std::optional<Slot> slot) { return slot ? 0.25f * float(index(*slot) + 1) : 0; }

}  // namespace

void RokavController::bendTo(float BendState::*factor, float to, float seconds) {
  eng::Tweens* tweens = scene().services().tweens;
  if (!tweens) {
    bending.*factor = to;
    return;
  }
  // One kind per factor: a new bend takes the factor over from the one still running.
  const char* kind = factor == &BendState::bodyBendFactorFrontBack   ? "bodyBendFactorFrontBack"
                     : factor == &BendState::bodyBendFactorRightLeft ? "bodyBendFactorRightLeft"
                                                                     : "bodyBendFactorRightLeftExtended";
  tweens->value(
      object().ref(), [this, factor] { return bending.*factor; },
      [this, factor](float v) { bending.*factor = v; }, to, seconds, {.kind = kind});
}

eng::Sequence RokavController::bodyBenderNumerator() {
  for (;;)
    for (const float to : {kSwayDepth, 0.f, -kSwayDepth, 0.f}) {
      bendTo(&BendState::bodyBendFactorFrontBack, to, kSwayTweenTime);
      co_await eng::seconds(kSwayStepTime);
    }
}

eng::Sequence RokavController::bodyBenderReadyStartNumerator() {
  const float F = emotes.bodyBendLeftRightFactor, T = emotes.bodyBendLeftRightTime;
  const float first = scene().looksRandom().range(0, 2) == 0 ? F : -F;
  bendTo(&BendState::bodyBendFactorRightLeft, first, T);
  co_await eng::seconds(scene().looksRandom().range(T, 2 * T));
  bendTo(&BendState::bodyBendFactorRightLeft, 0, T / 2);
  co_await eng::seconds(kTiltRest);
  bendTo(&BendState::bodyBendFactorRightLeft, -first, T);
  co_await eng::seconds(scene().looksRandom().range(T, 2 * T));
  bendTo(&BendState::bodyBendFactorRightLeft, 0, T);
  co_await eng::seconds(kTiltRest);
  co_await eng::nextFrame();
}

eng::Sequence RokavController::HappyNumeratorStarter() {
  // A player without a colour has no delay: it chirps twice and shouts at once.
  const float a = burstDelay(slotByName());
  if (a > 0) co_await eng::seconds(a);
  PlayHappySound();
  if (a > 0) co_await eng::seconds(2 * a);
  PlayHappySound();
  if (a > 0) co_await eng::seconds(a);
  PlayYeehaSound();
  startSequence("HappyNumeratorLoop", HappyNumeratorLoop());
}

eng::Sequence RokavController::HappyNumeratorLoop() {
  eng::Random& random = scene().looksRandom();
  const auto pause = [&random] { return eng::seconds(random.range(kHappyWaitMin, kHappyWaitMax)); };
  for (;;) {
    if (!isPlayerAlive) {
      co_await pause();
      continue;
    }
    co_await pause();
    if (random.range(0, 2) == 1) {
      co_await pause();
      continue;
    }
    if (!isRagdollStunned) PlayHappySound();
    co_await pause();
    co_await pause();
  }
}

eng::Sequence RokavController::TickleNumeratorStarter() {
  eng::Random& random = scene().looksRandom();
  const auto pause = [&random] { return eng::seconds(random.range(kTickleWaitMin, kTickleWaitMax)); };
  for (;;) {
    if (!isPlayerAlive) {
      co_await pause();
      continue;
    }
    co_await pause();
    if (random.range(0, 2) == 1) {
      co_await pause();
      continue;
    }
    if (!isRagdollStunned && emotes.canTickle) startSequence("bodyTickleNumerator", bodyTickleNumerator());
    co_await pause();
    co_await pause();
  }
}

eng::Sequence RokavController::bodyTickleNumerator() {
  if (!emotes.canTickle || !isPlayerAlive) co_return;
  playTickleSound();
  emotes.canTickle = false;
  if (scene().index() != kMenuSceneIndex)
    if (GameController* gc = death.GC.get()) gc->createHudTextsHumiliate(thisPlayerColor, kTaunt);
  const float t = emotes.tickleBendTimer;
  for (std::size_t i = 0; i < kWiggle.size(); ++i) {
    bendTo(&BendState::bodyBendFactorRightLeftExtended, kWiggle[i], t);
    co_await eng::seconds(i + 1 < kWiggle.size() ? t : kTickleRest);
  }
  emotes.canTickle = true;
  co_await eng::nextFrame();
}

}  // namespace game
