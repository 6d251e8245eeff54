#include "engine/audio/synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/audio/detail/dsp.h"

namespace eng {
namespace {

/// How long a looped recipe runs past its end, to be crossfaded into its start.
constexpr double kLoopCrossfade = 0.1;

/// A broken recipe (a NaN in a field) is heard as silence, never as a burst.
void silenceNonFinite(std::vector<float>& samples) {
  if (!std::all_of(samples.begin(), samples.end(), [](float x) { return std::isfinite(x); }))
    std::fill(samples.begin(), samples.end(), 0.0f);
}

/// Folds everything past `loopSamples` onto the start: the start fades in under the run-on, so
/// the first sample follows on from the last.
void foldLoop(std::vector<float>& samples, std::size_t loopSamples) {
  const std::size_t overlap = samples.size() - loopSamples;
  for (std::size_t i = 0; i < overlap; ++i) {
    const double s = std::sin(std::numbers::pi / 2 * double(i) / double(overlap));
    const float in = float(s * s);
    samples[i] = samples[i] * in + samples[loopSamples + i] * (1 - in);
  }
  samples.resize(loopSamples);
}

}  // namespace

std::vector<float> synthesise(const Recipe& recipe, int sampleRate) {
  double end = 0;
  for (const Layer& layer : recipe.layers)
    if (layer.length > 0) end = std::max(end, double(std::max(layer.start, 0.0f)) + layer.length);
  const auto samples = std::size_t(std::lround(end * sampleRate));
  // A loop's layers that reach its end run on, and only they are crossfaded into its start:
  // events inside the loop (the firing of an engine) keep their level.
  const double runOn = recipe.loop ? std::min(kLoopCrossfade, end / 4) : 0;
  std::vector<float> mix(samples, 0.0f);
  std::vector<float> sustained(recipe.loop ? std::size_t(std::lround((end + runOn) * sampleRate)) : 0, 0.0f);

  std::uint64_t seed = 0;
  for (const Layer& layer : recipe.layers) {
    ++seed;  // each layer its own noise, the same on every render
    if (!(layer.length > 0)) continue;
    const double start = std::max(layer.start, 0.0f);
    const bool runsOn = recipe.loop && start + layer.length >= end - 0.5 / sampleRate;
    const std::vector<float> part =
        dsp::renderLayer(layer, sampleRate, seed, 1, layer.length + float(runsOn ? runOn : 0));
    std::vector<float>& into = runsOn ? sustained : mix;
    const auto offset = std::size_t(std::lround(start * sampleRate));
    for (std::size_t i = 0; i < part.size() && offset + i < into.size(); ++i) into[offset + i] += part[i];
  }
  if (recipe.loop) {
    foldLoop(sustained, samples);
    for (std::size_t i = 0; i < samples; ++i) mix[i] += sustained[i];
  }
  silenceNonFinite(mix);
  if (!recipe.loop) dsp::fadeEnds(mix, sampleRate);
  dsp::level(mix, sampleRate, recipe.volume);
  return mix;
}

}  // namespace eng
