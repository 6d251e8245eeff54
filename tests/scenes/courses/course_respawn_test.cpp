// A fall returns a player to the last checkpoint it passed, standing, and a bot walks on from there.
#include <gtest/gtest.h>

#include <string>

#include "engine/scene/object.h"
#include "games/course/waypoints.h"
#include "ragdoll/player_out_of_bounds.h"
#include "scenes/courses/course_fixture.h"

namespace scenes {
namespace {

using test::CourseRace;

TEST(CourseRespawn, AFallAfterACheckpointReturnsThereStandingAndABotWalksOn) {
  CourseRace race(2, 4);
  while (!race.started()) race.run(0.1);
  auto& bounds = *race.scene().find("OutOffBounds")->get<game::PlayerOutOfBounds>();
  const glm::vec3 spawn = race.scene().findPath("Checkpoint_2/SpawnPoint")->position();
  const glm::vec3 gate = race.scene().findPath("Checkpoint_2/CheckpointTrigger")->position();
  for (const std::string colour : {"Blue", "Red"}) {
    // Through the gate, then off the side of the course.
    bounds.teleportPlayer(gate.x, gate.y - 3, gate.z + 1, colour, false);
    race.run(0.3);
    bounds.teleportPlayer(gate.x + 20, gate.y + 2, gate.z - 6, colour, false);
    // Back at the checkpoint the moment it fell in; a bot runs on from there at once.
    glm::vec3 back = race.root(colour);
    for (double t = 0; t < 2 && glm::distance(back, spawn) > 4; t += 0.05) {
      race.run(0.05);
      back = race.root(colour);
    }
    EXPECT_LT(glm::distance(glm::vec2(back.x, back.z), glm::vec2(spawn.x, spawn.z)), 2) << colour;
    // Standing a moment later.
    if (colour == "Blue") race.run(1.5);
    EXPECT_GT(race.root(colour).y, spawn.y + 1.3f) << colour << " is not standing";
  }
  // Red's follower starts again from the checkpoint's node and leads Red on along the course.
  const auto* follower = race.scene().find("WaypointFollower_Red")->get<game::WaypointFollower>();
  ASSERT_TRUE(follower->nodeData.has_value());
  const float z = race.root("Red").z;
  race.run(3);
  EXPECT_LT(race.root("Red").z, z - 10);
  EXPECT_TRUE(race.warnings.empty()) << race.warnings.front();
}

}  // namespace
}  // namespace scenes
