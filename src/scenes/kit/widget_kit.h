#pragma once
// Small builders for the widgets scenes place most: labels, themed buttons, icons and panels.
#include <optional>
#include <string>

#include <glm/glm.hpp>

#include "engine/scene/scene.h"
#include "engine/ui/controls.h"
#include "scenes/kit/theme.h"

namespace scenes::kit {

/// A key into the text tables, for labels and buttons whose text follows the language.
struct TextKey {
  std::string key;
};

/// A label centred at `at` (canvas units) in a box of `box`.
eng::Label& label(eng::Scene& scene, eng::Object* parent, const std::string& name, std::string text,
                  glm::vec2 at, float fontSize = 32, glm::vec2 box = {900, 60});
eng::Label& label(eng::Scene& scene, eng::Object* parent, const std::string& name, TextKey text, glm::vec2 at,
                  float fontSize = 32, glm::vec2 box = {900, 60});

/// A fat button of one of the theme's faces, its text in a child label "Label" and, when given,
/// an icon in a child "Icon" before the text. Sizes below the touch minimum are raised to it.
eng::Button& button(eng::Scene& scene, eng::Object* parent, const std::string& name, std::string text,
                    glm::vec2 at, glm::vec2 size = {320, 88}, theme::Face face = theme::Face::Primary,
                    std::optional<theme::Icon> icon = std::nullopt);
eng::Button& button(eng::Scene& scene, eng::Object* parent, const std::string& name, TextKey text,
                    glm::vec2 at, glm::vec2 size = {320, 88}, theme::Face face = theme::Face::Primary,
                    std::optional<theme::Icon> icon = std::nullopt);

/// A round button with an icon in it and no text: back, settings, sound.
eng::Button& iconButton(eng::Scene& scene, eng::Object* parent, const std::string& name, theme::Icon icon,
                        glm::vec2 at, float diameter = 88);

/// An icon picture on its own, `side` units square.
eng::Sprite& icon(eng::Scene& scene, eng::Object* parent, const std::string& name, theme::Icon icon,
                  glm::vec2 at, float side = 64);

/// A themed panel with its background drawn, blocking touches behind it.
eng::Panel& panel(eng::Scene& scene, eng::Object* parent, const std::string& name, glm::vec2 at,
                  glm::vec2 size, const std::string& style = theme::kPanel);

}  // namespace scenes::kit
