#include "scenes/scene_table.h"

#include "engine/audio/audio.h"
#include "engine/ui/ui.h"
#include "scenes/kit/sound_table.h"
#include "scenes/kit/theme.h"
#include "scenes/lab/match_lab.h"

namespace scenes {

std::vector<eng::SceneEntry> sceneTable() {
  return {
      {"menu", buildPlaceholderMenu},
      {"engine_showcase", buildEngineShowcase},
      {"ragdoll_lab", buildRagdollLab},
      {"match_lab", buildMatchLab},
  };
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
