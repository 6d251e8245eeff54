#include "scenes/party/board_looks.h"

#include <memory>

#include "engine/render/mesh_kit.h"
#include "scenes/kit/palette.h"

namespace scenes::party::looks {
namespace {

namespace pal = palette;
namespace kit = eng::kit;
using game::TileType;

constexpr glm::vec4 kPlain = pal::rgb(240, 234, 214);
constexpr glm::vec4 kKeyGold = pal::rgb(255, 196, 40);
constexpr glm::vec4 kTrophyPurple = pal::rgb(166, 92, 240);
constexpr glm::vec4 kRollBlue = pal::rgb(56, 176, 250);
constexpr glm::vec4 kKillRed = pal::rgb(226, 52, 48);
constexpr glm::vec4 kMetalGold = pal::rgb(255, 214, 70);
constexpr glm::vec4 kSpike = pal::rgb(220, 224, 232);

constexpr float kSlabHeight = 0.14f;
constexpr float kTop = kSlabHeight + 0.02f;  // where a mark stands

eng::MeshPtr share(const kit::MeshBuilder& builder, float gradient = 0.2f) {
  return std::make_shared<const eng::Mesh>(kit::tinted(builder.build(), glm::vec4(1), gradient));
}

glm::vec4 colourOf(TileType type) {
  switch (type) {
    case TileType::key:
      return kKeyGold;
    case TileType::trophy:
      return kTrophyPurple;
    case TileType::doubleRoll:
      return kRollBlue;
    case TileType::kill:
      return kKillRed;
    default:
      return kPlain;
  }
}

/// A key lying flat: a ring, a shaft and two teeth, dark on the gold so that it reads from the
/// camera's height.
void addKey(kit::MeshBuilder& b) {
  const glm::vec4 c = pal::darker(kKeyGold, 0.5f);
  b.add(kit::cylinder(0.32f, 0.1f, c, 16, 0.03f), {0, kTop, 0.45f});
  b.add(kit::cylinder(0.14f, 0.12f, pal::lighter(kKeyGold, 0.4f), 12), {0, kTop + 0.01f, 0.45f});
  b.add(kit::roundedBox({0.16f, 0.1f, 0.8f}, 0.03f, c), {0, kTop, -0.1f});
  b.add(kit::roundedBox({0.26f, 0.1f, 0.12f}, 0.03f, c), {0.16f, kTop, -0.35f});
  b.add(kit::roundedBox({0.2f, 0.1f, 0.12f}, 0.03f, c), {0.14f, kTop, -0.12f});
}

/// A golden cup on a little plinth, standing up so that it reads from afar.
void addCup(kit::MeshBuilder& b) {
  b.add(kit::roundedBox({0.7f, 0.16f, 0.7f}, 0.05f, pal::darker(kTrophyPurple, 0.35f)), {0, kTop + 0.08f, 0});
  b.add(kit::lathe({{0.22f, 0},
                    {0.08f, 0.1f},
                    {0.07f, 0.32f},
                    {0.16f, 0.4f},
                    {0.34f, 0.62f},
                    {0.36f, 0.86f},
                    {0.3f, 0.86f},
                    {0, 0.5f}},
                   kMetalGold),
        {0, kTop + 0.16f, 0});
  for (float side : {-1.0f, 1.0f})
    b.add(kit::roundedBox({0.1f, 0.26f, 0.06f}, 0.03f, kMetalGold), {side * 0.4f, kTop + 0.86f, 0});
}

/// Two white dice, one tipped over.
void addDice(kit::MeshBuilder& b) {
  const glm::vec4 white(1);
  b.add(kit::roundedBox(glm::vec3(0.5f), 0.1f, white), {-0.32f, kTop + 0.25f, 0.1f}, {0, 20, 0});
  b.add(kit::roundedBox(glm::vec3(0.5f), 0.1f, white), {0.36f, kTop + 0.25f, -0.2f}, {0, -35, 0});
  const glm::vec4 pip = pal::rgb(40, 40, 60);
  for (glm::vec2 p : {glm::vec2{-0.12f, 0.12f}, {0.12f, -0.12f}, {0, 0}})
    b.add(kit::cylinder(0.06f, 0.02f, pip, 8), {-0.32f + p.x, kTop + 0.51f, 0.1f + p.y});
  for (glm::vec2 p : {glm::vec2{-0.12f, 0.12f}, {0.12f, -0.12f}})
    b.add(kit::cylinder(0.06f, 0.02f, pip, 8), {0.36f + p.x, kTop + 0.51f, -0.2f + p.y});
}

/// A bed of steel spikes: this one hurts.
void addSpikes(kit::MeshBuilder& b, glm::vec2 size) {
  const int across = 4, along = 3;
  for (int i = 0; i < across; ++i)
    for (int j = 0; j < along; ++j) {
      const float x = (float(i) + 0.5f) / float(across) - 0.5f;
      const float z = (float(j) + 0.5f) / float(along) - 0.5f;
      b.add(kit::cone(0.16f, 0.55f, kSpike, 6), {x * size.x * 0.75f, kTop, z * size.y * 0.7f});
    }
}

}  // namespace

eng::MeshPtr tile(game::TileType type, glm::vec2 size) {
  kit::MeshBuilder b;
  const glm::vec4 colour = colourOf(type);
  b.add(kit::roundedBox({size.x, kSlabHeight, size.y}, 0.1f, colour, 2), {0, kSlabHeight / 2, 0});
  // A lighter inset, so that the slabs read as tiles and not as a painted strip; it is four
  // centimetres thick, and one step of round shows as well as three.
  b.add(kit::roundedBox({size.x - 0.5f, 0.04f, size.y - 0.5f}, 0.05f, pal::lighter(colour, 0.25f), 1),
        {0, kSlabHeight, 0});
  switch (type) {
    case TileType::key:
      addKey(b);
      break;
    case TileType::trophy:
      addCup(b);
      break;
    case TileType::doubleRoll:
      addDice(b);
      break;
    case TileType::kill:
      addSpikes(b, size);
      break;
    default:
      break;
  }
  return share(b);
}

eng::MeshPtr fence(float length) {
  // Posts and rails a few pixels wide from the board's camera: sharp, they look the same.
  kit::MeshBuilder b;
  const int posts = std::max(2, int(length / 1.6f) + 1);
  for (int k = 0; k < posts; ++k) {
    const float z = -length / 2 + length * float(k) / float(posts - 1);
    b.add(kit::roundedBox({0.26f, 1.0f, 0.26f}, 0, pal::kWoodDark), {0, 0.5f, z});
  }
  b.add(kit::roundedBox({0.16f, 0.16f, length}, 0, pal::kWood), {0, 0.8f, 0});
  b.add(kit::roundedBox({0.16f, 0.16f, length}, 0, pal::kWood), {0, 0.4f, 0});
  return share(b, 0.1f);
}

eng::MeshPtr walkway(float width, float length) {
  kit::MeshBuilder b;
  b.add(kit::roundedBox({width, 0.06f, length}, 0.03f, pal::kSand), {0, 0.03f, 0});
  return share(b, 0);
}

eng::MeshPtr startPad(float side) {
  kit::MeshBuilder b;
  b.add(kit::roundedBox({side, 0.06f, side}, 0.03f, pal::kWoodDark), {0, 0.03f, 0});
  constexpr int kSquares = 5;
  const float cell = (side - 0.2f) / kSquares;
  for (int i = 0; i < kSquares; ++i)
    for (int j = 0; j < kSquares; ++j) {
      const glm::vec4 c = (i + j) % 2 ? pal::rgb(40, 40, 48) : pal::rgb(245, 245, 240);
      b.add(kit::roundedBox({cell, 0.03f, cell}, 0, c),  // flat squares: a round would not show
            {(float(i) - (kSquares - 1) / 2.0f) * cell, 0.075f, (float(j) - (kSquares - 1) / 2.0f) * cell});
    }
  return share(b, 0);
}

eng::MeshPtr chest() {
  kit::MeshBuilder b;
  const glm::vec4 band = pal::rgb(250, 200, 60);
  b.add(kit::roundedBox({1.6f, 0.9f, 1.1f}, 0.08f, pal::kWood), {0, 0.45f, 0});
  b.add(kit::roundedBox({1.66f, 0.45f, 1.16f}, 0.16f, pal::kWoodDark), {0, 1.1f, 0});
  for (float x : {-0.55f, 0.55f}) b.add(kit::roundedBox({0.14f, 1.4f, 1.2f}, 0.04f, band), {x, 0.7f, 0});
  b.add(kit::roundedBox({0.3f, 0.34f, 0.1f}, 0.04f, band), {0, 0.9f, -0.58f});
  // Gold spilling over the brim.
  for (glm::vec3 at : {glm::vec3{-0.3f, 1.36f, 0}, {0.2f, 1.38f, 0.15f}, {0.45f, 1.33f, -0.2f}})
    b.add(kit::cylinder(0.16f, 0.05f, pal::rgb(255, 222, 90), 12), at, {12, 0, 8});
  return share(b, 0.15f);
}

}  // namespace scenes::party::looks
