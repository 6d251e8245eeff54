// Fences, lamps, crates, barrels and cones; the kit's cache; and placing a prop in a scene.
#include <fmt/format.h>

#include "engine/physics/collider.h"
#include "engine/render/components.h"
#include "engine/render/mesh_kit.h"
#include "scenes/kit/props.h"

namespace scenes::props {

using namespace eng::kit;
using namespace palette;

eng::MeshPtr PropKit::cached(const std::string& key, const std::function<eng::Mesh()>& build) {
  auto [it, fresh] = cache_.try_emplace(key);
  if (fresh) it->second = std::make_shared<const eng::Mesh>(build());
  return it->second;
}

eng::MeshPtr PropKit::fence(float length, glm::vec4 colour) {
  return cached(fmt::format("fence/{}/{}{}{}", length, colour.x, colour.y, colour.z), [=] {
    constexpr float kPostGap = 2.0f, kPostHeight = 1.2f;
    MeshBuilder b;
    const int posts = std::max(2, static_cast<int>(std::round(length / kPostGap)) + 1);
    for (int i = 0; i < posts; ++i) {
      const float x = -length * 0.5f + length * i / (posts - 1);
      // Posts and rails are a few pixels wide round a field: sharp, they look the same.
      b.add(roundedBox({0.22f, kPostHeight, 0.22f}, 0, colour), {x, kPostHeight * 0.5f, 0});
      b.add(cone(0.16f, 0.2f, colour, 4), {x, kPostHeight, 0}, {0, 45, 0});
    }
    for (float y : {0.45f, 0.9f})
      b.add(roundedBox({length + 0.2f, 0.16f, 0.08f}, 0, darker(colour, 0.1f)), {0, y, -0.14f});
    return tinted(b.build(), glm::vec4(1), 0.25f);
  });
}

eng::MeshPtr PropKit::lampPost(float height) {
  return cached(fmt::format("lamp/{}", height), [=] {
    // A lamp's parts are a few pixels wide in play: its foot and pole in a few sides, its boxes
    // sharp.
    MeshBuilder b;
    b.add(cylinder(0.28f, 0.4f, kMetalDark, 8), {0, 0.2f, 0});
    b.add(cylinder(0.09f, height, kMetalDark, 6), {0, height * 0.5f, 0});
    b.add(roundedBox({0.5f, 0.12f, 0.5f}, 0, kMetalDark), {0, height, 0});
    b.add(roundedBox({0.36f, 0.5f, 0.36f}, 0, kLampLight), {0, height + 0.31f, 0});
    b.add(cone(0.42f, 0.35f, kMetalDark, 4), {0, height + 0.56f, 0}, {0, 45, 0});
    b.add(sphere(0.07f, kGold, 3), {0, height + 0.95f, 0});
    return b.build();
  });
}

eng::MeshPtr PropKit::crate(float side) {
  return cached(fmt::format("crate/{}", side), [=] {
    const float h = side * 0.5f, t = side * 0.12f;
    MeshBuilder b;
    b.add(roundedBox(glm::vec3(side * 0.96f), side * 0.04f, kWood, 1), {0, h, 0});
    // Battens along every edge, darker, standing a little proud of the boards. They are a few
    // pixels wide in play: sharp, they cost a ninth of the triangles and look the same.
    for (float a : {-1.0f, 1.0f})
      for (float c : {-1.0f, 1.0f}) {
        b.add(roundedBox({t, side, t}, 0, kWoodDark), {a * (h - t * 0.4f), h, c * (h - t * 0.4f)});
        b.add(roundedBox({side, t, t}, 0, kWoodDark), {0, h + a * (h - t * 0.4f), c * (h - t * 0.4f)});
        b.add(roundedBox({t, t, side}, 0, kWoodDark), {a * (h - t * 0.4f), h + c * (h - t * 0.4f), 0});
      }
    for (float c : {-1.0f, 1.0f})
      b.add(roundedBox({side * 1.3f, t * 0.8f, t * 0.5f}, 0, kWoodDark), {0, h, c * h}, {0, 0, 45});
    return tinted(b.build(), glm::vec4(1), 0.2f);
  });
}

eng::MeshPtr PropKit::barrel() {
  return cached("barrel", [] {
    MeshBuilder b;
    b.add(lathe({{0.42f, 0}, {0.5f, 0.3f}, {0.54f, 0.6f}, {0.5f, 0.9f}, {0.42f, 1.2f}}, kWood, 16));
    for (auto [y, r] : {std::pair{0.18f, 0.485f}, {0.6f, 0.55f}, {1.02f, 0.485f}})
      b.add(cylinder(r, 0.08f, kMetalDark, 16), {0, y, 0});
    b.add(cylinder(0.36f, 0.03f, kWoodDark, 16), {0, 1.2f, 0});
    return tinted(b.build(), glm::vec4(1), 0.2f);
  });
}

eng::MeshPtr PropKit::trafficCone() {
  return cached("cone", [] {
    // A cone is a dozen pixels across in play: ten sides, and a sharp foot.
    MeshBuilder b;
    b.add(roundedBox({0.8f, 0.1f, 0.8f}, 0, darker(kConeOrange, 0.15f)), {0, 0.05f, 0});
    b.add(cone(0.33f, 1.0f, kConeOrange, 10), {0, 0.1f, 0});
    b.add(lathe({{0.245f, 0.36f}, {0.2f, 0.52f}}, kGoalWhite, 10));
    return b.build();
  });
}

eng::MeshPtr share(eng::Mesh mesh, float gradient) {
  return std::make_shared<const eng::Mesh>(eng::kit::tinted(std::move(mesh), glm::vec4(1), gradient));
}

eng::Object& place(eng::Scene& scene, const std::string& name, eng::MeshPtr mesh, const Placement& placement,
                   eng::Object* parent) {
  eng::Object& object = scene.create(name, parent);
  object.setLocalPosition(placement.at);
  object.setLocalEuler({0, placement.yaw, 0});
  object.setLocalScale(glm::vec3(placement.scale));
  object.setStatic(true);
  if (placement.collision == Collision::Box) {
    const eng::Bounds bounds = mesh->bounds();
    object.add<eng::BoxCollider>(bounds.size()).setCentre(bounds.centre());
  } else if (placement.collision == Collision::Hull) {
    std::vector<glm::vec3> points;
    points.reserve(mesh->vertices.size());
    for (const eng::Vertex& v : mesh->vertices) points.push_back(v.position);
    object.add<eng::HullCollider>(std::move(points));
  }
  object.add<eng::MeshRenderer>(std::move(mesh));
  return object;
}

}  // namespace scenes::props
