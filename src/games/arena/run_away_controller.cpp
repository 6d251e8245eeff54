/*
 * Adds to the shared player a bot that runs in random directions, rocks that kill on contact and a
 * respawn where the player fell. The shape's bot routine calls `botAction` to choose a direction,
 * which `fixedUpdate` then pushes along at every physics step until the next choice. The rocks
 * come from one routine, run by the first slot's player on behalf of the whole arena.
 */
#include "games/arena/run_away_controller.h"

#include <array>

#include <glm/gtx/quaternion.hpp>

#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/platform/store.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "match/game_controller.h"

namespace game {
namespace {

constexpr std::array<float, 3> kBotForce{45, 50, 55};  // strengths 0, 1, 2
constexpr float kWalkPose = 0.6f;
constexpr float kBotTurnMin = 0.3f, kBotTurnMax = 0.75f;
// The thrower: a look before each rock, the rock's push forward and across, and a rest after it.
constexpr float kLookMin = 0.1f, kLookMax = 2.5f;
constexpr float kThrowMin = 1750, kThrowMax = 2250;
constexpr int kAcrossMin = -850, kAcrossMax = 850;
constexpr float kAfterThrowMin = 0.25f, kAfterThrowMax = 4;

}  // namespace

void RunAwayController::remapRefs(const eng::CloneMap& map) {
  MiniGamePlayer::remapRefs(map);
  for (eng::Ref<eng::Object>& rock : rockPrefabs) map.remap(rock);
}

void RunAwayController::start() {
  MiniGamePlayer::start();
  SumoLastPosition = SumoStartPosition;
  // Starting it on one slot only keeps a single stream of rocks, however many players there are.
  if (tankName == "RunAway_1") startSequence("spawnRocks", spawnRocks());
}

eng::Sequence RunAwayController::spawnRocks() {
  eng::Random& random = scene().random();
  co_await eng::seconds(random.range(kLookMin, kLookMax));
  const GameController* gm = match();
  const eng::Object* from = scene().find(kSpawnPoint);
  if (gm && gm->flags.GAMESTARTED_ && from && !rockPrefabs.empty()) {
    // The upper bound is exclusive, so the pick is a valid index; the check above keeps the list
    // from being empty here.
    const int pick = random.range(0, int(rockPrefabs.size()));
    if (const eng::Object* original = rockPrefabs[std::size_t(pick)].get()) {
      eng::Object& rock = scene().instantiate(*original, from->position(), original->rotation());
      rock.setActive(true);
      const float s = random.range(kThrowMin, kThrowMax);
      const float k = float(random.range(kAcrossMin, kAcrossMax));
      if (auto* body = rock.get<eng::RigidBody>()) body->addForce(rock.forward() * s + glm::vec3(0, 0, k));
      // `onCollisionEnter` knows a deadly rock by this name alone.
      rock.setName(std::string(kRock));
    }
    // With the look before the next throw, rocks come between 0.35 s and 6.5 s apart. When the
    // gate above fails this rest is skipped and only the look is repeated.
    co_await eng::seconds(random.range(kAfterThrowMin, kAfterThrowMax));
  }
  if (!gameOver()) startSequence("spawnRocks", spawnRocks());
}

void RunAwayController::fixedUpdate() {
  MiniGamePlayer::fixedUpdate();
  if (!localGate() || isStealDead || !isAIAllowedMove || !botMayAct()) return;
  const GameController* gm = match();
  eng::RigidBody* body = m_Rigidbody.get();
  if (!gm || !gm->flags.GAMESTARTED_ || gameOver() || !body) return;
  // The input is not normalised, so its length sets the push: at strength 1, X = 0.5 and Y = 0
  // give a force of 25.
  body->addForce(input * soccerPlayerForceFactor);
  const glm::vec3 way{X, 0, Y};
  // A direction of almost no length cannot be normalised, so the body then keeps its facing.
  // `quatLookAt` points the negative z axis, hence the minus sign.
  if (glm::length(way) > 1e-4f) body->moveRotation(glm::quatLookAt(-glm::normalize(way), glm::vec3(0, 1, 0)));
  setSpeed(kWalkPose);
  startStepSound();
}

void RunAwayController::onCollisionEnter(const eng::Collision& collision) {
  MiniGamePlayer::onCollisionEnter(collision);
  if (!localGate() || !collision.object || collision.object->name() != kRock) return;
  // A player already dead, or a game already over, ignores the hit, so a second rock cannot kill
  // twice.
  if (!sumoActive || isStealDead || gameOver()) return;
  DestroyTank();
  isStealDead = true;
}

float RunAwayController::contactVolume() const {
  return scene().services().store->getFloat("globalSound_sumoHitObjectPlayFactor");
}

void RunAwayController::setBotStrength(int strength) {
  // The strength is used directly as an index and must be 0, 1 or 2.
  soccerPlayerForceFactor = kBotForce[std::size_t(strength)];
  isAIAllowedMove = true;
}

float RunAwayController::botWait() { return scene().random().range(kBotTurnMin, kBotTurnMax); }

void RunAwayController::botAction() {
  X = scene().random().range(-1.0f, 1.0f);
  Y = scene().random().range(-1.0f, 1.0f);
  input = {X, 0, Y};
}

// Together with `botWait` before the next choice, this holds each direction for at least 0.6 s.
float RunAwayController::botAfterAction() { return scene().random().range(kBotTurnMin, kBotTurnMax); }

// The place is kept at death for `onRespawn`, which sets both the body and the object to it so
// that the two agree.
void RunAwayController::onDeath() { SumoLastPosition = object().position(); }

void RunAwayController::onRespawn() {
  // Back where it fell, facing the way it started.
  if (eng::RigidBody* body = m_Rigidbody.get()) body->setPosition(SumoLastPosition);
  object().setPosition(SumoLastPosition);
}

}  // namespace game
