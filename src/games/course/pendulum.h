#pragma once
// Pendulum: a swinging body kicked each time it passes its lowest point, the other way each time.
// The swinging part's origin lies away from its hinge, so that its distance from where it hung at
// start tells how far it has swung. An optional fake shadow slides as the striking part rises.
#include "engine/physics/rigid_body.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace game {

class Pendulum : public eng::Cloneable<Pendulum> {
 public:
  static constexpr float kTorque = 2500;  // times `force`
  static constexpr float kKickNear = 0.3f, kBackNear = 0.2f;

  eng::Ref<eng::RigidBody> _rb;  // the swinging part
  float force = 20;
  bool isRight = false;          // the sign of the next kick: the first goes the negative way
  bool applyingForce = false;    // kicked, and not yet back at the bottom
  glm::vec3 defaultPosition{0};  // the swinging part's local position at start
  bool sideMode = false;         // kicked about world -x (a swing along z); else about world +z
  bool shadowMode = false;
  eng::Ref<eng::Object> shadowObj;
  glm::vec3 shadowProjectorFollowVector{-3.23f, 0.28f, -3.25f};
  eng::Ref<eng::Object> pendulumCollider;  // the striking part

  void start() override;
  void fixedUpdate() override;
  void update() override;
  void remapRefs(const eng::CloneMap& map) override;
};

}  // namespace game
