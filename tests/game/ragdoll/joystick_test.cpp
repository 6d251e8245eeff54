// The on-screen stick as fingers reach it through the widgets: what it publishes, and when.
#include <gtest/gtest.h>

#include "common/keys.h"
#include "engine/platform/store.h"
#include "engine/scene/object.h"
#include "playtest/playtest.h"
#include "ragdoll/joystick.h"

namespace game {
namespace {

using nlohmann::json;

constexpr float kTimeScale = 1.4f;
constexpr float kFrame = 1.0f / 60 * kTimeScale;
constexpr glm::vec2 kBlueAt{-300, 0}, kRedAt{300, 0};  // canvas, centre origin, y up

/// Blue and Red sticks (box, half extent 50) on a 1280 x 720 canvas, and one whose name is
/// Blue's in the wrong case.
void buildSticks(eng::Scene& scene) {
  scene.clock().timeScale = kTimeScale;
  auto add = [&](const std::string& name, glm::vec2 at) {
    eng::Object& o = scene.create(name);
    o.setLocalPosition({at, 0});
    auto& stick = o.add<VeskelJoystick>();
    stick.size = {200, 200};
    stick.boxSize = {50, 50};
    scene.create("Visual", &o);
    stick.handle = scene.create("Handle", &o).ref();
  };
  add("Joystick_Blue", kBlueAt);
  add("Joystick_Red", kRedAt);
  add("joystick_blue", {0, 250});
}

class Sticks : public ::testing::Test {
 protected:
  Sticks() : play(options()) {}
  static playtest::Options options() {
    playtest::Options o;
    o.scenes = {{"menu", [](eng::Scene&) {}}, {"sticks", buildSticks}};
    return o;
  }
  void load() { ok({{"cmd", "load"}, {"scene", "sticks"}}); }
  json ok(const json& command) {
    json answer = play.handle(command);
    EXPECT_TRUE(answer.value("ok", false)) << command.dump() << " -> " << answer.dump();
    return answer;
  }
  /// A finger event at a canvas point (one frame runs).
  void finger(int id, const char* phase, glm::vec2 canvas) {
    ok({{"cmd", "touch"}, {"id", id}, {"phase", phase}, {"x", canvas.x + 640}, {"y", 360 - canvas.y}});
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) play.engine().runFrame(false);
  }
  eng::Store& store() { return play.engine().store(); }
  float now() { return float(play.engine().scene().clock().gameTime); }
  VeskelJoystick& stick(Slot slot) { return *findJoystick(play.engine().scene(), slot); }
  const keys::SlotKeys& blue = keys::of(Slot::Blue);
  const keys::SlotKeys& red = keys::of(Slot::Red);
  playtest::Playtest play;
};

TEST_F(Sticks, PressHoldAndReleasePublishTheStickThenZerosOnce) {
  load();
  EXPECT_EQ(store().get(blue.walkSound()), 1);
  finger(0, "down", kBlueAt);
  finger(0, "move", kBlueAt + glm::vec2(80, 25));  // beyond the box on x, half way on y
  EXPECT_EQ(store().get(blue.pressed()), 1);
  EXPECT_FLOAT_EQ(store().get(blue.stickX()), 1);
  EXPECT_FLOAT_EQ(store().get(blue.stickY()), 0.5f);
  store().set(blue.walkSound(), 0);  // as a mini game's walk sound does

  // Held, the stick rewrites its keys every frame.
  store().set(blue.stickX(), 0.2f);
  frames(30);
  EXPECT_FLOAT_EQ(store().get(blue.stickX()), 1);
  EXPECT_EQ(store().get(blue.jumpInput()), 0);

  finger(0, "up", kBlueAt + glm::vec2(80, 25));
  const float released = now();
  EXPECT_EQ(store().get(blue.pressed()), 0);
  EXPECT_FLOAT_EQ(store().get(blue.stickX()), 0);
  EXPECT_FLOAT_EQ(store().get(blue.released()), released);
  EXPECT_EQ(store().get(blue.walkSound()), 1);
  EXPECT_EQ(store().get(blue.jumpInput()), 0);  // a long press is no tap

  // The release walk lasts 0.1 s of game time.
  int walkFrames = store().get(blue.releaseWalk());
  for (int i = 0; i < 20; ++i) {
    frames(1);
    walkFrames += store().get(blue.releaseWalk());
    if (now() - released >= VeskelJoystick::kReleaseWindow) {
      EXPECT_EQ(store().get(blue.releaseWalk()), 0);
    }
  }
  EXPECT_EQ(walkFrames, int(std::ceil(VeskelJoystick::kReleaseWindow / kFrame)));
  // Let go, the knob eases back home (5 per second on the real clock): a fifth of the way is left.
  const float knob = glm::length(stick(Slot::Blue).object().findChild("Handle")->localPosition());
  EXPECT_GT(knob, 0);
  EXPECT_LT(knob, 0.25f * glm::length(glm::vec2(50, 25)));
}

TEST_F(Sticks, ATapSetsTheJumpInputAndLeavesIt) {
  load();
  finger(0, "down", kBlueAt);
  finger(0, "move", kBlueAt + glm::vec2(0, 40));
  finger(0, "up", kBlueAt + glm::vec2(0, 40));
  frames(30);
  EXPECT_EQ(store().get(blue.jumpInput()), 1);
}

TEST_F(Sticks, AnIdleStickWritesNoStickKeysButReleasesAStaleHoldOnce) {
  store().set(blue.pressed(), 1);  // left over from an earlier scene
  load();
  EXPECT_EQ(store().get(blue.pressed()), 0);
  EXPECT_GT(store().get(blue.released()), 0);
  EXPECT_EQ(store().get(blue.releaseWalk()), 1);

  // A bot writes the keys of its colour; the idle stick leaves them be.
  store().set(red.stickX(), 0.7f);
  store().set(red.stickY(), -0.3f);
  frames(20);
  EXPECT_FLOAT_EQ(store().get(red.stickX()), 0.7f);
  EXPECT_FLOAT_EQ(store().get(red.stickY()), -0.3f);
  EXPECT_FALSE(store().has(red.pressed()));
  EXPECT_EQ(store().get(blue.releaseWalk()), 0);
  EXPECT_EQ(store().get(red.releaseWalk()), 0);  // never released: release time 0
}

TEST_F(Sticks, AWronglyNamedStickWritesNothing) {
  load();
  const auto before = store().all();
  finger(3, "down", {0, 250});
  finger(3, "move", {40, 250});
  finger(3, "up", {40, 250});
  EXPECT_EQ(store().all(), before);
}

TEST_F(Sticks, TwoFingersHoldTwoSticksAndAStrayFingerChangesNothing) {
  load();
  finger(0, "down", kBlueAt);
  finger(1, "down", kRedAt);
  finger(0, "move", kBlueAt + glm::vec2(0, 50));
  finger(1, "move", kRedAt + glm::vec2(-50, 0));
  EXPECT_FLOAT_EQ(store().get(blue.stickY()), 1);
  EXPECT_FLOAT_EQ(store().get(red.stickX()), -1);

  // A third finger on Blue's held stick is refused, and its up touches nothing.
  store().set(blue.walkSound(), 0);
  finger(2, "down", kBlueAt + glm::vec2(10, 0));
  finger(2, "up", kBlueAt + glm::vec2(10, 0));
  EXPECT_EQ(store().get(blue.walkSound()), 0);
  EXPECT_FLOAT_EQ(store().get(blue.stickY()), 1);

  finger(1, "up", kRedAt + glm::vec2(-50, 0));
  EXPECT_EQ(store().get(red.pressed()), 0);
  EXPECT_EQ(store().get(blue.pressed()), 1);
  EXPECT_FLOAT_EQ(store().get(blue.stickY()), 1);
}

TEST_F(Sticks, DisablingAHeldStickReleasesItThereAndThenAndRefusesPresses) {
  load();
  finger(0, "down", kBlueAt);
  finger(0, "move", kBlueAt + glm::vec2(50, 0));
  stick(Slot::Blue).disableThisJoystick();
  frames(1);
  EXPECT_EQ(store().get(blue.pressed()), 0);
  EXPECT_FLOAT_EQ(store().get(blue.stickX()), 0);
  EXPECT_FALSE(stick(Slot::Blue).object().findChild("Visual")->activeSelf());
  EXPECT_FALSE(stick(Slot::Blue).object().findChild("Handle")->activeSelf());

  finger(0, "up", kBlueAt + glm::vec2(50, 0));
  finger(0, "down", kBlueAt);
  finger(0, "move", kBlueAt + glm::vec2(50, 0));
  EXPECT_EQ(store().get(blue.pressed()), 0);
  finger(0, "up", kBlueAt + glm::vec2(50, 0));

  stick(Slot::Blue).enableThisJoystick();
  finger(0, "down", kBlueAt);
  finger(0, "move", kBlueAt + glm::vec2(50, 0));
  EXPECT_EQ(store().get(blue.pressed()), 1);
  EXPECT_TRUE(stick(Slot::Blue).object().findChild("Visual")->activeSelf());
}

// A finger held down while the stick took none (as a key held through the countdown) takes the
// stick as soon as it is switched on, without being lifted first.
TEST_F(Sticks, AFingerHeldThroughADisabledSpellTakesTheStickWhenItComesBack) {
  load();
  stick(Slot::Blue).disableThisJoystick();
  finger(0, "down", kBlueAt);
  finger(0, "move", kBlueAt + glm::vec2(0, 50));
  EXPECT_EQ(store().get(blue.pressed()), 0);
  stick(Slot::Blue).enableThisJoystick();
  finger(0, "move", kBlueAt + glm::vec2(0, 50));
  EXPECT_EQ(store().get(blue.pressed()), 1);
  EXPECT_FLOAT_EQ(store().get(blue.stickY()), 1);
  finger(0, "up", kBlueAt + glm::vec2(0, 50));
  EXPECT_EQ(store().get(blue.pressed()), 0);
}

TEST_F(Sticks, ShapesScaleTheOffset) {
  struct Case {
    VeskelJoystick::Shape shape;
    glm::vec2 push, expected;
  };
  const Case cases[] = {
      {VeskelJoystick::Shape::Box, {100, 0}, {1, 0}},           // clamped at the box
      {VeskelJoystick::Shape::Box, {0, 0}, {0, 0}},             // resting on the origin is released
      {VeskelJoystick::Shape::Circle, {30, 40}, {0.6f, 0.8f}},  // radius 50
      {VeskelJoystick::Shape::Circle, {60, 80}, {0.6f, 0.8f}},  // cut to the radius
  };
  load();
  for (const Case& c : cases) {
    stick(Slot::Blue).shape = c.shape;
    stick(Slot::Blue).radius = 50;
    finger(0, "down", kBlueAt);
    finger(0, "move", kBlueAt + c.push);
    EXPECT_NEAR(stick(Slot::Blue).scaledValue.x, c.expected.x, 1e-4f) << c.push.x << "," << c.push.y;
    EXPECT_NEAR(stick(Slot::Blue).scaledValue.y, c.expected.y, 1e-4f) << c.push.x << "," << c.push.y;
    EXPECT_EQ(store().get(blue.pressed()), c.expected == glm::vec2(0) ? 0 : 1);
    finger(0, "up", kBlueAt + c.push);
  }
}

}  // namespace
}  // namespace game
