#pragma once
// The state a ragdoll keeps about what hits it: the guard flags that shut out repeats of a hit,
// the stun, and the player's own sounds (clip names, volumes and repeat gates).
#include <functional>
#include <string>
#include <vector>

#include "common/slots.h"
#include "engine/scene/object.h"

namespace eng {
class AudioSource;
}

namespace game {

/// One flag per kind of hit; true lets the hit in. A hit clears its flag, and a sequence of the
/// flag's name plus "Num" sets it again after the flag's wait of game time.
struct ImpactGuards {
  bool ropeImpactFlag = true;                // 1 s; offered, nothing clears it yet
  bool slidingObjectImpactFlag = true;       // 1.5 s
  bool pendulumImpactFlag = true;            // 1.5 s
  bool giantBallImpactFlag = true;           // 1.5 s, both kinds of ball
  bool boxingGloveImpactFlag = true;         // 1.5 s
  bool bulletHurtImpactFlag = true;          // 1.5 s
  bool playerCanGetFamageImpactFlag = true;  // 1.5 s; a combat bullet checks it before it hurts
  bool carDeadImpactFlag = true;             // 2.5 s
  bool playerDeadImpactFlag = true;          // 2.5 s
};

/// What the stun reaches outside the ragdoll. Left empty, a stun still goes limp and gets up.
struct StunCalls {
  std::function<void(const std::string& colour)> resetFailIndicatorPlayer;  // the match's marker
};

struct StunState {
  /// The stun-effect template: an inactive object under the player. Each stun shows a copy under
  /// the template's parent; the copy's own StunEffect removes it.
  eng::Ref<eng::Object> thisSunnedParticle;
  /// Set by a final death: the stun's end then leaves the body limp.
  bool deadForGood = false;
  StunCalls calls;
};

/// Clips by the engine's sound-table names; a list plays one of its clips at random.
struct PlayerSounds {
  eng::Ref<eng::AudioSource> SoundSource;  // the player's own source; found on the player if empty
  std::vector<std::string> grabSound{"grab"}, throwSounds{"throw"}, shoowsSound{"punchWhoosh"};
  std::vector<std::string> laughSound{"laugh"}, stunSound{"stun"}, painSounds{"pain"};
  std::vector<std::string> contactSounds{"punch"}, hitCasualSounds{"hit"}, walkieSound{"footstep"};
  std::vector<std::string> tickleSounds{"giggle"}, happySounds{"happy", "happyHum"}, heeyaSounds{"yeeha"};
  std::vector<std::string> carCrashSounds{"hit"};
  std::string jumpPadSound = "boing", getUpSound = "getUp", dizzySound = "dizzy", respawnSound = "respawn";
  std::string localScoreSound = "localScore", scoreSound = "score", scoreNegSound = "scoreNeg";
  std::string scoreWistleSound = "whistle";  // the referee's whistle (misspelt)
  std::string deadHurtSound = "death", bigBlownUpSound = "explosion", destroyedSound = "death";

  float stunSoundVolume = 1, throwSoundVolume = 1, shoowsSoundVolume = 1, grabSoundVolume = 0.85f;
  float walkieSoundVolume = 1, respawnSoundVolume = 0.5f, jumpPadSoundVolume = 1, contactSoundVolume = 1;
  float hitCasualSoundVolume = 0.5f, tickleSoundVolume = 0.25f, painSoundVolume = 0.5f;
  float laughSoundVolume = 0.25f, yeehaSoundVolume = 0.25f, happySoundVolume = 0.25f;
  float idleSoundVolume = 1;  // no clip plays at it; halved for the bots all the same
  float deadHurtSoundVolume = 1, localScoreSoundVolume = 0.25f, bigBlownUpSoundVolume = 0.5f;
  float destroyedSoundVolume = 0.75f, scoreSoundVolume = 0.75f, scoreNegSoundVolume = 0.25f;
  float scoreWistleSoundVolume = 0.75f;

  // Repeat gates: closed by their sound, open again after a wait of game time.
  bool canContactSoundPlay = true;    // 0.5 s
  bool canHitCasualSoundPlay = true;  // 0.5 s
  bool walkieSoundPlayFlag = true;    // 0.15 s
  double lastButtonClickCarCrash = -1e9;
};

}  // namespace game
