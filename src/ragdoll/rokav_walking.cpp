// Walking and balance: the procedural leg cycle, step prediction, the ground ray and the jump.
#include "engine/physics/physics_world.h"
#include "ragdoll/ragdoll_layers.h"
#include "ragdoll/rokav_controller.h"

namespace game {
namespace {

// Per-step bends of the leg targets' x, times StepHeight. Forward: the stepping thigh swings
// forward, its knee bends, the other thigh pushes back. Backward: mostly a knee bend.
constexpr float kForwardThigh = 0.09f, kForwardKnee = -0.09f * 2, kForwardOtherThigh = -0.12f * 0.5f;
constexpr float kBackwardThigh = -0.0f, kBackwardKnee = -0.07f * 2, kBackwardOtherThigh = 0.02f * 0.5f;
// How fast a leg at rest blends back to its pose, per second. The two sides differ on purpose.
constexpr float kRightThighReturn = 8, kRightKneeReturn = 17;
constexpr float kLeftThighReturn = 7, kLeftKneeReturn = 18;
constexpr float kJumpTime = 0.2f;
constexpr float kGetUpSpeed = 1;

/// Adds to the target's x without normalising: a bend grows for as long as a step lasts.
void bend(eng::DrivenJoint& joint, float amount) { joint.targetRotation.x += amount; }

/// A normalised linear blend toward the rest target.
void blendToward(eng::DrivenJoint& joint, glm::quat rest, float t) {
  glm::quat from = glm::normalize(joint.targetRotation);
  // A quaternion and its negative are the same rotation. Flipping the sign takes the short way
  // round and keeps the blend from passing near zero.
  if (glm::dot(from, rest) < 0) from = -from;
  joint.targetRotation = glm::normalize(from * (1 - t) + rest * t);
}

}  // namespace

// Walking runs even with controls off; turning, the pose reset and the jump need useControls. The
// pose reset waits while a jump is rising.
void RokavController::fixedUpdate() {
  Walking();
  if (!useControls) return;
  PlayerRotation();
  ResetPlayerPose();
  PlayerGetUpJumping();
}

void RokavController::Walking() {
  // In the air or after death the leg targets and step timers stay frozen as they are.
  if (inAir || !isPlayerAlive) return;
  WalkState& w = walk;
  const float h =
      scene().services().physics ? scene().services().physics->settings().step : eng::Clock::kPhysicsStep;
  const float rightZ = part(RightFoot).position().z, leftZ = part(LeftFoot).position().z;

  // The first step goes with the leg that is behind.
  const auto startSteps = [&](bool rightFirst, bool leftFirst) {
    // The alert flags latch the first step: once set, they block another start until
    // ResetWalkCycle clears them, and the legs then take turns through the handover below. With
    // both feet at the same z, neither leg starts.
    if (rightFirst && !w.StepLeft && !w.Alert_Leg_Right)
      w.StepRight = w.Alert_Leg_Right = w.Alert_Leg_Left = true;
    if (leftFirst && !w.StepRight && !w.Alert_Leg_Left)
      w.StepLeft = w.Alert_Leg_Right = w.Alert_Leg_Left = true;
  };
  if (w.WalkForward) startSteps(rightZ<leftZ, rightZ> leftZ);
  if (w.WalkBackward) startSteps(rightZ > leftZ, rightZ < leftZ);

  // An impulse of force times step length, so the downward push adds up to the same per second at
  // any step length.
  const glm::vec3 mount(0, -FeetMountForce * h, 0);
  // The flags and the timer are references, so changes reach walk itself; the rest rotations are
  // copies.
  struct Side {
    bool& stepping;
    bool& otherStepping;
    float& timer;
    int thigh, knee, otherThigh, foot;
    glm::quat thighRest, kneeRest;
    float thighReturn, kneeReturn;
  };
  Side sides[] = {
      {w.StepRight, w.StepLeft, w.Step_R_timer, UpperRightLeg, LowerRightLeg, UpperLeftLeg, RightFoot,
       pose.UpperRightLegTarget, pose.LowerRightLegTarget, kRightThighReturn, kRightKneeReturn},
      {w.StepLeft, w.StepRight, w.Step_L_timer, UpperLeftLeg, LowerLeftLeg, UpperRightLeg, LeftFoot,
       pose.UpperLeftLegTarget, pose.LowerLeftLegTarget, kLeftThighReturn, kLeftKneeReturn},
  };
  for (Side& s : sides) {
    if (s.stepping) {
      s.timer += h;
      body(s.foot).addForce(mount, eng::ForceMode::Impulse);
      if (w.WalkForward) {
        bend(joint(s.thigh), kForwardThigh * StepHeight);
        bend(joint(s.knee), kForwardKnee * StepHeight);
        // The other leg is usually at rest, so its own pass also blends this thigh back toward its
        // pose, which keeps the push from piling up as the stepping leg's bends do.
        bend(joint(s.otherThigh), kForwardOtherThigh * StepHeight);
      }
      if (w.WalkBackward) {
        bend(joint(s.thigh), kBackwardThigh * StepHeight);
        bend(joint(s.knee), kBackwardKnee * StepHeight);
        bend(joint(s.otherThigh), kBackwardOtherThigh * StepHeight);
      }
      if (s.timer > StepDuration) {
        s.timer = 0;
        s.stepping = false;
        // Right is handled first, so a left step started here already runs in this same pass,
        // while a right step started by the left leg waits for the next physics step. With no
        // walking direction nothing is handed over and both legs come to rest.
        if (w.WalkForward || w.WalkBackward) s.otherStepping = true;
      }
    } else {
      // The blend factor is the rate times the step: 8 * 0.02 = 0.16 for the right thigh at a 0.02
      // s step. It must stay below 1, or the blend would overshoot the rest pose.
      blendToward(joint(s.thigh), s.thighRest, s.thighReturn * h);
      blendToward(joint(s.knee), s.kneeRest, s.kneeReturn * h);
      // A resting side presses both feet down. With both legs at rest each foot gets two pushes;
      // during a right step the right foot gets two and the left one.
      body(RightFoot).addForce(mount, eng::ForceMode::Impulse);
      body(LeftFoot).addForce(mount, eng::ForceMode::Impulse);
    }
  }
}

void RokavController::ResetWalkCycle() {
  walk.Step_L_timer = walk.Step_R_timer = 0;
  walk.StepRight = walk.StepLeft = false;
  walk.Alert_Leg_Right = walk.Alert_Leg_Left = false;
}

// Reads the marker that CenterOfMass places, so that must run first for a current result. The
// cycle is cleared on the flags of the previous call, one call after walking stops.
void RokavController::StepPrediction() {
  WalkState& w = walk;
  if (!w.WalkForward && !w.WalkBackward) ResetWalkCycle();
  const float z = COMP->position().z;
  const float rightZ = part(RightFoot).position().z, leftZ = part(LeftFoot).position().z;
  // A centre of mass beyond both feet means the body is tipping that way, so it walks to catch up.
  // With feet at 0.1 and 0.3, a centre at 0.5 walks forward and one at 0 backward; at 0.2 both
  // flags clear, unless a key is held.
  if (z < rightZ && z < leftZ)
    w.WalkBackward = true;
  else if (!w.isKeyDown)
    w.WalkBackward = false;
  if (z > rightZ && z > leftZ)
    w.WalkForward = true;
  else if (!w.isKeyDown)
    w.WalkForward = false;
}

void RokavController::CenterOfMass() {
  glm::vec3 sum(0);
  float mass = 0;
  for (int i = 0; i < kPartCount; ++i) {
    const float m = body(i).mass();
    sum += m * part(i).position();
    mass += m;
  }
  // The mean is weighted by mass: 1 kg at 0 and 3 kg at 4 put the centre at 3.
  CenterOfMassPoint = sum / mass;
  if (COMP) COMP->setPosition(CenterOfMassPoint);
}

bool RokavController::groundBelow() const {
  const eng::PhysicsWorld* world = scene().services().physics;
  if (!world) return false;
  const eng::Object& root = part(Root);
  // The ray follows the body's own down axis, not the world's, so a body lying on its side usually
  // finds no ground. The mask limits it to the ground layer.
  return world->raycast(root.position(), -root.up(), balanceHeight, 1u << layers::kGround).has_value();
}

// Losing the ground drops balance even while busy. Regaining it needs a slow root, no jump and no
// reaching arm; ground found while busy changes nothing.
void RokavController::GroundCheck(bool ground) {
  const bool busy = inAir || isJumping || ragdoll.reachRightAxisUsed || ragdoll.reachLeftAxisUsed;
  if (ground && !busy) {
    if (!ragdoll.balanced && glm::length(body(Root).velocity()) < kGetUpSpeed && autoGetUpWhenPossible)
      ragdoll.balanced = true;
  } else if (!ground && ragdoll.balanced) {
    ragdoll.balanced = false;
  }
}

// Sets isGrounded by the same busy rule, but without the speed or automatic get-up conditions.
void RokavController::GroundCheck_H(bool ground) {
  const bool busy = inAir || isJumping || ragdoll.reachRightAxisUsed || ragdoll.reachLeftAxisUsed;
  if (ground && !busy)
    isGrounded = true;
  else if (!ground)
    isGrounded = false;
}

void RokavController::PlayerGetUpJumping() {
  if (!slotByName()) return;
  if (jumpRequestFlag) {
    // A request counts only if the previous step had none, so requests on consecutive steps give
    // one jump. A refused request is used up too, not kept for later.
    if (!jump.jumpAxisUsed && ragdoll.balanced && !inAir) jumping = true;
    jump.jumpAxisUsed = true;
    jumpRequestFlag = false;
  } else {
    jump.jumpAxisUsed = false;
  }
  eng::RigidBody& root = body(Root);
  if (jumping) {
    isJumping = true;
    const glm::vec3 v = root.velocity();
    // Set anew on each step of the rise, so gravity can't slow it until the time is up. An upright
    // body gets the full jumpForce, one tilted by 60 degrees half of it; sideways speed is kept.
    root.setVelocity({v.x, part(Root).up().y * jumpForce, v.z});
  }
  if (isJumping) {
    const float h =
        scene().services().physics ? scene().services().physics->settings().step : eng::Clock::kPhysicsStep;
    jump.timer += h;
    if (jump.timer > kJumpTime) {
      jump.timer = 0;
      jumping = isJumping = false;
      // From here Walking stops and new jumps are refused until PlayerLanded clears the flag.
      inAir = true;
    }
  }
}

// Ignored during the rise, so touching the floor at take-off doesn't end the jump. The pose itself
// is restored by ResetPlayerPose in a later fixedUpdate.
void RokavController::PlayerLanded() {
  if (inAir && !isJumping && !jumping) {
    inAir = false;
    ragdoll.ResetPose = true;
  }
}

}  // namespace game
