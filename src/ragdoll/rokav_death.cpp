// Death, respawn and the operations that move, freeze, hide and switch the stick of one player.
// Moving and freezing are the out-of-bounds volume's work; the ragdoll forwards with its colour.
#include <string>

#include "common/keys.h"
#include "engine/render/components.h"
#include "engine/scene/scene.h"
#include "games/carry/steal_controller.h"
#include "games/guns/combat_controller.h"
#include "games/vehicles/racing_controller.h"
#include "match/game_controller.h"
#include "ragdoll/joystick.h"
#include "ragdoll/player_out_of_bounds.h"
#include "ragdoll/rokav_controller.h"

namespace game {

namespace {

constexpr float kRespawnGuard = 0.5f;
constexpr float kFootRespawnWait = 1.25f;
constexpr float kCarRespawnWait = 1.5f;
constexpr float kWreckLife = 1.45f;
/// The wreck's size against the car's.
constexpr glm::vec3 kWreckScale{0.9288053f, 1.1774349f, 1.1289698f};
constexpr int kWreckWheels = 4;

constexpr float kDeathLift = 7500;  // a bullet death throws the body up

void setActive(const eng::Ref<eng::Object>& o, bool on) {
  if (eng::Object* object = o.get()) object->setActive(on);
}

/// The games in which a death is final whatever the kind.
bool lastAliveGame(std::string_view gameType) {
  return gameType == "_234Players_Map_2_Combat" || gameType == "_234Players_Map_3_Tanks" ||
         gameType == "_234Players_Map_6_RunAway" || gameType == "_234Players_Map_10_KnockOut";
}

}  // namespace

void RokavController::resetPlayer() {
  stun.deadForGood = false;  // a reset brings even a final death back
  if (PlayerOutOfBounds* volume = death._outOffBounds.get()) volume->resetPlayer(thisPlayerColor, false);
}

void RokavController::teleportPlayer(float x, float y, float z) {
  if (PlayerOutOfBounds* volume = death._outOffBounds.get())
    volume->teleportPlayer(x, y, z, thisPlayerColor, false);
}

void RokavController::kinematePlayer() {
  if (PlayerOutOfBounds* volume = death._outOffBounds.get()) volume->kinematePlayer(thisPlayerColor);
}

void RokavController::unkinematePlayer() {
  if (PlayerOutOfBounds* volume = death._outOffBounds.get()) volume->unkinematePlayer(thisPlayerColor);
}

eng::Sequence RokavController::canRespawnFlagNum() {
  co_await eng::seconds(kRespawnGuard);
  canRespawnFlag = true;
}

void RokavController::disableThisJoystick() {
  if (const auto slot = slotByName())
    if (VeskelJoystick* stick = findJoystick(scene(), *slot)) stick->disableThisJoystick();
}

void RokavController::enableThisJoystick() {
  if (const auto slot = slotByName())
    if (VeskelJoystick* stick = findJoystick(scene(), *slot)) stick->enableThisJoystick();
}

void RokavController::hideThisPlayerInPartyMode() {
  // Deactivated, the bodies leave the physics and the looks the picture: unseen and untouchable.
  if (slotByName()) object().setActive(false);
}

void RokavController::localIndicatorDisable() {
  const auto slot = slotByName();
  if (!slot) return;
  const std::string path =
      "Onesie/Armature/Rokav_Root/Steal_" + std::to_string(index(*slot) + 1) + "/SI_ArrowIcon";
  if (eng::Object* arrow = object().findChild(path)) arrow->setActive(false);
}

void RokavController::switchJoystickForDeath(bool on) {
  // With one person the bot slots' sticks are already off, and stay so.
  const eng::Store* store = scene().services().store;
  const bool onePerson = store && store->get(keys::playerCount) == 1;
  if (thisPlayerColor != "Blue" && onePerson) return;
  const auto slot = slotOf(thisPlayerColor);
  if (!slot) return;
  // The match's player of this colour is the one switched.
  RokavController* switched = this;
  if (GameController* gc = death.GC.get())
    if (RokavController* held = gc->players[index(*slot)].get()) switched = held;
  on ? switched->enableThisJoystick() : switched->disableThisJoystick();
}

void RokavController::deathSoundAndMark() {
  PlayDeadHurtSound();  // silent with effects off
  if (GameController* gc = death.GC.get()) gc->failIndicatorPlayer(thisPlayerColor);
}

void RokavController::PlayerDead(std::string_view deadType) {
  const eng::Store* store = scene().services().store;
  const std::string gameType = store ? store->get(keys::gameType) : std::string();
  GameController* gc = death.GC.get();

  if (lastAliveGame(gameType)) {
    // Every last-alive death is final for the match, so a stun's end leaves it down.
    isPlayerAlive = false;
    stun.deadForGood = true;
    if (gameType == "_234Players_Map_2_Combat" || gameType == "_234Players_Map_3_Tanks") combatDeath();
    ActivateRagdoll();
    switchJoystickForDeath(false);
    deathSoundAndMark();
    if (gc) gc->ShakeCam();
  }

  if (playerCarMode) {
    if (deadType == "carDestroyedByChainsaw_") {
      isPlayerAlive = false;
      switchJoystickForDeath(false);
      deathSoundAndMark();
      wreckCar();
      startSequence("playerDeadCarDestroy", playerDeadCarDestroy(thisCarPlayerObject));
    }
  } else if (deadType == "playerDestroyedByCar_") {
    isPlayerAlive = false;
    switchJoystickForDeath(false);
    ActivateRagdoll();
    deathSoundAndMark();
    startSequence("playerDeadPlayerDestroy", playerDeadPlayerDestroy());
  }

  // The death effect of the Steal object: falls on the run-away and knock-out maps, the board.
  const bool fallDeath = deadType == "knockOut" && (gameType == "_234Players_Map_6_RunAway" ||
                                                    gameType == "_234Players_Map_10_KnockOut");
  if (fallDeath || deadType == "partyMode") showDeathEffect();

  if (deadType == "partyMode") {
    // The board switches the stick itself, and stands the player up with a reset.
    isPlayerAlive = false;
    stun.deadForGood = true;
    ActivateRagdoll();
    deathSoundAndMark();
    if (gc) gc->ShakeCam();
  }
}

void RokavController::combatDeath() {
  eng::Object* gunObject = thisTankPlayerObject.get();
  CombatController* gun = gunObject ? gunObject->get<CombatController>() : nullptr;
  if (gun) {
    // The last life's bar turns red before the bars go.
    if (gun->combatPlayerLife == 1)
      if (eng::Object* bar = gun->lifeBars[0].get())
        if (auto* look = bar->get<eng::MeshRenderer>()) look->material = gun->lifeBarRed;
    for (const eng::Ref<eng::Object>& bar : gun->lifeBars) setActive(bar, false);
    for (const eng::Ref<eng::Object>& pip : gun->ammoUIs) setActive(pip, false);
  }
  if (guards.bulletHurtImpactFlag) {
    PlayerForcedBullet({0, kDeathLift, 0});
    guard(&ImpactGuards::bulletHurtImpactFlag);
  }
  if (!gun) return;
  setActive(gun->laserParent, false);
  for (const eng::Ref<eng::Object>& fx :
       {gun->destroyedParticle_1, gun->destroyedParticle_2, gun->deathParticleFX})
    setActive(fx, true);
  setActive(gun->tankControlButton, false);
}

void RokavController::showDeathEffect() {
  eng::Object* steal = thisStealPlayerObj.get();
  StealController* companion = steal ? steal->get<StealController>() : nullptr;
  if (eng::Object* fx = companion ? companion->deathParticleFX.get() : nullptr) fx->setActive(true);
}

void RokavController::wreckCar() {
  eng::Object* car = thisCarPlayerObject.get();
  const RacingController* racing = car ? car->get<RacingController>() : nullptr;
  const eng::Object* source = racing ? racing->thisCarBlownModelSource_.get() : nullptr;
  if (!car) return;
  if (source) {
    eng::Scene& sc = scene();
    eng::Object& wreck = sc.instantiate(*source, glm::vec3(0), glm::quat(1, 0, 0, 0));
    // The wreck takes the car's place and heading. (Turning it by the car's heading once more, as
    // a child of the car, would leave it facing askew.)
    wreck.setParent(car, false);
    wreck.setLocalPosition(glm::vec3(0));
    wreck.setLocalRotation(glm::quat(1, 0, 0, 0));
    wreck.setLocalScale(kWreckScale);
    wreck.setParent(nullptr, true);
    car->setActive(false);
    wreck.setActive(true);
    for (int k = 1; k <= kWreckWheels; ++k) {
      eng::Object* wheel = wreck.findChild("Wheel_" + std::to_string(k));
      if (!wheel) continue;
      wheel->setActive(true);
      wheel->setParent(nullptr, true);
      sc.destroy(*wheel, kWreckLife);
    }
    sc.destroy(wreck, kWreckLife);
  } else {
    car->setActive(false);
  }
}

eng::Sequence RokavController::playerDeadCarDestroy(eng::Ref<eng::Object> car) {
  if (isPlayerAlive) co_return;
  co_await eng::seconds(kCarRespawnWait);
  if (GameController* gc = death.GC.get()) gc->resetFailIndicatorPlayer(thisPlayerColor);
  resetPlayer();
  isPlayerAlive = true;
  switchJoystickForDeath(true);
  if (eng::Object* c = car.get()) c->setActive(true);
  PlayLocalScoreSound();
}

eng::Sequence RokavController::playerDeadPlayerDestroy() {
  if (isPlayerAlive) co_return;
  co_await eng::seconds(kFootRespawnWait);
  if (GameController* gc = death.GC.get()) gc->resetFailIndicatorPlayer(thisPlayerColor);
  resetPlayer();
  isPlayerAlive = true;
  switchJoystickForDeath(true);
  PlayLocalScoreSound();
  // The drives are not restored: the same hit stuns, and the stun's end stands the body up.
}

}  // namespace game
