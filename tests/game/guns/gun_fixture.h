#pragma once
// A ragdoll with a gun on the floor: the gun under the pelvis facing the way the player faces,
// its barrel and loaded bullet, and its lives and rounds as plain objects. The match controller
// is a bare one that never starts, so that its flags can be set by hand.
#include <algorithm>
#include <string>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/components.h"
#include "game/ragdoll/rokav_fixture.h"
#include "games/guns/combat_bullet.h"
#include "games/guns/combat_controller.h"
#include "games/guns/gun_names.h"
#include "games/guns/laser.h"
#include "games/guns/loaded_bullet.h"
#include "match/game_controller.h"

namespace game::testing {

inline int count(const std::vector<std::string>& names, const std::string& clip) {
  return static_cast<int>(std::count(names.begin(), names.end(), clip));
}

struct GunFloor {
  explicit GunFloor(std::string_view gameType = guns::kCombatMap, int people = 1) {
    t.store.set(keys::gameType, std::string(gameType));
    t.store.set(keys::playerCount, people);
    std::vector<std::pair<std::string, eng::Recipe>> recipes;
    for (const char* n :
         {"shot", "empty", "impact", "blast", "score", "pain", "stun", "hit", "punch", "dizzy"})
      recipes.emplace_back(n, eng::Recipe{});
    t.audio.setRecipes(std::move(recipes));
    // Created inactive, the controller never wakes; the gun reads only its flags.
    eng::Object& host = t.scene->create("_Scene");
    host.setActive(false);
    match = &host.add<GameController>();
    match->handOver = {std::string(gameType), "", people};
  }

  /// A player at `feet` with its gun, the gun's fields set before it wakes.
  CombatController& arm(Slot slot, glm::vec3 feet, bool tankMode = false) {
    RokavController& player = t.add(slot, feet);
    eng::Object& gunObject = t.scene->create(std::string(guns::kGunNames[index(slot)]), &player.part(Root));
    gunObject.setActive(false);
    gunObject.setLocalPosition({0, 0.5f, 0.75f});
    gunObject.setLocalEuler({0, 180, 0});
    auto& gun = gunObject.add<CombatController>();
    gun.GM = match->object().getRef<GameController>();
    gun.tankMode = tankMode;
    gun.tankName = gunObject.name();
    gun.thisPlayerColor = player.thisPlayerColor;
    gun.thisRootRokavController = player.object().getRef<RokavController>();
    gun.s = gunObject.add<eng::AudioSource>().object().getRef<eng::AudioSource>();
    gun.tankFiring = "shot";
    gun.tankNoAmmo = "empty";
    eng::Object& barrel = t.scene->create("Barrel", &gunObject);
    barrel.setLocalPosition({0, -0.6f, 0.08f});
    gun.tankBarrel = barrel.ref();
    gun.bulletPrefab = bullet(barrel, player).ref();
    for (int k = 0; k < CombatController::kMagazine; ++k)
      gun.ammoUIs[k] = t.scene->create("Pip", &gunObject).ref();
    for (int k = 0; k < CombatController::kLives; ++k) {
      eng::Object& bar = t.scene->create("Bar", &gunObject);
      bar.add<eng::MeshRenderer>();
      gun.lifeBars[k] = bar.ref();
    }
    gun.lifeBarRed.name = "red";
    for (eng::Ref<eng::Object>* o : {&gun.laserParent, &gun.tankControlButton})
      *o = t.scene->create("Shown", &gunObject).ref();
    for (eng::Ref<eng::Object>* o :
         {&gun.deathParticleFX, &gun.destroyedParticle_1, &gun.destroyedParticle_2}) {
      *o = t.scene->create("Effect", &gunObject).ref();
      (*o)->setActive(false);
    }
    player.thisTankPlayerObject = gunObject.ref();
    player.thisPlayer_nextTarget = t.scene->create("Waypoint").ref();  // each bot its own
    player.thisPlayer_nextTarget->setPosition(feet);
    gunObject.setActive(true);
    return gun;
  }

  /// The box on the gun that the laser sights look for.
  void senseBox(CombatController& gun) {
    eng::Object& gunObject = gun.object();
    gunObject.setLayer(guns::kGunLayer);
    auto& box = gunObject.add<eng::BoxCollider>(glm::vec3(0.8f, 0.8f, 2));
    box.setCentre({0, 0.3f, -0.6f});
    box.setTrigger(true);
  }

  /// The laser sight ahead of the gun.
  Laser_& sight(CombatController& gun) {
    eng::Object& gunObject = gun.object();
    eng::Object& laser = t.scene->create("Laser", &gunObject);
    laser.setLocalPosition({0, 0.3f, -2.1f});
    laser.setLocalEuler({0, 180, 0});
    laser.add<eng::LineRenderer>();
    auto& sight = laser.add<Laser_>();
    sight.GM = gun.GM;
    sight.combatController = gunObject.getRef<CombatController>();
    gun.laserParent = laser.ref();
    return sight;
  }

  eng::Object& bullet(eng::Object& barrel, RokavController& owner) {
    eng::Object& b = t.scene->create(std::string(guns::kBulletName), &barrel);
    b.setActive(false);
    b.setLocalPosition(guns::kMuzzle);
    b.setLocalScale(glm::vec3(1.85f));
    b.add<eng::SphereCollider>(0.13f);
    auto& body = b.add<eng::RigidBody>();
    body.setMass(0.5f);
    body.setContinuous(true);
    auto& rules = b.add<CombatBullet>();
    rules.thisParent = owner.object().ref();
    rules.s = b.add<eng::AudioSource>().object().getRef<eng::AudioSource>();
    rules.impactSounds = {"impact"};
    rules.bulletBlownUp = "blast";
    return b;
  }

  /// The fired bullets in flight: those named as bullets at the top of the scene.
  std::vector<eng::Object*> flying() const {
    std::vector<eng::Object*> out;
    for (eng::Object* o : t.scene->findAll(guns::kBulletName))
      if (!o->parent() && !o->destroying()) out.push_back(o);
    return out;
  }

  RokavFloor t;
  GameController* match = nullptr;
};

}  // namespace game::testing
