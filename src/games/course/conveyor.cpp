/*
 * Scrolls the belt's texture with a sequence that starts itself anew after each step, and
 * separately pushes tagged bodies from a trigger callback.
 */
#include "games/course/conveyor.h"

#include "engine/physics/rigid_body.h"
#include "engine/render/components.h"
#include "engine/scene/object.h"

namespace game {

void Conveyor::start() { startSequence("conveySlide", conveySlide()); }

void Conveyor::remapRefs(const eng::CloneMap& map) {
  for (eng::Ref<eng::Object>& o : conveyorTextures) map.remap(o);
}

eng::Sequence Conveyor::conveySlide() {
  // Runs down without wrapping: 1, 0.98, 0.96 and so on.
  adsBoardOffsetY -= kStepOffset;
  for (const eng::Ref<eng::Object>& o : conveyorTextures)
    if (eng::MeshRenderer* r = o ? o->get<eng::MeshRenderer>() : nullptr)
      r->material.textureOffset = {adsBoardOffsetY, 0};
  co_await eng::seconds(kStepWait);
  startSequence("conveySlide", conveySlide());
}

void ConveyorObject::onTriggerStay(eng::Collider& other) {
  const eng::Object& o = other.object();
  if (o.tag() != "CanBeGrabbed") return;
  // The direction is this volume's own forward, so turning the volume turns the push.
  if (auto* body = o.get<eng::RigidBody>()) body->addForce(object().forward() * speed);
}

}  // namespace game
