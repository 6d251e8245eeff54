// The end of a match. For now only the outcome is recorded and the match marked over; the rest of
// the end routine belongs to the end-of-match features, which hook in here.
//
// Still to come, all in one place:
//   - the end routine proper: slow motion, the end panel and banners, gold and XP, the played-game
//     counters, interstitial ads, rematch and triple gold, the camera turned on the winner;
//   - the end words `_Wins` and `_Draw` by language, the match screen's gold labels, and the
//     rematch reward (`isItClaiming_RestartMode`), which set-up pays;
//   - the name tags, the fail indicators and the camera shake (HUD texts), the hats placed one
//     frame after start, and Blue's own-point sound at GO in a car (player sounds);
//   - round scoring and the per-game round handlers, the combat ammo markers that set-up hides,
//     and the push race's bot routine started at GO;
//   - the tournament's greyed rematch button and the run game's and one-button arenas' starts;
//   - pause, restart and the return to the menu.
#include "match/game_controller.h"

namespace game {

void GameController::_GameController_GameEndFunction(std::string_view word) {
  ++outcome.endCalls;
  // The first outcome is final, in every mode: a later call (a second test, a tournament frame)
  // neither changes it nor ends the match again.
  if (!outcome.winner.empty()) return;
  outcome.winner = std::string(word);
  flags.gameController_GameOver = true;
}

}  // namespace game
