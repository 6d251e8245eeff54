// The two tunes, in C major over I-V-vi-IV style progressions: the match one brisk, with an octave
// bass, a bright lead, an arpeggio and four-on-the-floor drums; the menu one slower and rounder.
#include "scenes/kit/sound_helpers.h"
#include "scenes/kit/sound_table.h"

namespace scenes::kit {
namespace {

using namespace sound;
using eng::Song;
using eng::Track;

// Builds each song as step sequences. A tune lists one chord per bar, the helpers turn that list
// into bass and arpeggio notes, and the drums and lead come from text patterns. A bar is 16 steps
// throughout, so each note list of an eight-bar tune has to come to 128 steps for the tracks to
// stay aligned. The helpers share no state: each returns a fresh vector or layer, which the tune
// pairs up as a track's notes and voice.
constexpr int kStepsPerBar = 16;

/// A chord: its root for the bass (in the bass octave) and three tones for the arpeggio.
struct Chord {
  const char* bassRoot;
  // Order matters: arpeggio climbs from the first tone and repeats that one an octave up as its
  // peak.
  const char* tones[3];
};

/// "R . O . R . O ...": the root and its octave on every eighth.
std::vector<int> octaveBass(const std::vector<Chord>& chords) {
  std::vector<int> notes;
  for (const Chord& chord : chords)
    for (int step = 0; step < kStepsPerBar; ++step) {
      const int root = semitones(chord.bassRoot);
      // Odd steps rest, and steps 2, 6, 10 and 14 take the octave, so a C2 bar runs C2, rest, C3,
      // rest, four times over.
      notes.push_back(step % 2 ? Track::kRest : step % 4 == 2 ? root + 12 : root);
    }
  return notes;
}

/// The root held for half a bar, then the fifth and the octave a quarter each.
std::vector<int> walkingBass(const std::vector<Chord>& chords) {
  std::vector<int> notes;
  for (const Chord& chord : chords) {
    const int root = semitones(chord.bassRoot);
    for (int step = 0; step < kStepsPerBar; ++step) {
      // The root is struck at 0 and held to 6, the fifth at 8 and held to 10, the octave at 12 and
      // held to 14. The rests at 7, 11 and 15 leave a one-step gap before the next note.
      if (step == 0)
        notes.push_back(root);
      else if (step == 8)
        notes.push_back(root + 7);
      else if (step == 12)
        notes.push_back(root + 12);
      else
        notes.push_back(step == 7 || step == 11 || step == 15 ? Track::kRest : Track::kHold);
    }
  }
  return notes;
}

/// The chord's tones up and down: every `every` steps, rests between.
std::vector<int> arpeggio(const std::vector<Chord>& chords, int every) {
  constexpr int kOrder[] = {0, 1, 2, 3, 2, 1};
  std::vector<int> notes;
  for (const Chord& chord : chords)
    for (int step = 0; step < kStepsPerBar; ++step) {
      // The interval must be above zero, since it divides here and below.
      if (step % every) {
        notes.push_back(Track::kRest);
        continue;
      }
      // The count restarts with each bar, so a chord opens on its first tone. At an interval of 2
      // a C bar picks 0, 1, 2, 3, 2, 1, 0, 1, which is C4 E4 G4 C5 G4 E4 C4 E4.
      const int which = kOrder[(step / every) % 6];
      notes.push_back(which == 3 ? semitones(chord.tones[0]) + 12 : semitones(chord.tones[which]));
    }
  return notes;
}

/// A drum line of one bar, repeated, with its last bar replaced by a fill.
std::vector<int> drumLine(std::string_view bar, std::string_view lastBar, int bars) {
  std::vector<int> notes;
  for (int k = 0; k < bars; ++k) {
    // A single bar gets only the fill, and zero bars give an empty line. Both patterns need 16
    // characters, one per step, to keep level with the other tracks.
    const std::vector<int> one = hits(k == bars - 1 ? lastBar : bar);
    notes.insert(notes.end(), one.begin(), one.end());
  }
  return notes;
}

// The thump comes from the pitch dropping from 150 to 45 Hz in 0.07 seconds. With no sustain level
// the sound dies away by itself.
Layer kick(float volume) {
  return {.wave = Wave::Sine,
          .startHz = 150,
          .endHz = 45,
          .slideTime = 0.07f,
          .volume = volume,
          .envelope = {.attack = 0.001f, .decay = 0.22f, .sustain = 0, .release = 0.18f}};
}

// The high-pass cutoff sets the character: 1000 Hz leaves a full snare, 7000 Hz a thin tick. Keep
// it below the fixed 9000 Hz low-pass, or little noise is left between them.
Layer noiseDrum(float volume, float highPassHz, float decay) {
  return {.wave = Wave::Noise,
          .volume = volume,
          .envelope = {.attack = 0.001f, .decay = decay, .sustain = 0, .release = decay},
          .lowPassHz = 9000,
          .highPassHz = highPassHz};
}

}  // namespace

Song matchTune() {
  // G is spelled from B3 and F from C4, so that the arpeggio stays between B3 and C5 instead of
  // leaping with the roots.
  const std::vector<Chord> chords = {
      {"C2", {"C4", "E4", "G4"}}, {"G1", {"B3", "D4", "G4"}}, {"A1", {"C4", "E4", "A4"}},
      {"F1", {"C4", "F4", "A4"}}, {"C2", {"C4", "E4", "G4"}}, {"G1", {"B3", "D4", "G4"}},
      {"F1", {"C4", "F4", "A4"}}, {"G1", {"B3", "D4", "G4"}},
  };
  // Bass, arpeggio and drums follow the chord count, but the lead is written out by hand and must
  // be lengthened with it.
  const int bars = int(chords.size());
  // One row per bar, 16 tokens each. The space that opens each later row keeps its first token
  // apart from the last one above when the literals join.
  const std::vector<int> lead = melody(
      "E5 - G5 - C6 - G5 - A5 - G5 - E5 - - -"
      " D5 - G5 - B5 - G5 - D6 - B5 - G5 - - -"
      " C5 - E5 - A5 - E5 - C6 - A5 - E5 - D5 -"
      " C5 - F5 - A5 - - - G5 - F5 - E5 - D5 -"
      " E5 . E5 . G5 - E5 - C6 - - - B5 - A5 -"
      " G5 - - - D5 - G5 - B5 - A5 - G5 - - -"
      " A5 - C6 - A5 - F5 - G5 - A5 - C6 - D6 -"
      " E6 - - - D6 - - - B5 - G5 - D5 - - -");
  // Four steps to a beat make a bar four beats, so the eight bars last 32 beats, or 15 seconds at
  // 128 bpm.
  Song song{.bpm = 128, .stepsPerBeat = 4, .volume = 0.6f};
  // The snare is two tracks, noise and a short falling triangle tone, so their patterns must
  // change together.
  song.tracks = {
      {.voice = kick(1), .notes = drumLine("x...x...x...x...", "x...x...x...x.x.", bars)},
      {.voice = noiseDrum(0.55f, 1000, 0.13f),
       .notes = drumLine("....x.......x...", "....x.......x.xx", bars)},
      {.voice =
           {.wave = Wave::Triangle, .startHz = 190, .endHz = 150, .volume = 0.35f, .envelope = struck(0.07f)},
       .notes = drumLine("....x.......x...", "....x.......x.xx", bars)},
      {.voice = noiseDrum(0.22f, 7000, 0.035f),
       .notes = drumLine("x.x.x.x.x.x.x.x.", "x.x.x.x.x.xxxxxx", bars)},
      {.voice =
           {.wave = Wave::Saw, .volume = 0.55f, .envelope = plucked(0.12f, 0.35f, 0.05f), .lowPassHz = 900},
       .notes = octaveBass(chords)},
      {.voice = {.wave = Wave::Pulse,
                 .volume = 0.4f,
                 .envelope = plucked(0.1f, 0.6f, 0.08f),
                 .lowPassHz = 5000,
                 .vibratoHz = 5.5f,
                 .vibratoDepth = 0.1f,
                 .dutyCycle = 0.3f},
       .notes = lead},
      {.voice = {.wave = Wave::Triangle, .volume = 0.25f, .envelope = plucked(0.08f, 0.2f, 0.05f)},
       .notes = arpeggio(chords, 1)},
  };
  return song;
}

Song menuTune() {
  // The last chord has F4 where the earlier G chords have G4. Over the G bass that makes a seventh
  // chord, which pulls back towards the opening C.
  const std::vector<Chord> chords = {
      {"C2", {"C4", "E4", "G4"}}, {"A1", {"C4", "E4", "A4"}}, {"F1", {"C4", "F4", "A4"}},
      {"G1", {"B3", "D4", "G4"}}, {"C2", {"C4", "E4", "G4"}}, {"A1", {"C4", "E4", "A4"}},
      {"F1", {"C4", "F4", "A4"}}, {"G1", {"B3", "D4", "F4"}},
  };
  const int bars = int(chords.size());
  const std::vector<int> lead = melody(
      "G5 - - - E5 - - - C5 - D5 - E5 - - -"
      " A5 - - - G5 - E5 - C5 - - - . . . ."
      " F5 - - - A5 - - - C6 - A5 - G5 - - -"
      " G5 - - - - - - - D5 - E5 - F5 - - -"
      " E5 - - - G5 - - - C6 - - - B5 - A5 -"
      " A5 - - - E5 - - - C5 - - - E5 - - -"
      " F5 - - - A5 - - - G5 - F5 - E5 - D5 -"
      " D5 - - - - - - - B4 - - - . . . .");
  // The same 32 beats last 19.2 seconds here.
  Song song{.bpm = 100, .stepsPerBeat = 4, .volume = 0.5f};
  song.tracks = {
      {.voice = kick(0.7f), .notes = drumLine("x......x..x.....", "x......x..x...x.", bars)},
      {.voice = noiseDrum(0.25f, 2500, 0.03f),
       .notes = drumLine("....x.......x...", "....x.......x.x.", bars)},
      {.voice = noiseDrum(0.12f, 6000, 0.03f),
       .notes = drumLine("..x...x...x...x.", "..x...x...x...x.", bars)},
      {.voice =
           {.wave = Wave::Triangle, .volume = 0.8f, .envelope = plucked(0.3f, 0.6f, 0.12f), .lowPassHz = 600},
       .notes = walkingBass(chords)},
      {.voice = {.wave = Wave::Triangle,
                 .volume = 0.6f,
                 .envelope = plucked(0.2f, 0.7f, 0.25f),
                 .vibratoHz = 5,
                 .vibratoDepth = 0.15f},
       .notes = lead},
      {.voice = {.wave = Wave::Sine, .volume = 0.25f, .envelope = plucked(0.2f, 0.3f, 0.15f)},
       .notes = arpeggio(chords, 2)},
  };
  return song;
}

}  // namespace scenes::kit
