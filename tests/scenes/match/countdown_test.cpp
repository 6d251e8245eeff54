// The countdown's digits read alike on every course: a white digit on a disc of its own, whatever
// the path and the light behind it.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <glm/glm.hpp>

#include "engine/engine.h"
#include "engine/render/texture.h"
#include "engine/scene/object.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "engine/ui/ui.h"
#include "playtest/playtest.h"
#include "scenes/play_commands.h"

namespace scenes {
namespace {

using test::ok;

glm::vec3 pixelAt(const eng::Image& image, glm::vec2 p) {
  const int x = std::clamp(int(p.x), 0, image.width - 1), y = std::clamp(int(p.y), 0, image.height - 1);
  const std::size_t i = 4 * (std::size_t(y) * std::size_t(image.width) + std::size_t(x));
  return glm::vec3(image.rgba[i], image.rgba[i + 1], image.rgba[i + 2]) / 255.0f;
}

float luminance(glm::vec3 c) { return glm::dot(c, glm::vec3(0.2126f, 0.7152f, 0.0722f)); }

TEST(Countdown, TheDigitsReadAlikeOnEveryCourse) {
  std::vector<glm::vec3> surrounds;
  for (int course = 1; course <= 9; ++course) {
    const std::string name = fmt::format("_1Player_Map_{}", course);
    SCOPED_TRACE(name);
    playtest::Options options;
    options.scene = name;
    playtest::Playtest play(options);
    eng::Engine& engine = play.engine();
    const eng::Object* two = engine.scene().find("StarterTimer_");
    ASSERT_NE(two, nullptr);
    const auto* digit = two->get<eng::Label>();
    // Until the "2" has popped up in full.
    for (int frame = 0; frame < 240 && (digit->effectiveAlpha() < 0.99f || two->localScale().x < 0.95f);
         ++frame)
      ok(play, {{"cmd", "run"}, {"frames", 1}});
    ASSERT_GE(digit->effectiveAlpha(), 0.99f);
    const eng::Object* badge = two->findChild("Badge");
    ASSERT_NE(badge, nullptr);
    const glm::vec4 disc = badge->get<eng::Sprite>()->canvasRect();
    const glm::vec2 centre = (glm::vec2(disc) + glm::vec2(disc.z, disc.w)) / 2.0f;
    const float radius = (disc.z - disc.x) / 2;
    const eng::Image picture = engine.screenshot();
    const eng::Ui& ui = engine.ui();
    // Beside the digit, inside the disc: the disc's face, left and right.
    glm::vec3 surround(0);
    for (const float side : {-0.8f, 0.8f})
      surround += pixelAt(picture, ui.toPixel(centre + glm::vec2(side * radius, 0))) / 2.0f;
    // The digit's face: the brightest point on the row through its middle.
    float brightest = 0;
    for (float x = -0.5f; x <= 0.5f; x += 0.02f)
      brightest =
          std::max(brightest, luminance(pixelAt(picture, ui.toPixel(centre + glm::vec2(x * radius, 0)))));
    EXPECT_GT(brightest - luminance(surround), 0.4f) << "the digit stands out from what lies beside it";
    surrounds.push_back(surround);
  }
  for (const glm::vec3& s : surrounds)
    EXPECT_LT(glm::distance(s, surrounds.front()), 0.12f) << "each course shows the digit on the same face";
}

}  // namespace
}  // namespace scenes
