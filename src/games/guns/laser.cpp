/*
 * Casts a ray from the laser object each frame, stretches the line renderer to the point found and
 * hands whatever was struck to the quick shot. The quick shot runs through its guards to a single
 * rapidAutoShoot() call, then shuts a lock that a timed sequence opens again. One of those guards
 * compares the root name that awake() stored.
 */
#include "games/guns/laser.h"

#include "engine/audio/audio.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/render/components.h"
#include "engine/scene/scene.h"
#include "games/guns/combat_controller.h"
#include "games/guns/gun_names.h"
#include "match/game_controller.h"

namespace game {
namespace {

constexpr float kLockTime = 7.5f;

const eng::Object& rootOf(const eng::Object& o) {
  const eng::Object* r = &o;
  while (r->parent()) r = r->parent();
  return *r;
}

}  // namespace

// The name is read once, so a later rename or change of parent does not reach the check in
// quickShot().
void Laser_::awake() { transformRootName = rootOf(object()).name(); }

void Laser_::start() { lr = object().getRef<eng::LineRenderer>(); }

void Laser_::remapRefs(const eng::CloneMap& map) {
  map.remap(lr);
  map.remap(GM);
  map.remap(combatController);
}

void Laser_::update() {
  eng::PhysicsWorld* world = scene().services().physics;
  const glm::vec3 from = object().position();
  const glm::vec3 ahead = object().forward();
  glm::vec3 to = from + ahead * kNoHitLength;
  const eng::Object* struck = nullptr;
  if (world) {
    // The beam ends on the first solid thing; a gun's sensing box in front of that counts as the
    // thing struck, since a gun is what the sight looks for.
    if (auto hit = world->raycast(from, ahead, kNoHitLength)) {
      to = hit->point;
      struck = &hit->collider->object();
    }
    const float reach = glm::distance(from, to);
    // The second ray reaches only as far as the first hit, so a gun behind a wall stays unseen:
    // with a wall at 30, a gun at 40 is out of reach.
    if (auto gun = world->raycast(from, ahead, reach, eng::LayerMask(1) << guns::kGunLayer, true)) {
      to = gun->point;
      struck = &gun->collider->object();
    }
  }
  if (eng::LineRenderer* beam = lr.get()) {
    beam->from = from;
    beam->to = to;
  }
  if (struck) quickShot(*struck);
}

void Laser_::quickShot(const eng::Object& struck) {
  const GameController* gm = GM.get();
  CombatController* gun = combatController.get();
  if (!gm || !gun || gm->handOver.playerCount != 1 || !gm->flags.GAMESTARTED_) return;
  if (!guns::isGunMap(gm->handOver.gameType) || transformRootName == "Rokav_Player_Blue") return;
  if (struck.name() == object().name() || !guns::isGunName(struck.name())) return;
  // Tested last, so a beam refused by an earlier guard never uses up the lock.
  if (!canCombatSendInputtoController) return;
  // The lock closes even when a dead gun refuses the shot.
  gun->rapidAutoShoot(1);
  canCombatSendInputtoController = false;
  startSequence("canCombatSendInputtoControllerChanger", canCombatSendInputtoControllerChanger());
}

// Only the end of the wait sets the flag, so a run stopped before then would leave the lock shut.
eng::Sequence Laser_::canCombatSendInputtoControllerChanger() {
  co_await eng::seconds(kLockTime);
  canCombatSendInputtoController = true;
}

}  // namespace game
