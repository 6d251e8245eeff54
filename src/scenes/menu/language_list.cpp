// The list of languages: a pop-up list whose rows name each language in its own words. Picking
// one makes it current, keeps it for the next starts, and refreshes the menu's localized texts.
#include "app/language_selection.h"
#include "app/menu_controller.h"
#include "engine/scene/object.h"
#include "engine/ui/controls.h"
#include "scenes/menu/menu_scene.h"

namespace scenes::menu {
namespace {

constexpr glm::vec2 kListSize{330, 76};

}  // namespace

eng::Object& addLanguageList(eng::Scene& scene, eng::Object& parent, glm::vec2 at) {
  eng::Object& list = scene.create("LanguageList", &parent);
  list.setLocalPosition({at, 0});
  auto& popup = list.add<eng::PopupList>();
  popup.size = kListSize;
  popup.onChange.push_back({"updateLocalizeTexts", [&scene] {
                              if (game::MenuController* m = game::menuControllerOf(scene))
                                m->updateLocalizeTexts();
                            }});
  list.add<game::LanguageSelection>();
  return list;
}

}  // namespace scenes::menu
