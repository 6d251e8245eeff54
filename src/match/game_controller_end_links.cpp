// The end of a match uses the payout (gold and XP with their fly-ins) and the pause panel's
// operations (hiding the sticks and the back button, the rematch and the way back to the menu).
// Each is reached through one call here, so that the end reads the same whichever way they are
// built. Until they are in this tree these calls do nothing beyond a debug line.
#include <spdlog/spdlog.h>

#include "match/game_controller.h"

namespace game {

void GameController::linkEndGameGoldAndXp(int gold, float xp) {
  spdlog::debug("endGameGoldAndXp({}, {}) is not wired yet", gold, xp);
}

void GameController::linkPlayerControlButtonsOut() {
  spdlog::debug("playerControlButtonsOut is not wired yet");
}

void GameController::linkBackButtonOutFunction() { spdlog::debug("backButtonOutFunction is not wired yet"); }

void GameController::linkReturnMenuFunction() { spdlog::debug("ReturnMenuFunction is not wired yet"); }

void GameController::linkRestartRound() { spdlog::debug("RestartRound is not wired yet"); }

}  // namespace game
