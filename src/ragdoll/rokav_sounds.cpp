// The player's own sounds: which clip, how loud and how often. Every one is silent while the
// settings turn effects off; the repeat gates of contact and casual hits close all the same.
#include "common/game_table.h"
#include "common/keys.h"
#include "engine/audio/audio.h"
#include "engine/platform/device.h"
#include "engine/platform/store.h"
#include "match/game_controller.h"
#include "ragdoll/rokav_controller.h"

namespace game {
namespace {

constexpr float kContactGap = 0.5f;
constexpr float kWalkGap = 0.15f;
constexpr float kLandingBoost = 0.75f;
constexpr float kGetUpVolume = 1.5f;
constexpr float kCarCrashGap = 0.35f;
constexpr float kCarCrashVolume = 0.35f;

}  // namespace

// With no store, effects count as on. Otherwise a stored 0 means on and any other value means off.
bool RokavController::effectsOn() const {
  const eng::Store* store = scene().services().store;
  return !store || store->get(keys::effectToggleStatus) == 0;
}

// The assigned SoundSource comes first, then an AudioSource on the player object itself. With
// neither, the call does nothing.
void RokavController::playClip(const std::string& clip, float volume) {
  if (!effectsOn() || clip.empty()) return;
  eng::AudioSource* source = sounds.SoundSource.get();
  if (!source) source = object().get<eng::AudioSource>();
  if (source) source->playOneShot(clip, volume);
}

// With effects off this returns before drawing, so the number of draws taken from looksRandom
// depends on a setting. Bot steering and stuns draw from random() instead, which sounds leave
// untouched.
void RokavController::playRandom(const std::vector<std::string>& clips, float volume) {
  if (clips.empty() || !effectsOn()) return;
  // The upper bound is exclusive: three clips give 0, 1 or 2, each a valid index.
  const int pick = scene().looksRandom().range(0, static_cast<int>(clips.size()));
  playClip(clips[static_cast<std::size_t>(pick)], volume);
}

void RokavController::playGrabSound() {
  if (!effectsOn()) return;  // neither sound nor vibration
  playRandom(sounds.grabSound, sounds.grabSoundVolume);
  const eng::Store* store = scene().services().store;
  eng::Device* device = scene().services().device;
  // Here too 0 means switched on. The vibration doesn't depend on a clip having played, so an
  // empty grabSound list still vibrates.
  if (store && device && store->get(keys::currentSelectedHaptic_Status) == 0)
    device->vibrate(store->get(keys::currentHaptic_Factor));
}
// Takes the first clip of the list every time, with no random draw.
void RokavController::playThrowSound() {
  if (!sounds.throwSounds.empty()) playClip(sounds.throwSounds.front(), sounds.throwSoundVolume);
}
void RokavController::playSwooshSound() { playRandom(sounds.shoowsSound, sounds.shoowsSoundVolume); }
// Starts two one-shots at once, a laugh and a stun sound, each picked from its own list.
void RokavController::humiliateToEnemy() {
  playRandom(sounds.laughSound, sounds.laughSoundVolume);
  playStunSound();
}
void RokavController::playStunSound() { playRandom(sounds.stunSound, sounds.stunSoundVolume); }
void RokavController::PlayJumpPadSound() { playClip(sounds.jumpPadSound, sounds.jumpPadSoundVolume); }
void RokavController::playPainSound() { playRandom(sounds.painSounds, sounds.painSoundVolume); }
// The volume is a constant, so quietenBotSounds doesn't lower it.
void RokavController::playGetUpSound() { playClip(sounds.getUpSound, kGetUpVolume); }
void RokavController::playTickleSound() { playRandom(sounds.tickleSounds, sounds.tickleSoundVolume); }
void RokavController::PlayHappySound() { playRandom(sounds.happySounds, sounds.happySoundVolume); }
void RokavController::PlayYeehaSound() { playRandom(sounds.heeyaSounds, sounds.yeehaSoundVolume); }
void RokavController::PlayRespawnSound() { playClip(sounds.respawnSound, sounds.respawnSoundVolume); }

void RokavController::PlayLocalScoreSound() {
  playClip(sounds.localScoreSound, sounds.localScoreSoundVolume);
}
void RokavController::PlayScoreSound() { playClip(sounds.scoreSound, sounds.scoreSoundVolume); }
void RokavController::PlayScoreNegSound() { playClip(sounds.scoreNegSound, sounds.scoreNegSoundVolume); }
void RokavController::PlayScoreWistleSound() {
  playClip(sounds.scoreWistleSound, sounds.scoreWistleSoundVolume);
}

// Chosen by the stored game type. The combat map layers two clips, the tanks and knock-out maps
// play one each, and any other type, or no store, plays nothing.
void RokavController::PlayDeadHurtSound() {
  const eng::Store* store = scene().services().store;
  const std::string gameType = store ? store->get(keys::gameType) : std::string();
  if (gameType == "_234Players_Map_2_Combat") {
    playClip(sounds.bigBlownUpSound, 2 * sounds.bigBlownUpSoundVolume);
    playClip(sounds.deadHurtSound, sounds.deadHurtSoundVolume);
  } else if (gameType == "_234Players_Map_3_Tanks") {
    playClip(sounds.bigBlownUpSound, 2 * sounds.bigBlownUpSoundVolume);
  } else if (gameType == "_234Players_Map_10_KnockOut") {
    playClip(sounds.destroyedSound, sounds.destroyedSoundVolume);
  }
}

// Halves volumes in place, so it must run once per character: 0.8 becomes 0.4, and a second call
// would make it 0.2. playerInitializing calls it after the first frame's end, and death.GC must be
// set by then or nothing is halved.
void RokavController::quietenBotSounds() {
  const GameController* gc = death.GC.get();
  // An object whose name gives no slot doesn't equal Blue, so it passes this first test and can be
  // halved as well.
  if (slotByName() == Slot::Blue || scene().index() == kMenuSceneIndex || !gc ||
      gc->handOver.playerCount != 1)
    return;
  PlayerSounds& s = sounds;
  // Pointers to the fields, so the division changes the stored volumes. The score, casual hit and
  // death volumes are not in this list and keep their level.
  for (float* v : {&s.stunSoundVolume, &s.throwSoundVolume, &s.shoowsSoundVolume, &s.grabSoundVolume,
                   &s.walkieSoundVolume, &s.idleSoundVolume, &s.yeehaSoundVolume, &s.happySoundVolume,
                   &s.jumpPadSoundVolume, &s.contactSoundVolume, &s.tickleSoundVolume, &s.painSoundVolume,
                   &s.laughSoundVolume, &s.respawnSoundVolume})
    *v /= 2;
}

// A closed gate drops the whole call, including the pain sound of a stunned hit.
void RokavController::playContactSound(bool stunned) {
  if (!sounds.canContactSoundPlay) return;
  playRandom(sounds.contactSounds, sounds.contactSoundVolume);
  if (stunned) playPainSound();
  // Closed with effects off too: the gate also lets one hazard contact in per half second.
  sounds.canContactSoundPlay = false;
  // The sequence keeps a reference to the gate while it waits, so the gate has to be a field of
  // the controller; a local would be gone when the half second is over.
  startSequence("playContactSoundResetNum", reopenAfter(sounds.canContactSoundPlay, kContactGap));
}

// Has its own gate with the same gap, so a casual hit and a contact can sound together.
void RokavController::playHitCasualSound() {
  if (!sounds.canHitCasualSoundPlay) return;
  playRandom(sounds.hitCasualSounds, sounds.hitCasualSoundVolume);
  sounds.canHitCasualSoundPlay = false;
  startSequence("playHitCasualSoundResetNum", reopenAfter(sounds.canHitCasualSoundPlay, kContactGap));
}

// Unlike the contact gates, this one stays open while effects are off, because the test comes
// before the gate closes. A landing within 0.15 s of a footstep is dropped too.
void RokavController::playWalkSound(bool landing) {
  if (!sounds.walkieSoundPlayFlag || !effectsOn()) return;
  // The boost is added, not multiplied: a walking volume of 0.2 gives 1.0 - 0.05 = 0.95 on
  // landing.
  playRandom(sounds.walkieSound, sounds.walkieSoundVolume + (landing ? kLandingBoost : 0));
  sounds.walkieSoundPlayFlag = false;
  startSequence("walkieSoundNum", reopenAfter(sounds.walkieSoundPlayFlag, kWalkGap));
}

// Measures its gap by game time instead of a gate and a sequence. After a crash at 10.0 s, one at
// 10.3 s is skipped and one at 10.4 s plays. The clip comes from the scene's shared racing source,
// not from the player.
void RokavController::carHitObjectPlayCollider() {
  const double now = scene().clock().gameTime;
  if (now - sounds.lastButtonClickCarCrash < kCarCrashGap || !effectsOn() || sounds.carCrashSounds.empty())
    return;
  const eng::Object* racing = scene().find("Racing_SoundSource");
  eng::AudioSource* source = racing ? racing->get<eng::AudioSource>() : nullptr;
  if (!source) return;
  const int pick = scene().looksRandom().range(0, static_cast<int>(sounds.carCrashSounds.size()));
  source->playOneShot(sounds.carCrashSounds[static_cast<std::size_t>(pick)], kCarCrashVolume);
  // Stamped only once a clip has been played, so a call that finds no source doesn't start the
  // gap.
  sounds.lastButtonClickCarCrash = now;
}

}  // namespace game
