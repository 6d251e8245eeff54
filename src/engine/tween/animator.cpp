#include "engine/tween/animator.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/scene.h"

namespace eng {

namespace {
template <class Map, class T>
T lookup(const Map& map, const std::string& name, T fallback) {
  auto found = map.find(name);
  return found == map.end() ? fallback : found->second;
}
}  // namespace

float Animator::getFloat(const std::string& name) const { return lookup(floats_, name, 0.0f); }
bool Animator::getBool(const std::string& name) const { return lookup(bools_, name, false); }
int Animator::getInt(const std::string& name) const { return lookup(ints_, name, 0); }

bool Animator::consumeTrigger(const std::string& name) {
  auto found = triggers_.find(name);
  if (found == triggers_.end() || !found->second) return false;
  found->second = false;
  return true;
}

void Animator::update() {
  // Sums of float frame steps fall short: a half-second clip must end on frame 30, not 31.
  constexpr float kTimeSlack = 1e-5f;
  clipTime_ += scene().clock().deltaTime() * speed;
  if (clipLength > 0 && clipTime_ + kTimeSlack >= clipLength) {
    clipTime_ = std::max(0.0f, clipTime_ - clipLength * std::floor((clipTime_ + kTimeSlack) / clipLength));
    if (onClipEnd) onClipEnd(*this);  // may pick another clip and restart it
  }
  if (pose) pose(*this, object(), clipTime_);
}

}  // namespace eng
