// The wardrobe lab as a player meets it: browse, buy with enough gold, be refused without or
// below the level, close with Back, and pick a hat before a match that then sits on the head.
#include <string>

#include <gtest/gtest.h>

#include "playtest/playtest.h"
#include "scenes/play_commands.h"

namespace scenes {
namespace {

using nlohmann::json;

using scenes::test::ok;

json get(playtest::Playtest& p, const char* key) { return ok(p, {{"cmd", "get"}, {"key", key}})["value"]; }
bool active(playtest::Playtest& p, const char* name) {
  return ok(p, {{"cmd", "object"}, {"name", name}})["active"].get<bool>();
}
void press(playtest::Playtest& p, const char* calls) { ok(p, {{"cmd", "press"}, {"calls", calls}}); }

playtest::Options lab() {
  playtest::Options o;
  o.seed = 3;
  o.scene = "customization_lab";
  return o;
}

TEST(WardrobeLab, BuysAHatWithEnoughGoldAndIsRefusedWithout) {
  playtest::Playtest play(lab());
  EXPECT_EQ(get(play, "currentGold_"), 50);  // the first start's gold
  press(play, "openHats");
  ok(play, {{"cmd", "run"}, {"seconds", 0.3}});
  press(play, "bluepivotRight");
  press(play, "bluepivotRight");  // hat 2, 60 gold
  press(play, "BuyFormbluepivot");
  EXPECT_TRUE(active(play, "NotEnoughGoldPanel"));
  EXPECT_EQ(get(play, "currentGold_"), 50);
  ok(play, {{"cmd", "key"}, {"name", "Back"}});
  EXPECT_FALSE(active(play, "NotEnoughGoldPanel"));
  EXPECT_TRUE(active(play, "HatPanel"));

  ok(play, {{"cmd", "set"}, {"key", "currentGold_"}, {"value", 60}});
  press(play, "BuyFormbluepivot");
  EXPECT_EQ(get(play, "currentGold_"), 0);
  EXPECT_EQ(get(play, "sira2_bluepivot"), 2);
  EXPECT_EQ(get(play, "sapkalarLockStatusRedGuard2"), 0);

  // Hat 7 needs level 3: the sign shows it, and the buy opens the level panel instead.
  ok(play, {{"cmd", "set"}, {"key", "currentGold_"}, {"value", 1000}});
  for (int i = 0; i < 5; ++i) press(play, "bluepivotRight");
  EXPECT_TRUE(active(play, "HatPanel/levelLockObj"));
  press(play, "BuyFormbluepivot");
  EXPECT_TRUE(active(play, "LevelTooLowPanel"));
  EXPECT_EQ(get(play, "currentGold_"), 1000);
  press(play, "closePanel");
  ok(play, {{"cmd", "key"}, {"name", "Back"}});
  ok(play, {{"cmd", "run"}, {"seconds", 0.5}});
  EXPECT_FALSE(active(play, "HatPanel"));
  EXPECT_EQ(get(play, "sira2_bluepivot"), 2);  // the locked hat went back to the bought one
}

TEST(WardrobeLab, TheHatPickedBeforeAMatchSitsOnTheHead) {
  playtest::Playtest play(lab());
  ok(play, {{"cmd", "set"}, {"key", "currentGold_"}, {"value", 50}});
  press(play, "pickHatsAndPlay");
  ok(play, {{"cmd", "run"}, {"seconds", 0.3}});
  press(play, "bluepivotRight");
  press(play, "BuyFormbluepivot");
  press(play, "startGameFULL3");
  const json state = ok(play, {{"cmd", "run"}, {"seconds", 0.5}});
  EXPECT_EQ(state["scene"], "_234Players_Map_10_KnockOut");
  EXPECT_TRUE(state["warnings"].empty()) << state.dump();
  EXPECT_TRUE(active(play, "Rokav_Player_Blue/Head/Hat_1(Clone)"));
}

}  // namespace
}  // namespace scenes
