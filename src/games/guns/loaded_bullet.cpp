/*
 * Fires by swapping: the loaded bullet is copied first, then switched on, detached and pushed, and
 * the copy becomes the loaded bullet for the next call.
 */
#include "games/guns/loaded_bullet.h"

#include "engine/physics/rigid_body.h"
#include "engine/scene/scene.h"
#include "games/guns/gun_names.h"

namespace game::guns {

void fireLoadedBullet(const eng::Object& shooter, const LoadedBullet& gun) {
  eng::Object* fired = gun.bulletPrefab.get();
  if (!fired || !gun.tankBarrel) return;
  eng::Scene& scene = fired->scene();
  // The next loaded bullet is copied while the fired one is still off, so that it never wakes.
  eng::Object& next = scene.instantiate(*fired, gun.tankBarrel);
  next.setActive(false);
  next.setName(std::string(kBulletName));
  next.setLocalScale(gun.bulletScale);
  next.setLocalEuler(kLoadedTurn);
  next.setLocalPosition(kMuzzle);

  fired->setActive(true);
  if (gun.shootParticle) {
    eng::Object& flash = scene.instantiate(*gun.shootParticle, gun.tankBarrel);
    flash.setLocalRotation({1, 0, 0, 0});
    flash.setLocalPosition(kMuzzle);
    flash.setActive(true);
  }
  fired->setParent(nullptr, true);
  // A shooter at (10, 0, 0) facing (0, 0, 1) with power 500 gives the force (10, 0, -500).
  if (auto* body = fired->get<eng::RigidBody>())
    body->addForce(shooter.position() - shooter.forward() * gun.shootPower);
  // The field is a reference, so this replaces the caller's own loaded bullet.
  gun.bulletPrefab = next.ref();
}

}  // namespace game::guns
