#include "engine/physics/detail/driven_constraint.h"

#include <cmath>

#include "engine/physics/detail/bullet_convert.h"
#include "engine/physics/rotation_math.h"

namespace eng::physics {
namespace {

constexpr float kOvershootCorrection = 0.3f;  // of a limit's overshoot, per step
constexpr float kLockedCorrection = 0.5f;     // of a locked axis's offset, per step
constexpr float kAnchorCorrection = 0.5f;     // of the anchor gap, per step

glm::quat rotationOf(const btRigidBody& body) { return toGlm(body.getWorldTransform().getRotation()); }

/// Writes one row: J1 = (linA, angA), J2 = (linB, angB), J v = error + cfm x impulse.
struct RowWriter {
  btTypedConstraint::btConstraintInfo2& info;
  int row = 0;
  void write(glm::vec3 linA, glm::vec3 angA, glm::vec3 linB, glm::vec3 angB, float error, float cfm,
             float lower, float upper) {
    const int at = row * info.rowskip;
    for (int k = 0; k < 3; ++k) {
      info.m_J1linearAxis[at + k] = linA[k];
      info.m_J1angularAxis[at + k] = angA[k];
      if (info.m_J2linearAxis) info.m_J2linearAxis[at + k] = linB[k];
      if (info.m_J2angularAxis) info.m_J2angularAxis[at + k] = angB[k];
    }
    info.m_constraintError[at] = error;
    info.cfm[at] = cfm;
    info.m_lowerLimit[at] = lower;
    info.m_upperLimit[at] = upper;
    ++row;
  }
};

}  // namespace

DrivenConstraint::DrivenConstraint(btRigidBody& child, btRigidBody& parent, const Frames& frames)
    : btTypedConstraint(MAX_CONSTRAINT_TYPE, child, parent), frames_(frames), hasParent_(true) {
  setUserConstraintType(kUserType);
}

DrivenConstraint::DrivenConstraint(btRigidBody& child, const Frames& frames)
    : btTypedConstraint(MAX_CONSTRAINT_TYPE, child), frames_(frames), hasParent_(false) {
  setUserConstraintType(kUserType);
}

void DrivenConstraint::measure() {
  const glm::quat childFrame = rotationOf(m_rbA) * frames_.childFrame;
  const glm::quat parentFrame = hasParent_ ? rotationOf(m_rbB) * frames_.parentFrame : frames_.parentFrame;

  driveActive_ = drive.on && drive.spring > 0;
  if (driveActive_) {
    // The child's frame is wanted at parent frame x inverse(target); bends keep adding to the
    // stored target, so a normalised copy is used.
    const glm::quat wanted = parentFrame * glm::inverse(glm::normalize(drive.target));
    error_ = rotationVector(wanted * glm::inverse(childFrame));
    const float size = glm::length(error_);
    if (drive.maxError > 0 && size > drive.maxError) error_ *= drive.maxError / size;
  }

  limitCount_ = 0;
  if (!hasParent_) return;  // tied to the world: drive only
  const glm::vec3 p = rotationVector(glm::inverse(parentFrame) * childFrame);
  for (int i = 0; i < 3; ++i) {
    const AngleLimit& limit = drive.limits[i];
    if (limit.free()) continue;
    // Limits are given in the target's sign, and the target is the inverse of the pose it holds.
    const float low = -glm::radians(limit.upper);
    const float high = -glm::radians(limit.lower);
    glm::vec3 unit(0);
    unit[i] = 1;
    LimitRow& row = limitRows_[limitCount_++];
    row.axis = parentFrame * limitRowAxis(p, unit);
    row.locked = low >= high;
    if (row.locked || p[i] - low <= high - p[i]) {
      row.gap = p[i] - low;
    } else {
      row.gap = high - p[i];
      row.axis = -row.axis;
    }
  }
}

void DrivenConstraint::getInfo1(btConstraintInfo1* info) {
  measure();
  info->m_numConstraintRows = (driveActive_ ? 3 : 0) + limitCount_ + (hasParent_ ? 3 : 0);
  info->nub = 0;
}

void DrivenConstraint::getInfo2(btConstraintInfo2* info) {
  const float fps = info->fps;
  const float h = 1.0f / fps;
  RowWriter rows{*info};
  constexpr float kInf = SIMD_INFINITY;
  const glm::vec3 zero(0);

  if (driveActive_) {
    const float gamma = 1.0f / (drive.spring * h * h);
    for (int i = 0; i < 3; ++i) {
      glm::vec3 axis(0);
      axis[i] = 1;
      rows.write(zero, axis, zero, -axis, error_[i] * fps, gamma, -kInf, kInf);
    }
  }

  for (int i = 0; i < limitCount_; ++i) {
    const LimitRow& limit = limitRows_[i];
    if (limit.locked) {
      rows.write(zero, limit.axis, zero, -limit.axis, -kLockedCorrection * limit.gap * fps, 0, -kInf, kInf);
    } else {
      // One-sided: the bound may be approached by the whole gap within this step.
      const float error = limit.gap >= 0 ? -limit.gap * fps : -kOvershootCorrection * limit.gap * fps;
      rows.write(zero, limit.axis, zero, -limit.axis, error, 0, 0, kInf);
    }
  }

  if (hasParent_) {
    const btTransform& a = m_rbA.getCenterOfMassTransform();
    const btTransform& b = m_rbB.getCenterOfMassTransform();
    const glm::vec3 armA = toGlm(a.getBasis() * toBt(frames_.childAnchor));
    const glm::vec3 armB = toGlm(b.getBasis() * toBt(frames_.parentAnchor));
    const glm::vec3 gap = (toGlm(b.getOrigin()) + armB) - (toGlm(a.getOrigin()) + armA);
    for (int i = 0; i < 3; ++i) {
      glm::vec3 n(0);
      n[i] = 1;
      rows.write(n, glm::cross(armA, n), -n, -glm::cross(armB, n), kAnchorCorrection * gap[i] * fps, 0, -kInf,
                 kInf);
    }
  }
}

float DrivenConstraint::gap() const {
  if (!hasParent_) return 0;
  const btVector3 a = m_rbA.getCenterOfMassTransform() * toBt(frames_.childAnchor);
  const btVector3 b = m_rbB.getCenterOfMassTransform() * toBt(frames_.parentAnchor);
  return (b - a).length();
}

}  // namespace eng::physics
