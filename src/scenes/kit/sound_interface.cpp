// Menus, panels and rewards: short, bright and friendly.
#include <cstdint>
#include <iterator>
#include <utility>

#include "scenes/kit/sound_helpers.h"

namespace scenes::kit::sound {
namespace {

Recipe buttonClick() {
  return {.layers =
              {
                  {.wave = Wave::Sine,
                   .startHz = 1900,
                   .endHz = 1100,
                   .length = 0.035f,
                   .envelope = struck(0.03f)},
                  {.wave = Wave::Noise,
                   .volume = 0.5f,
                   .length = 0.012f,
                   .envelope = struck(0.01f),
                   .highPassHz = 3000},
              },
          .volume = 0.7f};
}

/// A soft whoosh with a gliding tone: up for opening, down for closing.
Recipe panelSlide(bool opening) {
  const float low = 420, high = 840;
  return {.layers =
              {
                  {.wave = Wave::Noise,
                   .volume = 0.6f,
                   .length = 0.22f,
                   .envelope = held(0.06f, 0.12f),
                   .lowPassHz = opening ? 600.0f : 4000.0f,
                   .highPassHz = 200,
                   .lowPassEndHz = opening ? 4000.0f : 600.0f},
                  {.wave = Wave::Triangle,
                   .startHz = opening ? low : high,
                   .endHz = opening ? high : low,
                   .volume = 0.5f,
                   .length = 0.16f,
                   .envelope = plucked(0.1f, 0.3f, 0.06f)},
              },
          .volume = 0.6f};
}

/// The classic pick-up: a short low ping leaping a fourth to a long high one.
Recipe goldCoin() {
  Recipe r{.layers = {
               {.wave = Wave::Square,
                .startHz = hz("B5"),
                .endHz = hz("B5"),
                .volume = 0.5f,
                .length = 0.075f,
                .envelope = held(0.002f, 0.01f),
                .lowPassHz = 6000},
               {.wave = Wave::Square,
                .startHz = hz("E6"),
                .endHz = hz("E6"),
                .volume = 0.5f,
                .start = 0.07f,
                .length = 0.42f,
                .envelope = plucked(0.35f, 0, 0.05f),
                .lowPassHz = 7000},
           }};
  addBell(r, hz("E7"), 0.07f, 0.3f, 0.25f);
  return r;
}

/// A quick rising arpeggio and a held, shimmering top note.
Recipe levelUp() {
  Recipe r;
  const char* notes[] = {"C5", "E5", "G5", "C6"};
  for (int k = 0; k < 4; ++k)
    r.layers.push_back({.wave = Wave::Pulse,
                        .startHz = hz(notes[k]),
                        .endHz = hz(notes[k]),
                        .volume = 0.45f,
                        .start = 0.08f * float(k),
                        .length = k == 3 ? 0.6f : 0.1f,
                        .envelope = k == 3 ? plucked(0.2f, 0.5f, 0.3f) : held(0.003f, 0.02f),
                        .lowPassHz = 5000,
                        .vibratoHz = k == 3 ? 6.0f : 0.0f,
                        .vibratoDepth = 0.2f,
                        .dutyCycle = 0.3f});
  addBell(r, hz("C7"), 0.24f, 0.5f, 0.2f);
  return r;
}

/// Sparkles: a fast run of high chimes up and back.
Recipe levelBonus() {
  Recipe r;
  const char* notes[] = {"G6", "C7", "E7", "G7", "E7", "C7", "G7"};
  for (int k = 0; k < 7; ++k) addBell(r, hz(notes[k]), 0.06f * float(k), k == 6 ? 0.6f : 0.25f, 0.35f);
  r.layers.push_back({.wave = Wave::Triangle,
                      .startHz = hz("C5"),
                      .endHz = hz("C5"),
                      .volume = 0.3f,
                      .length = 0.7f,
                      .envelope = plucked(0.3f, 0.3f, 0.3f)});
  return r;
}

/// Coins landing in a pile: bright pings at scattered pitches, quick at first and thinning out,
/// over a soft shimmer. `coins` sets how long it rains.
Recipe coinShower(int coins, std::uint32_t seed) {
  Recipe r;
  Scatter scatter(seed);
  const char* pings[] = {"E6", "G#6", "B6", "E7", "C#7", "F#7"};
  float at = 0;
  for (int k = 0; k < coins; ++k) {
    const float pitch = hz(pings[scatter.pick(std::size(pings))]) * scatter.range(0.985f, 1.015f);
    addBell(r, pitch, at, scatter.range(0.12f, 0.22f), scatter.range(0.22f, 0.32f));
    // A metal click at each landing.
    r.layers.push_back({.wave = Wave::Noise,
                        .volume = 0.18f,
                        .start = at,
                        .length = 0.02f,
                        .envelope = struck(0.015f),
                        .highPassHz = 6000});
    at += 0.035f + 0.012f * float(k) * scatter.range(0.6f, 1.2f);
  }
  r.layers.push_back({.wave = Wave::Noise,
                      .volume = 0.12f,
                      .length = at + 0.2f,
                      .envelope = held(0.05f, 0.25f),
                      .highPassHz = 7000});
  return r;
}

/// The coin shower of a plain reward, with a bright two-note "ta-da" on top.
Recipe bigWinGold() {
  Recipe r = coinShower(9, 7);
  for (auto [note, at] : {std::pair{"C6", 0.0f}, std::pair{"G6", 0.09f}})
    r.layers.push_back({.wave = Wave::Pulse,
                        .startHz = hz(note),
                        .endHz = hz(note),
                        .volume = 0.3f,
                        .start = at,
                        .length = at > 0 ? 0.35f : 0.09f,
                        .envelope = plucked(0.15f, 0.4f, 0.12f),
                        .lowPassHz = 5000,
                        .dutyCycle = 0.25f});
  r.volume = 0.8f;
  return r;
}

/// Three times the coins: a longer shower under a rising major arpeggio.
Recipe bigWinGoldTriple() {
  Recipe r = coinShower(20, 11);
  const char* notes[] = {"C6", "E6", "G6", "C7"};
  for (int k = 0; k < 4; ++k)
    r.layers.push_back({.wave = Wave::Pulse,
                        .startHz = hz(notes[k]),
                        .endHz = hz(notes[k]),
                        .volume = 0.3f,
                        .start = 0.1f * float(k),
                        .length = k == 3 ? 0.5f : 0.1f,
                        .envelope = k == 3 ? plucked(0.2f, 0.5f, 0.25f) : held(0.003f, 0.02f),
                        .lowPassHz = 5000,
                        .dutyCycle = 0.25f});
  r.volume = 0.8f;
  return r;
}

/// A dry clock tick: a knock high up with a little rattle.
Recipe tick() {
  return {.layers =
              {
                  {.wave = Wave::Sine,
                   .startHz = 3200,
                   .endHz = 2600,
                   .length = 0.035f,
                   .envelope = struck(0.03f)},
                  {.wave = Wave::Triangle,
                   .startHz = 1400,
                   .endHz = 1300,
                   .volume = 0.5f,
                   .length = 0.03f,
                   .envelope = struck(0.025f)},
                  {.wave = Wave::Noise,
                   .volume = 0.4f,
                   .length = 0.008f,
                   .envelope = struck(0.006f),
                   .highPassHz = 4000},
              },
          .volume = 0.6f};
}

/// A purchase: a cash-register "ka-ching", a low thump and two bright pings. The menu starts ten
/// copies at once for a louder buy, so the clip is levelled for the ten together.
Recipe buttonBuy() {
  Recipe r{.layers =
               {
                   {.wave = Wave::Noise,
                    .volume = 0.4f,
                    .length = 0.05f,
                    .envelope = struck(0.04f),
                    .lowPassHz = 2500,
                    .highPassHz = 400},
                   {.wave = Wave::Sine,
                    .startHz = 180,
                    .endHz = 90,
                    .volume = 0.5f,
                    .length = 0.09f,
                    .envelope = struck(0.08f)},
               },
           .volume = 0.06f};
  addBell(r, hz("A6"), 0.05f, 0.2f, 0.3f);
  addBell(r, hz("E7"), 0.11f, 0.35f, 0.3f);
  return r;
}

/// Air rushing past: noise swept up and back down.
Recipe swoosh() {
  return {.layers = {{.wave = Wave::Noise,
                      .volume = 0.7f,
                      .length = 0.3f,
                      .envelope = held(0.12f, 0.16f),
                      .lowPassHz = 500,
                      .highPassHz = 150,
                      .lowPassEndHz = 3500}},
          .volume = 0.5f};
}

/// Something new unlocked: a warm chord swelling under a rising run of chimes.
Recipe newCupOpens() {
  Recipe r;
  for (const char* note : {"C5", "E5", "G5"})
    r.layers.push_back({.wave = Wave::Triangle,
                        .startHz = hz(note),
                        .endHz = hz(note),
                        .volume = 0.3f,
                        .length = 0.8f,
                        .envelope = plucked(0.3f, 0.4f, 0.35f)});
  const char* run[] = {"C6", "E6", "G6", "C7"};
  for (int k = 0; k < 4; ++k) addBell(r, hz(run[k]), 0.07f * float(k), k == 3 ? 0.6f : 0.2f, 0.3f);
  r.volume = 0.6f;
  return r;
}

/// A balloon-like pop: a click of noise and a quick falling blip.
Recipe popBurst() {
  return {.layers =
              {
                  {.wave = Wave::Noise,
                   .volume = 0.8f,
                   .length = 0.03f,
                   .envelope = struck(0.025f),
                   .highPassHz = 1200},
                  {.wave = Wave::Sine,
                   .startHz = 900,
                   .endHz = 260,
                   .volume = 0.6f,
                   .length = 0.08f,
                   .envelope = struck(0.07f)},
              },
          .volume = 0.6f};
}

}  // namespace

void addInterfaceSounds(Recipes& out) {
  out.emplace_back("buttonClick", buttonClick());
  out.emplace_back("panelOpen", panelSlide(true));
  out.emplace_back("panelClose", panelSlide(false));
  out.emplace_back("goldCoin", goldCoin());
  out.emplace_back("levelUp", levelUp());
  out.emplace_back("levelBonus", levelBonus());
  out.emplace_back("bigWinGold", bigWinGold());
  out.emplace_back("bigWinGoldTriple", bigWinGoldTriple());
  out.emplace_back("tick", tick());
  out.emplace_back("buttonBuy", buttonBuy());
  out.emplace_back("swoosh", swoosh());
  out.emplace_back("newCupOpens", newCupOpens());
  out.emplace_back("popBurst", popBurst());
}

}  // namespace scenes::kit::sound
