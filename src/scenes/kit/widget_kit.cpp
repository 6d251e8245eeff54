#include "scenes/kit/widget_kit.h"

#include "engine/ui/ui.h"

namespace scenes::kit {

eng::Label& label(eng::Scene& scene, eng::Object* parent, const std::string& name, std::string text,
                  glm::vec2 at, float fontSize, glm::vec2 box) {
  eng::Object& object = scene.create(name, parent);
  object.setLocalPosition({at, 0});
  auto& result = object.add<eng::Label>(std::move(text), fontSize);
  result.size = box;
  return result;
}

eng::Button& button(eng::Scene& scene, eng::Object* parent, const std::string& name, std::string text,
                    glm::vec2 at, glm::vec2 size) {
  eng::Object& object = scene.create(name, parent);
  object.setLocalPosition({at, 0});
  const eng::Ui* ui = scene.services().ui;
  auto& look = object.add<eng::Sprite>(ui ? ui->theme.buttonSprite : "button");
  look.size = size;
  look.sliced = true;
  auto& result = object.add<eng::Button>();
  result.size = size;
  label(scene, &object, "Label", std::move(text), {0, 0}, 36, size - glm::vec2(24, 16));
  return result;
}

}  // namespace scenes::kit
