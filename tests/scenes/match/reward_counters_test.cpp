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
#include "scenes/canvas_rects.h"
#include "scenes/play_commands.h"

namespace scenes {
namespace {

using scenes::test::ok;
using scenes::test::ringTouches;
using scenes::test::spriteBounds;

// Builds a fresh playtest for each window size, reloads the map with four people, and then
// compares rectangles in canvas units, so one set of limits serves every shape. Each counter's
// bounds are held against the top edge first and then against the drawn part of both top sticks.
TEST(RewardCounters, StayInTheTopCornersClearOfTheTopSticksAtEveryShape) {
  for (const glm::ivec2 size : {glm::ivec2(1280, 720), glm::ivec2(1024, 768), glm::ivec2(2560, 1080)}) {
    SCOPED_TRACE(size.x);
    playtest::Options options;
    options.scene = "_234Players_Map_4_Chicken";
    options.size = size;
    playtest::Playtest play(options);
    // The constructor has already loaded the scene by now, so the count is stored first and the
    // map loaded again to start with it.
    ok(play, {{"cmd", "set"}, {"key", "playerCount"}, {"value", 4}});
    ok(play, {{"cmd", "load"}, {"scene", options.scene}});
    ok(play, {{"cmd", "run"}, {"seconds", 1}});
    eng::Scene& scene = play.engine().scene();
    // Canvas heights are measured from the middle, so half the visible height is the top edge.
    const float top = play.engine().ui().visibleCanvas().y / 2;
    for (const char* counter : {"GoldCounter", "levelbar_Top"}) {
      const eng::Object* shown = scene.find(counter);
      ASSERT_NE(shown, nullptr) << counter;
      const glm::vec4 r = spriteBounds(*shown);
      // The bounds hold left, bottom, right, top. With a top edge of 540, the counter's top may
      // reach 540 and its bottom must stay above 460.
      EXPECT_LE(r.w, top) << counter;
      EXPECT_GT(r.y, top - 80) << counter << " has left the top edge";
      for (const char* stick : {"Joystick_Green", "Joystick_Yellow"}) {
        const eng::Object* s = scene.find(stick);
        ASSERT_NE(s, nullptr) << stick;
        const eng::Object* visual = s->findChild("Visual");
        ASSERT_NE(visual, nullptr) << stick;
        EXPECT_FALSE(ringTouches(visual->get<eng::Sprite>()->canvasRect(), r))
            << counter << " over " << stick;
      }
    }
  }
}

}  // namespace
}  // namespace scenes
