#pragma once
// What every scene of the older arena game types shares: the scene's own hand-over, the match
// without ragdolls, and four players "<Game>_1" .. "<Game>_4", each a body with its controller, a
// toy figure in its colour and jersey, its markers and its button in its corner (or its stick).
// A scene builds its place, then calls buildYard with its recipe.
#include <array>
#include <functional>
#include <string>
#include <string_view>

#include <glm/glm.hpp>

#include "games/arena/arena_referee.h"
#include "scenes/match/match_kit.h"

namespace game {
class MiniGamePlayer;
}

namespace scenes::older {

struct YardRecipe {
  std::string_view gameType;    // the scene's name, which it writes as its `gameType`
  std::string_view objectName;  // the players' objects are "<objectName>_1" .. "_4"
  /// Adds the game's controller to a player object.
  std::function<game::MiniGamePlayer&(eng::Object&)> addController;
  std::array<glm::vec3, 4> starts{};  // Blue, Red, Green, Yellow
  std::array<float, 4> startYaw{};    // degrees about y; 0 faces +z, away from the camera
  game::ArenaReferee::Rule rule = game::ArenaReferee::Rule::LastOneLeft;
  std::string_view endWord;  // the game's row of the older ends ("sumo" …)
  int matchSteps = 60;
  bool timed = true;        // the match timer runs (and, for some rules, ends the match)
  bool sticks = false;      // stick-steered: the four sticks instead of buttons
  bool scoreBadges = true;  // the colours' badges in the corners; off where nobody scores
  float bodyMass = 3, bodyDrag = 0.8f;
  glm::vec3 bodySize{1.6f, 2.6f, 1.6f};  // the player's upright body: a round one, this wide and tall
  /// Players that are not figures (tanks, ships): a box body of `bodySize`, no toy figure and no
  /// arrow marker; this dresses each one (after its controller is added) instead.
  std::function<void(eng::Scene&, game::MiniGamePlayer&, game::Slot)> dress;
  match::CameraRig camera;
  std::string_view buttonText = "push.button";
};

struct Yard {
  match::MatchParts parts;
  std::array<game::MiniGamePlayer*, 4> players{};
  game::ArenaReferee* referee = nullptr;
};

/// The scene's own hand-over: its `gameType`, a player count in 1-4, no cup, series or party, and
/// the bot keys that a menu start writes, so that it plays on a fresh store too.
void handOverOlderGame(eng::Store& store, std::string_view gameType);

/// Each player starts `radius` from the middle on its diagonal, facing the middle: Blue bottom left
/// on screen, Red bottom right, Green top left, Yellow top right.
void startFacingTheMiddle(YardRecipe& recipe, float radius);

/// The match, the four players and the referee. Call it after the place is built.
Yard buildYard(eng::Scene& scene, const YardRecipe& recipe);

/// The older hats on the players' necks and their podium figures, by the placer whose table serves
/// `gameType` (none where no table does). Call it last, once the figures' scale is set.
void wearHats(eng::Scene& scene, const Yard& yard, std::string_view gameType);

/// A static solid box of `size` centred at `at`, named `name`: an unseen wall, or a prop's body.
eng::Object& staticBox(eng::Scene& scene, const std::string& name, glm::vec3 at, glm::vec3 size);

/// A trigger ring of `count` boxes on a circle of `radius` round `centre`, each object named `name`
/// ("SumoAIStopFlag": a bot's charge ends there); they fill `cover` of the circle, with gaps between.
void ringOfTriggers(eng::Scene& scene, std::string_view name, glm::vec3 centre, float radius, int count,
                    float cover = 1);

}  // namespace scenes::older
