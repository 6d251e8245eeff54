// A sound on an object. Whether it plays is worked out from the scene's real time and the clip's
// length, never from the device, so that game logic sees the same answer with sound and without.
#include <cmath>

#include "engine/audio/audio.h"
#include "engine/audio/audio_impl.h"
#include "engine/scene/scene.h"

namespace eng {

struct AudioSource::Impl {
  std::shared_ptr<detail::Voice> voice;  // made on the first play with a mixer
  ClipPtr playing;                       // the clip of the current play
  bool active = false;                   // started and not stopped
  bool looping = false;
  // Playback position, in seconds of the clip, at a moment of real time; it moves at the pitch.
  double position = 0;
  double since = 0;
  float rate = 1;

  double positionAt(double now) const { return position + (now - since) * rate; }
  bool playingAt(double now) const {
    return active && playing && (looping || positionAt(now) < double(playing->length()));
  }
};

namespace {

Audio* audioOf(Scene& scene) { return scene.services().audio; }

}  // namespace

AudioSource::AudioSource() : impl_(std::make_unique<Impl>()) {}

// A copy has the settings and none of the playback.
AudioSource::AudioSource(const AudioSource& other)
    : Cloneable<AudioSource>(other),
      clip(other.clip),
      volume(other.volume),
      pitch(other.pitch),
      loop(other.loop),
      playOnEnable(other.playOnEnable),
      impl_(std::make_unique<Impl>()) {}

AudioSource::~AudioSource() = default;

void AudioSource::play() {
  if (!activeAndEnabled() || !clip) return;
  Impl& s = *impl_;
  s.playing = clip;
  s.active = true;
  s.looping = loop;
  s.position = 0;
  s.since = scene().clock().realTime;
  s.rate = detail::safePitch(pitch);
  Audio* audio = audioOf(scene());
  if (!audio) return;
  audio->impl().recordPlayed(clip->name);
  auto& mixer = audio->impl().mixer;
  if (!mixer) return;
  audio->update();
  if (!s.voice) s.voice = mixer->makeVoice();
  s.voice->play(clip, loop, volume, pitch);
}

void AudioSource::stop() {
  impl_->active = false;
  if (impl_->voice) impl_->voice->stop();
}

bool AudioSource::isPlaying() const {
  // Only a play on an object sets `active`, so the scene is there to ask.
  return impl_->active && impl_->playingAt(scene().clock().realTime);
}

void AudioSource::playOneShot(const ClipPtr& oneShot, float volumeScale) {
  if (!activeAndEnabled() || !oneShot) return;
  if (Audio* audio = audioOf(scene())) audio->playOneShot(oneShot, volume * volumeScale, pitch);
}

void AudioSource::playOneShot(const std::string& clipName, float volumeScale) {
  if (!activeAndEnabled()) return;
  if (Audio* audio = audioOf(scene())) playOneShot(audio->clip(clipName), volumeScale);
}

void AudioSource::onEnable() {
  if (playOnEnable) play();
}

void AudioSource::onDisable() { stop(); }

void AudioSource::update() {
  Impl& s = *impl_;
  if (!s.active) return;
  const double now = scene().clock().realTime;
  if (!s.playingAt(now)) {
    s.active = false;
    return;
  }
  // Rebase the position so that a new pitch or loop setting counts from now on.
  s.position = s.positionAt(now);
  s.since = now;
  s.rate = detail::safePitch(pitch);
  if (s.looping != loop) {
    s.position = std::fmod(s.position, double(s.playing->length()));
    s.looping = loop;
  }
  if (!s.voice) return;
  if (Audio* audio = audioOf(scene())) audio->update();
  s.voice->set(volume, pitch, loop);
}

}  // namespace eng
