#pragma once
// The menu scene's parts, one file each; buildMenu (menu_scene.cpp) puts them together.
#include <string>

#include <glm/glm.hpp>

#include "engine/scene/scene.h"

namespace eng {
class Ui;
}
namespace game {
class ChampionshipMode;
class MenuController;
}  // namespace game

namespace scenes::menu {

/// A modal panel: a shade over the whole screen that takes every touch, and the card on it, which
/// is returned. The shade's object carries the panel's name and starts hidden at alpha 0
/// (menu_panels.cpp).
eng::Object& hiddenPanel(eng::Scene& scene, eng::Object& ui, const std::string& name, glm::vec2 size);

/// The sprite name of a game's tile picture, and the pictures themselves (tile_pictures.cpp).
std::string tilePicture(int id);
void registerTilePictures(eng::Ui& ui);

/// The sprites of the menu's own decorations: the shine behind the title and the die faces.
void registerMenuSprites(eng::Ui& ui);                                             // menu_home.cpp
void buildHome(eng::Scene& scene, eng::Object& ui, game::MenuController& m);       // menu_home.cpp
void buildGameLists(eng::Scene& scene, eng::Object& ui, game::MenuController& m);  // menu_game_lists.cpp
void buildPlayerCountPanel(eng::Scene& scene, eng::Object& ui, game::MenuController& m);   // menu_panels.cpp
void buildCustomizationStep(eng::Scene& scene, eng::Object& ui, game::MenuController& m);  // menu_panels.cpp
void buildQuitPanel(eng::Scene& scene, eng::Object& ui, game::MenuController& m);          // menu_panels.cpp
void buildSettingsPanel(eng::Scene& scene, eng::Object& ui, game::MenuController& m);  // settings_panel.cpp
/// The first start's language, age and privacy panels (first_start_panels.cpp).
void buildFirstStartPanels(eng::Scene& scene, eng::Object& ui, game::MenuController& m);
/// Rate-us, the other game's promotion, the ad removal and the about panel (offer_panels.cpp).
void buildOfferPanels(eng::Scene& scene, eng::Object& ui, game::MenuController& m);
/// The gold and level counters of the home screen, their panels and the fly-ins (gold_level_panels.cpp).
void buildGoldAndLevel(eng::Scene& scene, eng::Object& ui, game::MenuController& m);

/// The championship's buttons, hints and panels (championship_panels.cpp); after the game lists.
void buildChampionshipPanels(eng::Scene& scene, eng::Object& ui, game::MenuController& m,
                             game::ChampionshipMode& cs);

/// A list of the known languages under `parent`, centred at `at`; its choice becomes the current
/// language (language_list.cpp). The settings panel and the first start's language panel use it.
eng::Object& addLanguageList(eng::Scene& scene, eng::Object& parent, glm::vec2 at);

}  // namespace scenes::menu
