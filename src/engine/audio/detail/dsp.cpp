#include "engine/audio/detail/dsp.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace eng::dsp {
namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;
// Shortest attack and release: anything quicker is heard as a click.
constexpr float kMinAttack = 0.001f;
constexpr float kMinRelease = 0.002f;
// Filters above this fraction of the sample rate are left out rather than mistuned.
constexpr double kHighestCutoff = 0.45;
// A swept filter is retuned this often, in samples.
constexpr int kSweepInterval = 16;
constexpr float kLoudnessWindow = 0.1f;

/// The correction that removes the step of a naive edge (polynomial band-limited step).
double edgeCorrection(double t, double dt) {
  if (dt <= 0) return 0;
  if (t < dt) {
    t /= dt;
    return t + t - t * t - 1;
  }
  if (t > 1 - dt) {
    t = (t - 1) / dt;
    return t * t + t + t + 1;
  }
  return 0;
}

double clampCutoff(double hz, double sampleRate) { return std::clamp(hz, 1.0, kHighestCutoff * sampleRate); }

/// Vowel-like resonances in parallel; higher formants are quieter, as in a voice.
struct FormantBank {
  std::vector<Biquad> filters;
  std::vector<float> weights;

  FormantBank(const std::vector<float>& formantsHz, double sampleRate) {
    float weight = 1;
    for (float hz : formantsHz) {
      const double bandwidth = 60 + 0.08 * hz;
      filters.push_back(Biquad::bandPass(hz, sampleRate, hz / bandwidth));
      weights.push_back(weight);
      weight *= 0.6f;
    }
  }
  float process(float x) {
    float y = 0;
    for (std::size_t k = 0; k < filters.size(); ++k) y += weights[k] * filters[k].process(x);
    return y;
  }
};

}  // namespace

Oscillator::Oscillator(Wave wave, float dutyCycle, std::uint64_t seed)
    : wave_(wave),
      duty_(std::clamp(double(dutyCycle), 0.02, 0.98)),
      // A saw is at zero half way through its cycle; the others start there.
      phase_(wave == Wave::Saw ? 0.5 : 0.0),
      noise_(seed * 0x9E3779B97F4A7C15ull + 0x2545F4914F6CDD1Dull) {}

float Oscillator::next(double cyclesPerSample) {
  const double dt = std::clamp(cyclesPerSample, 0.0, 0.49);
  const double p = phase_;
  phase_ += dt;
  if (phase_ >= 1) phase_ -= 1;
  switch (wave_) {
    case Wave::Sine:
      return float(std::sin(kTwoPi * p));
    case Wave::Triangle: {
      const double q = std::fmod(p + 0.75, 1.0);
      return float(4 * std::abs(q - 0.5) - 1);
    }
    case Wave::Saw:
      return float(2 * p - 1 - edgeCorrection(p, dt));
    case Wave::Square:
    case Wave::Pulse: {
      const double duty = wave_ == Wave::Square ? 0.5 : duty_;
      double v = p < duty ? 1 : -1;
      v += edgeCorrection(p, dt);
      v -= edgeCorrection(std::fmod(p + 1 - duty, 1.0), dt);
      return float(v - (2 * duty - 1));  // without the offset of an uneven duty cycle
    }
    case Wave::Noise: {
      noise_ ^= noise_ >> 12;
      noise_ ^= noise_ << 25;
      noise_ ^= noise_ >> 27;
      const std::uint64_t bits = (noise_ * 0x2545F4914F6CDD1Dull) >> 40;  // 24 bits
      return float(double(bits) / double(1u << 23) - 1);
    }
  }
  return 0;
}

Biquad Biquad::lowPass(double hz, double sampleRate, double q) {
  const double w = kTwoPi * clampCutoff(hz, sampleRate) / sampleRate;
  const double alpha = std::sin(w) / (2 * q), c = std::cos(w), a0 = 1 + alpha;
  Biquad f;
  f.b0_ = (1 - c) / 2 / a0;
  f.b1_ = (1 - c) / a0;
  f.b2_ = f.b0_;
  f.a1_ = -2 * c / a0;
  f.a2_ = (1 - alpha) / a0;
  return f;
}

Biquad Biquad::highPass(double hz, double sampleRate, double q) {
  const double w = kTwoPi * clampCutoff(hz, sampleRate) / sampleRate;
  const double alpha = std::sin(w) / (2 * q), c = std::cos(w), a0 = 1 + alpha;
  Biquad f;
  f.b0_ = (1 + c) / 2 / a0;
  f.b1_ = -(1 + c) / a0;
  f.b2_ = f.b0_;
  f.a1_ = -2 * c / a0;
  f.a2_ = (1 - alpha) / a0;
  return f;
}

Biquad Biquad::bandPass(double hz, double sampleRate, double q) {
  const double w = kTwoPi * clampCutoff(hz, sampleRate) / sampleRate;
  const double alpha = std::sin(w) / (2 * q), c = std::cos(w), a0 = 1 + alpha;
  Biquad f;
  f.b0_ = alpha / a0;
  f.b1_ = 0;
  f.b2_ = -alpha / a0;
  f.a1_ = -2 * c / a0;
  f.a2_ = (1 - alpha) / a0;
  return f;
}

Biquad Biquad::highShelf(double hz, double sampleRate, double q, double gainDb) {
  const double a = std::pow(10.0, gainDb / 40), w = kTwoPi * clampCutoff(hz, sampleRate) / sampleRate;
  const double alpha = std::sin(w) / (2 * q), c = std::cos(w), root = 2 * std::sqrt(a) * alpha;
  const double a0 = (a + 1) - (a - 1) * c + root;
  Biquad f;
  f.b0_ = a * ((a + 1) + (a - 1) * c + root) / a0;
  f.b1_ = -2 * a * ((a - 1) + (a + 1) * c) / a0;
  f.b2_ = a * ((a + 1) + (a - 1) * c - root) / a0;
  f.a1_ = 2 * ((a - 1) - (a + 1) * c) / a0;
  f.a2_ = ((a + 1) - (a - 1) * c - root) / a0;
  return f;
}

void Biquad::retune(const Biquad& other) {
  b0_ = other.b0_;
  b1_ = other.b1_;
  b2_ = other.b2_;
  a1_ = other.a1_;
  a2_ = other.a2_;
}

float Biquad::process(float x) {
  const double y = b0_ * x + z1_;
  z1_ = b1_ * x - a1_ * y + z2_;
  z2_ = b2_ * x - a2_ * y;
  return float(y);
}

float envelopeGain(const Envelope& envelope, float t, float length) {
  if (t <= 0 || t >= length) return 0;
  const float attack = std::max(envelope.attack, kMinAttack);
  float gain = 0;
  if (t < attack) {
    gain = t / attack;
  } else {
    const float sustain = std::clamp(envelope.sustain, 0.0f, 1.0f);
    // Four time constants: at the end of the decay the level is within 2% of the sustain.
    gain =
        envelope.decay > 0 ? sustain + (1 - sustain) * std::exp(-4 * (t - attack) / envelope.decay) : sustain;
  }
  const float release = std::min(std::max(envelope.release, kMinRelease), length);
  if (const float left = length - t; left < release) gain *= (left / release) * (left / release);
  return gain;
}

std::vector<float> renderLayer(const Layer& layer, int sampleRate, std::uint64_t seed, float transpose,
                               float length) {
  if (length < 0) length = layer.length;
  const long count = std::lround(double(std::max(length, 0.0f)) * sampleRate);
  std::vector<float> out(std::size_t(std::max(count, 0L)));
  if (out.empty()) return out;

  const double rate = sampleRate;
  const double startHz = std::max(double(layer.startHz) * transpose, 0.0);
  const double endHz = std::max(double(layer.endHz) * transpose, 0.0);
  const double slideLog = startHz > 0 && endHz > 0 ? std::log(endHz / startHz) : 0;
  const double slideSamples = std::max(1.0, double(layer.slideTime > 0 ? layer.slideTime : length) * rate);

  Oscillator oscillator(layer.wave, layer.dutyCycle, seed);
  FormantBank formants(layer.formantsHz, rate);
  double sourceEnergy = 0, formantEnergy = 0;

  const bool highPass = layer.highPassHz > 20;
  Biquad highPassFilter = Biquad::highPass(layer.highPassHz, rate);
  const bool sweep = layer.lowPassEndHz > 0 && layer.lowPassEndHz != layer.lowPassHz;
  const bool lowPass = sweep || layer.lowPassHz < kHighestCutoff * rate;
  const double lowPassLog =
      sweep ? std::log(double(layer.lowPassEndHz) / std::max(layer.lowPassHz, 1.0f)) : 0;
  Biquad lowPassFilter = Biquad::lowPass(layer.lowPassHz, rate);

  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = double(i) / rate;
    double hz =
        slideLog == 0 ? startHz : startHz * std::exp(slideLog * std::min(double(i) / slideSamples, 1.0));
    if (layer.vibratoDepth != 0 && layer.vibratoHz > 0)
      hz *= std::exp2(layer.vibratoDepth / 12.0 * std::sin(kTwoPi * layer.vibratoHz * t));
    float x = oscillator.next(hz / rate);
    if (!formants.filters.empty()) {
      sourceEnergy += double(x) * x;
      x = formants.process(x);
      formantEnergy += double(x) * x;
    }
    if (highPass) x = highPassFilter.process(x);
    if (lowPass) {
      if (sweep && i % kSweepInterval == 0)
        lowPassFilter.retune(
            Biquad::lowPass(layer.lowPassHz * std::exp(lowPassLog * double(i) / double(out.size())), rate));
      x = lowPassFilter.process(x);
    }
    out[i] = x * envelopeGain(layer.envelope, float(t), length) * layer.volume;
  }
  // Resonators pass only narrow bands; bring the voice back to the level of its source, so that
  // a layer's volume means the same with and without formants.
  if (formantEnergy > 0) {
    const float gain = float(std::sqrt(sourceEnergy / formantEnergy));
    for (float& x : out) x *= gain;
  }
  return out;
}

float loudness(std::span<const float> samples, int sampleRate) {
  if (samples.empty()) return 0;
  // The ear's weighting for loudness: a shelf of +4 dB above 1.7 kHz, and a cut below 38 Hz.
  // The window's energy is a running sum: a second pair of filters, a window behind the first,
  // gives back to the bit what leaves the window, so no buffer as long as the clip is needed.
  const Biquad shelf = Biquad::highShelf(1681.97, sampleRate, 0.7072, 4.0);
  const Biquad lowCut = Biquad::highPass(38.14, sampleRate, 0.5003);
  Biquad leadShelf = shelf, leadCut = lowCut, trailShelf = shelf, trailCut = lowCut;
  const std::size_t window = std::max<std::size_t>(1, std::size_t(kLoudnessWindow * sampleRate));
  double inWindow = 0, loudest = 0;
  for (std::size_t i = 0; i < samples.size(); ++i) {
    const double w = leadCut.process(leadShelf.process(samples[i]));
    inWindow += w * w;
    if (i >= window) {
      const double gone = trailCut.process(trailShelf.process(samples[i - window]));
      inWindow -= gone * gone;
    }
    if (i + 1 >= window) loudest = std::max(loudest, inWindow);
  }
  if (samples.size() < window) loudest = inWindow;  // shorter than a window: all of it
  return float(std::sqrt(loudest / double(window)));
}

void level(std::vector<float>& samples, int sampleRate, float volume) {
  float peak = 0;
  for (float x : samples) peak = std::max(peak, std::abs(x));
  const float loud = loudness(samples, sampleRate);
  if (peak <= 0 || loud <= 0) return;
  const float gain = std::min(kTargetLoudness / loud * std::max(volume, 0.0f), kPeakCeiling / peak);
  for (float& x : samples) x *= gain;
}

void fadeEnds(std::vector<float>& samples, int sampleRate) {
  const std::size_t n = samples.size();
  const std::size_t in = std::min(std::size_t(kFadeInSeconds * sampleRate), n / 2);
  const std::size_t out = std::min(std::size_t(kFadeOutSeconds * sampleRate), n / 2);
  auto gain = [](std::size_t i, std::size_t length) {
    const double s = std::sin(std::numbers::pi / 2 * double(i) / double(length));
    return float(s * s);
  };
  for (std::size_t i = 0; i < in; ++i) samples[i] *= gain(i, in);
  for (std::size_t i = 0; i < out; ++i) samples[n - 1 - i] *= gain(i, out);
}

}  // namespace eng::dsp
