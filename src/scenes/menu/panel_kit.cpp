// Widgets of the menu's panels whose texts come from the text tables by key.
#include "app/menu_controller.h"
#include "engine/ui/controls.h"
#include "scenes/kit/widget_kit.h"
#include "scenes/menu/menu_scene.h"

namespace scenes::menu {

// The label starts with empty text and gets its key straight after, so the caller receives a label
// bound to the text table rather than to a fixed string.
eng::Label& keyedLabel(eng::Scene& scene, eng::Object& parent, const std::string& name,
                       const std::string& key, glm::vec2 at, float fontSize, glm::vec2 box) {
  eng::Label& label = kit::label(scene, &parent, name, "", at, fontSize, box);
  label.setKey(key);
  return label;
}

eng::Button& keyedButton(eng::Scene& scene, eng::Object& parent, const std::string& name,
                         const std::string& key, glm::vec2 at, glm::vec2 size, theme::Face face,
                         std::optional<theme::Icon> icon) {
  eng::Button& button = kit::button(scene, &parent, name, "", at, size, face, icon);
  // The caption sits in a child object named "Label". Without that child, or without an eng::Label
  // on it, the button is still returned, with no key set.
  if (eng::Object* label = button.object().findChild("Label"))
    if (auto* text = label->get<eng::Label>()) text->setKey(key);
  return button;
}

}  // namespace scenes::menu
