// Reflex: a round koi pool in a water garden. Fish leap out of the pool one at a time, a golden
// one or a spiny purple one; the players stand on the near rim and strike with their buttons.
// The first strike at the golden fish scores a point, a strike at the spiny one costs two, and
// the top score when the time is up wins.
#include <cmath>

#include "engine/physics/collider.h"
#include "engine/render/components.h"
#include "engine/render/mesh_kit.h"
#include "games/arena/reflex_controller.h"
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

constexpr std::string_view kGame = "Reflex";

// The fish leap at this point of the pool, from under the water up to y 25 and back.
constexpr glm::vec3 kPool{-116, 0, 4.9f};
constexpr float kPoolRadius = 5.5f;
constexpr float kRimWidth = 1.4f;
constexpr float kWaterLevel = 0.1f;  // level with the rim's inner edge
constexpr float kFishLength = 6;

constexpr glm::vec4 kPoolStone = pal::rgb(196, 190, 178);
constexpr glm::vec4 kPoolWater = pal::rgb(58, 138, 160);
constexpr glm::vec4 kDeck = pal::rgb(186, 134, 88);
constexpr glm::vec4 kGoldFish = pal::rgb(255, 168, 40);
constexpr glm::vec4 kGoldFin = pal::rgb(255, 226, 120);
constexpr glm::vec4 kBadFish = pal::rgb(124, 64, 156);
constexpr glm::vec4 kBadSpine = pal::rgb(60, 28, 78);

/// The pool: a stone rim round still water, lily pads, and the wooden deck the players stand on.
void buildPool(eng::Scene& scene) {
  MeshBuilder b;
  const std::vector<glm::vec2> rim{{kPoolRadius, -0.6f},
                                   {kPoolRadius + kRimWidth, -0.6f},
                                   {kPoolRadius + kRimWidth, 0.1f},
                                   {kPoolRadius + kRimWidth * 0.5f, 0.35f},
                                   {kPoolRadius, 0.1f}};
  b.add(eng::kit::lathe(rim, kPoolStone, 40), kPool);
  b.add(eng::kit::cylinder(kPoolRadius + 0.05f, 0.06f, kPoolWater, 40), kPool + glm::vec3(0, kWaterLevel, 0));
  for (int k = 0; k < 9; ++k) {
    const float a = float(k) * 2.1f + 0.5f;
    const float r = 3.6f + float(k % 3) * 1.1f;
    b.add(eng::kit::cylinder(0.55f + 0.15f * float(k % 2), 0.04f, pal::kLeafLight, 10),
          kPool + glm::vec3(std::cos(a) * r, kWaterLevel + 0.05f, std::sin(a) * r));
  }
  // The deck along the near rim.
  b.add(eng::kit::roundedBox({26, 0.4f, 4.5f}, 0.1f, kDeck),
        kPool + glm::vec3(0, -0.2f, -kPoolRadius - 2.6f));
  for (int k = 0; k < 12; ++k)
    b.add(eng::kit::roundedBox({0.08f, 0.02f, 4.3f}, 0.01f, pal::darker(kDeck, 0.15f)),
          kPool + glm::vec3(-11.9f + 2.2f * float(k), 0.005f, -kPoolRadius - 2.6f));
  eng::Object& ground = props::place(scene, "Pool", props::share(b.build(), 0.15f));
  ground.add<eng::BoxCollider>(glm::vec3(26, 0.4f, 4.5f))
      .setCentre(kPool + glm::vec3(0, -0.2f, -kPoolRadius - 2.6f));
}

/// A fish: a long round body, a forked tail and fins; the spiny one has a crest of spikes.
eng::MeshPtr fishLook(bool bad) {
  MeshBuilder b;
  const glm::vec4 body = bad ? kBadFish : kGoldFish;
  const glm::vec4 fin = bad ? kBadSpine : kGoldFin;
  const float L = kFishLength;
  // A plump body, nose along +z, with a lighter belly.
  b.add(eng::kit::capsule(L * 0.2f, L * 0.35f, body, 12), {0, 0, 0}, {90, 0, 0});
  b.add(eng::kit::capsule(L * 0.15f, L * 0.3f, pal::lighter(body, 0.35f), 10), {0, -L * 0.07f, 0.1f},
        {90, 0, 0});
  // A wide forked tail and a tall back fin.
  for (float s : {-1.0f, 1.0f})
    b.add(eng::kit::cone(L * 0.16f, L * 0.32f, fin, 8), {0, s * L * 0.12f, -L * 0.5f}, {-90 + s * 35, 0, 0});
  b.add(eng::kit::cone(L * 0.12f, L * 0.22f, fin, 6), {0, L * 0.22f, 0});
  for (float s : {-1.0f, 1.0f}) {
    b.add(eng::kit::cone(L * 0.07f, L * 0.16f, fin, 6), {s * L * 0.2f, -L * 0.05f, L * 0.05f},
          {0, 0, s * -100});
    b.add(eng::kit::sphere(L * 0.065f, pal::kEyeWhite, 8), {s * L * 0.15f, L * 0.06f, L * 0.3f});
    b.add(eng::kit::sphere(L * 0.035f, pal::kEye, 6), {s * L * 0.19f, L * 0.07f, L * 0.33f});
  }
  if (bad)
    for (int k = 0; k < 9; ++k) {
      const float a = glm::pi<float>() * (float(k) + 0.5f) / 9;
      const glm::vec3 at{std::cos(a) * L * 0.19f, std::sin(a) * L * 0.19f,
                         L * (0.12f - 0.06f * float(k % 3))};
      b.add(eng::kit::cone(L * 0.03f, L * 0.12f, kBadSpine, 5), at, {0, 0, glm::degrees(a) - 90});
    }
  return props::share(b.build(), 0.25f);
}

/// Each fish waits under the water at the leap point; its model is the child that twists.
void buildFish(eng::Scene& scene, game::GameController& match) {
  for (bool bad : {false, true}) {
    eng::Object& fish = scene.create(bad ? "badFish_" : "goodFish_");
    fish.setPosition({kPool.x, -15, kPool.z});
    eng::Object& model = scene.create(bad ? "badFish_Model" : "goodFish_Model", &fish);
    model.add<eng::MeshRenderer>(fishLook(bad));
    (bad ? match.reflex.badFish_ : match.reflex.goodFish_) = fish.ref();
    (bad ? match.reflex.badFish_Model : match.reflex.goodFish_Model) = model.ref();
  }
}

/// A water garden round the pool: lawns, a stream of stepping stones, lanterns, reeds and trees.
void buildGarden(eng::Scene& scene, props::PropKit& kit) {
  props::place(scene, "Lawn", props::share(eng::kit::ground({300, 300}, pal::kGrass, 30, 0.05f), 0),
               {.at = {kPool.x, -0.45f, kPool.z}});
  props::place(scene, "Hills", kit.hillRing(60, 170, pal::kGrassDark), {.at = {kPool.x, -0.45f, kPool.z}});
  MeshBuilder stones, reeds, lanterns;
  for (int k = 0; k < 10; ++k) {
    const float a = glm::pi<float>() * 0.1f + float(k) * 0.3f;
    const float r = kPoolRadius + kRimWidth + 3.5f + float(k % 2);
    stones.add(eng::kit::cylinder(0.8f, 0.25f, kPoolStone, 10),
               kPool + glm::vec3(std::cos(a) * r, -0.3f, std::sin(a) * r));
  }
  for (int k = 0; k < 22; ++k) {
    const float a = float(k) * 0.29f + 0.1f;
    const float r = kPoolRadius + kRimWidth + 0.6f;
    const glm::vec3 at = kPool + glm::vec3(std::cos(a) * r, -0.4f, std::sin(a) * r);
    const float h = 1.2f + 0.4f * float(k % 3);
    reeds.add(eng::kit::cylinder(0.06f, h, pal::kGrassDark, 5), at + glm::vec3(0, h / 2, 0));
    reeds.add(eng::kit::capsule(0.12f, 0.4f, pal::kBark, 6), at + glm::vec3(0, h, 0));
  }
  for (float s : {-1.0f, 1.0f})
    for (int k = 0; k < 2; ++k) {
      const glm::vec3 at = kPool + glm::vec3(s * (14 + 4 * float(k)), -0.45f, -5 + 9 * float(k));
      lanterns.add(eng::kit::cylinder(0.5f, 0.3f, kPoolStone, 8), at + glm::vec3(0, 0.15f, 0));
      lanterns.add(eng::kit::cylinder(0.2f, 1.2f, kPoolStone, 8), at + glm::vec3(0, 0.9f, 0));
      lanterns.add(eng::kit::roundedBox({0.8f, 0.6f, 0.8f}, 0.08f, pal::kLampLight),
                   at + glm::vec3(0, 1.8f, 0));
      lanterns.add(eng::kit::cone(0.75f, 0.55f, kPoolStone, 8), at + glm::vec3(0, 2.35f, 0));
    }
  props::place(scene, "SteppingStones", props::share(stones.build(), 0.15f));
  props::place(scene, "Reeds", props::share(reeds.build(), 0.2f));
  props::place(scene, "Lanterns", props::share(lanterns.build(), 0.2f));
  // Trees behind the pool and at its sides, none between it and the camera.
  for (int k = 0; k < 20; ++k) {
    const float a = glm::pi<float>() * (-0.12f + 1.24f * float(k) / 19);
    const float r = 22 + 8 * std::sin(float(k) * 1.7f);
    props::place(scene, "Tree", kit.tree(k % 4 == 0 ? props::TreeKind::Pine : props::TreeKind::Round, k),
                 {.at = kPool + glm::vec3(std::cos(a) * r, -0.45f, std::sin(a) * r + 4),
                  .yaw = float(k * 29),
                  .scale = 1.6f});
  }
  for (int k = 0; k < 10; ++k)
    props::place(scene, "Bush", kit.bush(k),
                 {.at = kPool + glm::vec3(-15 + 3.3f * float(k), -0.45f, -kPoolRadius - 6.5f),
                  .yaw = float(k * 31),
                  .scale = 1.2f});
  for (int k = 0; k < 5; ++k)
    props::place(
        scene, "Cloud", kit.cloud(k),
        {.at = kPool + glm::vec3(float(k * 37 % 100) - 50, 36 + float(k % 3) * 4, 70 + float(k * 13 % 30)),
         .scale = 3});
}

}  // namespace

void buildReflex(eng::Scene& scene) {
  handOverOlderGame(*scene.services().store, kGame);
  pal::apply(pal::kSunnyMeadow, scene.create("Sky").add<eng::Sky>());
  props::PropKit kit;
  buildPool(scene);
  buildGarden(scene, kit);

  YardRecipe recipe;
  recipe.gameType = kGame;
  recipe.objectName = "Reflex";
  recipe.addController = [](eng::Object& o) -> game::MiniGamePlayer& {
    return o.add<game::ReflexController>();
  };
  // On the deck facing the pool: Blue and Green on the left of the picture, Red and Yellow on
  // the right, as their buttons are.
  const float deck = kPool.z - kPoolRadius - 2.4f;
  recipe.starts = {glm::vec3{kPool.x - 9, 0, deck}, glm::vec3{kPool.x + 9, 0, deck},
                   glm::vec3{kPool.x - 3.2f, 0, deck}, glm::vec3{kPool.x + 3.2f, 0, deck}};
  recipe.startYaw = {0, 0, 0, 0};
  recipe.rule = game::ArenaReferee::Rule::TopScore;
  recipe.endWord = "reflex";
  recipe.matchSteps = 60;
  recipe.buttonText = "strike.button";
  // Close over the deck: the fish come out of the water in full view, and the top of their leap
  // goes past the top of the picture.
  recipe.camera = {.anchor = kPool + glm::vec3(0, 6, -3), .tilt = 16, .distance = 32, .fieldOfView = 44};
  Yard yard = buildYard(scene, recipe);
  game::GameController& match = *yard.parts.match;
  buildFish(scene, match);
  match.reflex.reflexScoreUIObects = match.round.sumoScoreUIObects;
  yard.referee->scores = &match.reflex.reflex_Score;
  yard.referee->startsFishLoop = true;
  wearHats(scene, yard, kGame);
  maps::addHint(scene, yard.parts, "hint.reflex");
}

}  // namespace scenes::older
