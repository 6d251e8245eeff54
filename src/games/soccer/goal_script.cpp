/*
 * Turns the ball's contacts into goals, sounds and forces. A trigger contact goes by tag to
 * goalFor(), which checks the match and the gate, reports the scorer and then shuts the gate. A
 * solid contact goes by layer and name through separate rules for hits, walls, poles, players and
 * ropes. A rule that acts passes its lock's address to shut(), whose sequence holds that bool
 * false for a moment. Both paths need the match that start() looks up, and do nothing without it.
 */
#include "games/soccer/goal_script.h"

#include <array>

#include "common/keys.h"
#include "engine/physics/rigid_body.h"
#include "engine/platform/store.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "games/soccer/mini_game_controller.h"
#include "match/game_controller.h"
#include "ragdoll/ragdoll_layers.h"

namespace game {
namespace {

/// A contact with a wall, pole, rope or player is heard and shaped only from these layers.
constexpr int kWallLayer = 0, kOtherSolidLayer = 17;

// A contact's object name with the unit axis to push along; the force constant is multiplied in at
// use, so "wallColliderForward" gives (0, 0, -1000).
struct Push {
  std::string_view name;
  glm::vec3 direction;
};

// The walls push the ball back into the pitch; the side ropes of a net push toward their own side,
// away from the pitch, so that a ball in the net stays there.
constexpr std::array<Push, 4> kWalls{{
    {"wallColliderForward", {0, 0, -1}},
    {"wallColliderBackward", {0, 0, 1}},
    {"wallColliderRight", {-1, 0, 0}},
    {"wallColliderLeft", {1, 0, 0}},
}};
constexpr std::array<Push, 4> kRopes{{
    {"RopeBoneForward", {0, 0, -1}},
    {"RopeBoneBackward", {0, 0, 1}},
    {"RopeBoneRight", {1, 0, 0}},
    {"RopeBoneLeft", {-1, 0, 0}},
}};

// Counts on the players' layers forming one unbroken run from Blue's to Yellow's.
bool onPlayerLayer(int layer) {
  return layer >= layers::player(Slot::Blue) && layer <= layers::player(Slot::Yellow);
}

bool shapesBounces(int layer) {
  return layer == kWallLayer || layer == kOtherSolidLayer || onPlayerLayer(layer);
}

}  // namespace

void goalScript::remapRefs(const eng::CloneMap& map) {
  map.remap(_miniGameController);
  map.remap(GC);
  map.remap(s);
}

void goalScript::start() {
  if (MiniGameController* gate = miniGameControllerOf(scene()))
    _miniGameController = gate->object().getRef<MiniGameController>();
  if (GameController* match = gameControllerOf(scene())) GC = match->object().getRef<GameController>();
  // A reportGoal set before start() is kept. The default captures its own copy of the reference,
  // not this component, and looks the match up again at each goal.
  if (!reportGoal)
    reportGoal = [match = GC](std::string_view scorer) {
      if (GameController* m = match.get()) m->GameController_GameRound(scorer);
    };
}

bool goalScript::effectsOn() const {
  const eng::Store* store = scene().services().store;
  // A stored 0 means the effects are on; without a store the ball stays silent.
  return store && store->get(keys::effectToggleStatus) == 0;
}

void goalScript::play(const std::string& clip, float volume) {
  if (eng::AudioSource* source = s.get(); source && !clip.empty()) source->playOneShot(clip, volume);
}

void goalScript::onTriggerEnter(eng::Collider& other) {
  const std::string& tag = other.object().tag();
  if (tag == kRedGoalTag) goalFor("Blue");
  if (tag == kBlueGoalTag) goalFor("Red");
}

void goalScript::goalFor(std::string_view scorer) {
  GameController* match = GC.get();
  MiniGameController* gate = _miniGameController.get();
  // Without a match (the older soccer game's ball) or a gate nothing is scored.
  if (!match || !gate || !gate->canGoal || match->flags.gameController_GameOver) return;
  // The report comes before the gate is shut, so canGoal still reads true while reportGoal runs.
  if (reportGoal) reportGoal(scorer);
  if (canGoalSound && effectsOn()) {
    play(goalSound, kGoalVolume);
    canGoalSoundFlagChanger();
  }
  gate->goalFlagChangerTrigger();
}

void goalScript::onCollisionEnter(const eng::Collision& contact) {
  eng::RigidBody* ball = object().get<eng::RigidBody>();
  if (!GC || !ball || !contact.object) return;
  const int layer = contact.object->layer();
  const std::string& name = contact.object->name();
  if (shapesBounces(layer)) {
    if (canHitSound && effectsOn() && !hitSounds.empty()) {
      // The pick indexes hitSounds without a further check, which is why an empty list is ruled
      // out first and the upper bound has to be exclusive.
      const int pick = scene().looksRandom().range(0, static_cast<int>(hitSounds.size()));
      play(hitSounds[static_cast<std::size_t>(pick)], kHitVolume);
      canHitSoundFlagChanger();
    }
    // One lock serves all four walls, so a ball in a corner is pushed by the first wall it meets
    // and not by the second until the lock reopens.
    for (const Push& wall : kWalls) {
      if (name != wall.name || !canAddWallForce) continue;
      if (effectsOn()) play(poleHitSound);
      // The lock starts whatever the sound setting, so that muting does not change the physics.
      canAddWallForceFlagChanger();
      ball->addForce(wall.direction * kWallForce);
    }
    // This lock guards the speed-up as well as the sound, and it closes even when the effects are
    // off.
    if (name == "Pole" && canHitPoleSound) {
      const glm::vec3 v = ball->velocity();
      // Only the level part of the speed is doubled: (3, 1, -2) becomes (6, 1, -4).
      ball->setVelocity({kPoleSpeedUp * v.x, v.y, kPoleSpeedUp * v.z});
      if (effectsOn()) play(poleHitSound);
      canHitPoleSoundFlagChanger();
    }
    if (onPlayerLayer(layer) && canAddForceY) {
      ball->addForce({0, kPlayerLift, 0});
      const glm::vec3 v = ball->velocity();
      // The height part is left to the lift above; (4, 2, 0) becomes (6, 2, 0).
      ball->setVelocity({kPlayerSpeedUp * v.x, v.y, kPlayerSpeedUp * v.z});
      canAddForceFlagChanger();
    }
  }
  // Kept outside the layer test, so a rope pushes whatever layer it is on. The ropes too share one
  // lock.
  for (const Push& rope : kRopes) {
    if (name != rope.name || !caRopeForce) continue;
    ball->addForce(rope.direction * kRopeForce);
    canRopeForceFlagChanger();
  }
}

void goalScript::canHitSoundFlagChanger() { shut("canHitSoundFlagChanger", &goalScript::canHitSound); }
void goalScript::canGoalSoundFlagChanger() { shut("canGoalSoundFlagChanger", &goalScript::canGoalSound); }
void goalScript::canAddForceFlagChanger() { shut("canAddForceFlagChanger", &goalScript::canAddForceY); }
void goalScript::canHitPoleSoundFlagChanger() {
  shut("canHitPoleSoundFlagChanger", &goalScript::canHitPoleSound);
}
void goalScript::canRopeForceFlagChanger() { shut("canRopeForceFlagChanger", &goalScript::caRopeForce); }
void goalScript::canAddWallForceFlagChanger() {
  shut("canAddWallForceFlagChanger", &goalScript::canAddWallForce);
}

// Each caller passes a sequence name of its own, so the six locks time out independently.
void goalScript::shut(std::string_view name, bool goalScript::*lock) {
  startSequence(name, shutBriefly(lock));
}

// The member pointer lets one coroutine serve every lock. The flag reopens only after the wait, so
// a run stopped early would leave its rule off.
eng::Sequence goalScript::shutBriefly(bool goalScript::*lock) {
  this->*lock = false;
  co_await eng::seconds(kLockTime);
  this->*lock = true;
}

}  // namespace game
