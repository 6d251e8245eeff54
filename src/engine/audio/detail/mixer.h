#pragma once
// Playback through OpenAL Soft: a device or a loopback device (rendered on request, for tests),
// its context with the output limiter on, one buffer per clip, a pool of one-shot voices and the
// voices that belong to sources. The AL names stay inside mixer.cpp; ids here are plain numbers.
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/audio.h"

namespace eng::detail {

class Voice;

class Mixer : public std::enable_shared_from_this<Mixer> {
 public:
  enum class Kind { Device, Loopback };
  static constexpr int kSampleRate = 44100;
  static constexpr int kMaxOneShots = 10;
  static constexpr float kMaxVolume = 5;

  /// nullptr when nothing opens; `why` then says what failed.
  static std::shared_ptr<Mixer> open(Kind kind, std::string& why);
  ~Mixer();
  Mixer(const Mixer&) = delete;
  Mixer& operator=(const Mixer&) = delete;

  Kind kind() const { return kind_; }
  /// The listener's gain: everything is scaled by it before the limiter.
  void setMasterGain(float gain);
  /// Plays on a free one-shot voice, or on the one started longest ago.
  void playOneShot(const ClipPtr& clip, float volume, float pitch);
  /// A voice of its own for a source; it lives as long as the source holds it.
  std::shared_ptr<Voice> makeVoice();
  /// Mixed mono samples (loopback only; a device gives silence).
  std::vector<float> render(int frames);

  // Used by Voice.
  void makeCurrent() const;
  unsigned bufferFor(const ClipPtr& clip);
  void releaseVoice(unsigned source);

  struct Handles;

 private:
  Mixer(Kind kind, std::unique_ptr<Handles> handles);
  unsigned newSource();

  Kind kind_;
  std::unique_ptr<Handles> handles_;
  struct Buffer {
    ClipPtr clip;  // held, so the address is never reused while the buffer exists
    unsigned id = 0;
  };
  std::unordered_map<const Clip*, Buffer> buffers_;
  struct OneShot {
    unsigned source = 0;
    std::uint64_t started = 0;
  };
  std::vector<OneShot> oneShots_;
  std::uint64_t starts_ = 0;
  std::vector<unsigned> voices_;
};

/// A source's own voice. Outlived by its mixer, it deletes its AL source; outliving it, it is a no-op.
class Voice {
 public:
  Voice(std::weak_ptr<Mixer> mixer, unsigned source) : mixer_(std::move(mixer)), source_(source) {}
  ~Voice();
  Voice(const Voice&) = delete;
  Voice& operator=(const Voice&) = delete;

  void play(const ClipPtr& clip, bool loop, float volume, float pitch);
  void set(float volume, float pitch, bool loop);
  void stop();

 private:
  std::weak_ptr<Mixer> mixer_;
  unsigned source_;
};

/// Volume and pitch as OpenAL takes them: finite, volume in [0, kMaxVolume], pitch in [1/16, 8].
float safeVolume(float volume);
float safePitch(float pitch);

}  // namespace eng::detail
