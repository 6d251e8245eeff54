#include "party/customization_color_data.h"

#include <algorithm>

namespace game {
namespace {

constexpr std::array<std::array<int, 3>, CustomizationColorData::kCount> kColours{{
    {0, 130, 255}, {255, 0, 0},   {24, 255, 0},   {255, 255, 0},   {255, 0, 164},
    {36, 0, 255},  {0, 255, 218}, {245, 73, 119}, {0, 113, 14},    {241, 172, 96},
    {255, 140, 0}, {0, 214, 255}, {255, 0, 79},   {255, 255, 255}, {152, 49, 0},
    {145, 0, 255}, {101, 94, 0},  {255, 75, 0},   {137, 137, 137}, {0, 0, 0},
}};

}  // namespace

glm::vec4 CustomizationColorData::getColorData(int _id) {
  // Every caller passes an id it wrote itself; anything else is held to the table's ends.
  const auto& c = kColours[static_cast<std::size_t>(std::clamp(_id, 1, kCount) - 1)];
  return {c[0] / divideFull, c[1] / divideFull, c[2] / divideFull, openAlpha};
}

}  // namespace game
