// Round scoring: points and lost points of the twelve maps, the badges, the banner, the kick-off.
#include "match/game_controller.h"

namespace game {

void GameController::GameController_GameRound(std::string_view /*Winner*/) {}
void GameController::GameController_GameRoundNeg(std::string_view /*Loser*/) {}
void GameController::_scoredInfoUpdate(std::string_view /*scoredName*/) {}

}  // namespace game
