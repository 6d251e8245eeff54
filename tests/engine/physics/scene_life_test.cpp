// Physics through the scene's life: switching colliders, copies and loads.
#include <gtest/gtest.h>

#include "engine/physics/ragdoll_rig.h"
#include "engine/scene/object.h"

namespace eng::testing {
namespace {

TEST(SceneLife, CollidersSwitchOffAndToTriggerWhileRunning) {
  // Switched off, a collider leaves quietly; turned trigger, the contact ends and a trigger begins.
  struct Case {
    const char* name;
    void (*change)(Collider&);
    int exits, triggerEnters;
  };
  const Case cases[] = {{"off", [](Collider& c) { c.setEnabled(false); }, 0, 0},
                        {"trigger", [](Collider& c) { c.setTrigger(true); }, 1, 1}};
  for (const Case& c : cases) {
    // The board spans y 0 to 1, so the ball at 1.5 starts already touching it, and the first
    // second only shows that it is held. There is no ground in this scene, so once the board lets
    // go nothing else can stop the fall.
    PhysicsScene s;
    Object& shelf = s.create("Shelf", {0, 0.5f, 0});
    Collider& board = shelf.add<BoxCollider>(glm::vec3(2, 1, 2));
    Object& ball = s.ball("Ball", {0, 1.5f, 0});
    std::vector<std::string> log;
    ball.add<Listener>(log);
    s.seconds(1);
    EXPECT_NEAR(ball.position().y, 1.5f, 0.02f) << c.name;
    c.change(board);
    s.seconds(1);
    EXPECT_LT(ball.position().y, 0) << c.name;  // fell through
    EXPECT_EQ(count(log, "exit Shelf"), c.exits) << c.name;
    EXPECT_EQ(count(log, "trigger-enter Shelf"), c.triggerEnters) << c.name;
  }
}

TEST(SceneLife, ACopiedRagdollStandsBesideTheOriginal) {
  PhysicsScene s;
  s.ground();
  RagdollRig rig(s);
  Object& copy = s.scene->instantiate(rig.part("Pelvis"), {4, 1.75f, 0}, glm::quat(1, 0, 0, 0));
  for (RigidBody* body : copy.getAllInChildren<RigidBody>()) s.world.setCollisionGroup(*body, 2);
  // The ground has a collider but no body and adds nothing, so 30 is 15 for each ragdoll.
  EXPECT_EQ(s.world.bodyCount(), 30u);
  s.seconds(5);
  Object* head = copy.findChild("Torso/Head");
  // An ASSERT, because the lines below dereference the pointer.
  ASSERT_NE(head, nullptr);
  // A head still this high after five seconds means the joints hold the copy up; a collapsed one
  // would lie far lower.
  EXPECT_GT(head->position().y, 3.3f);
  EXPECT_NEAR(head->position().x, 4, 0.05f);
  EXPECT_GT(rig.part("Head").position().y, 3.3f);
  // The copy's joints point at the copy's parts, not the original's.
  EXPECT_EQ(head->get<DrivenJoint>()->connectedBody.get(), copy.findChild("Torso")->get<RigidBody>());
}

// Copied while bent, a ragdoll keeps the build pose as its rest and straightens like the original.
TEST(SceneLife, ACopyOfABentRagdollKeepsItsRestPose) {
  PhysicsScene s;
  s.ground();
  RagdollRig rig(s);
  s.seconds(1);
  rig.joint("RightForearm").targetRotation = glm::angleAxis(glm::radians(90.0f), glm::vec3(1, 0, 0));
  s.seconds(1);
  // Taken while the forearm is driven to 90 degrees, so the pose being copied differs from the
  // rest pose.
  Object& copy = s.scene->instantiate(rig.part("Pelvis"), {5, 1.75f, 0}, glm::quat(1, 0, 0, 0));
  for (RigidBody* body : copy.getAllInChildren<RigidBody>()) s.world.setCollisionGroup(*body, 2);
  Object& forearm = *copy.findChild("Torso/RightUpperArm/RightForearm");
  // The identity target asks for the rest pose. Had the copy taken its bent pose as rest, this
  // would hold the forearm near 90 degrees, about 1.57 radians, and the last check would fail.
  forearm.get<DrivenJoint>()->targetRotation = glm::quat(1, 0, 0, 0);
  rig.joint("RightForearm").targetRotation = glm::quat(1, 0, 0, 0);
  s.seconds(2);
  const auto bend = [](const Object& forearm) {
    // The forearm's rotation as seen from its parent, so the lean of the whole body does not
    // count; zero means straight.
    return glm::angle(glm::inverse(forearm.parent()->rotation()) * forearm.rotation());
  };
  EXPECT_LT(bend(rig.part("RightForearm")), 0.05f);
  EXPECT_LT(bend(forearm), 0.05f);
}

TEST(SceneLife, ALoadDropsTheOldScenesBodiesAndKeepsPersistentOnes) {
  // Declared before the scene and so destroyed after it, since the services hold only its address.
  PhysicsWorld world;
  Services services;
  services.physics = &world;
  Object* keeper = nullptr;
  const auto build = [&](Scene& scene) {
    scene.create("Ground").add<BoxCollider>(glm::vec3(20, 1, 20));
    // The builder runs on both loads. The second time keeper is already set, so only a new Ground
    // is made, and any other body still counted must have survived the load.
    if (keeper) return;
    keeper = &scene.create("Keeper");
    keeper->setPosition({0, 5, 0});
    keeper->add<SphereCollider>(0.5f);
    keeper->add<RigidBody>();
    keeper->setPersistent(true);
    Object& other = scene.create("Other");
    other.setPosition({3, 5, 0});
    other.add<SphereCollider>(0.5f);
    other.add<RigidBody>();
  };
  Scene scene(services, {{"main", build}}, 7);
  scene.load(0);
  scene.applyPendingLoad();
  EXPECT_EQ(world.bodyCount(), 2u);
  scene.load(0);
  scene.applyPendingLoad();
  // Other went with the old scene; Keeper alone is left, and its pointer stays usable.
  EXPECT_EQ(world.bodyCount(), 1u);
  for (int i = 0; i < 100; ++i) world.step(scene);
  // The ground's top is at 0.5 and the ball's radius is 0.5, so it rests at 1.
  EXPECT_NEAR(keeper->position().y, 1, 0.05f);  // still falls, and lands on the new ground
}

}  // namespace
}  // namespace eng::testing
