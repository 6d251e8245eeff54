/*
 * Removes the ball when it meets the far wall, and grants its one hurt to the first caller of
 * takeHurt.
 */
#include "games/street/run_away_ball.h"

#include "engine/physics/collider.h"
#include "engine/scene/scene.h"
#include "match/game_controller.h"

namespace game {

void runAwayBall::awake() {
  // GC stays unset when the scene has no such object.
  if (eng::Object* host = scene().find(GameController::kObjectName)) GC = host->getRef<GameController>();
}

void runAwayBall::remapRefs(const eng::CloneMap& map) { map.remap(GC); }

void runAwayBall::onCollisionEnter(const eng::Collision& contact) {
  if (contact.object && contact.object->name() == kFarWall) scene().destroy(object());
}

bool runAwayBall::takeHurt() {
  if (!canHurt) return false;
  canHurt = false;
  return true;
}

}  // namespace game
