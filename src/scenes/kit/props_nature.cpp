// Trees, bushes, rocks, clouds and the ring of hills that closes every outdoor map.
#include <array>
#include <cmath>

#include <fmt/format.h>

#include "engine/render/mesh_kit.h"
#include "scenes/kit/props.h"
#include "scenes/kit/props_detail.h"

namespace scenes::props {
namespace {

using namespace eng::kit;
using detail::blend;
using detail::hash01;
using detail::hashSigned;
using namespace palette;

constexpr float kTurn = 6.2831853f;

// The second step is for negative numbers, whose remainder in C++ is negative: -1 gives -1, then
// 6. A variant of 9 gives 2.
int lookOf(int variant) { return (variant % PropKit::kLooks + PropKit::kLooks) % PropKit::kLooks; }

// Trees and bushes stand by the dozen at the edge of play, a few dozen pixels tall: their clumps
// are lumpy already, and a trunk mostly hidden under them needs no bevel. Close up, as in the
// menu, they are turned finer.
constexpr int kClumpRings = 5, kCloseUpClumpRings = 9;
constexpr int kTrunkSegments = 8;

/// `mesh` without the faces that look straight up or down.
eng::Mesh withoutCaps(eng::Mesh mesh) {
  // Only the index list is rebuilt. The caps' vertices stay in the mesh undrawn, so the kept
  // indices remain valid.
  std::vector<std::uint32_t> kept;
  for (std::size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
    // A corner counts as flat when its normal is within about 8 degrees of vertical, up or down.
    // All three must be, so sides and slopes survive.
    const auto flat = [&](std::size_t k) {
      return std::abs(mesh.vertices[mesh.indices[t + k]].normal.y) > 0.99f;
    };
    if (!(flat(0) && flat(1) && flat(2)))
      kept.insert(kept.end(), {mesh.indices[t], mesh.indices[t + 1], mesh.indices[t + 2]});
  }
  mesh.indices = std::move(kept);
  return mesh;
}

/// In play a trunk stands on the ground with its top in the crown: neither end shows.
eng::Mesh trunk(float radius, float height, float bevel, bool closeUp) {
  // The bevel matters only close up; the plain trunk ignores it.
  return closeUp ? cylinder(radius, height, kBark, 10, bevel)
                 : withoutCaps(cylinder(radius, height, kBark, kTrunkSegments));
}

eng::Mesh roundTree(int variant, bool closeUp) {
  // From 0.85 up to 1.15. It moves the clumps' heights but not the trunk: the middle clump sits
  // between 3.06 and 4.14.
  const float grow = 0.85f + 0.3f * hash01(variant, 0);
  MeshBuilder b;
  b.add(trunk(0.32f, 2.6f, 0.08f, closeUp), {0, 1.3f, 0});
  const eng::Mesh branch = cylinder(0.12f, 1.0f, kBark, 6);  // from the trunk into the crown
  b.add(closeUp ? branch : withoutCaps(branch), {0.35f, 2.3f, 0}, {0, 0, -40});
  struct Clump {
    glm::vec3 at;
    float radius;
  };
  const Clump clumps[] = {{{0, 3.6f, 0}, 1.55f},
                          {{0.95f, 3.1f, 0.3f}, 1.15f},
                          {{-0.9f, 3.2f, -0.35f}, 1.1f},
                          {{0.2f, 4.55f, 0.1f}, 1.05f},
                          {{-0.2f, 3.3f, 0.9f}, 1.0f}};
  int i = 0;
  for (const Clump& clump : clumps) {
    // Stepping i here gives indices 1 to 5, and the stretch below uses 11 to 15. Index 0 is taken
    // by grow; a shared index would tie two traits to one number.
    const glm::vec4 leaf = blend(kLeaf, kLeafLight, hash01(variant, ++i));
    b.add(sphere(clump.radius, leaf, closeUp ? kCloseUpClumpRings : kClumpRings),
          clump.at * glm::vec3(1, grow, 1), {}, glm::vec3(1, 0.9f + 0.15f * hash01(variant, 10 + i), 1));
  }
  return tinted(b.build(), glm::vec4(1), 0.35f);
}

eng::Mesh pineTree(int variant, bool closeUp) {
  // Up to 1.2, and applied to tier heights and bases alike, so the tiers keep overlapping in
  // proportion. Even then the lowest base, 1.1 * 1.2 = 1.32, stays under the trunk's top at 1.6.
  const float grow = 0.85f + 0.35f * hash01(variant, 1);
  MeshBuilder b;
  b.add(trunk(0.28f, 1.6f, 0.06f, closeUp), {0, 0.8f, 0});
  const float tiers[][3] = {
      {2.0f, 2.4f, 1.1f}, {1.6f, 2.2f, 2.3f}, {1.15f, 2.0f, 3.5f}};  // radius, height, base
  int i = 0;
  for (const auto& t : tiers) {
    const glm::vec4 needles = blend(kPine, darker(kPine, 0.2f), hash01(variant, ++i));
    // A nine-sided cone repeats every 40 degrees, so 20 more per tier sets its corners over the
    // flats of the tier below.
    b.add(cone(t[0], t[1] * grow, needles, 9), {0, t[2] * grow, 0}, {0, 20.0f * i, 0});
  }
  return tinted(b.build(), glm::vec4(1), 0.4f);
}

}  // namespace

eng::MeshPtr PropKit::tree(TreeKind kind, int variant, bool closeUp) {
  variant = lookOf(variant);
  const bool pine = kind == TreeKind::Pine;
  // The key must name everything the shape depends on, or two different trees would share one
  // mesh. The variant is wrapped first, so 2 and 9 meet in one entry.
  return cached(fmt::format("tree/{}/{}/{}", pine, variant, closeUp),
                [=] { return pine ? pineTree(variant, closeUp) : roundTree(variant, closeUp); });
}

eng::MeshPtr PropKit::bush(int variant) {
  variant = lookOf(variant);
  return cached(fmt::format("bush/{}", variant), [variant] {
    MeshBuilder b;
    for (int i = 0; i < 4; ++i) {
      // Quarter turns plus up to one radian, less than the spacing of about 1.57, so the clumps
      // never swap places.
      const float a = kTurn * i / 4 + hash01(variant, i);
      const float r = 0.55f + 0.25f * hash01(variant, 10 + i);
      // Centred at 0.8 of its radius, each clump dips below the ground: at r = 0.8 it reaches 0.16
      // under, so no gap shows.
      b.add(sphere(r, blend(kLeaf, kGrassDark, hash01(variant, 20 + i)), kClumpRings),
            {std::cos(a) * 0.45f, r * 0.8f, std::sin(a) * 0.45f});
    }
    b.add(sphere(0.7f, kLeaf, kClumpRings), {0, 0.8f, 0});
    for (int i = 0; i < 5; ++i) {
      const float a = kTurn * hash01(variant, 30 + i);
      // Even numbers are white: three white flowers and two pink.
      const glm::vec4 petal = i % 2 ? kFlowerPink : kFlowerWhite;
      b.add(roundedBox(glm::vec3(0.16f), 0, petal),  // a dab of colour a pixel or two across
            {std::cos(a) * 0.7f, 0.9f + 0.4f * hash01(variant, 40 + i), std::sin(a) * 0.7f}, {20, 45, 0});
    }
    return tinted(b.build(), glm::vec4(1), 0.35f);
  });
}

eng::MeshPtr PropKit::rock(int variant) {
  variant = lookOf(variant);
  return cached(fmt::format("rock/{}", variant), [variant] {
    MeshBuilder b;
    for (int i = 0; i < 3; ++i) {
      // The stones shrink to 1, 0.75 and 0.5 of full size, and their bevels with them.
      const float s = 1.0f - 0.25f * i;
      const glm::vec3 size{1.4f * s, 0.9f * s, 1.1f * s};
      const glm::vec4 stone = blend(kRock, kRockDark, hash01(variant, i));
      b.add(
          roundedBox(size, 0.22f * s, stone, 2),
          {hashSigned(variant, 10 + i) * 0.5f, size.y * 0.4f, hashSigned(variant, 20 + i) * 0.4f},
          {hashSigned(variant, 30 + i) * 18, hash01(variant, 40 + i) * 90, hashSigned(variant, 50 + i) * 18});
    }
    return tinted(b.build(), glm::vec4(1), 0.3f);
  });
}

eng::MeshPtr PropKit::cloud(int variant) {
  return cached(fmt::format("cloud/{}", variant), [variant] {
    MeshBuilder b;
    constexpr int kPuffs = 6;
    for (int i = 0; i < kPuffs; ++i) {
      const float x = (i - (kPuffs - 1) * 0.5f) * 1.3f;
      // Outer puffs are smaller: at x = 3.25 the radius loses 0.39, at x = 0.65 only 0.08, so the
      // cloud tapers at both ends.
      const float r = 1.3f + 0.9f * hash01(variant, i) - std::abs(x) * 0.12f;
      b.add(sphere(r, kCloud, 7), {x, r * 0.35f, hashSigned(variant, 10 + i) * 0.6f}, {}, {1, 0.75f, 1});
    }
    return tinted(b.build(), glm::vec4(1), 0.12f);
  });
}

eng::MeshPtr PropKit::hillRing(float innerRadius, float outerRadius, glm::vec4 colour) {
  return cached(
      fmt::format("hills/{}/{}/{}{}{}", innerRadius, outerRadius, colour.x, colour.y, colour.z), [=] {
        // Round the ring the crests need the steps; out from the middle the slope is smooth.
        constexpr int kAround = 120, kOut = 12;
        // Radii of 60 and 260 give 200 * 0.35 = 70. The outer radius must exceed the inner one, or
        // the faces have no area and no usable normal.
        const float rise = (outerRadius - innerRadius) * 0.35f;  // how high the far rim stands
        eng::Mesh mesh;
        for (int j = 0; j <= kOut; ++j) {
          const float t = static_cast<float>(j) / kOut;
          const float radius = innerRadius + (outerRadius - innerRadius) * t;
          for (int i = 0; i < kAround; ++i) {
            const float a = kTurn * i / kAround;
            // Whole-number wave counts close the ring without a seam.
            const float wave = 0.85f + 0.18f * std::sin(3 * a + 0.7f) + 0.1f * std::sin(7 * a + 2.1f) +
                               0.05f * std::sin(13 * a + t * 5);
            // The inner edge is sunk to -0.3, under the ground, to hide the join. Beyond it the
            // power of 1.3 starts the slope gently.
            const float height =
                t <= 0 ? -0.3f : rise * std::pow(t, 1.3f) * wave + 0.6f * std::sin(t * 9 + a * 5) * t;
            const float shade = 0.5f + 0.5f * std::sin(5 * a + t * 7) * std::sin(11 * a);
            glm::vec4 c = blend(colour, darker(colour, 0.22f), 0.5f * shade + 0.3f * t);
            // Negative half-waves are cut to zero, so light streaks appear only on the crests and
            // reach at most 30% of the way to the lighter shade.
            c = blend(c, lighter(colour, 0.15f), 0.3f * std::max(0.0f, std::sin(17 * a + t * 3)));
            mesh.vertices.push_back(
                {{std::sin(a) * radius, height, std::cos(a) * radius}, {0, 1, 0}, c, {t, a}});
          }
        }
        // The step wraps: step 120 is step 0 again, so the last strip joins the first and shares
        // its vertices.
        auto at = [](int ring, int step) {
          return static_cast<std::uint32_t>(ring * kAround + step % kAround);
        };
        for (int j = 0; j < kOut; ++j)
          for (int i = 0; i < kAround; ++i)
            for (auto [a, b, c] : {std::array{at(j, i), at(j, i + 1), at(j + 1, i)},
                                   std::array{at(j, i + 1), at(j + 1, i + 1), at(j + 1, i)}}) {
              const glm::vec3 pa = mesh.vertices[a].position, pb = mesh.vertices[b].position,
                              pc = mesh.vertices[c].position;
              // At angle 0 the next step runs along +x and the next ring along +z; their cross
              // product points down, so the last two corners are swapped.
              if (glm::cross(pb - pa, pc - pa).y < 0) std::swap(b, c);  // up is outward
              mesh.indices.insert(mesh.indices.end(), {a, b, c});
            }
        // Smooth normals: each vertex takes the sum of its faces' normals.
        std::vector<glm::vec3> normals(mesh.vertices.size(), glm::vec3(0));
        for (std::size_t k = 0; k + 2 < mesh.indices.size(); k += 3) {
          const auto a = mesh.indices[k], b = mesh.indices[k + 1], c = mesh.indices[k + 2];
          const glm::vec3 n = glm::cross(mesh.vertices[b].position - mesh.vertices[a].position,
                                         mesh.vertices[c].position - mesh.vertices[a].position);
          // The cross product's length is twice the face's area, so large faces weigh more in the
          // sum.
          for (auto v : {a, b, c}) normals[v] += n;
        }
        // After the swap no face normal points down, so the sums cannot cancel to zero. This
        // replaces the upright normal each vertex began with.
        for (std::size_t v = 0; v < normals.size(); ++v) mesh.vertices[v].normal = glm::normalize(normals[v]);
        return mesh;
      });
}

}  // namespace scenes::props
