// What a player must see on each map (pens, goals, bays, finish lines, the bus) lies clear of
// every control on the screen and inside the picture, for each number of people at 4:3, 16:9
// and 21:9.
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <glm/glm.hpp>

#include "common/game_table.h"
#include "engine/engine.h"
#include "engine/scene/object.h"
#include "engine/ui/sprite.h"
#include "engine/ui/ui.h"
#include "ragdoll/joystick.h"
#include "scenes/canvas_rects.h"
#include "scenes/play_commands.h"

namespace scenes {
namespace {

using test::ok;

struct MapSights {
  const char* scene;
  /// Objects whose drawn meshes a player must see, by name or as "Parent/Child".
  std::vector<std::string> sights;
  bool framed = true;  // the whole map is in the picture at once; else each sight once it comes into view
};
void PrintTo(const MapSights& m, std::ostream* out) { *out << m.scene; }

std::vector<MapSights> maps() {
  const std::vector<std::string> finish{"FinishBand", "FinishGantry"};
  return {
      {"_234Players_Map_1_Soccer", {"blueGoalFrame", "redGoalFrame"}},
      {"_234Players_Map_4_Chicken", {"Pen_Blue", "Pen_Red", "Pen_Green", "Pen_Yellow"}},
      {"_234Players_Map_5_PushCars", {"FinishLine"}},
      {"_234Players_Map_7_Racing", finish},
      {"_234Players_Map_8_MotoCross", finish},
      {"_234Players_Map_9_Street", {"ExitBus"}},
      {"_234Players_Map_11_Steal",
       {"Zone_Blue/ZoneFloor", "Zone_Red/ZoneFloor", "Zone_Green/ZoneFloor", "Zone_Yellow/ZoneFloor"}},
      {"_234Players_Map_12_MonsterTrucks", finish, false},  // the road runs on past the screen
      {"Chicken", {"LandingStage_Blue", "LandingStage_Red", "LandingStage_Green", "LandingStage_Yellow"}},
      {"Basketball", {"HoopZone_Blue", "HoopZone_Red", "HoopZone_Green", "HoopZone_Yellow"}},
      {"Camping", {"Campfire_Blue", "Campfire_Red", "Campfire_Green", "Campfire_Yellow"}},
      {"Racing", finish},
  };
}

class ControlsClear : public ::testing::TestWithParam<MapSights> {};

TEST_P(ControlsClear, OfWhatAPlayerMustSeeAtEveryShapeAndCount) {
  const MapSights& map = GetParam();
  for (const glm::ivec2 size : {glm::ivec2(1280, 720), glm::ivec2(1024, 768), glm::ivec2(2520, 1080)})
    for (int people = 1; people <= 4; ++people) {
      SCOPED_TRACE(fmt::format("{}x{}, {} people", size.x, size.y, people));
      playtest::Options options;
      options.scene = map.scene;
      options.size = size;
      playtest::Playtest play(options);
      ok(play, {{"cmd", "set"}, {"key", "playerCount"}, {"value", people}});
      ok(play, {{"cmd", "load"}, {"scene", map.scene}});
      ok(play, {{"cmd", "run"}, {"seconds", 3.5}});  // past GO, when every control is up
      eng::Engine& engine = play.engine();
      eng::Scene& scene = engine.scene();
      // The sticks as the rings they draw, every other control as its box.
      std::vector<glm::vec4> rings, boxes;
      for (game::VeskelJoystick* stick : scene.allComponents<game::VeskelJoystick>())
        if (stick->object().activeInHierarchy())
          if (const eng::Object* visual = stick->object().findChild("Visual"))
            rings.push_back(visual->get<eng::Sprite>()->canvasRect());
      for (const eng::Touchable& t : engine.ui().touchables(scene))
        if (!t.widget->object().getInParent<game::VeskelJoystick>()) boxes.push_back(t.widget->canvasRect());
      const glm::vec2 half = engine.ui().visibleCanvas() / 2.0f;
      for (const std::string& name : map.sights) {
        const std::size_t slash = name.find('/');
        const eng::Object* sight = scene.find(name.substr(0, slash));
        if (sight && slash != std::string::npos) sight = sight->findChild(name.substr(slash + 1));
        if (!sight) continue;  // hidden with its absent player
        const auto r = test::drawnBounds(engine, *sight);
        ASSERT_TRUE(r) << name << " is not drawn";
        const std::string where =
            fmt::format("{}: {:.0f}, {:.0f} to {:.0f}, {:.0f}", name, r->x, r->y, r->z, r->w);
        const bool inPicture = r->x > -half.x && r->z < half.x && r->y > -half.y && r->w < half.y;
        if (map.framed)
          EXPECT_TRUE(inPicture) << where << " leaves the picture";
        else if (!test::overlaps(*r, {-half, half}))
          continue;
        for (const glm::vec4& ring : rings)
          EXPECT_FALSE(test::ringTouches(ring, *r)) << where << " under a stick at " << ring.x << ", "
                                                    << ring.y << " to " << ring.z << ", " << ring.w;
        for (const glm::vec4& box : boxes)
          EXPECT_FALSE(test::overlaps(box, *r))
              << where << " under a button at " << box.x << ", " << box.y << " to " << box.z << ", " << box.w;
      }
    }
}

INSTANTIATE_TEST_SUITE_P(Maps, ControlsClear, ::testing::ValuesIn(maps()), [](const auto& info) {
  std::string name = info.param.scene;
  // The older types' scenes are named by their game alone, which a live map's name may end with.
  if (name.find('_') == std::string::npos) return "Older" + name;
  return name.substr(name.rfind('_') + 1);
});

}  // namespace
}  // namespace scenes
