#pragma once
// TournamentMode: the menu component beside the MenuController on "Scene" that guards the three
// tournaments by level and fee, takes the fee, marks the tournament in progress, pays the prize
// once and clears every tournament key when the tournament is over. The fixture, the flag picker
// and the launch of the matches are the menu's.
#include "engine/scene/component.h"

namespace game {

class MenuController;

class TournamentMode : public eng::Cloneable<TournamentMode> {
 public:
  static constexpr float kClaimWait = 1;  // from the claim to the fixture's close
  static constexpr float kClaimXp = 0.05f;

  /// Clears the launch keys at every menu load; the menu's start then may reopen the fixture,
  /// so this component must start before the MenuController.
  void start() override;

  /// The tournament panel's three level controls.
  void Tournament_1() { enter(1); }
  void Tournament_2() { enter(2); }
  void Tournament_3() { enter(3); }
  /// Shows which tournament is in progress on the menu's markers.
  void tournamentCheck();
  /// The fixture's claim button: pays the prize in `getRewardText` and ends the tournament. Only
  /// the first press of a claim pays.
  void getRewardClaimTournament();
  void resetTournamentMode();

 private:
  void enter(int k);
  MenuController* menu();
  eng::Sequence successendTournament();

  bool claiming_ = false;
};

}  // namespace game
