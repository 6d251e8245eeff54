#include "scenes/maps/chicken.h"

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "common/keys.h"
#include "common/slots.h"
#include "engine/audio/audio.h"
#include "engine/physics/collider.h"
#include "engine/platform/store.h"
#include "engine/render/components.h"
#include "engine/render/mesh_kit.h"
#include "games/carry/chicken_controller.h"
#include "match/game_controller.h"
#include "ragdoll/ragdoll_layers.h"
#include "ragdoll/rokav_controller.h"
#include "scenes/kit/palette.h"
#include "scenes/kit/props.h"
#include "scenes/maps/carry_yard.h"
#include "scenes/maps/chicken_look.h"
#include "scenes/match/match_kit.h"

namespace scenes {
namespace {

namespace pal = palette;
using eng::kit::MeshBuilder;
using props::PropKit;

constexpr std::string_view kGame = "_234Players_Map_4_Chicken";
constexpr int kMatchSteps = 60;
constexpr int kHens = 8;

// The yard lies where the top wall's turn for idle hens, along (1, 0, 0.1), leads them away from
// the wall and towards the middle.
constexpr glm::vec3 kCentre{-38, 0, 88};
constexpr glm::vec3 kMiddleVector{1, 0, 0.1f};
const carry::Yard kYard{kCentre, {20, 16}, 8};
constexpr float kWallHeight = 5;
constexpr float kWallBand = 3;  // the wall triggers' depth along the walls
constexpr float kTriggerHeight = 4;

using props::share;

glm::vec3 inYard(float x, float z) { return kCentre + glm::vec3(x, 0, z); }

void buildGround(eng::Scene& scene) {
  const glm::vec2 size = 2.0f * kYard.half + glm::vec2(8);
  MeshBuilder dirt;
  dirt.add(eng::kit::roundedBox({size.x, 2, size.y}, 0.3f, pal::kDirt), {0, -1, 0});
  // Trodden patches and straw scattered over the yard.
  for (int k = 0; k < 14; ++k) {
    const float a = 2.4f * float(k), r = 4.0f + 1.1f * float(k);
    dirt.add(eng::kit::cylinder(1.2f + 0.25f * float(k % 3), 0.04f, k % 2 ? pal::kDirtDark : pal::kStraw, 12),
             {std::cos(a) * r * 0.9f, 0.01f, std::sin(a) * r * 0.6f});
  }
  eng::Object& ground = props::place(scene, "Ground", share(dirt.build(), 0.05f), {.at = kCentre});
  ground.setLayer(game::layers::kGround);
  auto& floor = ground.add<eng::BoxCollider>(glm::vec3(size.x, 2, size.y));
  floor.setCentre({0, -1, 0});
  floor.setFriction(1);
}

/// A wooden fence round the yard, over the high walls that nobody sees.
void dressFence(eng::Scene& scene, PropKit& kit) {
  const float x = kYard.half.x + 0.4f, z = kYard.half.y + 0.4f;
  for (float side : {-1.0f, 1.0f}) {
    for (float along = -x + 4; along < x; along += 8)
      props::place(scene, "YardFence", kit.fence(8), {.at = inYard(along, side * z), .scale = 1.3f});
    for (float along = -z + 4; along < z; along += 8)
      props::place(scene, "YardFence", kit.fence(8),
                   {.at = inYard(side * x, along), .yaw = 90, .scale = 1.3f});
  }
}

/// One pen in its colour: a straw floor with a kerb, open to the yard, posts at its two inner
/// corners and a flag; the yard's walls are its back walls.
eng::Object& buildPen(eng::Scene& scene, PropKit& kit, game::Slot slot) {
  const int i = game::index(slot);
  const glm::vec2 s = kYard.cornerSign(i);
  const glm::vec3 c = kYard.penCentre(i);
  const float half = kYard.penSide / 2;
  const pal::PlayerShades shade = pal::player(slot);
  eng::Object& pen = scene.create(fmt::format("Pen_{}", game::colourWord(slot)));
  // The floor's slabs are a few centimetres thick, and the straw's bales a handful of pixels: one
  // step of round on their edges. The straw comes before the kerb's slab under it, so that the
  // slab's pixels under the straw are not shaded.
  MeshBuilder floor;
  floor.add(eng::kit::roundedBox({kYard.penSide - 1, 0.1f, kYard.penSide - 1}, 0.04f, pal::kStraw, 1),
            {0, 0.06f, 0});
  floor.add(eng::kit::roundedBox({kYard.penSide, 0.1f, kYard.penSide}, 0.04f, shade.base, 1), {0, 0.03f, 0});
  for (int k = 0; k < 6; ++k)
    floor.add(eng::kit::roundedBox({0.9f, 0.5f, 0.6f}, 0.2f, pal::darker(pal::kStraw, 0.1f), 1),
              {s.x * (half - 0.9f - 1.2f * float(k % 3)), 0.3f, s.y * (half - 0.7f - 1.4f * float(k / 3))},
              {0, 30.0f * float(k), 0});
  // Posts at the two inner corners, in the pen's colour.
  for (const glm::vec2 at : {glm::vec2(-s.x * half, s.y * half), glm::vec2(s.x * half, -s.y * half),
                             glm::vec2(-s.x * half, -s.y * half)})
    floor.add(eng::kit::cylinder(0.28f, 1.4f, shade.dark, 10, 0.08f), {at.x, 0.7f, at.y});
  props::place(scene, "PenFloor", share(floor.build(), 0.05f), {.at = c}, &pen);
  // The colour's flag in the back corner, where it cannot be in the way.
  props::place(scene, "PenFlag", kit.flag(shade.base, 4.5f),
               {.at = c + glm::vec3(s.x * (half - 0.6f), 0, s.y * (half - 0.6f)), .yaw = 180}, &pen);
  return pen;
}

/// Hay bales that close a pen whose colour nobody plays.
eng::Object& buildHayBlock(eng::Scene& scene, game::Slot slot) {
  const glm::vec3 c = kYard.penCentre(game::index(slot));
  eng::Object& block = scene.create(fmt::format("PenClosed_{}", game::colourWord(slot)));
  MeshBuilder hay;
  for (int k = 0; k < 4; ++k) {
    const float x = (k % 2 ? 1.0f : -1.0f) * 2, z = (k < 2 ? 1.0f : -1.0f) * 2;
    hay.add(eng::kit::roundedBox({3.6f, 2.2f, 3.6f}, 0.5f, pal::kStraw), {x, 1.1f, z});
  }
  props::place(scene, "HayBales", share(hay.build(), 0.3f), {.at = c}, &block);
  carry::solid(scene, "wallCollider_", c + glm::vec3(0, 1.1f, 0), {kYard.penSide, 2.2f, kYard.penSide})
      .setParent(&block);
  block.setActive(false);
  return block;
}

/// The wall triggers that turn hens back into the yard, kept out of the pens.
void buildWallTriggers(eng::Scene& scene) {
  const glm::vec2 h = kYard.half;
  const float free = 2 * (h.x - kYard.penSide), freeZ = 2 * (h.y - kYard.penSide);
  auto trigger = [&](const std::string& name, glm::vec3 at, glm::vec3 size) {
    eng::Object& o = scene.create(name);
    o.setStatic(true);
    o.setPosition(at + glm::vec3(0, kTriggerHeight / 2, 0));
    o.add<eng::BoxCollider>(size).setTrigger(true);
  };
  trigger("wallC_Trigger_Top", inYard(0, h.y - kWallBand / 2), {free, kTriggerHeight, kWallBand});
  trigger("wallC_Trigger_Down", inYard(0, -h.y + kWallBand / 2), {free, kTriggerHeight, kWallBand});
  trigger("wallC_Trigger_Right", inYard(h.x - kWallBand / 2, 0), {kWallBand, kTriggerHeight, freeZ});
  trigger("wallC_Trigger_Left", inYard(-h.x + kWallBand / 2, 0), {kWallBand, kTriggerHeight, freeZ});
  // In front of each pen's corner, outside its fence.
  for (game::Slot slot : game::kSlots) {
    const int i = game::index(slot);
    const glm::vec2 s = kYard.cornerSign(i);
    const glm::vec3 corner = kYard.penCentre(i) - glm::vec3(s.x, 0, s.y) * (kYard.penSide / 2 + 1.5f);
    trigger(fmt::format("wallC_Trigger_{}", game::colourWord(slot)), corner, {3, kTriggerHeight, 3});
  }
}

/// Round the yard: meadow and hills, a red barn and a silo behind, hay, trees and a pond.
void buildFarm(eng::Scene& scene, PropKit& kit) {
  props::place(scene, "Meadow",
               std::make_shared<const eng::Mesh>(eng::kit::ground({400, 400}, pal::kGrass, 40, 0.05f)),
               {.at = kCentre + glm::vec3(0, -0.05f, 0)});
  props::place(scene, "Hills", kit.hillRing(70, 170), {.at = kCentre});
  // The barn faces the yard from behind the far wall.
  MeshBuilder barn;
  barn.add(eng::kit::roundedBox({18, 10, 10}, 0.3f, pal::kWallBrick), {0, 5, 0});
  barn.add(eng::kit::extrusion({{-10, 0}, {10, 0}, {0, 6}}, 11, pal::kRoofRed, 0.2f), {0, 10, 0});
  barn.add(eng::kit::roundedBox({6, 6.5f, 0.3f}, 0.1f, pal::kWoodDark), {0, 3.25f, 5.05f});
  barn.add(eng::kit::roundedBox({0.5f, 6.8f, 0.35f}, 0.05f, pal::kHenWhite), {0, 3.4f, 5.1f});
  for (float x : {-6.5f, 6.5f})
    barn.add(eng::kit::roundedBox({2.4f, 2.4f, 0.3f}, 0.1f, pal::kHenWhite), {x, 6.5f, 5.05f});
  props::place(scene, "Barn", share(barn.build(), 0.25f), {.at = inYard(-4, -kYard.half.y - 12)});
  MeshBuilder silo;
  silo.add(eng::kit::cylinder(3.2f, 16, pal::kMetal, 18, 0.2f), {0, 8, 0});
  silo.add(eng::kit::sphere(3.2f, pal::kRoofSlate, 14), {0, 16, 0}, {0, 0, 0}, {1, 0.6f, 1});
  props::place(scene, "Silo", share(silo.build(), 0.3f), {.at = inYard(14, -kYard.half.y - 11)});
  MeshBuilder bales;
  for (int k = 0; k < 5; ++k)
    bales.add(eng::kit::cylinder(1.2f, 1.6f, pal::kStraw, 14, 0.15f),
              {2.8f * float(k % 3), 1.2f + 2.4f * float(k / 3), 0}, {0, 0, 90});
  props::place(scene, "HayStack", share(bales.build(), 0.3f), {.at = inYard(-24, -kYard.half.y - 6)});
  props::place(scene, "HayStack", share(bales.build(), 0.3f), {.at = inYard(28, 4), .yaw = 80});
  const glm::vec3 trees[] = {{-34, 0, -30}, {-30, 0, 8},  {32, 0, -24},  {34, 0, 20},
                             {-36, 0, 24},  {26, 0, -34}, {-16, 0, -36}, {40, 0, -6}};
  int n = 0;
  for (const glm::vec3& at : trees)
    props::place(scene, "Tree", kit.tree(n % 3 ? props::TreeKind::Round : props::TreeKind::Pine, n),
                 {.at = kCentre + at, .yaw = 50.0f * float(n), .scale = 1.6f + 0.2f * float(n % 2)}),
        ++n;
  props::place(scene, "Pond", std::make_shared<const eng::Mesh>(eng::kit::cylinder(6, 0.1f, pal::kWater, 20)),
               {.at = inYard(-30, 12)});
  const glm::vec3 clouds[] = {{-40, 30, -90}, {20, 34, -110}, {60, 26, -70}, {-80, 28, -60}};
  n = 0;
  for (const glm::vec3& at : clouds) {
    props::place(scene, "Cloud", kit.cloud(n % 3), {.at = kCentre + at, .scale = 3.5f + float(n % 2)});
    ++n;
  }
}

void addYardSounds(eng::Scene& scene) {
  eng::Audio* audio = scene.services().audio;
  auto& clucks = scene.create("FarmAir").add<eng::AudioSource>();
  clucks.clip = audio ? audio->clip("crowdMurmur") : nullptr;
  clucks.loop = true;
  clucks.volume = 0.12f;
  clucks.playOnEnable = scene.services().store->get(game::keys::effectToggleStatus) == 0;
}

match::MatchRecipe recipe() {
  match::MatchRecipe r;
  r.matchSteps = kMatchSteps;
  // Each colour starts in front of its own pen, towards the middle.
  for (int i = 0; i < 4; ++i) {
    const glm::vec2 s = kYard.cornerSign(i);
    r.starts[static_cast<std::size_t>(i)] = kYard.penCentre(i) - glm::vec3(s.x * 7, 0, s.y * 6);
  }
  r.boundsCentre = kCentre - glm::vec3(0, 8, 0);
  r.canPunch = false;  // a wound-up arm would leave a hen on a player's layer, held by nobody
  r.camera.anchor = kCentre + glm::vec3(-0.3f, 0, 1);  // Red's flag stands further out than Blue's
  r.camera.tilt = 64;  // high over the yard, so that the near pens do not spread into the corners
  r.camera.tiltLimits = {64, 64};
  r.camera.distance = 47;
  r.camera.fieldOfView = 44;
  r.camera.framedAspect = match::kFramedForTheCorners;
  return r;
}

}  // namespace

void buildChicken(eng::Scene& scene) {
  match::handOverIfMissing(*scene.services().store, kGame);
  pal::apply(pal::kFarmyard, scene.create("Sky").add<eng::Sky>());
  PropKit kit;
  buildGround(scene);
  buildFarm(scene, kit);
  dressFence(scene, kit);
  carry::wallIn(scene, kYard, "wallCollider_", kWallHeight);
  std::array<eng::Object*, 4> pens{};
  for (game::Slot slot : game::kSlots) pens[game::index(slot)] = &buildPen(scene, kit, slot);
  const std::array<eng::Object*, 4> penTriggers = carry::penTriggers(scene, kYard);
  buildWallTriggers(scene);

  const match::MatchParts parts = match::buildMatch(scene, recipe());
  const eng::Ref<game::GameController> gm = parts.match->object().getRef<game::GameController>();
  for (int k = 0; k < kHens; ++k) {
    // Two rings of four round the middle, clear of the players' starts.
    const float a = glm::radians(45.0f * float(k) + 22.5f), r = k % 2 ? 9.0f : 4.5f;
    game::ChickenController& hen = carry::buildHen(scene, inYard(std::cos(a) * r * 1.2f, std::sin(a) * r));
    hen.GM = gm;
    hen.flight.middleVector = kMiddleVector;
  }
  const std::array<game::ChickenController*, 4> trackers = carry::addTrackers(scene, parts, kYard, false);
  // With two people Green's and Yellow's pens close, with three Yellow's.
  game::ChickenController& blue = *trackers[0];
  for (game::Slot slot : {game::Slot::Green, game::Slot::Yellow}) {
    const int i = game::index(slot);
    eng::Object& closed = buildHayBlock(scene, slot);
    auto& enable = slot == game::Slot::Green ? blue.greenBlocks_Enable : blue.yellowBlocks_Enable;
    auto& disable = slot == game::Slot::Green ? blue.greenBlocks_Disable : blue.yellowBlocks_Disable;
    enable.push_back(closed.ref());
    disable.push_back(pens[i]->ref());
    disable.push_back(penTriggers[i]->ref());
  }
  carry::addHint(scene, parts, "hint.chicken");
  addYardSounds(scene);
}

}  // namespace scenes
