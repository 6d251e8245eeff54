#include "scenes/maps/guns_dressing.h"

#include <cmath>
#include <vector>

#include "scenes/kit/palette.h"
#include "scenes/maps/guns_arena.h"

namespace scenes::guns {
namespace {

namespace pal = palette;
namespace kit = eng::kit;

const glm::vec4 kTyre = pal::rgb(50, 50, 58);
const glm::vec4 kWire = pal::rgb(92, 96, 108);
const glm::vec4 kAmmoOlive = pal::rgb(98, 110, 64);
const glm::vec4 kAmmoBand = pal::rgb(240, 200, 60);

constexpr float kBagLength = 0.95f, kBagRadius = 0.26f;

/// A ring of `radius` about the y axis, of wire about `thickness` thick: a pixel in play, so three
/// sides, a little fatter than four would be so that it shows as wide.
eng::Mesh ring(float radius, float thickness, glm::vec4 colour, int segments) {
  std::vector<glm::vec2> profile;
  constexpr int kAround = 3;
  for (int k = 0; k <= kAround; ++k) {
    const float a = glm::radians(360.0f * float(k) / kAround);
    profile.emplace_back(radius + thickness * std::cos(a), thickness * std::sin(a));
  }
  return kit::lathe(profile, colour, segments);
}

}  // namespace

eng::MeshPtr watchtower(glm::vec4 roof) {
  constexpr float kLegs = 8;
  kit::MeshBuilder b;
  for (float x : {-1.2f, 1.2f})
    for (float z : {-1.2f, 1.2f})
      b.add(kit::roundedBox({0.3f, kLegs + 0.2f, 0.3f}, 0, pal::kWoodDark), {x * 1.12f, kLegs / 2, z * 1.12f},
            {-z * 3, 0, x * 3});
  // Crossed braces on every side, and a ladder up the front.
  for (int side = 0; side < 4; ++side)
    for (float y : {2.2f, 5.4f})
      for (float lean : {-35.0f, 35.0f}) {
        const float yaw = 90.0f * float(side);
        const glm::vec3 out{1.3f * std::sin(glm::radians(yaw)), y, 1.3f * std::cos(glm::radians(yaw))};
        b.add(kit::roundedBox({3.1f, 0.16f, 0.12f}, 0, pal::kWood), out, {0, yaw, lean});
      }
  for (float x : {-0.4f, 0.4f})
    b.add(kit::roundedBox({0.1f, kLegs, 0.1f}, 0, pal::kWood), {x, kLegs / 2, 1.7f}, {-8, 0, 0});
  for (float y = 0.6f; y < kLegs; y += 0.7f)
    b.add(kit::roundedBox({0.8f, 0.08f, 0.1f}, 0, pal::kWood),
          {0, y, 1.7f - (kLegs / 2 - y) * 0.14f + 0.56f});
  b.add(kit::roundedBox({3.6f, 0.3f, 3.6f}, 0.06f, pal::kWoodDark, 1), {0, kLegs, 0});
  b.add(kit::roundedBox({3.4f, 1.2f, 3.4f}, 0.1f, pal::kWood, 1), {0, kLegs + 0.75f, 0});
  for (float x : {-1.6f, 1.6f})
    for (float z : {-1.6f, 1.6f})
      b.add(kit::roundedBox({0.16f, 1.6f, 0.16f}, 0, pal::kWoodDark), {x, kLegs + 2.1f, z});
  b.add(kit::cone(2.8f, 1.6f, roof, 4), {0, kLegs + 2.8f, 0}, {0, 45, 0});
  return shareMesh(b);
}

/// One bag along y: a five-sided lump whose ends turn in two bends, each gentle enough to shade
/// smooth. A bag is a dozen pixels in play, where the capsule's rounder ends only added triangles.
eng::Mesh sandbag(glm::vec4 colour) {
  const float h = kBagLength / 2, r = kBagRadius;
  return kit::lathe({{0, -h},
                     {0.6f * r, -h + 0.12f * r},
                     {r, -h + 0.6f * r},
                     {r, h - 0.6f * r},
                     {0.6f * r, h - 0.12f * r},
                     {0, h}},
                    colour, 5);
}

eng::MeshPtr sandbagWall(float length, int rows, glm::vec4 colour) {
  kit::MeshBuilder b;
  const eng::Mesh bags[] = {sandbag(colour), sandbag(pal::lighter(colour, 0.08f))};
  for (int row = 0; row < rows; ++row) {
    const float shift = row % 2 ? kBagLength / 2 : 0;
    for (float x = -length / 2 + shift; x <= length / 2 - kBagLength / 2; x += kBagLength)
      b.add(bags[row % 2], {x + kBagLength / 2, kBagRadius + float(row) * kBagRadius * 1.7f, 0}, {0, 0, 90},
            {1, 1, 1.5f});
  }
  return shareMesh(b);
}

eng::MeshPtr barbedFence(float length) {
  constexpr float kPostGap = 3;
  kit::MeshBuilder b;
  const int posts = std::max(2, int(std::round(length / kPostGap)) + 1);
  const float gap = length / float(posts - 1);
  for (int i = 0; i < posts; ++i) {
    const float x = -length / 2 + gap * float(i);
    b.add(kit::roundedBox({0.14f, 1.4f, 0.14f}, 0, pal::kWoodDark), {x, 0.65f, 0}, {8, 0, 0});
  }
  // Loops of wire a little tilted, so that the row reads as one coil.
  for (float x = -length / 2 + 0.3f; x < length / 2; x += 0.7f)
    b.add(ring(0.45f, 0.05f, kWire, 6), {x, 0.5f, 0}, {0, 28, 90});
  for (float y : {0.3f, 0.95f}) b.add(kit::roundedBox({length, 0.03f, 0.03f}, 0, kWire), {0, y, 0.05f});
  return shareMesh(b, 0.1f);
}

eng::MeshPtr tyreHeap(int tyres) {
  kit::MeshBuilder b;
  for (int k = 0; k < tyres; ++k) {
    const float y = 0.2f + 0.36f * float(k / 3);
    const float a = glm::radians(120.0f * float(k % 3) + 30.0f * float(k / 3));
    const glm::vec3 at = k / 3 ? glm::vec3(0.3f * std::cos(a), y, 0.3f * std::sin(a))
                               : glm::vec3(0.62f * std::cos(a), y, 0.62f * std::sin(a));
    b.add(kit::cylinder(0.55f, 0.36f, kTyre, 10, 0.1f), at, {float(k % 2) * 6, 0, float(k % 3) * 4});
    b.add(kit::cylinder(0.3f, 0.38f, pal::darker(kTyre, 0.5f), 6), at);  // the dark hole
  }
  return shareMesh(b, 0.1f);
}

eng::MeshPtr ammoBox() {
  kit::MeshBuilder b;
  b.add(kit::roundedBox({1.3f, 0.7f, 0.7f}, 0.08f, kAmmoOlive, 1), {0, 0.35f, 0});
  b.add(kit::roundedBox({1.34f, 0.12f, 0.74f}, 0.03f, pal::darker(kAmmoOlive, 0.3f), 1), {0, 0.7f, 0});
  b.add(kit::roundedBox({0.3f, 0.5f, 0.74f}, 0, kAmmoBand), {-0.35f, 0.36f, 0});
  for (float x : {-0.56f, 0.56f})
    b.add(kit::roundedBox({0.08f, 0.14f, 0.3f}, 0, pal::kMetalDark), {x * 1.14f, 0.45f, 0});
  return shareMesh(b, 0.2f);
}

eng::MeshPtr camouflageNet(glm::vec2 size, glm::vec4 colour) {
  kit::MeshBuilder b;
  const float h = 2.6f;
  for (float sx : {-1.0f, 1.0f})
    for (float sz : {-1.0f, 1.0f})
      b.add(kit::cylinder(0.07f, h, pal::kWoodDark, 6), {sx * size.x * 0.45f, h / 2, sz * size.y * 0.45f});
  // Patches in three shades, sagging towards the middle.
  constexpr int kAcross = 5;
  for (int i = 0; i < kAcross; ++i)
    for (int j = 0; j < kAcross; ++j) {
      const float u = (float(i) + 0.5f) / kAcross - 0.5f, v = (float(j) + 0.5f) / kAcross - 0.5f;
      const float sag = 0.5f * (1 - 4 * std::max(u * u, v * v));
      const glm::vec4 shade = (i + 2 * j) % 3 == 0   ? colour
                              : (i + 2 * j) % 3 == 1 ? pal::darker(colour, 0.25f)
                                                     : pal::lighter(colour, 0.15f);
      // Sharp: the patches are thin cloth, and a round on their edges is under a pixel.
      b.add(kit::roundedBox({size.x / kAcross * 1.15f, 0.12f, size.y / kAcross * 1.15f}, 0, shade),
            {u * size.x, h - sag, v * size.y},
            {float((i * 7 + j * 3) % 5) * 3 - 6, float(i * 23 + j * 11) * 1.0f, 0});
    }
  return shareMesh(b, 0.15f);
}

void addTracks(kit::MeshBuilder& floor, const Tracks& tracks, glm::vec4 colour) {
  constexpr float kPrint = 0.8f;  // one tread plate and its gap
  const int prints = std::max(1, int(tracks.length / kPrint));
  glm::vec2 at = tracks.from;
  for (int k = 0; k < prints; ++k) {
    const float yaw = tracks.yaw + tracks.turn * float(k) / float(prints);
    const glm::vec2 ahead{std::sin(glm::radians(yaw)), std::cos(glm::radians(yaw))};
    const glm::vec2 side{ahead.y, -ahead.x};
    for (float s : {-0.5f, 0.5f}) {
      const glm::vec2 p = at + side * (s * tracks.gauge);
      // Its top only: the print stands a centimetre and a half proud of the floor, and its sides
      // and bottom show nothing from the camera.
      floor.add(kit::quad({0.34f, kPrint * 0.55f}, colour), {p.x, 0.085f, p.y}, {-90, yaw, 0});
    }
    at += ahead * kPrint;
  }
}

}  // namespace scenes::guns
