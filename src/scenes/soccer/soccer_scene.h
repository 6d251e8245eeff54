#pragma once
// The older soccer game's scene: a small stadium round a pitch that runs along z, its goals, the
// four footballers, the ball and the hub with its menus and match screens.
#include <string>

#include <glm/glm.hpp>

#include "engine/scene/scene.h"
#include "soccer/soccer_names.h"

namespace game {
class Level;
class MainScript;
class MainMenuScript;
class powerUps_;
}  // namespace game

namespace scenes::soccer2v2 {

/// The scene's name in the scene table (no game type names it).
inline constexpr const char* kSceneName = "soccer_2v2";

/// Builds the whole scene.
void buildSoccer2v2(eng::Scene& scene);

/// One footballer standing at `at`, its parts tagged and sensed, its controller tuned.
eng::Object& buildFootballer(eng::Scene& scene, game::soccer::Footballer which, glm::vec3 at,
                             const eng::Ref<eng::Object>& ball);

/// The fourteen power-up templates of the spawner, and the hub's puffs of a take and a kick.
void buildPowerUps(eng::Scene& scene, game::MainScript& hub, game::powerUps_& spawner);

/// The canvas: the soccer menu, the score and names, the kick buttons of every mode, the goal and
/// ball-out banners, the pause and end panels and the reward sprites, wired to the hub.
void buildScreens(eng::Scene& scene, eng::Object& ui, game::MainScript& hub);

/// The menu's screens on the way to a match: the jersey screen, the match settings, the settings
/// panel, the not-enough-gold message, and on `menuPanel` the level bar and the settings button.
void buildMenuScreens(eng::Scene& scene, eng::Object& ui, game::MainScript& hub, game::MainMenuScript& menu,
                      eng::Object& menuPanel, game::Level& level);

/// A hidden screen on `ui`: a root that fades as a whole (from alpha 0, and inactive), a sheet that
/// dims and holds touches behind it, and a card in the middle. Returns the card.
eng::Object& screen(eng::Scene& scene, eng::Object& ui, const std::string& root, const std::string& card,
                    glm::vec2 size, int depth);

/// The world-cup league: its panel and country choice on `ui`, and on `menuPanel` its button and
/// the current match. Built after the menu's screens, whose endless switch it locks.
void buildLeague(eng::Scene& scene, eng::Object& ui, eng::Object& menuPanel);

}  // namespace scenes::soccer2v2
