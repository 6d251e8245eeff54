#include "ragdoll/joystick.h"

#include <cmath>

#include <fmt/format.h>

#include "common/keys.h"
#include "engine/platform/store.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/ui/ui.h"

namespace game {

std::string joystickName(Slot slot) { return fmt::format("Joystick_{}", colourWord(slot)); }

std::optional<Slot> VeskelJoystick::slot() const {
  for (Slot s : kSlots)
    if (object().name() == joystickName(s)) return s;
  return std::nullopt;
}

void VeskelJoystick::start() {
  const std::optional<Slot> own = slot();
  if (!own) return;
  // `_isPressed` is left as found: a press left over from an earlier scene is released by the
  // first frame, which the readers need to see.
  eng::Store& store = *scene().services().store;
  const keys::SlotKeys& k = keys::of(*own);
  store.set(k.stickX(), 0.0f);
  store.set(k.stickY(), 0.0f);
  store.set(k.walkSound(), 1);
  // Keyboard clusters, gamepads and tools steer the stick as a finger would.
  if (eng::Ui* ui = scene().services().ui) ui->setControl(index(*own), this, ui->controlButton(index(*own)));
}

glm::vec2 VeskelJoystick::toLocal(glm::vec2 canvas) const {
  const glm::vec2 s = canvasScale();
  return (canvas - canvasPosition()) / glm::vec2(s.x != 0 ? s.x : 1, s.y != 0 ? s.y : 1);
}

glm::vec2 VeskelJoystick::centre() const {
  const glm::vec4 rect = canvasRect();
  return {(rect.x + rect.z) / 2, (rect.y + rect.w) / 2};
}

void VeskelJoystick::take(int finger, glm::vec2 canvas, glm::vec2 origin) {
  pointer = finger;
  pointerAt_ = canvas;
  offset = toLocal(origin);
  eng::callAll(onDown);
}

void VeskelJoystick::touchDown(int finger, glm::vec2 canvas) {
  if (pointer || !interactable) return;
  take(finger, canvas, relativeToOrigin ? canvas : centre());
}

void VeskelJoystick::touchMove(int finger, glm::vec2 canvas) {
  // A finger (or a key) held since the stick took no presses takes it as soon as it does, from
  // its centre: nobody should have to let go of a key held through a countdown or another's turn.
  if (!pointer && interactable) take(finger, canvas, centre());
  if (pointer == finger) pointerAt_ = canvas;
}

void VeskelJoystick::touchUp(int finger, glm::vec2, bool) {
  // A second finger that never held the stick changes nothing.
  if (pointer != finger) return;
  NullPointerNow();
  if (const std::optional<Slot> own = slot()) scene().services().store->set(keys::of(*own).walkSound(), 1);
}

void VeskelJoystick::NullPointerNow() {
  pointer.reset();
  eng::callAll(onUp);
}

glm::vec2 VeskelJoystick::stickValue() {
  if (!pointer) return {0, 0};
  if (!interactable) {
    NullPointerNow();  // without the walk-sound key: the finger did not come up
    return {0, 0};
  }
  glm::vec2 v = toLocal(pointerAt_) - offset;
  if (shape == Shape::Box) return glm::clamp(v, -boxSize, boxSize);
  const float length = glm::length(v);
  return length > radius && length > 0 ? v * (radius / length) : v;
}

glm::vec2 VeskelJoystick::scale(glm::vec2 v) const {
  if (shape == Shape::Box) return {boxSize.x > 0 ? v.x / boxSize.x : 0, boxSize.y > 0 ? v.y / boxSize.y : 0};
  return radius > 0 ? v / radius : glm::vec2(0);
}

void VeskelJoystick::moveHandle(glm::vec2 v) {
  if (eng::Object* knob = handle.get()) {
    // The canvas follows the real clock, so the knob does too.
    float f = 1 - std::exp(-dampening * scene().clock().unscaledDeltaTime());
    if (dampening < 0 || (pointer && snapWhileHeld)) f = 1;
    const glm::vec3 at = knob->localPosition();
    const glm::vec2 to = glm::mix(glm::vec2(at), v + offset, f);
    knob->setLocalPosition({to, at.z});
  }
  if (eng::Object* rect = relativeRect.get(); rect && relativeToOrigin)
    rect->setLocalPosition({offset, rect->localPosition().z});
}

void VeskelJoystick::update() {
  const glm::vec2 v = stickValue();
  scaledValue = scale(v);
  moveHandle(v);
  if (onSet) onSet(scaledValue);
  if (const std::optional<Slot> own = slot()) publish(*own);
}

void VeskelJoystick::publish(Slot colour) {
  eng::Store& store = *scene().services().store;
  const keys::SlotKeys& k = keys::of(colour);
  PressTimes& t = times[index(colour)];
  const float now = static_cast<float>(scene().clock().gameTime);
  if (scaledValue.x != 0 || scaledValue.y != 0) {
    store.set(k.pressed(), 1);
    if (t.touchCanGetInput) {
      t.pressTime = now;
      t.touchCanGetInput = false;
    }
    store.set(k.stickX(), scaledValue.x);
    store.set(k.stickY(), scaledValue.y);
  } else if (store.get(k.pressed()) != 0) {
    store.set(k.pressed(), 0);
    t.releaseTime = now;
    store.set(k.released(), now);
    t.touchCanGetInput = true;
    if (now - t.pressTime < kReleaseWindow) store.set(k.jumpInput(), 1);
    store.set(k.stickX(), 0.0f);
    store.set(k.stickY(), 0.0f);
  }
  // An idle stick writes no X or Y, which would wipe a bot's keys of the same colour.
  const bool walking = t.releaseTime > 0 && now - t.releaseTime < kReleaseWindow;
  store.set(k.releaseWalk(), walking ? 1 : 0);
}

void VeskelJoystick::setImagesShown(bool shown) {
  for (const char* name : {"Visual", "Handle"})
    if (eng::Object* child = object().findChild(name)) child->setActive(shown);
}

void VeskelJoystick::disableThisJoystick() {
  if (!slot()) return;
  interactable = false;
  setImagesShown(false);
}

void VeskelJoystick::enableThisJoystick() {
  if (!slot()) return;
  interactable = true;
  setImagesShown(true);
}

VeskelJoystick* findJoystick(eng::Scene& scene, Slot slot) {
  eng::Object* found = scene.find(joystickName(slot));
  return found ? found->get<VeskelJoystick>() : nullptr;
}

}  // namespace game
