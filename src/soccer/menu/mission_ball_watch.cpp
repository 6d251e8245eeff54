#include "soccer/menu/mission_ball_watch.h"

#include "engine/physics/collider.h"
#include "engine/scene/object.h"
#include "games/soccer/goal_script.h"
#include "soccer/ball_start.h"
#include "soccer/soccer_names.h"

namespace game {

void MissionBallWatch::awake() {
  gs = object().getRef<goalScript>();
  bs = object().getRef<ballStart>();
}

void MissionBallWatch::onCollisionEnter(const eng::Collision& c) {
  if (!c.object) return;
  if (const soccer::FootballerInfo* toucher = soccer::footballerByTag(c.object->tag())) {
    blueHeadLast_ = toucher->blue && c.object->name() == soccer::kHeadName;
    return;
  }
  // The first touch of a kick-off clears the ball's "untouched" mark; a bounce before it is the
  // drop itself.
  if (c.object->tag() == soccer::kGroundTag && bs && !bs->ilkVurus && gs) gs->yereDegdimi = true;
}

}  // namespace game
