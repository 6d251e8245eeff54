#include "engine/audio/audio.h"

#include <gtest/gtest.h>

#include <span>

#include "engine/audio/signal_measures.h"

namespace eng {
namespace {

using testing::amplitudeAt;
using testing::peak;

constexpr int kRate = 44100;

Layer tone(Wave wave, float hz, float length, float volume = 1) {
  return {.wave = wave,
          .startHz = hz,
          .endHz = hz,
          .volume = volume,
          .length = length,
          .envelope = {.attack = 0.005f, .decay = 0, .sustain = 1, .release = 0.02f}};
}

/// A loopback mixer with a few plain clips: loud ones that peak at the ceiling, quiet long tones
/// told apart by pitch.
struct Loopback {
  Audio audio{AudioBackend::Loopback};
  Loopback() {
    audio.setRecipes({
        {"blast", {.layers = {tone(Wave::Square, 110, 1.5f), tone(Wave::Noise, 0, 1.5f)}, .volume = 5}},
        {"low", {.layers = {tone(Wave::Sine, 200, 2)}, .volume = 0.2f}},
        {"middle", {.layers = {tone(Wave::Sine, 500, 2)}, .volume = 0.2f}},
        {"high", {.layers = {tone(Wave::Sine, 3000, 2)}, .volume = 0.2f}},
    });
  }
};

// Ten and more of the loudest clips, at the loudest volume, staggered and all at once: the limiter
// and the master's headroom keep every rendered sample within full scale, and the mix is loud.
TEST(Audio, ManyLoudOneShotsNeverClip) {
  Loopback mix;
  ASSERT_TRUE(mix.audio.hasDevice());
  const ClipPtr blast = mix.audio.clip("blast");
  std::vector<float> out;
  for (int k = 0; k < 12; ++k) {
    mix.audio.playOneShot(blast, 5, 1 + 0.03f * float(k));
    const std::vector<float> part = mix.audio.renderLoopback(kRate / 50);
    out.insert(out.end(), part.begin(), part.end());
  }
  for (int k = 0; k < 12; ++k) mix.audio.playOneShot(blast, 5);
  const std::vector<float> rest = mix.audio.renderLoopback(2 * kRate);
  out.insert(out.end(), rest.begin(), rest.end());
  EXPECT_TRUE(testing::allFinite(out));
  // The limiter's threshold is full scale; a float may land one step above it. Unlimited, this
  // mix peaks near 20.
  EXPECT_LE(peak(out), 1.0f + 1e-6f);
  EXPECT_GT(peak(out), 0.5f);
}

// The volume scale reaches past 1 (OpenAL caps gains at 1 unless told), and the master volume
// scales everything.
TEST(Audio, VolumeAndMasterScaleTheMix) {
  Loopback mix;
  const ClipPtr low = mix.audio.clip("low");
  auto level = [&](float volume, float master) {
    mix.audio.masterVolume = master;
    mix.audio.playOneShot(low, volume);
    const std::vector<float> out = mix.audio.renderLoopback(kRate / 2);
    mix.audio.renderLoopback(2 * kRate);  // let it end
    return amplitudeAt(std::span<const float>(out).subspan(kRate / 10), 200);
  };
  const float one = level(1, 1);
  ASSERT_GT(one, 0.01f);
  EXPECT_NEAR(level(3, 1) / one, 3, 0.15f);
  EXPECT_NEAR(level(1, 0.5f) / one, 0.5f, 0.05f);
  EXPECT_LT(level(1, 0), one / 1000);
  EXPECT_NEAR(level(9, 1) / one, 5, 0.3f);  // the scale stops at 5
}

// With ten voices busy, an eleventh one-shot takes the voice of the one started longest ago.
TEST(Audio, AnEleventhOneShotStealsTheOldest) {
  Loopback mix;
  mix.audio.playOneShot(mix.audio.clip("low"));
  mix.audio.renderLoopback(kRate / 100);
  for (int k = 0; k < 9; ++k) mix.audio.playOneShot(mix.audio.clip("middle"), 0.2f);
  const std::vector<float> before = mix.audio.renderLoopback(kRate / 5);
  mix.audio.playOneShot(mix.audio.clip("high"));
  const std::vector<float> after = mix.audio.renderLoopback(kRate / 5);

  const auto steady = [](const std::vector<float>& s) {
    return std::span<const float>(s).subspan(kRate / 20);
  };
  EXPECT_GT(amplitudeAt(steady(before), 200), 0.02f);
  EXPECT_LT(amplitudeAt(steady(after), 200), amplitudeAt(steady(before), 200) / 50);    // the oldest is gone
  EXPECT_GT(amplitudeAt(steady(after), 3000), 0.02f);                                   // the newest plays
  EXPECT_GT(amplitudeAt(steady(after), 500), 0.5f * amplitudeAt(steady(before), 500));  // the rest play on
}

TEST(Audio, AMissingClipIsNullAndPlaysNothing) {
  Loopback mix;
  EXPECT_EQ(mix.audio.clip("noSuchSound"), nullptr);
  EXPECT_EQ(mix.audio.clip("noSuchSound"), nullptr);
  mix.audio.playOneShot(mix.audio.clip("noSuchSound"), 5);
  EXPECT_TRUE(mix.audio.takePlayed().empty());
  EXPECT_EQ(peak(mix.audio.renderLoopback(kRate / 10)), 0.0f);
}

// Tools read what was played from a silent game as from one with sound: names in the order they
// were started, each taken once.
TEST(Audio, PlayedNamesAreRecordedWithoutADevice) {
  for (AudioBackend backend : {AudioBackend::Silent, AudioBackend::Loopback}) {
    Audio audio(backend);
    EXPECT_EQ(audio.hasDevice(), backend != AudioBackend::Silent);
    audio.setRecipes(
        {{"a", {.layers = {tone(Wave::Sine, 440, 0.1f)}}}, {"b", {.layers = {tone(Wave::Saw, 220, 0.1f)}}}});
    audio.playOneShot(audio.clip("b"));
    audio.playOneShot(audio.clip("a"), 5);
    audio.playOneShot(audio.clip("b"));
    EXPECT_EQ(audio.takePlayed(), (std::vector<std::string>{"b", "a", "b"}));
    EXPECT_TRUE(audio.takePlayed().empty());
    if (backend == AudioBackend::Silent) {
      EXPECT_EQ(audio.renderLoopback(100), std::vector<float>(100, 0.0f));
    }
  }
}

TEST(Audio, ClipsAreMadeOnceAndRemadeWhenTheTableChanges) {
  Audio audio(AudioBackend::Silent);
  audio.setRecipes({{"a", {.layers = {tone(Wave::Sine, 440, 0.1f)}}}});
  audio.setSong("tune", {.tracks = {{.voice = tone(Wave::Sine, 440, 0), .notes = {0, Track::kRest}}}});
  const ClipPtr a = audio.clip("a"), tune = audio.clip("tune");
  ASSERT_TRUE(a && tune);
  EXPECT_EQ(a->name, "a");
  EXPECT_NEAR(a->length(), 0.1f, 1e-4f);
  EXPECT_NEAR(tune->length(), 0.25f, 1e-4f);
  EXPECT_EQ(audio.clip("a"), a);

  audio.setRecipes({{"a", {.layers = {tone(Wave::Sine, 440, 0.3f)}}}});
  EXPECT_NEAR(audio.clip("a")->length(), 0.3f, 1e-4f);
  EXPECT_EQ(audio.clip("tune"), tune);
}

// Prepared on several threads, every clip is the one that a render on demand makes.
TEST(Audio, PreparedClipsMatchClipsMadeOnDemand) {
  const std::vector<std::pair<std::string, Recipe>> table = {
      {"a", {.layers = {tone(Wave::Noise, 0, 0.3f)}}},
      {"b", {.layers = {tone(Wave::Saw, 220, 0.2f), tone(Wave::Noise, 0, 0.1f)}, .volume = 0.5f}},
      {"c", {.layers = {tone(Wave::Square, 330, 0.4f)}}},
      {"d", {.layers = {tone(Wave::Pulse, 110, 0.1f)}}},
      {"e", {.layers = {tone(Wave::Triangle, 880, 0.5f)}}},
  };
  const Song song{
      .tracks = {{.voice = tone(Wave::Saw, 440, 0), .notes = {0, Track::kHold, 7, Track::kRest}}}};
  Audio prepared(AudioBackend::Silent), onDemand(AudioBackend::Silent);
  for (Audio* audio : {&prepared, &onDemand}) {
    audio->setRecipes(table);
    audio->setSong("tune", song);
  }
  const ClipPtr early = prepared.clip("c");
  prepared.prepare();
  EXPECT_EQ(prepared.clip("c"), early);  // made already: kept
  for (const char* name : {"a", "b", "c", "d", "e", "tune"}) {
    SCOPED_TRACE(name);
    const ClipPtr clip = prepared.clip(name);
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->name, name);
    EXPECT_EQ(clip->samples, onDemand.clip(name)->samples);
  }
  // A table changed while the threads still work: the new one is what plays.
  prepared.setRecipes(table);
  prepared.prepare();
  prepared.setRecipes({{"a", {.layers = {tone(Wave::Sine, 440, 0.05f)}}}});
  EXPECT_NEAR(prepared.clip("a")->length(), 0.05f, 1e-4f);
  EXPECT_EQ(prepared.clip("b"), nullptr);
  EXPECT_EQ(prepared.clip("tune")->samples, onDemand.clip("tune")->samples);
}

// Sound made by several Audio objects at once stays in each one's own mix.
TEST(Audio, TwoMixersDoNotHearEachOther) {
  Loopback first, second;
  first.audio.playOneShot(first.audio.clip("high"));
  EXPECT_EQ(peak(second.audio.renderLoopback(kRate / 10)), 0.0f);
  EXPECT_GT(peak(first.audio.renderLoopback(kRate / 10)), 0.01f);
}

}  // namespace
}  // namespace eng
