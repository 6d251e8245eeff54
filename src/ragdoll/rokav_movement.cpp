// The per-frame pass: input keys into running, then the per-frame half of walking and balance.
#include "common/keys.h"
#include "engine/platform/input.h"
#include "engine/platform/store.h"
#include "match/game_controller.h"
#include "ragdoll/rokav_controller.h"

namespace game {

namespace {

// Developer keys, only under --dev-keys: T puts Blue at a fixed point high above and far off the
// field; G holds Red limp for as long as it is down.
constexpr std::string_view kTeleportKey = "T", kLimpKey = "G";
constexpr glm::vec3 kTeleportPoint{200, 25, 50};

}  // namespace

void RokavController::update() {
  const eng::Input* input = scene().services().input;
  const auto slot = slotByName();
  if (input && slot == Slot::Blue && input->keyDown(kTeleportKey))
    teleportPlayer(kTeleportPoint.x, kTeleportPoint.y, kTeleportPoint.z);
  const eng::Object& root = part(Root);
  if (eng::Object* projector = shadow.shadowProjector.get(); projector && shadow.shadowFollowEnabled) {
    const glm::vec3 r = root.position(), f = shadow.shadowProjectorFollowVector;
    projector->setPosition({r.x - r.y - f.x, f.y, r.z - r.y - f.z});
  }
  if (slot)
    if (eng::Object* marker = posRefs[index(*slot)].get()) marker->setPosition(root.position());
  const bool limpKeyFor = input && slot == Slot::Red;
  if (useControls) {
    if (isGrounded && !isRagdollStunned) {
      PlayerMovement();
      if (limpKeyFor && input->keyDown(kLimpKey)) ActivateRagdoll();
      if (canPunch) PlayerPunch();
    }
    // Its release is taken on the ground or not: the limp body soon loses the ground below its
    // pelvis, and would otherwise lie there for good. A stun's own end stands it up.
    if (limpKeyFor && !isRagdollStunned && input->keyUp(kLimpKey)) DeactivateRagdoll();
    PlayerReach();
  }
  if (ragdoll.balanced && useStepPrediction) {
    StepPrediction();
    CenterOfMass();
  }
  if (!useStepPrediction && !walk.WalkForward && !walk.WalkBackward) ResetWalkCycle();
  const bool ground = groundBelow();
  GroundCheck(ground);
  GroundCheck_H(ground);
  CenterOfMass();
}

void RokavController::PlayerMovement() {
  eng::RigidBody& root = body(Root);
  eng::Store* store = scene().services().store;
  if (forwardIsCameraDirection) {
    // Every colour follows the Blue key in this mode, and no walk cycle starts.
    const float push = store ? static_cast<float>(store->get(keys::of(Slot::Blue).pressed())) : 0;
    const eng::Input* input = scene().services().input;
    const float side = input ? input->axis(leftRight) : 0;
    Direction = part(Root).rotation() * glm::vec3(side, 0, push);
    Direction.y = 0;
    const glm::vec3 v = root.velocity();
    root.setVelocity(v + (Direction * moveSpeed + glm::vec3(0, v.y, 0) - v) * 0.8f);
    return;
  }
  if (isRagdollStunned || !isPlayerAlive) return;
  const auto slot = slotByName();
  if (!slot || !store) return;
  const bool bot = slot != Slot::Blue && (botMode || botMode_234Players);
  if (slot != Slot::Blue && botMode && botMode_234Players) return;

  const glm::vec3 forward = part(Root).forward();
  const auto runAt = [&](float speed) {
    const float vy = root.velocity().y;
    root.setVelocity({forward.x * speed, vy, forward.z * speed});
  };
  if (bot) {
    // A bot never stops here: its steering chooses where it runs.
    if (!botMode_RunFlag) return;
    runAt(moveSpeed);
    if (!walk.WalkForward && !walk.moveAxisUsed) startWalk();
    return;
  }
  const keys::SlotKeys& k = keys::of(*slot);
  const int pressed = botMode_234Players_Type3 ? store->get(k.pressedType3()) : store->get(k.pressed());
  const int releaseWalk = store->get(k.releaseWalk());
  if (pressed != 0) runAt(static_cast<float>(pressed) * moveSpeed);
  // The release key keeps a start possible, and the stop delayed, for a moment after a tap.
  if (pressed > 0 || releaseWalk == 1) {
    if (!walk.WalkForward && !walk.moveAxisUsed) startWalk();
  } else if (pressed == 0) {
    if (walk.WalkForward || (walk.WalkBackward && walk.moveAxisUsed)) stopWalk();
  }
}

void RokavController::startWalk() {
  walk.WalkForward = true;
  walk.WalkBackward = false;
  walk.isKeyDown = true;
  walk.moveAxisUsed = true;
  // A limp body can still step.
  if (ragdoll.isRagdoll)
    for (int i = UpperRightLeg; i < kPartCount; ++i) setDrive(i, PoseOn);
}

void RokavController::stopWalk() {
  walk.WalkForward = false;
  walk.WalkBackward = false;
  walk.isKeyDown = false;
  walk.moveAxisUsed = false;
  if (ragdoll.isRagdoll)
    for (int i = UpperRightLeg; i < kPartCount; ++i) setDrive(i, DriveOff);
}

}  // namespace game

namespace game {

void RokavController::movePlayerButtonDown(std::string_view playerColor) {
  eng::Store* store = scene().services().store;
  if (const auto slot = slotOf(playerColor); slot && store) store->set(keys::of(*slot).pressedType3(), 1);
  // Any press counts as this player's first move, whatever colour it names.
  if (GameController* gc = death.GC.get()) gc->clickTutorialDone(thisPlayerColor);
}

void RokavController::movePlayerButtonUp(std::string_view playerColor) {
  eng::Store* store = scene().services().store;
  if (const auto slot = slotOf(playerColor); slot && store) store->set(keys::of(*slot).pressedType3(), 0);
}

}  // namespace game
