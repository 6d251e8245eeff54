#include <algorithm>

#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/ui/controls.h"

namespace eng {
namespace {

// A held stepping button waits a moment before it repeats, so that a tap is one step, then
// speeds up from a few steps a second to thirty.
constexpr float kRepeatDelay = 0.45f;
constexpr float kSlowestRepeat = 0.15f, kFastestRepeat = 1.0f / 30;
constexpr float kRepeatSpeedUp = 0.06f;  // seconds taken off the wait for each second held

}  // namespace

// By value: the list is a copy, since a call may change the original or destroy its owner.
// NOLINTNEXTLINE(performance-unnecessary-value-param): the copy is the point
void callAll(std::vector<Binding> bindings) {
  for (const Binding& b : bindings)
    if (b.call) b.call();
}

Button::Button(const Button& other)
    : Cloneable<Button, Widget>(other),
      TouchHandler(),
      onPress(other.onPress),
      onRelease(other.onRelease),
      onClick(other.onClick),
      pressScale(other.pressScale),
      pressedTint(other.pressedTint),
      clickArea(other.clickArea),
      touchPadding(other.touchPadding),
      repeatWhileHeld(other.repeatWhileHeld),
      restScale_(other.restScale_) {}

void Button::press() {
  if (held_) return;
  held_ = true;
  restScale_ = object().localScale();
  object().setLocalScale(restScale_ * pressScale);
  heldFor_ = 0;
  nextRepeat_ = kRepeatDelay;
  callAll(onPress);
  if (repeatWhileHeld) callAll(onClick);
}

void Button::update() {
  if (!held_ || !repeatWhileHeld) return;
  heldFor_ += scene().clock().unscaledDeltaTime();
  while (held_ && heldFor_ >= nextRepeat_) {
    const float wait =
        std::max(kFastestRepeat, kSlowestRepeat - kRepeatSpeedUp * (nextRepeat_ - kRepeatDelay));
    nextRepeat_ += wait;
    callAll(onClick);
  }
}

void Button::letGo() {
  if (!held_) return;
  held_ = false;
  object().setLocalScale(restScale_);
}

void Button::release(bool inside) {
  if (!held_) return;
  letGo();
  callAll(onRelease);
  if (inside && !repeatWhileHeld) callAll(onClick);
}

// A button that goes away while held springs back and calls nobody: its finger is gone with it.
void Button::onDisable() { letGo(); }

void Button::touchDown(int, glm::vec2) { press(); }

void Button::touchUp(int, glm::vec2, bool inside) { release(inside); }

void Toggle::set(bool v, bool notify) {
  if (v == value) return;
  value = v;
  if (notify) callAll(onChange);
}

void Toggle::touchUp(int, glm::vec2, bool inside) {
  if (inside) set(!value);
}

void Slider::set(float v, bool notify) {
  v = glm::clamp(v, 0.0f, 1.0f);
  if (v == value) return;
  value = v;
  if (notify) callAll(onChange);
}

void Slider::touchDown(int, glm::vec2 canvas) {
  const glm::vec4 r = canvasRect();
  if (r.z > r.x) set((canvas.x - r.x) / (r.z - r.x));
}

void Slider::touchMove(int finger, glm::vec2 canvas) { touchDown(finger, canvas); }

}  // namespace eng
