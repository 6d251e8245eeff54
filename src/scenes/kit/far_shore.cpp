#include "scenes/kit/far_shore.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/render/components.h"
#include "engine/render/mesh_kit.h"
#include "scenes/kit/props.h"

namespace scenes::kit {
namespace {

namespace pal = palette;

constexpr float kTurn = 6.2831853f;
constexpr float kSeaReach = 2.6f;     // the sea's radius, in cliff radii: its rim lies behind them
constexpr float kCliffDepth = 0.35f;  // from the foot to the back of the crests, in cliff radii

/// Keeps its object under the main camera, across and along but never up or down: a ring seen
/// from its middle, as far off wherever the camera goes. A camera that has come down to `lowest`
/// (following a fall) stays there.
class KeepRoundCamera : public eng::Cloneable<KeepRoundCamera> {
 public:
  float lowest = 0;
  void lateUpdate() override {
    if (!camera_.get())
      if (eng::Camera* main = eng::Camera::main(scene())) camera_ = main->object().ref();
    eng::Object* camera = camera_.get();
    if (!camera) return;
    glm::vec3 at = camera->position();
    if (at.y < lowest) {
      at.y = lowest;
      camera->setPosition(at);
    }
    object().setPosition({at.x, object().position().y, at.z});
  }

 private:
  eng::Ref<eng::Object> camera_;
};

/// The cliffs: a ring whose foot stands in the sea at `radius` and whose crests, at least `rise`
/// high, roll round it; faces in rock, tops in land, and a band of surf at the foot.
eng::Mesh cliffRing(const FarShoreLook& look, float radius) {
  constexpr int kAround = 72;
  struct Row {
    float out;     // past the foot, in cliff radii
    float height;  // of the crest's height
    float land;    // how much of the land colour
  };
  constexpr Row kRows[] = {
      {0, -0.04f, 0}, {0.01f, 0.05f, 0}, {0.08f, 0.55f, 0.1f}, {0.2f, 0.9f, 0.7f}, {kCliffDepth, 1, 1}};
  constexpr int kUp = static_cast<int>(std::size(kRows));
  const glm::vec4 surf = pal::lighter(look.water, 0.55f);
  eng::Mesh mesh;
  for (const Row& row : kRows)
    for (int i = 0; i < kAround; ++i) {
      const float a = kTurn * static_cast<float>(i) / kAround;
      // Whole-number wave counts close the ring without a seam; every crest clears `rise`.
      const float wave = 1 + 0.35f * (0.5f + 0.5f * std::sin(3 * a + 0.7f)) +
                         0.25f * (0.5f + 0.5f * std::sin(7 * a + 2.1f)) +
                         0.12f * (0.5f + 0.5f * std::sin(17 * a + 0.4f));
      const float r = radius * (1 + row.out + 0.04f * std::sin(5 * a + 1.3f) * row.out / kCliffDepth);
      const float y = row.height * look.rise * wave;
      glm::vec4 colour = glm::mix(look.cliff, look.land, row.land);
      if (row.height < 0.1f && look.sea) colour = surf;
      // Seen from the middle: the light falls on faces that look in and up.
      const glm::vec3 normal = glm::normalize(glm::vec3(-std::sin(a), 1.2f, -std::cos(a)));
      mesh.vertices.push_back({{std::sin(a) * r, y, std::cos(a) * r}, normal, colour, {}});
    }
  const auto at = [](int up, int i) { return static_cast<std::uint32_t>(up * kAround + i % kAround); };
  for (int up = 0; up + 1 < kUp; ++up)
    for (int i = 0; i < kAround; ++i) {
      // Wound to face the middle, the only place the ring is seen from.
      mesh.indices.insert(mesh.indices.end(), {at(up, i), at(up + 1, i), at(up, i + 1)});
      mesh.indices.insert(mesh.indices.end(), {at(up, i + 1), at(up + 1, i), at(up + 1, i + 1)});
    }
  return mesh;
}

void showPlain(eng::Object& object) {
  if (auto* r = object.get<eng::MeshRenderer>()) {
    r->castShadows = false;
    r->receiveShadows = false;
  }
}

}  // namespace

eng::Object& addFarShore(eng::Scene& scene, const FarShoreLook& look) {
  float radius = look.radius;
  if (radius <= 0) {
    const eng::Sky* sky = scene.findComponent<eng::Sky>();
    const float start = sky ? sky->fogStart : 60, end = sky ? sky->fogEnd : 220;
    radius = start + 0.5f * (end - start);
  }
  eng::Object& shore = scene.create("FarShore");
  shore.setPosition({0, look.level, 0});
  shore.add<KeepRoundCamera>().lowest = look.level + look.cameraClearance;
  if (look.sea) {
    // Flat in colour, so that it shows no slide as it keeps under the camera; a hair below the
    // level, so that a map's own water near by lies over it.
    eng::Object& sea = props::place(
        scene, "FarSea",
        std::make_shared<const eng::Mesh>(eng::kit::cylinder(radius * kSeaReach, 0.1f, look.water, 24)),
        {.at = {0, -0.3f, 0}}, &shore);
    sea.setStatic(false);
    showPlain(sea);
  }
  eng::Object& cliffs =
      props::place(scene, "FarCliffs", props::share(cliffRing(look, radius), 0), {}, &shore);
  cliffs.setStatic(false);
  showPlain(cliffs);
  return shore;
}

}  // namespace scenes::kit
