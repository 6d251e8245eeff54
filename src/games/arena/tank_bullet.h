#pragma once
// TankBullet: the shell of a one-button tank. Whatever it strikes of the arena blows it up: a wall
// or anything tagged "TankMapCollider", cover tagged "TankMapDestroyable" (which goes with it),
// another shell, a chainsaw; a tank ("Tank_1" .. "Tank_4", any colour) is wrecked by it. The blast
// is the gun bullet's: its sound (with effects on), the impact effect left in the scene, and the
// shell gone.
//
// WarShipCannon is the war ship's shell: the same, striking ships ("WarShips_1" .. "WarShips_4"),
// and a chainsaw is nothing to it.
#include <string_view>

#include "games/guns/combat_bullet.h"

namespace game {

class TankBullet : public eng::Cloneable<TankBullet, CombatBullet> {
 public:
  static constexpr std::string_view kMapCollider = "TankMapCollider";
  static constexpr std::string_view kMapDestroyable = "TankMapDestroyable";

  void onCollisionEnter(const eng::Collision& hit) override;

 protected:
  /// The word of the players' object names that the shell wrecks.
  virtual std::string_view targetGame() const { return "Tank"; }
  virtual bool blastsOnChainsaw() const { return true; }

 private:
  void blast();
};

class WarShipCannon : public eng::Cloneable<WarShipCannon, TankBullet> {
 protected:
  std::string_view targetGame() const override { return "WarShips"; }
  bool blastsOnChainsaw() const override { return false; }
};

}  // namespace game
