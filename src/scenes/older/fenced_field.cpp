/*
 * Builds the border of a rectangular field one axis at a time, laying each side's visible pieces
 * and then one solid box behind them. The trigger box that follows is sized from the field and not
 * from the fence, so a wider gap does not widen it.
 */
#include "scenes/older/fenced_field.h"

#include <cmath>
#include <string>

#include "engine/physics/collider.h"
#include "engine/scene/object.h"
#include "scenes/maps/carry_yard.h"

namespace scenes::older {
namespace {

constexpr float kPiece = 8;  // the longest piece of fence
constexpr float kWallThickness = 1;
constexpr float kVolumeMargin = 2, kVolumeHeight = 8;

}  // namespace

void fenceIn(eng::Scene& scene, props::PropKit& kit, glm::vec2 half, float gap, const FenceLook& look) {
  const glm::vec2 fence = half + glm::vec2(gap);
  for (int axis = 0; axis < 2; ++axis) {
    // Along x on the near and far sides, then along z on the left and right.
    const float length = 2 * fence[axis];
    // Rounding up keeps each piece within kPiece while whole pieces fill the side exactly: a
    // length of 38 gives 5 pieces of 7.6.
    const int pieces = int(std::ceil(length / kPiece));
    const float piece = length / float(pieces);
    for (float side : {-1.0f, 1.0f}) {
      for (int k = 0; k < pieces; ++k) {
        const float along = -fence[axis] + piece * (float(k) + 0.5f);
        const glm::vec3 at =
            axis == 0 ? glm::vec3(along, 0, side * fence.y) : glm::vec3(side * fence.x, 0, along);
        // Divided by the scale because placing the piece multiplies its length back.
        props::place(scene, std::string(look.name), kit.fence(piece / look.scale, look.colour),
                     {.at = at, .yaw = axis == 0 ? 0.0f : 90.0f, .scale = look.scale});
      }
      // Half the thickness outward puts the wall's inner face on the fence line.
      const float out = fence[1 - axis] + kWallThickness / 2;
      const glm::vec3 centre =
          axis == 0 ? glm::vec3(0, look.height / 2, side * out) : glm::vec3(side * out, look.height / 2, 0);
      // The extra thickness at both ends closes the corners, where neighbouring walls overlap.
      const glm::vec3 size = axis == 0 ? glm::vec3(length + 2 * kWallThickness, look.height, kWallThickness)
                                       : glm::vec3(kWallThickness, look.height, length + 2 * kWallThickness);
      carry::solid(scene, "wallCollider_", centre, size);
    }
  }
  eng::Object& field = scene.create("ColSphere");
  field.setStatic(true);
  // A quarter of the height sinks the box's bottom to -2 and leaves its top at 6.
  field.setPosition({0, kVolumeHeight / 4, 0});
  field
      .add<eng::BoxCollider>(
          glm::vec3(2 * half.x + 2 * kVolumeMargin, kVolumeHeight, 2 * half.y + 2 * kVolumeMargin))
      .setTrigger(true);
}

}  // namespace scenes::older
