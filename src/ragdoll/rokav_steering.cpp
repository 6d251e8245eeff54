// Facing and bot steering: every physics step the root joint's target turns the body.
#include "common/keys.h"
#include "engine/platform/store.h"
#include "engine/render/components.h"
#include "ragdoll/rokav_controller.h"

namespace game {
namespace {

constexpr float kChaseDistance = 3.75f;
constexpr float kCourseBotRunDistance = 1.75f;
constexpr float kArenaBotRunDistance = 0.15f;
constexpr float kChaseTime = 2.5f;
constexpr float kChaseCooldown = 5;

}  // namespace

// The caller must have checked that the store exists. Only the sign of y matters to
// facingFromKeys: keys (0, -1) give the identity, (0, 1) a half turn and (1, 0) a quarter turn.
void RokavController::faceFromKeys(Slot slot) {
  const eng::Store& store = *scene().services().store;
  const keys::SlotKeys& k = keys::of(slot);
  joint(Root).targetRotation = facingFromKeys(store.get(k.stickX()), store.get(k.stickY()));
}

void RokavController::PlayerRotation() {
  eng::DrivenJoint& root = joint(Root);
  if (forwardIsCameraDirection) {
    eng::Camera* cam = eng::Camera::main(scene());
    if (!cam) return;
    glm::vec3 ahead = cam->object().forward();
    ahead.y = 0;
    // A camera looking straight up or down leaves no horizontal direction, and normalising it
    // would divide by zero.
    if (glm::length(ahead) < 1e-4f) return;
    const glm::quat look = glm::quatLookAtLH(glm::normalize(ahead), glm::vec3(0, 1, 0));
    const float h = eng::Clock::kPhysicsStep;
    // Each step covers a fraction of the remaining angle: with a 0.02 s step and a turnSpeed of 5,
    // a tenth of it. The turn therefore slows as it nears the camera's heading.
    root.targetRotation = glm::slerp(glm::normalize(root.targetRotation), glm::inverse(look), h * turnSpeed);
    return;
  }
  const auto slot = slotByName();
  eng::Store* store = scene().services().store;
  if (!slot || !store) return;
  const keys::SlotKeys& k = keys::of(*slot);
  // Blue returns here, so the bot flags never steer it.
  if (*slot == Slot::Blue) {
    if (store->get(k.pressed()) == 1) faceFromKeys(*slot);
    return;
  }
  if (!botMode && !botMode_234Players && store->get(k.pressed()) == 1) faceFromKeys(*slot);
  bot.minimumAroundTresold = kChaseDistance;
  // The two modes differ only in how near the run target the bot stops steering. With both flags
  // set, neither line runs.
  if (botMode && !botMode_234Players && botMode_RotateFlag) botStep(*slot, kCourseBotRunDistance);
  if (botMode_234Players && !botMode && botMode_RotateFlag) botStep(*slot, kArenaBotRunDistance);
}

void RokavController::botStep(Slot slot, float runDistance) {
  const glm::vec3 here = part(Root).position();
  // The first flag is the cooldown after a chase, the second the randomly timed window. While both
  // are open a new player is drawn every step, so a pick that is too far away is soon followed by
  // another.
  if (bot.isAroundPlayer_CheckFlag && bot.isAroundPlayer_CheckFlag2) {
    // One of the other three, drawn with equal chance, alive or not.
    int pick = scene().random().range(0, 3);
    // Skips the bot's own index: for index 1, draws of 0, 1 and 2 become 0, 2 and 3.
    if (pick >= index(slot)) ++pick;
    RokavController* prey = players[pick].get();
    if (prey && glm::distance(here, prey->part(Root).position()) <= bot.minimumAroundTresold) {
      bot.isAroundPlayer_ThisPlayer = prey->Rokav_Parts[Root];
      bot.isAroundPlayer_CheckFlag = false;
      startSequence("isAroundPlayer_CheckFlagNum", isAroundPlayer_CheckFlagNum());
      bot.ai_Statement = "Chase";
    }
  }
  eng::Object* target = nullptr;
  eng::Object* runTarget = thisPlayer_nextTarget.get();
  if (bot.ai_Statement == "Run" && runTarget && glm::distance(runTarget->position(), here) >= runDistance) {
    target = runTarget;
    ragdoll.reachLeftFlag = ragdoll.reachRightFlag = false;  // arms down
  } else if (bot.ai_Statement == "Chase") {
    eng::Object* chaser = thisPlayer_nextTargetChaser.get();
    eng::Object* prey = bot.isAroundPlayer_ThisPlayer.get();
    // The bot steers at its own chaser marker, which is moved onto the prey each step. If the prey
    // is gone, the marker stays at its last place and is still the target.
    if (chaser && prey) chaser->setPosition(prey->position());
    target = chaser;
  }
  if (!target) return;  // near enough: keys and facing stay as they are
  const glm::vec3 d = target->position() - here;
  if (glm::length(d) < 1e-6f) return;
  const glm::vec3 dir = glm::normalize(d);
  eng::Store& store = *scene().services().store;
  const keys::SlotKeys& k = keys::of(slot);
  // The keys hold the negated direction. A target straight ahead on +z gives (0, -1), which
  // faceFromKeys turns into the identity, the facing of the build pose.
  store.set(k.stickX(), -dir.x);
  store.set(k.stickY(), -dir.z);
  faceFromKeys(slot);
}

// The chase lasts 2.5 s, then the bot runs for at least 5 s more before the flag lets it choose
// prey again, 7.5 s in all.
eng::Sequence RokavController::isAroundPlayer_CheckFlagNum() {
  co_await eng::seconds(kChaseTime);
  bot.isAroundPlayer_ThisPlayer = {};
  bot.ai_Statement = "Run";
  co_await eng::seconds(kChaseCooldown);
  bot.isAroundPlayer_CheckFlag = true;
}

void RokavController::stopisAroundPlayer_CheckFlagNum() {
  stopSequence("isAroundPlayer_CheckFlagNum");
  // Stopping the sequence skips its last line, so the flag must be reopened here or this bot would
  // never start another chase.
  bot.isAroundPlayer_CheckFlag = true;
  bot.isAroundPlayer_ThisPlayer = {};
  bot.ai_Statement = "Run";
}

}  // namespace game
