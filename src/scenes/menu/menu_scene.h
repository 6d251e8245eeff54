#pragma once
// The menu scene's parts, one file each; buildMenu (menu_scene.cpp) puts them together.
#include <string>

#include "engine/scene/scene.h"

namespace eng {
class Ui;
}
namespace game {
class MenuController;
}

namespace scenes::menu {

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

}  // namespace scenes::menu
