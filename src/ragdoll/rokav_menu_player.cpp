/*
 * Picks random clips from its lists and plays them through one audio source, either as a giggle
 * behind a lockout flag or as chirps in a randomly timed loop.
 */
#include "ragdoll/rokav_menu_player.h"

#include "common/keys.h"
#include "engine/audio/audio.h"
#include "engine/platform/store.h"
#include "engine/scene/scene.h"

namespace game {
namespace {

constexpr float kTickleLockout = 2;
constexpr float kHappyWaitMin = 1.5f, kHappyWaitMax = 5;

}  // namespace

void Rokav_MenuPlayer::playRandom(const std::vector<std::string>& clips, float volume) {
  if (clips.empty()) return;
  // Drawn before the effects setting is read, so muting leaves the sequence of random draws
  // unchanged; with two clips the pick is 0 or 1.
  const int pick = scene().looksRandom().range(0, static_cast<int>(clips.size()));
  const eng::Store* store = scene().services().store;
  if (store && store->get(keys::effectToggleStatus) != 0) return;
  eng::AudioSource* source = SoundSource.get();
  if (!source) source = object().get<eng::AudioSource>();
  if (source) source->playOneShot(clips[static_cast<std::size_t>(pick)], volume);
}

void Rokav_MenuPlayer::playTickleSound() { playRandom(tickleSounds, tickleSoundVolume); }
void Rokav_MenuPlayer::PlayHappySound() { playRandom(happySounds, happySoundVolume); }
void Rokav_MenuPlayer::PlayYeehaSound() { playRandom(heeyaSounds, yeehaSoundVolume); }

eng::Sequence Rokav_MenuPlayer::bodyTickleNumerator() {
  if (canTickle) {
    playTickleSound();
    // Cleared before the wait, so a second run started meanwhile skips the giggle.
    canTickle = false;
    co_await eng::seconds(kTickleLockout);
    canTickle = true;
  }
  co_await eng::nextFrame();
}

eng::Sequence Rokav_MenuPlayer::HappyNumeratorLoop() {
  eng::Random& random = scene().looksRandom();
  co_await eng::seconds(random.range(kHappyWaitMin, kHappyWaitMax));
  if (random.range(0, 2) == 0) {
    PlayHappySound();
    // Two waits here plus the next round's opening one keep chirps at least 3 × 1.5 = 4.5 s apart.
    co_await eng::seconds(random.range(kHappyWaitMin, kHappyWaitMax));
    co_await eng::seconds(random.range(kHappyWaitMin, kHappyWaitMax));
  } else {
    co_await eng::seconds(random.range(kHappyWaitMin, kHappyWaitMax));
  }
  startSequence("HappyNumeratorLoop", HappyNumeratorLoop());
}

}  // namespace game
