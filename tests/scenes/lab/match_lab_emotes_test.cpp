// The match lab's idle players as one watches them: they chirp and shout at the start, and before
// long one of them giggles with "^^" over its head; a lone person's bots sound at half volume.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/engine.h"
#include "engine/scene/object.h"
#include "engine/ui/floating_text.h"
#include "playtest/playtest.h"
#include "ragdoll/rokav_controller.h"

namespace scenes {
namespace {

using nlohmann::json;

game::RokavController& player(eng::Scene& scene, const std::string& colour) {
  eng::Object* o = scene.find("Rokav_Player_" + colour);
  EXPECT_NE(o, nullptr) << colour;
  return *o->get<game::RokavController>();
}

TEST(MatchLabEmotes, IdlePlayersChirpThenGiggleWithATauntOverTheirHeads) {
  playtest::Options options;
  options.seed = 3;
  options.scene = "match_lab";
  playtest::Playtest play(options);
  eng::Scene& scene = play.engine().scene();
  std::size_t chirps = 0, shouts = 0, giggles = 0;
  std::string tauntOver;
  for (int step = 0; step < 80 && tauntOver.empty(); ++step) {
    play.handle({{"cmd", "run"}, {"seconds", 0.25}});
    const json events = play.handle({{"cmd", "events"}});
    for (const std::string clip : events["sounds"]) {
      chirps += clip == "happy" || clip == "happyHum";
      shouts += clip == "yeeha";
      giggles += clip == "giggle";
    }
    for (eng::FloatingText* t : scene.find("UI Root")->getAllInChildren<eng::FloatingText>()) {
      const eng::Object* o = t->follow.get();
      while (o && o->parent()) o = o->parent();
      if (t->text() == "^^" && o) tauntOver = o->name();
    }
  }
  EXPECT_GE(chirps, 8u) << "two each at the start";
  EXPECT_EQ(shouts, 4u);
  EXPECT_GE(giggles, 1u);
  EXPECT_TRUE(tauntOver.starts_with("Rokav_Player_")) << tauntOver;

  // One person: the bots chirp at half the volume, the person's own player at full.
  EXPECT_FLOAT_EQ(player(scene, "Blue").sounds.happySoundVolume, 0.25f);
  for (const char* bot : {"Red", "Green", "Yellow"}) {
    SCOPED_TRACE(bot);
    const game::PlayerSounds& s = player(scene, bot).sounds;
    EXPECT_FLOAT_EQ(s.happySoundVolume, 0.125f);
    EXPECT_FLOAT_EQ(s.walkieSoundVolume, 0.5f);
    EXPECT_FLOAT_EQ(s.scoreSoundVolume, 0.75f) << "the score sounds are not among the quietened";
  }
}

TEST(MatchLabEmotes, WithTwoPeopleRedIsAPersonAndKeepsItsVolume) {
  playtest::Options options;
  options.seed = 3;
  playtest::Playtest play(options);
  play.handle({{"cmd", "set"}, {"key", "gameType"}, {"value", "_234Players_Map_10_KnockOut"}});
  play.handle({{"cmd", "set"}, {"key", "playerCount"}, {"value", 2}});
  play.handle({{"cmd", "load"}, {"scene", "match_lab"}});
  play.handle({{"cmd", "run"}, {"frames", 2}});
  EXPECT_FLOAT_EQ(player(play.engine().scene(), "Red").sounds.happySoundVolume, 0.25f);
}

}  // namespace
}  // namespace scenes
