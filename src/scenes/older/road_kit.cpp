/*
 * Builds roadside scenery: a road with its markings, a set of car templates, and a row of cottages
 * with trees. The road and the cottages are each gathered into one mesh in local coordinates, and
 * props::place then sets the finished piece at its position and yaw. The cars are objects with
 * bodies and colliders instead, handed back as refs. The functions share only constants, so they
 * can be called in any order, and a cottage's size and colours follow from the seed by arithmetic.
 */
#include "scenes/older/road_kit.h"

#include <array>

#include <fmt/format.h>

#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/components.h"
#include "engine/render/mesh_kit.h"
#include "ragdoll/impact_contact.h"
#include "scenes/kit/palette.h"
#include "scenes/maps/city_cars.h"

namespace scenes::older {
namespace {

namespace pal = palette;
using eng::kit::MeshBuilder;
using eng::kit::roundedBox;

constexpr glm::vec4 kKerbStone = pal::rgb(226, 222, 212);
constexpr glm::vec4 kCentreLine = pal::rgb(250, 206, 60);
constexpr float kDash = 3, kDashGap = 3;

/// Cottage walls and roofs, picked in turn along a row.
constexpr std::array<glm::vec4, 5> kCottageWalls{pal::kWallCream, pal::rgb(186, 214, 226),
                                                 pal::rgb(238, 198, 160), pal::rgb(214, 226, 180),
                                                 pal::rgb(236, 214, 226)};
constexpr std::array<glm::vec4, 3> kCottageRoofs{pal::kRoofRed, pal::kRoofSlate, pal::rgb(150, 96, 70)};

}  // namespace

// The asphalt's top lies at centre.y, and the kerbs stand outside the lanes, which makes the whole
// one unit wider than lanes * laneWidth.
void road(eng::Scene& scene, const std::string& name, glm::vec3 centre, float length, int lanes,
          float laneWidth, bool crosswise) {
  // Built along z; a crosswise road is the same turned a quarter.
  const float width = float(lanes) * laneWidth;
  MeshBuilder m;
  m.add(roundedBox({width, 0.2f, length}, 0, pal::kAsphalt, 1), {0, -0.1f, 0});
  for (float side : {-1.0f, 1.0f})
    m.add(roundedBox({0.5f, 0.26f, length}, 0.08f, kKerbStone, 1), {side * (width / 2 + 0.25f), 0.03f, 0});
  for (int k = 1; k < lanes; ++k) {
    const float x = -width / 2 + float(k) * laneWidth;
    // Only an even count has a lane boundary in the middle: 4 lanes of 5 give x = -5, 0 and 5, and
    // k = 2 gets the double line. An odd count gets dashes alone.
    if (2 * k == lanes) {
      for (float dx : {-0.16f, 0.16f})
        m.add(roundedBox({0.14f, 0.02f, length}, 0, kCentreLine, 1), {x + dx, 0.01f, 0});
      continue;
    }
    // A dash that would reach or pass the road's end is left out: a length of 12 gets dashes from
    // -6 and 0, a length of 9 only the one from -4.5.
    for (float z = -length / 2; z + kDash < length / 2; z += kDash + kDashGap)
      m.add(roundedBox({0.18f, 0.02f, kDash}, 0, pal::kRoadLine, 1), {x, 0.01f, z + kDash / 2});
  }
  props::place(scene, name, props::share(m.build(), 0.03f), {.at = centre, .yaw = crosswise ? 90.0f : 0.0f});
}

std::vector<eng::Ref<eng::Object>> triggerCarTemplates(eng::Scene& scene) {
  static const std::array<cars::Style, 6> kStyles{{
      {cars::Kind::Sedan, pal::rgb(226, 222, 214)},
      {cars::Kind::Sedan, pal::rgb(96, 118, 150)},
      {cars::Kind::Taxi, pal::rgb(250, 190, 40)},
      {cars::Kind::Van, pal::rgb(236, 236, 240)},
      {cars::Kind::Pickup, pal::rgb(120, 150, 108)},
      {cars::Kind::Sedan, pal::rgb(160, 70, 86)},
  }};
  std::vector<eng::Ref<eng::Object>> templates;
  eng::Object& shelf = scene.create("CarTemplates");
  shelf.setPosition({0, -100, 0});
  for (std::size_t n = 0; n < kStyles.size(); ++n) {
    eng::Object& car = cars::build(scene, fmt::format("RoadCar_{}", n), kStyles[n], &shelf);
    const glm::vec3 size = cars::sizeOf(kStyles[n].kind);
    auto& body = car.add<eng::RigidBody>();
    body.setKinematic(true);
    body.setUseGravity(false);
    auto& volume = car.add<eng::BoxCollider>(glm::vec3(size.x, size.y, size.z));
    // The car's origin is at its wheels' level, so the box is raised by half its height to stand
    // on it.
    volume.setCentre({0, size.y / 2, 0});
    volume.setTrigger(true);
    for (eng::Object* part : car.getAllInChildren<eng::Object>(true)) part->setLayer(game::layers::kHazard);
    car.setLayer(game::layers::kHazard);
    car.setActive(false);
    templates.push_back(car.ref());
  }
  return templates;
}

void houseRow(eng::Scene& scene, props::PropKit& kit, glm::vec3 start, float yaw, float length, int seed) {
  // Each cottage: walls, a pitched roof along the row, a door and two windows on the front, a hedge.
  // At low quality the door's and the windows' rounds, a pixel wide there, are sharp.
  const auto row = [&](bool coarse) {
    const float trimRound = coarse ? 0 : 0.08f;
    MeshBuilder m;
    // Both meshes start again from the seed, so the low one shows the same cottages.
    int n = seed;
    // The last cottage may run past the end: length 20 with seed 0 gives widths 7, 10 and 9, which
    // reach 26.
    for (float x = 0; x < length; ++n) {
      const float width = 7 + float(n * 3 % 4);
      const float depth = 7, height = 4 + float(n % 3);
      const glm::vec4 wall = kCottageWalls[std::size_t(n) % kCottageWalls.size()];
      const glm::vec4 roof = kCottageRoofs[std::size_t(n) % kCottageRoofs.size()];
      const float cx = x + width / 2, cz = depth / 2;
      m.add(roundedBox({width - 0.6f, height, depth}, 0.2f, wall, 1), {cx, height / 2, cz});
      const std::vector<glm::vec2> gable{{-depth / 2 - 0.6f, 0}, {depth / 2 + 0.6f, 0}, {0, 3.2f}};
      // The roof takes the full width and the walls 0.6 less, so neighbouring roofs meet over a
      // gap between the walls.
      m.add(eng::kit::extrusion(gable, width, roof, 0.05f), {cx, height, cz}, {0, 90, 0});
      m.add(roundedBox({1.4f, 2.4f, 0.2f}, trimRound, pal::kWoodDark, 1), {cx, 1.2f, -0.05f});
      for (float side : {-1.0f, 1.0f})
        m.add(roundedBox({1.5f, 1.3f, 0.22f}, trimRound, pal::kGlass, 1),
              {cx + side * (width / 4 + 0.4f), 2.3f, -0.05f});
      m.add(roundedBox({width - 1.5f, 0.9f, 0.9f}, 0.35f, pal::kLeaf, 1), {cx, 0.45f, -1.6f});
      x += width;
    }
    return props::share(m.build());
  };
  props::place(scene, fmt::format("Cottages_{}", seed), row(false), {.at = start, .yaw = yaw})
      .get<eng::MeshRenderer>()
      ->lowMesh = row(true);
  // Trees are placed in the scene and not under the row, so their offsets need the row's own turn
  // before start is added.
  const glm::quat turn(glm::radians(glm::vec3(0, yaw, 0)));
  for (float x = 4; x < length; x += 17)
    props::place(scene, "Tree", kit.tree(props::TreeKind::Round, int(x) + seed),
                 {.at = start + turn * glm::vec3(x, 0, -4), .yaw = x * 17});
}

}  // namespace scenes::older
