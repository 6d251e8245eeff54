// Bodies in motion: blows, falls, jumps, water and fire.
#include "scenes/kit/sound_helpers.h"

namespace scenes::kit::sound {
namespace {

/// A thump of noise whose brightness closes fast, over a falling low body.
Recipe punch() {
  // Designated fields must keep the order in which the struct declares them, or the code does not
  // compile. The low-pass falls from 3500 to 150 Hz but stays above the high-pass at 60; were it
  // to end below, the noise would all but vanish. The figure given to `struck` is a little under
  // the layer's length here and in the recipes below: 0.14 of 0.16, 0.18 of 0.2.
  return {.layers = {
              {.wave = Wave::Noise,
               .length = 0.16f,
               .envelope = struck(0.14f),
               .lowPassHz = 3500,
               .highPassHz = 60,
               .lowPassEndHz = 150},
              {.wave = Wave::Sine,
               .startHz = 140,
               .endHz = 50,
               .slideTime = 0.1f,
               .volume = 0.9f,
               .length = 0.2f,
               .envelope = struck(0.18f)},
          }};
}

/// Air cut by a fist: a swell of noise whose band rises.
Recipe punchWhoosh() {
  // The low-pass climbs from 700 to 3000 Hz over a fixed high-pass of 350, so the band widens
  // upward, the reverse of the punch. The two envelope figures add up to 0.22, inside the length
  // of 0.24.
  return {.layers = {{.wave = Wave::Noise,
                      .length = 0.24f,
                      .envelope = held(0.09f, 0.13f),
                      .lowPassHz = 700,
                      .highPassHz = 350,
                      .lowPassEndHz = 3000}},
          .volume = 0.7f};
}

/// Sharper than a punch, with a slap on top.
Recipe hit() {
  // The noise opens at 6000 Hz against the punch's 3500 and the tone starts at 220 against 140,
  // which makes it sharper. The slap is the last layer: 0.015 long, with everything below 2500 Hz
  // cut, so it colours only the very start.
  return {.layers = {
              {.wave = Wave::Noise,
               .length = 0.1f,
               .envelope = struck(0.08f),
               .lowPassHz = 6000,
               .highPassHz = 100,
               .lowPassEndHz = 700},
              {.wave = Wave::Sine,
               .startHz = 220,
               .endHz = 80,
               .slideTime = 0.08f,
               .volume = 0.8f,
               .length = 0.14f,
               .envelope = struck(0.12f)},
              {.wave = Wave::Noise,
               .volume = 0.5f,
               .length = 0.015f,
               .envelope = struck(0.012f),
               .highPassHz = 2500},
          }};
}

/// Cloth caught in a hand: a short rustle and a soft low blip.
Recipe grab() {
  // The rustle keeps to 1500 to 5000 Hz and the blip to 320 and below, so neither masks the other.
  // Both last 0.07 and are heard as one event.
  return {.layers = {
              {.wave = Wave::Noise,
               .length = 0.07f,
               .envelope = struck(0.06f),
               .lowPassHz = 5000,
               .highPassHz = 1500},
              {.wave = Wave::Sine,
               .startHz = 320,
               .endHz = 200,
               .volume = 0.6f,
               .length = 0.07f,
               .envelope = struck(0.06f)},
          }};
}

/// A rising whoosh with a tone that swings up.
Recipe throwing() {
  // Noise and tone rise together, the low-pass from 500 to 3500 Hz and the triangle from 200 to
  // 520. The tone is quieter and ends at 0.3, just before the air does at 0.32, so it never sticks
  // out alone.
  return {.layers = {
              {.wave = Wave::Noise,
               .length = 0.32f,
               .envelope = held(0.14f, 0.15f),
               .lowPassHz = 500,
               .highPassHz = 250,
               .lowPassEndHz = 3500},
              {.wave = Wave::Triangle,
               .startHz = 200,
               .endHz = 520,
               .volume = 0.3f,
               .length = 0.3f,
               .envelope = held(0.1f, 0.15f)},
          }};
}

/// Dizzy: little birds tweeting in circles, over a ding.
Recipe stun() {
  Recipe r;
  // E6 is about 1319 Hz, well under the birds, which start at 2200, so the ding and the tweets
  // stay apart.
  addBell(r, hz("E6"), 0, 0.5f, 0.5f);
  // The tweets start at 0.1, 0.3, 0.5 and 0.7. Each lasts 0.12, which leaves a gap of 0.08 before
  // the next; a length of 0.2 or more would run them together. At 14 Hz a tweet has time for fewer
  // than two wobbles.
  for (int k = 0; k < 4; ++k)
    r.layers.push_back({.wave = Wave::Sine,
                        .startHz = 2200,
                        .endHz = 3000,
                        .volume = 0.4f,
                        .start = 0.1f + 0.2f * float(k),
                        .length = 0.12f,
                        .envelope = held(0.01f, 0.05f),
                        .vibratoHz = 14,
                        .vibratoDepth = 1.5f});
  return r;
}

/// A deflating fall: a buzzy tone sliding down as it darkens.
Recipe death() {
  // The square keeps an octave below the saw at both ends, 210 to 420 and 35 to 70, with the same
  // length and envelope, so that they fall as one voice. Change the pitches or the length of one
  // and the other must follow. Only the saw wobbles and darkens.
  return {.layers = {
              {.wave = Wave::Saw,
               .startHz = 420,
               .endHz = 70,
               .length = 0.85f,
               .envelope = held(0.01f, 0.25f),
               .lowPassHz = 2500,
               .lowPassEndHz = 300,
               .vibratoHz = 9,
               .vibratoDepth = 0.6f},
              {.wave = Wave::Square,
               .startHz = 210,
               .endHz = 35,
               .volume = 0.4f,
               .length = 0.85f,
               .envelope = held(0.01f, 0.25f),
               .lowPassHz = 1200},
          }};
}

/// A shimmer rising into being.
Recipe respawn() {
  // The triangle climbs two octaves, from 300 to 1200 Hz, while the quiet noise keeps to a band of
  // 5000 to 9000, far above it, and adds only air.
  Recipe r{.layers = {{.wave = Wave::Triangle,
                       .startHz = 300,
                       .endHz = 1200,
                       .length = 0.45f,
                       .envelope = held(0.08f, 0.1f),
                       .vibratoHz = 12,
                       .vibratoDepth = 0.3f},
                      {.wave = Wave::Noise,
                       .volume = 0.25f,
                       .length = 0.45f,
                       .envelope = held(0.2f, 0.1f),
                       .lowPassHz = 9000,
                       .highPassHz = 5000}}};
  // Both bells lie above the 1200 Hz where the sweep ends, G6 at about 1568 and C7 at about 2093,
  // so the climb seems to go on through them.
  addBell(r, hz("G6"), 0.4f, 0.4f, 0.4f);
  addBell(r, hz("C7"), 0.47f, 0.5f, 0.35f);
  return r;
}

/// A soft step on grass: a dull thud and a brush.
Recipe footstep() {
  // Three bands share the step: the sine under 95 Hz, the thud up to 700 and the brush from 3000
  // up, with a gap between the last two. The volume after the layers belongs to the whole recipe,
  // so a quieter step needs no change to the balance inside it.
  return {.layers =
              {
                  {.wave = Wave::Noise,
                   .length = 0.06f,
                   .envelope = struck(0.05f),
                   .lowPassHz = 700,
                   .highPassHz = 60},
                  {.wave = Wave::Sine,
                   .startHz = 95,
                   .endHz = 60,
                   .volume = 0.6f,
                   .length = 0.07f,
                   .envelope = struck(0.06f)},
                  {.wave = Wave::Noise,
                   .volume = 0.2f,
                   .length = 0.04f,
                   .envelope = struck(0.03f),
                   .highPassHz = 3000},
              },
          .volume = 0.5f};
}

/// The boop of a jump: a thin square sweeping up.
Recipe jump() {
  // A duty cycle of a quarter sounds thinner than a square's half. The low-pass at 4000 Hz takes
  // off the buzz: at 640 Hz the sixth harmonic, 3840, still lies below it and the seventh does
  // not.
  return {.layers = {{.wave = Wave::Pulse,
                      .startHz = 260,
                      .endHz = 640,
                      .length = 0.17f,
                      .envelope = held(0.004f, 0.06f),
                      .lowPassHz = 4000,
                      .dutyCycle = 0.25f}},
          .volume = 0.8f};
}

/// A body into water: a broad splash, a low plunge, and droplets.
Recipe splash() {
  // The layers here are the splash and the plunge; the droplets are appended below. The noise
  // lasts 0.6, longer than anything else, so it sets the length of the whole sound.
  Recipe r{.layers = {
               {.wave = Wave::Noise,
                .length = 0.6f,
                .envelope = plucked(0.35f, 0.05f, 0.2f),
                .lowPassHz = 7000,
                .highPassHz = 300,
                .lowPassEndHz = 900},
               {.wave = Wave::Sine,
                .startHz = 180,
                .endHz = 60,
                .volume = 0.6f,
                .length = 0.25f,
                .envelope = struck(0.2f)},
           }};
  // Made once, outside the loop. Made inside it from the same 11, it would start afresh for each
  // droplet, and they could all come out alike.
  Scatter s(11);
  for (int k = 0; k < 8; ++k) {
    // Kept in a variable because both ends of the slide need it: a droplet drawn at 1000 Hz rises
    // to 1600. Two separate draws would lose that ratio, and some droplets would fall instead.
    const float pitch = s.range(700, 1600);
    // The latest start is 0.5 and a droplet lasts 0.05, so the last is over by 0.55, within the
    // 0.6 of the splash.
    r.layers.push_back({.wave = Wave::Sine,
                        .startHz = pitch,
                        .endHz = pitch * 1.6f,
                        .volume = s.range(0.15f, 0.3f),
                        .start = s.range(0.08f, 0.5f),
                        .length = 0.05f,
                        .envelope = struck(0.04f)});
  }
  return r;
}

/// A blast: a crack, a roar that darkens as it dies, a low rumble and crackle.
Recipe explosion() {
  // The crack is over after 0.05, while the roar runs for 1.4 and the rumble for 1.2. The roar's
  // low-pass closes from 3000 to 150 Hz, so that by the end little but the low part is left.
  Recipe r{.layers = {
               {.wave = Wave::Noise,
                .volume = 0.6f,
                .length = 0.05f,
                .envelope = struck(0.04f),
                .highPassHz = 1000},
               {.wave = Wave::Noise,
                .length = 1.4f,
                .envelope = plucked(0.6f, 0, 0.6f),
                .lowPassHz = 3000,
                .highPassHz = 30,
                .lowPassEndHz = 150},
               {.wave = Wave::Sine,
                .startHz = 70,
                .endHz = 28,
                .volume = 0.9f,
                .length = 1.2f,
                .envelope = plucked(0.7f, 0, 0.4f)},
           }};
  Scatter s(13);
  // Fourteen specks of 0.02 start between 0.1 and 1.0: after the crack has gone, and done by 1.02,
  // while the roar still sounds. Their band of 800 to 4000 Hz stands out more as the roar darkens
  // beneath it.
  for (int k = 0; k < 14; ++k)
    r.layers.push_back({.wave = Wave::Noise,
                        .volume = s.range(0.1f, 0.3f),
                        .start = s.range(0.1f, 1.0f),
                        .length = 0.02f,
                        .envelope = struck(0.015f),
                        .lowPassHz = 4000,
                        .highPassHz = 800});
  return r;
}

/// A gunshot: a bright snap closing fast, over a short body.
Recipe gunshot() {
  // The low-pass stops at 1200 Hz, far above the 150 of the punch, which keeps this a snap and not
  // a thump. The tone lasts 0.1 against the noise's 0.18, so the tail is noise alone.
  return {.layers = {
              {.wave = Wave::Noise,
               .length = 0.18f,
               .envelope = struck(0.14f),
               .lowPassHz = 9000,
               .highPassHz = 200,
               .lowPassEndHz = 1200},
              {.wave = Wave::Sine,
               .startHz = 160,
               .endHz = 55,
               .volume = 0.8f,
               .length = 0.1f,
               .envelope = struck(0.08f)},
          }};
}

/// A bullet strikes and glances off with a ping.
Recipe bulletHit() {
  // The ping starts 0.01 after the strike, so the blow is heard first, and rings on until 0.21,
  // long after the noise ends at 0.05. Its fall from 2400 to 900 Hz gives the glance.
  return {.layers = {
              {.wave = Wave::Noise,
               .length = 0.05f,
               .envelope = struck(0.04f),
               .lowPassHz = 5000,
               .highPassHz = 400},
              {.wave = Wave::Sine,
               .startHz = 2400,
               .endHz = 900,
               .volume = 0.45f,
               .start = 0.01f,
               .length = 0.2f,
               .envelope = struck(0.18f)},
          }};
}

/// A tank's cannon: a deep thud with a long boom under a bright crack.
Recipe tankShot() {
  // The crack has no layer of its own: it is the first moment of the noise, while the low-pass is
  // still near 2500 Hz. The sine lasts 0.5 and outlives the noise by 0.05, leaving the boom for
  // last.
  return {.layers =
              {
                  {.wave = Wave::Noise,
                   .length = 0.45f,
                   .envelope = struck(0.4f),
                   .lowPassHz = 2500,
                   .highPassHz = 40,
                   .lowPassEndHz = 200},
                  {.wave = Wave::Sine,
                   .startHz = 90,
                   .endHz = 35,
                   .volume = 1,
                   .length = 0.5f,
                   .envelope = struck(0.45f)},
              },
          .volume = 0.8f};
}

/// An empty magazine: the dry click of a trigger on nothing.
Recipe emptyClick() {
  // Two clicks, not one: the noise ends at 0.03 and the square starts at 0.05. The silence of 0.02
  // between them is what makes it mechanical, so a longer first layer would blur the pair.
  return {.layers =
              {
                  {.wave = Wave::Noise,
                   .length = 0.03f,
                   .envelope = struck(0.025f),
                   .lowPassHz = 7000,
                   .highPassHz = 2000},
                  {.wave = Wave::Square,
                   .startHz = 1800,
                   .endHz = 1200,
                   .volume = 0.25f,
                   .start = 0.05f,
                   .length = 0.03f,
                   .envelope = struck(0.025f)},
              },
          .volume = 0.6f};
}

/// A bullet bursting on the ground: a short pop of dark noise with a thump.
Recipe bulletBlast() {
  // Both layers start at once, and the noise at 0.3 outlasts the thump at 0.22. Its low-pass opens
  // at only 2200 Hz, which keeps it duller than the gunshot at 9000.
  return {.layers =
              {
                  {.wave = Wave::Noise,
                   .length = 0.3f,
                   .envelope = struck(0.25f),
                   .lowPassHz = 2200,
                   .highPassHz = 60,
                   .lowPassEndHz = 300},
                  {.wave = Wave::Sine,
                   .startHz = 110,
                   .endHz = 45,
                   .volume = 0.7f,
                   .length = 0.22f,
                   .envelope = struck(0.2f)},
              },
          .volume = 0.6f};
}

/// A tank shell bursting: a bigger, longer blast than a bullet's.
Recipe shellBlast() {
  // Built like the explosion, with crack, roar and rumble but no crackle. The roar and the rumble
  // last half as long as there, 0.7 to 1.4 and 0.6 to 1.2, so the two sounds stay related but
  // distinct.
  return {.layers =
              {
                  {.wave = Wave::Noise,
                   .volume = 0.5f,
                   .length = 0.04f,
                   .envelope = struck(0.03f),
                   .highPassHz = 1200},
                  {.wave = Wave::Noise,
                   .length = 0.7f,
                   .envelope = plucked(0.35f, 0, 0.3f),
                   .lowPassHz = 2600,
                   .highPassHz = 30,
                   .lowPassEndHz = 180},
                  {.wave = Wave::Sine,
                   .startHz = 70,
                   .endHz = 30,
                   .volume = 0.9f,
                   .length = 0.6f,
                   .envelope = plucked(0.4f, 0, 0.2f)},
              },
          .volume = 0.7f};
}

/// A spring: a low tone wobbling as it jumps up.
Recipe boing() {
  // The triangle doubles the sine an octave up, 320 to 160 and 660 to 330. Slide time and vibrato
  // are the same in both, so they wobble as one spring; alter them in pairs. The triangle ends at
  // 0.5 and the sine at 0.6, so the brighter part dies first.
  return {.layers = {
              {.wave = Wave::Sine,
               .startHz = 160,
               .endHz = 330,
               .slideTime = 0.1f,
               .length = 0.6f,
               .envelope = plucked(0.45f, 0.1f, 0.15f),
               .vibratoHz = 11,
               .vibratoDepth = 2.5f},
              {.wave = Wave::Triangle,
               .startHz = 320,
               .endHz = 660,
               .slideTime = 0.1f,
               .volume = 0.3f,
               .length = 0.5f,
               .envelope = plucked(0.35f, 0.1f, 0.1f),
               .vibratoHz = 11,
               .vibratoDepth = 2.5f},
          }};
}

}  // namespace

// Appends to `out` and leaves what it already holds. The recipes above are local to this file, so
// a new one is heard of nowhere until it gets a line here. Nothing checks for a name given twice;
// both entries would go in.
void addActionSounds(Recipes& out) {
  out.emplace_back("punch", punch());
  out.emplace_back("punchWhoosh", punchWhoosh());
  out.emplace_back("hit", hit());
  out.emplace_back("grab", grab());
  // The function is `throwing` because `throw` is a C++ keyword; the sound's name is a string and
  // is free to use it.
  out.emplace_back("throw", throwing());
  out.emplace_back("stun", stun());
  out.emplace_back("death", death());
  out.emplace_back("respawn", respawn());
  out.emplace_back("footstep", footstep());
  out.emplace_back("jump", jump());
  out.emplace_back("splash", splash());
  out.emplace_back("explosion", explosion());
  out.emplace_back("gunshot", gunshot());
  out.emplace_back("bulletHit", bulletHit());
  out.emplace_back("boing", boing());
  out.emplace_back("tankShot", tankShot());
  out.emplace_back("emptyClick", emptyClick());
  out.emplace_back("bulletBlast", bulletBlast());
  out.emplace_back("shellBlast", shellBlast());
}

}  // namespace scenes::kit::sound
