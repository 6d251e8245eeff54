// The match lab's reward counters as a player sees a payout: coins and stars fly from the middle
// to the gold counter and the level bar, and the counters show the new gold and level.
#include <algorithm>

#include <gtest/gtest.h>

#include "common/keys.h"
#include "engine/engine.h"
#include "engine/scene/object.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "match/game_controller.h"
#include "match/level.h"
#include "playtest/playtest.h"

namespace scenes {
namespace {

using nlohmann::json;

std::string labelText(playtest::Playtest& play, const std::string& name) {
  const json answer = play.handle({{"cmd", "labels"}});
  for (const json& label : answer["labels"])
    if (label["name"] == name) return label["text"];
  return "(not seen)";
}

TEST(MatchLabRewards, APayoutFliesToTheCountersWhichShowTheNewGoldAndLevel) {
  playtest::Options options;
  options.seed = 3;
  options.scene = "match_lab";
  playtest::Playtest play(options);
  eng::Scene& scene = play.engine().scene();
  eng::Store& store = play.engine().store();
  store.set(game::keys::currentGold_, 90);
  store.set(game::keys::sonXpDegeri, 0.97f);
  play.handle({{"cmd", "run"}, {"frames", 2}});
  EXPECT_EQ(labelText(play, "goldLabel"), "90");
  EXPECT_EQ(labelText(play, "levelText"), "1");
  // The templates wait unseen; the landing points are the counter's coin and the bar.
  game::GameController& match = *game::gameControllerOf(scene);
  ASSERT_TRUE(match.rewards.xpPrefab1 && match.rewards.xpTextObject && match.rewards.coinPrefab1);
  EXPECT_FLOAT_EQ(match.rewards.xpPrefab1->get<eng::Sprite>()->alpha, 0);
  EXPECT_FLOAT_EQ(scene.find("goldCoin")->localPosition().x, 82);
  ASSERT_NE(scene.find("_Scene")->get<game::Level>(), nullptr);

  match.endGameGoldAndXp(25, 0.05f);
  play.handle({{"cmd", "run"}, {"seconds", 0.7}});
  const auto coins = scene.findAll("coinPrefab1(Clone)");
  ASSERT_FALSE(coins.empty());
  EXPECT_EQ(coins[0]->parent(), scene.find("UI Root"));
  EXPECT_GT(coins[0]->get<eng::Sprite>()->alpha, 0.9f) << "faded in";

  const json state = play.handle({{"cmd", "run"}, {"seconds", 3}});
  EXPECT_TRUE(state["warnings"].empty()) << state.dump();
  EXPECT_TRUE(scene.findAll("coinPrefab1(Clone)").empty());
  EXPECT_TRUE(scene.findAll("xpPrefab1(Clone)").empty());
  // 25 for the match and 100 for leaving level 1.
  EXPECT_EQ(store.get(game::keys::currentGold_), 90 + 25 + 100);
  EXPECT_EQ(labelText(play, "goldLabel"), "215");
  EXPECT_EQ(labelText(play, "levelText"), "2");
  EXPECT_EQ(labelText(play, "levelXpAmounth"), "2/100");
  const json sounds = play.handle({{"cmd", "events"}})["sounds"];
  EXPECT_NE(std::find(sounds.begin(), sounds.end(), "levelUp"), sounds.end()) << sounds.dump();
  EXPECT_NE(std::find(sounds.begin(), sounds.end(), "bigWinGold"), sounds.end()) << sounds.dump();
}

}  // namespace
}  // namespace scenes
