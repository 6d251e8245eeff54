#pragma once
// StealController: the companion object "Steal_1" (Blue) .. "Steal_4" (Yellow) that every ragdoll
// player carries on the game maps and the party board. It anchors what shows over a player (the
// marker arrow "SI_ArrowIcon", the floating texts' "HudText", the death effect) and drives the
// bots of a one-person match on three maps:
//   push cars  presses and releases the one-button run input in random bursts (steal_bots.cpp)
//   run-away   moves the bot's walk target to random points of the field (steal_bots.cpp)
//   knock-out  picks every 1.5 s which living opponent the bot's steering chases (here)
// It never moves itself; its per-frame and per-step calls do nothing.
#include <string>
#include <string_view>
#include <utility>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/scene/component.h"
#include "engine/scene/object.h"

namespace game {

class GameController;
class RokavController;

class StealController : public eng::Cloneable<StealController> {
 public:
  /// What a knock-out bot chases when no opponent from its draw onward is alive.
  static constexpr std::string_view kFallbackTarget = "BoxBarMidKnockOut";

  StealController() = default;
  StealController(eng::Ref<RokavController> owner, std::string colour)
      : thisController(std::move(owner)), thisPlayerColor(std::move(colour)) {}

  // Set with the scene.
  eng::Ref<RokavController> thisController;  // the ragdoll that carries this object
  eng::Ref<GameController> GM;               // the match; may be missing (a lab, the board)
  std::string thisPlayerColor;               // "Blue", "Red", "Green" or "Yellow"
  eng::Ref<eng::Object> deathParticleFX;     // inactive until the ragdoll's death shows it

  // Read at start-up; the older steal types respawn from them.
  glm::vec3 SumoStartPosition{0}, SumoLastPosition{0};
  glm::quat SumoStartRotation{1, 0, 0, 0};
  bool botStart_321Wait = true;  // the run-away bot still has to wait out the countdown
  glm::vec2 lastDirectionsFor_AI_Player_2{0}, lastDirectionsFor_AI_Player_3{0},
      lastDirectionsFor_AI_Player_4{0};

  void awake() override;
  void start() override;
  void remapRefs(const eng::CloneMap& map) override;

  /// Moves the owning ragdoll's walk target to a random point of the run-away field.
  void repositionWayPoint();
  /// Points this colour's bot at a living opponent (knock-out, one person, bot colours only).
  void knockOut_AI_FindNewTarget();

  // Timed sequences, started by these names.
  /// The push-cars press bot; the match starts it on the bots' objects.
  eng::Sequence _234Players_AI_();
  /// One run of the run-away waypoint bot; 1 moves the waypoint first.
  eng::Sequence AI__(int state);
  /// The knock-out pick, again every 1.5 s until the scene ends.
  eng::Sequence knockOut_AI_FindNewTargetNum();

 private:
  std::string storedGameType() const;
  int storedPlayerCount() const;
  /// Alive, after GO and before the end: a push-cars bot may press.
  bool pressBotReady() const;
  /// The hold of a strength burst for the stored bot strength; 0 for an unknown strength.
  float strengthFactor() const;
};

}  // namespace game
