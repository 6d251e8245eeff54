#pragma once
// CombatBullet: what a fired "TankBullet" does when it strikes something, decided by the struck
// object's name. Walls, nets, cover and other bullets stop it; breakable cover goes with it; the
// ground blows it up; a ragdoll player is wounded, killed or spared by the hit rule. On the older
// shooting range it knocks the range targets down instead.
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/scene/component.h"
#include "engine/scene/object.h"

namespace eng {
class AudioSource;
}

namespace game {

class RokavController;

class CombatBullet : public eng::Cloneable<CombatBullet> {
 public:
  // Set with the scene on the loaded bullet; each fired bullet is a copy and keeps them.
  eng::Ref<eng::Object> shootParticle;  // the impact effect, a child of the bullet
  eng::Ref<eng::Object> thisParent;     // the shooter's player object; it hears the kill
  eng::Ref<eng::AudioSource> s;
  std::string bulletBlownUp = "bulletBlownUp";
  std::vector<std::string> impactSounds{"bulletHit"};

  void onCollisionEnter(const eng::Collision& hit) override;
  void remapRefs(const eng::CloneMap& map) override;

  /// One of the impact sounds, with effects on and only on the gun maps.
  void PlayImpactSound();
  /// The blast, with effects on.
  void bulletBlownUpPlay();

 protected:
  /// Leaves the impact effect in the scene where the bullet was.
  void impactEffect();
  void destroySelf();
  bool done_ = false;  // destroyed already: later contacts of the same step change nothing

 private:
  void strikeOnGunMaps(eng::Object& struck, const eng::Collision& hit, const std::string& gameType);
  void strikeOnRange(const eng::Object& struck);
  void hitPlayer(RokavController& struck, glm::vec3 point);
  void mapSound(const std::string& gameType);
  std::string gameType() const;
};

}  // namespace game
