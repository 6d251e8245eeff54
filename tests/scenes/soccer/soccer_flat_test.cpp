// The older soccer game's flat prototypes in their own scene: the footballer's jump and kick
// motors, whose ground is "Ground" and the boxer's "ground", the boxer's punch, the slowing zone
// and the bumper; and the scene played by its two keys with no warning and no body that is not
// finite.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "engine/engine.h"
#include "engine/physics/body2d.h"
#include "engine/render/components.h"
#include "engine/scene/object.h"
#include "playtest/playtest.h"
#include "scenes/play_commands.h"
#include "scenes/soccer/flat_scene.h"
#include "soccer/flat/flat_boxer.h"
#include "soccer/flat/flat_footballer.h"
#include "soccer/flat/flat_pitch.h"

namespace scenes {
namespace {

using test::ok;

struct FlatPlay {
  FlatPlay() {
    playtest::Options options;
    options.scene = soccerflat::kSceneName;
    play = std::make_unique<playtest::Playtest>(options);
    run(1.5);  // everybody has landed and settled
  }
  eng::Scene& scene() { return play->engine().scene(); }
  eng::Object& object(const std::string& name) { return *scene().find(name); }
  eng::RigidBody2D& body(const std::string& name) { return *object(name).get<eng::RigidBody2D>(); }
  game::PlayerController& footballer(const std::string& name) {
    return *object(name).get<game::PlayerController>();
  }
  game::PlayerScript& boxer() { return *object("Boxer").get<game::PlayerScript>(); }
  nlohmann::json run(double seconds) {
    nlohmann::json state = ok(*play, {{"cmd", "run"}, {"seconds", seconds}});
    EXPECT_TRUE(state["warnings"].empty()) << state.dump();
    return state;
  }
  void frames(int n) { ok(*play, {{"cmd", "run"}, {"frames", n}}); }
  /// Runs for `seconds` of game time.
  void gameSeconds(double seconds) {
    run(seconds / ok(*play, {{"cmd", "state"}})["time_scale"].get<double>());
  }
  /// Puts the ball at `at`, moving at `v`.
  void throwBall(glm::vec2 at, glm::vec2 v) {
    object("Top").setPosition({at, 0});
    body("Top").setVelocity(v);
  }
  std::unique_ptr<playtest::Playtest> play;
};

/// The motor of the hinge on `owner` that pins the part `connected` (or, empty, its only one).
const eng::HingeMotor2D& motorOf(eng::Object& owner, std::string_view connected = {}) {
  for (eng::HingeJoint2D* h : owner.getAll<eng::HingeJoint2D>())
    if (connected.empty() || h->connectedName() == connected) return h->motor;
  static const eng::HingeMotor2D none{.speed = -1, .maxTorque = -1};
  return none;
}

// Each press sets the kicking leg's motor, and the arms' only on the sides' first players; the
// speeds turn round on the release.
TEST(SoccerFlat, KicksDriveTheLegAndOnlyTheFirstPlayersArms) {
  FlatPlay s;
  s.object("RedPlayer1").setName("RedPlayer2");  // a second player of Red's, as a scene might hold
  struct Case {
    const char* name;
    float leg;   // on the press; the release reverses it
    float arms;  // on the press, or 0 where the arms are left alone
  };
  for (const Case& c : {Case{"BluePlayer1", -1100, 1540}, Case{"RedPlayer2", 1100, 0}}) {
    game::PlayerController& p = s.footballer(c.name);
    eng::Object& root = p.object();
    eng::Object& leg = *root.findChild("RightLeg");
    const float armsBefore = motorOf(root, "LeftArm").speed;
    for (int press = 0; press < 2; ++press) {
      p.KickHold();
      EXPECT_FLOAT_EQ(motorOf(leg).speed, c.leg) << c.name;
      EXPECT_FLOAT_EQ(motorOf(leg).maxTorque, 400) << c.name;
      for (const char* arm : {"LeftArm", "RightArm"}) {
        const eng::HingeMotor2D& m = motorOf(root, arm);
        EXPECT_FLOAT_EQ(m.speed, c.arms != 0 ? c.arms : armsBefore) << c.name << " " << arm;
        if (c.arms != 0) {
          EXPECT_FLOAT_EQ(m.maxTorque, 70);
        }
      }
      p.KickRelease();
      EXPECT_FLOAT_EQ(motorOf(leg).speed, -c.leg) << c.name;
      if (c.arms != 0) {
        EXPECT_FLOAT_EQ(motorOf(root, "RightArm").speed, -c.arms);
      }
      s.run(0.3);
    }
  }
}

// A footballer jumps from the ground only, once per 0.1 s; its ground is the pitch tagged
// "Ground", never the boxer's stage tagged "ground", and the boxer's is the reverse.
TEST(SoccerFlat, JumpsOnlyFromItsOwnGroundAndOncePerCooldown) {
  FlatPlay s;
  game::PlayerController& blue = s.footballer("BluePlayer1");
  ASSERT_TRUE(blue.leftOnGround || blue.rightOnGround);
  ASSERT_TRUE(s.boxer().onGraound);
  blue.KickHold();
  EXPECT_TRUE(blue.jumpOnCD);
  s.frames(3);
  EXPECT_GT(s.body("BluePlayer1").velocity().y, 2);
  s.run(0.15);
  EXPECT_FALSE(blue.jumpOnCD);

  // Standing on the boxer's stage, and the boxer on the pitch: neither is on its ground.
  s.object("BluePlayer1").setPosition({16, 2.8f, 0});
  s.object("Boxer").setPosition({-2, 2, 0});
  s.run(1.5);
  EXPECT_FALSE(blue.leftOnGround || blue.rightOnGround);
  EXPECT_FALSE(s.boxer().leftOnGraund || s.boxer().rightOnGraound);
  blue.KickHold();
  EXPECT_FALSE(blue.jumpOnCD);
}

// The punch drives both arms out and the release pulls them in, mirrored by the boxer's sign; the
// mouth rests on its picture 1 after a release; a punch that arrived puts the righting to sleep
// for 1 to 3 s.
TEST(SoccerFlat, TheBoxerPunchesOnTheRightArrowAndSleepsAfterAPunchArrived) {
  FlatPlay s;
  game::PlayerScript& boxer = s.boxer();
  const float sign = float(boxer.sign);
  ok(*s.play, {{"cmd", "key"}, {"name", "Right"}, {"seconds", 0.3}});
  EXPECT_FALSE(boxer.punching);
  EXPECT_FLOAT_EQ(motorOf(*boxer.rightDownArm).speed, -1000 * sign);
  EXPECT_FLOAT_EQ(motorOf(*boxer.leftUpperArm).speed, 1000 * sign);
  EXPECT_EQ(boxer.mouth->get<eng::MeshRenderer>()->mesh, boxer.mouths[1]);
  boxer.LeftHit();
  EXPECT_FLOAT_EQ(motorOf(*boxer.leftDownArm).speed, 900 * sign);
  EXPECT_FLOAT_EQ(motorOf(*boxer.leftUpperArm).speed, -1000 * sign);
  EXPECT_FLOAT_EQ(motorOf(*boxer.leftUpperArm).maxTorque, 100);

  boxer.PunchArrived();
  EXPECT_TRUE(boxer.sleepOnGraund);
  s.gameSeconds(0.9);
  EXPECT_TRUE(boxer.sleepOnGraund);
  s.gameSeconds(2.2);
  EXPECT_FALSE(boxer.sleepOnGraund);
}

// The first entry only arms a zone; later entries slow the ball to 1 / 3.6 and rest the zone for
// 1 s, in which an entry passes untouched.
TEST(SoccerFlat, TheSlowingZoneArmsFirstThenSlowsAndRests) {
  FlatPlay s;
  const auto& zone = *s.object("areaEffectorLeft").get<game::areaEffector>();
  s.body("Top").setGravityScale(0);  // flying level through the zone, over the bumper
  // From the open into the zone's middle; the speed there.
  const auto enter = [&] {
    s.throwBall({-4, 4.3f}, {-10, 0});  // over the footballer's head
    for (int i = 0; i < 90 && s.object("Top").position().x > -8.5f; ++i) s.frames(1);
    const float speed = s.body("Top").velocity().x;
    s.throwBall({0, 4.3f}, {0, 0});  // out of the zone again, floating still
    return speed;
  };
  EXPECT_FLOAT_EQ(enter(), -10);  // arms it
  EXPECT_TRUE(zone.leftFirstHit_inNewRound);
  EXPECT_NEAR(enter(), -10.0f / 3.6f, 0.01f);
  EXPECT_FALSE(zone.leftEffect);
  EXPECT_FLOAT_EQ(enter(), -10);  // resting
  s.gameSeconds(1.1);
  EXPECT_TRUE(zone.leftEffect);
  EXPECT_NEAR(enter(), -10.0f / 3.6f, 0.01f);
}

// A bumper throws the ball back toward the middle and up, four clips at once, lit red for 1 s, in
// which it throws nothing.
TEST(SoccerFlat, TheBumperThrowsBackOncePerSecond) {
  FlatPlay s;
  for (const auto& [name, x, toward] :
       {std::tuple{"shooterLeft", -11.5f, 1.0f}, std::tuple{"shooterRight", 11.5f, -1.0f}}) {
    eng::Object& bumper = s.object(name);
    const auto colour = [&] {
      return bumper.findChild("New Sprite")->get<eng::MeshRenderer>()->material.colour;
    };
    const auto drop = [&] {
      s.throwBall({x, 2.2f}, {0, 0});
      s.run(0.25);
      return s.body("Top").velocity().x * toward;
    };
    ok(*s.play, {{"cmd", "events"}});
    EXPECT_GT(drop(), 5) << name;
    EXPECT_EQ(colour(), glm::vec4(1, 0, 0, 1));
    const auto sounds = ok(*s.play, {{"cmd", "events"}})["sounds"];
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "boing"), 4) << sounds.dump();
    EXPECT_LT(std::abs(drop()), 1) << name;  // within its rest
    s.run(1.2);
    EXPECT_EQ(colour(), glm::vec4(1, 1, 1, 1));
    EXPECT_TRUE(bumper.get<game::shooterShoot>()->canShoot);
  }
}

// Both keys pressed as a person would, for a minute of play: nothing warns, nothing goes
// non-finite, the ball stays on the pitch.
TEST(SoccerFlat, PlayedByItsTwoKeysForAMinute) {
  FlatPlay s;
  for (int i = 0; i < 60; ++i) {
    ok(*s.play, {{"cmd", "key"}, {"name", "Space"}, {"seconds", 0.2 + 0.05 * (i % 4)}});
    s.run(0.3);
    if (i % 3 == 0) ok(*s.play, {{"cmd", "key"}, {"name", "Right"}, {"seconds", 0.3}});
    s.run(0.2);
  }
  for (const char* name : {"BluePlayer1", "RedPlayer1", "Boxer", "Top", "Head", "LeftLeg", "Leg1"}) {
    const glm::vec3 p = s.object(name).position();
    EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y)) << name;
  }
  const glm::vec3 ball = s.object("Top").position();
  EXPECT_LT(std::abs(ball.x), 12.5f);
  EXPECT_GT(ball.y, 0);
  EXPECT_TRUE(s.run(0.1)["warnings"].empty());
}

}  // namespace
}  // namespace scenes
