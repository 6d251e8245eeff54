/*
 * Pushes a character by one of two routes: people go through the base class's stick step, while
 * the Red bot is pushed here along a stored direction. botAction() sets that direction on the beat
 * of the bot's routine and fixedUpdate() applies it at every physics step, so between decisions
 * the bot keeps running the last way it chose. The rest is sound, the object carried overhead, and
 * a spin given to the ball on contact.
 */
#include "games/arena/soccer_controller.h"

#include <array>

#include <glm/gtx/quaternion.hpp>

#include "common/keys.h"
#include "engine/audio/audio.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/platform/input.h"
#include "engine/platform/store.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/tween/animator.h"
#include "match/game_controller.h"

namespace game {
namespace {

constexpr std::array<float, 3> kBotForce{46, 50, 54};  // strengths 0, 1, 2
constexpr float kColliderLift = 5;
constexpr float kBallSpin = 20;
constexpr float kNetVolume = 2.5f;
constexpr std::string_view kBall = "soccerBall_";

}  // namespace

// The base's references go first, then this class's own; a reference added to the class has to be
// remapped here too, for a clone to point at its own copies.
void SoccerController::remapRefs(const eng::CloneMap& map) {
  MiniGamePlayer::remapRefs(map);
  map.remap(ball_);
  map.remap(thisCollider);
}

void SoccerController::scoreGoalNet() {
  if (effectsOn()) play(scoreGoalNetSound, kNetVolume);
}

void SoccerController::scoreSoccerWistle() {
  if (effectsOn()) play(scoreSoccerWistleSound);
}

void SoccerController::scoreSoccerWistleEnd() {
  if (effectsOn()) play(scoreSoccerWistleEndSound);
}

void SoccerController::setBotStrength(int strength) {
  soccerPlayerForceFactor = kBotForce[std::size_t(strength)];
}

float SoccerController::botWait() {
  return storedWait("const_Bot_RandomFactor_0_15", "const_Bot_RandomFactor_0_5");
}

void SoccerController::botAction() {
  const eng::Object* ball = ball_.get();
  if (slot() != Slot::Red || !ball) return;
  const glm::vec3 to = ball->position() - object().position();
  // On top of the ball there is no direction to normalize, and dividing by a length near zero
  // would spoil the stored one; the last direction stays.
  if (glm::length(to) < 1e-4f) return;
  // An offset of (3, 0, 4) gives (0.6, 0.8) on the ground. The height counts in the length, so a
  // ball above or below the bot gives a shorter ground part and a weaker push.
  const glm::vec3 d = glm::normalize(to);
  lastDirectionsFor_AI_Player_2 = {d.x, d.z};
  eng::Store& store = *scene().services().store;
  store.set(keys::of(Slot::Red).stickX(), d.x);
  store.set(keys::of(Slot::Red).stickY(), d.z);
}

bool SoccerController::restartsBot() const { return botMayAct() && slot() == Slot::Red; }

void SoccerController::update() {
  // Only the position is copied each frame, so the object overhead does not turn with the
  // character.
  if (eng::Object* above = thisCollider.get())
    above->setPosition(object().position() + glm::vec3(0, kColliderLift, 0));
  const eng::Input* input = scene().services().input;
  if (!input || !input->devKeys) return;
  // Developer keys: V holds Blue's button, M Red's.
  const char* key = slot() == Slot::Blue ? "V" : slot() == Slot::Red ? "M" : nullptr;
  if (!key) return;
  if (input->keyDown(key)) moveTank();
  if (input->keyUp(key)) stopTank();
}

void SoccerController::fixedUpdate() {
  if (!localGate() || !Joystick || !sumoActive) return;
  const GameController* gm = match();
  if (!gm) return;
  if (!gm->flags.isAI) {
    MiniGamePlayer::fixedUpdate();  // every character by its own stick, from the first frame
    return;
  }
  // With bots in the match nobody moves before the start or after the end, Blue included.
  if (!gm->flags.GAMESTARTED_ || gameOver()) return;
  if (slot() == Slot::Blue) {
    MiniGamePlayer::fixedUpdate();
    return;
  }
  eng::RigidBody* body = m_Rigidbody.get();
  if (slot() != Slot::Red || !body) return;
  const glm::vec3 way{lastDirectionsFor_AI_Player_2.x, 0, lastDirectionsFor_AI_Player_2.y};
  // At strength 1 the direction (0.6, 0.8) becomes a force of (30, 0, 40).
  body->addForce(way * soccerPlayerForceFactor);
  // quatLookAt points the -z axis along its argument, so the negated way turns the +z side to the
  // front. The length test covers the time before the first decision, when the way is still zero.
  if (glm::length(way) > 1e-4f) body->moveRotation(glm::quatLookAt(-glm::normalize(way), glm::vec3(0, 1, 0)));
  setSpeed(0.6f);
  eng::Store& store = *scene().services().store;
  // The stored flag is a single request: it is cleared once the steps start, or they would be
  // started again at every physics step.
  if (store.get(keys::of(Slot::Red).walkSound()) == 1) {
    startStepSound();
    store.set(keys::of(Slot::Red).walkSound(), 0);
  }
}

void SoccerController::onCollisionEnter(const eng::Collision& collision) {
  MiniGamePlayer::onCollisionEnter(collision);
  if (!localGate() || !collision.object || collision.object->name() != kBall || !collision.body) return;
  eng::Random& random = scene().random();
  collision.body->addTorque({random.range(-kBallSpin, kBallSpin), random.range(-kBallSpin, kBallSpin),
                             random.range(-kBallSpin, kBallSpin)});
}

}  // namespace game
