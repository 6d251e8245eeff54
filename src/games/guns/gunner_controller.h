#pragma once
// GunnerController: a fixed turret that fires the guns' kind of bullet when it starts and every
// 2 s after that, for as long as it exists. It has no magazine and no guard.
#include <string>

#include <glm/glm.hpp>

#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/scene/sequence.h"

namespace eng {
class AudioSource;
}

namespace game {

class GunnerController : public eng::Cloneable<GunnerController> {
 public:
  /// Under this name the developer key A adds a shot.
  static constexpr std::string_view kDeveloperName = "Gunner_";

  // Set with the scene.
  eng::Ref<eng::Object> bulletPrefab, tankBarrel, shootParticle;
  float TankBulletShootPower = 2500;
  glm::vec3 tankBulletScale{2.5f};
  eng::Ref<eng::AudioSource> s;
  std::string tankFiring = "tankFiring";

  void start() override;
  void update() override;
  void remapRefs(const eng::CloneMap& map) override;
  void gunnerShoot();
  /// A shot, 2 s, again: started by name, without end.
  eng::Sequence gunnerShootNum();
};

}  // namespace game
