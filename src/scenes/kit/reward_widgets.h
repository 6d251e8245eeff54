#pragma once
// The gold counter and the level display, as the match screen and the menu both show them. Each
// is built around its object's origin, the point that flying coins and stars are aimed at: coins
// land at +(82, 0), on the counter's coin, and stars at +(38, -26), on the bar.
#include <string>

#include <glm/glm.hpp>

#include "engine/scene/scene.h"
#include "match/level.h"

namespace scenes::kit {

/// A coin carrying the gold-label widget, with the balance in a pill beside it; the counter's
/// object is `name` at `at` under `parent`. Returns the coin.
eng::Object& goldCounter(eng::Scene& scene, eng::Object& parent, const std::string& name, glm::vec2 at);

/// A star badge with the level number and a bar with the progress, filled into `shown`; the
/// display's object is `name` at `at` under `parent`, which it returns.
eng::Object& levelDisplay(eng::Scene& scene, eng::Object& parent, const std::string& name, glm::vec2 at,
                          game::Level::Display& shown);

/// The template of a flying coin or XP star: active, at the origin, unseen; each copy fades in
/// as it sets off, over everything around it.
eng::Object& flyingTemplate(eng::Scene& scene, eng::Object& parent, const std::string& name, bool coin,
                            int depth);

}  // namespace scenes::kit
