#pragma once
// A spring between a body on this object and another body, worked as a force each physics step:
// like a rope, it pulls the two together once they are farther apart than when it was tied, and
// never pushes them apart. Without a connected body it does nothing.
#include "engine/physics/rigid_body.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace eng {

class SpringJoint : public Cloneable<SpringJoint> {
 public:
  Ref<RigidBody> connectedBody;
  float spring = 10;    // force per unit of stretch
  float damper = 0.2f;  // force per unit of the pair's speed apart
  float tolerance = 0;  // slack before the spring pulls, beyond the length when tied

  /// Ties the spring to `body` at the length the pair is apart now (none: unties it).
  void connect(RigidBody* body);
  /// The length at which it was tied.
  float restLength() const { return rest_; }

  void fixedUpdate() override;
  void remapRefs(const CloneMap& map) override { map.remap(connectedBody); }

 private:
  float rest_ = -1;  // below 0: taken at the first step after the tie
};

}  // namespace eng
