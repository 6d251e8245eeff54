#pragma once
// The cups screen of the achievements, as the party menu and the older soccer game's menu both
// show it: a winners' podium on a stage of its own, seen through a window in the card, three cups
// to a page, the page arrows and counter, and under each cup whether its reward was claimed.
// Touching a cup brings it forward beside its title, what it asks for and what it pays, with the
// claim button clear of it (the touch that claims also casts the cups' ray). The screen's host
// opens and closes it and binds its two close buttons.
#include <string>

#include <glm/glm.hpp>

#include "engine/scene/scene.h"
#include "engine/ui/controls.h"

namespace game {
class Achievements;
}

namespace scenes::kit {

/// The size of the card that the screen fills.
inline constexpr glm::vec2 kCupsCard{1200, 660};

struct CupsScreen {
  eng::Object& information;       // the enlarged cup's panel: hidden, at alpha 0
  eng::Button& close;             // the screen's close, top right of the card
  eng::Button& closeInformation;  // the enlarged cup's close, in the same place over it
};

/// Builds the stage of `cups` (the podium, the thirty cups and the camera that sees them, far off
/// the world on a layer of their own) and fills `card` with the screen, titled by the text key
/// `title`; the enlarged cup's panel is named `information`.
CupsScreen buildCupsScreen(eng::Scene& scene, eng::Object& card, game::Achievements& cups,
                           const std::string& title, const std::string& information);

}  // namespace scenes::kit
