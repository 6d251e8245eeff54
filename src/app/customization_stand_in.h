#pragma once
// Stands in for a jersey or hat panel until those panels are on the menu object: it opens and
// closes as they do (raising `blueCostimizeEnable` while open) and, closed by itself while the
// games list is open, leads back to the number of people. It commits nothing.
#include "app/menu_controller.h"
#include "engine/scene/component.h"

namespace game {

class CustomizationStandIn : public eng::Cloneable<CustomizationStandIn> {
 public:
  eng::Ref<MenuController> menu;

  /// Hooks this panel into the menu as the customization panel of `type` (0 jerseys, 1-3 hats).
  void attach(MenuController& controller, int type);
  void openCustomize();
  void closeCustomize();

 private:
  eng::Sequence closeNum();
};

}  // namespace game
