#include "scenes/scene_table.h"

#include "engine/ui/sprite.h"
#include "engine/ui/ui.h"

namespace scenes {
namespace {

// The shared look: rounded, light-edged panels and buttons, sliced so that they stretch cleanly.
constexpr glm::vec4 kPanelFill{0.16f, 0.14f, 0.26f, 0.92f};
constexpr glm::vec4 kPanelRim{1, 1, 1, 0.18f};
constexpr glm::vec4 kButtonTop{1.0f, 0.78f, 0.25f, 1};
constexpr glm::vec4 kButtonBottom{0.93f, 0.48f, 0.12f, 1};
constexpr glm::vec4 kButtonRim{0.35f, 0.16f, 0.05f, 1};

eng::SpriteRecipe roundedSprite(glm::vec4 top, glm::vec4 bottom, glm::vec4 rim) {
  return {.size = {96, 96}, .border = 32, .paint = [=](eng::Canvas2D& c) {
            const glm::vec2 size = c.size();
            c.roundedRect({3, 3, size.x - 6, size.y - 6}, 26);
            c.fillVertical(top, bottom, 0, size.y);
            c.roundedRect({3, 3, size.x - 6, size.y - 6}, 26);
            c.stroke(rim, 4);
          }};
}

}  // namespace

std::vector<eng::SceneEntry> sceneTable() {
  return {
      {"menu", buildPlaceholderMenu},
      {"engine_showcase", buildEngineShowcase},
      {"ragdoll_lab", buildRagdollLab},
  };
}

void setUpGame(eng::Engine& engine) {
  eng::Ui& ui = engine.ui();
  ui.registerSprite(ui.theme.panelSprite, roundedSprite(kPanelFill, kPanelFill, kPanelRim));
  ui.registerSprite(ui.theme.buttonSprite, roundedSprite(kButtonTop, kButtonBottom, kButtonRim));
}

void addGame(eng::EngineConfig& config) {
  config.scenes = sceneTable();
  config.setUp = setUpGame;
}

}  // namespace scenes
