#pragma once
// The 3D physics world of a scene: fixed steps, a layer matrix, rays, contacts and triggers.
// Bodies, colliders and joints join it while enabled (through Scene::services().physics) and are
// built in Bullet at the next step or query, so they may be set up in any order.
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

namespace eng {

class Collider;
class RigidBody;
class Object;
class Scene;

namespace physics {
struct World2D;
}

/// Layers 0..31; a mask has bit n set for layer n.
using LayerMask = std::uint32_t;
constexpr LayerMask kAllLayers = 0xffffffffu;

struct RayHit {
  Collider* collider = nullptr;
  RigidBody* body = nullptr;  // null for a static collider
  glm::vec3 point{0};
  glm::vec3 normal{0};
  float distance = 0;
};

struct PhysicsSettings {
  float gravity = 25;  // units/s^2, downward
  int solverIterations = 30;
  float step = 0.02f;  // game seconds
};

class PhysicsWorld {
 public:
  explicit PhysicsWorld(PhysicsSettings settings = {});
  ~PhysicsWorld();
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  const PhysicsSettings& settings() const { return settings_; }
  void setGravity(glm::vec3 g);
  glm::vec3 gravity() const;

  /// Whether colliders on layers a and b meet. All pairs meet by default. For contacts, the colliders
  /// of a body take its object's layer; triggers, rays and overlaps see each collider's own.
  void setLayersCollide(int a, int b, bool collide);
  bool layersCollide(int a, int b) const;
  /// Bodies of one group (a ragdoll's parts) never meet one another, nor one another's triggers.
  /// Group 0, the default, is no group. A copied body keeps its group: give the copy its own.
  void setCollisionGroup(RigidBody& body, int group);
  int collisionGroup(const RigidBody& body) const;

  /// The nearest hit along a ray (triggers skipped unless asked), or none.
  std::optional<RayHit> raycast(glm::vec3 origin, glm::vec3 direction, float maxDistance,
                                LayerMask mask = kAllLayers, bool hitTriggers = false) const;
  /// Every collider (solid or trigger) overlapping a sphere, each once.
  std::vector<Collider*> overlapSphere(glm::vec3 centre, float radius, LayerMask mask = kAllLayers) const;

  /// Moves every body one fixed step: pushes moved objects into the bodies first (a teleport, or for
  /// a kinematic body a move that pushes what it meets), applies the one-step forces, steps, writes
  /// poses back, then dispatches contact and trigger events to the active, enabled components of
  /// each collider's object and of its body's object: never from inside the solver.
  void step(Scene& scene);
  /// Sets the display correction of each dynamic body's object for drawing `alpha` (0..1) of the
  /// way through the last step: at 0 it is drawn as the step began, at 1 exactly where the step
  /// left it (no correction). A body that has not been stepped yet, or whose object has moved since
  /// its last step (a teleport), has none: it is drawn where its object is. Call it just before
  /// drawing, with the clock's physics alpha.
  void updateDrawPoses(float alpha);
  /// Drops every body, collider and joint, but those below persistent roots, and every touch (a
  /// scene load).
  void clear();

  /// The paths of the objects whose body went non-finite since the last call; each was put back at
  /// rest where its object last was.
  std::vector<std::string> takeNonFiniteReports();

  // Diagnostics for tests and benches.
  std::size_t bodyCount() const;
  float largestJointGapLastStep() const;
  /// Wall seconds spent inside Bullet's own step since the world was made (all else is ours).
  double librarySeconds() const;

  struct Impl;
  Impl& impl() { return *impl_; }
  /// The flat world of body2d.h, with the same gravity, stepped after this one at every step.
  physics::World2D& flat() { return *flat_; }

 private:
  PhysicsSettings settings_;
  std::unique_ptr<Impl> impl_;
  std::unique_ptr<physics::World2D> flat_;
};

}  // namespace eng
