#pragma once
// The flat boxer prototype: PlayerScript rights itself once a frame while a leg is on the ground
// and punches with both arms while the Right Arrow key is held; LegGraundCheck on each leg tells
// it which leg touches the ground; HeadCollider watches the head's contacts and changes nothing.
#include <string>
#include <vector>

#include "engine/physics/body2d.h"
#include "engine/render/mesh.h"
#include "soccer/flat/flat_key.h"

namespace game {

class PlayerScript : public eng::Cloneable<PlayerScript> {
 public:
  eng::Ref<eng::Object> rightUpperArm, rightDownArm, leftUpperArm, leftDownArm;  // found at start
  eng::Ref<eng::Object> mouth;                                                   // "Head/Mouth"
  std::vector<eng::MeshPtr> mouths;  // mouth pictures; entry 1 is the resting mouth
  eng::HingeMotor2D normalMotor{.speed = 0, .maxTorque = 100};
  int sign = 1;
  bool punching = false;
  // "Graund": ground, as misspelt in the fields' names.
  bool leftOnGraund = false, rightOnGraound = false;
  bool onGraound = false;      // either leg, as of the end of the last frame
  bool sleepOnGraund = false;  // self-righting suspended
  flat::FlatKey rightArrow{.devName = "Right"};

  bool LeftOnGraund() const { return leftOnGraund; }
  void LeftOnGraund(bool on) { leftOnGraund = on; }
  bool RightOnGraound() const { return rightOnGraound; }
  void RightOnGraound(bool on) { rightOnGraound = on; }

  /// Self-righting ("roly-poly"), once a frame.
  void HaciYatmaz();
  void PunchIt() { LeftHit(), RightHit(); }
  void PullIt() { RightPull(), LeftPull(); }
  void LeftHit() { drive(leftDownArm, 900), drive(leftUpperArm, -1000); }
  void RightHit() { drive(rightDownArm, 900), drive(rightUpperArm, -1000); }
  void LeftPull() { drive(leftDownArm, -1000), drive(leftUpperArm, 1000); }
  void RightPull() { drive(rightDownArm, -1000), drive(rightUpperArm, 1000); }
  void PunchArrived();

  void start() override;
  void update() override;

 private:
  void drive(const eng::Ref<eng::Object>& part, float speed);
  void showMouth(std::size_t index);
  eng::Sequence SleepCD();
};

class LegGraundCheck : public eng::Cloneable<LegGraundCheck> {
 public:
  bool LeftOrLeg = false;  // true on the left leg
  void onCollisionEnter2D(const eng::Collision2D& c) override { tell(c, true); }
  void onCollisionExit2D(const eng::Collision2D& c) override { tell(c, false); }

 private:
  void tell(const eng::Collision2D& c, bool touching);
};

class HeadCollider : public eng::Cloneable<HeadCollider> {
 public:
  std::string tag;
  void onCollisionEnter2D(const eng::Collision2D& c) override;
};

}  // namespace game
