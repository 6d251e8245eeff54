/*
 * Each physics step turns a bot's direction or the slot's stored stick axes into a force and a
 * facing for the player's rigid body. A missing or dead player ends the step with nothing touched,
 * while one that should not walk has its pose and step sound reset.
 */
#include "games/carry/steal_mover.h"

#include <glm/gtx/quaternion.hpp>

#include "common/keys.h"
#include "engine/physics/rigid_body.h"
#include "engine/platform/store.h"
#include "engine/scene/scene.h"
#include "games/carry/steal_controller.h"
#include "match/game_controller.h"

namespace game {
namespace {

constexpr float kWalkPose = 0.6f;  // "Speed_f" while walking

}  // namespace

void StealMover::remapRefs(const eng::CloneMap& map) { map.remap(player); }

void StealMover::fixedUpdate() {
  StealController* p = player.get();
  if (!p || !p->localGate()) return;
  const GameController* gm = p->match();
  eng::RigidBody* body = p->m_Rigidbody.get();
  const std::optional<Slot> slot = p->slot();
  if (!gm || !body || !slot || !p->alive()) return;
  auto stand = [&] {
    p->setSpeed(0);
    p->stopSequence("TankMoveSound");
  };
  if (p->gameOver()) return stand();
  eng::Store& store = *scene().services().store;
  const keys::SlotKeys& k = keys::of(*slot);
  glm::vec2 way{0};
  if (gm->flags.isAI && *slot != Slot::Blue) {
    if (!gm->flags.GAMESTARTED_) return stand();
    way = p->botDirection();
  } else {
    if (store.get(k.pressed()) != 1) return stand();
    way = {store.get(k.stickX()), store.get(k.stickY())};
  }
  const glm::vec3 push{way.x, 0, way.y};
  if (glm::length(push) < 1e-4f) return stand();
  // The push keeps the stick's length: (0.3, 0.4) pushes half as hard as (0.6, 0.8).
  body->addForce(push * p->soccerPlayerForceFactor);
  // quatLookAt turns -Z toward its argument, so the negated push makes +Z face the way.
  body->moveRotation(glm::quatLookAt(-glm::normalize(push), glm::vec3(0, 1, 0)));
  p->setSpeed(kWalkPose);
  if (store.get(k.walkSound()) == 1) {
    p->startStepSound();
    store.set(k.walkSound(), 0);
  }
}

}  // namespace game
