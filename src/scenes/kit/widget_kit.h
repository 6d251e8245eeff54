#pragma once
// Small builders for the widgets scenes place most: labels and themed buttons.
#include <string>

#include <glm/glm.hpp>

#include "engine/scene/scene.h"
#include "engine/ui/controls.h"

namespace scenes::kit {

/// A label centred at `at` (canvas units) in a box of `box`.
eng::Label& label(eng::Scene& scene, eng::Object* parent, const std::string& name, std::string text,
                  glm::vec2 at, float fontSize = 32, glm::vec2 box = {900, 60});

/// A button drawn with the theme's sprite, its text in a child label.
eng::Button& button(eng::Scene& scene, eng::Object* parent, const std::string& name, std::string text,
                    glm::vec2 at, glm::vec2 size = {320, 88});

}  // namespace scenes::kit
