#pragma once
// The match kit: what every match scene shares. A map builds its floor and props, then calls
// buildMatch with its recipe; the kit adds "_Scene" and its controller, the four ragdolls at their
// starts, the sticks, the countdown, the timer, the HUD, the pause and end panels, the reward
// counters, the out-of-bounds volume and the camera.
#include <array>
#include <string_view>

#include <glm/glm.hpp>

#include "common/slots.h"
#include "engine/scene/component.h"
#include "engine/scene/scene.h"
#include "engine/ui/controls.h"

namespace game {
class GameController;
class RokavController;
class PlayerOutOfBounds;
}  // namespace game

namespace scenes::match {

/// Where the match camera stands. It looks along -z, tilted down, at `anchor` (a fixed point of
/// an arena, or Blue's pelvis when `followBlue`).
/// The framing of a map whose pens, goals or bays lie toward the screen's corners: wider than a
/// 21:9 window, so that on every window they stand clear of the sticks.
inline constexpr float kFramedForTheCorners = 2.7f;

struct CameraRig {
  glm::vec3 anchor{0};
  float tilt = 35;  // degrees down
  /// The follower's tilt limits; a higher followed root tilts the camera up to the lower one.
  glm::vec2 tiltLimits{30, 40};
  float distance = 24;  // from the anchor
  float fieldOfView = 45;
  bool followBlue = false;
  float followInset = 4;  // with followBlue: how far inside the floor's half-size the view stops
  glm::vec2 floorHalfSize{20, 20};
  /// The older game types' cameras stand on the -z side and look along +z.
  bool lookAlongPlusZ = false;
  /// The window shape (width over height) that the map is framed for: a narrower window keeps
  /// this width and sees more above and below. A map whose corners hold what the players must see
  /// frames wider than 16:9, so that the sticks in the screen's corners stay clear of it.
  float framedAspect = 16.0f / 9.0f;
};

struct MatchRecipe {
  int matchSteps = 60;                // timer steps of 1.4 s of game time
  std::array<glm::vec3, 4> starts{};  // the feet of Blue, Red, Green and Yellow; also their reset points
  glm::vec3 boundsCentre{0, -8, 0};   // the out-of-bounds volume (a trigger box)
  glm::vec3 boundsSize{160, 10, 160};
  bool instantDeadMode = false;   // a fall kills for good (last alive wins)
  std::string_view workModeType;  // the volume's mode, as the game names it
  bool canPunch = true;
  bool canBodyBend = true;
  bool scoreBadges = true;  // off where nobody scores (the last-alive maps)
  bool farCamera = false;   // the camera stands far off and shows the figures small (the races)
  /// Off for the older game types, whose own figures play: no ragdolls, no out-of-bounds volume.
  bool ragdolls = true;
  bool sticks = true;  // the four on-screen sticks; the one-button games have buttons of their own
  CameraRig camera;
};

/// What the kit made, for the map to wire its own pieces to.
struct MatchParts {
  game::GameController* match = nullptr;
  std::array<game::RokavController*, 4> players{};
  eng::Object* ui = nullptr;  // "UI Root": origin at the screen's centre, y up, 1280x720 or so
  eng::Object* camera = nullptr;
  game::PlayerOutOfBounds* bounds = nullptr;
};

/// Registers a button for each colour's keyboard cluster or gamepad, in place of the sticks: the
/// games played with one button each (the push race, the older one-button types).
class ClusterButtons : public eng::Cloneable<ClusterButtons> {
 public:
  std::array<eng::Ref<eng::Button>, 4> buttons{};
  void start() override;
};

/// Builds the shared part of a match scene. Call it after the floor, before the map's own
/// components that read the controller at start-up.
MatchParts buildMatch(eng::Scene& scene, const MatchRecipe& recipe);

/// Stands in for the menu's hand-over when a match scene is started by itself (no game handed
/// over): this scene's game for one person, with the menu's first-run names.
void handOverIfMissing(eng::Store& store, std::string_view sceneName);
/// The menu's first-run names of the people and the bots, where the store has none.
void namesIfMissing(eng::Store& store);

// The kit's panels, one file each; buildMatch calls them in this order.
void buildCountdown(eng::Scene& scene, MatchParts& parts);       // countdown.cpp
void buildFailMarkers(eng::Scene& scene, MatchParts& parts);     // countdown.cpp
void buildScoreBadges(eng::Scene& scene, MatchParts& parts);     // score_badges.cpp
void hideScoreBadges(MatchParts& parts);                         // score_badges.cpp
void buildPausePanel(eng::Scene& scene, MatchParts& parts);      // pause_panel.cpp
void buildRewardCounters(eng::Scene& scene, MatchParts& parts);  // reward_counters.cpp
void buildEndPanel(eng::Scene& scene, MatchParts& parts);        // end_panel.cpp
/// The championship's series table and podium, under the end panel (series_table.cpp).
void buildSeriesTable(eng::Scene& scene, MatchParts& parts, eng::Object& panel);

}  // namespace scenes::match
