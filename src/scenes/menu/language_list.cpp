#include "scenes/menu/menu_scene.h"

#include "engine/scene/object.h"

namespace scenes::menu {

eng::Object& addLanguageList(eng::Scene& scene, eng::Object& parent, glm::vec2 at) {
  eng::Object& list = scene.create("LanguageList", &parent);
  list.setPosition({at, 0});
  return list;
}

}  // namespace scenes::menu
