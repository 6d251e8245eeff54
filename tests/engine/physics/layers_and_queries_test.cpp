/*
 * Checks which shapes meet, by layer matrix and by collision group, and what raycasts and sphere
 * overlaps return. The collision tests drop a ball, step the scene for 1.5 seconds and judge by
 * where it ends up. The query tests take no step at all, so the world has to find colliders,
 * layers and trigger flags as they were just set.
 */
#include <gtest/gtest.h>

#include "engine/physics/physics_fixture.h"
#include "engine/scene/object.h"

namespace eng::testing {
namespace {

constexpr int kPlayers = 8, kProps = 9;

TEST(Layers, TheMatrixDecidesWhatMeets) {
  struct Case {
    bool collide;
    float restingY;  // of the ball dropped onto the box
  };
  // The box's top is at y 1, so a stopped ball of radius 0.5 rests at 1.5. There is no ground, so
  // a ball that passes through keeps falling: at gravity 25 it drops about 28 in 1.5 seconds, well
  // below -10.
  for (const Case c : {Case{true, 1.5f}, Case{false, -10}}) {
    PhysicsScene s;
    s.world.setLayersCollide(kPlayers, kProps, c.collide);
    EXPECT_EQ(s.world.layersCollide(kProps, kPlayers), c.collide);  // symmetric
    Object& box = s.create("Box", {0, 0.5f, 0});
    box.add<BoxCollider>(glm::vec3(2, 1, 2));
    box.setLayer(kProps);
    Object& ball = s.ball("Ball", {0, 3, 0});
    ball.setLayer(kPlayers);
    s.seconds(1.5f);
    if (c.collide)
      EXPECT_NEAR(ball.position().y, c.restingY, 0.03f);
    else
      EXPECT_LT(ball.position().y, c.restingY);
  }
}

TEST(Layers, BodiesOfOneGroupNeverMeet) {
  // In the same group the upper ball sinks through the lower one and both rest on the ground at
  // 0.5. In different groups it comes to rest on top of the lower one, at 1.5.
  for (int secondGroup : {1, 2}) {
    PhysicsScene s;
    s.ground();
    Object& lower = s.ball("Lower", {0, 0.5f, 0});
    Object& upper = s.ball("Upper", {0, 1.6f, 0});
    s.world.setCollisionGroup(*lower.get<RigidBody>(), 1);
    s.world.setCollisionGroup(*upper.get<RigidBody>(), secondGroup);
    EXPECT_EQ(s.world.collisionGroup(*upper.get<RigidBody>()), secondGroup);
    s.seconds(1.5f);
    EXPECT_NEAR(upper.position().y, secondGroup == 1 ? 0.5f : 1.5f, 0.05f) << secondGroup;
  }
}

// Three targets in a row along +z from the origin, with near faces at z 1.5 (zone), 4.75 (wall)
// and 7.5 (target). Zone and wall have no rigid body, and the zone stays on the default layer.
struct Range {
  PhysicsScene s;
  Object& wall = s.create("Wall", {0, 1, 5});
  Object& zone = s.create("Zone", {0, 1, 2});
  Object& target = s.ball("Target", {0, 1, 8});
  Range() {
    wall.add<BoxCollider>(glm::vec3(4, 2, 0.5f));
    wall.setLayer(kProps);
    zone.add<BoxCollider>(glm::vec3(4, 2, 1)).setTrigger(true);
    target.get<RigidBody>()->setKinematic(true);
    target.setLayer(kPlayers);
  }
};

TEST(Raycast, NearestHitWithinTheMaskSkippingTriggersUnlessAsked) {
  Range r;
  const glm::vec3 from(0, 1, 0), ahead(0, 0, 1);
  struct Case {
    LayerMask mask;
    bool triggers;
    const char* expected;  // nullptr: no hit
    float distance;
  };
  const Case cases[] = {
      {kAllLayers, false, "Wall", 4.75f},
      {kAllLayers, true, "Zone", 1.5f},
      {1u << kPlayers, false, "Target", 7.5f},
      {1u << 3, false, nullptr, 0},
  };
  for (const Case& c : cases) {
    const auto hit = r.s.world.raycast(from, ahead, 20, c.mask, c.triggers);
    if (!c.expected) {
      EXPECT_FALSE(hit);
      continue;
    }
    ASSERT_TRUE(hit) << c.expected;
    EXPECT_EQ(hit->collider->object().name(), c.expected);
    EXPECT_NEAR(hit->distance, c.distance, 1e-3f) << c.expected;
    EXPECT_NEAR(hit->normal.z, -1, 1e-3f) << c.expected;
    // A collider without a rigid body reports a null body, as the wall and the zone do.
    EXPECT_EQ(hit->body, c.expected == std::string("Target") ? r.target.get<RigidBody>() : nullptr);
  }
  EXPECT_FALSE(r.s.world.raycast(from, ahead, 1));  // too short to reach anything
}

TEST(Raycast, NamesTheChildColliderOfACompound) {
  PhysicsScene s;
  Object& body = s.create("Body", {0, 0, 0});
  body.add<RigidBody>().setKinematic(true);
  body.add<BoxCollider>(glm::vec3(1));
  Object& arm = s.create("Arm", {3, 0, 0}, &body);
  arm.add<BoxCollider>(glm::vec3(1));
  const auto hit = s.world.raycast({3, 5, 0}, {0, -1, 0}, 10);
  ASSERT_TRUE(hit);
  // The collider is the child's own, while the body is the one on the parent that the child's
  // shape belongs to.
  EXPECT_EQ(hit->collider, arm.get<Collider>());
  EXPECT_EQ(hit->body, body.get<RigidBody>());
  EXPECT_NEAR(hit->point.y, 0.5f, 1e-3f);
}

TEST(OverlapSphere, FindsSolidsAndTriggersWithinTheMask) {
  Range r;
  const auto names = [](const std::vector<Collider*>& found) {
    std::vector<std::string> out;
    for (Collider* c : found) out.push_back(c->object().name());
    std::sort(out.begin(), out.end());
    return out;
  };
  // The sphere spans z 2.3 to 4.9, so it dips into the zone (which ends at 2.5) and the wall
  // (which starts at 4.75) but stays clear of the target. Names are sorted so that the order of
  // the result does not matter.
  EXPECT_EQ(names(r.s.world.overlapSphere({0, 1, 3.6f}, 1.3f)), (std::vector<std::string>{"Wall", "Zone"}));
  EXPECT_EQ(names(r.s.world.overlapSphere({0, 1, 3.6f}, 1.3f, 1u << kProps)),
            (std::vector<std::string>{"Wall"}));
  EXPECT_TRUE(r.s.world.overlapSphere({0, 10, 0}, 1).empty());
}

}  // namespace
}  // namespace eng::testing
