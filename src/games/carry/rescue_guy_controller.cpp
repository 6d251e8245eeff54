#include "games/carry/rescue_guy_controller.h"

#include "engine/physics/collider.h"
#include "engine/render/components.h"
#include "engine/scene/scene.h"
#include "engine/tween/animator.h"

namespace game {
namespace {

// The idle hops: a pause, a hop held this long, a longer pause.
constexpr float kBeforeHopMin = 0.5f, kBeforeHopMax = 2.5f;
constexpr float kHopMin = 1, kHopMax = 1.5f;
constexpr float kAfterHopMin = 1.5f, kAfterHopMax = 4;
constexpr float kRunPose = 1;   // "Speed_f" of the run
constexpr float kRunSpeed = 1;  // units a game second, along its own forward axis

}  // namespace

void rescueGuyController::start() {
  // The animator is on the character's object, or on its body where the body carries its own.
  a = object().getRef<eng::Animator>();
  if (!a)
    if (eng::Object* body = object().findChild(kBodyName)) a = body->getRef<eng::Animator>();
  startSequence("jumpAnimator", jumpAnimator());
}

void rescueGuyController::remapRefs(const eng::CloneMap& map) { map.remap(a); }

eng::Sequence rescueGuyController::jumpAnimator() {
  eng::Random& random = scene().random();
  co_await eng::seconds(random.range(kBeforeHopMin, kBeforeHopMax));
  if (eng::Animator* animator = a.get()) animator->setBool("Jump_b", true);
  co_await eng::seconds(random.range(kHopMin, kHopMax));
  if (eng::Animator* animator = a.get()) animator->setBool("Jump_b", false);
  co_await eng::seconds(random.range(kAfterHopMin, kAfterHopMax));
  startSequence("jumpAnimator", jumpAnimator());
}

void rescueGuyController::showBody(bool shown) {
  // The body is a figure of several parts: every renderer under it goes, or comes back.
  if (eng::Object* body = object().findChild(kBodyName))
    for (eng::MeshRenderer* renderer : body->getAllInChildren<eng::MeshRenderer>(true))
      renderer->setEnabled(shown);
}

void rescueGuyController::rescueThis() {
  stopSequence("jumpAnimator");
  if (eng::Animator* animator = a.get()) animator->setBool("Jump_b", false);
  showBody(false);
  if (auto* volume = object().get<eng::BoxCollider>()) volume->setEnabled(false);
  canPickable = false;
}

void rescueGuyController::rescuedThis(float z) {
  releasePoint = {kReleaseX, kReleaseY, z};
  object().setPosition(releasePoint);
  showBody(true);
  if (eng::Animator* animator = a.get()) animator->setFloat("Speed_f", kRunPose);
  runFlag = true;
}

void rescueGuyController::update() {
  if (!runFlag) return;
  const float dt = scene().clock().deltaTime();
  object().setPosition(object().position() + object().rotation() * glm::vec3(0, 0, kRunSpeed * dt));
}

}  // namespace game
