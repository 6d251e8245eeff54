#pragma once
// The ragdoll of the measured table (15 bodies, 12.4 in all) built from driven joints, as a test rig for the
// joint and the solver. It stands in a T-pose facing +z with its feet on y = 0; parts nest in the hierarchy
// below the pelvis.
#include <map>
#include <string>

#include "physics_fixture.h"

namespace eng::testing {

struct RagdollRig {
  /// Builds it with its pelvis centre at (x, 1.75, z).
  RagdollRig(PhysicsScene& scene, glm::vec3 at = {0, 0, 0}, int group = 1);

  Object& part(const std::string& name) const { return *parts.at(name); }
  RigidBody& body(const std::string& name) const { return *part(name).get<RigidBody>(); }
  DrivenJoint& joint(const std::string& name) const { return *part(name).get<DrivenJoint>(); }
  /// Limp: every spring weak and the root's balance drive off; or back to the rig's.
  void setLimp(bool limp);

  std::map<std::string, Object*> parts;
};

}  // namespace eng::testing
