#include "engine/audio/synth.h"

#include <gtest/gtest.h>

#include <span>
#include <string>
#include <utility>

#include "engine/audio/signal_measures.h"

namespace eng {
namespace {

using testing::crossingsPerSecond;
using testing::kRampCeiling;
using testing::loudestDb;
using testing::peak;

constexpr int kRate = 44100;

/// A bare layer at full sustain with the shortest attack and release the synth allows: the
/// harshest case for clicks at the ends.
Layer bare(Wave wave, float hz, float length) {
  return {.wave = wave,
          .startHz = hz,
          .endHz = hz,
          .length = length,
          .envelope = {.attack = 0, .decay = 0, .sustain = 1, .release = 0}};
}

struct Case {
  std::string name;
  Recipe recipe;
};

std::vector<Case> clickCases() {
  Layer late = bare(Wave::Square, 300, 0.2f);
  late.start = 0.3f;
  Layer voice = bare(Wave::Saw, 180, 0.4f);
  voice.formantsHz = {800, 1150, 2900};
  voice.vibratoHz = 6;
  voice.vibratoDepth = 1;
  Layer sweep = bare(Wave::Noise, 0, 0.3f);
  sweep.lowPassHz = 6000;
  sweep.lowPassEndHz = 200;
  sweep.highPassHz = 80;
  return {
      {"square", {.layers = {bare(Wave::Square, 220, 0.3f)}}},
      {"saw", {.layers = {bare(Wave::Saw, 3000, 0.1f)}}},
      {"pulse", {.layers = {bare(Wave::Pulse, 700, 0.1f)}}},
      {"noise", {.layers = {bare(Wave::Noise, 0, 0.2f)}}},
      {"loud and long", {.layers = {bare(Wave::Square, 100, 1.0f)}, .volume = 4}},
      {"a layer that starts late", {.layers = {bare(Wave::Sine, 500, 0.1f), late}}},
      {"formants", {.layers = {voice}}},
      {"filter sweep", {.layers = {sweep}}},
      {"as short as a tick", {.layers = {bare(Wave::Square, 1000, 0.016f)}}},
  };
}

// Every wave and filter starts and ends at rest, whatever the envelope asks, and no clip leaves
// the -1..1 range.
TEST(Synth, ClipsStartAndEndWithoutAClick) {
  for (const Case& c : clickCases()) {
    SCOPED_TRACE(c.name);
    const std::vector<float> s = synthesise(c.recipe, kRate);
    ASSERT_FALSE(s.empty());
    EXPECT_TRUE(testing::allFinite(s));
    EXPECT_LE(peak(s), 1.0f);
    EXPECT_GT(peak(s), 0.05f);
    EXPECT_LT(std::abs(s.front()), 1e-3f);
    EXPECT_LT(std::abs(s.back()), 1e-3f);
    EXPECT_LT(peak(testing::head(s)), kRampCeiling);
    EXPECT_LT(peak(testing::tail(s)), kRampCeiling);
  }
}

TEST(Synth, LengthAndNoiseAreTheSameOnEveryRender) {
  Layer later = bare(Wave::Noise, 0, 0.25f);
  later.start = 0.5f;
  const Recipe recipe{.layers = {bare(Wave::Noise, 0, 0.25f), later}};
  const std::vector<float> once = synthesise(recipe, kRate);
  EXPECT_EQ(once.size(), std::size_t(0.75 * kRate));
  EXPECT_EQ(once, synthesise(recipe, kRate));
  // Each layer has noise of its own: the second is no copy of the first.
  const std::span<const float> all(once);
  const auto first = all.subspan(kRate / 10, 1000), second = all.subspan(kRate / 2 + kRate / 10, 1000);
  EXPECT_FALSE(std::equal(first.begin(), first.end(), second.begin()));
}

// Quiet and loud recipes (50 dB apart) come out within a few dB of each other unless a
// peak would pass the ceiling. Recipe::volume then sets the level on top.
TEST(Synth, LevellingMakesClipsAlikeAndVolumeScalesThem) {
  Layer quietTone = bare(Wave::Sine, 440, 0.5f);
  quietTone.volume = 0.01f;
  Layer loudNoise = bare(Wave::Noise, 0, 1.5f);
  loudNoise.volume = 3;
  loudNoise.lowPassHz = 3000;
  const float tone = loudestDb(synthesise(Recipe{.layers = {quietTone}}, kRate));
  const float noise = loudestDb(synthesise(Recipe{.layers = {loudNoise}}, kRate));
  EXPECT_NEAR(tone, noise, 3.0f);  // the levelling hears highs as louder; this plain measure does not
  const float halved = loudestDb(synthesise(Recipe{.layers = {quietTone}, .volume = 0.5f}, kRate));
  EXPECT_NEAR(halved, tone - 6.02f, 0.1f);

  // A lone click cannot reach the common loudness without passing the ceiling: it stops there.
  const std::vector<float> click =
      synthesise(Recipe{.layers = {bare(Wave::Square, 2000, 0.004f)}, .volume = 5});
  EXPECT_NEAR(peak(click), 0.95f, 0.01f);
}

TEST(Synth, PitchSlidesExponentiallyFromStartToEnd) {
  Layer slide = bare(Wave::Sine, 200, 1.0f);
  slide.endHz = 800;
  const std::vector<float> s = synthesise(Recipe{.layers = {slide}}, kRate);
  const std::span<const float> all(s);
  const std::size_t tenth = kRate / 10;
  // Two crossings a cycle; each tenth of a second measures the mean pitch over it.
  const float first = crossingsPerSecond(all.subspan(tenth / 10, tenth)) / 2;
  const float middle = crossingsPerSecond(all.subspan(kRate / 2 - tenth / 2, tenth)) / 2;
  const float last = crossingsPerSecond(all.subspan(s.size() - tenth - tenth / 10, tenth)) / 2;
  EXPECT_NEAR(first, 200 * std::exp2(0.11f), 10);
  EXPECT_NEAR(middle, 400, 10);  // exponential: half way in time is half way in octaves
  EXPECT_NEAR(last, 800 * std::exp2(-0.11f), 25);

  Layer quick = slide;
  quick.slideTime = 0.1f;
  const std::vector<float> q = synthesise(Recipe{.layers = {quick}}, kRate);
  EXPECT_NEAR(crossingsPerSecond(std::span<const float>(q).subspan(kRate / 2 - tenth / 2, tenth)) / 2, 800,
              10);
}

TEST(Synth, FiltersShapeTheSpectrum) {
  auto brightness = [](Layer layer) {
    const std::vector<float> s = synthesise(Recipe{.layers = {layer}}, kRate);
    return crossingsPerSecond(std::span<const float>(s).subspan(kRate / 20, kRate / 5));
  };
  Layer noise = bare(Wave::Noise, 0, 0.4f);
  const float open = brightness(noise);
  Layer dark = noise;
  dark.lowPassHz = 400;
  Layer thin = noise;
  thin.highPassHz = 8000;
  Layer closing = noise;
  closing.lowPassHz = 8000;
  closing.lowPassEndHz = 100;
  EXPECT_LT(brightness(dark), open / 10);
  EXPECT_GT(brightness(thin), open * 1.2f);

  // A sweep that closes: bright at the start, dark at the end.
  const std::vector<float> s = synthesise(Recipe{.layers = {closing}}, kRate);
  const std::span<const float> all(s);
  EXPECT_GT(crossingsPerSecond(all.subspan(kRate / 100, kRate / 20)),
            4 * crossingsPerSecond(all.last(kRate / 20)));
}

// A voice's resonances lift the harmonics near its formants above those between them.
TEST(Synth, FormantsLiftTheirBands) {
  Layer plain = bare(Wave::Saw, 110, 0.5f);
  Layer voiced = plain;
  voiced.formantsHz = {800, 2400};
  auto ratio = [](const Layer& layer) {
    const std::vector<float> s = synthesise(Recipe{.layers = {layer}}, kRate);
    const std::span<const float> steady = std::span<const float>(s).subspan(kRate / 10, kRate / 4);
    return testing::amplitudeAt(steady, 770) / testing::amplitudeAt(steady, 1540);  // harmonics 7 and 14
  };
  EXPECT_GT(ratio(voiced), 4 * ratio(plain));
}

// A looped recipe played round and round has no seam: the last sample runs into the first as
// smoothly as any two neighbours inside the clip.
TEST(Synth, LoopedRecipesJoinWithoutASeam) {
  Layer hum = bare(Wave::Saw, 97, 1.0f);  // 97 cycles do not divide the second evenly
  Layer tick = bare(Wave::Noise, 0, 0.02f);
  tick.start = 0.5f;
  const Recipe loop{.layers = {hum, bare(Wave::Sine, 333, 1.0f), tick}, .loop = true};
  const std::vector<float> s = synthesise(loop, kRate);
  EXPECT_EQ(s.size(), std::size_t(kRate));
  EXPECT_LE(testing::seamStep(s), testing::largestStep(s));
  // No fade: the loop is at full level at its seam.
  EXPECT_GT(peak(testing::head(s)), 0.2f * peak(s));
}

Song oneTrack(std::vector<int> notes, Layer voice) {
  return {.bpm = 120, .stepsPerBeat = 4, .tracks = {{.voice = std::move(voice), .notes = std::move(notes)}}};
}

// Played in a loop, a song runs on through its seam: a note held across it, and the release of
// a last note that rings past the end, both continue at the start.
TEST(Synth, SongsLoopWithoutASeam) {
  Layer tone = bare(Wave::Sine, 440, 0);
  tone.envelope = {.attack = 0.01f, .decay = 0.1f, .sustain = 0.7f, .release = 0.4f};
  const int r = Track::kRest, h = Track::kHold;
  const struct {
    const char* name{};
    Song song;
  } cases[] = {
      {"held across the seam", oneTrack({-12, h, h, r, r, r, 0, h, h, h, h, h}, tone)},
      {"release past the end", oneTrack({r, r, r, r, r, r, r, 3}, tone)},
      {"two tracks of different lengths",
       {.bpm = 90,
        .tracks = {{.voice = tone, .notes = {0, h, h, 5}}, {.voice = tone, .notes = {7, h, r, r, r, 9}}}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<float> s = synthesise(c.song, kRate);
    std::size_t steps = 0;
    for (const Track& t : c.song.tracks) steps = std::max(steps, t.notes.size());
    EXPECT_EQ(s.size(), std::size_t(std::lround(double(steps) * 60 / (c.song.bpm * 4) * kRate)));
    EXPECT_TRUE(testing::allFinite(s));
    EXPECT_LE(peak(s), 1.0f);
    EXPECT_GT(std::abs(s.front()) + std::abs(s.back()), 0.01f);  // something really sounds at the seam
    EXPECT_LE(testing::seamStep(s), 1.05f * testing::largestStep(s));
  }
}

TEST(Synth, EmptyOrRestingSongsAreSilentNotBroken) {
  EXPECT_TRUE(synthesise(Song{}).empty());
  EXPECT_TRUE(synthesise(Song{.bpm = 0, .tracks = {{.notes = {0}}}}).empty());
  EXPECT_TRUE(synthesise(Song{.bpm = 1e9f, .tracks = {{.notes = {0}}}}).empty());  // shorter than a sample
  const std::vector<float> rests = synthesise(oneTrack({Track::kRest, Track::kHold}, {}));
  EXPECT_EQ(rests.size(), std::size_t(std::lround(2 * 0.125 * kRate)));
  EXPECT_EQ(peak(rests), 0.0f);
  EXPECT_TRUE(synthesise(Recipe{}).empty());
}

}  // namespace
}  // namespace eng
