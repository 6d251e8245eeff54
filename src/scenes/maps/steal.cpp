#include "scenes/maps/steal.h"

#include <cmath>
#include <memory>
#include <string>

#include <fmt/format.h>

#include "common/keys.h"
#include "common/slots.h"
#include "engine/audio/audio.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/platform/store.h"
#include "engine/render/components.h"
#include "engine/render/mesh_kit.h"
#include "games/carry/chicken_controller.h"
#include "games/carry/release_trigger_script.h"
#include "match/game_controller.h"
#include "ragdoll/hand_contact.h"
#include "ragdoll/ragdoll_layers.h"
#include "ragdoll/rokav_controller.h"
#include "scenes/kit/palette.h"
#include "scenes/kit/props.h"
#include "scenes/maps/carry_yard.h"
#include "scenes/match/match_kit.h"

namespace scenes {
namespace {

namespace pal = palette;
using eng::kit::MeshBuilder;
using props::PropKit;

constexpr std::string_view kGame = "_234Players_Map_11_Steal";
constexpr int kMatchSteps = 60;
constexpr int kBundles = 6;
constexpr std::size_t kGreenPenEntry = 22, kYellowPenEntry = 23;

constexpr glm::vec3 kCentre{0, 0, 0};
const carry::Yard kYard{kCentre, {20, 16}, 8};
constexpr float kWallHeight = 6;
constexpr float kFloorDepth = 4;  // thick, for bundles that drop back from high up

// A bundle: heavy enough that a throw near the zone lands in it.
constexpr glm::vec3 kBundleSize{1.5f, 0.8f, 1.0f};
constexpr float kBundleMass = 2;

using props::share;

glm::vec3 inYard(float x, float z) { return kCentre + glm::vec3(x, 0, z); }

void buildGround(eng::Scene& scene) {
  const glm::vec2 size = 2.0f * kYard.half + glm::vec2(8);
  // Uppermost first, here and in the bays: what lies under a layer drawn already is not shaded.
  MeshBuilder yard;
  // A ring of paving round the vault, and parking lines.
  yard.add(eng::kit::cylinder(6.4f, 0.06f, pal::darker(pal::kConcrete, 0.1f), 24), {0, 0.04f, 0});
  yard.add(eng::kit::cylinder(7, 0.06f, pal::kConcrete, 24), {0, 0.02f, 0});
  for (float x = -16; x <= 16; x += 4)
    yard.add(eng::kit::roundedBox({0.25f, 0.04f, 4}, 0.02f, pal::kRoadLine, 1),
             {x, 0.01f, -kYard.half.y + 2.5f});
  yard.add(eng::kit::roundedBox({size.x, kFloorDepth, size.y}, 0.3f, pal::kAsphalt),
           {0, -kFloorDepth / 2, 0});
  eng::Object& ground = props::place(scene, "Ground", share(yard.build(), 0.05f), {.at = kCentre});
  ground.setLayer(game::layers::kGround);
  auto& floor = ground.add<eng::BoxCollider>(glm::vec3(size.x, kFloorDepth, size.y));
  floor.setCentre({0, -kFloorDepth / 2, 0});
  floor.setFriction(1);
}

/// One colour's drop zone: a painted bay with a striped rim and its getaway van parked behind.
eng::Object& buildZone(eng::Scene& scene, game::Slot slot) {
  const int i = game::index(slot);
  const glm::vec2 s = kYard.cornerSign(i);
  const glm::vec3 c = kYard.penCentre(i);
  const float half = kYard.penSide / 2;
  const pal::PlayerShades shade = pal::player(slot);
  eng::Object& zone = scene.create(fmt::format("Zone_{}", game::colourWord(slot)));
  // A money sack painted in the middle of the bay, whose slabs are a few centimetres thick: one
  // step of round on their edges.
  MeshBuilder bay;
  bay.add(eng::kit::roundedBox({0.5f, 0.05f, 1.6f}, 0.02f, shade.light, 1), {0, 0.1f, 0});
  bay.add(eng::kit::cylinder(1.4f, 0.04f, shade.dark, 16), {0, 0.08f, 0});
  bay.add(eng::kit::roundedBox({kYard.penSide - 1, 0.08f, kYard.penSide - 1}, 0.04f, shade.light, 1),
          {0, 0.05f, 0});
  bay.add(eng::kit::roundedBox({kYard.penSide, 0.08f, kYard.penSide}, 0.04f, shade.base, 1), {0, 0.03f, 0});
  for (const glm::vec2 at : {glm::vec2(-s.x * half, s.y * half), glm::vec2(s.x * half, -s.y * half),
                             glm::vec2(-s.x * half, -s.y * half)}) {
    bay.add(eng::kit::cylinder(0.3f, 1.1f, pal::kConeOrange, 10, 0.08f), {at.x, 0.55f, at.y});
    bay.add(eng::kit::cylinder(0.31f, 0.2f, pal::kRoadLine, 10), {at.x, 0.7f, at.y});
  }
  props::place(scene, "ZoneFloor", share(bay.build(), 0.05f), {.at = c}, &zone);
  // The van waits outside the wall, its back doors open to the zone.
  MeshBuilder van;
  van.add(eng::kit::roundedBox({4.4f, 3.6f, 7}, 0.5f, shade.base), {0, 2.2f, 0});
  van.add(eng::kit::roundedBox({4.2f, 1.4f, 1.8f}, 0.3f, pal::kGlass), {0, 3.0f, 2.9f});
  van.add(eng::kit::roundedBox({4.6f, 0.5f, 7.2f}, 0.2f, shade.dark), {0, 0.6f, 0});
  for (float x : {-2.2f, 2.2f})
    for (float z : {-2.4f, 2.4f})
      van.add(eng::kit::cylinder(0.8f, 0.6f, pal::kEye, 14, 0.1f), {x, 0.8f, z}, {0, 0, 90});
  const glm::vec3 vanAt = c + glm::vec3(s.x * (half + 7), 0, 0);
  props::place(scene, "Van", share(van.build(), 0.2f), {.at = vanAt, .yaw = s.x > 0 ? -90.0f : 90.0f}, &zone);
  return zone;
}

/// A frame of four slabs of `height`, from `inner` to `outer` (half sizes) about the middle and
/// reaching `nearer` further towards the camera: nothing of it lies under what it surrounds.
void addFrame(MeshBuilder& b, glm::vec2 inner, glm::vec2 outer, float nearer, float height, float y,
              glm::vec4 colour) {
  const float depth = outer.y - inner.y, width = outer.x - inner.x;
  b.add(eng::kit::roundedBox({2 * outer.x, height, depth}, 0.05f, colour), {0, y, -inner.y - depth / 2});
  b.add(eng::kit::roundedBox({2 * outer.x, height, depth + nearer}, 0.05f, colour),
        {0, y, inner.y + (depth + nearer) / 2});
  for (float side : {-1.0f, 1.0f})
    b.add(eng::kit::roundedBox({width, height, 2 * inner.y}, 0.05f, colour),
          {side * (inner.x + width / 2), y, 0});
}

/// The town round the yard, one mesh: a pavement along its walls, the roads that the vans wait
/// on with their lines, and beyond them grass with trees and hedges out to the edge of the picture.
/// Each layer lies only round the one above it and comes before what it surrounds, so that the
/// rasteriser shades a pixel of the ground once rather than once a layer.
void buildStreets(eng::Scene& scene, PropKit& kit) {
  constexpr float kPavement = 1.6f, kRoad = 9;
  const glm::vec2 yard = kYard.half + glm::vec2(4);  // the yard's floor reaches past its walls
  const glm::vec2 kerb = yard + glm::vec2(kPavement), verge = kerb + glm::vec2(kRoad);
  MeshBuilder town;
  addFrame(town, yard - glm::vec2(0.5f), kerb, 0, 0.14f, -0.09f, pal::kConcrete);
  addFrame(town, kerb - glm::vec2(0.5f), verge, 20, 0.1f, -0.1f, pal::darker(pal::kAsphalt, 0.12f));
  // Dashed middle lines along the two side roads and the near one, sharp: they are paint.
  const float sideLine = kerb.x + kRoad / 2, nearLine = kerb.y + kRoad / 2;
  for (float z = -kerb.y - 8; z <= verge.y + 8; z += 4)
    for (float x : {-sideLine, sideLine})
      town.add(eng::kit::roundedBox({0.3f, 0.03f, 2}, 0, pal::kRoadLine), {x, -0.04f, z});
  for (float x = -sideLine + 4; x <= sideLine - 4; x += 4)
    town.add(eng::kit::roundedBox({2, 0.03f, 0.3f}, 0, pal::kRoadLine), {x, -0.04f, nearLine});
  // Trees and hedges on the grass past the side roads. The camera never moves, and on a screen
  // even twice as wide as it is high the picture's sides leave them a little in front of the
  // yard's middle: those nearer than that would be drawn for nothing.
  int n = 0;
  for (float z = -kerb.y - 6; z <= 10; z += 7, ++n)
    for (float x : {-verge.x - 3, verge.x + 3}) {
      const bool round = (n + (x > 0)) % 2 == 0;
      town.add(*kit.tree(round ? props::TreeKind::Round : props::TreeKind::Pine, n % 3), {x, 0, z},
               {0, 40.0f * float(n), 0}, glm::vec3(1.4f));
      town.add(*kit.bush(n % 3), {x + (x > 0 ? -2.2f : 2.2f), 0, z + 3.5f}, {0, 70.0f * float(n), 0});
    }
  town.add(eng::kit::ground({400, 400}, pal::kGrass, 30, 0.05f), {0, -0.12f, 0});
  props::place(scene, "Street", share(town.build(), 0.05f), {.at = kCentre});
}

/// The bank behind the far wall, the vault in the middle, walls and lamps round the yard.
void buildBankYard(eng::Scene& scene, PropKit& kit) {
  buildStreets(scene, kit);
  MeshBuilder bank;
  bank.add(eng::kit::roundedBox({44, 14, 10}, 0.3f, pal::kWallCream), {0, 7, 0});
  bank.add(eng::kit::extrusion({{-24, 0}, {24, 0}, {0, 5}}, 11, pal::kRoofSlate, 0.2f), {0, 14, 0});
  for (int k = -4; k <= 4; ++k)
    bank.add(eng::kit::cylinder(0.7f, 11, pal::kHenWhite, 14, 0.1f), {4.8f * float(k), 5.5f, 5.4f});
  bank.add(eng::kit::roundedBox({12, 2, 0.4f}, 0.1f, pal::kGold), {0, 12, 5.3f});
  props::place(scene, "Bank", share(bank.build(), 0.25f), {.at = inYard(0, -kYard.half.y - 10)});
  // The yard's brick walls, low enough to see over, on the high walls that nobody sees.
  MeshBuilder walls;
  const float x = kYard.half.x + 1, z = kYard.half.y + 1;
  walls.add(eng::kit::roundedBox({2 * x + 2, 1.6f, 1}, 0.15f, pal::kWallBrick), {0, 0.8f, -z});
  walls.add(eng::kit::roundedBox({2 * x + 2, 1.6f, 1}, 0.15f, pal::kWallBrick), {0, 0.8f, z});
  walls.add(eng::kit::roundedBox({1, 1.6f, 2 * z}, 0.15f, pal::kWallBrick), {-x, 0.8f, 0});
  walls.add(eng::kit::roundedBox({1, 1.6f, 2 * z}, 0.15f, pal::kWallBrick), {x, 0.8f, 0});
  props::place(scene, "YardWalls", share(walls.build(), 0.2f), {.at = kCentre});
  for (float side : {-1.0f, 1.0f})
    for (float along : {-10.0f, 10.0f})
      props::place(scene, "Lamp", kit.lampPost(6), {.at = inYard(side * (kYard.half.x + 2), along)});
  // The open vault the cash came out of, in the middle: a round door on its side and a pallet.
  MeshBuilder vault;
  vault.add(eng::kit::cylinder(2.2f, 0.5f, pal::kMetal, 24, 0.1f), {0, 2.2f, -1.2f}, {90, 0, 0});
  vault.add(eng::kit::cylinder(1.6f, 0.56f, pal::kMetalDark, 24, 0.05f), {0, 2.2f, -1.2f}, {90, 0, 0});
  vault.add(eng::kit::roundedBox({3, 0.4f, 2.4f}, 0.08f, pal::kWood), {0, 0.2f, 1.2f});
  eng::Object& door = props::place(scene, "VaultDoor", share(vault.build(), 0.2f), {.at = kCentre});
  auto& box = door.add<eng::BoxCollider>(glm::vec3(4.4f, 4.4f, 0.6f));
  box.setCentre({0, 2.2f, -1.2f});
  for (int k = 0; k < 6; ++k)
    props::place(scene, "Crate", kit.crate(1.4f),
                 {.at = inYard(-17 + 6.5f * float(k % 6), -kYard.half.y - 3), .yaw = 20.0f * float(k)});
  props::place(scene, "Barrel", kit.barrel(), {.at = inYard(16, 0)});
  props::place(scene, "Barrel", kit.barrel(), {.at = inYard(-16, 1)});
}

/// A bundle is a few dozen pixels across in play, and the round of its edges one or two: one step.
eng::MeshPtr cashMesh() {
  MeshBuilder cash;
  for (int k = 0; k < 3; ++k)
    cash.add(
        eng::kit::roundedBox({kBundleSize.x - 0.1f, 0.24f, kBundleSize.z - 0.1f}, 0.05f, pal::kCashGreen, 1),
        {0, -0.27f + 0.27f * float(k), 0}, {0, 4.0f * float(k - 1), 0});
  cash.add(
      eng::kit::roundedBox({0.35f, kBundleSize.y + 0.04f, kBundleSize.z + 0.02f}, 0.05f, pal::kCashBand, 1));
  cash.add(eng::kit::cylinder(0.2f, 0.02f, pal::darker(pal::kCashGreen, 0.3f), 12), {0.45f, 0.14f, 0});
  return share(cash.build(), 0.15f);
}

game::ChickenController& buildBundle(eng::Scene& scene, glm::vec3 at, const eng::MeshPtr& mesh) {
  eng::Object& bundle = scene.create(std::string(game::carry::kBundleName));
  bundle.setTag(std::string(game::carry::kBundleTag));
  bundle.setLayer(game::layers::kGrabbableItem);
  bundle.setPosition(at + glm::vec3(0, kBundleSize.y / 2, 0));
  bundle.add<eng::BoxCollider>(kBundleSize).setFriction(0.7f);
  auto& body = bundle.add<eng::RigidBody>();
  body.setMass(kBundleMass);
  body.setDrag(0.3f);
  body.setAngularDrag(1);
  body.setContinuous(true);
  eng::Object& model = scene.create("ChickenModel_", &bundle);
  eng::Object& stack = scene.create("Items_Cash_03", &model);
  stack.add<eng::MeshRenderer>(mesh);
  model.setLayer(game::layers::kGrabbableItem);
  stack.setLayer(game::layers::kGrabbableItem);
  auto& c = bundle.add<game::ChickenController>();
  c.classicGrabblingMode = true;
  c.isThisChicken = true;
  c.m_Rigidbody = bundle.getRef<eng::RigidBody>();
  c.st = bundle.add<eng::AudioSource>().object().getRef<eng::AudioSource>();
  c.sounds.grabChicken = "cashRustle";
  return c;
}

match::MatchRecipe recipe() {
  match::MatchRecipe r;
  r.matchSteps = kMatchSteps;
  for (int i = 0; i < 4; ++i) {
    const glm::vec2 s = kYard.cornerSign(i);
    r.starts[static_cast<std::size_t>(i)] = kYard.penCentre(i) - glm::vec3(s.x * 7, 0, s.y * 6);
  }
  r.boundsCentre = kCentre - glm::vec3(0, 12, 0);
  r.camera.anchor = kCentre + glm::vec3(0, 0, 1);
  r.camera.tilt = 64;  // high over the yard, so that the near pens do not spread into the corners
  r.camera.tiltLimits = {64, 64};
  r.camera.distance = 47;
  r.camera.fieldOfView = 44;
  r.camera.framedAspect = match::kFramedForTheCorners;
  return r;
}

void addYardSounds(eng::Scene& scene) {
  eng::Audio* audio = scene.services().audio;
  auto& hum = scene.create("CityAir").add<eng::AudioSource>();
  hum.clip = audio ? audio->clip("crowdMurmur") : nullptr;
  hum.loop = true;
  hum.volume = 0.1f;
  hum.playOnEnable = scene.services().store->get(game::keys::effectToggleStatus) == 0;
}

}  // namespace

void buildSteal(eng::Scene& scene) {
  match::handOverIfMissing(*scene.services().store, kGame);
  pal::apply(pal::kCity, scene.create("Sky").add<eng::Sky>());
  PropKit kit;
  buildGround(scene);
  buildBankYard(scene, kit);
  carry::wallIn(scene, kYard, "wallCollider_", kWallHeight, /*lid=*/false);
  std::array<eng::Object*, 4> zones{};
  for (game::Slot slot : game::kSlots) zones[game::index(slot)] = &buildZone(scene, slot);
  const std::array<eng::Object*, 4> pens = carry::penTriggers(scene, kYard);
  for (game::Slot slot : game::kSlots) {
    eng::Object& pen = *pens[game::index(slot)];
    pen.add<game::releaseTriggerScript>();
    pen.setParent(zones[game::index(slot)]);
  }

  const match::MatchParts parts = match::buildMatch(scene, recipe());
  const eng::Ref<game::GameController> gm = parts.match->object().getRef<game::GameController>();
  const eng::MeshPtr cash = cashMesh();
  for (int k = 0; k < kBundles; ++k) {
    // On the pallet and round the vault door, in the middle, clear of every zone.
    const float a = glm::radians(60.0f * float(k) + 30.0f);
    game::ChickenController& bundle =
        buildBundle(scene, inYard(std::cos(a) * 4.2f, 1.5f + std::sin(a) * 3.2f), cash);
    bundle.GM = gm;
  }
  carry::addTrackers(scene, parts, kYard, true);
  std::vector<eng::Ref<eng::Object>>& table = parts.match->SumoObjects;
  table[kGreenPenEntry] = zones[game::index(game::Slot::Green)]->ref();
  table[kYellowPenEntry] = zones[game::index(game::Slot::Yellow)]->ref();
  carry::addHint(scene, parts, "hint.steal");
  addYardSounds(scene);
}

}  // namespace scenes
