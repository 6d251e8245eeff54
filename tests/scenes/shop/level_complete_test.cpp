// The level-complete panel on its own scene: it fills in, counts the next button down for its
// full 3.5 s before the texts change, empties and hides, and shows again as it did the first time.
#include <gtest/gtest.h>

#include <string_view>

#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "engine/ui/widget.h"
#include "playtest/playtest.h"
#include "scenes/play_commands.h"

namespace {

using scenes::test::ok;
using scenes::test::press;

/// The object of that name anywhere under `object`, hidden or not.
eng::Object* below(eng::Object& object, std::string_view name) {
  if (object.name() == name) return &object;
  for (const auto& child : object.children())
    if (eng::Object* found = below(*child, name)) return found;
  return nullptr;
}

TEST(LevelComplete, FillsCountsDownHidesAndShowsAgainFromEmpty) {
  playtest::Options options;
  options.scene = "level_complete";
  playtest::Playtest play(options);
  eng::Scene& scene = play.engine().scene();
  eng::Object& ui = *scene.find("2D UI");
  auto fill = [&ui](const char* name) { return below(ui, name)->get<eng::Sprite>()->fillAmount; };
  auto alpha = [&ui](const char* name) { return below(ui, name)->get<eng::Widget>()->alpha; };
  auto run = [&play](double seconds) { ok(play, {{"cmd", "run"}, {"seconds", seconds}}); };

  // Shown by the scene's start; hidden, then shown twice by the scene's buttons.
  press(play, {{"calls", "Hide"}});
  for (int showing = 0; showing < 2; ++showing) {
    SCOPED_TRACE(showing);
    EXPECT_FALSE(below(ui, "levelCompletePanel")->activeSelf());
    EXPECT_EQ(fill("completeOutline"), 0);
    EXPECT_EQ(fill("completeBody"), 0);
    ok(play, {{"cmd", "press"}, {"calls", "Show"}});
    run(0.9);
    EXPECT_EQ(fill("completeOutline"), 1);
    EXPECT_EQ(fill("completeBody"), 1);
    EXPECT_TRUE(below(ui, "completeText")->activeInHierarchy());
    EXPECT_EQ(alpha("completeReward"), 1);
    // The countdown runs its 3.5 s of game time before the texts swap.
    run(1.1);
    EXPECT_GT(fill("nextButtonFill"), 0);
    EXPECT_EQ(alpha("nextButtonAdText"), 1);
    run(2.6);
    EXPECT_LE(fill("nextButtonFill"), 0);
    EXPECT_EQ(alpha("nextButtonText"), 1);
    EXPECT_EQ(alpha("nextButtonAdText"), 0);
    press(play, {{"calls", "Hide"}});
  }
}

}  // namespace
