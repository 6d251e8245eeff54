// The alternating punches, the raised arms of a reach and the torso bend.
#include <algorithm>

#include "common/keys.h"
#include "engine/platform/input.h"
#include "engine/platform/store.h"
#include "ragdoll/rokav_controller.h"

namespace game {
namespace {

constexpr float kPhaseTime = 1;       // game seconds per phase of the alternation
constexpr float kReturnDelay = 0.3f;  // game seconds a struck arm stays out
constexpr float kBendLimit = 0.9f, kArmBendLimit = 1.2f;

/// A pose written as (x, y, z, w), handed to the joint as it is: the joint normalises a copy.
constexpr glm::quat xyzw(float x, float y, float z, float w) { return glm::quat(w, x, y, z); }

/// One arm's parts and poses. The left arm mirrors the right in the signs of the poses.
struct ArmSide {
  int upper, lower;
  glm::quat upperWindUp, lowerWindUp;
  glm::quat upperStrike, lowerStrike;
};
const ArmSide kArms[2] = {
    {UpperRightArm, LowerRightArm, xyzw(-0.62f, -0.51f, 0.02f, 1), xyzw(1.31f, 0.5f, -0.5f, 1),
     xyzw(0.74f, 0.04f, 0, 1), xyzw(0.2f, 0, 0, 1)},
    {UpperLeftArm, LowerLeftArm, xyzw(0.62f, -0.51f, 0.02f, 1), xyzw(-1.31f, 0.5f, 0.5f, 1),
     xyzw(-0.74f, 0.04f, 0, 1), xyzw(-0.2f, 0, 0, 1)},
};

float clampStored(float& value, float limit) { return value = std::clamp(value, -limit, limit); }

}  // namespace

void RokavController::PlayerPunch() {
  const auto slot = slotByName();
  eng::Store* store = scene().services().store;
  // Bots never write the stick keys, so they never punch.
  if (!slot || !store || store->get(keys::of(*slot).pressed()) != 1 || !canPunch2) return;
  // Each arm winds up in the phase that lets the other strike; testing opposite states of one flag
  // keeps an arm from winding up and striking in the same call.
  for (bool left : {false, true}) {
    bool& woundUp = left ? punch.punchingLeft : punch.punchingRight;
    const bool windPhase = left ? punch.punchForRightArm : punch.punchForLeftArm;
    const ArmSide& arm = kArms[left ? 1 : 0];
    if (!woundUp && windPhase) {
      woundUp = true;
      joint(arm.upper).targetRotation = arm.upperWindUp;
      joint(arm.lower).targetRotation = arm.lowerWindUp;
    }
    if (woundUp && !windPhase) {
      woundUp = false;
      joint(arm.upper).targetRotation = arm.upperStrike;
      joint(arm.lower).targetRotation = arm.lowerStrike;
      strike(left);
    }
  }
}

void RokavController::strike(bool left) {
  // The strike moves others only by contact: the impulse swings the hand and leans the torso in.
  const glm::vec3 impulse = punch.punchForce * part(Root).forward();
  eng::RigidBody* hand = (left ? LeftHand : RightHand).get();
  if (hand) hand->addForce(impulse, eng::ForceMode::Impulse);
  body(Body).addForce(impulse, eng::ForceMode::Impulse);
  startSequence(returnArm(left));
}

eng::Sequence RokavController::returnArm(bool left) {
  co_await eng::seconds(kReturnDelay);
  const eng::Input* input = scene().services().input;
  if (input && input->keyHeld(left ? punch.punchLeft : punch.punchRight)) co_return;
  if (left) {
    joint(UpperLeftArm).targetRotation = pose.UpperLeftArmTarget;
    joint(LowerLeftArm).targetRotation = pose.LowerLeftArmTarget;
  } else {
    joint(UpperRightArm).targetRotation = pose.UpperRightArmTarget;
    joint(LowerRightArm).targetRotation = pose.LowerRightArmTarget;
  }
}

eng::Sequence RokavController::punchLoop() {
  // Runs for the component's life, whether or not anybody presses.
  for (;;) {
    punch.punchForLeftArm = true;
    punch.punchForRightArm = false;
    co_await eng::seconds(kPhaseTime);
    punch.punchForLeftArm = false;
    punch.punchForRightArm = true;
    co_await eng::seconds(kPhaseTime);
  }
}

void RokavController::PlayerReach() {
  if (bending.canBodyBend) {
    joint(Body).targetRotation = glm::quat(1, clampStored(bending.bodyBendFactorFrontBack, kBendLimit),
                                           clampStored(bending.bodyBendFactorRightLeft, kBendLimit),
                                           clampStored(bending.bodyBendFactorRightLeftExtended, kBendLimit));
  } else {
    joint(Body).targetRotation = glm::quat(1, 0, 0, 0);
  }
  // A punching player's arms belong to the punch.
  if (canPunch2) return;
  if (ragdoll.reachLeftFlag) {
    const float a = clampStored(bending.armBendFactorFrontBack, kArmBendLimit);
    joint(UpperLeftArm).targetRotation = xyzw(-0.58f - a, -0.88f - a, -0.8f, 1);
  }
  if (ragdoll.reachRightFlag) {
    const float a = clampStored(bending.armBendFactorFrontBack, kArmBendLimit);
    joint(UpperRightArm).targetRotation = xyzw(0.58f + a, -0.88f - a, 0.8f, 1);
  }
}

}  // namespace game
