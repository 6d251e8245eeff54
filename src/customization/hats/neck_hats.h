#pragma once
// The hat placers of the older game types: one routine with a table for each of the three
// families. At the start of a match a placer fixes the hat of every slot for the match (player 1
// its equipped hat; players 2 to 4 a random one each when one person plays against bots, else
// their own) under its own per-match keys; then, for the row of its table that the match's
// `gameType` names, it puts each player's hat on the neck joint of the player's character and a
// copy on the neck joint of the player's podium figure; last, it hides the end panel.
//
// A player whose controller, joints or hat template are missing gets one error and no hat; the
// other players are dressed all the same, and the panel is always hidden.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "common/slots.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace game {
class GameController;
}

namespace game::customization {

/// Where hat i sits in its neck joint's own space, whose -x points up through the head; row 0 is
/// never used. The rows fix the hat models' own pivots: hat 5's lies below the joint.
extern const std::array<glm::vec3, 20> hatNeckOffsets;
/// Every hat's local rotation on the joint, in degrees: its up along the joint's -x.
inline constexpr glm::vec3 kNeckHatEuler{0, 0, 90};
/// Hat 9 alone takes this local scale, mirrored in x; the others keep their world size.
inline constexpr glm::vec3 kHat9NeckScale{-0.9799442f, 0.979945f, 0.979945f};
/// From a character's root down to its neck joint, each a direct child of the one before.
inline constexpr std::array<std::string_view, 6> kNeckChain{"SumoGuy",     "Hips_jnt",  "Spine_jnt",
                                                            "Spine_jnt 1", "Chest_jnt", "Neck_jnt"};
/// The podium's figures: "championShipEndGame"/"Player_<n>", then the neck chain.
inline constexpr std::string_view kPodium = "championShipEndGame";
/// What the templates are tagged, in hat order, with a stand-in at 0.
inline constexpr std::string_view kHatTag = "Hats_";

/// One row of a family's table: the game types it serves and where their necks are.
struct NeckHatRow {
  std::vector<std::string_view> gameTypes;
  /// The controllers' name in the match: "Chicken" for `Chicken_1C` .. `Chicken_4C`.
  std::string_view controllers;
  /// From the controller's object to the character's neck joint; "{}" stands for the colour word.
  std::vector<std::string_view> path;
};

struct NeckHatFamily {
  /// Its per-match keys: "<prefix>Player_sira2_blueguard" for player 2, and so on.
  std::string_view keyPrefix;
  std::vector<NeckHatRow> rows;
  /// The row that serves `gameType` (exactly, letter case too), or none.
  const NeckHatRow* rowFor(std::string_view gameType) const;
  /// The key that holds the hat of `slot` (Red to Yellow) for the match.
  std::string matchKey(Slot slot) const;
};

/// The chicken, basketball, combat, range and knock-out players.
const NeckHatFamily& carryHats();
/// The trucks, bikes, cars and the push contests.
const NeckHatFamily& vehicleHats();
/// The reflex pool, the runners, the run-away yard, soccer and hockey.
const NeckHatFamily& arenaHats();
/// The family whose table serves `gameType`, or none.
const NeckHatFamily* neckHatFamilyOf(std::string_view gameType);

/// The routine the three placers share, each with its family's table.
class NeckHatPlacer : public eng::Component {
 public:
  eng::Ref<GameController> GC;  // the match's controller, found on "_Scene" when a row is served
  /// The templates tagged "Hats_", in the order the scene made them: entry i is hat i.
  std::vector<eng::Ref<eng::Object>> hatsSource;

  virtual const NeckHatFamily& family() const = 0;
  void checkHats();

 protected:
  NeckHatPlacer() = default;
  NeckHatPlacer(const NeckHatPlacer&) = default;

 private:
  void dress(const NeckHatRow& row);
  /// The joint at the end of `path` from `root`, or none with `missing` telling what is not there.
  static eng::Object* follow(eng::Object& root, const std::vector<std::string_view>& path, Slot slot,
                             std::string& missing);
  void attach(int hat, eng::Object& neck, eng::Object& podiumNeck);
};

class inGameCustomizationHats : public eng::Cloneable<inGameCustomizationHats, NeckHatPlacer> {
 public:
  const NeckHatFamily& family() const override { return carryHats(); }
};

class inGameCustomizationHats_2 : public eng::Cloneable<inGameCustomizationHats_2, NeckHatPlacer> {
 public:
  const NeckHatFamily& family() const override { return vehicleHats(); }
};

class inGameCustomizationHats_3 : public eng::Cloneable<inGameCustomizationHats_3, NeckHatPlacer> {
 public:
  const NeckHatFamily& family() const override { return arenaHats(); }
};

}  // namespace game::customization
