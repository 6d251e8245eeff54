#include "scenes/scene_table.h"

#include <map>
#include <string_view>

#include "common/game_table.h"
#include "engine/audio/audio.h"
#include "engine/ui/ui.h"
#include "scenes/kit/sound_table.h"
#include "scenes/kit/theme.h"
#include "scenes/lab/match_lab.h"
#include "scenes/maps/knock_out.h"
#include "scenes/maps/monster_trucks.h"
#include "scenes/maps/moto_cross.h"
#include "scenes/maps/racing.h"
#include "scenes/maps/soccer.h"

namespace scenes {
namespace {

using Builder = void (*)(eng::Scene&);

/// The games' scenes that are built, by scene name. A game without one keeps its index in the
/// table, and loading it is refused with a warning.
const std::map<std::string_view, Builder>& gameBuilders() {
  static const std::map<std::string_view, Builder> builders{
      {"_234Players_Map_1_Soccer", buildSoccer},
      {"_234Players_Map_7_Racing", buildRacing},
      {"_234Players_Map_8_MotoCross", buildMotoCross},
      {"_234Players_Map_10_KnockOut", buildKnockOut},
      {"_234Players_Map_12_MonsterTrucks", buildMonsterTrucks},
  };
  return builders;
}

}  // namespace

std::vector<eng::SceneEntry> sceneTable() {
  // The menu, then every game at the index that the game table gives it, then the labs and the
  // loading screen (which no menu flow leads to).
  std::vector<eng::SceneEntry> table{{"menu", buildMenu}};
  for (const game::GameInfo& info : game::gameTable()) {
    if (static_cast<int>(table.size()) <= info.sceneIndex)
      table.resize(static_cast<std::size_t>(info.sceneIndex) + 1);
    const auto built = gameBuilders().find(info.sceneName);
    table[static_cast<std::size_t>(info.sceneIndex)] = {
        std::string(info.sceneName), built != gameBuilders().end() ? built->second : nullptr};
  }
  table.push_back({"engine_showcase", buildEngineShowcase});
  table.push_back({"ragdoll_lab", buildRagdollLab});
  table.push_back({"match_lab", buildMatchLab});
  table.push_back({"customization_lab", buildCustomizationLab});
  table.push_back({"loading", buildLoadingScene});
  return table;
}

void setUpGame(eng::Engine& engine) {
  theme::registerTheme(engine.ui());
  kit::installSounds(engine.audio());
}

void addGame(eng::EngineConfig& config) {
  config.scenes = sceneTable();
  config.setUp = setUpGame;
}

}  // namespace scenes
