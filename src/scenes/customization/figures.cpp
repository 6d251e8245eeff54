#include "scenes/customization/figures.h"

#include <fmt/format.h>

#include "customization/customization_keys.h"
#include "customization/hats/neck_hats.h"
#include "customization/in_match_hats.h"
#include "engine/render/components.h"
#include "engine/render/mesh_kit.h"
#include "scenes/kit/hat_looks.h"
#include "scenes/kit/palette.h"
#include "scenes/kit/shared_mesh.h"
#include "scenes/kit/toy_figure.h"

namespace scenes::customization {
namespace {

using namespace eng::kit;
namespace cz = game::customization;

constexpr glm::vec4 kSkin{1.0f, 0.84f, 0.7f, 1};
constexpr glm::vec4 kPupil{0.08f, 0.08f, 0.12f, 1};
/// The head's centre above the feet, and the hat point's units (those of the ragdoll's).
constexpr float kHeadHeight = 3.05f;
constexpr float kPointScale = 30;
/// The hood, on the figure: its centre and radius.
constexpr glm::vec3 kHood{0, kHeadHeight + 0.08f, 0.02f};
constexpr float kHoodRadius = 0.66f;

/// Hood, face, limbs; the figure faces -z, so the face is on that side.
eng::Mesh bodyLook(game::Slot slot) {
  const glm::vec4 suit(game::screenColour(slot), 1), dark = scenes::palette::darker(suit, 0.4f);
  const float h = kHeadHeight;
  MeshBuilder b;
  b.add(sphere(kHoodRadius, suit, 16), kHood)
      .add(sphere(0.5f, kSkin, 16), {0, h + 0.02f, -0.34f}, {}, {1, 0.86f, 0.6f})
      .add(sphere(0.16f, suit), {-0.42f, h + 0.5f, 0.05f})
      .add(sphere(0.16f, suit), {0.42f, h + 0.5f, 0.05f});
  for (float side : {-1.0f, 1.0f}) {
    b.add(sphere(0.12f, glm::vec4(1), 10), {side * 0.19f, h + 0.1f, -0.6f}, {}, {1, 1.15f, 0.6f});
    b.add(sphere(0.065f, kPupil, 8), {side * 0.19f, h + 0.1f, -0.67f});
    b.add(capsule(0.19f, 0.55f, suit, 10), {side * 0.78f, 1.85f, 0}, {0, 0, side * 18});
    b.add(sphere(0.24f, scenes::palette::lighter(suit, 0.35f), 10), {side * 0.92f, 1.3f, 0});
    b.add(capsule(0.24f, 0.55f, suit, 10), {side * 0.3f, 0.72f, 0});
    b.add(capsule(0.22f, 0.42f, dark, 10), {side * 0.3f, 0.14f, -0.06f}, {90, 0, 0}, {1.1f, 1, 0.85f});
  }
  b.add(sphere(0.56f, suit, 14), {0, 1.25f, 0}, {}, {1, 0.8f, 0.9f});
  return tinted(b.build(), glm::vec4(1), 0.3f);
}

/// The shirt, white so that the jersey's picture shows as painted; the front face carries it whole.
eng::Mesh shirtMesh() { return roundedBox({1.2f, 1.15f, 0.8f}, 0.28f, glm::vec4(1), 3); }

/// Every preview and podium shows the same few looks: one body a colour and one shirt.
eng::MeshPtr sharedBodyLook(game::Slot slot) {
  static scenes::kit::MeshShelf<game::Slot> shelf;
  return shelf.get(slot, [slot] { return bodyLook(slot); });
}

eng::MeshPtr sharedShirtMesh() {
  static scenes::kit::MeshShelf<int> shelf;
  return shelf.get(0, shirtMesh);
}

void setLayerBelow(eng::Object& o, int layer) {
  o.setLayer(layer);
  for (const auto& c : o.children()) setLayerBelow(*c, layer);
}

}  // namespace

Figure figure(eng::Scene& scene, eng::Object* parent, const std::string& name, game::Slot slot, int layer) {
  Figure f;
  f.root = &scene.create(name, parent);
  scene.create("Look", f.root).add<eng::MeshRenderer>(sharedBodyLook(slot));
  f.shirt = &scene.create("Base_mesh", f.root);
  f.shirt->setLocalPosition({0, 1.95f, 0});
  // The texture's top row is the collar: the box's front face shows it upright from -z.
  f.shirt->setLocalEuler({0, 180, 0});
  f.shirt->add<eng::MeshRenderer>(sharedShirtMesh());
  // The hat point faces +z like a ragdoll's head, so the hats are turned to face the camera.
  eng::Object& turn = scene.create("HeadTurn", f.root);
  turn.setLocalPosition({0, kHeadHeight, 0});
  turn.setLocalEuler({0, 180, 0});
  f.hatPoint = &scene.create("Head", &turn);
  f.hatPoint->setLocalScale(glm::vec3(kPointScale));
  setLayerBelow(*f.root, layer);
  return f;
}

eng::Object* seatHat(eng::Scene& scene, eng::Object& hatPoint, int hat, int layer) {
  if (hat < 1 || hat >= game::customization::kHatCount) return nullptr;
  eng::Object& o = scene.create(fmt::format("Hat_{}", hat), &hatPoint);
  o.add<eng::MeshRenderer>(kit::sharedHatMesh(hat));
  o.setLocalPosition(game::customization::kHatOffsets[static_cast<std::size_t>(hat)]);
  o.setLocalScale(hat == 9 ? game::customization::kHat9Scale : glm::vec3(1 / kPointScale));
  o.setLayer(layer);
  return &o;
}

eng::Object& podiumPlace(eng::Scene& scene, eng::Object* parent, game::Slot slot) {
  eng::Object& place = scene.create(fmt::format("Player_{}", game::index(slot) + 1), parent);
  const int layer = parent ? parent->layer() : 0;
  // The jersey's mesh and the hat's head point at the depths the match end looks them up.
  eng::Object& dummy = scene.create(fmt::format("{}_Wembel_Dummy", game::colourWord(slot)), &place);
  eng::Object* at = &dummy;
  for (const char* step :
       {"Onesie", "Armature", "Rokav_Root", "Root", "Rokav_Body", "Body", "Spine", "Rokav_Head"})
    at = &scene.create(step, at);
  eng::Object& rig = scene.create("SumoGuy", &place);
  Figure f = figure(scene, &rig, "Figure", slot, layer);
  // The older hats' rig: a neck that sits in this hood as an older figure's sits in its own, at this
  // hood's size, turned to the face (the figure faces -z).
  eng::Object* joint = &scene.create(std::string(cz::kNeckChain[1]), &rig);
  joint->setLocalEuler({0, 180, 0});
  for (std::size_t k = 2; k < cz::kNeckChain.size(); ++k)
    joint = &scene.create(std::string(cz::kNeckChain[k]), joint);
  const float unit = kHoodRadius / kit::kHoodRadiusOnNeck;
  joint->setLocalPosition(glm::vec3(0, kHood.y, -kHood.z) - unit * kit::kHoodOnNeck);
  joint->setLocalEuler({0, 0, -90});
  joint->setLocalScale(glm::vec3(unit));
  f.shirt->setName("SC_Character_WeightLifter");
  f.shirt->setParent(f.root->parent(), true);
  // The hat point moves to the end of the dummy's path, keeping where it stands on the figure.
  at->setPosition(f.hatPoint->parent()->position());
  at->setRotation(f.hatPoint->parent()->rotation());
  f.hatPoint->setParent(at, false);
  return place;
}

}  // namespace scenes::customization
