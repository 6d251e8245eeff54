#pragma once
// CombatController: the gun that every ragdoll player carries on the combat and tanks maps, on the
// object "Tank_1" (Blue) .. "Tank_4" (Yellow) under the moving skeleton. It fires while its colour's
// stick is held: one bullet at once, then one a second, from a magazine of five that refills one
// round per 0.35 s once firing pauses. With one person the three bot guns fire from a timed loop
// that also wanders the bot's walk target over the arena. In tank mode the gun is a small tank:
// bigger bullets, and for Blue spinning wheels and thicker smoke while firing.
//
//   combat_controller.cpp  creation, the person's trigger, the bot loop
//   combat_shot.cpp        the shot, the magazine and its reload
#include <array>
#include <string>

#include <glm/glm.hpp>

#include "engine/render/material.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/scene/sequence.h"

namespace eng {
class AudioSource;
}

namespace game {

class GameController;
class RokavController;

class CombatController : public eng::Cloneable<CombatController> {
 public:
  static constexpr int kMagazine = 5;
  static constexpr int kLives = 3;

  // Set with the scene.
  eng::Ref<GameController> GM;
  bool tankMode = false;
  std::string tankName;         // the gun's object name, "Tank_1" to "Tank_4"
  std::string thisPlayerColor;  // "Blue", "Red", "Green" or "Yellow"
  eng::Ref<RokavController> thisRootRokavController;

  /// The tank's exhaust smoke (particle emitters) and its wheels, which spin while their
  /// spin component is enabled.
  struct TankLooks {
    eng::Ref<eng::Object> tankWheel_backSmoke_L, tankWheel_backSmoke_R;
    eng::Ref<eng::Object> tankWheel_Front_Right, tankWheel_Front_Left;
    eng::Ref<eng::Object> tankWheel_Rear_Right, tankWheel_Rear_Left;
  } tank;

  /// Lives, magazine and what shows them. Pip k shows while the count is above k; the ragdoll
  /// gives bar k the material `lifeBarRed` when life k+1 is lost.
  bool tankActive = true;  // the magazine and the reload work only while set
  int combatPlayerLife = kLives;
  int currentAmmoCount = kMagazine;
  std::array<eng::Ref<eng::Object>, kMagazine> ammoUIs{};
  std::array<eng::Ref<eng::Object>, kLives> lifeBars{};
  eng::Material lifeBarRed;
  float tankAmmoReloadSpeed = 0.35f;  // seconds per reloaded round

  /// The barrel, its loaded bullet (an inactive child) and the muzzle-flash template.
  eng::Ref<eng::Object> tankBarrel, bulletPrefab, shootParticle;
  float TankBulletShootPower = 2500;
  glm::vec3 tankBulletScale{2.5f};  // replaced at creation: 1.85, or 3 for a tank

  /// What the ragdoll switches at death: effects on, the sight and the control off.
  eng::Ref<eng::Object> deathParticleFX, destroyedParticle_1, destroyedParticle_2;
  eng::Ref<eng::Object> laserParent, tankControlButton;

  eng::Ref<eng::AudioSource> s;
  std::string tankFiring = "tankFiring", tankNoAmmo = "tankNoAmmo";

  bool autoShootState2 = false;  // the person's firing loop runs
  bool botStart_321Wait = true;  // the first bot cycle still waits out the countdown

  void awake() override;
  void start() override;
  void update() override;
  void remapRefs(const eng::CloneMap& map) override;

  /// One shot that is refused after the match is over or when the ragdoll is dead (bots, the
  /// laser's quick shot).
  void autoShoot();
  /// `rapidCount` guarded shots 0.35 s apart, if the ragdoll is alive.
  void rapidAutoShoot(int rapidCount);
  /// Spends a round after a shot and (re)starts the reload.
  void updateAmmoUI();
  /// Moves the bot's walk target to a random point of the arena.
  void repositionWayPoint();

  // Timed sequences, started (and stopped) by these names.
  eng::Sequence autoShootNum();  // the person's loop: a shot, a second, again
  eng::Sequence tankAmmoReload();
  eng::Sequence AI__(int state);  // the bot loop; 1 moves the walk target first
  eng::Sequence rapidAutoShootNum(int rapidCount);

 private:
  enum class ShotBy { Bot, Person };
  void shoot(ShotBy by);
  void trigger(bool pressed);
  /// Blue's tank spins its wheels and thickens its smoke while firing.
  void tankEffects(bool firing);
  bool effectsOn() const;
  bool matchOver() const;
  bool ragdollAlive() const;
};

}  // namespace game
