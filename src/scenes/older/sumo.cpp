// Sumo: a clay ring in a temple courtyard. Four wrestlers turn in place until their button is
// held, then charge; a wrestler pushed over the straw rope is out of the round, the last one in
// the ring takes it, and three rounds win the match.
#include <cmath>

#include "engine/physics/collider.h"
#include "engine/render/components.h"
#include "engine/render/mesh_kit.h"
#include "games/arena/sumo_controller.h"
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

constexpr std::string_view kGame = "Sumo";

constexpr float kRopeRadius = 6.4f;   // the ring's straw rope
constexpr float kMound = 8.6f;        // half the clay mound's side
constexpr float kMoundHeight = 1.1f;  // its top is y = 0
constexpr float kStartRadius = 2.7f;
constexpr float kStopFlagRadius = 4.9f;  // a bot's charge ends about here

constexpr glm::vec4 kClay = pal::rgb(204, 160, 112);
constexpr glm::vec4 kClayDark = pal::rgb(164, 118, 78);
constexpr glm::vec4 kChalk = pal::rgb(246, 240, 226);
constexpr glm::vec4 kGravel = pal::rgb(214, 204, 184);
constexpr glm::vec4 kStone = pal::rgb(168, 164, 156);

/// The clay mound, its rope ring, the two starting lines, and the ring's volume.
void buildRing(eng::Scene& scene) {
  MeshBuilder mound;
  mound.add(eng::kit::roundedBox({2 * kMound, kMoundHeight, 2 * kMound}, 0.35f, kClayDark),
            {0, -kMoundHeight / 2, 0});
  mound.add(eng::kit::roundedBox({2 * kMound - 0.6f, 0.1f, 2 * kMound - 0.6f}, 0.2f, kClay), {0, -0.04f, 0});
  // The rope: a low round bump of straw, level enough that nobody trips on it.
  const std::vector<glm::vec2> rope{{kRopeRadius + 0.35f, -0.02f},
                                    {kRopeRadius + 0.25f, 0.16f},
                                    {kRopeRadius, 0.24f},
                                    {kRopeRadius - 0.25f, 0.16f},
                                    {kRopeRadius - 0.35f, -0.02f}};
  mound.add(eng::kit::lathe(rope, pal::kStraw, 48), {0, 0, 0});
  for (float side : {-1.0f, 1.0f})
    mound.add(eng::kit::roundedBox({1.6f, 0.03f, 0.18f}, 0.02f, kChalk), {0, 0.03f, side * 0.9f});
  eng::Object& ground = props::place(scene, "Ground", props::share(mound.build(), 0.15f));
  ground.add<eng::BoxCollider>(glm::vec3(2 * kMound, kMoundHeight, 2 * kMound))
      .setCentre({0, -kMoundHeight / 2, 0});

  // Out of the ring once wholly past the rope: the volume stops short of it by half a body.
  eng::Object& ring = scene.create("ColSphere");
  ring.setStatic(true);
  ring.setPosition({0, 1.5f, 0});
  ring.add<eng::CylinderCollider>(kRopeRadius - 0.9f, 5.0f).setTrigger(true);
  // Gaps between the flags: now and then a bot charges through one and out of the ring.
  ringOfTriggers(scene, "SumoAIStopFlag", {0, 0, 0}, kStopFlagRadius, 10, 0.85f);
}

/// Stone lanterns in a ring round the mound.
void lanterns(eng::Scene& scene, float radius, int count, float floor) {
  MeshBuilder b;
  for (int k = 0; k < count; ++k) {
    const float a = glm::two_pi<float>() * (float(k) + 0.5f) / float(count);
    const glm::vec3 at{std::cos(a) * radius, floor, std::sin(a) * radius};
    b.add(eng::kit::cylinder(0.5f, 0.3f, kStone, 8), at + glm::vec3(0, 0.15f, 0));
    b.add(eng::kit::cylinder(0.2f, 1.2f, kStone, 8), at + glm::vec3(0, 0.9f, 0));
    b.add(eng::kit::roundedBox({0.8f, 0.6f, 0.8f}, 0.08f, pal::kLampLight), at + glm::vec3(0, 1.8f, 0));
    b.add(eng::kit::cone(0.75f, 0.55f, kStone, 8), at + glm::vec3(0, 2.35f, 0));
  }
  props::place(scene, "StoneLanterns", props::share(b.build(), 0.2f));
}

/// Corner posts with tassels in the four colours, stone lanterns, the gravel court and its trees.
void buildCourt(eng::Scene& scene, props::PropKit& kit) {
  props::place(scene, "Court", props::share(eng::kit::ground({260, 260}, kGravel, 24, 0.05f), 0),
               {.at = {0, -kMoundHeight, 0}});
  MeshBuilder posts;
  const std::array<glm::vec2, 4> corners{{{kMound + 1.6f, -kMound - 1.6f},
                                          {-kMound - 1.6f, -kMound - 1.6f},
                                          {kMound + 1.6f, kMound + 1.6f},
                                          {-kMound - 1.6f, kMound + 1.6f}}};
  for (int i = 0; i < 4; ++i) {
    const glm::vec3 at{corners[std::size_t(i)].x, -kMoundHeight, corners[std::size_t(i)].y};
    const glm::vec4 colour = pal::player(game::kSlots[std::size_t(i)]).base;
    posts.add(eng::kit::cylinder(0.32f, 6.5f, pal::kWoodDark, 10), at + glm::vec3(0, 3.25f, 0));
    posts.add(eng::kit::cone(0.55f, 1.6f, colour, 10), at + glm::vec3(0, 5.6f, 0), {180, 0, 0});
    posts.add(eng::kit::sphere(0.42f, colour, 10), at + glm::vec3(0, 6.7f, 0));
  }
  props::place(scene, "CornerPosts", props::share(posts.build(), 0.25f));
  lanterns(scene, 15, 8, -kMoundHeight);
  for (int k = 0; k < 26; ++k) {
    const float a = glm::two_pi<float>() * float(k) / 26 + 0.1f;
    const float r = 34 + 9 * std::sin(float(k) * 2.3f);
    props::place(
        scene, "Tree", kit.tree(k % 3 == 0 ? props::TreeKind::Pine : props::TreeKind::Round, k),
        {.at = {std::cos(a) * r, -kMoundHeight, std::sin(a) * r}, .yaw = float(k * 37), .scale = 1.4f});
  }
  props::place(scene, "Hills", kit.hillRing(70, 170), {.at = {0, -kMoundHeight, 0}});
  // The crowd on the far side and the flanks, behind a low wall.
  props::place(scene, "StandFar", kit.stand(30, 4), {.at = {0, -kMoundHeight, 19}});
  props::place(scene, "StandLeft", kit.stand(24, 3), {.at = {21, -kMoundHeight, 4}, .yaw = 90});
  props::place(scene, "StandRight", kit.stand(24, 3), {.at = {-21, -kMoundHeight, 4}, .yaw = -90});
}

}  // namespace

void buildSumo(eng::Scene& scene) {
  handOverOlderGame(*scene.services().store, kGame);
  pal::apply(pal::kSunnyMeadow, scene.create("Sky").add<eng::Sky>());
  props::PropKit kit;
  buildRing(scene);
  buildCourt(scene, kit);

  YardRecipe recipe;
  recipe.gameType = kGame;
  recipe.objectName = "Sumo";
  recipe.addController = [](eng::Object& o) -> game::MiniGamePlayer& {
    return o.add<game::SumoController>();
  };
  startFacingTheMiddle(recipe, kStartRadius);
  recipe.rule = game::ArenaReferee::Rule::SumoRounds;
  recipe.endWord = "sumo";
  recipe.timed = false;  // three rounds decide it
  recipe.camera = {.anchor = {0, 0, 0.6f}, .tilt = 52, .distance = 24, .fieldOfView = 44};
  Yard yard = buildYard(scene, recipe);
  maps::addHint(scene, yard.parts, "hint.sumo");
}

}  // namespace scenes::older
