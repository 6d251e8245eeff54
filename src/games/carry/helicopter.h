#pragma once
// The rescue helicopter of the wrecked-ship game: its model "small_heli_Model" hovers over the
// player's body, and its rotors "rotor_main" and "rotor_tail" turn. A crash leaves a wreck that
// falls and goes three seconds later, its rotors flying off on their own; the player's own model
// is put out of sight until the respawn brings it back.
#include <string_view>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/scene/component.h"
#include "engine/tween/tweens.h"

namespace game {

namespace helicopter {

inline constexpr std::string_view kModel = "small_heli_Model";
inline constexpr std::string_view kMainRotor = "rotor_main", kTailRotor = "rotor_tail";
/// Where the model hovers over the player's object, in its local space.
inline constexpr glm::vec3 kHover{0, 10, 0};
/// The wreck's scale once it falls free.
inline constexpr float kWreckScale = 1.206765f;
inline constexpr float kWreckLife = 3;  // game seconds
/// How far up a crashed player's own model is put, out of sight.
inline constexpr float kOutOfSight = 5000;

/// Leaves a falling wreck of `player`'s model and its rotors, and hides the model itself.
void crash(eng::Object& player);
/// The model back where it hovers, after a crash.
void restore(eng::Object& player);

}  // namespace helicopter

/// A rotor, turning about its own axis from start-up for ever, until a crash stops it. The turn
/// is a looping tween in game time, so the end's slow motion slows it.
class RotorSpin : public eng::Cloneable<RotorSpin> {
 public:
  glm::vec3 axis{0, 1, 0};  // in the rotor's parent's space
  float turnTime = 0.25f;   // game seconds a turn

  eng::TweenHandle spin;

  void start() override;
  /// Stops the turn where it is, or keeps a rotor that has not started yet from turning at all.
  void stopSpin();

 private:
  bool stopped_ = false;
};

}  // namespace game
