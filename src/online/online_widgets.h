#pragma once
// What the online flows do to the widgets they were given: texts (by key, in the player's
// language, or literal for names), fades and tints. A missing object is skipped.
#include <string>
#include <string_view>

#include <glm/glm.hpp>

#include "engine/scene/ref.h"

namespace eng {
class Object;
class Scene;
}  // namespace eng

namespace online {

/// The text of `key` in the current language (the key itself in a scene without texts).
std::string say(const eng::Scene& scene, std::string_view key);
/// Writes the label on `object` (or its first one below it). Literal text shows markup as typed:
/// names from the server and the player.
void setText(eng::Object* object, std::string text, bool literal = false);
inline void setText(const eng::Ref<eng::Object>& object, std::string text, bool literal = false) {
  setText(object.get(), std::move(text), literal);
}
/// The label's text colour.
void setColour(eng::Object* object, glm::vec4 colour);
/// Fades the widget of `object` to `alpha` over `seconds`.
void fade(eng::Scene& scene, eng::Object* object, float alpha, float seconds);
/// Tints the label on `object` to `colour` over `seconds`.
void tint(eng::Scene& scene, eng::Object* object, glm::vec4 colour, float seconds);
void setActive(const eng::Ref<eng::Object>& object, bool on);
/// The first object named `name` below `root`, inactive ones too.
eng::Object* below(eng::Object* root, std::string_view name);

}  // namespace online
