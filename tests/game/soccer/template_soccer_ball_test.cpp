// The template soccer game's ball: its facing test, who may kick it, and its goals.
#include "games/soccer/template_soccer_ball.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "game/ragdoll/rokav_fixture.h"
#include "match/game_controller.h"

namespace game {
namespace {

using testing::RokavFloor;

constexpr float kStep = 0.02f;

TEST(TemplateSoccerBall, TheFacingTestAcceptsUpToAboutSeventyDegreesByDefault) {
  RokavFloor t;
  eng::Object& looker = t.scene->create("looker");  // facing +z from the origin
  struct Case {
    float degreesOff;  // the target's bearing from the looker's forward
    float fov;
    bool facing;
  };
  for (const Case& c : {Case{0, 120, true}, Case{70, 120, true}, Case{71, 120, false}, Case{180, 120, false},
                        Case{96, 200, true}, Case{97, 200, false},
                        Case{180, 400, false}}) {  // the field is capped: right behind never passes
    const float a = glm::radians(c.degreesOff);
    EXPECT_EQ(soccerBall::IsLookingAtObject(looker, {3 * std::sin(a), 0, 3 * std::cos(a)}, c.fov), c.facing)
        << c.degreesOff << " in " << c.fov;
  }
  // A target on the looker itself has no direction: below 180 it fails, at 180 it passes.
  EXPECT_FALSE(soccerBall::IsLookingAtObject(looker, looker.position(), 179));
  EXPECT_TRUE(soccerBall::IsLookingAtObject(looker, looker.position(), 180));
}

class TemplateBall : public ::testing::Test {
 protected:
  void SetUp() override {
    match = &t.scene->create(std::string(GameController::kObjectName)).add<GameController>();
    eng::Object& o = t.scene->create("soccerBall_");
    o.add<eng::SphereCollider>(0.5f);
    auto& body = o.add<eng::RigidBody>();
    body.setUseGravity(false);
    ball = &o.add<soccerBall>();
    ball->GM = match->object().getRef<GameController>();
    ball->calls.soccerGameRound = [this](std::string_view s) { goals.emplace_back(s); };
    ball->calls.playBallHitSound = [this] { ++hitSounds; };
    t.frame();
    // Each character 2 to the -z side of the ball, turned to face it or away.
    for (int slot = 0; slot < 4; ++slot) {
      eng::Object& c = t.scene->create(fmt::format("Soccer_{}", slot + 1));
      c.setPosition({0, 0, -2});
      match->templateSoccer.Soccer_C[slot] = c.ref();
    }
  }
  /// The ball's gain in speed from one touch by a character.
  float kick(int slot, bool facing, bool pressed) {
    eng::Object& c = *match->templateSoccer.Soccer_C[slot];
    c.setEuler({0, facing ? 0.0f : 180.0f, 0});
    t.store.set(keys::of(kSlots[slot]).pressed(), pressed ? 1 : 0);
    eng::RigidBody& body = *ball->r;
    body.setVelocity(glm::vec3(0));
    ball->onCollisionEnter({.object = &c});
    t.scene->fixedUpdate();
    t.world.step(*t.scene);
    return glm::length(body.velocity());
  }

  RokavFloor t;
  GameController* match = nullptr;
  soccerBall* ball = nullptr;
  std::vector<std::string> goals;
  int hitSounds = 0;
};

TEST_F(TemplateBall, ACharacterKicksOnlyFacingTheBallWithItsStickPressedOrAsABot) {
  const float kicked = soccerBall::kKickForce * kStep;  // a mass of 1
  struct Case {
    int slot;
    bool isAI, facing, pressed, kicks;
  };
  for (const Case& c : {Case{0, false, true, true, true}, Case{0, false, true, false, false},
                        Case{0, true, true, false, false},  // Blue never kicks as a bot
                        Case{0, false, false, true, false}, Case{1, true, true, false, true},
                        Case{2, false, true, false, false}, Case{3, false, true, true, true},
                        Case{3, true, false, false, false}}) {
    match->flags.isAI = c.isAI;
    const int sounds = hitSounds;
    EXPECT_NEAR(kick(c.slot, c.facing, c.pressed), c.kicks ? kicked : 0, 1e-3f)
        << "slot " << c.slot << " ai " << c.isAI << " facing " << c.facing << " pressed " << c.pressed;
    EXPECT_EQ(hitSounds, sounds + 1) << "every touch sounds";
  }
}

TEST_F(TemplateBall, OneGoalCountsUntilTheKickOffReopensTheGate) {
  eng::Object& red = t.scene->create("redGoalTrigger");
  red.add<eng::BoxCollider>().setTrigger(true);
  eng::Object& blue = t.scene->create("blueGoalTrigger");
  blue.add<eng::BoxCollider>().setTrigger(true);
  ball->onTriggerEnter(*red.get<eng::BoxCollider>());
  ball->onTriggerEnter(*blue.get<eng::BoxCollider>());
  EXPECT_EQ(goals, std::vector<std::string>{"Blue"});
  match->round.soccerGameCanGoal = true;
  ball->onTriggerEnter(*blue.get<eng::BoxCollider>());
  EXPECT_EQ(goals, (std::vector<std::string>{"Blue", "Red"}));
}

}  // namespace
}  // namespace game
