// The player's sounds that depend on the match: the score sounds and the death's sound by game,
// all silent with effects off; footsteps after a release only inside the window that follows
// it; and the menu ragdoll's voice with its tickle lock-out.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/ragdoll/rokav_fixture.h"
#include "ragdoll/rokav_menu_player.h"

namespace game::testing {
namespace {

/// A party-board floor, where no emote chirps between the sounds under test.
struct QuietFloor {
  QuietFloor() : t(12, "_234Players_Map_99_Party") {
    std::vector<std::pair<std::string, eng::Recipe>> recipes;
    for (const char* n : {"score", "scoreNeg", "whistle", "localScore", "death", "explosion", "footstep",
                          "giggle", "happy", "happyHum", "yeeha"})
      recipes.emplace_back(n, eng::Recipe{});
    t.audio.setRecipes(std::move(recipes));
  }
  RokavFloor t;
};

TEST(RokavSounds, ScoreAndDeathSoundsFollowTheGameAndKeepQuietWithEffectsOff) {
  struct Case {
    const char* gameType;
    std::vector<std::string> death;
  };
  for (const Case& c :
       {Case{"_234Players_Map_2_Combat", {"explosion", "death"}},
        Case{"_234Players_Map_3_Tanks", {"explosion"}}, Case{"_234Players_Map_10_KnockOut", {"death"}},
        Case{"_234Players_Map_1_Soccer", {}}}) {
    SCOPED_TRACE(c.gameType);
    QuietFloor f;
    RokavController& blue = f.t.add(Slot::Blue);
    f.t.store.set(keys::gameType, std::string(c.gameType));
    f.t.run(0.5f);
    f.t.audio.takePlayed();
    blue.PlayDeadHurtSound();
    EXPECT_EQ(f.t.audio.takePlayed(), c.death);

    blue.PlayScoreSound();
    blue.PlayScoreNegSound();
    blue.PlayScoreWistleSound();
    blue.PlayLocalScoreSound();
    EXPECT_EQ(f.t.audio.takePlayed(),
              (std::vector<std::string>{"score", "scoreNeg", "whistle", "localScore"}));

    f.t.store.set(keys::effectToggleStatus, 1);
    blue.PlayDeadHurtSound();
    blue.PlayScoreSound();
    blue.PlayScoreNegSound();
    blue.PlayScoreWistleSound();
    blue.PlayLocalScoreSound();
    EXPECT_TRUE(f.t.audio.takePlayed().empty());
  }
}

// Bots press no stick, so a running bot shows the release window alone: its steps sound only
// while its colour's release time lies at most 0.35 s behind the clock. A release time ahead of
// the clock (kept from an earlier run of the app, when the clock started later) is no release.
TEST(RokavSounds, FootstepsSoundOnlyInsideTheWindowAfterARelease) {
  struct Case {
    const char* what;
    float releasedAgo;  // game seconds before now, renewed every frame
    bool steps;
  };
  for (const Case& c : {Case{"just let go", 0.1f, true}, Case{"long ago", 0.5f, false},
                        Case{"ahead of the clock", -30, false}}) {
    SCOPED_TRACE(c.what);
    QuietFloor f;
    RokavController& red = f.t.add(Slot::Red);
    red.botMode_234Players = true;  // with no target it runs straight on
    f.t.run(0.8f);
    f.t.audio.takePlayed();
    std::size_t steps = 0;
    f.t.run(2, [&] {
      f.t.store.set(keys::of(Slot::Red).released(), f.t.scene->clock().gameTime - c.releasedAgo);
      for (const std::string& clip : f.t.audio.takePlayed()) steps += clip == "footstep";
    });
    if (c.steps) {
      EXPECT_GE(steps, 3u);
    } else {
      EXPECT_EQ(steps, 0u);
    }
  }
}

TEST(RokavSounds, TheMenuRagdollGigglesOnceInTwoSecondsWithEffectsOnOrOff) {
  for (const int effects : {0, 1}) {
    SCOPED_TRACE(effects);
    QuietFloor f;
    f.t.store.set(keys::effectToggleStatus, effects);
    eng::Object& figure = f.t.scene->create("MenuFigure");
    figure.add<eng::AudioSource>();
    auto& voice = figure.add<Rokav_MenuPlayer>();
    std::size_t giggles = 0;
    const auto tickle = [&] {
      voice.startSequence("bodyTickleNumerator", voice.bodyTickleNumerator());
      for (const std::string& clip : f.t.audio.takePlayed()) giggles += clip == "giggle";
    };
    tickle();
    EXPECT_FALSE(voice.canTickle);
    f.t.run(1.9f);
    tickle();
    EXPECT_EQ(giggles, effects == 0 ? 1u : 0u);
    f.t.run(0.2f);
    EXPECT_TRUE(voice.canTickle);
    tickle();
    EXPECT_EQ(giggles, effects == 0 ? 2u : 0u);
  }
}

TEST(RokavSounds, TheMenuRagdollChirpsNowAndThenButNeverShouts) {
  QuietFloor f;
  eng::Object& figure = f.t.scene->create("MenuFigure");
  figure.add<eng::AudioSource>();
  auto& voice = figure.add<Rokav_MenuPlayer>();
  voice.startSequence("HappyNumeratorLoop", voice.HappyNumeratorLoop());
  std::vector<double> chirps;
  std::size_t other = 0;
  f.t.run(120, [&] {
    for (const std::string& clip : f.t.audio.takePlayed()) {
      if (clip == "happy" || clip == "happyHum") {
        chirps.push_back(f.t.scene->clock().gameTime);
      } else if (clip != "footstep") {
        ++other;
      }
    }
  });
  EXPECT_GE(chirps.size(), 3u);
  EXPECT_EQ(other, 0u);
  for (std::size_t i = 1; i < chirps.size(); ++i) EXPECT_GE(chirps[i] - chirps[i - 1], 3 * 1.5 - 0.05);
  EXPECT_TRUE(voice.isRunning("HappyNumeratorLoop"));
}

}  // namespace
}  // namespace game::testing
