#pragma once
// The tournament's widgets that the party menu and the older soccer game share: the in-progress
// ribbon, and the fixture's bracket: four flags that start side by side, lines up to the two semi-finals, the
// final and the trophy over it. It is laid out in small units (three canvas units each); each flag stands
// under a parent of its own, so that its flights are the same local moves from every start.
#include <array>

#include <glm/glm.hpp>

#include "engine/scene/scene.h"

namespace scenes::kit {

struct BracketShape {
  float championY;  // where the champion's flag lands, over the final (60)
  float lift;       // canvas units from the card's middle
};

struct Bracket {
  std::array<eng::Ref<eng::Object>, 4> flags;  // the person's first, then the three opponents
  eng::Object* trophy;
};

Bracket buildBracket(eng::Scene& scene, eng::Object& card, BracketShape shape);

/// An "in progress" ribbon on `parent`, hidden until a tournament runs.
eng::Object& progressRibbon(eng::Scene& scene, eng::Object& parent, glm::vec2 at, float width);

}  // namespace scenes::kit
