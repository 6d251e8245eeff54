/*
 * Switches one ragdoll between awake and frozen by changing three things together: the trigger
 * object that tiles detect, the body's kinematic state, and its steering, by joystick or by bot
 * flag. The deactivate call of the same kind undoes an activate call, and a reference that is gone
 * is skipped.
 */
#include "party/adventure_player_controller.h"

#include "engine/physics/rigid_body.h"
#include "engine/render/components.h"
#include "engine/scene/object.h"
#include "ragdoll/rokav_controller.h"

namespace game {

void AdventurePlayerController::remapRefs(const eng::CloneMap& map) {
  map.remap(_controller);
  map.remap(playerMesh);
  map.remap(triggerCollider);
}

void AdventurePlayerController::setColor(glm::vec4 colour) {
  if (eng::MeshRenderer* mesh = playerMesh.get()) mesh->material.colour = colour;
}

void AdventurePlayerController::activatePlayer() {
  if (eng::Object* trigger = triggerCollider.get()) trigger->setActive(true);
  if (RokavController* rokav = _controller.get()) {
    rokav->unkinematePlayer();
    rokav->enableThisJoystick();
  }
}

void AdventurePlayerController::activateBot() {
  if (eng::Object* trigger = triggerCollider.get()) trigger->setActive(true);
  if (RokavController* rokav = _controller.get()) {
    rokav->unkinematePlayer();
    rokav->botMode = true;
  }
}

void AdventurePlayerController::deactivePlayer() {
  if (RokavController* rokav = _controller.get()) rokav->disableThisJoystick();
  if (eng::Object* trigger = triggerCollider.get()) trigger->setActive(false);
  if (RokavController* rokav = _controller.get()) rokav->kinematePlayer();
}

void AdventurePlayerController::deactivateBot() {
  if (eng::Object* trigger = triggerCollider.get()) trigger->setActive(false);
  if (RokavController* rokav = _controller.get()) {
    rokav->kinematePlayer();
    rokav->botMode = false;
  }
}

void AdventurePlayerController::settle() {
  // Stops the joystick and freezes the body; with the bot flag cleared below, it does not matter
  // which kind of steering was on before.
  deactivePlayer();
  RokavController* rokav = _controller.get();
  if (!rokav) return;
  rokav->botMode = false;
  // Root stays kinematic from the freeze above, so it is the fixed point the freed limbs hang
  // from.
  for (int i = 0; i < kPartCount; ++i)
    if (i != Root && rokav->Rokav_Parts[static_cast<std::size_t>(i)])
      if (auto* body = rokav->part(i).get<eng::RigidBody>()) body->setKinematic(false);
  // The hands have references of their own, so they are freed separately from the parts.
  for (eng::RigidBody* hand : {rokav->RightHand.get(), rokav->LeftHand.get()})
    if (hand) hand->setKinematic(false);
}

void AdventurePlayerController::resetPlayer() {
  if (RokavController* rokav = _controller.get()) rokav->resetPlayer();
}

}  // namespace game
