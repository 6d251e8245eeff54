#include "games/vehicles/moto_cross_controller.h"

#include <algorithm>

#include "engine/physics/collider.h"
#include "engine/scene/object.h"
#include "match/game_controller.h"

namespace game {

void MotoCrossController::playPointSound() {
  scoreSumo();
  playScoreRacing();
}

void MotoCrossController::onGate(eng::Collider& gate) {
  const std::string& name = gate.object().name();
  if (name != kFinishLine) {
    passCheckpoint(name, checkPoints.size());
    return;
  }
  if (!std::ranges::all_of(checkPoints, [](bool taken) { return taken; })) return;
  GameController* gm = match();
  // Once the match is decided no lap counts: a second rider over the line ends nothing again.
  if (!gm || gameOver() || gm->flags.gameController_GameOver) return;
  scoreSumo();
  startScoreBlink();
  gm->motoCrossGameRound(thisPlayerColor);
  checkPoints.assign(checkPoints.size(), false);
  pickFirstTarget();
}

}  // namespace game
