#pragma once
// The customization panels of the menu: the jersey panel, the hat panel with its start button, and
// the two short hat panels (hidden roots of their own), each on the menu's object "Scene" beside
// its menu hub. The menu places them with addCustomizationPanels and opens them by the calls below.
#include <functional>

#include "engine/scene/scene.h"

namespace scenes::customization {

struct PanelHooks {
  /// The start button's call (`startGameFULL3`): the menu commits the hats and launches the game.
  std::function<void()> startGame;
  /// The type buttons (`spcToCustNumExecute_1` .. `_2`): 0 jerseys, 1 hats.
  std::function<void(int type)> chooseType;
  /// The panels' close button: the menu closes the panel of the current type.
  std::function<void()> close;
};

/// Adds the four panel components to `host` (which carries the menu hub) and their widgets under
/// `canvas` (centred, y up, about 1280x720), every root hidden until the menu opens it.
void addCustomizationPanels(eng::Scene& scene, eng::Object& host, eng::Object& canvas,
                            const PanelHooks& hooks);

}  // namespace scenes::customization
