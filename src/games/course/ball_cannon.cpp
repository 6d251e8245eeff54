/*
 * Alternates two sequences that start each other: waitCooldown pauses for a random time, and
 * shootBall fires one ball, grows it and hands back. The next pause begins only when the growth
 * has ended, so a cannon grows one ball at a time.
 */
#include "games/course/ball_cannon.h"

#include "common/keys.h"
#include "engine/physics/rigid_body.h"
#include "engine/platform/store.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "match/game_controller.h"

namespace game {
namespace {

constexpr float kRunAwayFirstWait = 1;
constexpr float kRunAwayScaleMin = 2.5f, kRunAwayScaleMax = 6;
constexpr float kRunAwaySpeedMin = 15, kRunAwaySpeedMax = 35;

}  // namespace

bool BallCannon::onRunAwayMap() const { return scene().name() == kRunAwayMap; }

bool BallCannon::effectsOn() const {
  // Effects count as on when there is no store or the stored value is 0.
  const eng::Store* store = scene().services().store;
  return !store || store->get(keys::effectToggleStatus) == 0;
}

void BallCannon::awake() {
  if (!onRunAwayMap()) return;
  // On other maps GC stays empty, and shootBall's game-over test cannot stop the cannon there.
  if (eng::Object* host = scene().require(GameController::kObjectName, "BallCannon"))
    GC = host->getRef<GameController>();
}

void BallCannon::start() {
  if (!s) s = object().getRef<eng::AudioSource>();
  startSequence("waitCooldown", waitCooldown());
}

void BallCannon::remapRefs(const eng::CloneMap& map) {
  map.remap(ballPrefab);
  map.remap(spawnPoint);
  map.remap(s);
}

eng::Sequence BallCannon::waitCooldown() {
  if (onRunAwayMap() && !startWait_234) {
    co_await eng::seconds(kRunAwayFirstWait);
    startWait_234 = true;
  }
  co_await eng::seconds(scene().random().range(cooldownMin, cooldownMax));
  startSequence("shootBall", shootBall());
}

eng::Sequence BallCannon::shootBall() {
  const eng::Object* prefab = ballPrefab.get();
  if (!prefab) {
    // Without a template the cannon only waits, for ever.
    startSequence("waitCooldown", waitCooldown());
    co_return;
  }
  eng::Random& random = scene().random();
  if (onRunAwayMap()) {
    // Overwriting the members is harmless to the previous ball, whose growth loop has already
    // ended.
    maxScale = random.range(kRunAwayScaleMin, kRunAwayScaleMax);
    throwSpeed = random.range(kRunAwaySpeedMin, kRunAwaySpeedMax);
  }
  if (generateSpawnSoundFlag && effectsOn() && !generateSound.empty())
    if (eng::AudioSource* source = s.get()) source->playOneShot(generateSound);
  const GameController* match = GC.get();
  if (onRunAwayMap() && match && match->flags.gameController_GameOver) {
    stopSequence("shootBall");  // this run included: the cannon is done in this scene
    co_return;
  }

  eng::Object& ball = scene().instantiate(*prefab);
  ball.setLocalScale(glm::vec3(kStartScale));
  const eng::Object* at = spawnPoint.get();
  ball.setPosition(at ? at->position() : object().position());
  ball.setActive(true);
  if (auto* body = ball.get<eng::RigidBody>()) body->setVelocity(object().forward() * throwSpeed);

  // It grows every frame, whatever it touches, until it is past the largest size.
  eng::Ref<eng::Object> flying = ball.ref();
  // The reference is looked up again each frame because the ball may be destroyed while it grows;
  // the cannon then goes on to its next pause. The size is tested before each step, so the last
  // one overshoots: with the default values and 0.02 s frames the scale runs 0.5, 1.1, 1.7, 2.3,
  // 2.9, 3.5 and stops there, past 3.
  while (eng::Object* b = flying.get()) {
    if (b->destroying() || b->localScale().x > maxScale) break;
    b->setLocalScale(b->localScale() + glm::vec3(scaleSpeed * scene().clock().deltaTime()));
    co_await eng::nextFrame();
  }
  startSequence("waitCooldown", waitCooldown());
  co_await eng::nextFrame();
}

}  // namespace game
