#pragma once
// The game's scenes, in index order (scene 0 is the menu), and the looks every scene relies on.
#include <string_view>
#include <vector>

#include "engine/engine.h"

namespace scenes {

std::vector<eng::SceneEntry> sceneTable();
/// Whether a game's scene is built (a row without a builder is refused when loaded).
bool isGameBuilt(std::string_view sceneName);
/// The scenes of the older game types that no menu starts, in scene-table order.
std::vector<std::string_view> olderGameScenes();
/// The older soccer game's scenes, the match and its flat prototypes, in scene-table order.
std::vector<std::string_view> olderSoccerScenes();

/// Sprites and theme shared by all scenes; called once the engine's services exist.
void setUpGame(eng::Engine& engine);

/// The game as the window and playtest both run it: its scenes and its set-up.
void addGame(eng::EngineConfig& config);

// One builder per scene, each in its own folder.
void buildMenu(eng::Scene& scene);
void buildLoadingScene(eng::Scene& scene);
void buildEngineShowcase(eng::Scene& scene);
void buildRagdollLab(eng::Scene& scene);
void buildCustomizationLab(eng::Scene& scene);
void buildCoursePiecesLab(eng::Scene& scene);
void buildLevelCompleteScene(eng::Scene& scene);

}  // namespace scenes
