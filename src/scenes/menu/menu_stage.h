#pragma once
// The home screen's living ragdoll: a character on a small round stage in the sun, framed by the
// main camera so that it stands at a chosen point of the screen. It chirps now and then, has the
// odd tickle fit, and a tap on it tickles it.
#include <glm/glm.hpp>

#include "common/slots.h"
#include "engine/scene/scene.h"

namespace game {
class RokavController;
class Rokav_MenuPlayer;
}  // namespace game

namespace scenes::menu {

struct MenuStageRecipe {
  glm::vec3 at{0};               // the stage's centre, on its top
  glm::vec2 onScreen{510, -60};  // where the figure's middle shows, canvas units from the centre
  float figureHeight = 290;      // canvas units from its feet to its crown
  game::Slot look = game::Slot::Blue;
};

struct MenuStage {
  game::RokavController* figure = nullptr;
  game::Rokav_MenuPlayer* voice = nullptr;
  eng::Object* camera = nullptr;
};

/// The stage, its sun and sky, the ragdoll with its voice, and the main camera. The ragdoll is
/// named "MenuRokav": no colour's stick or bot reaches it.
MenuStage buildMenuStage(eng::Scene& scene, const MenuStageRecipe& recipe = {});

}  // namespace scenes::menu
