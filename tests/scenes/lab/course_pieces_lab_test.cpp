// The course pieces' lab: with bots walking into them, every moving piece moves as far as it
// should and no farther, every turner turns in place, the pendulums never swing over, and the
// cannon's balls stay few.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/engine.h"
#include "playtest/playtest.h"
#include "scenes/play_commands.h"

namespace scenes {
namespace {

using nlohmann::json;
using scenes::test::ok;

glm::vec3 vec(const json& v) { return {v[0].get<float>(), v[1].get<float>(), v[2].get<float>()}; }

struct Watched {
  const char* name;
  int station;          // its place down the lane, one every 17 toward -z
  glm::vec3 lo, hi;     // where it may be
  glm::vec3 minTravel;  // how far it must go on each axis, low to high; zero on the others
  bool turns = false;   // a turner: stays in place and its angles change
  std::vector<glm::vec3> seen, angles;
};

TEST(CoursePiecesLab, EveryPieceMovesWithinItsBoundsWhileBotsWalkIntoIt) {
  playtest::Options options;
  options.seed = 2;
  options.scene = "course_pieces_lab";
  playtest::Playtest play(options);
  constexpr float kAny = 1e4f;
  std::vector<Watched> pieces{
      {"LabPiston/PistonHead", 0, {-1.1f, 1.45f, -kAny}, {5.1f, 1.55f, kAny}, {3, 0, 0}},
      {"LabBoxer/SM_Prop_BoxingGlove_01", 1, {-3.5f, 1.65f, -kAny}, {0.5f, 1.75f, kAny}, {1.5f, 0, 0}},
      {"LabLift/LiftPlatform", 2, {-0.05f, 0.1f, -kAny}, {0.05f, 1.75f, kAny}, {0, 1.2f, 0}},
      // A bot lying under the bobber lifts it for a while; each cycle puts it back on its top.
      {"LabBobber/BobberPlatform", 3, {-0.05f, 0.05f, -kAny}, {0.05f, 2.2f, kAny}, {0, 0.8f, 0}},
      {"LabSlidingBar/SlidingBarBody", 4, {-6.4f, 0, -kAny}, {6.4f, 0.1f, kAny}, {8, 0, 0}},
      {"LabPendulumAlong/PendulumArm", 5, {-0.05f, 2, -kAny}, {0.05f, 6, kAny}, {0, 0.5f, 3}},
      {"LabPendulumAcross/PendulumArm", 6, {-5.5f, 2, -kAny}, {5.5f, 6, kAny}, {3, 0.5f, 0}},
      {"LabSpinner/SpinnerArm", 7, {-0.1f, 0.7f, -kAny}, {0.1f, 1.15f, kAny}, {}, true},
      {"LabDisc/SpinningDiscTop", 8, {-0.1f, 0.1f, -kAny}, {0.1f, 0.3f, kAny}, {}, true},
      {"LabWheel/WheelDrum", 9, {-0.1f, 0.45f, -kAny}, {0.1f, 0.65f, kAny}, {}, true},
      {"LabHugeWheel/HugeWheelDrum", 10, {-0.1f, -2.25f, -kAny}, {0.1f, -2.05f, kAny}, {}, true},
  };
  std::size_t mostBalls = 0;
  float farthest = 0;
  int knockedDown = 0;
  for (int sample = 0; sample < 40; ++sample) {
    const json state = ok(play, {{"cmd", "run"}, {"seconds", 0.5}});
    EXPECT_TRUE(state["warnings"].empty()) << state.dump();
    for (Watched& w : pieces) {
      const json o = ok(play, {{"cmd", "object"}, {"name", w.name}});
      w.seen.push_back(vec(o["position"]));
      w.angles.push_back(vec(o["euler"]));
    }
    mostBalls = std::max(mostBalls, play.engine().scene().findAll("BallPrefab(Clone)").size());
    for (const char* bot : {"Red", "Green", "Yellow"}) {
      const glm::vec3 pelvis = vec(ok(
          play, {{"cmd", "object"}, {"name", fmt::format("Rokav_Player_{}/Rokav_Root", bot)}})["position"]);
      farthest = std::min(farthest, pelvis.z);
      knockedDown += pelvis.y < 1;
    }
  }
  // The pieces knock the bots about, and they get up and walk on past them.
  EXPECT_GE(knockedDown, 3);
  EXPECT_LT(farthest, -17.0f * 9) << "a bot got past the turntable";
  for (const Watched& w : pieces) {
    SCOPED_TRACE(w.name);
    glm::vec3 lo(kAny), hi(-kAny);
    for (const glm::vec3& p : w.seen) lo = glm::min(lo, p), hi = glm::max(hi, p);
    // Along the lane each piece keeps to its own station.
    const float z0 = -17.0f * float(w.station);
    for (int axis = 0; axis < 3; ++axis) {
      const float low = axis == 2 ? z0 - 5 : w.lo[axis], high = axis == 2 ? z0 + 5 : w.hi[axis];
      EXPECT_GE(lo[axis], low) << "axis " << axis;
      EXPECT_LE(hi[axis], high) << "axis " << axis;
      if (w.minTravel[axis] > 0) {
        EXPECT_GE(hi[axis] - lo[axis], w.minTravel[axis]) << "axis " << axis;
      } else {
        EXPECT_LT(hi[axis] - lo[axis], 0.1f) << "off its track, axis " << axis;
      }
    }
    if (!w.turns) continue;
    float turned = 0;
    for (const glm::vec3& a : w.angles) turned = std::max(turned, glm::length(a - w.angles.front()));
    EXPECT_GT(turned, 20) << "it should turn";
  }
  EXPECT_GE(mostBalls, 1u);
  EXPECT_LE(mostBalls, 8u) << "each ball goes after seven seconds";
}

}  // namespace
}  // namespace scenes
