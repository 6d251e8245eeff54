#pragma once
// The names that the guns, bullets and their bots test: the two gun maps, the guns' own names, and
// the ragdoll players' top-level objects.
#include <array>
#include <string_view>

namespace game::guns {

inline constexpr std::string_view kCombatMap = "_234Players_Map_2_Combat";
inline constexpr std::string_view kTanksMap = "_234Players_Map_3_Tanks";
/// An older range game that no menu starts; its bullets knock targets down instead.
inline constexpr std::string_view kShootingRange = "_234Players_Map_5_ShootingRange";

/// "Tank_1" (Blue) to "Tank_4" (Yellow): a gun fires only under one of these names.
inline constexpr std::array<std::string_view, 4> kGunNames{"Tank_1", "Tank_2", "Tank_3", "Tank_4"};

inline constexpr std::string_view kBulletName = "TankBullet";

inline bool isGunMap(std::string_view gameType) { return gameType == kCombatMap || gameType == kTanksMap; }

inline bool isGunName(std::string_view name) {
  for (std::string_view n : kGunNames)
    if (n == name) return true;
  return false;
}

}  // namespace game::guns

namespace game::guns {

/// The layer of a gun's sensing box, which only the laser sights look for.
inline constexpr int kGunLayer = 20;

}  // namespace game::guns
