/*
 * Builds the ordered list of scenes that the engine is given, where a scene's position in the
 * vector is its index. Two private tables pair scene names with builder functions: one is searched
 * by name for the games, the other is walked in order for the older types. `sceneTable` joins both
 * with the menu, the labs and the remaining screens. `addGame` puts that list into the engine's
 * configuration with the set-up function and the product catalogue. No builder runs here; the
 * table only carries pointers to them.
 */
#include "scenes/scene_table.h"

#include <map>
#include <string_view>

#include "app/iap_manager.h"
#include "common/game_table.h"
#include "engine/audio/audio.h"
#include "engine/platform/store.h"
#include "engine/ui/ui.h"
#include "match/level.h"
#include "scenes/courses/course_plan.h"
#include "scenes/kit/sound_table.h"
#include "scenes/kit/theme.h"
#include "scenes/lab/match_lab.h"
#include "scenes/maps/chicken.h"
#include "scenes/maps/combat.h"
#include "scenes/maps/knock_out.h"
#include "scenes/maps/monster_trucks.h"
#include "scenes/maps/moto_cross.h"
#include "scenes/maps/push_cars.h"
#include "scenes/maps/racing.h"
#include "scenes/maps/run_away.h"
#include "scenes/maps/soccer.h"
#include "scenes/maps/steal.h"
#include "scenes/maps/street.h"
#include "scenes/maps/tanks.h"
#include "scenes/older/older_scenes.h"
#include "scenes/party/item_selection.h"
#include "scenes/party/party_board.h"
#include "scenes/soccer/flat_scene.h"
#include "scenes/soccer/soccer_scene.h"

namespace scenes {
namespace {

using Builder = void (*)(eng::Scene&);

/// The games' scenes that are built, by scene name. A game without one keeps its index in the
/// table, and loading it is refused with a warning.
const std::map<std::string_view, Builder>& gameBuilders() {
  // Made on the first call and shared by later ones. A key must equal the game table's `sceneName`
  // letter for letter, since a mismatch still compiles and merely leaves that game with a null
  // builder. Row order has no effect here, because the map sorts by name.
  static const std::map<std::string_view, Builder> builders{
      {"_1Player_Map_1", courses::buildCourse1},
      {"_1Player_Map_2", courses::buildCourse2},
      {"_1Player_Map_3", courses::buildCourse3},
      {"_1Player_Map_4", courses::buildCourse4},
      {"_1Player_Map_5", courses::buildCourse5},
      {"_1Player_Map_6", courses::buildCourse6},
      {"_1Player_Map_7", courses::buildCourse7},
      {"_1Player_Map_8", courses::buildCourse8},
      {"_1Player_Map_9", courses::buildCourse9},
      {"_234Players_Map_1_Soccer", buildSoccer},
      {"_234Players_Map_2_Combat", buildCombat},
      {"_234Players_Map_3_Tanks", buildTanks},
      {"_234Players_Map_4_Chicken", buildChicken},
      {"_234Players_Map_5_PushCars", buildPushCars},
      {"_234Players_Map_6_RunAway", buildRunAway},
      {"_234Players_Map_9_Street", buildStreet},
      {"_234Players_Map_10_KnockOut", buildKnockOut},
      {"_234Players_Map_11_Steal", buildSteal},
      {"_234Players_Map_7_Racing", buildRacing},
      {"_234Players_Map_8_MotoCross", buildMotoCross},
      {"_234Players_Map_12_MonsterTrucks", buildMonsterTrucks},
      {"_234Players_Map_99_Party", buildPartyBoard},
  };
  return builders;
}

/// The older game types' scenes, in the order of their scene indices.
const std::vector<std::pair<std::string_view, Builder>>& olderBuilders() {
  // A vector and not a map, because row order decides the scene index. A row inserted in the
  // middle moves each later older type, and all scenes appended after them, up by one.
  static const std::vector<std::pair<std::string_view, Builder>> builders{
      {"Sumo", older::buildSumo},
      {"KnockOut", older::buildKnockOutArena},
      {"Soccer", older::buildTemplateSoccer},
      {"Hockey", older::buildHockey},
      {"RunAway", older::buildRunAway},
      {"Reflex", older::buildReflex},
      {"Tanks", older::buildTanksArena},
      {"WarShips", older::buildWarShipsArena},
      {"Run", older::buildRun},
      {"_234Players_Map_5_ShootingRange", older::buildShootingRange},
      {"Chicken", older::buildChickenBoats},
      {"Basketball", older::buildBasketballCourt},
      {"MonsterTrucks", older::buildMonsterTrucksArena},
      {"Derby", older::buildDerby},
      {"MotoCross", older::buildMotoCrossTrack},
      {"Steal", older::buildSteal},
      {"Camping", older::buildCamping},
      {"PopABalloon", older::buildPopABalloon},
      {"Seed", older::buildSeed},
      {"GiftPack", older::buildGiftPack},
      {"WreckedShip", older::buildWreckedShip},
      {"Street", older::buildOlderStreet},
      {"Restaurant", older::buildRestaurant},
      {"PushCars", older::buildPushCarsLanes},
      {"PumpUp", older::buildPumpUp},
      {"PullTheRope", older::buildPullTheRope},
      {"TapReflex", older::buildTapReflex},
      {"Racing", older::buildRacing},
      {"Parking", older::buildParking},
      {"Taxi", older::buildTaxi},
  };
  return builders;
}

}  // namespace

// Looks only among the games, so it answers false for "menu", the labs and older types such as
// "Sumo", even though those have builders.
bool isGameBuilt(std::string_view sceneName) { return gameBuilders().contains(sceneName); }

// The views point at string literals in the table, so they stay valid after the returned vector is
// gone.
std::vector<std::string_view> olderGameScenes() {
  std::vector<std::string_view> out;
  for (const auto& row : olderBuilders()) out.push_back(row.first);
  return out;
}

// Keep this order the same as the two soccer rows appended in `sceneTable`.
std::vector<std::string_view> olderSoccerScenes() { return {soccer2v2::kSceneName, soccerflat::kSceneName}; }

std::vector<eng::SceneEntry> sceneTable() {
  // The menu, then every game at the index that the game table gives it, then the labs and the
  // loading screen (which no menu flow leads to).
  std::vector<eng::SceneEntry> table{{"menu", buildMenu}};
  // Each row goes to its own `sceneIndex`, whatever order the rows come in. The indices must be
  // distinct and at least 1: a repeated one overwrites the earlier entry, and 0 would replace the
  // menu.
  for (const game::GameInfo& info : game::gameTable()) {
    // Grows just far enough to hold the index. With only the menu present, index 5 resizes the
    // table to 6 and leaves slots 1 to 4 as default entries until their own rows fill them.
    if (static_cast<int>(table.size()) <= info.sceneIndex)
      table.resize(static_cast<std::size_t>(info.sceneIndex) + 1);
    // A name without a builder still takes its slot, with a null builder, so the indices of the
    // other games don't shift.
    const auto built = gameBuilders().find(info.sceneName);
    table[static_cast<std::size_t>(info.sceneIndex)] = {
        std::string(info.sceneName), built != gameBuilders().end() ? built->second : nullptr};
  }
  // The older game types, after the party board, by their `gameType` names.
  for (const auto& [name, build] : olderBuilders()) table.push_back({std::string(name), build});
  // The older soccer game, which no game type names, after the older types.
  table.push_back({soccer2v2::kSceneName, soccer2v2::buildSoccer2v2});
  table.push_back({soccerflat::kSceneName, soccerflat::buildSoccerFlat});
  // The positions from here on depend on how many rows came before, so adding an older type
  // changes them. New scenes are best appended at the end, which leaves the existing indices
  // alone.
  table.push_back({"engine_showcase", buildEngineShowcase});
  table.push_back({"ragdoll_lab", buildRagdollLab});
  table.push_back({"match_lab", buildMatchLab});
  table.push_back({"customization_lab", buildCustomizationLab});
  table.push_back({"course_pieces_lab", buildCoursePiecesLab});
  table.push_back({"loading", buildLoadingScene});
  table.push_back({"party_item_selection", buildItemSelection});
  table.push_back({"level_complete", buildLevelCompleteScene});
  return table;
}

// Reaches into the engine's store, ui and audio, which is why `addGame` hands it over as a pointer
// to be called later instead of running it at once.
void setUpGame(eng::Engine& engine) {
  game::mendLevelValues(engine.store());
  theme::registerTheme(engine.ui());
  kit::installSounds(engine.audio());
}

// Replaces these three fields of `config` and leaves the rest to the caller.
void addGame(eng::EngineConfig& config) {
  config.scenes = sceneTable();
  config.setUp = setUpGame;
  config.products = game::IAPManager::catalogue();
}

}  // namespace scenes
