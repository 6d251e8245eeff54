// The four footballers of the older soccer game: each a root body that tips about x only, with its
// centre of mass at its feet, a head and two legs on driven joints, the kicking leg on the +x side
// (blue's right, red's left) whose twist limits the kick animates. Red is built turned to face -z
// in its parts, since every kick-off resets the roots to no rotation. They are dressed as the
// game's other characters are: soft and big-headed, in their side's jersey.
#include <fmt/format.h>

#include "customization/jersey_panel.h"
#include "engine/physics/collider.h"
#include "engine/physics/joints.h"
#include "engine/physics/rigid_body.h"
#include "engine/platform/store.h"
#include "engine/render/components.h"
#include "engine/render/mesh_kit.h"
#include "scenes/kit/hat_looks.h"
#include "scenes/kit/palette.h"
#include "scenes/kit/toy_figure.h"
#include "scenes/soccer/soccer_scene.h"
#include "soccer/player_controller2.h"

namespace scenes::soccer2v2 {
namespace {

using namespace eng::kit;
namespace pal = palette;
using game::soccer::FootballerInfo;

// Heights above the root (which stands 0.36 above the grass, at the feet).
constexpr float kRootHeight = 0.36f;
constexpr float kHip = 0.78f, kHipSide = 0.25f;
constexpr float kNeck = 1.9f, kHeadCentre = 2.45f, kHeadRadius = 0.62f;
constexpr float kTorsoCentre = 1.32f, kTorsoRadius = 0.5f, kTorsoLength = 0.3f;
constexpr float kUpperLegRadius = 0.18f, kUpperLegLength = 0.18f;  // hip to knee, 0.54 long
constexpr float kKnee = -0.54f;                                    // below the hip
constexpr float kLowerLegRadius = 0.17f, kLowerLegLength = 0.26f;  // knee to sole, 0.6 long
constexpr float kBootRadius = 0.16f, kBootLength = 0.62f, kBootForward = 0.06f;
// Masses: the parts are doubled every frame by the controller, so a striker weighs about 27 in all
// and a keeper about 39: a light head and legs, so that neither the head's weight nor a leg's swing
// tips the body over. The keeper's jumps stay low (a hop of about 0.35 where the striker's rise
// 0.5), so that a ball rolling at its goal cannot pass under it while it is in the air.
constexpr float kRootMass = 22, kKeeperRootMass = 34, kHeadMass = 0.8f, kLegMass = 0.9f;
constexpr float kFootFriction = 1.2f, kBodyFriction = 0.5f;
constexpr glm::vec4 kSkin = pal::rgb(255, 214, 178);
constexpr glm::vec4 kBoot = pal::rgb(40, 38, 48);
constexpr glm::vec4 kEye{0.08f, 0.08f, 0.12f, 1};
constexpr glm::vec4 kShorts = pal::rgb(250, 250, 250);

eng::MeshPtr share(eng::Mesh mesh) {
  return std::make_shared<const eng::Mesh>(tinted(std::move(mesh), glm::vec4(1), 0.25f));
}

/// A part with its own body, joined to `parent` by a driven joint at the part's origin.
eng::Object& part(eng::Scene& scene, eng::Object& parent, const std::string& name, const FootballerInfo& who,
                  glm::vec3 at, float mass, eng::RigidBody& parentBody) {
  eng::Object& o = scene.create(name, &parent);
  o.setTag(std::string(who.tag));
  o.setLocalPosition(at);
  auto& body = o.add<eng::RigidBody>();
  body.setMass(mass);
  body.setDrag(0.1f);
  body.setAngularDrag(0.5f);
  body.setInertiaScale(3, 0.1f);
  body.setContinuous(true);
  auto& joint = o.add<eng::DrivenJoint>();
  joint.connectedBody = parentBody.object().getRef<eng::RigidBody>();
  joint.spring = 500;
  return o;
}

game::CheckOnGorund& sensor(eng::Object& o) { return o.add<game::CheckOnGorund>(); }

}  // namespace

eng::Object& buildFootballer(eng::Scene& scene, game::soccer::Footballer which, glm::vec3 at,
                             const eng::Ref<eng::Object>& ball) {
  const FootballerInfo& who = game::soccer::info(which);
  const game::Slot slot = who.blue ? game::Slot::Blue : game::Slot::Red;
  const glm::vec4 team = glm::vec4(game::screenColour(slot), 1);
  const glm::vec4 teamDark = glm::vec4(glm::vec3(team) * 0.7f, 1);
  // Red faces -z: its parts are built turned half round, so that forward is +z in their frames.
  const glm::quat facing = eng::eulerToQuat({0, who.blue ? 0.0f : 180.0f, 0});

  eng::Object& root = scene.create(std::string(who.name));
  root.setTag(std::string(who.tag));
  root.setPosition(at);
  auto& body = root.add<eng::RigidBody>();
  body.setMass(who.keeper ? kKeeperRootMass : kRootMass);
  body.setDrag(0.1f);
  body.setAngularDrag(0.4f);
  // Three times its shapes' inertia, as every part has: a ball on the head or the kicking leg's
  // swing then tips the body only as far as its balance brings it back from, where with the bare
  // shapes' the weak righting torque let it wobble ever wider and fall on its back.
  body.setInertiaScale(3, 0.1f);
  body.setFreeze(eng::kFreezePositionX | eng::kFreezeRotationY | eng::kFreezeRotationZ);
  body.setContinuous(true);
  eng::Object& spine = scene.create(std::string(who.name) + "Spine_jnt", &root);
  spine.setTag(std::string(who.tag));
  spine.setLocalRotation(facing);
  spine.add<eng::CapsuleCollider>(kTorsoRadius, kTorsoLength, 1).setCentre({0, kTorsoCentre, 0});
  spine.get<eng::CapsuleCollider>()->setFriction(kBodyFriction);
  sensor(spine).isThisSpine = true;
  {
    // The shirt, in the side's jersey, and shorts and arms that swing with nothing.
    eng::Object& shirt = scene.create("Base_mesh", &spine);
    shirt.setLocalPosition({0, kTorsoCentre + 0.05f, 0});
    shirt.add<eng::MeshRenderer>(share(roundedBox({0.98f, 0.95f, 0.86f}, 0.38f, glm::vec4(1), 4)));
    // Its own slot's jersey, from its side's list: jersey 0 is the side's colour.
    const int jersey = kit::storedJersey(*scene.services().store, game::kSlots[std::size_t(who.jerseySlot)]);
    game::customization::dressFigure(&shirt, kit::jerseyTexture(jersey, slot));
    MeshBuilder trim;
    trim.add(roundedBox({1.0f, 0.36f, 0.88f}, 0.16f, kShorts, 3), {0, kHip + 0.1f, 0});
    for (float side : {-1.0f, 1.0f}) {
      trim.add(capsule(0.15f, 0.45f, team, 8), {side * 0.62f, kTorsoCentre + 0.08f, 0}, {0, 0, side * 22});
      trim.add(sphere(0.17f, kSkin, 8), {side * 0.74f, kTorsoCentre - 0.28f, 0});
    }
    scene.create("Trim", &spine).add<eng::MeshRenderer>(share(trim.build()));
  }

  // The head, a big round one with eyes to the front.
  eng::Object& head =
      part(scene, root, std::string(game::soccer::kHeadName), who, {0, kNeck, 0}, kHeadMass, body);
  head.setLocalRotation(facing);
  head.get<eng::DrivenJoint>()->limits = {eng::AngleLimit{-25, 25}, eng::AngleLimit{-25, 25},
                                          eng::AngleLimit{-25, 25}};
  head.add<eng::SphereCollider>(kHeadRadius).setCentre({0, kHeadCentre - kNeck, 0});
  sensor(head).isThisHead = true;
  {
    MeshBuilder face;
    const float c = kHeadCentre - kNeck;
    face.add(sphere(kHeadRadius, kSkin, 12), {0, c, 0});
    face.add(sphere(kHeadRadius * 1.02f, teamDark, 10), {0, c + 0.16f, -0.08f}, {0, 0, 0});  // hair
    for (float side : {-1.0f, 1.0f}) {
      face.add(sphere(0.11f, glm::vec4(1), 6), {side * 0.22f, c + 0.02f, kHeadRadius - 0.08f});
      face.add(sphere(0.06f, kEye, 6), {side * 0.22f, c + 0.02f, kHeadRadius + 0.01f});
    }
    face.add(sphere(0.1f, pal::rgb(255, 170, 150), 6), {0, c - 0.14f, kHeadRadius - 0.02f});
    head.add<eng::MeshRenderer>(share(face.build()));
  }

  // The legs: the kicking one on +x, each a thigh body with its shin and boot as one collider each.
  game::PlayerController2& pc = root.add<game::PlayerController2>();
  std::vector<eng::Ref<eng::Object>> legs;
  eng::Object* kickingLeg = nullptr;
  for (float side : {1.0f, -1.0f}) {
    const bool kicking = side > 0;
    // Blue kicks with the right and red with the left; both stand on +x.
    const std::string legSide = kicking == who.blue ? "Right" : "Left";
    eng::Object& upper = part(scene, root, fmt::format("{}UpperLeg_{}_jnt", who.name, legSide), who,
                              {side * kHipSide, kHip, 0}, kLegMass, body);
    upper.setLocalRotation(facing);
    auto& joint = *upper.get<eng::DrivenJoint>();
    joint.limits = {kicking ? eng::AngleLimit{-5, 5} : eng::AngleLimit{-15, 15}, eng::AngleLimit{0, 0},
                    eng::AngleLimit{0, 0}};
    upper.add<eng::CapsuleCollider>(kUpperLegRadius, kUpperLegLength, 1).setCentre({0, kKnee / 2, 0});
    upper.get<eng::CapsuleCollider>()->setFriction(kBodyFriction);
    auto& upperSensor = sensor(upper);
    upperSensor.isThisLeg = true;
    upperSensor.thisLegName = legSide;
    eng::Object& lower = scene.create(fmt::format("{}LowerLeg_{}_jnt", who.name, legSide), &upper);
    lower.setTag(std::string(who.tag));
    lower.setLocalPosition({0, kKnee, 0});
    const float shinHalf = kLowerLegLength / 2 + kLowerLegRadius;
    const float shinCentre = -(kRootHeight + kHip + kKnee) + shinHalf;  // so that the sole is at the grass
    lower.add<eng::CapsuleCollider>(kLowerLegRadius, kLowerLegLength, 1).setCentre({0, shinCentre, 0});
    lower.get<eng::CapsuleCollider>()->setFriction(kBodyFriction);
    // A long boot, heel to toe: a tipped footballer still stands on it, so its balance can act.
    lower.add<eng::CapsuleCollider>(kBootRadius, kBootLength, 2)
        .setCentre({0, shinCentre - shinHalf + kBootRadius, kBootForward});
    lower.getAll<eng::CapsuleCollider>().back()->setFriction(kFootFriction);
    auto& lowerSensor = sensor(lower);
    lowerSensor.isThisLeg = true;
    lowerSensor.thisLegName = legSide;
    MeshBuilder leg;
    leg.add(capsule(kUpperLegRadius, kUpperLegLength, kSkin, 8), {0, kKnee / 2, 0});
    leg.add(capsule(kLowerLegRadius * 1.05f, kLowerLegLength * 0.6f, team, 8),
            {0, kKnee + shinCentre + 0.1f, 0});  // the sock
    leg.add(capsule(kBootRadius, kBootLength, kBoot, 8),
            {0, kKnee + shinCentre - shinHalf + kBootRadius, kBootForward}, {90, 0, 0});
    upper.add<eng::MeshRenderer>(share(leg.build()));
    legs.push_back(upper.ref());
    if (kicking) kickingLeg = &upper;
  }

  // A soft round shadow on the grass, which the controller detaches and keeps under the body.
  eng::Object& shadow = scene.create("playerShadow_", &root);
  shadow.add<eng::MeshRenderer>(share(cylinder(0.75f, 0.02f, glm::vec4(0, 0, 0, 0.28f), 18)));
  shadow.get<eng::MeshRenderer>()->castShadows = false;
  shadow.get<eng::MeshRenderer>()->material.transparent = true;

  pc.physicsParts_ = {legs[0], head.ref(), legs[1]};  // entry 1 is the head
  pc.shooterLeg = kickingLeg ? kickingLeg->ref() : eng::Ref<eng::Object>{};
  pc.Top_ = ball;
  pc.ziplama_factor = who.keeper ? 8800.0f : 7600.0f;
  pc.ziplama_factorGK_ = 9800;
  pc.transformPower = {0, 0, -1.6f};
  pc.tekmeYemeFactor = {0, 2000, 6000};
  pc.spammingBalanceForce = 2.5f;
  pc.kafaHeadShotTorq = 250;  // an impulse: thrown over, not spun like a wheel
  pc.balanceUpLimits = {0, 90};
  pc.balanceDownLimits = {270, 360};
  pc.shadowProjectorFollowVector = {0, 0, 0};
  return root;
}

}  // namespace scenes::soccer2v2
