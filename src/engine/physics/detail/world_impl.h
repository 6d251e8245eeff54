#pragma once
// The world's Bullet objects and its registry of bodies, colliders and joints.
#include <array>
#include <map>
#include <string>
#include <vector>

#include <btBulletDynamicsCommon.h>

#include "engine/physics/detail/body_impl.h"
#include "engine/physics/detail/joint_link.h"
#include "engine/physics/detail/soft_row_solver.h"
#include "engine/physics/physics_world.h"

namespace eng::physics {

/// Shapes further apart than this are no touch (Bullet keeps contact points a while, and predicts
/// some before the shapes meet).
inline constexpr float kTouchDistance = 0.01f;

/// Lets pairs meet by the layer matrix (as Bullet's group and mask), keeps the colliders of one
/// body and of one collision group apart, and skips pairs that can give neither a response nor an
/// event (static against static or kinematic, unless a trigger with a body is involved).
struct PairFilter : btOverlapFilterCallback {
  bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override;
};

/// Bullet's pools as big as a busy scene needs (four ragdolls among a few dozen props touch in a
/// few hundred pairs); past them it takes from the heap, so a bigger scene still runs. Its own
/// defaults hold about 4 MiB that no scene of ours fills.
inline btDefaultCollisionConstructionInfo poolSizes() {
  btDefaultCollisionConstructionInfo info;
  info.m_defaultMaxPersistentManifoldPoolSize = 512;
  info.m_defaultMaxCollisionAlgorithmPoolSize = 512;
  return info;
}

/// Mixes friction (product) and bounce (the larger) per collider pair just before the solver runs.
class DynamicsWorld : public btDiscreteDynamicsWorld {
 public:
  using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;

 protected:
  void solveConstraints(btContactSolverInfo& info) override;
};

/// Finds the pairs with a trigger in them by a touch test alone: a trigger asks only whether two
/// shapes touch, so the depth, points and normal that Bullet works out for a contact are left out
/// (a limb deep inside a trigger's box cost a penetration search every step). Pairs of a compound
/// or a concave shape go Bullet's own way and give their touches through the manifolds.
class Dispatcher : public btCollisionDispatcher {
 public:
  explicit Dispatcher(btCollisionConfiguration* configuration);

  /// The trigger pairs found touching in the last collision pass.
  const std::vector<std::pair<const btCollisionObject*, const btCollisionObject*>>& triggerTouches() const {
    return triggerTouches_;
  }
  void clearTriggerTouches() { triggerTouches_.clear(); }

 private:
  static void nearCallback(btBroadphasePair& pair, btCollisionDispatcher& dispatcher,
                           const btDispatcherInfo& info);
  std::vector<std::pair<const btCollisionObject*, const btCollisionObject*>> triggerTouches_;
};

/// The collider of a contact point on a collision object (the child index tells a compound's).
Collider::Impl* colliderOf(const btCollisionObject& object, int childIndex);

struct PairKey {
  std::uint64_t low, high;
  // NOLINTNEXTLINE(modernize-use-nullptr): the check misreads the 0 in the defaulted comparison
  auto operator<=>(const PairKey&) const = default;
};

/// What a touching pair looked like at its last step, for stay and exit events.
struct PairState {
  Collider* first = nullptr;  // the collider with the lower id
  Collider* second = nullptr;
  bool trigger = false;
  Collision ofFirst;   // as the first side sees it
  Collision ofSecond;  // as the second side sees it
};

/// Touching pairs sorted by key. Kept in vectors that live with the world, so that a steady step
/// allocates nothing.
using PairList = std::vector<std::pair<PairKey, PairState>>;

enum class Phase { Enter, Stay, Exit };

/// One event for one component, collected during the bookkeeping and delivered after it.
struct Delivery {
  std::weak_ptr<Component> target;
  Phase phase;
  bool trigger;
  Collision collision;             // for contacts
  std::weak_ptr<Component> other;  // the other collider, for triggers
};

}  // namespace eng::physics

namespace eng {

struct PhysicsWorld::Impl {
  explicit Impl(const PhysicsSettings& settings);
  ~Impl();

  void addBody(RigidBody::Impl& body);
  void removeBody(RigidBody::Impl& body);
  void addCollider(Collider::Impl& collider);
  void removeCollider(Collider::Impl& collider);
  void addJoint(physics::JointLink& joint);
  void removeJoint(physics::JointLink& joint);

  /// Brings Bullet up to date with the components and the objects' transforms.
  void sync();
  void step(Scene& scene);
  void detachAll(bool keepPersistent);

  // Sync, in world_sync.cpp.
  void rebuildStructure();
  void buildBody(RigidBody::Impl& body);
  void applyBodyProperties(RigidBody::Impl& body);
  void buildLoneCollider(Collider::Impl& collider);
  void pushTransforms();
  void buildJoints();
  void dropJointsOf(RigidBody::Impl& body);
  void dropJoint(physics::JointLink& joint);
  void removeFromWorld(RigidBody::Impl& body);
  void removeFromWorld(Collider::Impl& collider);
  void addToWorld(btCollisionObject& object, int layer, bool isBody);

  // The step, in world_step.cpp.
  void applyPendingForces();
  void writeBack();
  void checkFinite(RigidBody::Impl& body);

  // Events, in world_events.cpp.
  void gatherEvents();
  void forgetPairs(std::uint64_t colliderId);

  physics::PairFilter filter;
  btDefaultCollisionConfiguration configuration{physics::poolSizes()};
  physics::Dispatcher dispatcher{&configuration};
  btDbvtBroadphase broadphase;
  physics::SoftRowSolver solver;
  physics::DynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
  float stepTime;
  std::array<LayerMask, 32> layerMasks{};

  std::vector<RigidBody::Impl*> bodies;  // in registration order, which fixes Bullet's order
  std::vector<Collider::Impl*> colliders;
  std::vector<physics::JointLink*> joints;
  std::vector<RigidBody::Impl*> writeOrder;  // parents before children
  bool structureDirty = true;
  bool layersDirty = false;
  std::uint64_t nextColliderId = 1;

  physics::PairList pairs;
  physics::PairList touching;                 // scratch of gatherEvents
  std::vector<physics::Delivery> deliveries;  // scratch of gatherEvents
  std::vector<std::string> nonFinite;
  float largestGap = 0;
  double librarySeconds = 0;  // wall time inside Bullet's own step, for benches
};

}  // namespace eng
