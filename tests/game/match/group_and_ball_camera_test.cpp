// The group camera and the soccer ball camera on the simulated clock.
#include <gtest/gtest.h>

#include "common/keys.h"
#include "engine/engine.h"
#include "engine/platform/store.h"
#include "engine/render/components.h"
#include "engine/scene/object.h"
#include "match/ball_camera.h"
#include "match/camera_smooth_follow.h"
#include "match/game_controller.h"
#include "playtest/playtest.h"

namespace game {
namespace {

// x is 0, so the camera's x after a slide is the distance it has moved.
constexpr glm::vec3 kCamStart{0, 10, 15};
constexpr float kFov = 40;

class Cameras : public ::testing::Test {
 protected:
  // The default map is a knock-out, where the controller ends a match that has nobody alive. Tests
  // that need a running match without players must pass another map.
  void start(std::function<void(eng::Scene&)> build,
             const std::string& gameType = "_234Players_Map_10_KnockOut") {
    playtest::Options o;
    o.scenes = {{"menu", [](eng::Scene&) {}}, {"lab", std::move(build)}};
    play = std::make_unique<playtest::Playtest>(o);
    play->engine().store().set(keys::gameType, gameType);
    play->engine().store().set(keys::playerCount, 2);
    play->engine().scene().load("lab");
    frame();
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) frame();
  }
  void frame() { play->engine().runFrame(false); }
  eng::Object& find(const char* name) { return *play->engine().scene().find(name); }
  std::unique_ptr<playtest::Playtest> play;
};

/// A camera with a group follower over two members, and the match controller it reads.
void buildGroup(eng::Scene& s, bool withMembers) {
  s.create(std::string(GameController::kObjectName)).add<GameController>();
  eng::Object& cam = s.create("Cam");
  cam.setPosition(kCamStart);
  cam.add<eng::Camera>().fieldOfView = kFov;
  auto& f = cam.add<CameraSmoothFollow>();
  // Without members the follower is still there, but its list is empty.
  if (!withMembers) return;
  for (const char* name : {"A", "B"}) f.followObjects.push_back(s.create(name).ref());
}

TEST_F(Cameras, TheGroupCameraSlidesWithTheDriftUpToItsLimitAndWidensItsView) {
  // A course: a player-less knock-out would end at once, as nobody is left alive.
  start([](eng::Scene& s) { buildGroup(s, true); }, "_1Player_Map_3");
  ASSERT_FALSE(gameControllerOf(play->engine().scene())->flags.gameController_GameOver);
  const auto& f = *find("Cam").get<CameraSmoothFollow>();
  find("A").setPosition({-2, 0, 0});
  find("B").setPosition({4, 5, 0});
  // The midpoint is the average of the two: x is (-2 + 4) / 2 = 1 and y is (0 + 5) / 2 = 2.5.
  EXPECT_EQ(f.findMidPoint(), glm::vec3(1, 2.5f, 0));
  // The group walks far off along +x and lifts: the camera follows in x only, held near the limit.
  find("A").setPosition({18, 9, 0});
  find("B").setPosition({24, 9, 0});
  float furthest = 0;
  // Ten seconds of frames let the easing settle. The largest distance is tracked on each frame
  // because an overshoot along the way would not show in the final position.
  for (int i = 0; i < 600; ++i) {
    frame();
    furthest = std::max(furthest, glm::distance(find("Cam").position(), kCamStart));
  }
  const glm::vec3 at = find("Cam").position();
  EXPECT_NEAR(at.x, kCamStart.x + f.maxMovement, 0.05f);
  EXPECT_NEAR(at.y, kCamStart.y, 1e-3f);
  EXPECT_NEAR(at.z, kCamStart.z, 1e-3f);
  EXPECT_LT(furthest, f.maxMovement + 0.5f);  // a frame's step may cross the limit, not more
  EXPECT_NEAR(find("Cam").get<eng::Camera>()->fieldOfView, kFov + f.fovLimit, 0.1f);
}

TEST_F(Cameras, TheGroupCameraStandsStillWithoutAGroupAndOnceTheMatchIsOver) {
  for (bool members : {false, true}) {
    start([members](eng::Scene& s) { buildGroup(s, members); }, "_1Player_Map_3");
    if (members) {
      // Set before the member moves, so no frame passes in which the follower could react to the
      // new position.
      gameControllerOf(play->engine().scene())->flags.gameController_GameOver = true;
      find("A").setPosition({10, 0, 0});
    }
    frames(120);
    // Compared exactly, not within a tolerance: the camera must not move at all in either case.
    EXPECT_EQ(find("Cam").position(), kCamStart) << members;
    EXPECT_FLOAT_EQ(find("Cam").get<eng::Camera>()->fieldOfView, kFov) << members;
  }
}

TEST_F(Cameras, TheBallCameraZoomsByThePlayersDistanceFromTheBall) {
  struct Case {
    float away;  // both players, along x from the ball
    float zoom;
  };
  // The far and near cases give the two outer zooms, 17 and 13.2, and a distance of 15 gives 15.
  for (Case c : {Case{30, 17}, Case{5, 13.2f}, Case{15, 15}}) {
    start(
        [c](eng::Scene& s) {
          eng::Object& cam = s.create("Cam");
          cam.add<eng::Camera>().fieldOfView = 30;
          auto& h = cam.add<cameraHandler>();
          h.isCamHandleAvtive = true;
          eng::Object& ball = s.create("Ball");
          ball.setPosition({10, 5, 88});
          h.targetBall = ball.ref();
          h._Blue = s.create("Blue").ref();
          // The players stand on opposite sides of the ball. Their y and z stay the same in all
          // three cases, so only the distance along x varies.
          h._Blue->setPosition({10 - c.away, 4, 80});
          h._Red = s.create("Red").ref();
          h._Red->setPosition({10 + c.away, 4, 95});
        },
        "_234Players_Map_1_Soccer");
    // The view starts at 30 degrees and eases towards the zoom, so it needs many frames before the
    // close comparison below.
    frames(600);
    SCOPED_TRACE(c.away);
    const auto& h = *find("Cam").get<cameraHandler>();
    EXPECT_FLOAT_EQ(h.handleDist, c.zoom);
    EXPECT_NEAR(find("Cam").get<eng::Camera>()->fieldOfView, c.zoom, 0.01f);
    const glm::vec3 at = find("Cam").position();
    EXPECT_NEAR(at.x, 10 / cameraHandler::kBallScale, 0.01f);
    // How far the camera sits under the ball's scaled height. It is checked as a range, from level
    // to 3.81 below, with 0.01 of slack for rounding at the upper end.
    const float below = 5 / cameraHandler::kBallScale - at.y;
    EXPECT_GE(below, -0.01f);
    EXPECT_LE(below, 3.81f);
    // The depth is a constant, so the ball's own z of 88 has no effect on it.
    EXPECT_FLOAT_EQ(at.z, cameraHandler::kBallDepth);
  }
}

TEST_F(Cameras, WithoutTheBallTheBallCameraPullsToTheOverviewOnSoccerOnly) {
  for (bool soccer : {true, false}) {
    start(
        [](eng::Scene& s) {
          eng::Object& cam = s.create("Cam");
          cam.setPosition(kCamStart);
          cam.add<eng::Camera>().fieldOfView = kFov;
          // Switched on but given no ball. Both runs are built alike, so the map in the store is
          // the only thing that differs between them.
          cam.add<cameraHandler>().isCamHandleAvtive = true;
        },
        soccer ? "_234Players_Map_1_Soccer" : "_234Players_Map_10_KnockOut");
    frames(900);
    // On soccer the camera eases to the overview point; on the other map it must still be where it
    // was built.
    const glm::vec3 want = soccer ? cameraHandler::kOverviewPoint : kCamStart;
    EXPECT_NEAR(glm::distance(find("Cam").position(), want), 0, 0.01f) << soccer;
    EXPECT_NEAR(find("Cam").get<eng::Camera>()->fieldOfView, soccer ? cameraHandler::kOverviewFov : kFov,
                0.01f);
  }
}

}  // namespace
}  // namespace game
