/*
 * Turns note names and step patterns into semitone offsets and frequencies, and supplies formant
 * scaling, a repeatable scatter and a three-layer bell. Offsets count from A4, and melody and hz
 * both read names through semitones, so a change there moves tunes and effects alike. Only Scatter
 * keeps state between calls.
 */
#include "scenes/kit/sound_helpers.h"

#include <cctype>
#include <cmath>
#include <sstream>

namespace scenes::kit::sound {

// F#3 gives F = 5 - 9 = -4, the sharp makes it -3, and octave 3 takes off 12, so -15. The letter
// must be A to G, in either case, because it indexes the table directly.
int semitones(std::string_view note) {
  // Semitones of each letter above C, and C4 is 9 below A4.
  constexpr int kFromC[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
  if (note.size() < 2) return 0;
  int value = kFromC[std::toupper(note[0]) - 'A'] - 9;
  std::size_t at = 1;
  if (note[at] == '#')
    value += 1, ++at;
  else if (note[at] == 'b')
    value -= 1, ++at;
  const int octave = at < note.size() ? note[at] - '0' : 4;
  return value + (octave - 4) * 12;
}

float hz(std::string_view note) { return 440.0f * std::exp2(float(semitones(note)) / 12.0f); }

std::vector<int> melody(std::string_view text) {
  std::vector<int> notes;
  std::istringstream tokens{std::string(text)};
  for (std::string token; tokens >> token;) {
    if (token == ".")
      notes.push_back(eng::Track::kRest);
    else if (token == "-")
      notes.push_back(eng::Track::kHold);
    else
      notes.push_back(semitones(token));
  }
  return notes;
}

// A strike is stored as 0, the value melody gives for A4. Only a lower-case x counts.
std::vector<int> hits(std::string_view text) {
  std::vector<int> notes;
  for (char c : text)
    if (c != ' ') notes.push_back(c == 'x' ? 0 : eng::Track::kRest);
  return notes;
}

std::vector<float> scaled(const std::vector<float>& formants, float factor) {
  std::vector<float> out;
  for (float f : formants) out.push_back(f * factor);
  return out;
}

// The top 24 bits fit a float exactly. Each call advances the state, so a result depends on how
// many draws came before.
float Scatter::range(float low, float high) {
  state_ = state_ * 1664525u + 1013904223u;
  return low + (high - low) * float(state_ >> 8) / float(1u << 24);
}

void addBell(Recipe& recipe, float pitchHz, float start, float decay, float volume) {
  recipe.layers.push_back({.wave = Wave::Sine,
                           .startHz = pitchHz,
                           .endHz = pitchHz,
                           .volume = volume,
                           .start = start,
                           .length = decay,
                           .envelope = struck(decay)});
  recipe.layers.push_back({.wave = Wave::Sine,
                           .startHz = pitchHz * 3,
                           .endHz = pitchHz * 3,
                           .volume = volume * 0.3f,
                           .start = start,
                           .length = decay * 0.5f,
                           .envelope = struck(decay * 0.4f)});
  recipe.layers.push_back({.wave = Wave::Triangle,
                           .startHz = pitchHz * 2,
                           .endHz = pitchHz * 2,
                           .volume = volume * 0.25f,
                           .start = start,
                           .length = decay * 0.7f,
                           .envelope = struck(decay * 0.5f)});
}

}  // namespace scenes::kit::sound
