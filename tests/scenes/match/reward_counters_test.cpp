// The gold counter and the level bar of a match for four people: in the top corners at every
// window shape, and clear of the top sticks there.
#include <gtest/gtest.h>

#include <string>

#include <glm/glm.hpp>

#include "engine/engine.h"
#include "engine/scene/object.h"
#include "engine/ui/sprite.h"
#include "engine/ui/ui.h"
#include "engine/ui/widget.h"
#include "playtest/playtest.h"
#include "scenes/play_commands.h"

namespace scenes {
namespace {

using scenes::test::ok;

/// The canvas rectangle round the pictures under `o` (a label's box is larger than its words).
glm::vec4 bounds(const eng::Object& o) {
  glm::vec4 all{1e9f, 1e9f, -1e9f, -1e9f};
  for (const eng::Sprite* w : o.getAllInChildren<eng::Sprite>()) {
    const glm::vec4 r = w->canvasRect();
    all = {glm::min(glm::vec2(all), glm::vec2(r)), glm::max(glm::vec2(all.z, all.w), glm::vec2(r.z, r.w))};
  }
  return all;
}

/// Whether the round stick's ring, of the rectangle `ring`, reaches into `r`.
bool touches(glm::vec4 ring, glm::vec4 r) {
  const glm::vec2 centre = (glm::vec2(ring) + glm::vec2(ring.z, ring.w)) / 2.0f;
  const glm::vec2 nearest = glm::clamp(centre, glm::vec2(r), glm::vec2(r.z, r.w));
  return glm::distance(nearest, centre) < (ring.z - ring.x) / 2;
}

TEST(RewardCounters, StayInTheTopCornersClearOfTheTopSticksAtEveryShape) {
  for (const glm::ivec2 size : {glm::ivec2(1280, 720), glm::ivec2(1024, 768), glm::ivec2(2560, 1080)}) {
    SCOPED_TRACE(size.x);
    playtest::Options options;
    options.scene = "_234Players_Map_4_Chicken";
    options.size = size;
    playtest::Playtest play(options);
    ok(play, {{"cmd", "set"}, {"key", "playerCount"}, {"value", 4}});
    ok(play, {{"cmd", "load"}, {"scene", options.scene}});
    ok(play, {{"cmd", "run"}, {"seconds", 1}});
    eng::Scene& scene = play.engine().scene();
    const float top = play.engine().ui().visibleCanvas().y / 2;
    for (const char* counter : {"GoldCounter", "levelbar_Top"}) {
      const eng::Object* shown = scene.find(counter);
      ASSERT_NE(shown, nullptr) << counter;
      const glm::vec4 r = bounds(*shown);
      EXPECT_LE(r.w, top) << counter;
      EXPECT_GT(r.y, top - 80) << counter << " has left the top edge";
      for (const char* stick : {"Joystick_Green", "Joystick_Yellow"}) {
        const eng::Object* s = scene.find(stick);
        ASSERT_NE(s, nullptr) << stick;
        const eng::Object* visual = s->findChild("Visual");
        ASSERT_NE(visual, nullptr) << stick;
        EXPECT_FALSE(touches(visual->get<eng::Sprite>()->canvasRect(), r)) << counter << " over " << stick;
      }
    }
  }
}

}  // namespace
}  // namespace scenes
