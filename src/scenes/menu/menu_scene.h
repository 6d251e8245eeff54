#pragma once
// The menu scene's parts, one file each; buildMenu (menu_scene.cpp) puts them together.
#include <string>
#include <string_view>

#include <glm/glm.hpp>

#include "engine/scene/scene.h"

namespace eng {
class Button;
class Ui;
}  // namespace eng
namespace game {
class ChampionshipMode;
class MenuController;
class TournamentMode;
}  // namespace game

namespace scenes::menu {

/// A modal panel: a shade over the whole screen that takes every touch, and the card on it, which
/// is returned. The shade's object carries the panel's name and starts hidden at alpha 0
/// (menu_panels.cpp).
eng::Object& hiddenPanel(eng::Scene& scene, eng::Object& ui, const std::string& name, glm::vec2 size);

/// The game list's mode buttons share one row across its header, between the back button and the
/// gold counter: the championship's, the party's and the tournament's, in that order. A control
/// that stands in for one of them while its mode is being chosen takes the same place.
enum class ModeSlot { Championship, Party, Tournament };
inline constexpr glm::vec2 kModeButtonSize{265, 80};
/// Anchors the button to the top of the screen at its slot (menu_game_lists.cpp).
void placeModeButton(eng::Object& button, ModeSlot slot);
/// Places an object in the band of the mode buttons, at a slot's place (fractions lie between).
void placeInModeBand(eng::Object& object, float slot);
/// The pick modes' hints go under this child of the game-selection screen, at their places in a row
/// of this height, centred; once the menu has started the holder moves into the row at the start
/// of the game lists' scroll, so that the hints scroll with the tiles (menu_game_lists.cpp).
inline constexpr std::string_view kPickHints = "pickModeHints";
inline constexpr float kPickHintsHeight = 50;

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
/// The home screen's wardrobe button and the hats tutorial before its first use (wardrobe_entry.cpp).
void buildWardrobeEntry(eng::Scene& scene, eng::Object& ui, game::MenuController& m);
void buildSettingsPanel(eng::Scene& scene, eng::Object& ui, game::MenuController& m);  // settings_panel.cpp
/// The first start's language, age and privacy panels (first_start_panels.cpp).
void buildFirstStartPanels(eng::Scene& scene, eng::Object& ui, game::MenuController& m);
/// Rate-us, the other game's promotion, the ad removal and the about panel (offer_panels.cpp).
void buildOfferPanels(eng::Scene& scene, eng::Object& ui, game::MenuController& m);
/// The gold and level counters of the home screen, their panels and the fly-ins (gold_level_panels.cpp).
void buildGoldAndLevel(eng::Scene& scene, eng::Object& ui, game::MenuController& m);

/// The tournament's button and hints on the game list, its cups panel and its flag picker
/// (tournament_panels.cpp), and its fixture (fixture_panel.cpp), with the runner's sprites.
void buildTournamentPanels(eng::Scene& scene, eng::Object& ui, game::MenuController& m);
void buildFixturePanel(eng::Scene& scene, eng::Object& ui, game::MenuController& m,
                       game::TournamentMode& cups);
void registerFixtureSprites(eng::Ui& ui);
/// The menu's click sound on a press of `button` (tournament_panels.cpp).
eng::Button& withClick(eng::Button& button, game::MenuController& m);
/// The cups screen with its podium stage and the Achievements component, and the home screen's
/// button that opens it (cups_panel.cpp).
void buildCupsPanel(eng::Scene& scene, eng::Object& ui, game::MenuController& m);
void buildCupsButton(eng::Scene& scene, eng::Object& home, game::MenuController& m);
/// The party panel over the home screen and the lists, the party button of the game lists
/// (under `games`), and the panel's board picture (party_panel.cpp).
void buildPartyPanel(eng::Scene& scene, eng::Object& ui, game::MenuController& m);
void buildPartyButton(eng::Scene& scene, eng::Object& games, game::MenuController& m);
void registerPartySprites(eng::Ui& ui);
/// The match settings and map shops of the tank, sumo and combat games (shop_panels.cpp).
void buildShopPanels(eng::Scene& scene, eng::Object& ui, game::MenuController& m);
/// The store: the one IAPManager, the gold packs on the gold panel's card, and the ad removal's
/// purchase and restore on the remove-ads card (store_panels.cpp).
void buildStoreManager(eng::Scene& scene);
void addGoldPacks(eng::Scene& scene, eng::Object& card, game::MenuController& m);
void addStoreAdRemoval(eng::Scene& scene, eng::Object& card);
/// The daily and timed rewards, the popups of their claims, the video confirmations and the video
/// offers of the gold and level panels (reward_panels.cpp).
void buildRewardPanels(eng::Scene& scene, eng::Object& ui, game::MenuController& m);
/// The championship's buttons, hints and panels (championship_panels.cpp); after the game lists.
void buildChampionshipPanels(eng::Scene& scene, eng::Object& ui, game::MenuController& m,
                             game::ChampionshipMode& cs);

/// A list of the known languages under `parent`, centred at `at`; its choice becomes the current
/// language (language_list.cpp). The settings panel and the first start's language panel use it.
eng::Object& addLanguageList(eng::Scene& scene, eng::Object& parent, glm::vec2 at);

}  // namespace scenes::menu
