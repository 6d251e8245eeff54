// Songs: each note is rendered as a layer of its own and added at its step. A note that rings past
// the end of the loop is wrapped onto the start, so the clip played in a loop is exactly the tune
// played for ever, with no seam.
#include <algorithm>
#include <cmath>

#include "engine/audio/detail/dsp.h"
#include "engine/audio/synth.h"

namespace eng {
namespace {

bool isNote(int note) { return note != Track::kRest && note != Track::kHold; }

/// Steps a note at `step` sounds for: itself and the holds after it, round the loop.
int heldSteps(const std::vector<int>& notes, std::size_t step, std::size_t loopSteps) {
  int held = 1;
  for (std::size_t k = 1; k < loopSteps; ++k) {
    const std::size_t next = (step + k) % loopSteps;
    if (notes[next % notes.size()] != Track::kHold) break;
    ++held;
  }
  return held;
}

}  // namespace

std::vector<float> synthesise(const Song& song, int sampleRate) {
  std::size_t steps = 0;
  for (const Track& track : song.tracks) steps = std::max(steps, track.notes.size());
  if (steps == 0 || !(song.bpm > 0) || song.stepsPerBeat <= 0) return {};

  const double stepSeconds = 60.0 / (double(song.bpm) * song.stepsPerBeat);
  const auto loopSamples = std::size_t(std::lround(double(steps) * stepSeconds * sampleRate));
  if (loopSamples == 0) return {};
  std::vector<float> mix(loopSamples, 0.0f);

  for (std::size_t t = 0; t < song.tracks.size(); ++t) {
    const Track& track = song.tracks[t];
    if (track.notes.empty()) continue;
    Layer voice = track.voice;
    voice.volume *= track.volume;
    for (std::size_t step = 0; step < steps; ++step) {
      const int note = track.notes[step % track.notes.size()];
      if (!isNote(note)) continue;
      const float release = std::max(voice.envelope.release, 0.0f);
      const float length = float(heldSteps(track.notes, step, steps) * stepSeconds) + release;
      const std::vector<float> part =
          dsp::renderLayer(voice, sampleRate, (t + 1) * 100003 + step, float(std::exp2(note / 12.0)), length);
      const auto offset = std::size_t(std::lround(double(step) * stepSeconds * sampleRate));
      for (std::size_t i = 0; i < part.size(); ++i) mix[(offset + i) % loopSamples] += part[i];
    }
  }
  if (!std::all_of(mix.begin(), mix.end(), [](float x) { return std::isfinite(x); }))
    std::fill(mix.begin(), mix.end(), 0.0f);
  dsp::level(mix, sampleRate, song.volume);
  return mix;
}

}  // namespace eng
