// The street map's city: the road and its paint, the pavements, the houses on both sides, the
// tunnel the traffic comes out of, and the lamps, lights, trees and bus stop along the way. Only
// the floor, the house fronts and the crossing's ends collide.
#include "scenes/maps/street_city.h"

#include <cmath>
#include <memory>
#include <string>

#include <fmt/format.h>

#include "engine/physics/collider.h"
#include "engine/render/mesh_kit.h"
#include "ragdoll/ragdoll_layers.h"
#include "scenes/kit/palette.h"
#include "scenes/kit/props.h"
#include "scenes/maps/street_layout.h"

namespace scenes::street {
namespace {

namespace pal = palette;
using eng::kit::MeshBuilder;
using eng::kit::roundedBox;

constexpr float kFarEnd = -80, kNearEnd = 45;  // how far the road is drawn
constexpr glm::vec4 kPavement = pal::rgb(206, 200, 190);
constexpr glm::vec4 kKerb = pal::rgb(232, 228, 220);
constexpr glm::vec4 kLineYellow = pal::rgb(250, 206, 60);
constexpr glm::vec4 kTunnelDark = pal::rgb(22, 24, 34);
constexpr glm::vec4 kWindowFrame = pal::rgb(250, 246, 236);
constexpr glm::vec4 kAwnings[] = {pal::rgb(60, 150, 140), pal::rgb(236, 140, 60), pal::rgb(150, 90, 170),
                                  pal::rgb(80, 130, 210)};
constexpr glm::vec4 kWalls[] = {pal::kWallCream,         pal::kWallBrick,         pal::rgb(150, 190, 200),
                                pal::rgb(236, 200, 120), pal::rgb(200, 160, 190), pal::rgb(170, 190, 140)};

using props::share;

/// A box between two corners, for slabs and strips that are easier to give by their extent.
/// Houses and blocks stand several units from the camera at the nearest: one step of round on
/// their edges reads as well as three.
void slab(MeshBuilder& m, glm::vec3 low, glm::vec3 high, glm::vec4 colour, float radius = 0) {
  m.add(roundedBox(high - low, radius, colour, 1), (low + high) * 0.5f);
}

void buildRoad(eng::Scene& scene) {
  MeshBuilder m;
  slab(m, {kNearFacade - 30, -0.3f, kFarEnd}, {kFarFacade + 30, -0.02f, kNearEnd}, pal::kAsphalt);
  // Pavements, raised a little, with a pale kerb at the road.
  slab(m, {kNearFacade, -0.1f, kFarEnd}, {kNearKerb, 0.0f, kNearEnd}, kPavement);
  slab(m, {kNearKerb - 0.4f, -0.1f, kFarEnd}, {kNearKerb, 0.02f, kNearEnd}, kKerb);
  slab(m, {kBayOuter, -0.1f, kFarEnd}, {kFarFacade, 0.0f, kNearEnd}, kPavement);
  slab(m, {kBayOuter, -0.1f, kFarEnd}, {kBayOuter + 0.4f, 0.02f, kNearEnd}, kKerb);
  // Paint: the double yellow middle, dashes between lanes of one way, the edges and the bay.
  for (float x : {-0.18f, 0.18f})
    slab(m, {x - 0.08f, -0.02f, kFarEnd}, {x + 0.08f, 0.0f, kNearEnd}, kLineYellow);
  for (float x : {-9.0f, -4.5f, 4.5f, 9.0f})
    for (float z = kFarEnd; z < kNearEnd; z += 6)
      if (std::abs(z + 1.5f) > 5) slab(m, {x - 0.1f, -0.02f, z}, {x + 0.1f, 0.0f, z + 3}, pal::kRoadLine);
  for (float x : {kNearKerb + 0.3f, kRoadHalf})
    slab(m, {x - 0.1f, -0.02f, kFarEnd}, {x + 0.1f, 0.0f, kNearEnd}, pal::kRoadLine);
  for (float z = kBusAt.z - 5; z <= kBusAt.z + 5; z += 2.5f)  // the bay's zigzag
    slab(m, {kRoadHalf + 0.6f, -0.02f, z}, {kBayOuter - 0.6f, 0.0f, z + 0.25f}, kLineYellow);
  // The zebra crossing, where the players go over.
  for (float x = kNearKerb + 0.9f; x < kRoadHalf - 0.5f; x += 1.5f)
    slab(m, {x, -0.02f, -4}, {x + 0.8f, 0.0f, 4}, pal::kRoadLine);
  props::place(scene, "Road", share(m.build(), 0.05f));

  // One flat floor under everything that is walked on.
  eng::Object& ground = scene.create("Ground");
  ground.setStatic(true);
  ground.setLayer(game::layers::kGround);
  ground.setPosition({(kNearFacade + kFarFacade) / 2, -0.5f, (kFarEnd + kNearEnd) / 2});
  ground.add<eng::BoxCollider>(glm::vec3(kFarFacade - kNearFacade + 60, 1, kNearEnd - kFarEnd))
      .setFriction(1);
}

/// A row of houses along z with their fronts on `facade`, facing the road on `side` (+1: +x).
void buildRow(eng::Scene& scene, float facade, float side, int seed) {
  MeshBuilder m;
  float z = kFarEnd;
  int n = seed;
  while (z < kNearEnd) {
    const float length = 9.0f + float((n * 5) % 7);
    const float height = 9.0f + float((n * 7) % 11);
    const float depth = 14;
    const glm::vec4 wall = kWalls[n % 6];
    const float back = facade - side * depth;
    slab(m, {std::min(facade, back), 0, z + 0.2f}, {std::max(facade, back), height, z + length - 0.2f}, wall,
         0.2f);
    slab(m, {std::min(facade, back) - 0.3f, height, z},
         {std::max(facade, back) + 0.3f, height + 0.6f, z + length}, pal::darker(wall, 0.3f), 0.1f);
    // Windows in rows on the front, a door and an awning at the street.
    for (float y = 4.2f; y < height - 1.5f; y += 3.2f)
      for (float w = z + 1.6f; w < z + length - 1.6f; w += 2.6f) {
        m.add(roundedBox({0.3f, 1.7f, 1.5f}, 0, kWindowFrame), {facade + side * 0.05f, y, w + 0.6f});
        m.add(roundedBox({0.34f, 1.4f, 1.2f}, 0, pal::kGlass), {facade + side * 0.08f, y, w + 0.6f});
      }
    m.add(roundedBox({0.3f, 2.6f, 1.6f}, 0.1f, pal::kWoodDark, 1),
          {facade + side * 0.1f, 1.3f, z + length / 2});
    m.add(roundedBox({2.0f, 0.25f, length * 0.7f}, 0.1f, kAwnings[n % 4], 1),
          {facade + side * 1.0f, 3.1f, z + length / 2}, {0, 0, side * -12});
    m.add(roundedBox({0.3f, 1.3f, length * 0.5f}, 0.05f, pal::kGlass, 1),
          {facade + side * 0.08f, 1.5f, z + length * 0.3f});
    z += length;
    ++n;
  }
  props::place(scene, fmt::format("Houses_{}", seed), share(m.build()));
  // The fronts are walls that nobody walks through.
  eng::Object& front = scene.create(fmt::format("HouseFronts_{}", seed));
  front.setStatic(true);
  front.setPosition({facade - side * 2, 4, (kFarEnd + kNearEnd) / 2});
  front.add<eng::BoxCollider>(glm::vec3(4, 8, kNearEnd - kFarEnd));
}

/// The block across the far end, with the dark mouth the traffic drives in and out of.
void buildTunnel(eng::Scene& scene) {
  MeshBuilder m;
  const float z0 = kTunnelMouth, z1 = kTunnelMouth - 30, top = 20;
  slab(m, {kNearFacade - 14, 0, z1}, {kNearKerb - 0.6f, top, z0}, pal::rgb(236, 200, 120), 0.3f);
  slab(m, {kBayOuter + 0.6f, 0, z1}, {kFarFacade + 14, top, z0}, pal::rgb(236, 200, 120), 0.3f);
  slab(m, {kNearKerb - 1, kTunnelHeight, z1}, {kBayOuter + 1, top, z0}, pal::rgb(226, 186, 104), 0.3f);
  slab(m, {kNearFacade - 15, top, z1 - 1}, {kFarFacade + 15, top + 0.8f, z0 + 1}, pal::kRoofSlate, 0.2f);
  // The mouth: a dark inside that swallows the cars, a stone arch band and lamps along it.
  slab(m, {kNearKerb - 0.6f, 0, z1}, {kBayOuter + 0.6f, kTunnelHeight, z0 - 1.5f}, kTunnelDark);
  slab(m, {kNearKerb - 1.2f, kTunnelHeight, z0}, {kBayOuter + 1.2f, kTunnelHeight + 1, z0 + 0.4f},
       pal::kConcrete, 0.2f);
  for (float x = kNearKerb + 1; x < kBayOuter; x += 3)
    m.add(eng::kit::sphere(0.25f, pal::kLampLight, 8), {x, kTunnelHeight - 0.4f, z0 - 1.3f});
  // Windows on its face toward the crossing.
  for (float y = kTunnelHeight + 3; y < top - 2; y += 3.4f)
    for (float x = kNearFacade - 12; x < kFarFacade + 12; x += 3.2f) {
      m.add(roundedBox({1.8f, 2, 0.3f}, 0, kWindowFrame), {x, y, z0 + 0.05f});
      m.add(roundedBox({1.5f, 1.7f, 0.34f}, 0, pal::kGlass), {x, y, z0 + 0.08f});
    }
  // A big sign over the mouth.
  m.add(roundedBox({14, 2.2f, 0.4f}, 0.3f, pal::rgb(60, 150, 140)), {2, kTunnelHeight + 2.2f, z0 + 0.5f});
  m.add(roundedBox({12.5f, 1.4f, 0.45f}, 0.2f, pal::kRoadLine), {2, kTunnelHeight + 2.2f, z0 + 0.55f});
  props::place(scene, "Tunnel", share(m.build()));
}

/// Lamps, traffic lights, trees, benches and the bus stop along both pavements.
void buildStreetFurniture(eng::Scene& scene, props::PropKit& kit) {
  for (float z : {-22.0f, -8.0f, 10.0f}) {
    props::place(scene, "LampPost", kit.lampPost(6), {.at = {kNearKerb - 1.2f, 0, z}, .yaw = 90});
    props::place(scene, "LampPost", kit.lampPost(6), {.at = {kBayOuter + 1.2f, 0, z - 6}, .yaw = -90});
  }
  for (float z : {-16.0f, 4.0f})
    props::place(scene, "Tree", kit.tree(props::TreeKind::Round, int(z) & 1),
                 {.at = {kNearFacade + 2.5f, 0, z}});
  props::place(scene, "Tree", kit.tree(props::TreeKind::Round, 1), {.at = {kFarFacade - 2.5f, 0, -18}});
  props::place(scene, "Tree", kit.tree(props::TreeKind::Round, 0), {.at = {kFarFacade - 2.5f, 0, 12}});

  // Traffic lights at both ends of the zebra crossing.
  MeshBuilder lights;
  for (glm::vec3 at : {glm::vec3(kNearKerb - 0.9f, 0, -5.2f), glm::vec3(kBayOuter + 0.9f, 0, 5.2f)}) {
    lights.add(eng::kit::cylinder(0.14f, 4.2f, pal::kMetalDark, 10), at + glm::vec3(0, 2.1f, 0));
    lights.add(roundedBox({0.7f, 1.9f, 0.6f}, 0.15f, pal::rgb(40, 44, 52)), at + glm::vec3(0, 4.6f, 0));
    const glm::vec4 bulbs[] = {pal::rgb(240, 60, 50), pal::rgb(250, 190, 40), pal::rgb(80, 220, 90)};
    for (int k = 0; k < 3; ++k)
      lights.add(eng::kit::sphere(0.2f, bulbs[k], 8), at + glm::vec3(0, 5.2f - 0.6f * k, 0.32f));
  }
  props::place(scene, "TrafficLights", share(lights.build(), 0));

  // The bus stop beside the bay: a roof on posts and a bench.
  MeshBuilder stop;
  const glm::vec3 at{kBayOuter + 3.2f, 0, kBusAt.z};
  for (float z : {-2.6f, 2.6f})
    stop.add(eng::kit::cylinder(0.1f, 2.8f, pal::kMetal, 8), at + glm::vec3(0.9f, 1.4f, z));
  stop.add(roundedBox({2.4f, 0.2f, 6}, 0.08f, pal::rgb(60, 150, 140)), at + glm::vec3(0.3f, 2.9f, 0));
  stop.add(roundedBox({0.12f, 2.2f, 5.4f}, 0.04f, pal::kGlass), at + glm::vec3(1.0f, 1.5f, 0));
  stop.add(roundedBox({0.9f, 0.15f, 3.2f}, 0.05f, pal::kWood), at + glm::vec3(0.4f, 0.7f, 0));
  props::place(scene, "BusStop", share(stop.build()));
  for (float z : {-13.0f, 13.0f})
    props::place(scene, "Cone", kit.trafficCone(), {.at = {kBayOuter - 1.5f, 0, z}});
  props::place(scene, "Bench", kit.crate(1.2f), {.at = {kNearFacade + 1.5f, 0, -2}});
  props::place(scene, "Barrel", kit.barrel(), {.at = {kNearFacade + 1.4f, 0, 9}});
}

/// Railings across both pavements at the crossing's ends, and walls nobody sees across the road:
/// the players stay at the crossing, while the cars (moved, not pushed) drive through.
void buildEnds(eng::Scene& scene, props::PropKit& kit) {
  for (float z : {kCrossingFar, kCrossingNear}) {
    props::place(scene, "Railing", kit.fence(kNearKerb - kNearFacade, pal::kMetalDark),
                 {.at = {(kNearFacade + kNearKerb) / 2, 0, z}});
    props::place(scene, "Railing", kit.fence(kFarFacade - kBayOuter, pal::kMetalDark),
                 {.at = {(kFarFacade + kBayOuter) / 2, 0, z}});
    eng::Object& end = scene.create("CrossingEnd");
    end.setStatic(true);
    end.setPosition({(kNearFacade + kFarFacade) / 2, 3, z});
    end.add<eng::BoxCollider>(glm::vec3(kFarFacade - kNearFacade, 6, 1));
  }
}

/// Taller blocks behind the rows, so that the sky line is a city's.
void buildSkyline(eng::Scene& scene) {
  MeshBuilder m;
  for (int k = 0; k < 12; ++k) {
    const float z = -90.0f + 12.0f * float(k);
    const float h = 22.0f + float((k * 7) % 13);
    slab(m, {kNearFacade - 40, 0, z}, {kNearFacade - 24, h, z + 10}, kWalls[(k + 2) % 6], 0.3f);
    slab(m, {kFarFacade + 22, 0, z + 4}, {kFarFacade + 38, h + 4, z + 14}, kWalls[(k + 4) % 6], 0.3f);
  }
  props::place(scene, "Skyline", share(m.build(), 0.3f));
}

}  // namespace

void buildCity(eng::Scene& scene, props::PropKit& kit) {
  buildRoad(scene);
  buildRow(scene, kNearFacade, 1, 0);
  buildRow(scene, kFarFacade, -1, 3);
  buildTunnel(scene);
  buildStreetFurniture(scene, kit);
  buildEnds(scene, kit);
  buildSkyline(scene);
}

}  // namespace scenes::street
