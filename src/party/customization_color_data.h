#pragma once
// The twenty colours of the item selection screen; the board's four seats take colours 1 to 4.
#include <array>

#include <glm/glm.hpp>

namespace game {

struct CustomizationColorData {
  static constexpr float divideFull = 255;
  static constexpr float openAlpha = 1;
  static constexpr int kCount = 20;

  /// Colour `_id`, 1 to 20.
  static glm::vec4 getColorData(int _id);
};

}  // namespace game
