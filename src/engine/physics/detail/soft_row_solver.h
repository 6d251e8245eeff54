#pragma once
// The sequential impulse solver with soft rows solved as Bullet's iteration leaves them out.
//
// Bullet's row update is d = rhs - cfm x impulse - J dv / A (A: the row's inverse effective mass),
// which leaves cfm out of the diagonal: passing gamma as cfm explodes, gamma / A explodes when
// limp. After the joints are converted, each soft row of a driven joint (it carries gamma in its
// cfm) gets its inverse diagonal and right-hand side scaled by A / (A + gamma) and its cfm set to
// gamma / (A + gamma): then every update solves J v + gamma x impulse = e / h exactly for the row.
#include <btBulletDynamicsCommon.h>

namespace eng::physics {

class SoftRowSolver : public btSequentialImpulseConstraintSolver {
 protected:
  void convertJoints(btTypedConstraint** constraints, int numConstraints,
                     const btContactSolverInfo& info) override;
};

/// Scales one converted row whose cfm holds gamma; a no-op for a row without one.
void softenRow(btSolverConstraint& row);

}  // namespace eng::physics
