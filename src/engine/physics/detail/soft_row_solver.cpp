/*
 * Lets Bullet convert the joints, then rescales the rows of driven constraints in place before the
 * iterations use them.
 */
#include "engine/physics/detail/soft_row_solver.h"

#include "engine/physics/detail/driven_constraint.h"

namespace eng::physics {

void softenRow(btSolverConstraint& row) {
  const btScalar gamma = row.m_cfm;
  // Rows with zero cfm, such as limits and anchors, stay hard.
  if (gamma <= 0 || row.m_jacDiagABInv <= 0) return;
  const btScalar a = 1 / row.m_jacDiagABInv;
  // With A = 2 and gamma = 6 the scale is 0.25, the inverse diagonal goes from 0.5 to 0.125 and
  // cfm becomes 0.75.
  const btScalar scale = a / (a + gamma);
  row.m_jacDiagABInv *= scale;
  row.m_rhs *= scale;
  row.m_cfm = gamma / (a + gamma);
}

void SoftRowSolver::convertJoints(btTypedConstraint** constraints, int numConstraints,
                                  const btContactSolverInfo& info) {
  btSequentialImpulseConstraintSolver::convertJoints(constraints, numConstraints, info);
  for (int i = 0; i < m_tmpSolverNonContactConstraintPool.size(); ++i) {
    btSolverConstraint& row = m_tmpSolverNonContactConstraintPool[i];
    // For joint rows Bullet stores the constraint itself in this pointer.
    const auto* owner = static_cast<const btTypedConstraint*>(row.m_originalContactPoint);
    if (owner && owner->getUserConstraintType() == DrivenConstraint::kUserType) softenRow(row);
  }
}

}  // namespace eng::physics
