#pragma once
// VeskelJoystick: the on-screen stick of one colour slot ("Veskel" is the control's own name). It
// is the only writer of its colour's stick keys apart from that colour's bots, and it publishes
// them once a frame; nothing reads the stick object itself. Its colour is its object's name,
// "Joystick_<Colour>" compared in full; under any other name it publishes nothing.
#include <array>
#include <functional>
#include <optional>
#include <vector>

#include <glm/glm.hpp>

#include "common/slots.h"
#include "engine/scene/ref.h"
#include "engine/ui/controls.h"
#include "engine/ui/touch_handler.h"
#include "engine/ui/widget.h"

namespace game {

/// "Joystick_Blue" … "Joystick_Yellow".
std::string joystickName(Slot slot);

class VeskelJoystick : public eng::Cloneable<VeskelJoystick, eng::Widget>, public eng::TouchHandler {
 public:
  enum class Shape { Box, Circle };

  /// Within this much game time after a release the ragdoll still walks, and a press shorter than
  /// it counts as a tap.
  static constexpr float kReleaseWindow = 0.1f;

  Shape shape = Shape::Box;
  /// The stick's own `size`: the box's half extent in local units (Widget::size is its rectangle).
  glm::vec2 boxSize{25, 25};
  float radius = 25;             // of the circle
  eng::Ref<eng::Object> handle;  // the knob, moved to the stick in local units
  float dampening = 5;           // per second; negative snaps
  bool snapWhileHeld = true;
  /// The origin of a press is where the finger went down, not the control's centre.
  bool relativeToOrigin = false;
  eng::Ref<eng::Object> relativeRect;  // placed at the origin when relativeToOrigin is on
  bool interactable = true;

  /// The output, each component within -1..1.
  glm::vec2 scaledValue{0};
  std::optional<int> pointer;  // the finger that holds the stick
  glm::vec2 offset{0};         // the origin of the current press, in local units

  /// The press and release times of a colour (game seconds), and whether the next pressed frame
  /// starts a new press. One row per colour; only the row of the stick's own colour is used.
  struct PressTimes {
    float pressTime = 0;
    float releaseTime = 0;
    bool touchCanGetInput = true;
  };
  std::array<PressTimes, 4> times{};

  std::vector<eng::Binding> onDown, onUp;
  std::function<void(glm::vec2)> onSet;  // every frame, with scaledValue

  /// The slot named by the object's name, or none.
  std::optional<Slot> slot() const;

  /// Takes no new presses (and lets go of a held one at the next frame), and hides "Visual" and
  /// "Handle". Only under one of the four names.
  void disableThisJoystick();
  void enableThisJoystick();

  void start() override;
  void update() override;

  void touchDown(int finger, glm::vec2 canvas) override;
  void touchMove(int finger, glm::vec2 canvas) override;
  void touchUp(int finger, glm::vec2 canvas, bool inside) override;

 private:
  glm::vec2 toLocal(glm::vec2 canvas) const;
  glm::vec2 centre() const;  // of the stick's rectangle, on the canvas
  /// Holds the stick by `finger`, now at `canvas`, measured from `origin`; then onDown.
  void take(int finger, glm::vec2 canvas, glm::vec2 origin);
  glm::vec2 stickValue();
  glm::vec2 scale(glm::vec2 v) const;
  void moveHandle(glm::vec2 v);
  void publish(Slot colour);
  void setImagesShown(bool shown);
  /// Lets go of the stick: no pointer, then onUp.
  void NullPointerNow();

  glm::vec2 pointerAt_{0};  // the holding finger's last canvas point
};

/// The stick of a colour in a scene, found by its name; null when the scene has none.
VeskelJoystick* findJoystick(eng::Scene& scene, Slot slot);

}  // namespace game
