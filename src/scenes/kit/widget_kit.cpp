/*
 * Builds each widget as a new scene object under the given parent, placed relative to it, and
 * returns the component the caller goes on to set up. Composite widgets are put together from the
 * simpler builders, so a button's caption and picture are ordinary child objects. Variants that
 * take a text key first build the widget with empty text, then hand the key to its label.
 */
#include "scenes/kit/widget_kit.h"

#include "engine/ui/ui.h"

namespace scenes::kit {
namespace {

/// The lip at the foot of a fat button takes this share of its height; text centres on the face.
constexpr float kLipShare = 0.07f;

}  // namespace

eng::Label& label(eng::Scene& scene, eng::Object* parent, const std::string& name, std::string text,
                  glm::vec2 at, float fontSize, glm::vec2 box) {
  eng::Object& object = scene.create(name, parent);
  object.setLocalPosition({at, 0});
  auto& result = object.add<eng::Label>(std::move(text), fontSize);
  result.size = box;
  return result;
}

eng::Button& button(eng::Scene& scene, eng::Object* parent, const std::string& name, std::string text,
                    glm::vec2 at, glm::vec2 size, theme::Face face, std::optional<theme::Icon> icon) {
  // Raised per axis and before anything else, because the picture, the touch area and the layout
  // below all derive from this size.
  size = glm::max(size, glm::vec2(theme::kMinTouch));
  eng::Object& object = scene.create(name, parent);
  object.setLocalPosition({at, 0});
  auto& look = object.add<eng::Sprite>(theme::buttonSprite(face));
  look.size = size;
  look.sliced = true;
  auto& result = object.add<eng::Button>();
  result.size = size;
  const float faceY = size.y * kLipShare;
  const float iconSide = size.y * 0.52f;
  // Room the text gives up to the icon. At 320 x 88 the icon is 45.76 wide and this is 51.76, so
  // the text box shrinks from 292 to 240.24 and its centre moves right by half of that, 25.88,
  // which keeps the right margin at 14.
  const float textLeft = icon ? iconSide + 6 : 0;
  // Qualified, since the parameter `icon` hides the function of that name.
  if (icon)
    kit::icon(scene, &object, "Icon", *icon, {-size.x * 0.5f + 16 + iconSide * 0.5f, faceY}, iconSide);
  const glm::vec2 box = size - glm::vec2(28 + textLeft, 24);
  label(scene, &object, "Label", std::move(text), {textLeft * 0.5f, faceY}, size.y * 0.4f, box);
  return result;
}

eng::Label& label(eng::Scene& scene, eng::Object* parent, const std::string& name, TextKey text, glm::vec2 at,
                  float fontSize, glm::vec2 box) {
  eng::Label& result = label(scene, parent, name, std::string(), at, fontSize, box);
  result.setKey(std::move(text.key));
  return result;
}

eng::Button& button(eng::Scene& scene, eng::Object* parent, const std::string& name, TextKey text,
                    glm::vec2 at, glm::vec2 size, theme::Face face, std::optional<theme::Icon> icon) {
  eng::Button& result = button(scene, parent, name, std::string(), at, size, face, icon);
  // Finds the caption by the child name the plain overload gives it; if the two names differ, the
  // button silently stays without text.
  if (eng::Object* caption = result.object().findChild("Label"))
    if (auto* l = caption->get<eng::Label>()) l->setKey(std::move(text.key));
  return result;
}

eng::Button& iconButton(eng::Scene& scene, eng::Object* parent, const std::string& name, theme::Icon icon,
                        glm::vec2 at, float diameter) {
  diameter = std::max(diameter, theme::kMinTouch);
  eng::Object& object = scene.create(name, parent);
  object.setLocalPosition({at, 0});
  auto& look = object.add<eng::Sprite>(theme::kRoundButton);
  look.size = glm::vec2(diameter);
  auto& result = object.add<eng::Button>();
  result.size = glm::vec2(diameter);
  // Sits slightly above the centre: at the default 88, up by 3.52 and 49.28 wide.
  kit::icon(scene, &object, "Icon", icon, {0, diameter * 0.04f}, diameter * 0.56f);
  return result;
}

eng::Sprite& icon(eng::Scene& scene, eng::Object* parent, const std::string& name, theme::Icon icon,
                  glm::vec2 at, float side) {
  eng::Object& object = scene.create(name, parent);
  object.setLocalPosition({at, 0});
  auto& result = object.add<eng::Sprite>(theme::iconSprite(icon));
  result.size = glm::vec2(side);
  return result;
}

// Unlike the buttons, a panel takes its size as given, with no minimum.
eng::Panel& panel(eng::Scene& scene, eng::Object* parent, const std::string& name, glm::vec2 at,
                  glm::vec2 size, const std::string& style) {
  eng::Object& object = scene.create(name, parent);
  object.setLocalPosition({at, 0});
  auto& result = object.add<eng::Panel>();
  result.size = size;
  result.background = true;
  result.style = style;
  return result;
}

}  // namespace scenes::kit
