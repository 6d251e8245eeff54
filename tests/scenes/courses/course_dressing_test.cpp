// The scenery along a course stands clear of everything walked on, also past a turn, where the
// course's middle has left x = 0.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include <glm/gtc/quaternion.hpp>

#include "engine/physics/collider.h"
#include "ragdoll/ragdoll_layers.h"
#include "scenes/courses/course_fixture.h"

namespace scenes {
namespace {

using test::CourseRace;

/// The footprint (min x, min z, max x, max z) of a walked-on box.
glm::vec4 footprint(const eng::Object& o, const eng::BoxCollider& box) {
  const glm::vec3 centre = o.transformPoint(box.centre());
  const glm::mat3 turn = glm::mat3_cast(o.rotation());
  const glm::vec3 half = box.size() * o.lossyScale() / 2.0f;
  glm::vec3 reach(0);
  for (int axis = 0; axis < 3; ++axis) reach += glm::abs(turn[axis]) * half[axis];
  return {centre.x - reach.x, centre.z - reach.z, centre.x + reach.x, centre.z + reach.z};
}

void visit(eng::Object& o, std::vector<glm::vec4>& floors, std::vector<glm::vec3>& scenery) {
  if (o.name() == "Scenery") scenery.push_back(o.position());
  if (o.layer() == game::layers::kGround)
    if (const auto* box = o.get<eng::BoxCollider>(); box && !box->isTrigger())
      floors.push_back(footprint(o, *box));
  for (const auto& child : o.children()) visit(*child, floors, scenery);
}

TEST(CourseDressing, TheSceneryStandsClearOfWhatIsWalkedOn) {
  // A block's walls are under four units from its middle.
  constexpr float kClearance = 4;
  for (int course = 1; course <= 9; ++course) {
    CourseRace race(course, 1);
    std::vector<glm::vec4> floors;
    std::vector<glm::vec3> scenery;
    for (const auto& root : race.scene().roots()) visit(*root, floors, scenery);
    ASSERT_FALSE(floors.empty());
    ASSERT_FALSE(scenery.empty());
    float nearest = std::numeric_limits<float>::max();
    for (const glm::vec3 s : scenery)
      for (const glm::vec4 f : floors) {
        const float dx = std::max({f.x - s.x, s.x - f.z, 0.0f});
        const float dz = std::max({f.y - s.z, s.z - f.w, 0.0f});
        nearest = std::min(nearest, std::hypot(dx, dz));
      }
    EXPECT_GE(nearest, kClearance) << "course " << course;
  }
}

}  // namespace
}  // namespace scenes
