/*
 * Sorts out what a shell has struck by tag and by name, and ends the shell through blast(). The
 * tests do not exclude one another, so blast() may be called several times for one hit and relies
 * on done_ to act once.
 */
#include "games/arena/tank_bullet.h"

#include "engine/physics/collider.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "games/arena/tank_controller.h"
#include "games/guns/gun_names.h"

namespace game {

void TankBullet::blast() {
  if (done_) return;
  bulletBlownUpPlay();
  impactEffect();
  destroySelf();
}

void TankBullet::onCollisionEnter(const eng::Collision& hit) {
  if (done_ || !hit.object) return;
  eng::Object& struck = *hit.object;
  const std::string& name = struck.name();
  // Each test for itself, in this order; one blast at most.
  if (struck.tag() == kMapCollider) blast();
  if (struck.tag() == kMapDestroyable) {
    blast();
    scene().destroy(struck);
  }
  if (name == guns::kBulletName) blast();
  if (blastsOnChainsaw() && name == "Chainsaw") blast();
  // For "Tank" the name must have 6 characters: "Tank_3" passes and "Tank_10" fails. The length
  // test comes first and keeps the index of the underscore in range.
  const std::string_view game = targetGame();
  if (name.size() == game.size() + 2 && name.starts_with(game) && name[game.size()] == '_' &&
      name.back() >= '1' && name.back() <= '4') {
    blast();
    if (eng::Object* target = scene().find(name))
      if (auto* tank = target->get<TankController>()) tank->DestroyTank();
  }
}

}  // namespace game
