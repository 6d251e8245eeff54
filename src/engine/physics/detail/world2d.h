#pragma once
// The flat world's Box2D side: its bodies, shapes and hinges, built at the step after they are
// enabled, and the touching pairs it remembers for enter, stay and exit.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <box2d/box2d.h>

#include "engine/physics/body2d.h"

namespace eng::physics {
struct World2D;
}

namespace eng {

struct RigidBody2D::Impl {
  explicit Impl(RigidBody2D& component) : owner(component) {}
  RigidBody2D& owner;
  physics::World2D* world = nullptr;  // while registered
  b2Body* body = nullptr;             // built at the first step after registering
  std::optional<glm::vec2> centreOverride;
  bool massDirty = true;
  // One-step forces and what a body not yet built was told.
  glm::vec2 force{0}, impulse{0};
  float torque = 0;
  glm::vec2 velocity{0};
  float angularVelocity = 0;
  std::uint64_t version = 0;  // the object's transform version at the last step
  int depth = 0;              // in the hierarchy, for writing poses parents first
};

struct Collider2D::Impl {
  explicit Impl(Collider2D& component) : owner(component) {}
  Collider2D& owner;
  physics::World2D* world = nullptr;
  std::uint64_t id = 0;  // stable for pair keys; given when registering
  b2Fixture* fixture = nullptr;
  b2Body* lone = nullptr;  // the static body of a collider with no body above it
  RigidBody2D::Impl* body = nullptr;
  std::uint64_t version = 0;  // the object's transform version at the last step
};

struct HingeJoint2D::Impl {
  explicit Impl(HingeJoint2D& component) : owner(component) {}
  HingeJoint2D& owner;
  physics::World2D* world = nullptr;
  b2RevoluteJoint* joint = nullptr;
  RigidBody2D::Impl* own = nullptr;
  RigidBody2D::Impl* other = nullptr;  // null when pinned to the world
};

}  // namespace eng

namespace eng::physics {

struct World2D {
  explicit World2D(float gravity);
  ~World2D();
  World2D(const World2D&) = delete;
  World2D& operator=(const World2D&) = delete;

  void add(RigidBody2D::Impl& body);
  void remove(RigidBody2D::Impl& body);
  void add(Collider2D::Impl& collider);
  void remove(Collider2D::Impl& collider);
  void add(HingeJoint2D::Impl& joint);
  void remove(HingeJoint2D::Impl& joint);

  void step(float seconds);
  /// Drops all but what lies below persistent roots (a scene load).
  void clear();

  b2World world;
  b2Body* ground = nullptr;  // what a hinge without a connected body is pinned to
  std::vector<RigidBody2D::Impl*> bodies;
  std::vector<Collider2D::Impl*> colliders;
  std::vector<HingeJoint2D::Impl*> joints;
  bool shapesDirty = false;
  std::uint64_t nextColliderId = 1;
  std::vector<std::string> nonFinite;

  struct Pair {
    Collider2D::Impl* a;  // the lower id
    Collider2D::Impl* b;
    bool trigger;
    b2Vec2 point, normal;  // normal from a toward b
  };
  std::vector<Pair> pairs;  // touching at the last step, by (a, b) id

 private:
  void build();
  void buildBody(RigidBody2D::Impl& body);
  void buildShapes();
  void applyMass(RigidBody2D::Impl& body);
  void buildJoints();
  void dropJoint(HingeJoint2D::Impl& joint);
  void pushPoses();
  void writeBack();
  void dispatchEvents();
};

}  // namespace eng::physics
