#pragma once
// Joints between a body on this object and another body (or the world).
#include <array>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/physics/rigid_body.h"
#include "engine/scene/component.h"

namespace eng {

/// A limit range in degrees on one axis of the relative rotation vector; lower == upper == 0 locks it.
struct AngleLimit {
  float lower = -180;
  float upper = 180;
  bool free() const { return lower <= -180 && upper >= 180; }
};

/// The ragdoll joint: an implicit angular spring drive toward a target rotation, soft limits per
/// axis and a stiff anchor. The child frame is driven to parent frame x inverse(normalised target).
/// The frames are taken to coincide in the pose of the first build (the build pose). With no
/// connected body it ties the body to the world axes: drive only, translation free.
class DrivenJoint : public Cloneable<DrivenJoint> {
 public:
  DrivenJoint();
  DrivenJoint(const DrivenJoint& other);
  ~DrivenJoint() override;

  Ref<RigidBody> connectedBody;  // the parent body; empty ties to the world
  glm::vec3 anchor{0};           // in this body's local frame
  glm::vec3 connectedAnchor{
      0};  // in the parent's local frame (computed at creation when left 0 and autoAnchor)
  bool autoAnchor = true;
  /// The joint frame's axes in this body's local frame (rows: X, Y, Z). Identity by default.
  glm::quat axes{1, 0, 0, 0};
  /// Per axis of the joint frame, in the target's sign.
  std::array<AngleLimit, 3> limits{};
  bool drive = true;
  float spring = 500;  // static stiffness
  float maxError = 0;  // cap on |e| in radians; 0 for none (the root uses 0.7)
  /// The wanted rotation of the child relative to the parent (normalised before use).
  glm::quat targetRotation{1, 0, 0, 0};
  bool collideConnected = false;

  void remapRefs(const CloneMap& map) override { map.remap(connectedBody); }
  void start() override;
  void onEnable() override;
  void onDisable() override;
  void onDestroy() override;
  /// The anchor gap of the last step, in units.
  float gap() const;

  struct Impl;

 private:
  std::unique_ptr<Impl> impl_;
};

/// Holds two bodies (or a body and the world) at their relative pose when it is built, at the first
/// step after it is added; breaks (and is gone before the next solve) when its break force is
/// exceeded, or at once when the break force is 0.
class FixedJoint : public Cloneable<FixedJoint> {
 public:
  FixedJoint();
  FixedJoint(const FixedJoint& other);
  ~FixedJoint() override;
  Ref<RigidBody> connectedBody;
  float breakForce = 1e30f;
  bool collideConnected = false;
  bool broken() const { return broken_; }

  void remapRefs(const CloneMap& map) override { map.remap(connectedBody); }
  void start() override;
  void onEnable() override;
  void onDisable() override;
  void onDestroy() override;

  struct Impl;

 private:
  bool broken_ = false;
  std::unique_ptr<Impl> impl_;
};

/// A hinge about `axis` (this body's local frame) through `anchor`, with optional limits and motor.
class HingeJoint : public Cloneable<HingeJoint> {
 public:
  HingeJoint();
  HingeJoint(const HingeJoint& other);
  ~HingeJoint() override;
  Ref<RigidBody> connectedBody;
  glm::vec3 anchor{0};
  glm::vec3 axis{1, 0, 0};
  AngleLimit limit;
  bool motor = false;
  float motorSpeed = 0;  // degrees per second
  float motorMaxForce = 0;

  void remapRefs(const CloneMap& map) override { map.remap(connectedBody); }
  void start() override;
  void onEnable() override;
  void onDisable() override;
  void onDestroy() override;
  float angle() const;

  struct Impl;

 private:
  std::unique_ptr<Impl> impl_;
};

}  // namespace eng
