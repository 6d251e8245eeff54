#include <gtest/gtest.h>

#include <functional>

#include "engine/physics/physics_fixture.h"
#include "engine/render/mesh.h"
#include "engine/scene/object.h"

namespace eng::testing {
namespace {

/// A 2 x 2 square at y = 0, facing up.
std::shared_ptr<const Mesh> floorTile() {
  auto mesh = std::make_shared<Mesh>();
  for (glm::vec3 p : {glm::vec3(-1, 0, -1), glm::vec3(1, 0, -1), glm::vec3(1, 0, 1), glm::vec3(-1, 0, 1)})
    mesh->vertices.push_back({p});
  mesh->indices = {0, 2, 1, 0, 3, 2};
  return mesh;
}

std::vector<glm::vec3> wedgePoints() {
  return {{-1, 0, -1}, {1, 0, -1}, {1, 0, 1}, {-1, 0, 1}, {-1, 1, -1}, {-1, 1, 1}};  // high at -x
}

struct Shape {
  const char* name;
  std::function<Collider&(Object&)> add;
};

// Each shape at scale (2, 3, 2), its centre raised 0.25 (3 x 0.25 in the world), at y = 10: a ray
// down at x = 0.3 finds its top where the sizes, the axis and the scale put it.
TEST(Shapes, SizesAxesCentresAndScaleReachBullet) {
  struct Case {
    Shape shape;
    float top{};
  };
  constexpr float c = 10.75f;  // the shape's centre
  const Case cases[] = {
      {{"box", [](Object& o) -> Collider& { return o.add<BoxCollider>(glm::vec3(1, 0.5f, 1)); }}, c + 0.75f},
      // A sphere takes the largest scale: radius 0.75.
      {{"sphere", [](Object& o) -> Collider& { return o.add<SphereCollider>(0.25f); }},
       c + std::sqrt(0.5625f - 0.09f)},
      // Along y: radius 0.2 x 2, and 0.4 x 3 between the two caps.
      {{"capsule y", [](Object& o) -> Collider& { return o.add<CapsuleCollider>(0.2f, 0.4f, 1); }},
       c + 0.6f + std::sqrt(0.16f - 0.09f)},
      // Along x: radius 0.2 x 3, and x = 0.3 is on its straight part.
      {{"capsule x", [](Object& o) -> Collider& { return o.add<CapsuleCollider>(0.2f, 0.4f, 0); }}, c + 0.6f},
      {{"cylinder", [](Object& o) -> Collider& { return o.add<CylinderCollider>(0.4f, 0.6f, 1); }}, c + 0.9f},
      // The wedge's slope falls from 1 at x = -1 to 0 at x = 1 (local); x = 0.3 is 0.15 local. The
      // hull's margin of 0.02 lies outside its points: 0.025 higher on a slope of 3 in 4.
      {{"hull", [](Object& o) -> Collider& { return o.add<HullCollider>(wedgePoints()); }},
       c + 0.425f * 3 + 0.025f},
      {{"mesh", [](Object& o) -> Collider& { return o.add<MeshCollider>(floorTile()); }}, c},
  };
  for (const Case& k : cases) {
    PhysicsScene s;
    Object& o = s.create(k.shape.name, {0, 10, 0});
    o.setLocalScale({2, 3, 2});
    k.shape.add(o).setCentre({0, 0.25f, 0});
    const auto hit = s.world.raycast({0.3f, 30, 0}, {0, -1, 0}, 40);
    ASSERT_TRUE(hit) << k.shape.name;
    EXPECT_NEAR(hit->point.y, k.top, 0.03f) << k.shape.name;
  }
}

// Dropped as bodies, they come to rest on the ground at their own height; a mesh on a body is its
// hull, and a capsule lies on its side (free to roll about its axis).
TEST(Shapes, BodiesOfEachShapeRestOnTheGround) {
  struct Case {
    Shape shape;
    float restingY{};
    bool upright{};
  };
  const Case cases[] = {
      {{"cylinder", [](Object& o) -> Collider& { return o.add<CylinderCollider>(1, 0.5f, 1); }}, 0.25f, true},
      {{"hull", [](Object& o) -> Collider& { return o.add<HullCollider>(wedgePoints()); }}, 0.02f, true},
      {{"mesh", [](Object& o) -> Collider& { return o.add<MeshCollider>(floorTile()); }}, 0.02f, true},
      {{"capsule z", [](Object& o) -> Collider& { return o.add<CapsuleCollider>(0.3f, 1, 2); }}, 0.3f, false},
  };
  for (const Case& c : cases) {
    PhysicsScene s;
    s.ground();
    Object& o = s.create(c.shape.name, {0, 2, 0});
    c.shape.add(o);
    o.add<RigidBody>();
    s.seconds(3);
    EXPECT_NEAR(o.position().y, c.restingY, 0.03f) << c.shape.name;
    if (c.upright) {
      EXPECT_GT(o.up().y, 0.999f) << c.shape.name;
    }
    EXPECT_NEAR(o.forward().y, 0, 0.01f) << c.shape.name;
  }
}

TEST(Shapes, AStaticMeshHoldsABall) {
  PhysicsScene s;
  Object& tile = s.create("Tile");
  tile.setLocalScale(glm::vec3(5));
  tile.add<MeshCollider>(floorTile());
  Object& ball = s.ball("Ball", {1, 3, 1});
  s.seconds(2);
  EXPECT_NEAR(ball.position().y, 0.5f, 0.03f);
}

}  // namespace
}  // namespace eng::testing
