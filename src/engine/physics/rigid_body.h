#pragma once
// A rigid body. Bodies nest in the hierarchy: moving a parent teleports the bodies below it. The
// object's pose is the truth between steps: the world pushes it into the body before a step and
// writes the body's pose back after it.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/scene/component.h"

namespace eng {

enum class ForceMode { Force, Impulse, VelocityChange, Acceleration };

/// Axis locks, combinable: FreezeAxes::PositionY | FreezeAxes::RotationX.
enum FreezeAxes : unsigned {
  kFreezeNone = 0,
  kFreezePositionX = 1,
  kFreezePositionY = 2,
  kFreezePositionZ = 4,
  kFreezeRotationX = 8,
  kFreezeRotationY = 16,
  kFreezeRotationZ = 32,
  kFreezePosition = 7,
  kFreezeRotation = 56,
};

class RigidBody : public Cloneable<RigidBody> {
 public:
  RigidBody();
  RigidBody(const RigidBody& other);
  ~RigidBody() override;

  // Set-up; each may also be changed while running.
  float mass() const { return mass_; }
  void setMass(float mass);
  /// The share of velocity lost per second, 0 to 1: v x (1 - drag)^t.
  float drag() const { return drag_; }
  void setDrag(float linear);
  float angularDrag() const { return angularDrag_; }
  void setAngularDrag(float angular);
  bool useGravity() const { return useGravity_; }
  void setUseGravity(bool on);
  bool isKinematic() const { return kinematic_; }
  /// Switching kinematic on or off zeroes the velocities.
  void setKinematic(bool on);
  /// FreezeAxes bits: world axes that forces and contacts leave alone.
  unsigned freeze() const { return freeze_; }
  void setFreeze(unsigned axes);
  /// A cap on the spin, applied after each step.
  float maxAngularVelocity() const { return maxAngularVelocity_; }
  void setMaxAngularVelocity(float radiansPerSecond);
  /// In the object's frame, unscaled. Left unset, it is the volume-weighted centre of the colliders.
  void setCentreOfMass(glm::vec3 local);
  glm::vec3 centreOfMass() const;
  /// Multiplies the inertia of the shapes, with a floor per axis (at first 1, no floor).
  void setInertiaScale(float scale, float minimum = 0.1f);
  /// Continuous collision for fast bodies (bullets, balls, limbs): a body moving more than 0.3 in a
  /// step (less for small ones) sweeps a sphere of 0.1 (at most nine tenths of its size).
  void setContinuous(bool on);

  // State.
  glm::vec3 velocity() const;
  glm::vec3 angularVelocity() const;
  void setVelocity(glm::vec3 v);
  void setAngularVelocity(glm::vec3 w);
  /// Teleports; a dynamic body keeps its velocity.
  void setPosition(glm::vec3 p);
  void setRotation(glm::quat q);
  /// A kinematic move that carries what rests on it; on a dynamic body it teleports at the next step.
  void movePosition(glm::vec3 p);
  void moveRotation(glm::quat q);
  glm::vec3 position() const;
  glm::quat rotation() const;

  /// A plain force or torque acts for exactly the next step; several add up. Every mode takes effect
  /// at the next step: Force over it, Acceleration over it whatever the mass (or inertia), Impulse
  /// and VelocityChange at its start.
  void addForce(glm::vec3 f, ForceMode mode = ForceMode::Force);
  void addTorque(glm::vec3 t, ForceMode mode = ForceMode::Force);
  void addForceAtPosition(glm::vec3 f, glm::vec3 worldPoint, ForceMode mode = ForceMode::Force);
  void addRelativeForce(glm::vec3 localF, ForceMode mode = ForceMode::Force);

  void awake() override;
  void onEnable() override;
  void onDisable() override;
  void onDestroy() override;

  struct Impl;
  Impl* impl() const { return impl_.get(); }

 private:
  float mass_ = 1;
  float drag_ = 0;
  float angularDrag_ = 0.05f;
  bool useGravity_ = true;
  bool kinematic_ = false;
  unsigned freeze_ = kFreezeNone;
  float maxAngularVelocity_ = 7;
  std::unique_ptr<Impl> impl_;
};

}  // namespace eng
