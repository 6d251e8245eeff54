// The markers: plain components whose fields survive a copy, a door's reference following the
// copy of its door, and a reset point that holds no checkpoint until one passes.
#include "games/course/course_markers.h"

#include <gtest/gtest.h>

#include "game/ragdoll/rokav_fixture.h"

namespace game::testing {
namespace {

TEST(CourseMarkers, ACopiedDoorPointsAtItsOwnDoorAndFlagsAreKept) {
  RokavFloor t;
  eng::Object& gate = t.scene->create("Gate");
  eng::Object& door = t.scene->create("Door", &gate);
  gate.add<SecurityDoorObject>().door = door.ref();
  gate.add<woodenController>().isThisWoodenGrabbed = true;
  gate.add<ResetPoint>();
  eng::Object& copy = t.scene->instantiate(gate);
  EXPECT_EQ(copy.get<SecurityDoorObject>()->door.get(), copy.findChild("Door"));
  EXPECT_TRUE(copy.get<woodenController>()->isThisWoodenGrabbed);
  EXPECT_FALSE(copy.get<ResetPoint>()->lastCheckpoint);
}

}  // namespace
}  // namespace game::testing
