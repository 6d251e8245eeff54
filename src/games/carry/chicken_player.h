#pragma once
// ChickenPlayer: a catcher of the older top-down chicken game, "Chicken_1" (Blue) .. "Chicken_4"
// (Yellow), steered by its colour's stick. It takes a hen from the run by running into it (with
// its stick held, as a person must), carries it to a colour boat and delivers it there: the
// boat's colour scores, and a chicken of that colour flies out of the boat's release point. The
// hen it took goes back into the run when the carry ends, at a delivery or a death.
//
// The game has always called these ChickenController in a third role; they are a player of the
// shared shape here, so that the live map's chickens and trackers stay as they are.
#include <array>
#include <vector>

#include "games/carry/zone_carrier.h"

namespace game {

class ChickenPlayer : public eng::Cloneable<ChickenPlayer, ZoneCarrier> {
 public:
  /// Where each boat's chicken is launched from (chickenReleasePoints, Blue … Yellow).
  std::array<eng::Ref<eng::Object>, 4> chickenReleasePoints{};
  /// Every object tagged "Chickens_" at start-up: the hens of the run.
  std::vector<eng::Ref<eng::Object>> Chickens_;
  /// Where the player died (its start until then); `deadSteal`'s respawn puts it back there.
  glm::vec3 SumoLastPosition{0};
  /// The hen it carries, hidden from the run until the carry ends.
  eng::Ref<eng::Object> carriedChicken;

  std::string_view gameName() const override { return "Chicken"; }
  std::string_view endWord() const override { return "chicken"; }

  void releaseChicken(std::string_view colour) override;

  void start() override;
  void onCollisionEnter(const eng::Collision& collision) override;
  void remapRefs(const eng::CloneMap& map) override;

 protected:
  void reportPoint(GameController& gm, std::string_view colour) override;
  bool findTarget() override;
  void onCarryEnded() override;
  void setBotStrength(int /*strength*/) override {}  // the bots push as hard as the scene set
  float botWait() override { return longWait(); }
  float carryWait() override { return longWait(); }
  float searchWait() override { return shortWait(); }
  float botAfterAction() override { return longWait(); }
  float botRest() override { return shortWait(); }
  void onDeath() override;
  glm::vec3 respawnPosition() const override { return SumoLastPosition; }

 private:
  float longWait() const { return storedWait("const_Bot_RandomFactor_0_5", "const_Bot_RandomFactor_1_25"); }
  float shortWait() const { return storedWait("const_Bot_RandomFactor_0_5", "const_Bot_RandomFactor_1"); }
};

}  // namespace game
