#pragma once
// The older soccer game's scene: a small stadium round a pitch that runs along z, its goals, the
// four footballers, the ball and the hub with its menus and match screens.
#include <functional>
#include <string>

#include <glm/glm.hpp>

#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/ui/controls.h"
#include "scenes/kit/theme.h"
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

/// A hidden screen: a root that fades as a whole (from alpha 0), a sheet that dims and holds
/// touches behind it, and a card in the middle. Returns the card.
eng::Object& screen(eng::Scene& scene, eng::Object& ui, const std::string& root, const std::string& card,
                    glm::vec2 size, int depth);

/// A message over the menu or the paused match: an icon and the text of `key` over an OK button
/// that calls `close` (bound under the name `call`). Returns the message's root, hidden.
eng::Object& message(eng::Scene& scene, eng::Object& ui, const std::string& name, const char* key,
                     theme::Icon icon, game::MainScript& hub, const char* call,
                     void (game::MainScript::*close)());

/// "Online Root" with the game-server client, and the online screens on `ui`, wired to the client and
/// the hub.
void buildOnlineScreens(eng::Scene& scene, eng::Object& ui, game::MainScript& hub);

/// The menu's screens on the way to a match: the jersey screen, the match settings, the settings
/// panel, the not-enough-gold message, and on `menuPanel` the level bar and the settings button.
void buildMenuScreens(eng::Scene& scene, eng::Object& ui, game::MainScript& hub, game::MainMenuScript& menu,
                      eng::Object& menuPanel, game::Level& level);

/// The cups' screens: the chooser and the menu's button to it, the flag picker, the fixture with
/// the buttons that follow a cup match, and the messages of an entry and of a cup match.
void buildCupScreens(eng::Scene& scene, eng::Object& ui, game::MainScript& hub, game::MainMenuScript& menu,
                     eng::Object& menuPanel);

/// Binds a click to an operation of `host` (a member or a callable taking the host), under the
/// operation's name; it does nothing once the host is gone.
template <class Host, class Call>
void bind(eng::Button& button, Host& host, const char* name, Call call) {
  button.addClick(name, [h = host.object().template getRef<Host>(), call] {
    if (Host* p = h.get()) std::invoke(call, *p);
  });
}

/// The missions: the menu's button and screen with its skip question, the success and failure
/// panels of a mission match, the pause panel's mission tab and the leave question, and the
/// not-enough-gold message of a skip; the `Missions` on "PluginDeposu" and the ball's watch.
void buildMissionScreens(eng::Scene& scene, eng::Object& ui, game::MainScript& hub,
                         game::MainMenuScript& menu);

/// The bag screen with its `openBox`, the menu's bag button, and the daily reward's panel.
void buildBagAndDaily(eng::Scene& scene, eng::Object& ui, game::MainScript& hub, game::MainMenuScript& menu);

/// The online match's screens: the room list, the opponent search, the online end panel, the
/// leave question, the rematch and network-problem panels and their messages.
void buildOnlineMatchScreens(eng::Scene& scene, eng::Object& ui, game::MainScript& hub);

/// The trophies: the achievements' cups screen and the menu's button to it, and the gold counters
/// on the cups and missions screens that open the gold panel over them. Built after the missions'
/// and the online match's screens, whose missions screen and gold panel it dresses.
void buildTrophies(eng::Scene& scene, eng::Object& ui, game::MainScript& hub);

/// The world-cup league: its panel and country choice on `ui`, and on `menuPanel` its button and
/// the current match. Built after the menu's screens, whose endless switch it locks.
void buildLeague(eng::Scene& scene, eng::Object& ui, eng::Object& menuPanel);

}  // namespace scenes::soccer2v2
