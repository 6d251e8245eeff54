#include "scenes/kit/sound_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>

#include "engine/audio/audio.h"
#include "engine/audio/signal_measures.h"

namespace scenes::kit {
namespace {

using eng::testing::loudestDb;
using eng::testing::peak;

/// Every clip that the code plays by name: the menu, the match, the ragdolls, the maps, the course
/// pieces and the party board.
const char* const kNamedClips[] = {
    "startTimer321",
    "playStartUpwardsSound",
    "cheerChimeSound",
    "startTimerHorn",
    "startTimerCd",
    "cheerSound",
    "themeLoopSound",
    "menuLoop",
    "buttonClick",
    "panelOpen",
    "panelClose",
    "goldCoin",
    "levelUp",
    "levelBonus",
    "bigWinGold",
    "bigWinGoldTriple",
    "buttonBuy",
    "swoosh",
    "newCupOpens",
    "popBurst",
    "punch",
    "punchWhoosh",
    "hit",
    "grab",
    "throw",
    "stun",
    "death",
    "respawn",
    "footstep",
    "jump",
    "splash",
    "goalNet",
    "whistle",
    "score",
    "scoreNeg",
    "localScore",
    "fail",
    "win",
    "lose",
    "explosion",
    "gunshot",
    "bulletHit",
    "engineLoop",
    "chickenCluck",
    "chickenGrab",
    "chickenSquawk",
    "cashRustle",
    "diceRoll",
    "diceLand",
    "chestOpen",
    "keyGet",
    "trophyGet",
    "cannonFire",
    "boing",
    "conveyor",
    "tick",
    "endGameSound",
    "endGameSound_1",
    "endGameSoundBasketball",
    "giggle",
    "happy",
    "happyHum",
    "yeeha",
    "fallScream",
    "crowdMurmur",
    "pain",
    "dizzy",
    "getUp",
    "laugh",
    "ballKick",
    "ballKickSoft",
    "ballPost",
    "goalHorn",
    "carCrash_1",
    "carCrash_2",
    "carCrash_3",
    "carHorn1",
    "carHorn2",
    "carHorn3",
    "trafficRumble",
    "tankShot",
    "emptyClick",
    "bulletBlast",
    "shellBlast",
    "pistonHiss",
    "pendulumSwoosh",
    "liftWhirr",
    "machineHum",
    "gameClickSound",
    "sumoHitSumo",
    "sumoWalkSound",
    "scoreSumoSound",
    "hitHurtSound",
    "tankFiring",
    "tankBlownUp",
    "tankWalkSound",
    "scoreTankSound",
    "boostSound",
    "cashSound",
    "coinSpending",
    "takeWoodSound",
    "popSound",
    "fireIncreaseSound",
    "scoreSoccerWistleSound",
    "scoreSoccerWistleEndSound",
    "scoreGoalNetSound",
    "serviceBell",
    "dongSound",
    "timerSound",
    "hurtSound",
    "mealTakenSound",
    "swooshSound",
    "boomBalloonSound",
    "diceSound",
    "deadSound",
    "plus3KeysSound",
    "tileTakeSound",
    "plusThrophySound",
    "crowdPleasureSound",
    "tileChangeSound",
    "nextTurnSound",
    "nextTurnSound_1",
};

/// Clips played on a looping source: they join end to start, so they carry no fades.
bool loops(const std::string& name) {
  return name == "themeLoopSound" || name == "menuLoop" || name == "engineLoop" || name == "conveyor" ||
         name == "crowdMurmur" || name == "machineHum" || name == "tankWalkSound";
}

/// How the game plays the clips that it plays louder than their own level: at a larger scale, or
/// as copies started at once. Everything else plays at its level or below.
struct Loud {
  float scale = 1;
  int copies = 1;
};
Loud howLoud(const std::string& name) {
  if (name == "goldCoin") return {.scale = 5};  // the coins' shower
  if (name == "newCupOpens") return {.scale = 2};
  if (name == "buttonBuy") return {.copies = 10};  // a purchase
  return {};
}

/// Every named clip, made as the game makes it (once: the table takes a while to render).
const std::map<std::string, eng::ClipPtr>& allClips() {
  static const std::map<std::string, eng::ClipPtr> clips = [] {
    eng::Audio audio(eng::AudioBackend::Silent);
    installSounds(audio);
    std::map<std::string, eng::ClipPtr> made;
    for (const char* name : kNamedClips) made[name] = audio.clip(name);
    return made;
  }();
  return clips;
}

TEST(SoundTable, EveryNamedClipExistsAndIsClean) {
  for (const auto& [name, clip] : allClips()) {
    SCOPED_TRACE(name);
    ASSERT_NE(clip, nullptr);
    const std::vector<float> s = clip->floats();
    ASSERT_GT(clip->length(), 0.01f);
    EXPECT_TRUE(eng::testing::allFinite(s));
    EXPECT_LE(peak(s), 1.0f);
    if (loops(name)) {
      EXPECT_LE(eng::testing::seamStep(s), eng::testing::largestStep(s));
    } else {
      EXPECT_LT(std::abs(s.front()), 1e-3f);
      EXPECT_LT(std::abs(s.back()), 1e-3f);
      EXPECT_LT(peak(eng::testing::head(s)), eng::testing::kRampCeiling);
      EXPECT_LT(peak(eng::testing::tail(s)), eng::testing::kRampCeiling);
    }
  }
}

// Levelled against one another: every clip sounds, none is far louder or quieter than the rest
// as the game plays them (the tunes sit lower by their volume, and clicks and ticks lower by their
// shortness).
TEST(SoundTable, ClipsAreLevelledAgainstOneAnother) {
  std::vector<std::pair<float, std::string>> levels;
  // Copies started together sound as one clip that much louder.
  for (const auto& [name, clip] : allClips())
    levels.emplace_back(loudestDb(clip->floats()) + 20 * std::log10(float(howLoud(name).copies)), name);
  std::sort(levels.begin(), levels.end());
  for (const auto& [db, name] : levels) {
    SCOPED_TRACE(name);
    EXPECT_GT(db, -30.0f);
    EXPECT_LT(db, -8.0f);
  }
  const float median = levels[levels.size() / 2].first;
  EXPECT_LT(levels.back().first - median, 6.0f) << levels.back().second;
  EXPECT_LT(median - levels.front().first, 12.0f) << levels.front().second;
}

// Through the mixer as the game plays them, every clip of the table sounds and none reaches full
// scale: the headroom and the limiter hold.
TEST(SoundTable, EveryClipSoundsAndNoneClipsThroughTheMixer) {
  constexpr int kRate = 44100;
  eng::Audio audio(eng::AudioBackend::Loopback);
  ASSERT_TRUE(audio.hasDevice()) << "the loopback mix did not open";
  installSounds(audio);
  std::vector<std::string> names{"menuLoop", "themeLoopSound"};
  for (const auto& [name, recipe] : soundRecipes()) names.push_back(name);
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    const eng::ClipPtr clip = audio.clip(name);
    ASSERT_NE(clip, nullptr);
    const Loud how = howLoud(name);
    for (int k = 0; k < how.copies; ++k) audio.playOneShot(clip, how.scale);
    const std::vector<float> mix = audio.renderLoopback(int(clip->samples.size()) + kRate / 5);
    EXPECT_TRUE(eng::testing::allFinite(mix));
    EXPECT_LT(peak(mix), 0.999f);
    EXPECT_GT(loudestDb(mix), -30.0f) << "silent";
  }
}

// The menu's tune is the calmer: slower, and quieter in its drums and overall.
TEST(SoundTable, TheMenuTuneIsCalmerThanTheMatchTune) {
  const eng::Song menu = menuTune(), match = matchTune();
  EXPECT_LT(menu.bpm, match.bpm);
  const auto& clips = allClips();
  EXPECT_LT(loudestDb(clips.at("menuLoop")->floats()), loudestDb(clips.at("themeLoopSound")->floats()));
  // Both run 8 to 16 bars of four beats.
  for (const eng::Song* song : {&menu, &match}) {
    std::size_t steps = 0;
    for (const eng::Track& t : song->tracks) steps = std::max(steps, t.notes.size());
    const std::size_t bars = steps / std::size_t(song->stepsPerBeat * 4);
    EXPECT_GE(bars, 8u);
    EXPECT_LE(bars, 16u);
    for (const eng::Track& t : song->tracks)
      EXPECT_EQ(steps % t.notes.size(), 0u) << "a track that does not fit";
  }
}

}  // namespace
}  // namespace scenes::kit
