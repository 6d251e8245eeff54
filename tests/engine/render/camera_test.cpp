#include <gtest/gtest.h>

#include "engine/render/components.h"
#include "engine/scene/scene_fixture.h"
#include "engine/ui/figure_view.h"

namespace eng {
namespace {

constexpr glm::vec2 kScreen{1280, 720};

TEST(Camera, LooksAlongPlusZWithXToTheRightAndYUp) {
  auto scene = testing::loadedScene([](Scene& s) { s.create("Eye").add<Camera>(); });
  const Camera& camera = *scene->find("Eye")->get<Camera>();
  const auto centre = camera.worldToScreen({0, 0, 10}, kScreen);
  ASSERT_TRUE(centre);
  EXPECT_NEAR(centre->x, 640, 1e-3f);
  EXPECT_NEAR(centre->y, 360, 1e-3f);
  EXPECT_GT(camera.worldToScreen({2, 0, 10}, kScreen)->x, 700) << "+x is on the right";
  EXPECT_LT(camera.worldToScreen({0, 2, 10}, kScreen)->y, 300) << "+y is up: rows count from the top";
  EXPECT_FALSE(camera.worldToScreen({0, 0, -10}, kScreen)) << "behind the camera";
  // The vertical field of view: a point at the top edge of the view lands on row 0.
  EXPECT_NEAR(camera.worldToScreen({0, 10 * std::tan(glm::radians(30.0f)), 10}, kScreen)->y, 0, 0.05f);
}

TEST(Camera, RaysThroughPixelsMeetThePointsDrawnThere) {
  auto scene = testing::loadedScene([](Scene& s) {
    auto& eye = s.create("Eye");
    eye.add<Camera>().fieldOfView = 40;
    eye.setPosition({3, 8, -12});
    eye.lookAt({-1, 0, 2});
    eye.setDisplayOffset({0.2f, 0, 0});  // a shake moves the picture too
  });
  const Camera& camera = *scene->find("Eye")->get<Camera>();
  const Ray middle = camera.screenPointToRay(kScreen * 0.5f, kScreen);
  EXPECT_GT(glm::dot(middle.direction, camera.object().forward()), 0.9999f);
  for (glm::vec3 p : {glm::vec3(0, 0, 0), glm::vec3(-4, 1, 6), glm::vec3(5, -2, 3)}) {
    const auto pixel = camera.worldToScreen(p, kScreen);
    ASSERT_TRUE(pixel);
    const Ray ray = camera.screenPointToRay(*pixel, kScreen);
    const glm::vec3 along = ray.origin + ray.direction * glm::dot(p - ray.origin, ray.direction);
    EXPECT_LT(glm::length(along - p), 1e-3f) << p.x << "," << p.y << "," << p.z;
    EXPECT_NEAR(glm::length(ray.direction), 1, 1e-5f);
  }
}

TEST(Camera, KeepsItsWidthOnWindowsNarrowerThanItsShape) {
  auto scene = testing::loadedScene(
      [](Scene& s) { s.create("Eye").add<Camera>().keepWidthBelowAspect = 16.0f / 9.0f; });
  const Camera& camera = *scene->find("Eye")->get<Camera>();
  // A point on the right edge of a 16:9 window stays on the right edge of a 4:3 one, and the
  // picture shows more above; a wider window keeps the height and sees more at the sides.
  const glm::vec3 rightEdge{10 * std::tan(glm::radians(30.0f)) * 16 / 9, 0, 10};
  EXPECT_NEAR(camera.worldToScreen(rightEdge, kScreen)->x, 1280, 0.1f);
  EXPECT_NEAR(camera.worldToScreen(rightEdge, {1024, 768})->x, 1024, 0.1f);
  const glm::vec3 top{0, 10 * std::tan(glm::radians(30.0f)), 10};
  EXPECT_NEAR(camera.worldToScreen(top, {2560, 1080})->y, 0, 0.1f);
  EXPECT_GT(camera.worldToScreen(top, {1024, 768})->y, 50);
  EXPECT_NEAR(camera.verticalFieldOfView(16.0f / 9.0f), 60, 1e-3f);
  // Rays agree with the narrowed picture.
  const Ray ray = camera.screenPointToRay({1024, 384}, {1024, 768});
  EXPECT_GT(glm::dot(ray.direction, glm::normalize(rightEdge - camera.object().position())), 0.9999f);
}

TEST(Camera, MainIsTheLowestDepthThatNoFigureClaims) {
  auto scene = testing::loadedScene([](Scene& s) {
    s.create("Far").add<Camera>().depth = 3;
    s.create("Near").add<Camera>().depth = 1;
    s.create("Off").add<Camera>().depth = -9;
    s.create("Figure").add<Camera>().depth = -5;
    auto& panel = s.create("Panel");
    panel.add<FigureView>().camera = s.find("Figure")->getRef<Camera>();
    panel.setActive(false);  // even a hidden panel keeps its camera off the screen
  });
  scene->find("Off")->get<Camera>()->setEnabled(false);
  EXPECT_EQ(Camera::main(*scene), scene->find("Near")->get<Camera>());
  scene->find("Near")->setActive(false);
  EXPECT_EQ(Camera::main(*scene), scene->find("Far")->get<Camera>());
  scene->find("Far")->get<Camera>()->setEnabled(false);
  EXPECT_EQ(Camera::main(*scene), nullptr);
}

}  // namespace
}  // namespace eng
