// The match lab's HUD and camera as a player sees them: after GO each player wears its name, and
// the camera goes where Blue goes.
#include <map>
#include <set>

#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/scene/object.h"
#include "engine/ui/floating_text.h"
#include "playtest/playtest.h"

namespace scenes {
namespace {

using nlohmann::json;

TEST(MatchLabHud, AfterGoThePlayersWearTheirNamesAndTheCameraFollowsBlue) {
  playtest::Options options;
  options.seed = 3;
  options.scene = "match_lab";
  playtest::Playtest play(options);
  // Four people: the knock-out bots of a one-person match would brawl Blue before it could run.
  play.handle({{"cmd", "set"}, {"key", "playerCount"}, {"value", 4}});
  play.handle({{"cmd", "load"}, {"scene", "match_lab"}});
  eng::Scene& scene = play.engine().scene();
  play.handle({{"cmd", "run"}, {"seconds", 2}});
  EXPECT_TRUE(scene.find("UI Root")->getAllInChildren<eng::FloatingText>().empty());  // not before GO

  play.handle({{"cmd", "run"}, {"seconds", 2.5}});
  // By the followed player; an idle bot may show an emote's text beside its name.
  std::map<std::string, std::set<std::string>> tags;
  for (eng::FloatingText* t : scene.find("UI Root")->getAllInChildren<eng::FloatingText>()) {
    EXPECT_FALSE(t->hidden()) << t->text();
    const eng::Object* o = t->follow.get();
    while (o && o->parent()) o = o->parent();
    tags[o ? o->name() : ""].insert(t->text());
  }
  const std::map<std::string, std::string> want{{"Rokav_Player_Blue", "Player-1"},
                                                {"Rokav_Player_Red", "Player-2"},
                                                {"Rokav_Player_Green", "Player-3"},
                                                {"Rokav_Player_Yellow", "Player-4"}};
  EXPECT_EQ(tags.size(), want.size());
  for (const auto& [player, name] : want) EXPECT_TRUE(tags[player].contains(name)) << player;

  // Stick right runs Blue toward world -x; the camera comes along.
  const float camBefore = scene.find("Main Camera")->position().x;
  auto blueX = [&] { return scene.findPath("Rokav_Player_Blue/Onesie/Armature/Rokav_Root")->position().x; };
  const float blueBefore = blueX();
  play.handle({{"cmd", "stick"}, {"colour", "Blue"}, {"x", 1}, {"y", 0}});
  play.handle({{"cmd", "run"}, {"seconds", 1}});
  EXPECT_LT(blueX() - blueBefore, -6);
  EXPECT_LT(scene.find("Main Camera")->position().x - camBefore, -2);
}

}  // namespace
}  // namespace scenes
