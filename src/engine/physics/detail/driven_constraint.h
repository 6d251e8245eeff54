#pragma once
// The ragdoll joint as a Bullet constraint. Rows, in this order:
//  - drive: 3 angular rows, relative angular velocity + gamma x impulse = e / h, where e is the
//    shortest rotation vector from the child's frame to the wanted one and gamma = 1 / (k h^2);
//    the solver softens these rows (soft_row_solver.h), so being implicit they damp by themselves;
//  - limits: per limited component of the relative rotation vector, a one-sided row on the nearer
//    bound that allows the gap / h and corrects 0.3 of an overshoot per step (locked axes: a
//    two-sided row correcting 0.5);
//  - anchor: 3 linear rows correcting 0.5 of the gap per step.
// Body A is the child, body B the parent; without a parent the child is tied to the world axes by
// the drive alone and its translation stays free.
#include <array>

#include <btBulletDynamicsCommon.h>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/physics/joints.h"

namespace eng::physics {

class DrivenConstraint : public btTypedConstraint {
 public:
  /// Marks this constraint's rows for the soft-row correction.
  static constexpr int kUserType = 0x0d41e;

  struct Frames {
    glm::quat childFrame{1, 0, 0, 0};   // joint frame in the child body's frame
    glm::quat parentFrame{1, 0, 0, 0};  // joint frame in the parent body's frame (world when tied)
    glm::vec3 childAnchor{0};           // from the child's centre of mass, in its frame
    glm::vec3 parentAnchor{0};          // from the parent's centre of mass, in its frame
  };

  struct Drive {
    bool on = true;
    float spring = 500;
    float maxError = 0;  // radians; 0 for no cap
    glm::quat target{1, 0, 0, 0};
    std::array<AngleLimit, 3> limits{};
  };

  /// Tied to a parent body.
  DrivenConstraint(btRigidBody& child, btRigidBody& parent, const Frames& frames);
  /// Tied to the world axes.
  DrivenConstraint(btRigidBody& child, const Frames& frames);

  Drive drive;

  void getInfo1(btConstraintInfo1* info) override;
  void getInfo2(btConstraintInfo2* info) override;
  void setParam(int, btScalar, int) override {}
  btScalar getParam(int, int) const override { return 0; }

  /// The distance between the two anchors now.
  float gap() const;
  bool tied() const { return !hasParent_; }

 private:
  struct LimitRow {
    glm::vec3 axis{0};  // world; the row's rate is axis . (w_child - w_parent)
    float gap = 0;      // radians to the bound (negative: overshot), or the offset when locked
    bool locked = false;
  };

  void measure();

  Frames frames_;
  bool hasParent_;
  // Measured in getInfo1 and used by getInfo2 of the same solve.
  glm::vec3 error_{0};
  std::array<LimitRow, 3> limitRows_{};
  int limitCount_ = 0;
  bool driveActive_ = false;
};

}  // namespace eng::physics
