/*
 * Puts the 3D Bullet world and a flat world behind one object, built from the same settings and
 * advanced one after the other by step(). Changes to gravity, layers and groups are recorded
 * together with a dirty flag, so bodies take them up later and not inside the setter. Reports of
 * bodies that went non-finite are gathered from both worlds and handed out once.
 */
#include "engine/physics/physics_world.h"

#include <algorithm>

#include "engine/physics/detail/bullet_convert.h"
#include "engine/physics/detail/world2d.h"
#include "engine/physics/detail/world_impl.h"

namespace eng {

using physics::toBt;
using physics::toGlm;

PhysicsWorld::Impl::Impl(const PhysicsSettings& settings) : stepTime(settings.step) {
  layerMasks.fill(kAllLayers);
  broadphase.getOverlappingPairCache()->setOverlapFilterCallback(&filter);
  // The setting is a downward strength, so 25 becomes (0, -25, 0).
  world.setGravity(btVector3(0, -settings.gravity, 0));
  btContactSolverInfo& info = world.getSolverInfo();
  info.m_numIterations = settings.solverIterations;
  // Added to the solver mode with |=, which keeps Bullet's default flags.
  info.m_solverMode |= SOLVER_USE_2_FRICTION_DIRECTIONS;
}

PhysicsWorld::Impl::~Impl() { detachAll(false); }

PhysicsWorld::PhysicsWorld(PhysicsSettings settings)
    : settings_(settings),
      impl_(std::make_unique<Impl>(settings)),
      flat_(std::make_unique<physics::World2D>(settings.gravity)) {}

PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::setGravity(glm::vec3 g) {
  impl_->world.setGravity(toBt(g));
  // Bodies keep the gravity they were given; those that use the world's take the new one.
  for (RigidBody::Impl* body : impl_->bodies) body->propsDirty = true;
}

glm::vec3 PhysicsWorld::gravity() const { return toGlm(impl_->world.getGravity()); }

void PhysicsWorld::setLayersCollide(int a, int b, bool collide) {
  // Shifting a 32-bit mask by a negative count or by 32 and more is undefined, so such layers are
  // ignored.
  if (a < 0 || a > 31 || b < 0 || b > 31) return;
  // Both rows are written to keep the matrix symmetric: for layers 3 and 5, bit 5 of row 3 and bit
  // 3 of row 5. layersCollide() relies on this and reads one row only.
  auto set = [&](int row, int column) {
    if (collide)
      impl_->layerMasks[row] |= 1u << column;
    else
      impl_->layerMasks[row] &= ~(1u << column);
  };
  set(a, b);
  set(b, a);
  impl_->layersDirty = true;
}

bool PhysicsWorld::layersCollide(int a, int b) const {
  if (a < 0 || a > 31 || b < 0 || b > 31) return false;
  return (impl_->layerMasks[a] >> b) & 1u;
}

void PhysicsWorld::setCollisionGroup(RigidBody& body, int group) {
  // An unchanged group returns early, which spares the body a new search for its pairs.
  if (body.impl()->group == group) return;
  body.impl()->group = group;
  // Pairs already found are not filtered again: the body finds its pairs anew.
  body.impl()->shapeDirty = true;
}

int PhysicsWorld::collisionGroup(const RigidBody& body) const { return body.impl()->group; }

void PhysicsWorld::step(Scene& scene) {
  impl_->step(scene);
  flat_->step(settings_.step);
}

void PhysicsWorld::clear() {
  impl_->detachAll(true);
  flat_->clear();
}

std::vector<std::string> PhysicsWorld::takeNonFiniteReports() {
  // The exchange leaves an empty list behind, so no path is reported twice. Paths of the 3D world
  // come first.
  std::vector<std::string> reports = std::exchange(impl_->nonFinite, {});
  for (std::string& path : flat_->nonFinite) reports.push_back(std::move(path));
  flat_->nonFinite.clear();
  return reports;
}

std::size_t PhysicsWorld::bodyCount() const { return impl_->bodies.size(); }

float PhysicsWorld::largestJointGapLastStep() const { return impl_->largestGap; }
double PhysicsWorld::librarySeconds() const { return impl_->librarySeconds; }

}  // namespace eng
