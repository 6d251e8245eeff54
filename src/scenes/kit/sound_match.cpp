// The match: the count-down, the horn, the crowd, the referee and the results.
#include <tuple>

#include "scenes/kit/sound_helpers.h"

namespace scenes::kit::sound {
namespace {

// Appends one beep of two layers with the same timing. A square wave has odd harmonics only, so
// the sine at twice the pitch supplies the missing octave: for A5, 1760 Hz over 880. The start is
// a parameter so that several beeps can share one recipe.
void addBeep(Recipe& r, float start, float pitchHz, float length) {
  r.layers.push_back({.wave = Wave::Square,
                      .startHz = pitchHz,
                      .endHz = pitchHz,
                      .volume = 0.5f,
                      .start = start,
                      .length = length,
                      .envelope = held(0.004f, 0.04f),
                      .lowPassHz = 3500});
  r.layers.push_back({.wave = Wave::Sine,
                      .startHz = pitchHz * 2,
                      .endHz = pitchHz * 2,
                      .volume = 0.25f,
                      .start = start,
                      .length = length,
                      .envelope = held(0.004f, 0.04f)});
}

/// "Three, two, one": three beeps a second apart.
Recipe countdown() {
  Recipe r;
  // The loop index is the start time in seconds, so the beeps fall at 0, 1 and 2 and the last one
  // ends at 2.2 s.
  for (int k = 0; k < 3; ++k) addBeep(r, float(k), hz("A5"), 0.2f);
  return r;
}

// One beep with the pitch and length that countdown uses. Each function holds its own copy of
// these values, so change both to keep them sounding the same.
Recipe countdownBeep() {
  Recipe r;
  addBeep(r, 0, hz("A5"), 0.2f);
  return r;
}

/// A stadium air horn: a rough brassy chord of saws through a brass-like resonance.
Recipe airHorn() {
  Recipe r;
  // An F sharp major triad with a doubled root. The second voice is 0.6% sharp, about 372.2 Hz
  // against 370, so the pair beats roughly twice a second. Designated initialisers must follow the
  // order of Layer's members, which is why slideTime stands before volume.
  for (float pitch : {hz("F#4"), hz("F#4") * 1.006f, hz("A#4"), hz("C#5") * 0.997f})
    r.layers.push_back({.wave = Wave::Saw,
                        .startHz = pitch * 0.94f,
                        .endHz = pitch,
                        .slideTime = 0.06f,
                        .volume = 0.45f,
                        .length = 1.0f,
                        .envelope = held(0.03f, 0.18f),
                        .lowPassHz = 5000,
                        .vibratoHz = 9,
                        .vibratoDepth = 0.06f,
                        .formantsHz = {700, 1200, 2600}});
  r.layers.push_back({.wave = Wave::Saw,
                      .startHz = hz("F#4") / 2,
                      .endHz = hz("F#4") / 2,
                      .volume = 0.35f,
                      .length = 1.0f,
                      .envelope = held(0.03f, 0.18f),
                      .lowPassHz = 1500});
  return r;
}

/// Everything rises: a sweep, a whoosh and a ping at the top.
Recipe startUpwards() {
  // The tone climbs three octaves, from 200 to 1600 Hz, while the low-pass on the noise opens from
  // 500 to 7000. Both layers last 0.45 s so that the two rises arrive together.
  Recipe r{.layers = {
               {.wave = Wave::Square,
                .startHz = 200,
                .endHz = 1600,
                .length = 0.45f,
                .envelope = held(0.01f, 0.08f),
                .lowPassHz = 4000,
                .vibratoHz = 18,
                .vibratoDepth = 0.3f},
               {.wave = Wave::Noise,
                .volume = 0.5f,
                .length = 0.45f,
                .envelope = held(0.2f, 0.1f),
                .lowPassHz = 500,
                .highPassHz = 300,
                .lowPassEndHz = 7000},
           }};
  // The bell enters 0.03 s before the sweep ends, so there is no gap at the top. Move it along
  // with the 0.45 s lengths.
  addBell(r, hz("C7"), 0.42f, 0.5f, 0.6f);
  return r;
}

Recipe cheerChime() {
  Recipe r;
  const char* notes[] = {"C6", "E6", "G6", "C7"};
  // The notes start 0.07 s apart but ring for 0.9 s, so from 0.21 s on all four sound as one C
  // major chord.
  for (int k = 0; k < 4; ++k) addBell(r, hz(notes[k]), 0.07f * float(k), 0.9f, 0.5f);
  return r;
}

/// A crowd: many whispered vowels of different sizes, some voices shouting "yay" with rising
/// pitch, a roar underneath and scattered claps.
Recipe cheer() {
  Recipe r;
  // The fixed seed gives goalHorn the same crowd when it calls cheer again. The loops share this
  // state, so adding a draw or changing a loop count alters everything drawn afterwards.
  Scatter s(7);
  const std::vector<float>* vowels[] = {&vowel::a, &vowel::e, &vowel::o};
  // Noise has no pitch, so the formants alone give these layers the colour of a voice. Starts
  // spread over 0.35 s keep the crowd from entering as one.
  for (int k = 0; k < 28; ++k)
    r.layers.push_back({.wave = Wave::Noise,
                        .volume = s.range(0.5f, 1),
                        .start = s.range(0, 0.35f),
                        .length = s.range(1.6f, 2.3f),
                        .envelope = held(s.range(0.12f, 0.3f), s.range(0.6f, 1)),
                        .lowPassHz = 5000,
                        .highPassHz = 250,
                        .formantsHz = scaled(*vowels[s.pick(3)], s.range(0.9f, 1.3f))});
  // Shouts need a pitch, hence the saw. Here pick(2) reaches only the first two entries of vowels,
  // a and e, so the order of that array matters.
  for (int k = 0; k < 10; ++k) {
    // Drawn once and kept, because both ends of the glide need the same base: 300 Hz would rise to
    // 360, about three semitones.
    const float pitch = s.range(220, 420);
    r.layers.push_back({.wave = Wave::Saw,
                        .startHz = pitch,
                        .endHz = pitch * 1.2f,
                        .volume = s.range(0.25f, 0.45f),
                        .start = s.range(0, 0.9f),
                        .length = s.range(0.6f, 1.2f),
                        .envelope = held(0.05f, 0.3f),
                        .lowPassHz = 4000,
                        .vibratoHz = s.range(5, 7),
                        .vibratoDepth = s.range(0.5f, 1.2f),
                        .formantsHz = scaled(*vowels[s.pick(2)], s.range(1.0f, 1.25f))});
  }
  // The roar fills the spaces between single voices for 2.4 s. Whispers can outlast it, up to 0.35
  // + 2.3 = 2.65 s.
  r.layers.push_back({.wave = Wave::Noise,
                      .volume = 0.6f,
                      .length = 2.4f,
                      .envelope = held(0.2f, 1.0f),
                      .lowPassHz = 3000,
                      .highPassHz = 300});
  for (int k = 0; k < 30; ++k)
    r.layers.push_back({.wave = Wave::Noise,
                        .volume = s.range(0.2f, 0.4f),
                        .start = s.range(0.1f, 2.0f),
                        .length = 0.04f,
                        .envelope = struck(0.03f),
                        .lowPassHz = 6000,
                        .highPassHz = 1000});
  return r;
}

/// A referee's pea whistle: a high tone trilled by the pea, with breath.
Recipe whistle() {
  // At 28 Hz the vibrato is far quicker than the 5 to 7 of the shouting voices, so it is heard as
  // a trill. The breath shares the tone's length and envelope, so both start and stop together.
  return {.layers = {
              {.wave = Wave::Sine,
               .startHz = 2700,
               .endHz = 2750,
               .length = 0.55f,
               .envelope = held(0.02f, 0.06f),
               .vibratoHz = 28,
               .vibratoDepth = 0.5f},
              {.wave = Wave::Noise,
               .volume = 0.15f,
               .length = 0.55f,
               .envelope = held(0.02f, 0.06f),
               .lowPassHz = 5000,
               .highPassHz = 2000},
          }};
}

Recipe score() {
  Recipe r;
  // G5 is still ringing when C6 enters a fourth higher at 0.12 s. The second bell is louder and
  // lasts twice as long, so the ear settles on it.
  addBell(r, hz("G5"), 0, 0.35f, 0.6f);
  addBell(r, hz("C6"), 0.12f, 0.7f, 0.7f);
  return r;
}

/// A small ding of one's own: a player back in play, or a car through its checkpoint.
Recipe localScore() {
  Recipe r;
  addBell(r, hz("E6"), 0, 0.4f, 0.7f);
  return r;
}

/// A two-note buzzer, down.
Recipe scoreNeg() {
  Recipe r;
  // Both tuples must have the same type, here const char*, float, float, or the braced list cannot
  // be deduced, so the f suffixes matter. The first note ends at 0.16 s, just before the second
  // starts.
  for (auto [note, start, length] : {std::tuple{"E4", 0.0f, 0.16f}, std::tuple{"C4", 0.17f, 0.32f}})
    r.layers.push_back({.wave = Wave::Pulse,
                        .startHz = hz(note),
                        .endHz = hz(note) * 0.97f,
                        .volume = 0.6f,
                        .start = start,
                        .length = length,
                        .envelope = held(0.005f, 0.06f),
                        .lowPassHz = 1800,
                        .dutyCycle = 0.3f});
  return r;
}

/// The ball in the net: a swish, a soft thump and the net's rattle.
Recipe goalNet() {
  // Filters keep the two noises apart: the swish passes 1500 to 6000 Hz, the rattle 150 to 1200.
  // The rattle also starts 0.03 s late, after the first impact.
  return {.layers = {
              {.wave = Wave::Noise,
               .length = 0.4f,
               .envelope = held(0.04f, 0.3f),
               .lowPassHz = 6000,
               .highPassHz = 1500},
              {.wave = Wave::Sine,
               .startHz = 90,
               .endHz = 50,
               .volume = 0.8f,
               .length = 0.22f,
               .envelope = struck(0.2f)},
              {.wave = Wave::Noise,
               .volume = 0.5f,
               .start = 0.03f,
               .length = 0.35f,
               .envelope = struck(0.3f),
               .lowPassHz = 1200,
               .highPassHz = 150},
          }};
}

/// The sad trombone: three short wahs down and a long wobbling one.
Recipe fail() {
  Recipe r;
  const char* notes[] = {"D4", "C#4", "C4", "B3"};
  for (int k = 0; k < 4; ++k) {
    // Short notes last 0.3 s at a spacing of 0.32, which leaves a small gap between them. The last
    // runs from 0.96 to 1.86 s and is the only one with vibrato.
    const bool last = k == 3;
    r.layers.push_back({.wave = Wave::Saw,
                        .startHz = hz(notes[k]) * 1.02f,
                        .endHz = hz(notes[k]),
                        .slideTime = 0.08f,
                        .volume = 0.7f,
                        .start = 0.32f * float(k),
                        .length = last ? 0.9f : 0.3f,
                        .envelope = held(0.03f, last ? 0.3f : 0.06f),
                        .lowPassHz = 2500,
                        .vibratoHz = last ? 5.0f : 0.0f,
                        .vibratoDepth = 0.45f,
                        .formantsHz = scaled(vowel::a, 0.8f)});
  }
  return r;
}

/// A fanfare: three quick notes up into a held bright chord.
Recipe win() {
  Recipe r;
  const char* run[] = {"G4", "C5", "E5"};
  for (int k = 0; k < 3; ++k)
    r.layers.push_back({.wave = Wave::Saw,
                        .startHz = hz(run[k]),
                        .endHz = hz(run[k]),
                        .volume = 0.6f,
                        .start = 0.13f * float(k),
                        .length = 0.12f,
                        .envelope = held(0.01f, 0.03f),
                        .lowPassHz = 3500,
                        .formantsHz = {650, 1100, 2500}});
  // The chord's 0.39 s is 3 * 0.13, the next beat after the run, so it and the bell below must
  // move if the run's spacing or note count changes. Four voices sound together here, each quieter
  // than a run note.
  for (const char* note : {"C5", "E5", "G5", "C6"})
    r.layers.push_back({.wave = Wave::Saw,
                        .startHz = hz(note),
                        .endHz = hz(note),
                        .volume = 0.45f,
                        .start = 0.39f,
                        .length = 1.2f,
                        .envelope = plucked(0.3f, 0.6f, 0.5f),
                        .lowPassHz = 4000,
                        .vibratoHz = 5.5f,
                        .vibratoDepth = 0.12f,
                        .formantsHz = {650, 1100, 2500}});
  addBell(r, hz("C7"), 0.39f, 1.0f, 0.35f);
  return r;
}

/// Slow and minor, falling to the low tonic.
Recipe lose() {
  Recipe r;
  const char* notes[] = {"C5", "Ab4", "F4", "C4"};
  for (int k = 0; k < 4; ++k) {
    // Notes start every 0.28 s and last 0.3, so each laps slightly over the next and the line has
    // no gaps. The last is held from 0.84 to 1.64 s.
    const bool last = k == 3;
    r.layers.push_back({.wave = Wave::Triangle,
                        .startHz = hz(notes[k]),
                        .endHz = hz(notes[k]),
                        .volume = 0.8f,
                        .start = 0.28f * float(k),
                        .length = last ? 0.8f : 0.3f,
                        .envelope = plucked(0.15f, 0.5f, last ? 0.4f : 0.08f),
                        .vibratoHz = last ? 4.5f : 0.0f,
                        .vibratoDepth = 0.25f});
    // A quiet square doubles the triangle at the same pitch and timing to add an edge. It has no
    // vibrato, so on the last note it stays steady while the triangle wavers.
    r.layers.push_back({.wave = Wave::Square,
                        .startHz = hz(notes[k]),
                        .endHz = hz(notes[k]),
                        .volume = 0.2f,
                        .start = 0.28f * float(k),
                        .length = last ? 0.8f : 0.3f,
                        .envelope = plucked(0.15f, 0.4f, last ? 0.4f : 0.08f),
                        .lowPassHz = 1500});
  }
  return r;
}

/// The end of a match: a trumpet call, "ta-ta-ta-taaa", landing on a held major chord.
Recipe endFanfare() {
  Recipe r;
  // Appends to r by reference, so the calls below build up one recipe. Each note scoops up from 2%
  // below its pitch.
  auto trumpet = [&r](float pitchHz, float start, float length, float volume) {
    r.layers.push_back({.wave = Wave::Saw,
                        .startHz = pitchHz * 0.98f,
                        .endHz = pitchHz,
                        .slideTime = 0.03f,
                        .volume = volume,
                        .start = start,
                        .length = length,
                        .envelope = plucked(0.08f, 0.75f, 0.08f),
                        .lowPassHz = 4200,
                        .vibratoHz = 6,
                        .vibratoDepth = 0.08f,
                        .formantsHz = {700, 1250, 2700}});
  };
  for (int k = 0; k < 3; ++k) trumpet(hz("G4"), 0.11f * float(k), 0.09f, 0.55f);
  // The chord lands at 0.33 s, one 0.11 s step after the third G4. The bass below and winSting
  // repeat that time as a literal, so all of them must change together.
  for (const char* note : {"C5", "E5", "G5"}) trumpet(hz(note), 0.33f, 0.95f, 0.4f);
  r.layers.push_back({.wave = Wave::Triangle,
                      .startHz = hz("C3"),
                      .endHz = hz("C3"),
                      .volume = 0.6f,
                      .start = 0.33f,
                      .length = 0.95f,
                      .envelope = plucked(0.2f, 0.6f, 0.3f)});
  return r;
}

/// The winner's sting under the fanfare: a timpani boom and a cymbal as the chord lands, then a
/// shower of chimes running up.
Recipe winSting() {
  // This clip is silent until 0.33 s, when endFanfare's chord lands, so the two line up only if
  // they are started at the same moment.
  Recipe r{.layers = {
               {.wave = Wave::Sine,
                .startHz = 110,
                .endHz = 70,
                .volume = 0.9f,
                .start = 0.33f,
                .length = 0.6f,
                .envelope = struck(0.5f)},
               {.wave = Wave::Noise,
                .volume = 0.45f,
                .start = 0.33f,
                .length = 1.4f,
                .envelope = struck(1.2f),
                .lowPassHz = 11000,
                .highPassHz = 4500},
           }};
  const char* run[] = {"C6", "E6", "G6", "C7", "E7"};
  for (int k = 0; k < 5; ++k) addBell(r, hz(run[k]), 0.45f + 0.06f * float(k), 0.8f, 0.35f);
  return r;
}

/// The arena's end-of-game buzzer: two rough tones a fifth apart.
Recipe buzzer() {
  Recipe r;
  // The factor raises E4 from about 329.6 to 330.9 Hz, slightly wider than the pure fifth above
  // A3, which would be 330.
  for (float pitch : {hz("A3"), hz("E4") * 1.004f})
    r.layers.push_back({.wave = Wave::Square,
                        .startHz = pitch,
                        .endHz = pitch,
                        .volume = 0.45f,
                        .length = 0.9f,
                        .envelope = held(0.01f, 0.08f),
                        .lowPassHz = 2600});
  return r;
}

/// A goal: the stadium horn blasts twice over the crowd's roar.
Recipe goalHorn() {
  // Starts from the whole cheer, so any change there also changes the goal. The eight horn layers
  // are added to its 69, and the crowd outlasts them.
  Recipe r = cheer();
  // The first blast ends at 0.35 s, leaving a breath of 0.1 s before the second, which runs from
  // 0.45 to 1.35 s. Both play a D major chord whose two roots, 0.7% apart, beat about twice a
  // second.
  for (float start : {0.0f, 0.45f})
    for (float pitch : {hz("D4"), hz("D4") * 1.007f, hz("F#4"), hz("A4") * 0.996f})
      r.layers.push_back({.wave = Wave::Saw,
                          .startHz = pitch * 0.95f,
                          .endHz = pitch,
                          .slideTime = 0.05f,
                          .volume = 0.3f,
                          .start = start,
                          .length = start > 0 ? 0.9f : 0.35f,
                          .envelope = held(0.025f, 0.15f),
                          .lowPassHz = 4500,
                          .formantsHz = {700, 1200, 2600}});
  return r;
}

}  // namespace

// Must run before addBoardSounds, which looks up cheerSound by name to copy it and silently adds
// nothing when it isn't there. Names are not checked for duplicates, and that lookup takes the
// first match.
void addMatchSounds(Recipes& out) {
  out.emplace_back("startTimer321", countdown());
  out.emplace_back("startTimerCd", countdownBeep());
  out.emplace_back("startTimerHorn", airHorn());
  out.emplace_back("playStartUpwardsSound", startUpwards());
  out.emplace_back("cheerChimeSound", cheerChime());
  out.emplace_back("cheerSound", cheer());
  out.emplace_back("whistle", whistle());
  out.emplace_back("score", score());
  out.emplace_back("scoreNeg", scoreNeg());
  out.emplace_back("localScore", localScore());
  out.emplace_back("goalNet", goalNet());
  out.emplace_back("goalHorn", goalHorn());
  out.emplace_back("fail", fail());
  out.emplace_back("win", win());
  out.emplace_back("lose", lose());
  out.emplace_back("endGameSound", endFanfare());
  out.emplace_back("endGameSound_1", winSting());
  out.emplace_back("endGameSoundBasketball", buzzer());
}

}  // namespace scenes::kit::sound
