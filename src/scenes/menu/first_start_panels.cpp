#include "scenes/menu/menu_scene.h"

namespace scenes::menu {

void buildFirstStartPanels(eng::Scene&, eng::Object&, game::MenuController&) {}

}  // namespace scenes::menu
