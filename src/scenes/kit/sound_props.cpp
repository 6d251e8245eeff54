// Things in the maps: engines and belts that loop, chickens, dice, chests, keys, cups, cannons.
#include "scenes/kit/sound_helpers.h"

namespace scenes::kit::sound {
namespace {

/// Flat from end to end, for the layers of a loop.
constexpr Envelope kSteady = held(0.001f, 0.002f);

/// A small petrol engine at idle, one second round: a low buzzy drone, its firing pulses and a
/// rumble. Every period divides the second, so the drone joins itself exactly. `pitch` (a whole
/// number) raises the drone and doubles the firing rate for a smaller, busier engine.
Recipe engineLoop(int pitch = 1) {
  Recipe r{.layers =
               {
                   {.wave = Wave::Saw,
                    .startHz = 55.0f * float(pitch),
                    .endHz = 55.0f * float(pitch),
                    .volume = 0.8f,
                    .length = 1,
                    .envelope = kSteady,
                    .lowPassHz = 500.0f * float(pitch),
                    .vibratoHz = 6,
                    .vibratoDepth = 0.25f},
                   {.wave = Wave::Pulse,
                    .startHz = 110.0f * float(pitch),
                    .endHz = 110.0f * float(pitch),
                    .volume = 0.35f,
                    .length = 1,
                    .envelope = kSteady,
                    .lowPassHz = 900,
                    .vibratoHz = 6,
                    .vibratoDepth = 0.25f,
                    .dutyCycle = 0.2f},
                   {.wave = Wave::Noise,
                    .volume = 0.4f,
                    .length = 1,
                    .envelope = kSteady,
                    .lowPassHz = 250,
                    .highPassHz = 40},
               },
           .volume = 0.7f,
           .loop = true};
  const int firings = 25 * pitch;
  for (int k = 0; k < firings; ++k)
    r.layers.push_back({.wave = Wave::Noise,
                        .volume = 0.5f,
                        .start = 1.0f / float(firings) * float(k),
                        .length = 0.03f,
                        .envelope = struck(0.025f),
                        .lowPassHz = 800,
                        .highPassHz = 60});
  return r;
}

/// A conveyor belt, one second round: rollers clicking by over a motor's hum.
Recipe conveyor() {
  Recipe r{.layers =
               {
                   {.wave = Wave::Triangle,
                    .startHz = 100,
                    .endHz = 100,
                    .volume = 0.6f,
                    .length = 1,
                    .envelope = kSteady,
                    .lowPassHz = 800,
                    .vibratoHz = 4,
                    .vibratoDepth = 0.1f},
                   {.wave = Wave::Sine,
                    .startHz = 200,
                    .endHz = 200,
                    .volume = 0.3f,
                    .length = 1,
                    .envelope = kSteady},
                   {.wave = Wave::Noise,
                    .volume = 0.3f,
                    .length = 1,
                    .envelope = kSteady,
                    .lowPassHz = 400,
                    .highPassHz = 50},
               },
           .volume = 0.6f,
           .loop = true};
  for (int k = 0; k < 8; ++k) {
    r.layers.push_back({.wave = Wave::Noise,
                        .volume = 0.5f,
                        .start = 0.125f * float(k),
                        .length = 0.025f,
                        .envelope = struck(0.02f),
                        .lowPassHz = 6000,
                        .highPassHz = 1500});
    r.layers.push_back({.wave = Wave::Sine,
                        .startHz = 1250,
                        .endHz = 1100,
                        .volume = 0.25f,
                        .start = 0.125f * float(k),
                        .length = 0.02f,
                        .envelope = struck(0.018f)});
  }
  return r;
}

/// One syllable of a hen: a raspy pitched voice through vowel resonances, with breath.
void addCluck(Recipe& r, float start, float length, float fromHz, float toHz,
              const std::vector<float>& formants) {
  r.layers.push_back({.wave = Wave::Pulse,
                      .startHz = fromHz,
                      .endHz = toHz,
                      .volume = 0.8f,
                      .start = start,
                      .length = length,
                      .envelope = held(0.008f, length * 0.4f),
                      .lowPassHz = 5000,
                      .vibratoHz = 32,
                      .vibratoDepth = 0.8f,
                      .dutyCycle = 0.3f,
                      .formantsHz = formants});
  r.layers.push_back({.wave = Wave::Noise,
                      .volume = 0.25f,
                      .start = start,
                      .length = length,
                      .envelope = held(0.008f, length * 0.4f),
                      .formantsHz = formants});
}

/// "Buk, buk, ba-gawk!"
Recipe chickenCluck() {
  Recipe r;
  const auto buk = std::vector<float>{450, 1000, 2600};
  addCluck(r, 0, 0.07f, 520, 600, buk);
  addCluck(r, 0.16f, 0.07f, 540, 620, buk);
  addCluck(r, 0.36f, 0.06f, 500, 560, buk);
  addCluck(r, 0.44f, 0.28f, 700, 950, scaled(vowel::a, 1.3f));
  return r;
}

/// A hen caught: a panicked squawk and beating wings.
Recipe chickenGrab() {
  Recipe r;
  addCluck(r, 0, 0.36f, 900, 1300, scaled(vowel::a, 1.4f));
  addCluck(r, 0.38f, 0.16f, 1100, 1000, scaled(vowel::e, 1.3f));
  for (int k = 0; k < 5; ++k)
    r.layers.push_back({.wave = Wave::Noise,
                        .volume = 0.6f,
                        .start = 0.09f * float(k),
                        .length = 0.05f,
                        .envelope = held(0.01f, 0.035f),
                        .lowPassHz = 1800,
                        .highPassHz = 200});
  return r;
}

/// A hen flung through the air: a rising squawk that trails off.
Recipe chickenSquawk() {
  Recipe r;
  addCluck(r, 0, 0.22f, 800, 1400, scaled(vowel::a, 1.5f));
  addCluck(r, 0.24f, 0.2f, 1200, 700, scaled(vowel::e, 1.3f));
  return r;
}

/// A bundle of notes snatched up: a papery riffle.
Recipe cashRustle() {
  Recipe r;
  for (int k = 0; k < 7; ++k)
    r.layers.push_back({.wave = Wave::Noise,
                        .volume = 0.5f - 0.04f * float(k),
                        .start = 0.035f * float(k),
                        .length = 0.03f,
                        .envelope = held(0.004f, 0.02f),
                        .lowPassHz = 7000,
                        .highPassHz = 1800});
  return r;
}

/// A wooden knock: a hollow tone, a tap and a little weight.
void addKnock(Recipe& r, float start, float pitchHz, float volume) {
  r.layers.push_back({.wave = Wave::Sine,
                      .startHz = pitchHz,
                      .endHz = pitchHz * 0.85f,
                      .volume = volume,
                      .start = start,
                      .length = 0.05f,
                      .envelope = struck(0.045f)});
  r.layers.push_back({.wave = Wave::Noise,
                      .volume = volume * 0.5f,
                      .start = start,
                      .length = 0.015f,
                      .envelope = struck(0.012f),
                      .lowPassHz = 5000,
                      .highPassHz = 1500});
  r.layers.push_back({.wave = Wave::Sine,
                      .startHz = 190,
                      .endHz = 150,
                      .volume = volume * 0.5f,
                      .start = start,
                      .length = 0.05f,
                      .envelope = struck(0.04f)});
}

/// Dice rattling in a cup: knocks coming closer together and quieter.
Recipe diceRoll() {
  Recipe r;
  Scatter s(17);
  float at = 0;
  for (int k = 0; k < 14; ++k) {
    addKnock(r, at, s.range(1600, 2900), 1 - 0.04f * float(k));
    at += s.range(0.03f, 0.08f);
  }
  return r;
}

/// Dice landing: a knock, a smaller bounce, and a last settle.
Recipe diceLand() {
  Recipe r;
  addKnock(r, 0, 950, 1);
  addKnock(r, 0.12f, 1050, 0.5f);
  addKnock(r, 0.19f, 1000, 0.25f);
  return r;
}

/// An old lid: a creak of wood, then the treasure sparkles.
Recipe chestOpen() {
  Recipe r{.layers = {{.wave = Wave::Saw,
                       .startHz = 110,
                       .endHz = 160,
                       .volume = 0.8f,
                       .length = 0.5f,
                       .envelope = held(0.05f, 0.15f),
                       .lowPassHz = 1400,
                       .vibratoHz = 24,
                       .vibratoDepth = 2,
                       .formantsHz = {300, 1100, 2300}}}};
  const char* notes[] = {"C6", "E6", "G6", "C7"};
  for (int k = 0; k < 4; ++k) addBell(r, hz(notes[k]), 0.45f + 0.06f * float(k), 0.6f, 0.4f);
  return r;
}

/// A jingle of keys: two bright metal pings and a glint.
Recipe keyGet() {
  Recipe r{.layers = {{.wave = Wave::Noise,
                       .volume = 0.2f,
                       .length = 0.25f,
                       .envelope = struck(0.2f),
                       .highPassHz = 6000}}};
  addBell(r, hz("A6"), 0, 0.35f, 0.6f);
  addBell(r, hz("E7"), 0.1f, 0.5f, 0.6f);
  return r;
}

/// A counter bell struck once: a tap, a bright ring and a long shimmer above it.
Recipe serviceBell() {
  Recipe r{.layers = {{.wave = Wave::Noise,
                       .volume = 0.25f,
                       .length = 0.02f,
                       .envelope = struck(0.015f),
                       .highPassHz = 3000}}};
  addBell(r, hz("C7"), 0, 0.9f, 0.6f);
  addBell(r, hz("C7") * 2.76f, 0, 0.4f, 0.15f);
  return r;
}

/// A cup won: a quick fanfare, a held top note and a shower of chimes.
Recipe trophyGet() {
  Recipe r;
  const char* run[] = {"C5", "E5", "G5"};
  for (int k = 0; k < 3; ++k)
    r.layers.push_back({.wave = Wave::Square,
                        .startHz = hz(run[k]),
                        .endHz = hz(run[k]),
                        .volume = 0.4f,
                        .start = 0.1f * float(k),
                        .length = 0.1f,
                        .envelope = held(0.005f, 0.03f),
                        .lowPassHz = 4000});
  r.layers.push_back({.wave = Wave::Square,
                      .startHz = hz("C6"),
                      .endHz = hz("C6"),
                      .volume = 0.4f,
                      .start = 0.3f,
                      .length = 0.9f,
                      .envelope = plucked(0.3f, 0.5f, 0.4f),
                      .lowPassHz = 4000,
                      .vibratoHz = 6,
                      .vibratoDepth = 0.15f});
  const char* chimes[] = {"C7", "E7", "G7", "C8"};
  for (int k = 0; k < 4; ++k) addBell(r, hz(chimes[k]), 0.35f + 0.08f * float(k), 0.6f, 0.3f);
  r.layers.push_back({.wave = Wave::Noise,
                      .volume = 0.12f,
                      .start = 0.3f,
                      .length = 0.9f,
                      .envelope = held(0.1f, 0.5f),
                      .highPassHz = 7000});
  return r;
}

/// A cannon: a sharp crack, a deep thoom and smoke rolling away.
Recipe cannonFire() {
  return {.layers = {
              {.wave = Wave::Noise,
               .volume = 0.7f,
               .length = 0.04f,
               .envelope = struck(0.035f),
               .highPassHz = 1200},
              {.wave = Wave::Sine,
               .startHz = 85,
               .endHz = 32,
               .slideTime = 0.4f,
               .length = 0.9f,
               .envelope = plucked(0.5f, 0, 0.3f)},
              {.wave = Wave::Noise,
               .volume = 0.9f,
               .length = 1.1f,
               .envelope = plucked(0.45f, 0, 0.5f),
               .lowPassHz = 2500,
               .highPassHz = 30,
               .lowPassEndHz = 120},
          }};
}

/// A foot on a leather ball: a dull low thump with a slap of air on top; `pitch` sets its size.
Recipe ballKick(float pitch) {
  return {.layers = {
              {.wave = Wave::Sine,
               .startHz = 160 * pitch,
               .endHz = 70 * pitch,
               .slideTime = 0.08f,
               .volume = 0.9f,
               .length = 0.16f,
               .envelope = struck(0.12f)},
              {.wave = Wave::Noise,
               .volume = 0.45f,
               .length = 0.07f,
               .envelope = struck(0.05f),
               .lowPassHz = 3000 * pitch,
               .highPassHz = 400},
          }};
}

/// The ball against a post or the boards: a short ringing clang over the thump.
Recipe ballPost() {
  Recipe r = ballKick(1.2f);
  addBell(r, 820, 0, 0.35f, 0.35f);
  addBell(r, 1290, 0.005f, 0.25f, 0.2f);
  return r;
}

/// A course piston: a hiss of air as it rams, and the clunk of its head at the end of the stroke.
Recipe pistonHiss() {
  return {.layers = {
              {.wave = Wave::Noise,
               .volume = 0.7f,
               .length = 0.35f,
               .envelope = plucked(0.25f, 0.2f, 0.08f),
               .lowPassHz = 7000,
               .highPassHz = 1800,
               .lowPassEndHz = 2500},
              {.wave = Wave::Square,
               .startHz = 140,
               .endHz = 60,
               .slideTime = 0.06f,
               .volume = 0.5f,
               .start = 0.22f,
               .length = 0.14f,
               .envelope = struck(0.1f),
               .lowPassHz = 900},
          }};
}

/// A heavy hammer cutting the air: a swell of low wind that falls away.
Recipe pendulumSwoosh() {
  return {.layers = {
              {.wave = Wave::Noise,
               .volume = 0.8f,
               .length = 0.7f,
               .envelope = {.attack = 0.3f, .decay = 0.2f, .sustain = 0.2f, .release = 0.2f},
               .lowPassHz = 500,
               .highPassHz = 80,
               .lowPassEndHz = 1400},
              {.wave = Wave::Sine,
               .startHz = 70,
               .endHz = 95,
               .volume = 0.3f,
               .length = 0.7f,
               .envelope = held(0.3f, 0.3f)},
          }};
}

/// A lift setting off: an electric motor winding up under a soft clank.
Recipe liftWhirr() {
  return {.layers = {
              {.wave = Wave::Saw,
               .startHz = 90,
               .endHz = 180,
               .slideTime = 0.4f,
               .volume = 0.45f,
               .length = 0.6f,
               .envelope = held(0.08f, 0.25f),
               .lowPassHz = 1200,
               .vibratoHz = 14,
               .vibratoDepth = 0.15f},
              {.wave = Wave::Noise,
               .volume = 0.4f,
               .length = 0.08f,
               .envelope = struck(0.06f),
               .lowPassHz = 2500,
               .highPassHz = 300},
          }};
}

/// A turning machine, one second round: a low gear drone with a soft tick of its bearings.
Recipe machineHum() {
  Recipe r{.layers =
               {
                   {.wave = Wave::Triangle,
                    .startHz = 75,
                    .endHz = 75,
                    .volume = 0.6f,
                    .length = 1,
                    .envelope = kSteady,
                    .lowPassHz = 600,
                    .vibratoHz = 3,
                    .vibratoDepth = 0.08f},
                   {.wave = Wave::Noise,
                    .volume = 0.25f,
                    .length = 1,
                    .envelope = kSteady,
                    .lowPassHz = 350,
                    .highPassHz = 60},
               },
           .volume = 0.5f,
           .loop = true};
  for (int k = 0; k < 4; ++k)
    r.layers.push_back({.wave = Wave::Noise,
                        .volume = 0.3f,
                        .start = 0.25f * float(k),
                        .length = 0.03f,
                        .envelope = struck(0.02f),
                        .lowPassHz = 3000,
                        .highPassHz = 800});
  return r;
}

/// A car horn: two detuned buzzy tones, the pair a third apart; `pitch` sets the car's size.
Recipe carHorn(float pitch, float length) {
  Recipe r;
  for (float ratio : {1.0f, 1.26f})
    r.layers.push_back({.wave = Wave::Pulse,
                        .startHz = 330 * pitch * ratio,
                        .endHz = 326 * pitch * ratio,
                        .volume = 0.5f,
                        .length = length,
                        .envelope = held(0.015f, 0.06f),
                        .lowPassHz = 2200,
                        .highPassHz = 180,
                        .dutyCycle = 0.35f});
  return r;
}

/// Town traffic going by: a low engine drone, tyre hiss swelling and fading, a far passing car.
Recipe trafficRumble() {
  return {.layers = {
              {.wave = Wave::Saw,
               .startHz = 48,
               .endHz = 62,
               .volume = 0.6f,
               .length = 3,
               .envelope = held(0.6f, 1.2f),
               .lowPassHz = 380,
               .vibratoHz = 5,
               .vibratoDepth = 0.3f},
              {.wave = Wave::Noise,
               .volume = 0.5f,
               .length = 3,
               .envelope = held(1.0f, 1.4f),
               .lowPassHz = 1400,
               .highPassHz = 120},
              {.wave = Wave::Saw,
               .startHz = 90,
               .endHz = 70,
               .volume = 0.3f,
               .start = 0.8f,
               .length = 1.6f,
               .envelope = held(0.5f, 0.8f),
               .lowPassHz = 600},
          }};
}

/// Two cars or a car and a wall: a hollow body thump, a crunch of panels and a rattle, pitched by
/// `pitch` so that pile-ups do not repeat one sound.
Recipe carCrash(float pitch) {
  Recipe r{.layers = {
               {.wave = Wave::Sine,
                .startHz = 140 * pitch,
                .endHz = 60 * pitch,
                .volume = 0.9f,
                .length = 0.25f,
                .envelope = struck(0.18f)},
               {.wave = Wave::Noise,
                .volume = 0.7f,
                .length = 0.3f,
                .envelope = struck(0.2f),
                .lowPassHz = 2600 * pitch,
                .highPassHz = 300,
                .lowPassEndHz = 600},
           }};
  addBell(r, 560 * pitch, 0.01f, 0.18f, 0.18f);
  addBell(r, 910 * pitch, 0.03f, 0.12f, 0.12f);
  Scatter s(static_cast<unsigned>(pitch * 100));
  for (int k = 0; k < 6; ++k)
    r.layers.push_back({.wave = Wave::Noise,
                        .volume = s.range(0.15f, 0.35f),
                        .start = s.range(0.04f, 0.3f),
                        .length = 0.025f,
                        .envelope = struck(0.02f),
                        .lowPassHz = 5000,
                        .highPassHz = 1200});
  return r;
}

}  // namespace

void addPropSounds(Recipes& out) {
  out.emplace_back("carCrash_1", carCrash(1));
  out.emplace_back("carCrash_2", carCrash(0.85f));
  out.emplace_back("carCrash_3", carCrash(1.15f));
  out.emplace_back("carCrash_4", carCrash(0.7f));
  out.emplace_back("engineLoop", engineLoop());
  out.emplace_back("bikeEngineLoop", engineLoop(2));  // a motocross bike's two-stroke
  out.emplace_back("conveyor", conveyor());
  out.emplace_back("chickenCluck", chickenCluck());
  out.emplace_back("chickenGrab", chickenGrab());
  out.emplace_back("chickenSquawk", chickenSquawk());
  out.emplace_back("cashRustle", cashRustle());
  out.emplace_back("diceRoll", diceRoll());
  out.emplace_back("diceLand", diceLand());
  out.emplace_back("chestOpen", chestOpen());
  out.emplace_back("keyGet", keyGet());
  out.emplace_back("serviceBell", serviceBell());
  out.emplace_back("trophyGet", trophyGet());
  out.emplace_back("cannonFire", cannonFire());
  out.emplace_back("ballKick", ballKick(1));
  out.emplace_back("ballKickSoft", ballKick(0.8f));
  out.emplace_back("ballPost", ballPost());
  out.emplace_back("pistonHiss", pistonHiss());
  out.emplace_back("pendulumSwoosh", pendulumSwoosh());
  out.emplace_back("liftWhirr", liftWhirr());
  out.emplace_back("machineHum", machineHum());
  out.emplace_back("carHorn1", carHorn(1, 0.45f));
  out.emplace_back("carHorn2", carHorn(1.3f, 0.3f));
  out.emplace_back("carHorn3", carHorn(0.8f, 0.7f));
  out.emplace_back("trafficRumble", trafficRumble());
}

}  // namespace scenes::kit::sound
