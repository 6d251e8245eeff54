#pragma once
// The flat prototypes' pitch pieces: areaEffector, a zone that slows the ball "Top" once armed,
// and shooterShoot, a bumper that throws it back up the pitch.
#include <glm/glm.hpp>

#include "engine/physics/body2d.h"

namespace game {

class areaEffector : public eng::Cloneable<areaEffector> {
 public:
  bool rightEffect = true, leftEffect = true;
  bool rightFirstHit_inNewRound = false, leftFirstHit_inNewRound = false;
  void onTriggerEnter2D(eng::Collider2D& other) override;

 private:
  eng::Sequence pause(bool& effect);
};

class shooterShoot : public eng::Cloneable<shooterShoot> {
 public:
  glm::vec4 greenColor{1, 1, 1, 1};
  glm::vec4 redColor{1, 0, 0, 1};
  bool canShoot = true;
  void start() override;
  void onCollisionEnter2D(const eng::Collision2D& c) override;

 private:
  void paint(glm::vec4 colour);
  eng::Sequence shoot();
};

}  // namespace game
