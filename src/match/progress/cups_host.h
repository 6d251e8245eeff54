#pragma once
// What the cups need of the screen they stand on: the menu, or the older soccer game, which has
// no menu hub of its own. The host opens and closes the cups screen and pays the rewards.
namespace game {

class CupsHost {
 public:
  virtual ~CupsHost() = default;

  /// The cups screen is open: only then does a touch pick a cup.
  virtual bool cupsScreenOpen() const = 0;
  /// A cup is enlarged: the host's Back then closes the enlarged cup first.
  virtual void raiseCupsExplanation() = 0;
  virtual void closeCupsExplanationModeScreen() = 0;

  virtual void ButtonClickPlay() = 0;
  /// Coins fly to the gold counter and the gold is added.
  virtual void goldVerExternal(int gold) = 0;
  /// XP, in levels, for the level bar.
  virtual void xpVerExternal(float xp) = 0;
  virtual void newCupOpenPlayDelayed() = 0;
};

}  // namespace game
