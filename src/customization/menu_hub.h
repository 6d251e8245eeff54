#pragma once
// What the customization panels need of the menu hub on their object: its customize flag, the
// number of people, the level and gold refusals, the coin sound and the panels that follow a
// close. The menu's controller implements it; a panel without one (a scene with no menu hub)
// still browses, buys and closes, and simply opens nothing around it.
#include "engine/scene/object.h"
#include "engine/scene/ref.h"
#include "engine/ui/label.h"

namespace game::customization {

class MenuHub {
 public:
  virtual ~MenuHub() = default;

  /// Raised by a panel while it is open; the menu's Back key then closes that panel.
  bool blueCostimizeEnable = false;
  int playerCount = 1;
  /// The level-too-low panel's label and its shadow; the asker writes "LEVEL n" into both.
  eng::Ref<eng::Label> LevelLevelAmounth, LevelLevelAmounthShad;

  virtual void checkBotModeStatus_2() {}
  virtual void inInsuffLevelPanelOpen() {}
  virtual void inInsuffGoldPanelOpen() {}
  virtual void CoinSpendingPlay() {}
  virtual void FixturStarting() {}
  virtual void PlayerCountPanelOpen() {}
};

/// The hub among the components of `object`, or null.
MenuHub* menuHubOn(const eng::Object& object);

}  // namespace game::customization
