#pragma once
// The moving platforms. AscenderObject sinks by `ascendHeight` along `movementAxis` and comes back,
// pausing a random while, held still, before each stroke. AscenderObject2 bobs down and up at
// `velocityFactor` for `timeFactor` seconds each way, by velocity alone. Each drives its own body.
//
// The bobbing platform's two halves are timed in frames while its body moves in physics steps, so
// one half may get a step more than the other; left alone it creeps a step's travel every few
// cycles. It is put back on the height it started from at the top of each cycle.
#include "engine/physics/rigid_body.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace game {

class AscenderObject : public eng::Cloneable<AscenderObject> {
 public:
  static constexpr float kForce = 1000;  // times `speed`
  static constexpr float kPushBelowSpeed = 5;

  float ascendHeight = 0;  // the stroke's length, set with the scene
  glm::vec3 movementAxis{0, 1, 0};
  eng::Ref<eng::RigidBody> _rb;
  float cooldown = 0;
  glm::vec3 defaultPosition{0};  // the world position at start
  float speed = 6;
  float minCooldown = 2;
  float maxCooldown = 4;
  float timer = 0;
  bool isMoving = false;
  int direction = -1;  // the sign of the next stroke: the first goes down

  void start() override;
  void fixedUpdate() override;
  void remapRefs(const eng::CloneMap& map) override { map.remap(_rb); }

 private:
  eng::Sequence moveAscender(int dir);
};

class AscenderObject2 : public eng::Cloneable<AscenderObject2> {
 public:
  bool stateDown = true;
  float velocityFactor = 5;
  float timeFactor = 1;
  eng::Ref<eng::RigidBody> _Rb;
  glm::vec3 topPosition{0};  // where it started, the top of every cycle

  void start() override;
  void update() override;
  void remapRefs(const eng::CloneMap& map) override { map.remap(_Rb); }

 private:
  eng::Sequence startAscend();
};

}  // namespace game
