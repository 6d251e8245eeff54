#pragma once
// Sound recipes: a few layers of oscillators and noise with envelopes and filters, formants for
// voices; and songs: patterns of bass, melody and drums rendered into one looping clip.
#include <string>
#include <vector>

namespace eng {

enum class Wave { Sine, Square, Saw, Triangle, Noise, Pulse };

struct Envelope {
  float attack = 0.005f, decay = 0.05f, sustain = 0.6f, release = 0.1f;
};

/// One voice of a recipe.
struct Layer {
  Wave wave = Wave::Sine;
  float startHz = 440, endHz = 440;  // pitch slides exponentially from start to end
  float slideTime = 0;               // seconds the slide takes; 0: the whole length
  float volume = 1;
  float start = 0;  // seconds after the clip begins
  float length = 0.2f;
  Envelope envelope;
  float lowPassHz = 20000, highPassHz = 20;
  float lowPassEndHz = 0;                 // when set, the low pass sweeps exponentially to it
  float vibratoHz = 0, vibratoDepth = 0;  // depth in semitones
  float dutyCycle = 0.5f;                 // for Pulse
  std::vector<float> formantsHz;          // vowel-like resonances (voices)
};

struct Recipe {
  std::vector<Layer> layers;
  float volume = 1;  // final level; clips are normalised against each other before it
  /// For a looped source (an engine, a belt): the layers that reach the end run on and are
  /// crossfaded into the start, so that the loop has no seam; no fades at the ends. Such layers
  /// want short attacks and releases.
  bool loop = false;
};

/// A looping tune: each track is a step pattern of notes, kRest or kHold.
struct Track {
  static constexpr int kRest = -1000;
  static constexpr int kHold = -999;  // the note before sounds on through this step
  /// Its start is per step and its length the held steps plus the release. A note transposes it
  /// by that many semitones, so a voice at 440 Hz makes notes semitones from A4.
  Layer voice;
  std::vector<int> notes;  // one per step; shorter tracks repeat within the loop
  float volume = 1;
};

struct Song {
  float bpm = 120;
  int stepsPerBeat = 4;
  std::vector<Track> tracks;
  float volume = 1;  // final level, as for a recipe
};

/// Renders a recipe into mono samples, clickless at both ends, levelled and then scaled by its
/// volume, with peaks below 1.
std::vector<float> synthesise(const Recipe& recipe, int sampleRate = 44100);
/// Renders one pass of a song, as long as its longest track. Tails that ring past the end are
/// wrapped onto the start, so that the clip loops without a seam.
std::vector<float> synthesise(const Song& song, int sampleRate = 44100);

}  // namespace eng
