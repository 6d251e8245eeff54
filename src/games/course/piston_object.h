#pragma once
// PistonObject: a head that rams out along -z of the piston's frame by `pistonDistance` and back,
// pausing a random while before every stroke. It is pushed by a force that grows with the distance
// still to go, and gives a blocked stroke up after two seconds.
#include "engine/physics/rigid_body.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace game {

class PistonObject : public eng::Cloneable<PistonObject> {
 public:
  static constexpr float kPushBelowSpeed = 5;  // the head is pushed only while slower than this
  static constexpr float kGiveUpAfter = 2;     // seconds into a stroke

  eng::Ref<eng::Object> pistonHead;  // a child of the piston; its first child when left empty
  float speed = 4;
  float minCooldown = 0.5f;
  float maxCooldown = 2.5f;
  float pistonDistance = 0;  // the stroke's length, set with the scene
  eng::Ref<eng::RigidBody> _rb;
  float cooldown = 0;                // the pause now running
  glm::vec3 headDefaultPosition{0};  // the head's local position at start
  bool isExtracting = true;          // the next stroke goes out

  void start() override;
  void remapRefs(const eng::CloneMap& map) override;

 private:
  eng::Sequence waitForCooldown();
  eng::Sequence pushPiston();
};

}  // namespace game
