/*
 * Plays clips through OpenAL, on a sound device or on a loopback device whose mix is rendered on
 * request. Mixer::open builds the device and context inside Handles, and the constructor then
 * fills the pool of one-shot sources. One-shots borrow a source from that pool, while a Voice
 * keeps its own source and refers to the mixer weakly, so either may be destroyed first. Both get
 * their samples through bufferFor, which uploads a clip once and afterwards returns the same
 * buffer id. OpenAL works on whichever context is current, so makeCurrent comes before the source,
 * buffer and listener calls.
 */
#include "engine/audio/detail/mixer.h"

#include <cstdlib>
#include <filesystem>

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

#include <spdlog/spdlog.h>

namespace eng::detail {

// Owns the device and context, so an early return from open releases whatever was opened so far.
struct Mixer::Handles {
  ALCdevice* device = nullptr;
  ALCcontext* context = nullptr;
  LPALCRENDERSAMPLESSOFT renderSamples = nullptr;

  Handles() = default;
  Handles(const Handles&) = delete;
  Handles& operator=(const Handles&) = delete;
  ~Handles() {
    if (context) {
      // A context has to stop being current before it is destroyed, and it has to be destroyed
      // before its device closes.
      if (alcGetCurrentContext() == context) alcMakeContextCurrent(nullptr);
      alcDestroyContext(context);
    }
    if (device) alcCloseDevice(device);
  }
};

namespace {

template <class Function>
Function extension(ALCdevice* device, const char* name) {
  // The result is null when OpenAL does not know the name, so it must be tested before it is
  // called.
  return reinterpret_cast<Function>(alcGetProcAddress(device, name));
}

}  // namespace

// NaN and infinity become silence, while finite values are clamped: 7 gives 5 and -1 gives 0.
float safeVolume(float volume) {
  return std::isfinite(volume) ? std::clamp(volume, 0.0f, Mixer::kMaxVolume) : 0.0f;
}

// A pitch that is not finite falls back to 1, the clip's own speed; 0 becomes 1/16, because OpenAL
// requires a pitch above zero.
float safePitch(float pitch) { return std::isfinite(pitch) ? std::clamp(pitch, 1.0f / 16, 8.0f) : 1.0f; }

// Asking OpenAL for a device where there is none makes the sound libraries below it print pages
// of errors: look for a sound server or a sound card first.
bool soundOutputLikely() {
  // If one of these is set and not empty, the user has chosen an output explicitly, so the checks
  // below are skipped.
  for (const char* forced : {"ALSOFT_DRIVERS", "PULSE_SERVER", "PIPEWIRE_REMOTE"})
    if (const char* value = std::getenv(forced); value && *value) return true;
  // The error code keeps the filesystem calls from throwing: a folder that is absent or unreadable
  // simply counts as no sound output.
  std::error_code error;
  if (const char* runtime = std::getenv("XDG_RUNTIME_DIR"); runtime && *runtime) {
    const std::filesystem::path folder(runtime);
    for (const char* socket : {"pulse/native", "pipewire-0"})
      if (std::filesystem::exists(folder / socket, error)) return true;
  }
  // Only playback and capture nodes start with "pcm"; a folder holding just timer or sequencer
  // nodes does not count as a sound card.
  for (const auto& entry : std::filesystem::directory_iterator("/dev/snd", error))
    if (entry.path().filename().string().starts_with("pcm")) return true;
  return false;
}

std::shared_ptr<Mixer> Mixer::open(Kind kind, std::string& why) {
  auto handles = std::make_unique<Handles>();
  std::vector<ALCint> attributes;
  if (kind == Kind::Loopback) {
    if (!alcIsExtensionPresent(nullptr, "ALC_SOFT_loopback")) {
      why = "OpenAL has no loopback device";
      return nullptr;
    }
    auto openLoopback = extension<LPALCLOOPBACKOPENDEVICESOFT>(nullptr, "alcLoopbackOpenDeviceSOFT");
    auto supported = extension<LPALCISRENDERFORMATSUPPORTEDSOFT>(nullptr, "alcIsRenderFormatSupportedSOFT");
    handles->renderSamples = extension<LPALCRENDERSAMPLESSOFT>(nullptr, "alcRenderSamplesSOFT");
    // The order matters: the device is opened only once all three functions are known to exist.
    if (!openLoopback || !supported || !handles->renderSamples ||
        !(handles->device = openLoopback(nullptr))) {
      why = "the loopback device does not open";
      return nullptr;
    }
    if (!supported(handles->device, kSampleRate, ALC_MONO_SOFT, ALC_FLOAT_SOFT)) {
      why = "the loopback device cannot render mono floats";
      return nullptr;
    }
    // These must be the same format and rate that were just checked, since render hands over a
    // buffer of mono floats.
    attributes = {ALC_FORMAT_CHANNELS_SOFT, ALC_MONO_SOFT, ALC_FORMAT_TYPE_SOFT,
                  ALC_FLOAT_SOFT,           ALC_FREQUENCY, kSampleRate};
  } else if (!soundOutputLikely()) {
    why = "there is no sound card or sound server";
    return nullptr;
  } else if (!(handles->device = alcOpenDevice(nullptr))) {
    why = "no sound device opens";
    return nullptr;
  }
  // Many loud one-shots at once add up past full scale: the limiter keeps the output below it.
  const bool limiter = alcIsExtensionPresent(handles->device, "ALC_SOFT_output_limiter");
  if (limiter) attributes.insert(attributes.end(), {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE});
  // OpenAL reads the attributes as key and value pairs up to a zero, so this goes in after the
  // limiter pair.
  attributes.push_back(0);
  handles->context = alcCreateContext(handles->device, attributes.data());
  if (!handles->context) {
    why = "the sound device gives no context";
    return nullptr;
  }
  if (!limiter) spdlog::warn("Sound: OpenAL has no output limiter; loud mixes may clip");
  // The constructor is private, which rules out make_shared; the shared_ptr is what lets makeVoice
  // use weak_from_this.
  return std::shared_ptr<Mixer>(new Mixer(kind, std::move(handles)));
}

// The context must be current before the pool's sources are generated. A start number of 0 marks a
// source that has not played yet, as real starts count from 1.
Mixer::Mixer(Kind kind, std::unique_ptr<Handles> handles) : kind_(kind), handles_(std::move(handles)) {
  makeCurrent();
  alDistanceModel(AL_NONE);  // sounds are not placed: every voice plays at its own volume
  for (int i = 0; i < kMaxOneShots; ++i) oneShots_.push_back({newSource(), 0});
}

// Sources go before buffers, because OpenAL refuses to delete a buffer still attached to a source.
// This body runs before handles_ is destroyed, so the context still exists. A Voice that outlives
// the mixer finds its weak pointer expired and does not delete its source again.
Mixer::~Mixer() {
  makeCurrent();
  for (const OneShot& shot : oneShots_) alDeleteSources(1, &shot.source);
  for (unsigned source : voices_) alDeleteSources(1, &source);
  for (auto& [clip, buffer] : buffers_) alDeleteBuffers(1, &buffer.id);
}

void Mixer::makeCurrent() const {
  // Several mixers may live at once (tests); AL calls go to whichever context is current.
  if (alcGetCurrentContext() != handles_->context) alcMakeContextCurrent(handles_->context);
}

unsigned Mixer::newSource() {
  ALuint source = 0;
  alGenSources(1, &source);
  alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
  alSource3f(source, AL_POSITION, 0, 0, 0);
  alSourcef(source, AL_MAX_GAIN, kMaxVolume);  // OpenAL caps gains at 1 unless told otherwise
  return source;
}

void Mixer::setMasterGain(float gain) {
  makeCurrent();
  alListenerf(AL_GAIN, std::isfinite(gain) ? std::max(gain, 0.0f) : 0.0f);
}

// Returns 0 for a null or empty clip and for a refused upload, and callers take 0 as nothing to
// play. A failure is not stored, so the next request tries the upload again. A clip already
// uploaded returns before makeCurrent, so callers must make the context current themselves.
unsigned Mixer::bufferFor(const ClipPtr& clip) {
  if (!clip || clip->samples.empty()) return 0;
  if (auto found = buffers_.find(clip.get()); found != buffers_.end()) return found->second.id;
  makeCurrent();
  // Clears any earlier error, so that the check after the upload reports on this clip alone.
  alGetError();
  ALuint id = 0;
  alGenBuffers(1, &id);
  const auto bytes = [](std::size_t count, std::size_t size) { return ALsizei(count * size); };
  // OpenAL wants the size in bytes: 44100 samples of 16 bits are 88200 bytes.
  alBufferData(id, AL_FORMAT_MONO16, clip->samples.data(), bytes(clip->samples.size(), sizeof(std::int16_t)),
               clip->sampleRate);
  if (alGetError() != AL_NO_ERROR) {
    spdlog::warn("Sound: OpenAL refused the samples of clip '{}'", clip->name);
    alDeleteBuffers(1, &id);
    return 0;
  }
  buffers_[clip.get()] = {clip, id};
  return id;
}

void Mixer::playOneShot(const ClipPtr& clip, float volume, float pitch) {
  const unsigned buffer = bufferFor(clip);
  if (!buffer) return;
  makeCurrent();
  auto busy = [](const OneShot& shot) {
    ALint state = AL_STOPPED;
    alGetSourcei(shot.source, AL_SOURCE_STATE, &state);
    return state == AL_PLAYING;
  };
  // A free voice if there is one, else the one started longest ago.
  OneShot* chosen = nullptr;
  for (OneShot& shot : oneShots_)
    if (!busy(shot)) {
      chosen = &shot;
      break;
    }
  if (!chosen)
    chosen = &*std::min_element(oneShots_.begin(), oneShots_.end(),
                                [](const OneShot& a, const OneShot& b) { return a.started < b.started; });
  // A source's buffer cannot be changed while it plays, and the chosen one may still be playing if
  // the pool was full.
  alSourceStop(chosen->source);
  alSourcei(chosen->source, AL_BUFFER, ALint(buffer));
  alSourcei(chosen->source, AL_LOOPING, AL_FALSE);
  alSourcef(chosen->source, AL_GAIN, safeVolume(volume));
  alSourcef(chosen->source, AL_PITCH, safePitch(pitch));
  alSourcePlay(chosen->source);
  // The counter orders the starts without a clock: if the ten busy voices hold 5 to 14, the next
  // sound takes the one holding 5.
  chosen->started = ++starts_;
}

std::shared_ptr<Voice> Mixer::makeVoice() {
  makeCurrent();
  const unsigned source = newSource();
  // Listed so that the destructor can delete the source if the mixer goes before the voice.
  voices_.push_back(source);
  return std::make_shared<Voice>(weak_from_this(), source);
}

void Mixer::releaseVoice(unsigned source) {
  makeCurrent();
  alSourceStop(source);
  alDeleteSources(1, &source);
  std::erase(voices_, source);
}

// A negative count gives an empty result. On loopback, each call advances the mix by the frames
// asked for, so 44100 frames move it on by one second.
std::vector<float> Mixer::render(int frames) {
  std::vector<float> samples(std::size_t(std::max(frames, 0)), 0.0f);
  if (kind_ != Kind::Loopback || samples.empty()) return samples;
  makeCurrent();
  handles_->renderSamples(handles_->device, samples.data(), ALCsizei(samples.size()));
  return samples;
}

Voice::~Voice() {
  if (auto mixer = mixer_.lock()) mixer->releaseVoice(source_);
}

void Voice::play(const ClipPtr& clip, bool loop, float volume, float pitch) {
  auto mixer = mixer_.lock();
  if (!mixer) return;
  const unsigned buffer = mixer->bufferFor(clip);
  mixer->makeCurrent();
  // Stopping comes before the buffer test, so playing a null or refused clip silences the voice
  // rather than leaving the old sound running.
  alSourceStop(source_);
  if (!buffer) return;
  alSourcei(source_, AL_BUFFER, ALint(buffer));
  set(volume, pitch, loop);
  alSourcePlay(source_);
}

void Voice::set(float volume, float pitch, bool loop) {
  auto mixer = mixer_.lock();
  if (!mixer) return;
  mixer->makeCurrent();
  alSourcef(source_, AL_GAIN, safeVolume(volume));
  alSourcef(source_, AL_PITCH, safePitch(pitch));
  alSourcei(source_, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
}

void Voice::stop() {
  auto mixer = mixer_.lock();
  if (!mixer) return;
  mixer->makeCurrent();
  alSourceStop(source_);
}

}  // namespace eng::detail
