#include "scenes/maps/chicken_look.h"

#include <cmath>
#include <memory>

#include "common/slots.h"
#include "engine/audio/audio.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/components.h"
#include "engine/render/mesh_kit.h"
#include "engine/tween/animator.h"
#include "games/carry/chicken_controller.h"
#include "ragdoll/hand_contact.h"
#include "scenes/kit/palette.h"
#include "scenes/kit/props.h"

namespace scenes::carry {
namespace {

namespace pal = palette;
using eng::kit::MeshBuilder;

// Heavy enough that a throw lands in the pen, strong enough to bolt about as fast as a jog.
constexpr float kHenMass = 3, kHenRunForce = 55, kHenDrag = 2.5f;
constexpr glm::vec3 kColliderSize{1.3f, 2.0f, 1.6f};
constexpr glm::vec3 kColliderCentre{0, 0.25f, 0};
constexpr glm::vec3 kHeadAt{0, 0.72f, 0.5f}, kWingAt{0.68f, 0.08f, -0.05f}, kLegAt{0.3f, -0.42f, 0.05f};

using props::share;

// A hen is some forty pixels across in play: its rounds are turned for that. Each part also has a
// stand-in for the sun's map, its outline alone, coarser still.

eng::MeshPtr bodyMesh(bool standIn) {
  MeshBuilder b;
  b.add(eng::kit::sphere(0.75f, pal::kHenWhite, standIn ? 6 : 8), {0, 0, 0}, {0, 0, 0}, {0.95f, 0.85f, 1.1f});
  b.add(eng::kit::sphere(0.5f, pal::kHenWhite, standIn ? 4 : 6), {0, 0.3f, 0.35f}, {0, 0, 0},
        {0.9f, 1.1f, 0.9f});  // chest
  // The tail: three feathers fanned up and back.
  for (int k = -1; k <= 1; ++k)
    b.add(eng::kit::sphere(0.3f, pal::kHenWhite, 4), {0.18f * float(k), 0.45f, -0.8f},
          {-35, 0, 20.0f * float(k)}, {0.55f, 1.3f, 0.6f});
  return share(b.build());
}

eng::MeshPtr headMesh(bool standIn) {
  MeshBuilder b;
  b.add(eng::kit::sphere(0.4f, pal::kHenWhite, standIn ? 6 : 8));
  // The comb's lumps and the eyes are a few pixels across in play: three rings are round enough.
  for (int k = 0; k < 3; ++k)
    b.add(eng::kit::sphere(0.14f, pal::kHenComb, 3),
          {0, 0.38f + 0.04f * float(k % 2), 0.14f - 0.14f * float(k)});
  b.add(eng::kit::cone(0.13f, 0.34f, pal::kHenBeak, standIn ? 6 : 8), {0, 0.0f, 0.34f}, {90, 0, 0});
  if (standIn) return share(b.build(), 0);
  b.add(eng::kit::sphere(0.1f, pal::kHenComb, 4), {0, -0.2f, 0.3f}, {0, 0, 0}, {0.8f, 1.4f, 0.8f});  // wattle
  for (float x : {-1.0f, 1.0f}) {
    b.add(eng::kit::sphere(0.1f, pal::kEyeWhite, 3), {0.27f * x, 0.1f, 0.22f});
    b.add(eng::kit::sphere(0.06f, pal::kEye, 3), {0.33f * x, 0.11f, 0.27f});
  }
  return share(b.build(), 0.05f);
}

eng::MeshPtr wingMesh(bool standIn) {
  MeshBuilder b;
  b.add(eng::kit::sphere(0.45f, pal::darker(pal::kHenWhite, 0.08f), standIn ? 4 : 6), {0, 0, 0}, {15, 0, 0},
        {0.35f, 0.75f, 1.1f});
  return share(b.build());
}

eng::MeshPtr legMesh(bool standIn) {
  MeshBuilder b;
  b.add(eng::kit::cylinder(0.07f, 0.3f, pal::kHenBeak, standIn ? 4 : 6), {0, -0.15f, 0});
  if (standIn) return share(b.build(), 0);
  // Toes a pixel or two thick: sharp sticks rather than capsules.
  for (float yaw : {-30.0f, 0.0f, 30.0f})
    b.add(eng::kit::roundedBox({0.09f, 0.3f, 0.09f}, 0, pal::kHenBeak), {0, -0.3f, 0.06f}, {90, yaw, 0});
  return share(b.build(), 0);
}

eng::Object& part(eng::Scene& scene, eng::Object& parent, const char* name, eng::MeshPtr (*mesh)(bool),
                  glm::vec3 at) {
  eng::Object& o = scene.create(name, &parent);
  o.setLocalPosition(at);
  o.add<eng::MeshRenderer>(mesh(false)).shadowMesh = mesh(true);
  return o;
}

/// The game's four bools as poses: legs step when it walks, step faster and the wings beat when
/// it runs, the head pecks when it eats and looks about when it turns its head.
void poseHen(eng::Animator& a, eng::Object& hen, float t) {
  eng::Object* model = hen.findChild("ChickenModel_");
  if (!model) return;
  const bool walk = a.getBool("Walk"), run = a.getBool("Run"), eat = a.getBool("Eat"),
             look = a.getBool("Turn Head");
  const float stepRate = run ? 15.0f : 8.0f, stepSwing = run ? 40.0f : walk ? 25.0f : 0.0f;
  const float swing = stepSwing * std::sin(stepRate * t);
  if (eng::Object* l = model->findChild("LegL")) l->setLocalEuler({swing, 0, 0});
  if (eng::Object* r = model->findChild("LegR")) r->setLocalEuler({-swing, 0, 0});
  const float flap = run ? 40.0f * std::sin(18.0f * t) : 0.0f;
  if (eng::Object* l = model->findChild("WingL")) l->setLocalEuler({0, 0, -10 - flap});
  if (eng::Object* r = model->findChild("WingR")) r->setLocalEuler({0, 0, 10 + flap});
  const float bob = (walk || run) ? 0.06f * std::abs(std::sin(stepRate * t)) : 0.0f;
  if (eng::Object* body = model->findChild("ChickenMesh")) body->setLocalPosition({0, bob, 0});
  if (eng::Object* head = model->findChild("Head")) {
    const float peck = eat ? 35 + 25 * std::abs(std::sin(7.0f * t)) : 0.0f;
    const float turn = look ? 45 * std::sin(1.7f * t) : 0.0f;
    head->setLocalPosition(kHeadAt + glm::vec3(0, bob - (eat ? 0.35f : 0.0f), eat ? 0.2f : 0.0f));
    head->setLocalEuler({peck, turn, 0});
  }
}

}  // namespace

eng::Object& buildHenModel(eng::Scene& scene, eng::Object& parent) {
  eng::Object& model = scene.create("ChickenModel_", &parent);
  part(scene, model, "ChickenMesh", bodyMesh, {0, 0, 0});
  part(scene, model, "Head", headMesh, kHeadAt);
  part(scene, model, "WingL", wingMesh, {-kWingAt.x, kWingAt.y, kWingAt.z});
  part(scene, model, "WingR", wingMesh, kWingAt);
  part(scene, model, "LegL", legMesh, {-kLegAt.x, kLegAt.y, kLegAt.z});
  part(scene, model, "LegR", legMesh, kLegAt);
  return model;
}

game::ChickenController& buildHen(eng::Scene& scene, glm::vec3 feet) {
  eng::Object& hen = scene.create(std::string(game::carry::kChickenName));
  hen.setTag(std::string(game::carry::kChickenTag));
  hen.setLayer(game::layers::kGrabbableItem);
  hen.setPosition(feet + glm::vec3(0, kHenCentreHeight, 0));
  auto& box = hen.add<eng::BoxCollider>(kColliderSize);
  box.setCentre(kColliderCentre);
  box.setFriction(0.4f);
  auto& body = hen.add<eng::RigidBody>();
  body.setMass(kHenMass);
  body.setDrag(kHenDrag);
  body.setAngularDrag(4);
  // A hen stays on its feet: only its heading turns.
  body.setFreeze(eng::kFreezeRotationX | eng::kFreezeRotationZ);
  body.setContinuous(true);

  eng::Object& model = buildHenModel(scene, hen);
  for (const auto& child : model.children()) child->setLayer(game::layers::kGrabbableItem);

  auto& animator = hen.add<eng::Animator>();
  animator.pose = poseHen;
  auto& source = hen.add<eng::AudioSource>();

  auto& c = hen.add<game::ChickenController>();
  c.isThisChicken = true;
  c.isThisChicken_IdleSound = true;
  c.m_Rigidbody = hen.getRef<eng::RigidBody>();
  c.a = hen.getRef<eng::Animator>();
  c.st = source.object().getRef<eng::AudioSource>();
  c.flight.soccerPlayerForceFactor = kHenRunForce;
  // A caught hen shows its catcher's colour, a little lighter than the player, so its face reads.
  for (game::Slot slot : game::kSlots) {
    eng::Material& m = slot == game::Slot::Blue    ? c.blueChicken
                       : slot == game::Slot::Red   ? c.redChicken
                       : slot == game::Slot::Green ? c.greenChicken
                                                   : c.yellowChicken;
    m.name = std::string(game::colourWord(slot)) + "Chicken";
    m.colour = pal::lighter(pal::player(slot).base, 0.2f);
  }
  return c;
}

}  // namespace scenes::carry
