// The party board: the step onto a tile, a player's turn, a death on the spikes, and the board's
// names for the dice, key, cup and crowd clips that the rest of the game already has.
#include <algorithm>

#include "scenes/kit/sound_helpers.h"

namespace scenes::kit::sound {
namespace {

/// Stepping onto a tile: a hollow wooden tock with a short rising blip over it.
Recipe tileStep() {
  Recipe r{.layers = {{.wave = Wave::Triangle,
                       .startHz = 520,
                       .endHz = 300,
                       .volume = 0.8f,
                       .length = 0.12f,
                       .envelope = struck(0.1f),
                       .lowPassHz = 2500},
                      {.wave = Wave::Sine,
                       .startHz = hz("E6"),
                       .endHz = hz("B6"),
                       .volume = 0.35f,
                       .start = 0.02f,
                       .length = 0.1f,
                       .envelope = struck(0.09f)}}};
  return r;
}

/// Someone's go: a bright call of two or three rising notes.
Recipe turnCall(std::initializer_list<const char*> notes) {
  Recipe r;
  float at = 0;
  for (const char* note : notes) {
    r.layers.push_back({.wave = Wave::Pulse,
                        .startHz = hz(note),
                        .endHz = hz(note),
                        .volume = 0.35f,
                        .start = at,
                        .length = 0.12f,
                        .envelope = plucked(0.06f, 0.4f, 0.05f),
                        .lowPassHz = 3800,
                        .dutyCycle = 0.3f});
    addBell(r, hz(note) * 2, at, 0.3f, 0.3f);
    at += 0.1f;
  }
  return r;
}

/// Down on the spikes: a sad trombone sliding down in three steps and a last long wobble.
Recipe spikedDown() {
  Recipe r;
  const char* notes[] = {"D4", "C#4", "C4"};
  for (int k = 0; k < 3; ++k)
    r.layers.push_back({.wave = Wave::Saw,
                        .startHz = hz(notes[k]),
                        .endHz = hz(notes[k]) * 0.98f,
                        .volume = 0.5f,
                        .start = 0.28f * float(k),
                        .length = 0.26f,
                        .envelope = held(0.02f, 0.06f),
                        .lowPassHz = 1600,
                        .formantsHz = {500, 1000, 2400}});
  r.layers.push_back({.wave = Wave::Saw,
                      .startHz = hz("B3"),
                      .endHz = hz("A3"),
                      .volume = 0.55f,
                      .start = 0.84f,
                      .length = 0.8f,
                      .envelope = held(0.02f, 0.3f),
                      .lowPassHz = 1400,
                      .vibratoHz = 6,
                      .vibratoDepth = 0.5f,
                      .formantsHz = {500, 1000, 2400}});
  return r;
}

/// Picking something up from a tile: a soft pop and a glint.
Recipe tileTake() {
  Recipe r{.layers = {{.wave = Wave::Sine,
                       .startHz = 300,
                       .endHz = 900,
                       .volume = 0.6f,
                       .length = 0.08f,
                       .envelope = struck(0.07f)}}};
  addBell(r, hz("G6"), 0.05f, 0.3f, 0.4f);
  return r;
}

/// The same recipe under the board's name.
void alias(Recipes& out, const std::string& name, const std::string& of) {
  const auto found =
      std::find_if(out.begin(), out.end(), [&](const auto& entry) { return entry.first == of; });
  if (found != out.end()) out.emplace_back(name, Recipe(found->second));
}

}  // namespace

void addBoardSounds(Recipes& out) {
  out.emplace_back("tileChangeSound", tileStep());
  out.emplace_back("nextTurnSound", turnCall({"C5", "G5"}));
  out.emplace_back("nextTurnSound_1", turnCall({"E5", "A5", "C6"}));
  out.emplace_back("deadSound", spikedDown());
  out.emplace_back("tileTakeSound", tileTake());
  alias(out, "diceSound", "diceRoll");
  alias(out, "plus3KeysSound", "keyGet");
  alias(out, "plusThrophySound", "trophyGet");
  alias(out, "crowdPleasureSound", "cheerSound");
}

}  // namespace scenes::kit::sound
