// The furniture of a sports ground: stands with a crowd, goals, flags and the arena floor.
#include <cmath>

#include <fmt/format.h>

#include "engine/render/mesh_kit.h"
#include "scenes/kit/props.h"
#include "scenes/kit/props_detail.h"

namespace scenes::props {
namespace {

using namespace eng::kit;
using detail::hash01;
using namespace palette;

constexpr float kTurn = 6.2831853f;
constexpr float kTierRise = 0.6f;
constexpr float kTierDepth = 1.15f;
constexpr float kSeatSpacing = 0.8f;
/// Roughly one seat in eight stays empty, so that the crowd does not look printed.
constexpr float kEmptySeatChance = 0.12f;

/// A little seated fan: body, head, and an arm raised now and then. There are hundreds, a few
/// pixels tall each: the body and head are spheres of three rings, the body stretched, the hair is
/// the crown of the head, and the arm a thin box.
void addFan(MeshBuilder& b, glm::vec3 seat, int seed) {
  constexpr int kShirts = sizeof(kCrowdShirts) / sizeof(kCrowdShirts[0]);
  constexpr int kSkins = sizeof(kSkinTones) / sizeof(kSkinTones[0]);
  constexpr int kHairs = sizeof(kHair) / sizeof(kHair[0]);
  const glm::vec4 shirt = kCrowdShirts[static_cast<int>(hash01(seed, 1) * kShirts) % kShirts];
  const glm::vec4 skin = kSkinTones[static_cast<int>(hash01(seed, 2) * kSkins) % kSkins];
  const glm::vec4 hair = kHair[static_cast<int>(hash01(seed, 3) * kHairs) % kHairs];
  const float height = 0.9f + 0.2f * hash01(seed, 4);
  constexpr int kRings = 3;
  b.add(sphere(0.24f, shirt, kRings), seat + glm::vec3(0, 0.38f, 0), {}, {1, 1 + 0.46f * height, 1});
  // The hair: the top of the head, and its back and sides, away from the pitch (-z).
  constexpr float kHeadRadius = 0.25f;
  eng::Mesh head = sphere(kHeadRadius, skin, kRings);
  for (eng::Vertex& v : head.vertices)
    if (v.position.y > 0.9f * kHeadRadius || (v.position.y > 0 && v.position.z > -0.01f)) v.colour = hair;
  b.add(head, seat + glm::vec3(0, 0.8f + 0.1f * height, 0.02f));
  if (hash01(seed, 5) < 0.3f)  // cheering: an arm two pixels wide, a stick will do
    b.add(roundedBox({0.14f, 0.5f, 0.14f}, 0, skin), seat + glm::vec3(0.26f, 0.95f, 0), {0, 0, -20});
}

}  // namespace

eng::MeshPtr PropKit::stand(float width, int rows) {
  return cached(fmt::format("stand/{}/{}", width, rows), [=] {
    MeshBuilder b;
    int seed = 0;
    for (int row = 0; row < rows; ++row) {
      const float top = (row + 1) * kTierRise, z = row * kTierDepth;
      // Tiers and benches are long and low: their edges hide under the crowd, so they are sharp.
      b.add(roundedBox({width, top, kTierDepth}, 0, row % 2 ? kStandStep : lighter(kStandStep, 0.3f)),
            {0, top * 0.5f, z});
      b.add(roundedBox({width - 0.2f, 0.16f, 0.42f}, 0, kStandSeat), {0, top + 0.08f, z + 0.18f});
      const int seats = static_cast<int>(width / kSeatSpacing);
      for (int s = 0; s < seats; ++s) {
        ++seed;
        if (hash01(seed, 0) < kEmptySeatChance) continue;
        const float x = (s - (seats - 1) * 0.5f) * kSeatSpacing;
        addFan(b, {x, top, z + 0.12f}, seed);
      }
    }
    // A back wall and a striped canopy close the stand, so that it reads as a building. Their
    // rounds would be a pixel wide: sharp.
    const float backZ = rows * kTierDepth - kTierDepth * 0.5f, wallTop = rows * kTierRise + 2.6f;
    b.add(roundedBox({width + 0.4f, wallTop, 0.3f}, 0, kStandSeat), {0, wallTop * 0.5f, backZ + 0.15f});
    constexpr int kStripes = 8;
    const float stripe = (width + 0.8f) / kStripes;
    for (int i = 0; i < kStripes; ++i)
      b.add(roundedBox({stripe, 0.18f, 2.6f}, 0, i % 2 ? kGoalWhite : kFlagRed),
            {(i - (kStripes - 1) * 0.5f) * stripe, wallTop, backZ - 1.1f}, {-12, 0, 0});
    for (float side : {-1.0f, 1.0f})
      b.add(roundedBox({0.3f, wallTop, rows * kTierDepth}, 0, kStandSeat),
            {side * (width * 0.5f + 0.15f), wallTop * 0.5f, backZ - rows * kTierDepth * 0.5f + 0.15f});
    return tinted(b.build(), glm::vec4(1), 0.2f);
  });
}

eng::MeshPtr PropKit::goal(float width, float height, float depth, glm::vec4 frame) {
  return cached(fmt::format("goal/{}/{}/{}/{}{}{}", width, height, depth, frame.x, frame.y, frame.z), [=] {
    constexpr float kPost = 0.12f, kCord = 0.025f, kMesh = 0.45f;
    MeshBuilder b;
    const float hw = width * 0.5f;
    for (float side : {-1.0f, 1.0f}) {
      b.add(cylinder(kPost, height, frame, 10, 0.03f), {side * hw, height * 0.5f, 0});
      b.add(cylinder(kPost * 0.6f, height, darker(frame, 0.15f), 8), {side * hw, height * 0.5f, depth});
      // The side bar slopes from the crossbar's end down to the back.
      const glm::vec3 from{side * hw, height, 0}, to{side * hw, height, depth};
      b.add(cylinder(kPost * 0.6f, depth, darker(frame, 0.15f), 8), (from + to) * 0.5f, {90, 0, 0});
    }
    b.add(cylinder(kPost, width + kPost * 2, frame, 10, 0.03f), {0, height, 0}, {0, 0, 90});
    b.add(cylinder(kPost * 0.6f, width, darker(frame, 0.15f), 8), {0, height, depth}, {0, 0, 90});
    // The net: thin cords on the back, the roof and both sides.
    const glm::vec4 net = kNet;
    for (float x = -hw; x <= hw + 1e-3f; x += kMesh) {
      b.add(roundedBox({kCord, height, kCord}, 0, net, 0), {x, height * 0.5f, depth});
      b.add(roundedBox({kCord, kCord, depth}, 0, net, 0), {x, height, depth * 0.5f});
    }
    for (float y = 0; y <= height + 1e-3f; y += kMesh) {
      b.add(roundedBox({width, kCord, kCord}, 0, net, 0), {0, y, depth});
      for (float side : {-1.0f, 1.0f})
        b.add(roundedBox({kCord, kCord, depth}, 0, net, 0), {side * hw, y, depth * 0.5f});
    }
    for (float z = 0; z <= depth + 1e-3f; z += kMesh) {
      b.add(roundedBox({width, kCord, kCord}, 0, net, 0), {0, height, z});
      for (float side : {-1.0f, 1.0f})
        b.add(roundedBox({kCord, height, kCord}, 0, net, 0), {side * hw, height * 0.5f, z});
    }
    return b.build();
  });
}

eng::MeshPtr PropKit::flag(glm::vec4 cloth, float height) {
  return cached(fmt::format("flag/{}{}{}/{}", cloth.x, cloth.y, cloth.z, height), [=] {
    // The foot, the pole and its knob are a few pixels wide at the edge of play: a few sides each,
    // and no bevel.
    MeshBuilder b;
    b.add(cylinder(0.25f, 0.3f, kMetalDark, 8), {0, 0.15f, 0});
    b.add(cylinder(0.07f, height, kMetal, 6), {0, height * 0.5f, 0});
    b.add(sphere(0.14f, kGold, 4), {0, height + 0.08f, 0});
    // The cloth: strips that follow a wave, so that it looks caught by the wind.
    constexpr int kStrips = 10;
    constexpr float kLength = 1.8f, kDrop = 1.1f;
    const float strip = kLength / kStrips;
    for (int i = 0; i < kStrips; ++i) {
      const float x = 0.07f + (i + 0.5f) * strip;
      const float wave = std::sin(i * 0.8f) * 0.14f * (i + 1) / kStrips;
      const float slope = std::cos(i * 0.8f) * 0.8f * 0.14f / strip * 57.3f * (i + 1) / kStrips;
      const glm::vec4 shade = i % 2 ? cloth : darker(cloth, 0.08f);
      b.add(roundedBox({strip * 1.08f, kDrop, 0.05f}, 0, shade, 0),
            {x, height - kDrop * 0.5f - 0.05f - i * 0.012f, wave}, {0, -slope * 0.3f, 0});
    }
    return b.build();
  });
}

eng::MeshPtr PropKit::arenaFloor(glm::vec2 size, glm::vec4 colour, float cornerRadius) {
  return cached(
      fmt::format("floor/{}/{}/{}{}{}/{}", size.x, size.y, colour.x, colour.y, colour.z, cornerRadius), [=] {
        constexpr float kThickness = 0.6f, kRim = 0.5f;
        auto outline = [](glm::vec2 s, float r) {
          std::vector<glm::vec2> points;
          constexpr int kCorner = 8;
          const glm::vec2 half = s * 0.5f;
          r = std::min(r, std::min(half.x, half.y));
          const glm::vec2 centres[] = {{half.x - r, half.y - r},
                                       {-half.x + r, half.y - r},
                                       {-half.x + r, -half.y + r},
                                       {half.x - r, -half.y + r}};
          for (int corner = 0; corner < 4; ++corner)
            for (int i = 0; i <= kCorner; ++i) {
              const float a = kTurn * 0.25f * (corner + static_cast<float>(i) / kCorner);
              points.push_back(centres[corner] + r * glm::vec2(std::cos(a), std::sin(a)));
            }
          return points;
        };
        MeshBuilder b;
        // Lying flat: the outline's y becomes the world's z, and the slab's top sits at y = 0.
        b.add(extrusion(outline(size, cornerRadius), kThickness, darker(colour, 0.25f), 0.12f),
              {0, -kThickness * 0.5f - 0.06f, 0}, {90, 0, 0});
        b.add(extrusion(outline(size - 2 * kRim, cornerRadius - kRim), 0.2f, colour, 0.06f), {0, -0.1f, 0},
              {90, 0, 0});
        return b.build();
      });
}

eng::MeshPtr PropKit::pitchLines(glm::vec2 size, glm::vec4 paint) {
  return cached(fmt::format("lines/{}/{}/{}{}{}", size.x, size.y, paint.x, paint.y, paint.z), [=] {
    constexpr float kWidth = 0.16f, kThick = 0.02f;
    constexpr int kArcs = 48;
    MeshBuilder b;
    const glm::vec2 half = size * 0.5f;
    for (float side : {-1.0f, 1.0f}) {
      b.add(roundedBox({size.x, kThick, kWidth}, 0, paint, 0), {0, 0, side * half.y});
      b.add(roundedBox({kWidth, kThick, size.y}, 0, paint, 0), {side * half.x, 0, 0});
    }
    b.add(roundedBox({size.x, kThick, kWidth}, 0, paint, 0));
    const float radius = std::min(size.x, size.y) * 0.18f;
    const float piece = kTurn * radius / kArcs * 1.1f;
    for (int i = 0; i < kArcs; ++i) {
      const float a = kTurn * i / kArcs;
      b.add(roundedBox({piece, kThick, kWidth}, 0, paint, 0), {std::cos(a) * radius, 0, std::sin(a) * radius},
            {0, -glm::degrees(a) + 90, 0});
    }
    b.add(cylinder(kWidth * 1.2f, kThick, paint, 12));
    return b.build();
  });
}

}  // namespace scenes::props
