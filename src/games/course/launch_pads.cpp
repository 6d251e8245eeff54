#include "games/course/launch_pads.h"

#include "engine/physics/rigid_body.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "ragdoll/ragdoll_layers.h"
#include "ragdoll/rokav_rig.h"

namespace game {
namespace {

constexpr std::string_view kGrabbable = "CanBeGrabbed";
constexpr std::string_view kSoccerBall = "soccerBall_";

bool onPlayerLayer(int layer) {
  return layer >= layers::player(Slot::Blue) && layer <= layers::player(Slot::Yellow);
}

/// A loose item that hands may take, with its own body.
eng::RigidBody* looseItem(const eng::Object& o) {
  return o.tag() == kGrabbable ? o.get<eng::RigidBody>() : nullptr;
}

}  // namespace

void JumpZone::onTriggerEnter(eng::Collider& other) {
  const eng::Object& entering = other.object();
  if (onPlayerLayer(entering.layer())) {
    // The first part of a player in launches the whole player; the rest find the zone resting.
    // Body parts are grabbable too, but never go up as items: that would fling each limb.
    RokavController* player = isActive ? rokavOf(entering) : nullptr;
    if (!player) return;
    player->PlayerForcedJump(jumpForce);
  } else if (eng::RigidBody* item = looseItem(entering)) {
    item->addForce(glm::vec3(0, jumpForce, 0));
  } else {
    return;
  }
  isActive = false;
  startSequence("cooldown", cooldown());
}

eng::Sequence JumpZone::cooldown() {
  co_await eng::seconds(jumpCooldown);
  isActive = true;
}

void shooterScript::onCollisionEnter(const eng::Collision& contact) {
  if (wontWork || !isActive || !contact.object) return;
  const eng::Object& touching = *contact.object;
  const float along = rightSide ? -1.0f : 1.0f;  // back or forward
  if (onPlayerLayer(touching.layer())) {
    RokavController* player = rokavOf(touching);
    if (!player) return;
    player->PlayerForcedShooter(glm::vec3(0, 0, along * shootForce));
  } else if (touching.name() == kSoccerBall) {
    eng::RigidBody* ball = contact.body ? contact.body : touching.get<eng::RigidBody>();
    if (!ball) return;
    ball->addForce(glm::vec3(0, 0, along * kBallForce));
  } else if (eng::RigidBody* item = looseItem(touching)) {
    item->addForce(glm::vec3(along * shootForce, 0, 0));  // left when right-sided: across the others
  } else {
    return;
  }
  isActive = false;
  startSequence("coolDown", coolDown());
}

eng::Sequence shooterScript::coolDown() {
  co_await eng::seconds(jumpCooldown);
  isActive = true;
}

}  // namespace game
