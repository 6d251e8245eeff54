// PullTheRope: a tug of war across a muddy ditch on a farm. Blue and Green hold one end of the
// rope on the left of the picture, Red and Yellow the other on the right; every tap of a button
// is a heave backward, and the side whose figure is dragged onto the line across the ditch loses.
// When the time is up first, the side the rope has gone toward wins.
#include <cmath>

#include "common/keys.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/spring_joint.h"
#include "engine/platform/store.h"
#include "engine/render/components.h"
#include "engine/render/mesh_kit.h"
#include "match/game_controller.h"
#include "scenes/kit/palette.h"
#include "scenes/kit/props.h"
#include "scenes/maps/map_wiring.h"
#include "scenes/older/older_scenes.h"
#include "scenes/older/tap_yard.h"

namespace scenes::older {
namespace {

namespace pal = palette;
using eng::kit::MeshBuilder;
using eng::kit::roundedBox;

constexpr std::string_view kGame = "PullTheRope";

// The line at x = 0; Blue's side is -x, the left of the picture. Blue and Red hold the rope
// nearest the line, Green and Yellow behind them.
constexpr std::array<float, 4> kStartX{-3.4f, 3.4f, -6.8f, 6.8f};
constexpr float kRopeHeight = 1.45f;
constexpr float kRopeLength = 18;
constexpr float kRopeMass = 2;
constexpr float kPress = 420;  // one heave, before the pull factor
constexpr float kGrip = 1.2f;
constexpr float kSpring = 900, kDamper = 60;
constexpr int kRopeLayer = 21;  // meets nothing: only the springs move it

constexpr glm::vec4 kMud = pal::rgb(120, 84, 56);
constexpr glm::vec4 kRopeColour = pal::rgb(222, 186, 112);

/// The rope: a thick braid along x at hand height, on a body that only slides along x.
eng::Object& buildRope(eng::Scene& scene, const std::string& name) {
  eng::Object& rope = scene.create(name);
  rope.setPosition({0, kRopeHeight, 0});
  rope.setLayer(kRopeLayer);
  MeshBuilder b;
  b.add(eng::kit::cylinder(0.12f, kRopeLength, kRopeColour, 10), {0, 0, 0}, {0, 0, 90});
  for (float x = -kRopeLength / 2 + 0.4f; x < kRopeLength / 2; x += 0.8f)
    b.add(eng::kit::sphere(0.14f, pal::darker(kRopeColour, 0.12f), 6), {x, 0, 0});
  // The flag at its middle, that shows who is winning.
  b.add(roundedBox({0.08f, 0.9f, 0.7f}, 0.03f, pal::kFlagRed), {0, -0.55f, 0});
  rope.add<eng::MeshRenderer>(props::share(b.build(), 0.2f));
  rope.add<eng::BoxCollider>(glm::vec3(kRopeLength, 0.25f, 0.25f));
  auto& body = rope.add<eng::RigidBody>();
  body.setMass(kRopeMass);
  body.setUseGravity(false);
  body.setDrag(2);
  body.setFreeze(eng::kFreezeRotation | eng::kFreezePositionY | eng::kFreezePositionZ);
  rope.setActive(false);
  return rope;
}

/// The farmyard: a grass field, the muddy ditch under the line with its white post line, hay
/// bales, a barn and fences behind.
void buildField(eng::Scene& scene, props::PropKit& kit) {
  props::place(scene, "Field", props::share(eng::kit::ground({260, 200}, pal::kGrass, 30, 0.05f), 0),
               {.at = {0, -0.02f, 30}});
  MeshBuilder m;
  m.add(roundedBox({3.2f, 0.06f, 9}, 0.4f, kMud), {0, 0.0f, 0});
  for (int k = 0; k < 6; ++k)
    m.add(eng::kit::cylinder(0.5f + 0.2f * float(k % 2), 0.04f, pal::darker(kMud, 0.15f), 10),
          {-1 + 0.4f * float(k % 3), 0.03f, -3.5f + 1.4f * float(k)});
  // The line: a low white board across the ditch, with a post in each side's colour at its ends.
  m.add(roundedBox({0.5f, 0.45f, 8}, 0.1f, pal::kGoalWhite), {0, 0.22f, 0});
  for (float side : {-1.0f, 1.0f}) {
    m.add(eng::kit::cylinder(0.15f, 2.4f, pal::kGoalWhite, 8), {0, 1.2f, side * 4.3f});
    m.add(eng::kit::sphere(0.3f, side < 0 ? pal::kFlagRed : pal::kGoalWhite, 10), {0, 2.5f, side * 4.3f});
  }
  // Each side's ground in its colour, under the figures.
  m.add(roundedBox({8, 0.03f, 2.6f}, 0.3f, pal::lighter(pal::player(game::Slot::Blue).base, 0.45f)),
        {-5.8f, 0.01f, 0});
  m.add(roundedBox({8, 0.03f, 2.6f}, 0.3f, pal::lighter(pal::player(game::Slot::Red).base, 0.45f)),
        {5.8f, 0.01f, 0});
  props::place(scene, "Ditch", props::share(m.build(), 0.1f));

  eng::Object& line = scene.create(std::string(game::PushCarsController::kLine));
  line.setStatic(true);
  line.setPosition({0, 0.3f, 0});
  line.add<eng::BoxCollider>(glm::vec3(0.5f, 0.6f, 8));

  eng::Object& ground = scene.create("Ground");
  ground.setStatic(true);
  ground.setPosition({0, -0.5f, 0});
  ground.add<eng::BoxCollider>(glm::vec3(80, 1, 40)).setFriction(1);

  MeshBuilder hay;
  for (float side : {-1.0f, 1.0f})
    for (int k = 0; k < 3; ++k)
      hay.add(roundedBox({2, 1.2f, 1.4f}, 0.3f, pal::kStraw),
              {side * (12 + 2.2f * float(k)), 0.6f, 3.5f - float(k)});
  props::place(scene, "HayBales", props::share(hay.build(), 0.15f));
  props::place(scene, "FenceBack", kit.fence(60), {.at = {0, 0, 12}});
  // The barn behind the field.
  MeshBuilder barn;
  barn.add(roundedBox({14, 8, 9}, 0.3f, pal::kWallBrick), {0, 4, 0});
  barn.add(roundedBox({15, 0.6f, 10}, 0.2f, pal::kRoofSlate), {0, 8.6f, 0});
  barn.add(roundedBox({5, 5.5f, 0.3f}, 0.1f, pal::kGoalWhite), {0, 2.75f, -4.6f});
  barn.add(roundedBox({4.4f, 5, 0.3f}, 0.1f, pal::kWoodDark), {0, 2.6f, -4.7f});
  props::place(scene, "Barn", props::share(barn.build(), 0.2f), {.at = {-14, 0, 22}});
  for (int k = 0; k < 14; ++k) {
    const float x = -50 + 8 * float(k);
    props::place(scene, "Tree", kit.tree(k % 3 ? props::TreeKind::Round : props::TreeKind::Pine, k),
                 {.at = {x, 0, 26 + float(k % 4) * 5}, .yaw = float(k * 41), .scale = 1.6f});
    if (k % 2 == 0 && std::abs(x + 3) > 12)  // none before the line, where the play is
      props::place(scene, "Bush", kit.bush(k), {.at = {x + 3, 0, -10 - float(k % 3)}, .yaw = float(k * 19)});
  }
  props::place(scene, "Hills", kit.hillRing(70, 170, pal::kGrassDark), {.at = {0, -0.1f, 20}});
  for (int k = 0; k < 5; ++k)
    props::place(scene, "Cloud", kit.cloud(k % 3), {.at = {-40 + 20 * float(k), 30, 80}, .scale = 3});
}

}  // namespace

void buildPullTheRope(eng::Scene& scene) {
  handOverOlderGame(*scene.services().store, kGame);
  pal::apply(pal::kSunnyMeadow, scene.create("Sky").add<eng::Sky>());
  props::PropKit kit;
  buildField(scene, kit);
  if (eng::PhysicsWorld* world = scene.services().physics)
    for (int layer = 0; layer < 32; ++layer) world->setLayersCollide(kRopeLayer, layer, false);

  YardRecipe recipe;
  recipe.gameType = kGame;
  for (std::size_t i = 0; i < 4; ++i) {
    recipe.starts[i] = {kStartX[i], 0, 0};
    recipe.startYaw[i] = kStartX[i] > 0 ? -90.0f : 90.0f;  // both sides face the line
  }
  recipe.endWord = "pullTheRope";
  recipe.matchSteps = 45;
  recipe.scoreBadges = false;  // the rope shows who is ahead
  recipe.camera = {.anchor = {0, 2.2f, 1}, .tilt = 18, .distance = 21, .fieldOfView = 44};
  TapYard tap = buildTapYard(scene, recipe, kPress, kGrip);
  game::PushCarsController& first = *tap.players[0];
  first.Rope_2 = buildRope(scene, "Rope_2").ref();
  first.Rope_3 = buildRope(scene, "Rope_3").ref();
  first.Rope_1_4Player = buildRope(scene, "Rope_1_4Player").ref();
  for (game::PushCarsController* p : tap.players) {
    auto& spring = p->object().add<eng::SpringJoint>();
    spring.spring = kSpring;
    spring.damper = kDamper;
  }
  // The rope the match's count ties is the one the tally watches.
  const int people = scene.services().store->get(game::keys::playerCount);
  tap.tally->rope = people == 2 ? first.Rope_2 : people == 3 ? first.Rope_3 : first.Rope_1_4Player;
  tap.tally->blueSide = -1;
  tap.yard.referee->scoredColours = 2;  // the sides, Blue's and Red's
  wearHats(scene, tap.yard, kGame);
  maps::addHint(scene, tap.yard.parts, "hint.pulltherope");
}

}  // namespace scenes::older
