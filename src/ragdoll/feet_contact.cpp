/*
 * Turns a foot's contact with the ground into a landing or a step sound for its character. A
 * contact while in the air and not jumping reports the landing; one on the ground sounds a step
 * only if stepping finds the walk key held or just released.
 */
#include "ragdoll/feet_contact.h"

#include <spdlog/spdlog.h>

#include "common/keys.h"
#include "engine/physics/collider.h"
#include "engine/platform/store.h"
#include "ragdoll/ragdoll_layers.h"
#include "ragdoll/rokav_controller.h"

namespace game {

void FeetContact::start() {
  const std::string& map = scene().name();
  if (map == "_234Players_Map_3_Tanks" || map == "_234Players_Map_7_Racing") walkieSoundFlag = false;
}

void FeetContact::onCollisionEnter(const eng::Collision& contact) {
  RokavController* c = Rokav_Player.get();
  if (!c || !contact.object || contact.object->layer() != layers::kGround) return;
  if (!c->isJumping && c->inAir) {
    if (walkieSoundFlag) c->playWalkSound(true);
    c->PlayerLanded();
    spdlog::debug("Player landed");
  }
  if (!c->isJumping && !c->inAir && walkieSoundFlag && c->useControls && stepping(*c))
    c->playWalkSound(false);
}

bool FeetContact::stepping(const RokavController& c) const {
  const auto slot = c.slotByName();
  const eng::Store* store = scene().services().store;
  if (!slot || !store) return false;
  const keys::SlotKeys& k = keys::of(*slot);
  // A key released at 12.0 still counts at 12.1 if releaseAfterSoundTime is at least 0.1, so the
  // last footfall is heard.
  if (store->get(k.pressed()) == 1) return true;
  // A release time kept from an earlier run of the app lies ahead of the restarted clock.
  const double since = scene().clock().gameTime - store->get(k.released());
  return since >= 0 && since <= releaseAfterSoundTime;
}

}  // namespace game
