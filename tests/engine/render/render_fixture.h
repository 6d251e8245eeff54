#pragma once
// A toy stage for drawing tests: sun, sky, a green ground and a red rounded box, drawn offscreen.
#include <memory>

#include <gtest/gtest.h>

#include "engine/render/components.h"
#include "engine/render/mesh_kit.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene_fixture.h"

namespace eng::testing {

inline const glm::vec4 kRed{0.9f, 0.15f, 0.1f, 1};
inline const glm::vec4 kGrass{0.35f, 0.7f, 0.3f, 1};
/// The sun comes from the right (+x), high, a little from the camera's side.
inline const glm::vec3 kSunTravel = glm::normalize(glm::vec3(-1, -1, -0.3f));

/// Camera at -z looking along +z at a red box turned 45 degrees on a big static ground.
inline void buildStage(Scene& scene) {
  auto& air = scene.create("Sky");
  air.add<Sky>().sunDirection = kSunTravel;
  auto& eye = scene.create("Camera");
  eye.add<Camera>().fieldOfView = 60;
  eye.setPosition({0, 3, -9});
  eye.lookAt({0, 1.6f, 0});
  auto& ground = scene.create("Ground");
  ground.add<MeshRenderer>(std::make_shared<Mesh>(kit::ground({200, 200}, kGrass, 8)));
  ground.setStatic(true);
  auto& box = scene.create("Box");
  box.add<MeshRenderer>(std::make_shared<Mesh>(kit::roundedBox({2, 2, 2}, 0.2f, kRed)));
  box.setPosition({0, 1, 0});
  box.setEuler({0, 45, 0});
}

/// The mean colour (0..1) of the 5 x 5 pixels about `pixel` (from the top left).
inline glm::vec3 colourAt(const Image& image, glm::vec2 pixel) {
  glm::vec3 sum(0);
  int count = 0;
  for (int dy = -2; dy <= 2; ++dy)
    for (int dx = -2; dx <= 2; ++dx) {
      const int x = int(pixel.x) + dx, y = int(pixel.y) + dy;
      if (x < 0 || y < 0 || x >= image.width || y >= image.height) continue;
      const std::uint8_t* p = &image.rgba[(std::size_t(y) * std::size_t(image.width) + std::size_t(x)) * 4];
      sum += glm::vec3(p[0], p[1], p[2]) / 255.0f;
      ++count;
    }
  return count ? sum / float(count) : sum;
}

inline float luma(glm::vec3 c) { return glm::dot(c, glm::vec3(0.299f, 0.587f, 0.114f)); }

}  // namespace eng::testing
