// The ragdolls' small voices: an "ow" of pain, a dizzy wobble, a hop back up, a laugh, and the
// idle chirps: a tickled giggle, two happy sounds and a "yee-ha".
#include <tuple>

#include "scenes/kit/sound_helpers.h"

namespace scenes::kit::sound {
namespace {

/// A short "ow": a buzzy voice falling through an open vowel.
Recipe pain() {
  return {.layers = {{.wave = Wave::Saw,
                      .startHz = 520,
                      .endHz = 300,
                      .length = 0.3f,
                      .envelope = held(0.02f, 0.12f),
                      .vibratoHz = 9,
                      .vibratoDepth = 0.4f,
                      .formantsHz = scaled(vowel::o, 1.3f)}},
          .volume = 0.8f};
}

/// Seeing stars: a tone that wobbles wide and sinks, under a faint shimmer.
Recipe dizzy() {
  Recipe r{.layers = {{.wave = Wave::Triangle,
                       .startHz = 700,
                       .endHz = 380,
                       .length = 0.9f,
                       .envelope = held(0.05f, 0.3f),
                       .vibratoHz = 5,
                       .vibratoDepth = 2.5f}}};
  addBell(r, hz("A6"), 0.1f, 0.4f, 0.25f);
  addBell(r, hz("E6"), 0.35f, 0.4f, 0.2f);
  return r;
}

/// Back on the feet: a quick rising "hup".
Recipe getUp() {
  return {.layers = {{.wave = Wave::Saw,
                      .startHz = 280,
                      .endHz = 560,
                      .length = 0.22f,
                      .envelope = held(0.02f, 0.08f),
                      .formantsHz = scaled(vowel::u, 1.3f)}},
          .volume = 0.8f};
}

/// "Ha-ha-ha": three falling syllables on an open vowel.
Recipe laugh() {
  Recipe r;
  for (int k = 0; k < 3; ++k)
    r.layers.push_back({.wave = Wave::Saw,
                        .startHz = 480 - 30 * float(k),
                        .endHz = 420 - 30 * float(k),
                        .start = 0.13f * float(k),
                        .length = 0.1f,
                        .envelope = held(0.01f, 0.04f),
                        .formantsHz = scaled(vowel::a, 1.3f)});
  r.volume = 0.8f;
  return r;
}

/// Tickled: five quick "hee"s, high and bright, tumbling down with a little flutter.
Recipe giggle() {
  Recipe r;
  for (int k = 0; k < 5; ++k)
    r.layers.push_back({.wave = Wave::Saw,
                        .startHz = 760 - 35 * float(k),
                        .endHz = 640 - 35 * float(k),
                        .start = 0.085f * float(k),
                        .length = 0.065f,
                        .envelope = held(0.008f, 0.03f),
                        .vibratoHz = 14,
                        .vibratoDepth = 0.6f,
                        .formantsHz = scaled(vowel::i, 1.4f)});
  r.volume = 0.8f;
  return r;
}

/// A pleased "oo-ee!": a rise from a round vowel into a bright one.
Recipe happy() {
  Recipe r;
  r.layers.push_back({.wave = Wave::Saw,
                      .startHz = 420,
                      .endHz = 520,
                      .length = 0.14f,
                      .envelope = held(0.015f, 0.05f),
                      .formantsHz = scaled(vowel::u, 1.35f)});
  r.layers.push_back({.wave = Wave::Saw,
                      .startHz = 560,
                      .endHz = 760,
                      .start = 0.13f,
                      .length = 0.18f,
                      .envelope = held(0.02f, 0.08f),
                      .vibratoHz = 7,
                      .vibratoDepth = 0.5f,
                      .formantsHz = scaled(vowel::i, 1.35f)});
  r.volume = 0.75f;
  return r;
}

/// A content little "mm-hm" hum, up then down.
Recipe happyHum() {
  Recipe r;
  for (auto [from, to, start] : {std::tuple{380.f, 470.f, 0.f}, std::tuple{500.f, 430.f, 0.17f}})
    r.layers.push_back({.wave = Wave::Triangle,
                        .startHz = from,
                        .endHz = to,
                        .start = start,
                        .length = 0.15f,
                        .envelope = held(0.02f, 0.06f),
                        .formantsHz = scaled(vowel::u, 1.3f)});
  r.volume = 0.9f;
  return r;
}

/// "Yee-ha!": a short rising "yee", then a long "haa" that swoops up and falls away.
Recipe yeeha() {
  Recipe r;
  r.layers.push_back({.wave = Wave::Saw,
                      .startHz = 480,
                      .endHz = 640,
                      .length = 0.16f,
                      .envelope = held(0.02f, 0.05f),
                      .formantsHz = scaled(vowel::i, 1.3f)});
  r.layers.push_back({.wave = Wave::Saw,
                      .startHz = 700,
                      .endHz = 520,
                      .start = 0.2f,
                      .length = 0.38f,
                      .envelope = held(0.03f, 0.16f),
                      .vibratoHz = 6,
                      .vibratoDepth = 0.8f,
                      .formantsHz = scaled(vowel::a, 1.3f)});
  r.volume = 0.8f;
  return r;
}

}  // namespace

void addVoiceSounds(Recipes& out) {
  out.emplace_back("pain", pain());
  out.emplace_back("dizzy", dizzy());
  out.emplace_back("getUp", getUp());
  out.emplace_back("laugh", laugh());
  out.emplace_back("giggle", giggle());
  out.emplace_back("happy", happy());
  out.emplace_back("happyHum", happyHum());
  out.emplace_back("yeeha", yeeha());
}

}  // namespace scenes::kit::sound
