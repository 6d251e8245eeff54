/*
 * Ties a component's enabled flag to its callbacks and hands its sequences to the scene's runner.
 * Both follow the owner's state: callbacks need an awoken component on an active object, and a
 * sequence is refused under an inactive or doomed one.
 */
#include "engine/scene/component.h"

#include <fmt/format.h>

#include "engine/scene/scene.h"
#include "engine/scene/sequence_runner.h"

namespace eng {

Component::~Component() = default;

Scene& Component::scene() const { return object_->scene(); }

bool Component::activeAndEnabled() const {
  return enabled_ && !removed_ && object_ && object_->activeInHierarchy();
}

void Component::setEnabled(bool on) {
  if (enabled_ == on) return;
  enabled_ = on;
  // Before awake (a scene being built, an inactive object) the flag is all there is to change.
  if (!object_ || !awoken || removed_ || !object_->activeInHierarchy()) return;
  // enableNotified pairs the calls, so onDisable follows only an earlier onEnable. It changes
  // before the call: an onEnable that disables its own component gets its onDisable at once.
  if (on && !enableNotified) {
    enableNotified = true;
    onEnable();
  } else if (!on && enableNotified) {
    enableNotified = false;
    onDisable();
  }
}

void Component::startSequence(std::string_view name, Sequence sequence) {
  Sequence::Handle handle = sequence.release();
  if (!handle) return;
  if (!object_ || removed_ || object_->destroying() || !object_->activeInHierarchy()) {
    // release() gave up ownership, so a refused handle must be destroyed here.
    handle.destroy();
    if (object_)
      scene().warn(
          fmt::format("sequence '{}' not started: '{}' is inactive or going", name, object_->path()));
    return;
  }
  scene().sequences().start(*this, name, handle);
}

void Component::stopSequence(std::string_view name) {
  if (object_) scene().sequences().stop(*this, name);
}

void Component::stopAllSequences() {
  if (object_) scene().sequences().stopAll(*this);
}

bool Component::isRunning(std::string_view name) const {
  return object_ && object_->scene().sequences().isRunning(*this, name);
}

}  // namespace eng
