#pragma once
// The customization panels of the menu: the jersey panel, the hat panel with its start button, and
// the two short hat panels (hidden roots of their own), each on the menu's object "Scene" beside
// its menu hub. The menu places them with addCustomizationPanels and opens them by the calls below.
#include <array>
#include <functional>
#include <string>

#include "common/slots.h"
#include "engine/scene/scene.h"

namespace game::customization {
class Customization;
}

namespace scenes::customization {

struct PanelHooks {
  /// The start button's call (`startGameFULL3`): the menu commits the hats and launches the game.
  std::function<void()> startGame;
  /// The type buttons (`spcToCustNumExecute_1` .. `_2`): 0 jerseys, 1 hats.
  std::function<void(int type)> chooseType;
  /// The panels' close button: the menu closes the panel of the current type.
  std::function<void()> close;
};

/// Who the four tabs dress: the colour of each tab's figures and its caption. The party menu's
/// tabs are the four players; a scene whose slots stand for something else names them.
struct TabLooks {
  std::array<game::Slot, 4> colours = game::kSlots;
  std::array<std::string, 4> captions{"P1", "P2", "P3", "P4"};
  bool captionKeys = false;  // the captions are keys of the text tables
  bool hats = true;          // the figures wear the slots' hats
};

/// Adds the jersey panel alone to `host` and its widgets under `canvas`, its root hidden. Without
/// a start game hook it has no start button (the scene places its own), and without a type hook
/// no type buttons.
game::customization::Customization& addJerseyPanel(eng::Scene& scene, eng::Object& host, eng::Object& canvas,
                                                   const PanelHooks& hooks, const TabLooks& tabs = {});

/// Adds the four panel components to `host` (which carries the menu hub) and their widgets under
/// `canvas` (centred, y up, about 1280x720), every root hidden until the menu opens it.
void addCustomizationPanels(eng::Scene& scene, eng::Object& host, eng::Object& canvas,
                            const PanelHooks& hooks);

}  // namespace scenes::customization
