#pragma once
// The building blocks of the synthesiser: band-limited oscillators, biquad filters, envelopes,
// and the loudness measure that levels clips against one another.
#include <cstdint>
#include <span>
#include <vector>

#include "engine/audio/synth.h"

namespace eng::dsp {

/// One oscillator. Saw, square and pulse are band-limited at their edges, so high notes do not
/// alias. Every wave but noise starts at zero.
class Oscillator {
 public:
  Oscillator(Wave wave, float dutyCycle, std::uint64_t seed);
  /// The next sample, for a frequency given in cycles per sample.
  float next(double cyclesPerSample);

 private:
  Wave wave_;
  double duty_;
  double phase_;
  std::uint64_t noise_;
};

/// A second-order filter (transposed direct form II, double state so low cut-offs stay stable).
class Biquad {
 public:
  static Biquad lowPass(double hz, double sampleRate, double q = 0.7071);
  static Biquad highPass(double hz, double sampleRate, double q = 0.7071);
  /// Peak gain 1 at the centre, for formant resonators.
  static Biquad bandPass(double hz, double sampleRate, double q);
  static Biquad highShelf(double hz, double sampleRate, double q, double gainDb);
  /// Takes another filter's coefficients and keeps this one's state (for sweeps).
  void retune(const Biquad& other);
  float process(float x);

 private:
  double b0_ = 1, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
  double z1_ = 0, z2_ = 0;
};

/// The envelope's gain `t` seconds into a sound of `length` seconds: a linear attack, an
/// exponential decay to the sustain level, and a release that ends at exactly zero at `length`.
float envelopeGain(const Envelope& envelope, float t, float length);

/// Renders one layer on its own, `length` seconds long (the layer's own length unless given).
/// `transpose` multiplies both ends of the pitch slide.
std::vector<float> renderLayer(const Layer& layer, int sampleRate, std::uint64_t seed, float transpose = 1,
                               float length = -1);

/// A loudness figure: the RMS of the loudest 100 ms, weighted as the ear hears (quieter lows,
/// louder highs). Shorter sounds count as padded with silence, as they sound quieter.
float loudness(std::span<const float> samples, int sampleRate);

/// Scales to the common loudness, then by `volume`, keeping peaks at or below kPeakCeiling.
void level(std::vector<float>& samples, int sampleRate, float volume);

/// Raised-cosine fades over the first and last few milliseconds.
void fadeEnds(std::vector<float>& samples, int sampleRate);

constexpr float kTargetLoudness = 0.18f;
constexpr float kPeakCeiling = 0.95f;
constexpr float kFadeInSeconds = 0.005f;
constexpr float kFadeOutSeconds = 0.010f;

}  // namespace eng::dsp
