#include "scenes/kit/toy_figure.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "customization/customization_keys.h"
#include "customization/hats/neck_hats.h"
#include "customization/jersey_panel.h"
#include "engine/platform/store.h"
#include "engine/render/components.h"
#include "engine/render/mesh_kit.h"
#include "engine/scene/object.h"
#include "engine/tween/animator.h"
#include "scenes/kit/hat_looks.h"
#include "scenes/kit/palette.h"
#include "scenes/kit/shared_mesh.h"

namespace scenes::kit {
namespace {

using namespace eng::kit;
namespace cz = game::customization;

constexpr glm::vec4 kSkin{1.0f, 0.84f, 0.7f, 1};
constexpr glm::vec4 kPupil{0.08f, 0.08f, 0.12f, 1};

// The figure's joints, in its own units (about 1.1 tall).
constexpr float kHipHeight = 0.42f, kShoulderHeight = 0.8f, kHeadHeight = 0.98f;
constexpr float kHipSide = 0.13f, kShoulderSide = 0.31f;
constexpr float kHoodRadius = 0.22f;
constexpr glm::vec3 kHoodAt{0, 0, -0.01f};  // on the head's pivot
/// The rig's joints up to the neck, each above the one before; the neck is where the hood meets
/// the belly.
constexpr std::array<float, 4> kSpineSteps{kHipHeight, 0.12f, 0.14f, 0.12f};
constexpr float kNeckHeight = kSpineSteps[0] + kSpineSteps[1] + kSpineSteps[2] + kSpineSteps[3];
constexpr bool near(float a, float b) { return a - b < 1e-5f && b - a < 1e-5f; }
static_assert(near(kHoodOnNeck.y * kNeckScale, kHeadHeight - kNeckHeight) &&
                  near(kHoodOnNeck.z * kNeckScale, kHoodAt.z) &&
                  near(kHoodRadiusOnNeck * kNeckScale, kHoodRadius),
              "the hood on the neck, as the hats are made for it");

// How it moves.
constexpr float kStrideRate = 11;   // radians a second at full walk
constexpr float kStrideSwing = 38;  // degrees at full walk
constexpr float kFullWalk = 0.6f;   // "Speed_f" of a full stride
constexpr float kSettle = 0.18f;    // of the way to a new pose a frame

enum class Part { Hood, Body, Arm, Leg };

/// A part's look; `coarse` turns its rounds with a third of the rings and its boots with one step
/// of round, for low quality: there the world is drawn at 0.6 of the window, where a hood is some
/// twenty pixels across and a boot five.
eng::Mesh partLook(Part part, glm::vec4 suit, bool coarse) {
  const glm::vec4 dark = palette::darker(suit, 0.4f);
  const auto rings = [coarse](int n) { return coarse ? std::max(3, (n + 1) / 3) : n; };
  MeshBuilder b;
  switch (part) {
    case Part::Hood:  // a hood round the face, with two little ears; the face looks along +z
      b.add(sphere(kHoodRadius, suit, rings(14)), kHoodAt)
          .add(sphere(0.17f, kSkin, rings(12)), {0, -0.01f, 0.11f}, {}, {1, 0.9f, 0.55f})
          .add(sphere(0.055f, suit, rings(8)), {-0.15f, 0.16f, 0})
          .add(sphere(0.055f, suit, rings(8)), {0.15f, 0.16f, 0});
      for (float side : {-1.0f, 1.0f}) {
        b.add(sphere(0.04f, glm::vec4(1), rings(8)), {side * 0.065f, 0.02f, 0.2f}, {}, {1, 1.2f, 0.6f});
        b.add(sphere(0.022f, kPupil, rings(6)), {side * 0.065f, 0.02f, 0.225f});
      }
      break;
    case Part::Body:  // a round belly under the shirt
      b.add(sphere(0.25f, suit, rings(14)), {0, 0.2f, 0}, {}, {1, 1.05f, 0.85f});
      break;
    case Part::Arm:  // hangs from the shoulder, a mitten at the end
      b.add(capsule(0.065f, 0.22f, suit, rings(8)), {0, -0.14f, 0})
          .add(sphere(0.08f, palette::lighter(suit, 0.35f), rings(8)), {0, -0.3f, 0});
      break;
    case Part::Leg:  // from the hip down to a boot
      b.add(capsule(0.08f, 0.2f, suit, rings(8)), {0, -0.17f, 0})
          .add(roundedBox({0.15f, 0.1f, 0.22f}, 0.04f, dark, coarse ? 1 : 3), {0, -0.37f, 0.03f});
      break;
  }
  return tinted(b.build(), glm::vec4(1), 0.3f);
}

struct PartLooks {
  eng::MeshPtr fine, coarse;
};

PartLooks sharedPart(Part part, glm::vec4 suit) {
  static MeshShelf<std::array<float, 6>> shelf;
  auto look = [&](bool coarse) {
    return shelf.get({float(part), suit.x, suit.y, suit.z, suit.w, float(coarse)},
                     [=] { return partLook(part, suit, coarse); });
  };
  return {look(false), look(true)};
}

/// The shirt over the belly, white so that the jersey's picture shows as painted.
PartLooks sharedShirt() {
  static MeshShelf<int> shelf;
  const auto look = [](int segments) {
    return shelf.get(segments, [=] {
      return roundedBox({0.4f, 0.34f, 0.3f}, 0.12f, glm::vec4(1), segments);
    });
  };
  return {look(3), look(1)};
}

eng::Object& pivot(eng::Scene& scene, eng::Object& parent, const char* name, glm::vec3 at, eng::MeshPtr look,
                   eng::MeshPtr lowLook = nullptr) {
  eng::Object& o = scene.create(name, &parent);
  o.setLocalPosition(at);
  if (look) o.add<eng::MeshRenderer>(std::move(look)).lowMesh = std::move(lowLook);
  return o;
}

eng::Object& pivot(eng::Scene& scene, eng::Object& parent, const char* name, glm::vec3 at,
                   const PartLooks& looks) {
  return pivot(scene, parent, name, at, looks.fine, looks.coarse);
}

float approach(float from, float to) { return from + (to - from) * kSettle; }

/// Poses the figure from its parameters; what it eases towards is kept in the animator itself.
void poseToy(eng::Animator& a, eng::Object& root, float clipTime) {
  eng::Object* pose = root.findChild(cz::kNeckChain[1]);
  if (!pose) return;
  const float walk = std::clamp(a.getFloat("Speed_f") / kFullWalk, 0.0f, 1.0f);
  const bool dead = a.getBool("Death_b"), jump = a.getBool("Jump_b"), crouch = a.getBool("Crouch_b");
  const bool win = a.getBool("Win_b");
  // A strike: "Body_Vertical_f" runs from 0 down to -1 and back; both arms swing out ahead.
  const float strike = std::clamp(-a.getFloat("Body_Vertical_f"), 0.0f, 1.0f);
  const float fall = approach(a.getFloat("pose_fall"), dead ? 1.0f : 0.0f);
  const float tuck = approach(a.getFloat("pose_tuck"), jump ? 1.0f : 0.0f);
  const float low = approach(a.getFloat("pose_low"), crouch ? 1.0f : 0.0f);
  const float stride = approach(a.getFloat("pose_stride"), walk);
  a.setFloat("pose_fall", fall);
  a.setFloat("pose_tuck", tuck);
  a.setFloat("pose_low", low);
  a.setFloat("pose_stride", stride);

  const float swing = std::sin(clipTime * kStrideRate) * kStrideSwing * stride * (1 - fall);
  const float bob = std::abs(std::sin(clipTime * kStrideRate)) * 0.04f * stride;
  const float cheer = win ? std::sin(clipTime * 9) * 0.5f + 0.5f : 0;
  // Lying on its back when out; lower and leaning in when crouched.
  pose->setLocalPosition({0, bob - 0.16f * low + 0.1f * tuck + 0.12f * cheer * (1 - fall), 0});
  pose->setLocalEuler({-88 * fall + 18 * low + 14 * strike, 0, 0});
  const float armRaise = 150 * tuck + 165 * (win ? 1.0f : 0.0f) + 60 * fall + 110 * strike;
  for (int side = 0; side < 2; ++side) {
    const float s = side == 0 ? -1.0f : 1.0f;
    if (eng::Object* arm = pose->findChild(side == 0 ? "Arm_L" : "Arm_R"))
      arm->setLocalEuler({-swing * s - armRaise, 0, s * (10 + 20 * fall)});
    if (eng::Object* leg = pose->findChild(side == 0 ? "Leg_L" : "Leg_R"))
      leg->setLocalEuler({swing * s - 70 * tuck - 50 * low, 0, s * 6 * fall});
  }
}

}  // namespace

int storedJersey(const eng::Store& store, game::Slot slot) {
  return cz::storedItem(store, cz::equippedKey(cz::Wear::Jersey, slot), cz::kJerseyCount);
}

eng::Object& toyFigure(eng::Scene& scene, eng::Object* parent, const std::string& name, game::Slot slot,
                       int jersey) {
  return toyFigure(scene, parent, name, glm::vec4(game::screenColour(slot), 1), jerseyTexture(jersey, slot));
}

eng::Object& toyFigure(eng::Scene& scene, eng::Object* parent, const std::string& name, glm::vec4 suit,
                       const eng::TexturePtr& jersey) {
  eng::Object& root = scene.create(name, parent);
  // The pose's pivot, at the feet, is the rig's hips: the neck moves with the hood.
  eng::Object& pose = scene.create(std::string(cz::kNeckChain[1]), &root);
  eng::Object* joint = &pose;
  for (std::size_t k = 2; k < cz::kNeckChain.size(); ++k) {
    joint = &scene.create(std::string(cz::kNeckChain[k]), joint);
    joint->setLocalPosition({0, kSpineSteps[k - 2], 0});
  }
  joint->setLocalEuler({0, 0, -90});
  joint->setLocalScale(glm::vec3(kNeckScale));
  eng::Object& body = pivot(scene, pose, "Body", {0, kHipHeight - 0.08f, 0}, sharedPart(Part::Body, suit));
  eng::Object& shirt = pivot(scene, body, "Base_mesh", {0, 0.22f, 0.02f}, sharedShirt());
  // The picture's top row is the collar: the box's front face shows it upright from +z.
  cz::dressFigure(&shirt, jersey);
  pivot(scene, pose, "Head", {0, kHeadHeight, 0}, sharedPart(Part::Hood, suit));
  pivot(scene, pose, "Arm_L", {-kShoulderSide, kShoulderHeight, 0}, sharedPart(Part::Arm, suit));
  pivot(scene, pose, "Arm_R", {kShoulderSide, kShoulderHeight, 0}, sharedPart(Part::Arm, suit));
  pivot(scene, pose, "Leg_L", {-kHipSide, kHipHeight, 0}, sharedPart(Part::Leg, suit));
  pivot(scene, pose, "Leg_R", {kHipSide, kHipHeight, 0}, sharedPart(Part::Leg, suit));
  root.add<eng::Animator>().pose = poseToy;
  return root;
}

}  // namespace scenes::kit
