#pragma once
// TankController: a one-button tank of the older tank arena, "Tank_1" .. "Tank_4" (Blue ..
// Yellow). It turns in place while its button is up; a press fires a shell from its magazine of
// five, kicks the tank back and drives it straight along its barrel while the button is held. A
// shell or a chainsaw wrecks it at once, for the rest of the match: no respawn. It has no figure,
// animator or arrow marker; its look is the scene's. Its `tankActive` is the shape's `sumoActive`.
//
// WarShipController is the same tank on water, "WarShips_1" .. "WarShips_4": its differences are
// the data of `Kind` (names, step volume, no chainsaws, no developer key, a sunk ship's collider
// off, a longer first wait of its bots).
#include <array>
#include <string>
#include <string_view>

#include "games/arena/mini_game_player.h"

namespace game {

class TankController : public eng::Cloneable<TankController, MiniGamePlayer> {
 public:
  static constexpr int kMagazine = 5;

  /// What one kind of tank has of its own.
  struct Kind {
    std::string_view gameName;           // in the player objects' names
    std::string_view endWord;            // its row of the older ends
    std::string_view joystickKey;        // 1 selects the one-button steering; written at start
    float stepVolume;                    // of a person's step sound
    bool chainsawsWreck;                 // a touch of "Chainsaw" wrecks it
    bool developerKey;                   // A wrecks the Blue one (under the developer keys)
    bool wreckDropsCollider;             // a wreck stops blocking other bodies at once
    float firstPressMin, firstPressMax;  // a bot's extra wait before its first press
  };

  // Set with the scene.
  eng::Ref<eng::Object> bulletPrefab, tankBarrel, shootParticle;   // loaded shell, barrel, muzzle flash
  eng::Ref<eng::Object> destroyedParticle_1, destroyedParticle_2;  // wreck effects, with deathParticleFX
  std::array<eng::Ref<eng::Object>, kMagazine> ammoUIs{};
  eng::Ref<eng::AudioSource> s;  // the shot and the wreck; `st` plays the steps and the score
  std::string tankFiring = "tankFiring", tankBlownUp = "tankBlownUp";
  std::string tankWalkSound = "tankWalkSound", scoreTankSound = "scoreTankSound";

  // Tuning.
  float tankAmmoReloadSpeed = 0.5f;  // seconds per reloaded round
  float TankShootBackForce = 750;    // recoil of a press
  float TankBulletShootPower = 2500;
  float TankForwardSpeed = 10;  // units a second while the button is held
  glm::vec3 TankRotationSpeed{0, 75, 0};
  glm::vec3 tankBulletScale{2.5f};

  int currentAmmoCount = kMagazine;

  virtual const Kind& kind() const;
  std::string_view gameName() const override { return kind().gameName; }
  std::string_view endWord() const override { return kind().endWord; }

  void moveTank() override;
  void stopTank() override;
  void DestroyTank() override;
  void scoreTank();
  /// The magazine: spends a round and (re)starts the reload.
  void updateAmmoUI();
  eng::Sequence tankAmmoReload();

  void start() override;
  void update() override;
  void fixedUpdate() override;
  void lateUpdate() override;
  void onCollisionEnter(const eng::Collision& collision) override;
  void onTriggerEnter(eng::Collider&) override {}
  void onTriggerExit(eng::Collider&) override {}
  void remapRefs(const eng::CloneMap& map) override;

 protected:
  eng::Sequence AI_() override;
  void steerStep(float dt) override;

 private:
  /// A bot tank steers itself whatever the store says.
  bool isBotTank() const;
  /// A person's tank: no bots in the match, or the Blue one.
  bool isPersonTank() const;
  eng::Sequence TankMoveSound();
};

class WarShipController : public eng::Cloneable<WarShipController, TankController> {
 public:
  const Kind& kind() const override;
};

}  // namespace game
