// Creation, start, and the switch between the held pose and the limp ragdoll.
#include <cmath>

#include <fmt/format.h>

#include "common/game_table.h"
#include "common/keys.h"
#include "engine/platform/store.h"
#include "ragdoll/rokav_controller.h"

namespace game {
namespace {

constexpr float kLimpSpring = 25;
constexpr float kPartyBoardSlowdown = 2;
/// Arena maps and the party board start at this build index; the push-car race has its own steal object.
constexpr int kFirstArenaIndex = 10;
constexpr int kPushCarsIndex = 14;
constexpr int kCombatIndex = 11;  // the combat map keeps its players upright: no sway there
// The chase window opens for 1 to 4 s every 10 to 15 s.
constexpr float kWindowShutMin = 10, kWindowShutMax = 15;
constexpr float kWindowOpenMin = 1, kWindowOpenMax = 4;

bool onPartyBoard(const eng::Scene& scene) { return scene.name() == kPartySceneName; }

}  // namespace

glm::quat facingFromKeys(float x, float y) {
  const float s = y < 0 ? x : 1;
  const float c = y < 0 ? 1 : x;
  return glm::quat(c, 0, s, 0);  // (x, y, z, w) = (0, s, 0, c); the joint normalises a copy
}

std::optional<Slot> RokavController::slotByName() const {
  // Called several times a step: compares in place rather than building the names.
  constexpr std::string_view kPrefix = "Rokav_Player_";
  const std::string_view name = object().name();
  if (!name.starts_with(kPrefix)) return std::nullopt;
  return slotOf(name.substr(kPrefix.size()));
}

void RokavController::awake() {
  // The out-of-bounds controller, the shadow and the position markers are found here once their
  // owners exist; the one-button key is reset now, as a fresh press must start it.
  const auto slot = slotByName();
  if (slot && !shadow.shadowFollowEnabled) {
    // Every player object carries its own shadow; it leaves the player and stays in the world.
    if (eng::Object* projector = object().findChild(fmt::format("{}PlayerShadow", lowerWord(*slot)))) {
      projector->setParent(nullptr, true);
      shadow.shadowProjector = projector->ref();
    }
    if (scene().services().store) scene().services().store->set(keys::of(*slot).pressedType3(), 0);
    shadow.shadowFollowEnabled = true;
  }
  PlayerSetup();
  // The background routines, idle emotes among them: none on the party board, only tickle fits in
  // the menu, and no sway on the combat map.
  const bool party = onPartyBoard(scene());
  if (scene().index() != 0 && !party) {
    startSequence("punchLoop", punchLoop());
    if (scene().index() != kCombatIndex) startSequence("bodyBenderNumerator", bodyBenderNumerator());
    startSequence("bodyBenderReadyStartNumerator", bodyBenderReadyStartNumerator());
    startSequence("HappyNumeratorStarter", HappyNumeratorStarter());
    startSequence("isAroundPlayer_CheckFlagNum2", isAroundPlayer_CheckFlagNum2());
  }
  if (!party) startSequence("TickleNumeratorStarter", TickleNumeratorStarter());
  if (scene().index() != 0)
    for (Slot s : kSlots)
      if (eng::Object* marker = scene().find(fmt::format("{}Player_Pos_Ref", lowerWord(s))))
        posRefs[index(s)] = marker->ref();
  isGrounded = false;
}

void RokavController::start() { startSequence("playerInitializing", playerInitializing()); }

void RokavController::PlayerSetup() {
  BalanceOn = {balanceStrength};
  PoseOn = {limbStrength};
  DriveOff = {kLimpSpring};
  glm::quat* const targets[] = {&pose.BodyTarget,          &pose.HeadTarget,
                                &pose.UpperRightArmTarget, &pose.LowerRightArmTarget,
                                &pose.UpperLeftArmTarget,  &pose.LowerLeftArmTarget,
                                &pose.UpperRightLegTarget, &pose.LowerRightLegTarget,
                                &pose.UpperLeftLegTarget,  &pose.LowerLeftLegTarget};
  for (int i = Body; i <= LowerLeftLeg; ++i) *targets[i - Body] = joint(i).targetRotation;
  // Standing drives. The torso keeps the rig's own spring: reach and emotes bend it.
  setDrive(Root, BalanceOn);
  for (int i = Head; i < kPartCount; ++i) setDrive(i, PoseOn);
}

eng::Sequence RokavController::playerInitializing() {
  co_await eng::endOfFrame();
  if (onPartyBoard(scene())) moveSpeed -= kPartyBoardSlowdown;
  const auto slot = slotByName();
  if (slot && scene().index() >= kFirstArenaIndex && scene().index() != kPushCarsIndex) {
    // Bots carry no player marker when one person plays.
    const std::string path = "Onesie/Armature/Rokav_Root/Steal_" + std::to_string(index(*slot) + 1);
    eng::Object* steal = object().findChild(path);
    eng::Store* store = scene().services().store;
    if (steal && store && store->get(keys::playerCount) == 1 && *slot != Slot::Blue)
      if (eng::Object* arrow = steal->findChild("SI_ArrowIcon")) arrow->setActive(false);
  }
  quietenBotSounds();
}

void RokavController::setDrive(int index, const Drive& drive) {
  eng::DrivenJoint& j = joint(index);
  j.spring = drive.spring;
  j.drive = true;
}

void RokavController::ActivateRagdoll() {
  ragdoll.isRagdoll = true;
  ragdoll.balanced = false;
  setDrive(Root, DriveOff);
  setDrive(Head, DriveOff);
  if (!ragdoll.reachRightAxisUsed)
    for (int i : {UpperRightArm, LowerRightArm}) setDrive(i, DriveOff);
  if (!ragdoll.reachLeftAxisUsed)
    for (int i : {UpperLeftArm, LowerLeftArm}) setDrive(i, DriveOff);
  for (int i = UpperRightLeg; i < kPartCount; ++i) setDrive(i, DriveOff);
}

void RokavController::DeactivateRagdoll() {
  ragdoll.isRagdoll = false;
  ragdoll.balanced = true;
  setDrive(Root, BalanceOn);
  setDrive(Head, PoseOn);
  if (!ragdoll.reachRightAxisUsed)
    for (int i : {UpperRightArm, LowerRightArm}) setDrive(i, PoseOn);
  if (!ragdoll.reachLeftAxisUsed)
    for (int i : {UpperLeftArm, LowerLeftArm}) setDrive(i, PoseOn);
  for (int i = UpperRightLeg; i < kPartCount; ++i) setDrive(i, PoseOn);
  ragdoll.ResetPose = true;
}

void RokavController::ResetPlayerPose() {
  if (!ragdoll.ResetPose || jumping) return;
  joint(Body).targetRotation = pose.BodyTarget;
  joint(UpperRightArm).targetRotation = pose.UpperRightArmTarget;
  joint(LowerRightArm).targetRotation = pose.LowerRightArmTarget;
  joint(UpperLeftArm).targetRotation = pose.UpperLeftArmTarget;
  joint(LowerLeftArm).targetRotation = pose.LowerLeftArmTarget;
  ragdoll.ResetPose = false;
}

eng::Sequence RokavController::isAroundPlayer_CheckFlagNum2() {
  for (;;) {
    bot.isAroundPlayer_CheckFlag2 = false;
    co_await eng::seconds(scene().random().range(kWindowShutMin, kWindowShutMax));
    bot.isAroundPlayer_CheckFlag2 = true;
    co_await eng::seconds(scene().random().range(kWindowOpenMin, kWindowOpenMax));
  }
}

}  // namespace game
