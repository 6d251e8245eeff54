// A chicken's life on the field: it bolts from a player who comes at it facing it, runs for short
// bursts, turns away from the walls and clucks, pecks and looks about while left alone.
#include <algorithm>
#include <cmath>

#include "common/keys.h"
#include "common/slots.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigid_body.h"
#include "engine/platform/store.h"
#include "engine/scene/scene.h"
#include "games/carry/chicken_controller.h"
#include "match/game_controller.h"
#include "ragdoll/rokav_controller.h"

namespace game {
namespace {

constexpr float kFieldOfView = 120;                   // a chaser must face the chicken within this
constexpr float kOnePersonBound = 16;                 // the bots scare chickens from further off
constexpr float kPeopleBound = 14;                    // people scare them from here, while pressing
constexpr float kWobble = 0.1f;                       // half the time a flight is a little off the stick
constexpr float kBurstMin = 0.1f, kBurstMax = 0.25f;  // one start of a flight runs this long
constexpr float kKeepMin = 0.9f, kKeepMax = 2.5f;     // then its direction is kept this long
constexpr float kWallLock = 0.5f;                     // no new wall turn this long after one
constexpr float kBumpGap = 0.15f, kBumpVolume = 0.35f;
constexpr float kIdleMin = 1, kIdleMax = 4, kRestMin = 5, kRestMax = 12;
constexpr int kCluckOneIn = 6;

/// Escape directions (x, z) of the wall triggers; the top wall's idle case is computed.
struct WallRow {
  std::string_view trigger;
  glm::vec2 first, second;  // side Right or height Up; side Left or height Down
  bool bySide;              // chosen by the side (x), else by the height (z)
};
constexpr WallRow kWalls[] = {
    {"wallC_Trigger_Top", {0.9f, -0.55f}, {-0.9f, -0.55f}, true},
    {"wallC_Trigger_Down", {0.9f, 0.55f}, {-0.9f, 0.55f}, true},
    {"wallC_Trigger_Right", {-0.55f, 0.9f}, {-0.55f, -0.9f}, false},
    {"wallC_Trigger_Left", {0.55f, 0.9f}, {0.55f, -0.9f}, false},
    {"wallC_Trigger_Blue", {-0.5f, -0.5f}, {-0.5f, -0.5f}, true},
    {"wallC_Trigger_Red", {0.5f, -0.5f}, {0.5f, -0.5f}, true},
    {"wallC_Trigger_Green", {0.5f, 0.5f}, {0.5f, 0.5f}, true},
    {"wallC_Trigger_Yellow", {-0.5f, 0.5f}, {-0.5f, 0.5f}, true},
};

const WallRow* wallRow(std::string_view name) {
  for (const WallRow& row : kWalls)
    if (row.trigger == name) return &row;
  return nullptr;
}

}  // namespace

bool ChickenController::IsLookingAtObject(const eng::Object& looker, glm::vec3 target, float fieldOfView) {
  const float f = std::min(fieldOfView, 359.9999f);
  const glm::vec3 to = target - looker.position();
  if (glm::length(to) < 1e-6f) return true;
  return (1 - glm::dot(looker.forward(), glm::normalize(to))) * 90 <= f * 0.5f;
}

std::string ChickenController::isDirRightorLeft_X(const eng::Object& chicken, const eng::Object& other) {
  return chicken.position().x > other.position().x ? "Right" : "Left";
}

std::string ChickenController::isDirRightorLeft_Z(const eng::Object& chicken, const eng::Object& other) {
  return chicken.position().z > other.position().z ? "Up" : "Down";
}

void ChickenController::update() {
  if (isTracker()) {
    dropAtPen();
    if (classicGrabblingMode) stealTargetRule();
    return;
  }
  if (isChicken() && !flight.bypassChickenAI && flight.chickenAvailableForNextRoamTarget) checkChasers();
}

void ChickenController::checkChasers() {
  const GameController* gm = GM.get();
  const eng::Store* store = scene().services().store;
  if (!gm || !store) return;
  const int people = gm->handOver.playerCount;
  if (people < 1 || people > 4) return;
  const int checked = people == 1 ? 4 : people;
  const float bound = people == 1 ? kOnePersonBound : kPeopleBound;
  const glm::vec3 here = object().position();
  for (int i = 0; i < checked; ++i) {
    const Slot slot = kSlots[i];
    // With one person only Blue needs to press; the bots scare chickens as they go.
    const bool pressing = (people == 1 && slot != Slot::Blue) || store->get(keys::of(slot).pressed()) == 1;
    const ChickenController* tracker = gm->chicken.Chicken_C[i].get();
    const RokavController* player = gm->players[i].get();
    if (!pressing || !tracker || !player || !player->object().activeInHierarchy()) continue;
    if (glm::distance(here, tracker->object().position()) >= bound) continue;
    if (!IsLookingAtObject(player->part(Root), here, kFieldOfView)) continue;
    startFlight(i, tracker->object());
  }
}

void ChickenController::startFlight(int slotIndex, const eng::Object& tracker) {
  eng::Random& random = scene().random();
  const int k = random.range(0, 2);
  // NOLINTNEXTLINE(cppcoreguidelines-pro-type-const-cast): a handle, which the scene hands out
  flight.lastChasedPlayerObj = const_cast<eng::Object&>(tracker).ref();
  const eng::Store& store = *scene().services().store;
  const keys::SlotKeys& keys = keys::of(kSlots[slotIndex]);
  const glm::vec2 stick{store.get(keys.stickX()), store.get(keys.stickY())};
  // Away from the chaser: the stick's opposite, which on this camera is the way it runs.
  if (k == 1) {
    const float u1 = random.range(-kWobble, kWobble), u2 = random.range(-kWobble, kWobble);
    flight.lastDirectionsOfLastPlayer = glm::vec2(u1, u2) - stick;
  } else {
    flight.lastDirectionsOfLastPlayer = -stick;
  }
  flight.chickenAvailableForNextRoamTarget = false;
  stopSequence("chickenAI_FollowPass");
  startSequence("chickenAI_FollowPass", chickenAI_FollowPass());
}

eng::Sequence ChickenController::chickenAI_FollowPass() {
  eng::Random& random = scene().random();
  flight.chickenAvailableForNextRoamTarget = false;
  co_await eng::seconds(random.range(kBurstMin, kBurstMax));
  flight.chickenAvailableForNextRoamTarget = true;
  co_await eng::seconds(random.range(kKeepMin, kKeepMax));
  flight.lastDirectionsOfLastPlayer = glm::vec2(0);
  setAnimation("Turn Head");
}

void ChickenController::fixedUpdate() {
  if (!isChicken() || object().name() != carry::kChickenName) return;
  const eng::Store* store = scene().services().store;
  if (!store || store->get(keys::isMultiplayer_) != 0) return;
  const GameController* gm = GM.get();
  if (!gm || !gm->flags.GAMESTARTED_) return;
  if (flight.isThisChickenOnEdge)
    runAlong(flight.lastDirectionsOfLastWall);  // after the end too
  else if (!flight.chickenAvailableForNextRoamTarget && !gm->chicken.chickenGameOver)
    runAlong(flight.lastDirectionsOfLastPlayer);
}

void ChickenController::runAlong(glm::vec2 d) {
  eng::RigidBody* body = m_Rigidbody.get();
  if (!body) return;
  const float f = flight.soccerPlayerForceFactor;
  body->addForce({d.x * f, 0, d.y * f});
  // A zero direction pushes nowhere and keeps the heading.
  if (glm::length(d) > 1e-4f)
    body->moveRotation(eng::eulerToQuat({0, glm::degrees(std::atan2(d.x, d.y)), 0}));
  setAnimation(std::abs(d.x) < 0.5f ? "Walk" : "Run");
}

void ChickenController::onTriggerStay(eng::Collider& other) {
  if (!isThisChicken || !flight.isThisChickenCanHitNewTrigger || flight.bypassChickenAI) return;
  const WallRow* row = wallRow(other.object().name());
  if (row) wallTurn(other.object());
}

void ChickenController::wallTurn(const eng::Object& trigger) {
  const WallRow& row = *wallRow(trigger.name());
  glm::vec2 d;
  if (row.trigger == "wallC_Trigger_Top" && flight.chickenAvailableForNextRoamTarget) {
    // An idle chicken at the top wall runs along the middle axis, by where it stands on it.
    const glm::vec3 q = object().position(), m = flight.middleVector;
    const glm::vec3 p = m * (glm::dot(q, m) / glm::dot(m, m));
    d = glm::clamp(glm::vec2(p.x, p.z), glm::vec2(-1), glm::vec2(1));
  } else {
    const eng::Object* other = flight.lastChasedPlayerObj.get();
    if (!other)
      if (const GameController* gm = GM.get())
        if (const ChickenController* blue = gm->chicken.Chicken_C[0].get()) other = &blue->object();
    const bool first = !other || (row.bySide ? isDirRightorLeft_X(object(), *other) == "Right"
                                             : isDirRightorLeft_Z(object(), *other) == "Up");
    d = first ? row.first : row.second;
  }
  flight.lastDirectionsOfLastWall = d;
  flight.isThisChickenOnEdge = true;
  startSequence("isThisChickenCanHitNewTriggerNum", isThisChickenCanHitNewTriggerNum());
}

eng::Sequence ChickenController::isThisChickenCanHitNewTriggerNum() {
  flight.isThisChickenCanHitNewTrigger = false;
  co_await eng::seconds(kWallLock);
  flight.isThisChickenCanHitNewTrigger = true;
}

void ChickenController::onCollisionEnter(const eng::Collision& contact) {
  if (!isThisChicken || !contact.object || contact.object->name() != carry::kWallColliderName) return;
  if (flight.chickenWallHitCount <= 0) return;
  sumoHitObjectPlay2();
  --flight.chickenWallHitCount;
}

void ChickenController::sumoHitObjectPlay2() {
  const double now = scene().clock().gameTime;
  if (now - flight.lastButtonClick4 < kBumpGap || !effectsOn()) return;
  play(sounds.sumoHitSumo, kBumpVolume);
  flight.lastButtonClick4 = now;
}

eng::Sequence ChickenController::playChickenIdleSound() {
  eng::Random& random = scene().random();
  if (flight.chickenAvailableForNextRoamTarget) {
    setAnimation(random.range(0, 2) == 1 ? "Turn Head" : "Eat");
    co_await eng::seconds(random.range(kIdleMin, kIdleMax));
    if (random.range(0, kCluckOneIn) == 0) play(sounds.chickenIdleSound, 1);
  }
  co_await eng::seconds(random.range(kRestMin, kRestMax));
  if (isChicken() && isThisChicken_IdleSound) startSequence("playChickenIdleSound", playChickenIdleSound());
}

}  // namespace game
