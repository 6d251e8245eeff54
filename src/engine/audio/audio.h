#pragma once
// Sound: clips synthesised from recipes on first use, overlapping one-shots (they outlive their
// source), looped sources with live volume and pitch, a limiter on the mix. With no sound device
// everything still runs, silently.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/audio/synth.h"
#include "engine/scene/component.h"

namespace eng {

/// Kept as 16-bit samples, as the sound card takes them: half the memory of floats, and the whole
/// table of clips is held at once.
struct Clip {
  static constexpr float kFullScale = 32767;
  std::string name;
  int sampleRate = 44100;
  std::vector<std::int16_t> samples;  // mono, full scale at +-kFullScale
  float length() const { return samples.empty() ? 0 : float(samples.size()) / float(sampleRate); }
  /// Takes rendered samples in -1..1 (beyond is clamped).
  void setSamples(const std::vector<float>& rendered);
  /// The samples in -1..1 (tools and tests measure them).
  std::vector<float> floats() const;
};

using ClipPtr = std::shared_ptr<const Clip>;

enum class AudioBackend { Device, Loopback, Silent };

class Audio {
 public:
  /// A device or loopback that does not open falls back to silence, with one log line.
  explicit Audio(AudioBackend backend);
  ~Audio();
  Audio(const Audio&) = delete;
  Audio& operator=(const Audio&) = delete;

  /// The game's table of recipes; clips are made from them on first use.
  void setRecipes(std::vector<std::pair<std::string, Recipe>> recipes);
  void setSong(std::string name, Song song);
  /// The clip of a name, or nullptr (and one warning) when no recipe has it.
  ClipPtr clip(const std::string& name);
  /// Starts making every clip of the tables on a few threads and returns at once, so that none is
  /// made during play; a clip asked for before its turn waits for just that clip.
  void prepare();
  /// Waits until every clip that prepare() started is made (benches, and before the tables change).
  void finishPreparing();
  /// A one-shot: up to ten at once, volume scale up to 5 (the limiter keeps the mix clean).
  void playOneShot(const ClipPtr& clip, float volume = 1, float pitch = 1);
  float masterVolume = 1;
  /// True when sound is really mixed (a device or the loopback), false when silent.
  bool hasDevice() const;
  /// Once a frame: applies masterVolume.
  void update();

  /// Clip names started since the last call (for tools and tests).
  std::vector<std::string> takePlayed();
  /// Renders `frames` mono samples of the mix at 44100 Hz (loopback backend; tests read levels
  /// from it). Any other backend gives `frames` zeros.
  std::vector<float> renderLoopback(int frames);

  struct Impl;
  Impl& impl() { return *impl_; }

 private:
  std::unique_ptr<Impl> impl_;
};

/// A sound on an object. A disabled source is silent.
class AudioSource : public Cloneable<AudioSource> {
 public:
  AudioSource();
  AudioSource(const AudioSource& other);
  ~AudioSource() override;

  ClipPtr clip;
  float volume = 1;
  float pitch = 1;
  bool loop = false;
  bool playOnEnable = false;

  void play();
  void stop();
  bool isPlaying() const;
  /// Overlaps whatever plays; continues when the source goes away.
  void playOneShot(const ClipPtr& oneShot, float volumeScale = 1);
  /// Clip by name from the engine's table.
  void playOneShot(const std::string& clipName, float volumeScale = 1);

  void onEnable() override;
  void onDisable() override;
  void update() override;  // live volume and pitch

  struct Impl;

 private:
  std::unique_ptr<Impl> impl_;
};

}  // namespace eng
