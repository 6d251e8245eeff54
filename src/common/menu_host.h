#pragma once
// What the jersey and hat panels, the level bar and the cups ask of the hub of the screen they sit
// on: the party menu's controller, or the older soccer game's hub, which has no menu controller.
// The hub is a component on a known object (the panels' own, the level bar's or the cups' host
// object) and implements this; what a hub has no use for keeps the empty default.
#include "engine/scene/object.h"
#include "engine/scene/ref.h"
#include "engine/ui/label.h"

namespace game {

class MenuHost {
 public:
  virtual ~MenuHost() = default;

  // The customization panels.
  /// Raised by a panel while it is open; the hub's Back key then closes that panel.
  bool blueCostimizeEnable = false;
  /// How many people play: a panel shows the tabs of the first this many slots.
  int playerCount = 1;
  /// The level-too-low panel's label and its shadow; the asker writes "LEVEL n" into both.
  eng::Ref<eng::Label> LevelLevelAmounth, LevelLevelAmounthShad;
  virtual void checkBotModeStatus_2() {}
  virtual void inInsuffLevelPanelOpen() {}
  virtual void inInsuffGoldPanelOpen() {}
  virtual void CoinSpendingPlay() {}
  /// What a panel's close leads to in the party menu: the cup's fixture, the player count. The
  /// fixture's hook has a name of its own, since the soccer hub's fixture opening is other code.
  virtual void fixtureAfterCustomize() {}
  virtual void PlayerCountPanelOpen() {}

  // The cups.
  /// The cups screen is open: only then does a touch pick a cup.
  virtual bool cupsScreenOpen() const { return false; }
  /// A cup is enlarged: the hub's Back then closes the enlarged cup first.
  virtual void raiseCupsExplanation() {}
  virtual void closeCupsExplanationModeScreen() {}
  virtual void ButtonClickPlay() {}
  virtual void newCupOpenPlayDelayed() {}

  // Rewards, for the cups and the level bar.
  /// Coins fly to the gold counter and the gold is added.
  virtual void goldVerExternal(int /*gold*/) {}
  /// XP, in levels, for the level bar.
  virtual void xpVerExternal(float /*xp*/) {}
  virtual void levelUpSoundInstant() {}
  virtual void levelBonusSoundInstant() {}
};

/// The hub among the components of `object`, or null.
MenuHost* menuHostOn(const eng::Object& object);

}  // namespace game
