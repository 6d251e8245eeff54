#pragma once
// The rotating bodies: a sweeping arm (Spinner), a turntable (SpinningDiscObject), a roller
// (WheelObject) and a long drum (HugeWheelObject). Each adds a torque to its own body every
// physics step while it turns slower than it should; the caps and conditions, not the torques,
// set the turning speeds. Their hinges come from the scene.
#include "engine/physics/rigid_body.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace game {

/// The base of the four: the own body, taken at start, and the remap every copy needs.
template <class Derived>
class Rotator : public eng::Cloneable<Derived> {
 public:
  eng::Ref<eng::RigidBody> _rb;
  void remapRefs(const eng::CloneMap& map) override { map.remap(_rb); }

 protected:
  eng::RigidBody* ownBody() {
    if (!_rb) _rb = this->object().template getRef<eng::RigidBody>();
    return _rb.get();
  }
};

class Spinner : public Rotator<Spinner> {
 public:
  bool isClockwise = false;
  float maxSpeed = 3.75f;  // cap of the angular speed, radians per second
  void start() override;
  void fixedUpdate() override;
};

class SpinningDiscObject : public Rotator<SpinningDiscObject> {
 public:
  bool isClockwise = true;
  float speed = 50;
  void fixedUpdate() override;
};

class WheelObject : public Rotator<WheelObject> {
 public:
  glm::vec3 rotateDirection{1, 0, 0};
  float speed = 50;
  float maxSpeed = 1;  // cap of the angular speed
  void start() override;
  void fixedUpdate() override;
};

class HugeWheelObject : public Rotator<HugeWheelObject> {
 public:
  float speed = 2;
  bool isClockwise = true;
  void start() override;
  void fixedUpdate() override;
};

}  // namespace game
