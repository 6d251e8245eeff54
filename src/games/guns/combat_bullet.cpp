/*
 * Decides what a bullet's contact leads to: it flies on, or it stops with sound, effect and
 * sometimes damage. onCollisionEnter picks the set of rules by the stored game type; the strike
 * methods then pick the outcome by the struck object's name, or for players by the name of its
 * topmost parent. Paths that end the bullet go through destroySelf, whose done_ flag silences
 * later contacts. Where the impact effect is shown, impactEffect runs before destroySelf, because
 * the effect is a child of the bullet and would go with it.
 */
#include "games/guns/combat_bullet.h"

#include <array>
#include <string_view>

#include "common/keys.h"
#include "engine/audio/audio.h"
#include "engine/physics/collider.h"
#include "engine/platform/store.h"
#include "engine/scene/scene.h"
#include "games/guns/combat_controller.h"
#include "games/guns/gun_names.h"
#include "games/guns/shooting_range_targets.h"
#include "ragdoll/rokav_controller.h"
#include "ragdoll/rokav_rig.h"

namespace game {
namespace {

using namespace std::string_view_literals;

/// What stops a bullet with the map's sound.
constexpr std::array kStoppers{
    "TankBullet"sv,        "wallColliderBackward"sv,   "wallColliderForward"sv, "wallColliderLeft"sv,
    "wallColliderRight"sv, "RopeBoneBackward"sv,       "RopeBoneForward"sv,     "RopeBoneLeft"sv,
    "RopeBoneRight"sv,     "CombatMapNonDestroyable"sv};
/// What a bullet takes with it.
constexpr std::array kBreakables{"CombatMapDestroyable"sv, "ObstacleWall"sv};
constexpr std::array kPlayerRoots{"Rokav_Player_Blue"sv, "Rokav_Player_Red"sv, "Rokav_Player_Green"sv,
                                  "Rokav_Player_Yellow"sv};
constexpr std::array kRangeTargets{"SM_Prop_Targets_Blue"sv, "SM_Prop_Targets_Yellow"sv,
                                   "SM_Prop_Targets_Red"sv};

// Compares whole names, case included, so a scene object renamed even by a suffix drops out of its
// list and bullets treat it differently.
bool listed(auto& list, std::string_view name) {
  for (std::string_view n : list)
    if (n == name) return true;
  return false;
}

const eng::Object& rootOf(const eng::Object& o) {
  const eng::Object* r = &o;
  while (r->parent()) r = r->parent();
  return *r;
}

}  // namespace

// The impact effect has to be the copy's own child: impactEffect detaches it, so a copy still
// pointing at the loaded bullet's effect would take that one away.
void CombatBullet::remapRefs(const eng::CloneMap& map) {
  map.remap(shootParticle);
  map.remap(thisParent);
  map.remap(s);
}

std::string CombatBullet::gameType() const { return scene().services().store->get(keys::gameType); }

void CombatBullet::onCollisionEnter(const eng::Collision& hit) {
  if (done_ || !hit.object) return;
  const std::string type = gameType();
  if (type == guns::kShootingRange)
    strikeOnRange(*hit.object);
  else
    strikeOnGunMaps(*hit.object, hit, type);
}

void CombatBullet::strikeOnGunMaps(eng::Object& struck, const eng::Collision& hit, const std::string& type) {
  const std::string& name = struck.name();
  if (listed(kStoppers, name)) {
    mapSound(type);
    impactEffect();
    destroySelf();
  } else if (listed(kBreakables, name)) {
    mapSound(type);
    impactEffect();
    destroySelf();
    // Comes last because name refers into struck and must not be read once the object is
    // destroyed.
    scene().destroy(struck);
  } else if (name == "Ground") {
    bulletBlownUpPlay();
    impactEffect();
    destroySelf();
  } else if (guns::isGunMap(type) && listed(kPlayerRoots, rootOf(struck).name())) {
    if (RokavController* player = rokavOf(struck)) hitPlayer(*player, hit.point);
  }
  // Anything else: the bullet flies on.
}

void CombatBullet::hitPlayer(RokavController& struck, glm::vec3 point) {
  // Within 1.5 s of its last effective hit a player is not hurt again, and the bullet flies on.
  if (!struck.guards.playerCanGetFamageImpactFlag) return;
  PlayImpactSound();
  // Set before the stun and death test, so a bullet that hits a stunned player and does no harm
  // starts the waiting time as well.
  struck.guard(&ImpactGuards::playerCanGetFamageImpactFlag);
  if (struck.isRagdollStunned || !struck.isPlayerAlive) {
    destroySelf();
    return;
  }
  impactEffect();
  const eng::Object* gunObject = struck.thisTankPlayerObject.get();
  const CombatController* gun = gunObject ? gunObject->get<CombatController>() : nullptr;
  // With 1 life left this hit kills; with 2 or 3 it wounds. A player without a gun is treated as
  // wounded. The life count is only read here, not lowered.
  if (gun && gun->combatPlayerLife <= 1) {
    struck.PlayerDead("combatBullet");
    if (eng::Object* shooter = thisParent.get())
      if (auto* killer = shooter->get<RokavController>()) killer->PlayScoreSound();
  } else {
    struck.playerHitByBullet(point);
  }
  destroySelf();
}

void CombatBullet::strikeOnRange(const eng::Object& struck) {
  if (!listed(kRangeTargets, struck.name())) return;
  auto* target = struck.getInParent<shootingRangeTargets>();
  if (!target || !target->canHitable) return;
  PlayImpactSound();
  impactEffect();
  destroySelf();
  // Started on the target, not on the bullet, because the bullet has just been destroyed and the
  // sequence must run on without it.
  target->startSequence("HittedNum", target->HittedNum());
}

void CombatBullet::mapSound(const std::string& type) {
  if (type == guns::kCombatMap) PlayImpactSound();
  if (type == guns::kTanksMap) bulletBlownUpPlay();
}

void CombatBullet::PlayImpactSound() {
  const eng::Store& store = *scene().services().store;
  eng::AudioSource* source = s.get();
  // A stored value of 0 means effects are on. The test for an empty list also guarantees the draw
  // below at least one entry to pick from.
  if (!source || impactSounds.empty() || store.get(keys::effectToggleStatus) != 0) return;
  if (!guns::isGunMap(store.get(keys::gameType))) return;
  const int pick = scene().looksRandom().range(0, static_cast<int>(impactSounds.size()));
  source->playOneShot(impactSounds[static_cast<std::size_t>(pick)]);
}

void CombatBullet::bulletBlownUpPlay() {
  // Quiet with effects off, as every other sound of the game.
  eng::AudioSource* source = s.get();
  if (source && scene().services().store->get(keys::effectToggleStatus) == 0)
    source->playOneShot(bulletBlownUp);
}

void CombatBullet::impactEffect() {
  eng::Object* effect = shootParticle.get();
  if (!effect) return;
  effect->setActive(true);
  // Without a parent the effect outlives the bullet; this class does not remove it afterwards.
  effect->setParent(nullptr, true);
}

void CombatBullet::destroySelf() {
  done_ = true;
  scene().destroy(object());
}

}  // namespace game
