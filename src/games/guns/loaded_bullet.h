#pragma once
// How a gun or a turret fires: it keeps one inactive bullet loaded under its barrel. A shot lets
// that one go and loads a fresh copy in its place.
#include <glm/glm.hpp>

#include "engine/scene/object.h"

namespace game::guns {

/// The barrel-local point where a loaded bullet and a muzzle flash sit.
inline constexpr glm::vec3 kMuzzle{0, 0.9f, -2.08f};
/// A loaded bullet's turn under the barrel, in Euler degrees.
inline constexpr glm::vec3 kLoadedTurn{0, 90, 0};

struct LoadedBullet {
  eng::Ref<eng::Object>& bulletPrefab;  // the loaded bullet; replaced by its copy
  eng::Object* tankBarrel;
  eng::Object* shootParticle;  // the muzzle-flash template; may be missing
  glm::vec3 bulletScale;
  float shootPower;
};

/// Fires the loaded bullet: loads an inactive copy named "TankBullet" under the barrel, shows a
/// muzzle flash there, detaches the fired one (keeping its world pose) and pushes it with the plain
/// force P - F x power, P and F the shooter's world position and forward axis. So it leaves along
/// the shooter's backward axis; the position term is a small bias. Nothing loaded: nothing fires.
void fireLoadedBullet(const eng::Object& shooter, const LoadedBullet& gun);

}  // namespace game::guns
