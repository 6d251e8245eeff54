#include "scenes/menu/menu_scene.h"

namespace scenes::menu {

void buildGoldAndLevel(eng::Scene&, eng::Object&, game::MenuController&) {}

}  // namespace scenes::menu
