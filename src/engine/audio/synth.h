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
  float volume = 1;
  float start = 0;                   // seconds after the clip begins
  float length = 0.2f;
  Envelope envelope;
  float lowPassHz = 20000, highPassHz = 20;
  float vibratoHz = 0, vibratoDepth = 0;  // depth in semitones
  float dutyCycle = 0.5f;                 // for Pulse
  std::vector<float> formantsHz;          // vowel-like resonances (voices)
};

struct Recipe {
  std::vector<Layer> layers;
  float volume = 1;  // final level; clips are normalised against each other before it
};

/// A looping tune: each track is a step pattern of notes (semitones from A4, or kRest).
struct Track {
  static constexpr int kRest = -1000;
  Layer voice;                 // its start/length are per step; its pitch is set by the note
  std::vector<int> notes;      // one per step
  float volume = 1;
};

struct Song {
  float bpm = 120;
  int stepsPerBeat = 4;
  std::vector<Track> tracks;
};

/// Renders a recipe into mono samples, clickless at both ends.
std::vector<float> synthesise(const Recipe& recipe, int sampleRate = 44100);
std::vector<float> synthesise(const Song& song, int sampleRate = 44100);

}  // namespace eng
