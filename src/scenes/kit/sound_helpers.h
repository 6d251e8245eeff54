#pragma once
// Shorthands for writing the sound table: envelopes by feel, note names, step patterns, vowels,
// and a fixed scatter for crowds and rattles.
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/audio/synth.h"

namespace scenes::kit::sound {

using eng::Envelope;
using eng::Layer;
using eng::Recipe;
using eng::Wave;
using Recipes = std::vector<std::pair<std::string, Recipe>>;

/// Struck: at full level at once, then dying away over `decay` seconds.
constexpr Envelope struck(float decay) {
  return {.attack = 0.001f, .decay = decay, .sustain = 0, .release = 0.02f};
}
/// Held: rises over `attack`, stays, and fades over `release` at the end of the layer.
constexpr Envelope held(float attack, float release) {
  return {.attack = attack, .decay = 0, .sustain = 1, .release = release};
}
/// A plucked or blown note: a quick rise, a fall to `sustain`, a release at the end.
constexpr Envelope plucked(float decay, float sustain, float release) {
  return {.attack = 0.003f, .decay = decay, .sustain = sustain, .release = release};
}

/// "C5", "F#3", "Bb4": semitones from A4.
int semitones(std::string_view note);
/// The pitch of a note name, in Hz.
float hz(std::string_view note);
/// A melody, one token per step: note names, "." for a rest, "-" to hold the note before.
std::vector<int> melody(std::string_view text);
/// A drum line, one character per step: "x" strikes, anything else rests. Spaces are ignored.
std::vector<int> hits(std::string_view text);

/// Formants of sung vowels, in Hz.
namespace vowel {
inline const std::vector<float> a{800, 1150, 2900};
inline const std::vector<float> e{530, 1840, 2480};
inline const std::vector<float> i{300, 2200, 3000};
inline const std::vector<float> o{450, 800, 2830};
inline const std::vector<float> u{325, 700, 2530};
}  // namespace vowel
/// Formants moved by a factor: above 1 for smaller, higher voices.
std::vector<float> scaled(const std::vector<float>& formants, float factor);

/// The same scatter on every run, so that a crowd or a rattle always sounds alike.
class Scatter {
 public:
  explicit Scatter(std::uint32_t seed) : state_(seed) {}
  /// Uniform in [low, high).
  float range(float low, float high);
  std::size_t pick(std::size_t count) { return std::size_t(range(0, float(count))) % count; }

 private:
  std::uint32_t state_;
};

/// A bell or a chime: a sine with quieter, quicker partials an octave and a twelfth above it.
void addBell(Recipe& recipe, float pitchHz, float start, float decay, float volume);

void addInterfaceSounds(Recipes& out);
void addMatchSounds(Recipes& out);
void addActionSounds(Recipes& out);
void addPropSounds(Recipes& out);
void addVoiceSounds(Recipes& out);
/// Last: some of its clips are others under the board's names.
void addBoardSounds(Recipes& out);

}  // namespace scenes::kit::sound
