// Knock-out: a round wooden deck moored on a mountain lake. Four wrestlers turn and charge as in
// the sumo ring, while boulders roll across the deck from its rim and throw whoever they hit; a
// wrestler off the deck drops into the lake, and the last one on it wins.
#include <cmath>

#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/components.h"
#include "engine/render/mesh_kit.h"
#include "games/arena/knock_out_controller.h"
#include "games/arena/rock_roller.h"
#include "match/game_controller.h"
#include "scenes/kit/palette.h"
#include "scenes/kit/props.h"
#include "scenes/maps/map_wiring.h"
#include "scenes/older/arena_yard.h"
#include "scenes/older/older_scenes.h"

namespace scenes::older {
namespace {

namespace pal = palette;
using eng::kit::MeshBuilder;

constexpr std::string_view kGame = "KnockOut";

constexpr float kDeckRadius = 10;
constexpr float kDeckThickness = 0.8f;  // its top is y = 0
constexpr float kLakeLevel = -2.4f;
constexpr float kStartRadius = 4.8f;
// Two rings of stop flags: a bot's charge outward ends at the inner one, then at the outer one,
// and only a third charge that way takes it over the edge.
constexpr float kInnerFlagRadius = 3.2f, kOuterFlagRadius = 6.6f;
constexpr float kRockRadius = 1.1f;

constexpr glm::vec4 kPlank = pal::rgb(196, 146, 96);
constexpr glm::vec4 kPlankDark = pal::rgb(150, 102, 64);
constexpr glm::vec4 kLake = pal::rgb(54, 132, 168);

/// The deck: planks in rings, a dark rim, barrels round it and the posts it is moored to.
void buildDeck(eng::Scene& scene) {
  MeshBuilder deck;
  deck.add(eng::kit::cylinder(kDeckRadius, kDeckThickness, kPlankDark, 24, 0.12f),
           {0, -kDeckThickness / 2, 0});
  for (int ring = 0; ring < 4; ++ring) {
    const float r = kDeckRadius - 0.35f - float(ring) * 2.4f;
    // Each ring a hair above the one round it, so that none flickers through another.
    deck.add(eng::kit::cylinder(r, 0.06f, ring % 2 == 0 ? kPlank : pal::lighter(kPlank, 0.12f), 24),
             {0, -0.02f + 0.012f * float(ring), 0});
  }
  for (int k = 0; k < 10; ++k) {
    const float a = glm::two_pi<float>() * float(k) / 10;
    deck.add(eng::kit::cylinder(0.45f, 1.1f, pal::kWood, 10),
             {std::cos(a) * (kDeckRadius + 0.3f), -1.2f, std::sin(a) * (kDeckRadius + 0.3f)});
  }
  eng::Object& ground = props::place(scene, "Ground", props::share(deck.build(), 0.15f));
  ground.add<eng::CylinderCollider>(kDeckRadius, kDeckThickness).setCentre({0, -kDeckThickness / 2, 0});

  eng::Object& ring = scene.create("ColSphere");
  ring.setStatic(true);
  ring.setPosition({0, 1.5f, 0});
  ring.add<eng::CylinderCollider>(kDeckRadius - 0.9f, 5.0f).setTrigger(true);
  ringOfTriggers(scene, "SumoAIStopFlag", {0, 0, 0}, kInnerFlagRadius, 12);
  ringOfTriggers(scene, "SumoAIStopFlag", {0, 0, 0}, kOuterFlagRadius, 24);
}

/// The lake out to the mountains, pines on its shores, a jetty and a few boats.
void buildLake(eng::Scene& scene, props::PropKit& kit) {
  props::place(scene, "Lake", props::share(eng::kit::ground({500, 500}, kLake, 30, 0.06f), 0),
               {.at = {0, kLakeLevel, 0}});
  props::place(scene, "Shores", kit.hillRing(46, 190, pal::kGrassDark), {.at = {0, kLakeLevel + 0.2f, 0}});
  for (int k = 0; k < 34; ++k) {
    const float a = glm::two_pi<float>() * float(k) / 34;
    const float r = 52 + 10 * std::sin(float(k) * 1.7f);
    props::place(
        scene, "Pine", kit.tree(props::TreeKind::Pine, k),
        {.at = {std::cos(a) * r, kLakeLevel + 1.5f, std::sin(a) * r}, .yaw = float(k * 53), .scale = 1.8f});
  }
  // Islets near enough to be seen round the deck: sand, a grassy mound, a tree or two.
  struct Islet {
    glm::vec2 at;
    float radius;
  };
  constexpr Islet kIslets[] = {{{-21, 9}, 4.5f}, {{23, 12}, 5.5f}, {{17, -16}, 3.5f},
                               {{-18, -15}, 4},  {{3, 24}, 6},     {{-30, 24}, 5}};
  MeshBuilder land;
  int n = 0;
  for (const Islet& i : kIslets) {
    const glm::vec3 at{i.at.x, kLakeLevel, i.at.y};
    land.add(eng::kit::cylinder(i.radius * 1.25f, 0.3f, pal::kSand, 18), at + glm::vec3(0, 0.1f, 0));
    const std::vector<glm::vec2> mound{
        {0, 0}, {i.radius, 0}, {i.radius * 0.8f, 0.9f}, {i.radius * 0.4f, 1.6f}, {0, 1.8f}};
    land.add(eng::kit::lathe(mound, pal::kGrass, 14), at + glm::vec3(0, 0.2f, 0));
    for (int t = 0; t < 2; ++t, ++n)
      props::place(scene, "IsletTree", kit.tree(n % 2 ? props::TreeKind::Pine : props::TreeKind::Round, n),
                   {.at = at + glm::vec3(t ? 1.2f : -1.0f, 1.5f, t ? -0.8f : 0.6f),
                    .yaw = float(n * 41),
                    .scale = 1.1f});
    props::place(scene, "IsletRock", kit.rock(n),
                 {.at = at + glm::vec3(i.radius * 0.9f, 0.2f, 0), .scale = 1.3f});
  }
  // Lily pads on the still water close to the deck.
  for (int k = 0; k < 18; ++k) {
    const float a = float(k) * 2.4f, r = 12.5f + float(k % 5) * 1.7f;
    land.add(eng::kit::cylinder(0.6f + 0.2f * float(k % 3), 0.05f, pal::kLeafLight, 10),
             {std::cos(a) * r, kLakeLevel + 0.04f, std::sin(a) * r});
  }
  props::place(scene, "Islets", props::share(land.build(), 0.2f));
  for (int k = 0; k < 6; ++k)
    props::place(
        scene, "Cloud", kit.cloud(k),
        {.at = {float(k * 37 % 120) - 60, 34 + float(k % 3) * 4, 70 + float(k * 13 % 40)}, .scale = 3});
}

/// The boulder that the roller copies: a round rock that turns as it rolls.
eng::Object& buildRockTemplate(eng::Scene& scene, props::PropKit& kit) {
  eng::Object& rock = scene.create(std::string(game::KnockOutController::kRock));
  rock.setPosition({0, kRockRadius, 0});
  auto& body = rock.add<eng::RigidBody>();
  body.setKinematic(true);
  rock.add<eng::SphereCollider>(kRockRadius);
  eng::Object& look = scene.create("Spin", &rock);
  look.add<eng::MeshRenderer>(kit.rock(2));
  look.setLocalScale(glm::vec3(kRockRadius * 1.1f));
  rock.setActive(false);
  return rock;
}

}  // namespace

void buildKnockOutArena(eng::Scene& scene) {
  handOverOlderGame(*scene.services().store, kGame);
  pal::apply(pal::kSeaside, scene.create("Sky").add<eng::Sky>());
  props::PropKit kit;
  buildDeck(scene);
  buildLake(scene, kit);

  YardRecipe recipe;
  recipe.gameType = kGame;
  recipe.objectName = "KnockOut";
  recipe.addController = [](eng::Object& o) -> game::MiniGamePlayer& {
    return o.add<game::KnockOutController>();
  };
  startFacingTheMiddle(recipe, kStartRadius);
  recipe.rule = game::ArenaReferee::Rule::LastOneLeft;
  recipe.endWord = "knockOut";
  // A released or knocked wrestler slides on here; a stiff drag brings it to rest in a few steps.
  recipe.bodyDrag = 0.95f;
  recipe.matchSteps = 60;
  recipe.camera = {.anchor = {0, 0, 0.8f}, .tilt = 52, .distance = 32, .fieldOfView = 44};
  Yard yard = buildYard(scene, recipe);

  auto& roller = yard.parts.match->object().add<game::RockRoller>();
  roller.GM = yard.parts.match->object().getRef<game::GameController>();
  roller.endWord = "knockOut";
  roller.rockTemplate = buildRockTemplate(scene, kit).ref();
  roller.startRadius = kDeckRadius + 1.5f;
  wearHats(scene, yard, kGame);
  maps::addHint(scene, yard.parts, "hint.knockout.older");
}

}  // namespace scenes::older
