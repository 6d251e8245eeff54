// The pieces that stroke to and fro: the piston, the boxing glove, the lift, the bobbing platform
// and the sliding bar.
#include <cmath>

#include "engine/physics/collider.h"
#include "games/course/ascender_objects.h"
#include "games/course/boxer_object.h"
#include "games/course/piston_object.h"
#include "games/course/sliding_objective.h"
#include "ragdoll/impact_contact.h"
#include "ragdoll/ragdoll_layers.h"
#include "scenes/courses/course_piece_sounds.h"
#include "scenes/courses/course_pieces.h"
#include "scenes/courses/course_pieces_kit.h"

namespace scenes::courses {

using namespace detail;
namespace kit = eng::kit;

namespace {

// The piston, in its own frame: the head rams along -z at this height from a housing behind it.
constexpr float kPistonHeight = 1.5f;
constexpr glm::vec3 kPistonFace{2.2f, 2.2f, 0.7f};
constexpr float kPistonMass = 25;
// The glove punches along +x from its rest, at chest height.
constexpr glm::vec3 kGloveRest{0.9f, 1.7f, 0};
constexpr float kGloveRadius = 0.7f;
constexpr float kGloveMass = 10;
// Platforms are thin and never reach the floor: at their lowest their top is a kerb this high.
constexpr glm::vec2 kPlatformSize{4.2f, 4.2f};
constexpr float kPlatformThickness = 0.3f;
constexpr float kPlatformLowTop = 0.35f;
constexpr float kPlatformMass = 30;
constexpr glm::vec4 kBobberTop = pal::rgb(255, 160, 60);
// The sliding bar: a tall striped block that never touches the floor.
constexpr glm::vec3 kBarBottom{2.4f, 1.4f, 1.1f};
constexpr glm::vec3 kBarTop{2.4f, 1.6f, 1.1f};
constexpr float kBarLift = 0.05f;
constexpr float kBarMass = 30;

/// Stripes of warning yellow and black along x, for the rims of what moves.
void addStripes(kit::MeshBuilder& b, glm::vec3 size, glm::vec3 at, int count) {
  const float w = size.x / float(count);
  for (int i = 0; i < count; ++i)
    b.add(kit::roundedBox({w, size.y, size.z}, 0, i % 2 ? kHazardBlack : kHazardYellow),
          at + glm::vec3(-size.x * 0.5f + w * (float(i) + 0.5f), 0, 0));
}

eng::MeshPtr pistonHousingMesh() {
  kit::MeshBuilder b;
  b.add(kit::roundedBox({2.8f, 2.9f, 2.0f}, 0.25f, kFrame, 2), {0, 1.45f, 1.55f});
  b.add(kit::roundedBox({3.0f, 0.3f, 2.2f}, 0.1f, kFrameDark, 1), {0, 0.15f, 1.55f});
  addStripes(b, {2.82f, 0.35f, 2.02f}, {0, 2.55f, 1.55f}, 7);
  b.add(kit::cylinder(0.5f, 0.2f, kFrameDark, 12, 0.05f), {0, kPistonHeight, 0.55f}, {90, 0, 0});
  for (float x : {-1.0f, 1.0f}) b.add(kit::sphere(0.14f, kHazardYellow, 8), {x, 2.2f, 0.52f});
  return share(b.build(), 0.3f);
}

eng::MeshPtr pistonHeadMesh(float stroke) {
  kit::MeshBuilder b;
  b.add(kit::roundedBox(kPistonFace, 0.22f, kStrikeRed, 2));
  b.add(kit::roundedBox({kPistonFace.x * 0.7f, kPistonFace.y * 0.7f, 0.12f}, 0.08f, kStrikeRedDark, 1),
        {0, 0, -kPistonFace.z * 0.5f});
  // The rod runs back into the housing, long enough to show at full stroke.
  const float rod = stroke + 1.2f;
  b.add(kit::cylinder(0.3f, rod, pal::kMetal, 10), {0, 0, kPistonFace.z * 0.5f + rod * 0.5f}, {90, 0, 0});
  return share(b.build(), 0.15f);
}

/// Ten boxers stand along a course and every one moves, so none is baked with the scenery: the fist
/// in ten rings, the thumb half sunk in it in six, and the spring's thin rings in six sides.
eng::MeshPtr gloveMesh() {
  kit::MeshBuilder b;
  b.add(kit::sphere(kGloveRadius, kStrikeRed, 10), {0.05f, 0, 0}, {}, {1.1f, 0.95f, 1});
  b.add(kit::sphere(0.32f, kStrikeRed, 6), {0.1f, 0.45f, 0.45f});                            // the thumb
  b.add(kit::cylinder(0.5f, 0.45f, pal::kGoalWhite, 12, 0.08f), {-0.7f, 0, 0}, {0, 0, 90});  // the cuff
  // The spring back to the post, in rings.
  for (int i = 0; i < 6; ++i)
    b.add(kit::cylinder(0.22f, 0.08f, i % 2 ? pal::kMetal : pal::kMetalDark, 6),
          {-1.0f - 0.12f * float(i), 0, 0}, {0, 0, 90});
  return share(b.build(), 0.1f);
}

/// The glove's outline for the sun's map: its fist, cuff and spring as three plain shapes.
eng::MeshPtr gloveStandIn() {
  kit::MeshBuilder b;
  b.add(kit::sphere(kGloveRadius, kStrikeRed, 6), {0.05f, 0, 0}, {}, {1.1f, 0.95f, 1});
  b.add(kit::cylinder(0.5f, 0.45f, pal::kGoalWhite, 8), {-0.7f, 0, 0}, {0, 0, 90});
  b.add(kit::cylinder(0.22f, 0.72f, pal::kMetal, 6), {-1.3f, 0, 0}, {0, 0, 90});
  return share(b.build(), 0);
}

eng::MeshPtr glovePostMesh() {
  kit::MeshBuilder b;
  // A post half a unit across: ten sides, and its foot's rim is a few centimetres: none.
  b.add(kit::cylinder(0.28f, kGloveRest.y + 0.4f, kFrame, 10, 0.05f),
        {-0.9f, (kGloveRest.y + 0.4f) * 0.5f, 0});
  b.add(kit::roundedBox({0.9f, 0.9f, 0.9f}, 0.15f, kHazardYellow, 1), {-0.9f, kGloveRest.y, 0});
  b.add(kit::cylinder(0.6f, 0.2f, kFrameDark, 12), {-0.9f, 0.1f, 0});
  return share(b.build(), 0.3f);
}

eng::MeshPtr platformMesh(glm::vec4 top) {
  kit::MeshBuilder b;
  b.add(kit::roundedBox({kPlatformSize.x, kPlatformThickness, kPlatformSize.y}, 0.1f, kPlatformDark, 1));
  b.add(kit::roundedBox({kPlatformSize.x - 0.5f, 0.06f, kPlatformSize.y - 0.5f}, 0.03f, top, 1),
        {0, kPlatformThickness * 0.5f, 0});
  for (float z : {-1.0f, 1.0f})
    addStripes(b, {kPlatformSize.x + 0.04f, 0.12f, 0.22f}, {0, 0.02f, z * (kPlatformSize.y * 0.5f - 0.1f)},
               9);
  return share(b.build(), 0.1f);
}

/// Four posts round a platform's shaft, as high as it rises.
void addLiftPosts(eng::Scene& scene, eng::Object& root, float height) {
  kit::MeshBuilder b;
  const float h = height + kPlatformLowTop + 1.0f;
  for (float x : {-1.0f, 1.0f})
    for (float z : {-1.0f, 1.0f}) {
      const glm::vec3 at{x * (kPlatformSize.x * 0.5f + 0.35f), h * 0.5f, z * (kPlatformSize.y * 0.5f - 0.3f)};
      b.add(kit::roundedBox({0.35f, h, 0.35f}, 0.08f, kFrame, 1), at);
      b.add(kit::sphere(0.25f, kHazardYellow, 8), at + glm::vec3(0, h * 0.5f, 0));
    }
  eng::Object& posts = drawn(scene, "LiftPosts", root, share(b.build(), 0.3f));
  for (float x : {-1.0f, 1.0f}) {
    auto& box = posts.add<eng::BoxCollider>(glm::vec3(0.35f, h, kPlatformSize.y));
    box.setCentre({x * (kPlatformSize.x * 0.5f + 0.35f), h * 0.5f, 0});
  }
}

/// A walked-on platform on the ground layer, its top `top` above the piece's foot.
eng::Object& platform(eng::Scene& scene, eng::Object& root, const std::string& name, float top,
                      glm::vec4 paint) {
  eng::Object& p = drawn(scene, name, root, platformMesh(paint), {0, top - kPlatformThickness * 0.5f, 0});
  p.setLayer(game::layers::kGround);
  p.add<eng::BoxCollider>(glm::vec3(kPlatformSize.x, kPlatformThickness, kPlatformSize.y)).setFriction(1);
  trackBody(p, kPlatformMass, {0, 1, 0});
  return p;
}

}  // namespace

eng::Object& placePiston(eng::Scene& scene, const Placement& where, float stroke) {
  eng::Object& root = pieceRoot(scene, "Piston", where);
  eng::Object& housing = drawn(scene, "PistonHousing", root, pistonHousingMesh());
  housing.add<eng::BoxCollider>(glm::vec3(2.8f, 2.9f, 2.0f)).setCentre({0, 1.45f, 1.65f});
  eng::Object& head = drawn(scene, "PistonHead", root, pistonHeadMesh(stroke), {0, kPistonHeight, 0});
  head.add<eng::BoxCollider>(kPistonFace).setFriction(0.4f);
  trackBody(head, kPistonMass, -root.forward());
  auto& piston = root.add<game::PistonObject>();
  piston.pistonHead = head.ref();
  piston.pistonDistance = stroke;
  addStrokeSound(head, "pistonHiss", 0.7f);
  return root;
}

eng::Object& placeBoxer(eng::Scene& scene, const Placement& where) {
  eng::Object& root = pieceRoot(scene, "Boxer", where);
  eng::Object& post = drawn(scene, "GlovePost", root, glovePostMesh());
  post.add<eng::CapsuleCollider>(0.3f, kGloveRest.y, 1).setCentre({-0.9f, kGloveRest.y * 0.5f + 0.2f, 0});
  // The ragdoll knows the glove by this name on the hazard layer, and is punched back by it.
  eng::Object& glove = drawn(scene, "SM_Prop_BoxingGlove_01", root, gloveMesh(), kGloveRest);
  glove.get<eng::MeshRenderer>()->shadowMesh = gloveStandIn();
  glove.setLayer(game::layers::kHazard);
  glove.add<eng::SphereCollider>(kGloveRadius);
  auto& body = trackBody(glove, kGloveMass, root.right());
  body.setContinuous(true);
  root.add<game::BoxerObject>()._boxerRb = glove.getRef<eng::RigidBody>();
  addStrokeSound(glove, "punchWhoosh", 0.8f);
  return root;
}

eng::Object& placeLift(eng::Scene& scene, const Placement& where, float height) {
  eng::Object& root = pieceRoot(scene, "Lift", where);
  addLiftPosts(scene, root, height);
  eng::Object& p = platform(scene, root, "LiftPlatform", kPlatformLowTop + height, kPlatform);
  auto& lift = p.add<game::AscenderObject>();
  lift.ascendHeight = height;
  addStrokeSound(p, "liftWhirr", 0.5f);
  return root;
}

eng::Object& placeBobber(eng::Scene& scene, const Placement& where, float depth) {
  eng::Object& root = pieceRoot(scene, "Bobber", where);
  eng::Object& p = platform(scene, root, "BobberPlatform", kPlatformLowTop + depth, kBobberTop);
  auto& bob = p.add<game::AscenderObject2>();
  bob.velocityFactor = depth / bob.timeFactor;
  return root;
}

eng::Object& placeSlidingBar(eng::Scene& scene, const Placement& where, float travel) {
  eng::Object& root = pieceRoot(scene, "SlidingBar", where);
  const float slide = travel / 3;  // the bar goes 1.5 slides each side of its start
  // The track on the floor: a dark strip the bar's whole travel, and the indicator over its middle.
  kit::MeshBuilder track;
  track.add(kit::roundedBox({travel + kBarBottom.x, 0.06f, kBarBottom.z + 0.3f}, 0.03f, kHazardBlack),
            {0, 0.03f, 0});
  drawn(scene, "SlidingTrack", root, share(track.build(), 0));
  // One unit long from its origin, so that stretching it from -slide shows the middle stretch.
  kit::MeshBuilder strip;
  strip.add(kit::roundedBox({1, 0.03f, 0.35f}, 0, kHazardYellow, 0), {0.5f, 0.075f, 0});
  eng::Object& indicator = drawn(scene, "SlidingIndicator", root, share(strip.build(), 0));

  eng::Object& bar = scene.create("SlidingBarBody", &root);
  bar.setLocalPosition({0, kBarLift, 0});
  trackBody(bar, kBarMass, root.right());
  // The ragdoll knows both halves by name on the hazard layer, and is shoved back by them.
  kit::MeshBuilder low, high;
  addStripes(low, kBarBottom, {0, 0, 0}, 5);
  high.add(kit::roundedBox(kBarTop, 0.3f, kStrikeRed));
  high.add(kit::roundedBox(kBarTop * glm::vec3(1.02f, 0.18f, 1.04f), 0.05f, pal::kGoalWhite), {0, 0.25f, 0});
  // Soft bumpers on both ends, where it meets whoever is in its way.
  for (float s : {-1.0f, 1.0f})
    high.add(kit::capsule(0.3f, kBarTop.y + kBarBottom.y - 0.9f, kStrikeRedDark, 10),
             {s * kBarTop.x * 0.5f, -kBarBottom.y * 0.5f + 0.05f, 0});
  eng::Object& bottom =
      drawn(scene, "SlidingObjectColliderBottom", bar, share(low.build(), 0.1f), {0, kBarBottom.y * 0.5f, 0});
  bottom.add<eng::BoxCollider>(kBarBottom);
  eng::Object& top = drawn(scene, "SlidingObjectColliderTop", bar, share(high.build(), 0.1f),
                           {0, kBarBottom.y + kBarTop.y * 0.5f, 0});
  top.add<eng::BoxCollider>(kBarTop);
  setLayerBelow(bar, game::layers::kHazard);

  auto& sliding = root.add<game::SlidingObjective>();
  sliding._rb = bar.getRef<eng::RigidBody>();
  sliding.indicator = indicator.ref();
  sliding.slideDistance = slide;
  addHum(bar, "machineHum", 0.25f);
  return root;
}

}  // namespace scenes::courses
