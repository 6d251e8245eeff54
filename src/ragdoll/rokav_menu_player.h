#pragma once
// Rokav_MenuPlayer: the voice of a decorative ragdoll on the menu. It giggles when tickled, at
// most once in two seconds, and chirps happily now and then; it never moves the body. It starts
// nothing by itself: the menu starts its sequences.
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/object.h"

namespace eng {
class AudioSource;
}

namespace game {

class Rokav_MenuPlayer : public eng::Cloneable<Rokav_MenuPlayer> {
 public:
  eng::Ref<eng::AudioSource> SoundSource;  // found on the object if empty
  float tickleSoundVolume = 0.25f;
  std::vector<std::string> tickleSounds{"giggle"};
  float yeehaSoundVolume = 0.25f;
  std::vector<std::string> heeyaSounds{"yeeha"};
  float happySoundVolume = 0.25f;
  std::vector<std::string> happySounds{"happy", "happyHum"};
  bool canTickle = true;  // cleared for 2 s after a giggle, with effects off too

  /// A giggle, unless one came less than two seconds ago.
  eng::Sequence bodyTickleNumerator();
  /// A happy sound now and then, for ever; it restarts itself by name.
  eng::Sequence HappyNumeratorLoop();
  void playTickleSound();
  void PlayHappySound();
  void PlayYeehaSound();

  void remapRefs(const eng::CloneMap& map) override { map.remap(SoundSource); }

 private:
  /// One clip of the list at random, once, while effects are on.
  void playRandom(const std::vector<std::string>& clips, float volume);
};

}  // namespace game
