#include "scenes/maps/knock_out.h"

#include <array>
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
#include "engine/ui/floating_text.h"
#include "games/carry/steal_controller.h"
#include "match/game_controller.h"
#include "ragdoll/joystick.h"
#include "ragdoll/ragdoll_layers.h"
#include "ragdoll/rokav_controller.h"
#include "scenes/kit/far_shore.h"
#include "scenes/kit/palette.h"
#include "scenes/kit/props.h"
#include "scenes/match/match_kit.h"

namespace scenes {
namespace {

namespace pal = palette;
using props::Collision;
using props::PropKit;

constexpr std::string_view kGame = "_234Players_Map_10_KnockOut";

// The stage: an octagon whose top is y = 0, wide enough for four to chase and dodge. Its four
// corner sides carry padded bumpers that hold a runner up for a while; its four flat sides are
// open. A shove, a charge or a throw puts a player off; running on alone takes a couple of seconds.
constexpr float kStageRadius = 14;  // to the corners
constexpr float kStageDepth = 1.4f;
constexpr float kEdgeBand = 0.8f;  // the bright band round the top
constexpr float kStartRadius = 5;
// Higher than a runner climbs at once, low enough that a thrown one clears it.
constexpr float kBumperHeight = 1.3f;
constexpr float kBumperThickness = 0.6f;
// The sea far below; touching it is the fall.
constexpr float kSeaLevel = -13;
constexpr float kCryBelow = -1.5f;  // a pelvis this far under the top has gone over the edge

// A warm canvas, so that the stage stands out from the sea and every colour on it.
constexpr glm::vec4 kDeck = pal::rgb(228, 206, 170);
constexpr glm::vec4 kDeckInner = pal::rgb(240, 224, 194);
constexpr glm::vec4 kShallows = pal::rgb(92, 196, 214);
constexpr glm::vec4 kFoam = pal::rgb(236, 248, 252);
constexpr glm::vec4 kEdge = pal::rgb(255, 206, 58);
constexpr glm::vec4 kEdgeDark = pal::rgb(220, 120, 40);
constexpr glm::vec4 kCentreBox = pal::rgb(244, 92, 86);
constexpr glm::vec4 kBumper = pal::rgb(236, 74, 70);
constexpr glm::vec4 kBumperBand = pal::rgb(250, 244, 232);

// This place's props are shaded by 0.25f unless a call says otherwise.
eng::MeshPtr share(eng::Mesh mesh, float gradient = 0.25f) { return props::share(std::move(mesh), gradient); }

/// The stage, its bright rim, its corner lamps and the rock it stands on.
void buildStage(eng::Scene& scene) {
  eng::kit::MeshBuilder deck;
  deck.add(eng::kit::cylinder(kStageRadius, kStageDepth, kEdgeDark, 8, 0.15f), {0, -kStageDepth / 2, 0},
           {0, 22.5f, 0});
  deck.add(eng::kit::cylinder(kStageRadius - 0.05f, 0.08f, kEdge, 8), {0, -0.03f, 0}, {0, 22.5f, 0});
  deck.add(eng::kit::cylinder(kStageRadius - kEdgeBand, 0.08f, kDeck, 8), {0, 0.0f, 0}, {0, 22.5f, 0});
  deck.add(eng::kit::cylinder(kStageRadius - kEdgeBand - 1.2f, 0.08f, kDeckInner, 8), {0, 0.01f, 0},
           {0, 22.5f, 0});
  eng::Object& stage =
      props::place(scene, "Ground", share(deck.build(), 0.1f), {.collision = Collision::Hull});
  stage.setLayer(game::layers::kGround);
  if (auto* hull = stage.get<eng::Collider>()) hull->setFriction(1);

  // The bumpers along the four corner sides; the sides that face the camera straight on, and
  // their opposites, stay open.
  const float side = 2 * (kStageRadius - kBumperThickness) * std::sin(glm::radians(22.5f)) - 0.4f;
  eng::kit::MeshBuilder pad;
  pad.add(eng::kit::roundedBox({side, kBumperHeight, kBumperThickness}, 0.25f, kBumper),
          {0, kBumperHeight / 2, 0});
  pad.add(eng::kit::roundedBox({side + 0.04f, 0.26f, kBumperThickness + 0.04f}, 0.1f, kBumperBand),
          {0, kBumperHeight * 0.62f, 0});
  const eng::MeshPtr bumper = share(pad.build(), 0.2f);
  for (int k = 1; k < 8; k += 2) {
    const float yaw = 45.0f * float(k), a = glm::radians(yaw);
    const float r = (kStageRadius - kBumperThickness) * std::cos(glm::radians(22.5f));
    eng::Object& o =
        props::place(scene, "Bumper", bumper,
                     {.at = {std::sin(a) * r, 0, std::cos(a) * r}, .yaw = yaw, .collision = Collision::Box});
    o.setLayer(game::layers::kGround);
  }

  // Lamps on the rim's corners, below the walking surface so that nobody trips on them.
  eng::kit::MeshBuilder lamps;
  for (int k = 0; k < 8; ++k) {
    const float a = glm::radians(22.5f + 45.0f * float(k));
    lamps.add(eng::kit::sphere(0.28f, pal::kLampLight, 8),
              {std::cos(a) * (kStageRadius - 0.1f), -0.55f, std::sin(a) * (kStageRadius - 0.1f)});
  }
  props::place(scene, "RimLamps", share(lamps.build(), 0));

  std::vector<glm::vec2> rockProfile{{0, kSeaLevel - 1}, {5.5f, kSeaLevel - 1}, {4.4f, kSeaLevel + 3},
                                     {3.2f, -6},         {3.8f, -2.2f},         {6.5f, -1.3f},
                                     {0, -1.3f}};
  for (glm::vec2& p : rockProfile) p.x *= kStageRadius / 9.5f;  // drawn for a stage of 9.5
  props::place(scene, "StageRock", share(eng::kit::lathe(rockProfile, pal::kRockDark, 9), 0.35f));

  // The centre mark: where a bot goes when it finds nobody left to chase.
  props::place(scene, "BoxBarMidKnockOut",
               share(eng::kit::roundedBox({1.8f, 0.16f, 1.8f}, 0.06f, kCentreBox), 0.2f),
               {.at = {0, 0.02f, 0}});
}

/// The sea, islands with trees, sea stacks, a floating stand for the crowd and clouds.
void buildSurroundings(eng::Scene& scene, PropKit& kit) {
  props::place(scene, "Sea",
               std::make_shared<const eng::Mesh>(eng::kit::ground({600, 600}, pal::kWaterDeep, 40, 0.08f)),
               {.at = {0, kSeaLevel, 0}});
  struct Island {
    glm::vec3 at;
    float radius;
    int trees;
  };
  const Island islands[] = {{{-34, 0, -46}, 9, 4}, {{38, 0, -58}, 12, 5}, {{-64, 0, -18}, 10, 3},
                            {{60, 0, -8}, 8, 3},   {{8, 0, -82}, 14, 6},  {{-30, 0, 30}, 7, 2},
                            {{42, 0, 34}, 8, 2}};
  // Where land meets the sea: a ring of foam on a lighter band of shallows, in one mesh.
  eng::kit::MeshBuilder shore;
  const auto washAround = [&shore](glm::vec3 at, float radius) {
    shore.add(eng::kit::cylinder(radius * 1.45f, 0.1f, kShallows, 16),
              at + glm::vec3(0, kSeaLevel + 0.04f, 0));
    shore.add(eng::kit::cylinder(radius * 1.08f, 0.1f, kFoam, 16), at + glm::vec3(0, kSeaLevel + 0.1f, 0));
  };
  washAround({0, 0, 0}, 5 * kStageRadius / 9.5f);
  int n = 0;
  for (const Island& i : islands) {
    washAround(i.at, i.radius);
    const std::vector<glm::vec2> mound{
        {0, -1}, {i.radius, -1}, {i.radius * 0.9f, 0.6f}, {i.radius * 0.55f, 2.2f}, {0, 2.8f}};
    eng::kit::MeshBuilder land;
    land.add(eng::kit::lathe(mound, pal::kSand, 12));
    land.add(eng::kit::lathe({{0, 0.5f}, {i.radius * 0.8f, 0.5f}, {i.radius * 0.5f, 2.3f}, {0, 2.9f}},
                             pal::kGrass, 12));
    const glm::vec3 base = i.at + glm::vec3(0, kSeaLevel, 0);
    props::place(scene, fmt::format("Island_{}", n), share(land.build(), 0.2f), {.at = base});
    for (int t = 0; t < i.trees; ++t) {
      const float a = 1.3f * float(t + n);
      const glm::vec3 spot = base + glm::vec3(std::cos(a), 0, std::sin(a)) * i.radius * 0.35f;
      props::place(scene, "Tree", kit.tree(t % 2 ? props::TreeKind::Round : props::TreeKind::Pine, t),
                   {.at = spot + glm::vec3(0, 2.3f, 0), .yaw = 40.0f * float(t), .scale = 1.3f});
    }
    ++n;
  }
  const glm::vec3 stacks[] = {{-18, 0, -22}, {20, 0, -28}, {-44, 0, -60}, {26, 0, 18}, {-22, 0, 14}};
  n = 0;
  for (const glm::vec3& at : stacks) {
    washAround(at, 2.2f + 0.6f * float(n % 2));
    props::place(
        scene, "SeaStack", kit.rock(n % 3),
        {.at = at + glm::vec3(0, kSeaLevel - 1, 0), .yaw = 70.0f * float(n), .scale = 3.5f + float(n % 2)});
    ++n;
  }
  props::place(scene, "Shore", share(shore.build(), 0));
  // The crowd watches from a raft behind the stage, facing it.
  eng::kit::MeshBuilder raft;
  raft.add(eng::kit::roundedBox({34, 1.4f, 12}, 0.4f, pal::kWood), {0, 0.2f, 0});
  const glm::vec3 raftAt{0, kSeaLevel, -34};
  props::place(scene, "CrowdRaft", share(raft.build()), {.at = raftAt});
  props::place(scene, "Stand", kit.stand(30, 5), {.at = raftAt + glm::vec3(0, 0.9f, -1), .yaw = 180});
  for (int k = 0; k < 4; ++k)
    props::place(scene, "Flag", kit.flag(pal::player(game::kSlots[k]).base, 6),
                 {.at = raftAt + glm::vec3(-15 + 10 * k, 0.9f, 5), .yaw = 180});
  const glm::vec3 clouds[] = {{-40, 24, -90}, {30, 30, -110}, {70, 20, -60}, {-80, 26, -50}, {0, 34, -140}};
  n = 0;
  for (const glm::vec3& at : clouds) {
    props::place(scene, "Cloud", kit.cloud(n % 3), {.at = at, .scale = 3.0f + float(n % 2)});
    ++n;
  }
}

/// A cry as a player goes over the edge, once per fall; and the name tag put away.
class FallCry : public eng::Cloneable<FallCry> {
 public:
  std::array<eng::Ref<game::RokavController>, 4> players{};
  std::array<bool, 4> falling{};
  std::array<bool, 4> tagless{};
  void update() override {
    const eng::Store* store = scene().services().store;
    const bool effectsOn = store && store->get(game::keys::effectToggleStatus) == 0;
    for (int i = 0; i < 4; ++i) {
      game::RokavController* p = players[i].get();
      if (!p || !p->object().activeInHierarchy()) continue;
      const float y = p->part(game::Root).position().y;
      if (y > 0) falling[i] = false;
      // Over the edge the body drops behind the stage, and its name would float on over it.
      if (y < kCryBelow && !tagless[i]) tagless[i] = dropTags(game::kSlots[i]);
      if (falling[i] || y > kCryBelow || !p->isPlayerAlive) continue;
      falling[i] = true;
      if (auto* source = p->object().get<eng::AudioSource>(); source && effectsOn)
        source->playOneShot("fallScream", 0.8f);
    }
  }

 private:
  /// Switches off the texts over the player of `slot`; whether the HUD was there to ask.
  bool dropTags(game::Slot slot) {
    eng::Object* hud = scene().find("HUDText");
    if (!hud) return false;
    const std::string name = fmt::format("HudText_{}", game::colourWord(slot));
    for (const auto& child : hud->children())
      if (auto* tag = child->get<eng::FloatingText>(); tag && child->name() == name) tag->setEnabled(false);
    return true;
  }
};

/// The splash that the death shows, where the body meets the sea.
void dressSplashes(eng::Scene& scene, const scenes::match::MatchParts& parts) {
  eng::Audio* audio = scene.services().audio;
  for (game::RokavController* p : parts.players) {
    game::StealController* steal = p->stealController.get();
    eng::Object* fx = steal ? steal->deathParticleFX.get() : nullptr;
    if (!fx) continue;
    auto& spray = fx->add<eng::ParticleEmitter>();
    spray.startColour = {1, 1, 1, 0.95f};
    spray.endColour = glm::vec4(glm::vec3(pal::kWater), 0);
    // Tall enough to rise past the stage's rim, so that a fall is seen to end.
    spray.startSize = 1.4f;
    spray.endSize = 0.4f;
    spray.speed = {10, 18};
    spray.lifetime = {0.8f, 1.6f};
    spray.spread = 25;
    spray.gravity = 0.6f;
    spray.burst = 90;
    spray.duration = 0;
    auto& sound = fx->add<eng::AudioSource>();
    sound.clip = audio ? audio->clip("splash") : nullptr;
    sound.playOnEnable = scene.services().store->get(game::keys::effectToggleStatus) == 0;
  }
}

void addCrowd(eng::Scene& scene) {
  eng::Audio* audio = scene.services().audio;
  auto& crowd = scene.create("Crowd").add<eng::AudioSource>();
  crowd.clip = audio ? audio->clip("crowdMurmur") : nullptr;
  crowd.loop = true;
  crowd.volume = 0.3f;
  crowd.playOnEnable = scene.services().store->get(game::keys::effectToggleStatus) == 0;
}

/// The per-map table that the match hides absent colours by: Green's and Yellow's player objects,
/// and the bots' sticks.
void fillHideTable(eng::Scene& scene, const scenes::match::MatchParts& parts) {
  std::vector<eng::Ref<eng::Object>>& table = parts.match->SumoObjects;
  table.assign(24, {});
  table[5] = parts.players[game::index(game::Slot::Green)]->object().ref();
  table[7] = parts.players[game::index(game::Slot::Yellow)]->object().ref();
  for (game::Slot slot : game::kSlots)
    if (eng::Object* stick = scene.find(game::joystickName(slot)))
      table[8 + game::index(slot)] = stick->ref();
}

}  // namespace

void buildKnockOut(eng::Scene& scene) {
  match::handOverIfMissing(*scene.services().store, kGame);
  pal::apply(pal::kSunnyMeadow, scene.create("Sky").add<eng::Sky>());
  PropKit kit;
  buildStage(scene);
  buildSurroundings(scene, kit);

  match::MatchRecipe recipe;
  recipe.matchSteps = 60;
  const float s = kStartRadius / std::sqrt(2.0f);
  // Blue bottom left on screen, Red bottom right, Green top left, Yellow top right.
  recipe.starts = {glm::vec3{s, 0, s}, {-s, 0, s}, {s, 0, -s}, {-s, 0, -s}};
  recipe.boundsCentre = {0, kSeaLevel - 5, 0};
  recipe.boundsSize = {600, 10, 600};
  recipe.instantDeadMode = true;
  recipe.workModeType = "KnockOut";
  recipe.scoreBadges = false;  // the last one standing wins; nobody scores
  recipe.camera.anchor = {0, 0, 1.2f};
  recipe.camera.tilt = 42;
  recipe.camera.distance = 43;
  recipe.camera.fieldOfView = 44;
  const match::MatchParts parts = match::buildMatch(scene, recipe);

  fillHideTable(scene, parts);
  dressSplashes(scene, parts);
  addCrowd(scene);
  // Out to the horizon, however the end's camera turns or follows a winner over the edge.
  kit::addFarShore(scene, {.level = kSeaLevel, .water = pal::kWaterDeep, .land = pal::kGrass, .rise = 55});
  auto& cry = scene.create("FallCries").add<FallCry>();
  for (int i = 0; i < 4; ++i) cry.players[i] = parts.players[i]->object().getRef<game::RokavController>();
}

}  // namespace scenes
