// The hats: bright, chunky and each one its own silhouette, so that four players are told apart
// by their heads alone.
#include "scenes/kit/hat_looks.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include <glm/gtc/constants.hpp>

#include "customization/customization_keys.h"
#include "customization/hats/neck_hats.h"
#include "customization/in_match_hats.h"
#include "engine/render/mesh_kit.h"
#include "scenes/kit/palette.h"
#include "scenes/kit/shared_mesh.h"

namespace scenes::kit {
namespace {

using namespace eng::kit;
using palette::rgb;

/// The hat point's local units per world unit (the rig scales the point so).
constexpr float kPointScale = 30;
/// Where the crown of the hood is, above the head's centre, and where its face is.
constexpr glm::vec3 kCrown{0, 0.7f, -0.03f};

constexpr glm::vec4 kRed = rgb(236, 58, 60), kPink = rgb(255, 128, 186), kOrange = rgb(255, 150, 40);
constexpr glm::vec4 kYellow = rgb(255, 214, 40), kGreen = rgb(80, 200, 90), kTeal = rgb(40, 196, 196);
constexpr glm::vec4 kBlue = rgb(60, 120, 235), kPurple = rgb(146, 82, 214), kBlack = rgb(40, 38, 46);
constexpr glm::vec4 kWhite = rgb(250, 250, 246), kBrown = rgb(150, 96, 54), kGold = rgb(255, 196, 40);
constexpr glm::vec4 kGem = rgb(70, 220, 255), kStraw = rgb(236, 200, 110);

/// How finely a hat's rounds are turned: as designed, or with half the segments for low quality,
/// where the world is drawn at 0.6 of the window and a hat is some thirty pixels across.
struct Turns {
  bool coarse = false;
  int operator()(int n) const { return coarse ? std::max(3, (n + 1) / 2) : n; }
};

eng::Mesh partyHat(Turns t) {
  MeshBuilder b;
  b.add(cone(0.34f, 0.8f, kPink, t(20)), {0, -0.06f, 0});
  for (int i = 0; i < 3; ++i)
    b.add(cylinder(0.29f - 0.09f * i, 0.07f, kYellow, t(20)), {0, 0.1f + 0.2f * i, 0});
  b.add(sphere(0.12f, kTeal, t(10)), {0, 0.76f, 0});
  return b.build();
}

eng::Mesh topHat(Turns t) {
  return MeshBuilder()
      .add(cylinder(0.56f, 0.06f, kBlack, t(24), 0.02f), {0, 0, 0})
      .add(cylinder(0.36f, 0.7f, kBlack, t(24), 0.03f), {0, 0.37f, 0})
      .add(cylinder(0.37f, 0.12f, kRed, t(24)), {0, 0.1f, 0})
      .build();
}

eng::Mesh cap(Turns t) {
  return MeshBuilder()
      .add(sphere(0.5f, kBlue, t(14)), {0, -0.12f, 0}, {}, {1, 0.7f, 1})
      .add(cylinder(0.42f, 0.04f, kBlue, t(20)), {0, -0.08f, 0.42f}, {-8, 0, 0}, {1, 1, 0.8f})
      .add(sphere(0.08f, kWhite, t(8)), {0, 0.22f, 0})
      .add(roundedBox({0.3f, 0.16f, 0.05f}, 0.02f, kWhite, 1), {0, 0.05f, 0.46f}, {-20, 0, 0})
      .build();
}

eng::Mesh cowboyHat(Turns t) {
  return MeshBuilder()
      .add(cylinder(0.78f, 0.05f, kBrown, t(24), 0.02f), {0, 0, 0}, {}, {1, 1, 0.85f})
      .add(sphere(0.38f, kBrown, t(14)), {0, 0.2f, 0}, {}, {1, 0.95f, 1.1f})
      .add(cylinder(0.39f, 0.1f, rgb(92, 58, 34), t(20)), {0, 0.1f, 0})
      .add(sphere(0.12f, kGold, t(8)), {0, 0.1f, 0.37f}, {}, {1, 1, 0.4f})
      .build();
}

eng::Mesh chefHat(Turns t) {
  // Its seat is far below the head's centre, so the whole hat stands on that far point.
  MeshBuilder b;
  b.add(cylinder(0.42f, 0.36f, kWhite, t(20)), {0, 0.18f, 0});
  for (int i = 0; i < 5; ++i) {
    const float a = glm::two_pi<float>() * i / 5;
    b.add(sphere(0.26f, kWhite, t(10)), {0.22f * std::cos(a), 0.52f, 0.22f * std::sin(a)});
  }
  b.add(sphere(0.3f, kWhite, t(10)), {0, 0.62f, 0});
  return b.build();
}

eng::Mesh beanie(Turns t) {
  MeshBuilder b;
  b.add(sphere(0.52f, kRed, t(14)), {0, -0.1f, 0}, {}, {1, 0.85f, 1});
  b.add(cylinder(0.53f, 0.14f, kWhite, t(20)), {0, -0.02f, 0});
  b.add(cylinder(0.45f, 0.06f, kWhite, t(20)), {0, 0.2f, 0});
  b.add(sphere(0.17f, kWhite, t(10)), {0, 0.4f, 0});
  return b.build();
}

eng::Mesh vikingHelmet(Turns t) {
  MeshBuilder b;
  b.add(sphere(0.58f, rgb(170, 176, 188), t(14)), {0, 0, 0}, {}, {1, 0.75f, 1});
  b.add(cylinder(0.59f, 0.1f, kBrown, t(20)), {0, 0.02f, 0});
  for (float side : {-1.0f, 1.0f})
    b.add(cone(0.12f, 0.5f, kWhite, t(10)), {side * 0.5f, 0.2f, 0}, {0, 0, -side * 40});
  return b.build();
}

eng::Mesh crown(Turns t) {
  MeshBuilder b;
  b.add(cylinder(0.4f, 0.22f, kGold, t(20), 0.02f), {0, 0.1f, 0});
  for (int i = 0; i < 6; ++i) {
    const float a = glm::two_pi<float>() * i / 6;
    b.add(cone(0.1f, 0.22f, kGold, t(6)), {0.36f * std::sin(a), 0.2f, 0.36f * std::cos(a)});
    b.add(sphere(0.05f, kGold, t(6)), {0.36f * std::sin(a), 0.44f, 0.36f * std::cos(a)});
    b.add(sphere(0.06f, i % 2 ? kRed : kGem, t(6)), {0.4f * std::sin(a), 0.1f, 0.4f * std::cos(a)});
  }
  return b.build();
}

eng::Mesh sombrero(Turns t) {
  MeshBuilder b;
  b.add(lathe({{0.1f, -0.02f}, {0.9f, -0.02f}, {1.0f, 0.1f}, {0.92f, 0.06f}, {0.42f, 0.04f}}, kStraw, t(28)));
  b.add(cone(0.42f, 0.6f, kStraw, t(24)), {0, 0.02f, 0});
  b.add(cylinder(0.36f, 0.1f, kRed, t(24)), {0, 0.14f, 0});
  b.add(cylinder(0.93f, 0.04f, kGreen, t(28)), {0, 0.05f, 0});
  return b.build();
}

eng::Mesh sunglasses(Turns) {
  // Sits on the face, not the crown: the lenses are in front of the eyes. Boxes only: nothing to
  // turn more coarsely.
  MeshBuilder b;
  for (float side : {-1.0f, 1.0f}) {
    b.add(roundedBox({0.28f, 0.2f, 0.06f}, 0.06f, kBlack, 2), {side * 0.2f, 0, 0});
    b.add(roundedBox({0.2f, 0.05f, 0.02f}, 0.01f, kPink, 1), {side * 0.2f, 0.05f, 0.04f});
    b.add(roundedBox({0.04f, 0.04f, 0.4f}, 0.01f, kBlack, 1), {side * 0.36f, 0.03f, -0.2f});
  }
  b.add(roundedBox({0.14f, 0.04f, 0.04f}, 0.01f, kBlack, 1), {0, 0.05f, 0});
  return b.build();
}

eng::Mesh propellerBeanie(Turns t) {
  MeshBuilder b;
  for (int i = 0; i < 4; ++i)
    b.add(sphere(0.5f, i % 2 ? kYellow : kBlue, t(14)), {0, -0.12f, 0}, {0, 90.0f * i, 0}, {1, 0.7f, 1});
  b.add(sphere(0.5f, kRed, t(14)), {0, -0.12f, 0}, {}, {1.02f, 0.5f, 1.02f});
  b.add(cylinder(0.04f, 0.24f, kBlack, t(8)), {0, 0.36f, 0});
  b.add(roundedBox({0.9f, 0.03f, 0.14f}, 0.02f, kGreen, 1), {0, 0.5f, 0}, {0, 30, 0});
  b.add(sphere(0.06f, kRed, t(8)), {0, 0.52f, 0});
  return b.build();
}

eng::Mesh wizardHat(Turns t) {
  MeshBuilder b;
  b.add(cylinder(0.66f, 0.05f, kPurple, t(24), 0.02f));
  b.add(cone(0.38f, 1.0f, kPurple, t(20)), {0, 0.02f, 0});
  b.add(cone(0.12f, 0.3f, kPurple, t(10)), {0.1f, 0.92f, -0.05f}, {20, 0, -30});
  for (auto p : {glm::vec3{0.22f, 0.3f, 0.22f}, {-0.14f, 0.55f, 0.14f}, {0.05f, 0.2f, -0.36f}})
    b.add(sphere(0.07f, kYellow, t(6)), p);
  return b.build();
}

eng::Mesh tricorn(Turns t) {
  MeshBuilder b;
  for (int i = 0; i < 3; ++i)
    b.add(roundedBox({0.9f, 0.26f, 0.12f}, 0.05f, kBlack, 2),
          glm::vec3(0.32f * std::sin(glm::radians(120.0f * i)), 0.12f,
                    0.32f * std::cos(glm::radians(120.0f * i))),
          {-15, 120.0f * i, 0});
  b.add(sphere(0.4f, kBlack, t(14)), {0, 0.05f, 0}, {}, {1, 0.7f, 1});
  b.add(sphere(0.1f, kWhite, t(8)), {0, 0.18f, 0.38f}, {}, {1, 1, 0.4f});
  b.add(cylinder(0.74f, 0.03f, kGold, t(3)), {0, 0.0f, 0}, {0, 60, 0});
  return b.build();
}

eng::Mesh bunnyEars(Turns t) {
  MeshBuilder b;
  b.add(cylinder(0.5f, 0.06f, kPink, t(20)), {0, 0, 0}, {}, {1, 1, 0.3f});
  for (float side : {-1.0f, 1.0f}) {
    b.add(capsule(0.13f, 0.55f, kWhite, t(10)), {side * 0.2f, 0.42f, 0}, {0, 0, -side * 12}, {1, 1, 0.55f});
    b.add(capsule(0.07f, 0.45f, kPink, t(8)), {side * 0.2f, 0.42f, 0.05f}, {0, 0, -side * 12}, {1, 1, 0.4f});
  }
  return b.build();
}

eng::Mesh duck(Turns t) {
  return MeshBuilder()
      .add(sphere(0.36f, kYellow, t(14)), {0, 0.24f, -0.05f}, {}, {1, 0.8f, 1.2f})
      .add(sphere(0.24f, kYellow, t(12)), {0, 0.56f, 0.16f})
      .add(sphere(0.11f, kOrange, t(8)), {0, 0.52f, 0.4f}, {}, {1.2f, 0.5f, 1})
      .add(sphere(0.05f, kBlack, t(6)), {-0.12f, 0.64f, 0.32f})
      .add(sphere(0.05f, kBlack, t(6)), {0.12f, 0.64f, 0.32f})
      .add(sphere(0.14f, kYellow, t(8)), {0, 0.4f, -0.42f}, {}, {1, 0.7f, 1})
      .build();
}

eng::Mesh fez(Turns t) {
  return MeshBuilder()
      .add(lathe({{0.34f, 0}, {0.3f, 0.42f}, {0.0f, 0.42f}}, rgb(200, 30, 40), t(20)))
      .add(cylinder(0.035f, 0.04f, kBlack, t(8)), {0, 0.44f, 0})
      .add(capsule(0.03f, 0.3f, kGold, t(6)), {0.16f, 0.3f, 0.05f}, {0, 0, 25})
      .add(sphere(0.07f, kGold, t(6)), {0.25f, 0.12f, 0.05f})
      .build();
}

eng::Mesh halo(Turns t) {
  MeshBuilder b;
  for (int i = 0; i < 16; ++i) {
    const float a = glm::two_pi<float>() * i / 16;
    b.add(sphere(0.085f, kGold, t(6)), {0.4f * std::cos(a), 0, 0.4f * std::sin(a)});
  }
  return b.build();
}

eng::Mesh headphones(Turns t) {
  // Seated on the head's centre: the band arches over the hood and the cups cover the ears.
  MeshBuilder b;
  for (int i = 0; i <= 8; ++i) {
    const float a = glm::pi<float>() * i / 8;
    b.add(sphere(0.07f, kBlack, t(6)), {0.74f * std::cos(a), 0.08f + 0.7f * std::sin(a), -0.02f});
  }
  for (float side : {-1.0f, 1.0f}) {
    b.add(cylinder(0.24f, 0.16f, kRed, t(16), 0.04f), {side * 0.72f, 0.04f, -0.02f}, {0, 0, 90});
    b.add(cylinder(0.16f, 0.04f, kWhite, t(14)), {side * 0.81f, 0.04f, -0.02f}, {0, 0, 90});
  }
  return b.build();
}

eng::Mesh gradCap(Turns t) {
  return MeshBuilder()
      .add(cylinder(0.4f, 0.22f, kBlack, t(20)), {0, 0.08f, 0})
      .add(roundedBox({0.95f, 0.05f, 0.95f}, 0.01f, kBlack, 1), {0, 0.22f, 0}, {0, 45, 0})
      .add(sphere(0.05f, kGold, t(6)), {0, 0.26f, 0})
      .add(capsule(0.025f, 0.32f, kGold, t(6)), {0.3f, 0.08f, 0.3f})
      .build();
}

/// The hats in their panel order: an index is the same hat everywhere.
using Maker = eng::Mesh (*)(Turns);
constexpr std::array<Maker, 20> kMakers{
    nullptr,      partyHat, topHat,   cap,        cowboyHat,       chefHat,   beanie,
    vikingHelmet, crown,    sombrero, sunglasses, propellerBeanie, wizardHat, tricorn,
    bunnyEars,    duck,     fez,      halo,       headphones,      gradCap};
constexpr std::array<const char*, 20> kNames{"No hat", "Party hat", "Top hat", "Cap",        "Cowboy",
                                             "Chef",   "Beanie",    "Viking",  "Crown",      "Sombrero",
                                             "Shades", "Propeller", "Wizard",  "Pirate",     "Bunny",
                                             "Duck",   "Fez",       "Halo",    "Headphones", "Graduate"};

/// Where a hat is designed to sit, relative to the head's centre: on the crown, on the face for
/// the shades, on the centre for the headphones, above the crown for the halo.
glm::vec3 designSeat(int hat) {
  switch (hat) {
    case 10:
      return {0, 0.1f, 0.68f};
    case 17:
      return kCrown + glm::vec3(0, 0.3f, 0);
    case 18:
      return {0, 0, 0};
    default:
      return kCrown;
  }
}

}  // namespace

eng::Mesh hatMesh(int hat, bool coarse) {
  if (hat < 1 || hat >= static_cast<int>(kMakers.size())) return {};
  // The match puts the hat at its seat in the point's tiny units and with its own scale; the
  // mesh is moved so that this lands the designed seat on the hood.
  const float scale = hat == 9 ? std::abs(game::customization::kHat9Scale.y) * kPointScale : 1.0f;
  const glm::vec3 seat = game::customization::kHatOffsets[static_cast<std::size_t>(hat)] * kPointScale;
  glm::vec3 shift = (designSeat(hat) - seat) / scale;
  return MeshBuilder().add(kMakers[hat](Turns{coarse}), shift, {}, glm::vec3(1 / scale)).build();
}

eng::Mesh neckHatMesh(int hat, glm::vec3 hoodCentre, float hoodRadius, bool coarse) {
  namespace cz = game::customization;
  if (hat < 1 || hat >= static_cast<int>(kMakers.size())) return {};
  // The hats are designed on a hood whose crown stands kCrown.y above its centre.
  const float size = hoodRadius / kCrown.y;
  const glm::vec3 offset = cz::hatNeckOffsets[static_cast<std::size_t>(hat)];
  // The joint's -x is up and its y the figure's +x; the hat's turn undoes that.
  const glm::vec3 at{offset.y, -offset.x, offset.z};
  const glm::vec3 scale = hat == 9 ? cz::kHat9NeckScale : glm::vec3(1);
  const glm::vec3 shift = (hoodCentre + size * designSeat(hat) - at) / scale;
  return MeshBuilder().add(kMakers[hat](Turns{coarse}), shift, {}, size / scale).build();
}

eng::MeshPtr sharedHatMesh(int hat, bool coarse) {
  static MeshShelf<std::pair<int, bool>> shelf;
  return shelf.get({hat, coarse}, [=] { return hatMesh(hat, coarse); });
}

const char* hatName(int hat) { return hat >= 0 && hat < static_cast<int>(kNames.size()) ? kNames[hat] : ""; }

}  // namespace scenes::kit
