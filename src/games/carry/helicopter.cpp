/*
 * Keeps a rotor turning with an endless tween and turns a crash into loose pieces. crash() copies
 * the model, stops and frees the copy's rotors, drops the rest and lifts the original out of view;
 * restore() sets the original back to its hover point.
 */
#include "games/carry/helicopter.h"

#include <glm/gtc/constants.hpp>

#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"

namespace game {

void RotorSpin::start() {
  eng::Tweens* tweens = scene().services().tweens;
  if (!tweens || stopped_) return;
  const eng::Ref<eng::Object> rotor = object().ref();
  const glm::vec3 around = axis;
  const glm::quat rest = object().localRotation();
  spin = tweens->run(rotor, turnTime,
                     [rotor, around, rest](float t) {
                       // Each step is computed from the starting rotation, so no error builds up:
                       // t = 0.25 is a quarter turn from rest.
                       if (eng::Object* o = rotor.get())
                         o->setLocalRotation(glm::angleAxis(glm::two_pi<float>() * t, around) * rest);
                     },
                     {.ease = eng::Ease::Linear, .loops = -1});
}

void RotorSpin::stopSpin() {
  // Set even when no tween is running, so that a later start() returns early.
  stopped_ = true;
  if (eng::Tweens* tweens = scene().services().tweens) tweens->kill(spin);
  spin = {};
}

namespace helicopter {
namespace {

/// A wreck's piece falls free: out of the hierarchy, a solid body under gravity, gone soon.
void fallFree(eng::Scene& scene, eng::Object& piece) {
  piece.setParent(nullptr, true);
  if (auto* body = piece.get<eng::RigidBody>()) {
    body->setKinematic(false);
    body->setUseGravity(true);
  }
  if (auto* box = piece.get<eng::BoxCollider>()) box->setTrigger(false);
  scene.destroy(piece, kWreckLife);
}

}  // namespace

void crash(eng::Object& player) {
  eng::Object* model = player.findChild(kModel);
  if (!model) return;
  eng::Scene& scene = player.scene();
  eng::Object& wreck = scene.instantiate(*model, &player);
  wreck.setLocalPosition(model->localPosition());
  wreck.setRotation(player.rotation());
  for (std::string_view rotorName : {kMainRotor, kTailRotor})
    if (eng::Object* rotor = wreck.findChild(rotorName)) {
      // A tween left running would keep overwriting the rotation of the falling piece.
      if (auto* spin = rotor->get<RotorSpin>()) spin->stopSpin();
      fallFree(scene, *rotor);
    }
  // The body goes last: rotors still attached to it would fall, scale and vanish with it.
  fallFree(scene, wreck);
  wreck.setLocalScale(glm::vec3(kWreckScale));
  model->setLocalPosition(model->localPosition() + glm::vec3(0, kOutOfSight, 0));
}

void restore(eng::Object& player) {
  if (eng::Object* model = player.findChild(kModel)) model->setLocalPosition(kHover);
}

}  // namespace helicopter
}  // namespace game
