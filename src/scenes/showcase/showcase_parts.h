#pragma once
// Private to the showcase: its meadow and its screen are built in separate files.
#include "engine/scene/scene.h"

namespace scenes::showcase {

/// The figure stands on its own layer, seen only by the panel's camera.
constexpr int kFigureLayer = 8;

/// The sunny meadow: hills all round, trees, a fence, a stand behind a goal, toys and a fountain.
void buildMeadow(eng::Scene& scene);
/// The widgets over it: title, greetings, the figure panel, icons, sticks and the button row.
void buildScreen(eng::Scene& scene);

/// Turns its object about y at a steady rate of game time.
class Spinner : public eng::Cloneable<Spinner> {
 public:
  float degreesPerSecond = 30;
  void update() override;
};

}  // namespace scenes::showcase
