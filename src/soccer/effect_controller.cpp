/*
 * Plays clips as one-shots and keeps some repeats apart with flags: a guarded sound returns early
 * while its flag is down, otherwise it plays and starts a sequence that raises the flag again
 * later. Both components share the two helpers below.
 */
#include "soccer/effect_controller.h"

#include "engine/audio/audio.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "soccer/main_script.h"

namespace game {
namespace {

void playOn(eng::Object& object, const std::string& clip, int copies) {
  auto* source = object.get<eng::AudioSource>();
  if (!source || clip.empty()) return;
  for (int k = 0; k < copies; ++k) source->playOneShot(clip);
}

// The flag is held by reference across the wait, so it must outlive the sequence; the callers pass
// members of the component that runs it.
eng::Sequence clearFor(bool& flag, float seconds) {
  flag = false;
  co_await eng::seconds(seconds);
  flag = true;
}

}  // namespace

void effectController::play(const std::string& clip, int copies) { playOn(object(), clip, copies); }

eng::Sequence effectController::guard(bool& flag, float seconds) { return clearFor(flag, seconds); }

void effectController::PlayJump() {
  if (!isAvailableJump) return;
  play(Jump);
  startSequence("fixerJump", guard(isAvailableJump, 0.01f));
}

void effectController::playPunch() {
  if (punchs.empty()) return;
  const int pick = scene().looksRandom().range(0, static_cast<int>(punchs.size()));
  play(punchs[static_cast<std::size_t>(pick)], 3);
}

void effectControllerBall::play(const std::string& clip, int copies) { playOn(object(), clip, copies); }

eng::Sequence effectControllerBall::guard(bool& flag, float seconds) { return clearFor(flag, seconds); }

float effectControllerBall::matchGuardTime() const {
  // No main script counts as no match. In play, kicks 0.1 seconds apart give one sound and 0.2
  // apart give two; otherwise the gap must reach a second.
  const bool inMatch = m && (m->flow.redttacking || m->flow.blueAttacking);
  return inMatch ? 0.15f : 1.0f;
}

void effectControllerBall::PlayTopYereCarpma() {
  if (!isAvailableBall3) return;
  play(topYereCarma);
  startSequence("fixerBallHit3", guard(isAvailableBall3, matchGuardTime()));
}

void effectControllerBall::BallKickSound() {
  if (!isAvailableBall2) return;
  play(ballShootSound);
  startSequence("fixerBallHit2", guard(isAvailableBall2, matchGuardTime()));
}

void effectControllerBall::PlayBallHit() {
  if (!isAvailableBall) return;
  const int pick = scene().looksRandom().range(0, 3);
  play(pick == 0 ? ballSek1 : pick == 1 ? ballSek2 : ballSek3);
  startSequence("fixerBallHit", guard(isAvailableBall, 0.025f));
}

}  // namespace game
