// The launch pads and the belt: a jump zone launches a player once per cooldown, whichever part
// enters first, and never flings body parts as items; a loose item goes up even while it rests.
// The bumper throws each kind of thing its own way; the belt pushes only grabbable bodies.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/components.h"
#include "game/course/course_pieces_fixture.h"
#include "games/course/conveyor.h"
#include "games/course/launch_pads.h"

namespace game::testing {
namespace {

/// A trigger box at the origin with a jump zone on it.
JumpZone& jumpZone(RokavFloor& t, glm::vec3 at = {0, 1, 0}) {
  eng::Object& zone = t.scene->create("JumpZone");
  zone.setPosition(at);
  zone.add<eng::BoxCollider>(glm::vec3(4, 2, 4)).setTrigger(true);
  return zone.add<JumpZone>();
}

/// A loose item: grabbable, with its own body.
eng::RigidBody& item(RokavFloor& t, glm::vec3 at) {
  eng::Object& o = t.scene->create("Crate");
  o.setPosition(at);
  o.setTag("CanBeGrabbed");
  o.setLayer(22);
  o.add<eng::BoxCollider>(glm::vec3(0.5f));
  auto& body = o.add<eng::RigidBody>();
  body.setUseGravity(false);
  return body;
}

TEST(JumpZone, APlayerIsLaunchedOnceWhicheverPartsEnterAndNoneOfThemAsAnItem) {
  for (Slot slot : kSlots) {
    SCOPED_TRACE(colourWord(slot));
    RokavFloor t;
    t.audio.setRecipes({{"boing", eng::Recipe{}}});
    RokavController& player = t.add(slot, {0, 0, 10});
    JumpZone& zone = jumpZone(t);
    t.run(0.5f);
    // Several parts in one step: the first launches, the others find the zone resting and, though
    // tagged as grabbable, are not thrown up one by one.
    for (int part : {RightFoot, LeftFoot, LowerRightLeg, Body}) {
      zone.onTriggerEnter(*player.part(part).get<eng::Collider>());
    }
    EXPECT_FALSE(zone.isActive);
    // The whole body takes one push: its upward momentum after the step is one jump's, where
    // four parts thrown as items would have given it five.
    auto upward = [&] {
      float momentum = 0;
      for (int part = 0; part < kPartCount; ++part)
        momentum += player.body(part).mass() * player.body(part).velocity().y;
      return momentum;
    };
    const float before = upward();
    t.scene->fixedUpdate();
    t.world.step(*t.scene);
    EXPECT_NEAR(upward() - before, zone.jumpForce * eng::Clock::kPhysicsStep, 20);
    EXPECT_EQ(t.audio.takePlayed(), std::vector<std::string>{"boing"});
    t.run(2.6f);
    EXPECT_TRUE(zone.isActive);
  }
}

TEST(JumpZone, ALooseItemGoesUpEvenWhileTheZoneRestsAndStartsACooldownOfItsOwn) {
  RokavFloor t;
  JumpZone& zone = jumpZone(t);
  zone.jumpCooldown = 2;
  eng::RigidBody& first = item(t, {10, 1, 0});
  eng::RigidBody& second = item(t, {12, 1, 0});
  eng::Object& other = t.scene->create("Plank");  // neither player nor item
  other.add<eng::BoxCollider>();
  t.frame();
  zone.onTriggerEnter(*other.get<eng::Collider>());
  EXPECT_TRUE(zone.isActive) << "ignored";
  zone.onTriggerEnter(*first.object().get<eng::Collider>());
  EXPECT_FALSE(zone.isActive);
  t.run(1);
  zone.onTriggerEnter(*second.object().get<eng::Collider>());
  t.frame();
  EXPECT_GT(first.velocity().y, 10);
  EXPECT_GT(second.velocity().y, 10) << "launched while resting";
  // Active again when the earlier cooldown ends, two seconds after the first launch.
  t.run(0.8f);
  EXPECT_FALSE(zone.isActive);
  t.run(0.2f);
  EXPECT_TRUE(zone.isActive);
}

TEST(ShooterScript, ThrowsPlayersAndTheBallAlongTheCourseAndItemsAcrossUnlessSwitchedOff) {
  struct Case {
    const char* what;
    bool rightSide, wontWork;
    glm::vec3 direction;  // of the push; zero for none
  };
  const Case cases[] = {
      {"player", true, false, {0, 0, -1}}, {"player", false, false, {0, 0, 1}},
      {"ball", true, false, {0, 0, -1}},   {"ball", false, false, {0, 0, 1}},
      {"item", true, false, {-1, 0, 0}},   {"item", false, false, {1, 0, 0}},
      {"player", true, true, {0, 0, 0}},   {"item", false, true, {0, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.what) + (c.rightSide ? " right" : " left") + (c.wontWork ? " off" : ""));
    RokavFloor t;
    t.audio.setRecipes({{"boing", eng::Recipe{}}});
    eng::Object& pad = t.scene->create("Bumper");
    pad.setPosition({0, 1, -20});
    pad.add<eng::CylinderCollider>(0.8f, 2, 1);
    auto& shooter = pad.add<shooterScript>();
    shooter.rightSide = c.rightSide;
    shooter.wontWork = c.wontWork;
    eng::RigidBody* body = nullptr;
    eng::Object* touching = nullptr;
    const std::string what = c.what;
    if (what == "player") {
      RokavController& p = t.add(Slot::Green);
      body = &p.body(Root);
      touching = &p.part(Body);
    } else {
      body = &item(t, {0, 3, 0});
      touching = &body->object();
      if (what == "ball") touching->setName("soccerBall_");
    }
    t.run(0.2f);
    const glm::vec3 before = body->velocity();
    shooter.onCollisionEnter({.object = touching, .body = touching->get<eng::RigidBody>()});
    t.scene->fixedUpdate();
    t.world.step(*t.scene);
    const glm::vec3 push = body->velocity() - before;
    if (c.direction == glm::vec3(0)) {
      EXPECT_LT(glm::length(push), 0.5f);
      EXPECT_TRUE(shooter.isActive);
      continue;
    }
    EXPECT_GT(glm::dot(push, c.direction), 1) << push.x << " " << push.z;
    EXPECT_FALSE(shooter.isActive);
    t.run(1.6f);
    EXPECT_TRUE(shooter.isActive);
  }
}

TEST(Conveyor, ScrollsItsTexturesAFrameAtATimeAndPushesOnlyGrabbableBodies) {
  RokavFloor t;
  eng::Object& belt = t.scene->create("Belt");
  belt.add<eng::MeshRenderer>();
  eng::Object& host = t.scene->create("Conveyor");
  auto& conveyor = host.add<Conveyor>();
  conveyor.conveyorTextures = {belt.ref()};
  eng::Object& volume = t.scene->create("Push");
  volume.setEuler({0, 90, 0});  // pushes along world +x
  volume.setPosition({0, 1, 0});
  volume.add<eng::BoxCollider>(glm::vec3(6, 2, 6)).setTrigger(true);
  volume.add<ConveyorObject>();
  eng::RigidBody& crate = item(t, {0, 1, 0});
  eng::RigidBody& plain = item(t, {0, 1, 1.5f});
  plain.object().setTag("");
  t.run(1);
  const int frames = static_cast<int>(t.scene->clock().frame);
  EXPECT_NEAR(belt.get<eng::MeshRenderer>()->material.textureOffset.x, 1 - 0.02f * float(frames), 0.021f);
  EXPECT_GT(crate.velocity().x, 10) << "100 a step on a mass of 1";
  EXPECT_NEAR(crate.velocity().z, 0, 1e-3f);
  EXPECT_NEAR(glm::length(plain.velocity()), 0, 1e-3f);
}

}  // namespace
}  // namespace game::testing
