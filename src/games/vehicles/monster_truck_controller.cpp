/*
 * Gives the template vehicle its monster truck rules and runs the derby's parked cars. The truck's
 * overrides choose targets, answer gates and hazards, and swap the model for a loose wreck; nearly
 * all of them branch on isDerby(). A parked car handles its own contacts and reaches its owner's
 * truck through the game controller, by colour and slot, to play sounds. Timed sequences raise the
 * car's push flags again after each pause.
 */
#include "games/vehicles/monster_truck_controller.h"

#include "common/keys.h"
#include "common/slots.h"
#include "engine/audio/audio.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/platform/store.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "match/game_controller.h"

namespace game {
namespace {

constexpr std::string_view kTruck = "MonsterTrucks_";  // and the slot's digit
constexpr float kBlowVolume = 0.25f;
constexpr float kOutOfSight = 5000;  // a wreck lifts the truck's own model this far
constexpr float kPartsLast = 3;      // the wreck's parts, before they go
constexpr float kChainsawPause = 1;
constexpr float kWreckHop = 7, kWreckTumble = 4, kWheelThrow = 5;  // units and radians a second
constexpr float kTruckPushGap = 0.5f, kWallPushGap = 1;
constexpr glm::vec3 kFxTurn{-90, -45, 0};

// An object being destroyed can still be reached through its reference, so it is counted as gone
// here.
bool exists(const eng::Ref<eng::Object>& ref) {
  const eng::Object* o = ref.get();
  return o && !o->destroying();
}

}  // namespace

// The truck --------------------------------------------------------------------------------------

void MonsterTruckController::pickFirstTarget() {
  if (isDerby())
    nextCheckpointObj = thisCarSet.empty() ? eng::Ref<eng::Object>{} : thisCarSet.front();
  else
    TemplateVehicle::pickFirstTarget();
}

// An empty list counts as all taken.
bool MonsterTruckController::isAllCheckPointsTaken() const {
  return std::ranges::all_of(checkPoints, [](bool taken) { return taken; });
}

// A bot's target is replaced only once it is gone, so the truck does not switch cars while its
// present one exists. This applies to the derby with a player count of exactly 1.
void MonsterTruckController::beforeEngineSound() {
  const GameController* gm = match();
  if (gm && isDerby() && gm->handOver.playerCount == 1 && !exists(nextCheckpointObj)) findNextCar();
}

void MonsterTruckController::findNextCar() {
  nextCheckpointObj = {};
  // The loop runs on after a match, so the last car left wins: of three cars with the third sawn,
  // the second is chosen.
  for (const eng::Ref<eng::Object>& car : thisCarSet)
    if (exists(car)) nextCheckpointObj = car;
}

void MonsterTruckController::onGate(eng::Collider& gate) {
  if (isDerby()) return;
  const std::string& name = gate.object().name();
  // The finish line returns early, so its name never reaches passCheckpoint.
  if (name == kFinishLine) {
    scoreSumo();
    if (GameController* gm = match()) gm->monsterTrucksGameRound(thisPlayerColor);
    return;
  }
  passCheckpoint(name, checkPoints.size());
}

void MonsterTruckController::onDeath() {
  if (isDerby()) return;
  // A race truck starts the course over: the flags are cleared with their number unchanged, then
  // the first target is picked again. A derby truck keeps its target.
  checkPoints.assign(checkPoints.size(), false);
  TemplateVehicle::pickFirstTarget();
}

void MonsterTruckController::onHazard(const eng::Collision& collision) {
  // The caller must pass a collision that has an object; it is not tested here.
  const std::string& other = collision.object->name();
  if (other == kCrashedCar)
    sumoHitObjectPlayCollider();
  else if (other == kChainsaw && !isStealDead)
    deadSteal();
}

void MonsterTruckController::leaveWreck() {
  eng::Scene& sc = scene();
  eng::Object* model = object().findChild(kModel);
  // The copy is taken before the model is lifted, or the wreck would appear 5000 units up.
  if (model) {
    // The wreck: a copy of the model, loose in the scene, that falls apart and goes.
    eng::Object& wreck = sc.instantiate(*model, &object());
    wreck.setLocalPosition(model->localPosition());
    wreck.setRotation(object().rotation());
    // Detached only after the local position is set, since that is in the truck's space. The scale
    // follows, so that with no parent it is the scale in the world.
    wreck.setParent(nullptr);
    wreck.setLocalScale(glm::vec3(kWreckScale));
    if (auto* body = wreck.get<eng::RigidBody>()) {
      body->setKinematic(false);
      // The blast throws it up, turning, and its wheels off to the sides.
      body->setVelocity({0, kWreckHop, 0});
      // Turning about the truck's right axis makes the wreck tumble end over end.
      body->setAngularVelocity(object().right() * kWreckTumble);
    }
    if (auto* box = wreck.get<eng::BoxCollider>()) box->setTrigger(false);
    sc.destroy(wreck, kPartsLast);
    for (std::string_view name : kWheels) {
      eng::Object* wheel = wreck.findChild(name);
      if (!wheel) continue;
      wheel->setParent(nullptr);
      // The throw follows the wheel's level offset from the wreck. An offset of (3, -1, 4)
      // flattens to (3, 0, 4), is scaled to speed 5 and gains the hop, giving (3, 7, 4).
      glm::vec3 out = wheel->position() - wreck.position();
      out.y = 0;
      if (auto* body = wheel->get<eng::RigidBody>()) {
        body->setKinematic(false);
        // A wheel right above or below the centre has no sideways direction, and normalizing a
        // zero vector would give invalid numbers.
        if (glm::length(out) > 1e-3f)
          body->setVelocity(glm::normalize(out) * kWheelThrow + glm::vec3(0, kWreckHop, 0));
      }
      if (auto* box = wheel->get<eng::BoxCollider>()) box->setTrigger(false);
      sc.destroy(*wheel, kPartsLast);
    }
    // The model is moved out of sight, not destroyed, so the truck still owns it.
    model->setLocalPosition(model->localPosition() + glm::vec3(0, kOutOfSight, 0));
  }
  if (eng::Object* shadow = object().findChild(kShadow))
    shadow->setLocalPosition(shadow->localPosition() + glm::vec3(0, kOutOfSight, 0));
  // The driver sits beside the model, not in it: it goes with it.
  if (eng::Object* driver = object().findChild(kDriver)) driver->setActive(false);
}

void MonsterTruckController::onRespawn() {
  // Undoes the driver's part of leaveWreck.
  if (eng::Object* driver = object().findChild(kDriver)) driver->setActive(true);
}

void MonsterTruckController::sumoHitObjectPlayBlow() {
  if (!isDerby() || !effectsOn()) return;
  // The sound plays on a separate scene object because the sawn car is destroyed in the same
  // contact.
  if (eng::Object* o = scene().find(kSoundSource))
    if (auto* source = o->get<eng::AudioSource>()) source->playOneShot(blowSound, kBlowVolume);
}

eng::Sequence MonsterTruckController::truckChainsawHitNum() {
  co_await eng::seconds(kChainsawPause);
  isStealDead = false;
}

void MonsterTruckController::remapRefs(const eng::CloneMap& map) {
  TemplateVehicle::remapRefs(map);
  for (eng::Ref<eng::Object>& car : thisCarSet) map.remap(car);
}

// The derby's parked cars ------------------------------------------------------------------------

MonsterTruckController* derbyCrashedCars::owner() const {
  // Null when there is no controller, the colour names no slot, or the slot holds no monster
  // truck; callers test for it.
  const GameController* gm = GM.get();
  const std::optional<Slot> slot = slotOf(thisColorCar);
  if (!gm || !slot) return nullptr;
  return dynamic_cast<MonsterTruckController*>(gm->older.slots[index(*slot)].get());
}

void derbyCrashedCars::sumoHitObjectPlayCollider() {
  if (MonsterTruckController* truck = owner()) truck->sumoHitObjectPlayCollider();
}

void derbyCrashedCars::onCollisionEnter(const eng::Collision& collision) {
  if (scene().services().store->get(keys::isMultiplayer_) != 0 || !collision.object) return;
  eng::Object& other = *collision.object;
  const std::string& name = other.name();
  eng::RigidBody* body = object().get<eng::RigidBody>();
  // One digit from 1 to 4 must end the name: "MonsterTrucks_3" passes, "MonsterTrucks_12" and
  // "MonsterTrucks_SoundSource" do not.
  const bool truck = name.size() == kTruck.size() + 1 && name.starts_with(kTruck) && name.back() >= '1' &&
                     name.back() <= '4';
  if (truck && canThisCarApplyForce) {
    startSequence("canThisCarApplyForceNum", canThisCarApplyForceNum());
    // The push goes the way the truck faces, wherever it touched the car.
    if (body) body->addForce(other.forward() * parkingCarHitForceFactor);
    canThisCarApplyForce = false;
  }
  const auto wall = std::ranges::find(kRingWalls, name);
  if (wall != kRingWalls.end() && canWallForce) {
    // Each wall pushes back towards the middle: left and right along x, up and down along z.
    const float f = float(kuvvetMiktari);
    // The order must match kRingWalls, as the wall's place there picks the push: "collider_Up" is
    // at 2 and gives (0, 0, -2000) with the default force.
    const glm::vec3 pushes[] = {{f, 0, 0}, {-f, 0, 0}, {0, 0, -f}, {0, 0, f}};
    sumoHitObjectPlayCollider();
    startSequence("wallForceNum", wallForceNum());
    if (body) body->addForce(pushes[wall - kRingWalls.begin()]);
  }
  if (name == MonsterTruckController::kCrashedCar) sumoHitObjectPlayCollider();
  // The flag keeps a second chainsaw contact from reporting the car again. A car whose colour
  // names no slot is not destroyed.
  if (name == MonsterTruckController::kChainsaw && !isCrashedCarDestroyedTotally && slotOf(thisColorCar)) {
    if (GameController* gm = GM.get()) gm->monsterTrucksGameRound(thisColorCar);
    if (MonsterTruckController* truck = owner()) truck->sumoHitObjectPlayBlow();
    isCrashedCarDestroyedTotally = true;
    fxSpawn(object().position());
    scene().destroy(object());
  }
}

eng::Sequence derbyCrashedCars::wallForceNum() {
  // One flag serves all four walls, so a push from one also holds off the others for the pause.
  canWallForce = false;
  co_await eng::seconds(kWallPushGap);
  canWallForce = true;
}

eng::Sequence derbyCrashedCars::canThisCarApplyForceNum() {
  // The pause is the car's, not the truck's: after one truck's push, no other truck can shove this
  // car until it ends.
  canThisCarApplyForce = false;
  co_await eng::seconds(kTruckPushGap);
  canThisCarApplyForce = true;
}

void derbyCrashedCars::fxSpawn(glm::vec3 at) {
  const eng::Object* fx = destroyFX.get();
  // Without a template the car still goes, just with no effect.
  if (!fx) return;
  eng::Object& copy = scene().instantiate(*fx, at, eng::eulerToQuat(kFxTurn));
  copy.setActive(true);
}

void derbyCrashedCars::remapRefs(const eng::CloneMap& map) {
  map.remap(GM);
  map.remap(destroyFX);
}

}  // namespace game
