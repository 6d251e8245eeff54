// The template soccer game and its hockey rink: small characters pushed about by their sticks,
// a ball that kicks itself away from whoever faces it, a goal at each end. Blue scores in Red's
// goal at the +x end, Red in Blue's; the strict top score at time-out wins. The pitch lies round
// the template's kick-off point, where every goal puts the ball back.
#include <cmath>

#include <fmt/format.h>

#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/components.h"
#include "engine/render/mesh_kit.h"
#include "games/arena/soccer_controller.h"
#include "games/soccer/template_soccer_ball.h"
#include "match/game_controller.h"
#include "scenes/kit/palette.h"
#include "scenes/kit/props.h"
#include "scenes/maps/map_wiring.h"
#include "scenes/maps/soccer_stadium.h"
#include "scenes/older/arena_yard.h"
#include "scenes/older/older_scenes.h"

namespace scenes::older {
namespace {

namespace pal = palette;
using eng::kit::MeshBuilder;

// The kick-off point that every goal puts the ball back at; the floor lies under it.
constexpr glm::vec3 kKickOff{-57.3232f, 2.39f, -90};
constexpr float kFloor = 0.86f;  // the floor's top, where the ball's shadow lies
constexpr glm::vec3 kCentre{kKickOff.x, kFloor, kKickOff.z};
constexpr glm::vec2 kHalf{13, 8};  // the pitch inside its walls
constexpr float kGoalHalfWidth = 3, kGoalHeight = 2.6f, kGoalDepth = 2;
constexpr float kWallHeight = 1.4f, kWallThickness = 0.6f;
constexpr float kBallRadius = 0.85f;

/// How one of the two places looks.
struct Look {
  std::string_view gameType, endWord, hint;
  glm::vec4 floor, floorStripe, walls, lines;
  const pal::SkyPreset* sky;
  bool ice;
};

constexpr Look kPitch{"Soccer",   "soccer",       "hint.soccer.older", pal::kGrass, pal::kPitchStripe,
                      pal::kWood, pal::kRoadLine, &pal::kSunnyMeadow,  false};
constexpr Look kRink{"Hockey",
                     "hockey",
                     "hint.hockey",
                     pal::kIce,
                     pal::lighter(pal::kIce, 0.1f),
                     pal::kGoalWhite,
                     pal::rgb(200, 60, 60),
                     &pal::kArctic,
                     true};

/// The floor, its stripes or ice, the lines, the walls that the ball bounces off and the goals
/// with their triggers.
void buildField(eng::Scene& scene, props::PropKit& kit, const Look& look) {
  MeshBuilder floor;
  floor.add(eng::kit::roundedBox({2 * kHalf.x + 8, 1, 2 * kHalf.y + 8}, 0.3f, pal::darker(look.floor, 0.15f)),
            {0, -0.5f, 0});
  for (int k = 0; k < 6; ++k)
    floor.add(
        eng::kit::roundedBox({2 * kHalf.x / 6, 0.02f, 2 * kHalf.y}, 0, k % 2 ? look.floorStripe : look.floor),
        {-kHalf.x + (float(k) + 0.5f) * 2 * kHalf.x / 6, 0.01f, 0});
  props::place(scene, "Ground", props::share(floor.build(), 0.1f), {.at = kCentre - glm::vec3(0, 0.01f, 0)});
  staticBox(scene, "GroundCollider", kCentre - glm::vec3(0, 1, 0), {2 * kHalf.x + 8, 2, 2 * kHalf.y + 8})
      .get<eng::BoxCollider>()
      ->setFriction(look.ice ? 0.05f : 0.6f);
  props::place(scene, "PitchLines", kit.pitchLines({2 * kHalf.y - 0.3f, 2 * kHalf.x - 0.3f}, look.lines),
               {.at = kCentre + glm::vec3(0, 0.03f, 0), .yaw = 90});

  // Walls round it, with a gap for each goal's mouth.
  MeshBuilder walls;
  const float sideZ = kHalf.y + kWallThickness / 2, endX = kHalf.x + kWallThickness / 2;
  const float endPiece = kHalf.y - kGoalHalfWidth;
  for (float s : {-1.0f, 1.0f}) {
    const glm::vec3 side{0, kWallHeight / 2, s * sideZ};
    walls.add(eng::kit::roundedBox({2 * kHalf.x + 2 * kWallThickness, kWallHeight, kWallThickness}, 0.15f,
                                   look.walls),
              side);
    staticBox(scene, "wallCollider_", kCentre + side,
              {2 * kHalf.x + 2 * kWallThickness, kWallHeight, kWallThickness});
    for (float e : {-1.0f, 1.0f}) {
      const glm::vec3 end{s * endX, kWallHeight / 2, e * (kGoalHalfWidth + endPiece / 2)};
      walls.add(eng::kit::roundedBox({kWallThickness, kWallHeight, endPiece}, 0.15f, look.walls), end);
      staticBox(scene, "wallCollider_", kCentre + end, {kWallThickness, kWallHeight, endPiece});
    }
  }
  props::place(scene, "Walls", props::share(walls.build(), 0.25f), {.at = kCentre});

  // The goals: Blue's at -x, Red's at +x, each net closed behind so the ball stays in.
  for (float s : {-1.0f, 1.0f}) {
    const game::Slot owner = s < 0 ? game::Slot::Blue : game::Slot::Red;
    const glm::vec3 line = kCentre + glm::vec3(s * kHalf.x, 0, 0);
    props::place(scene, fmt::format("{}GoalFrame", game::lowerWord(owner)),
                 kit.goal(2 * kGoalHalfWidth, kGoalHeight, kGoalDepth, pal::player(owner).base),
                 {.at = line, .yaw = s * 90});
    staticBox(scene, "wallCollider_", line + glm::vec3(s * (kGoalDepth + 0.3f), kGoalHeight / 2, 0),
              {0.4f, kGoalHeight, 2 * kGoalHalfWidth});
    staticBox(scene, "wallCollider_", line + glm::vec3(s * kGoalDepth / 2, kGoalHeight + 0.2f, 0),
              {kGoalDepth, 0.4f, 2 * kGoalHalfWidth});
    eng::Object& trigger = scene.create(s < 0 ? "blueGoalTrigger" : "redGoalTrigger");
    trigger.setStatic(true);
    trigger.setPosition(line + glm::vec3(s * (kBallRadius + 0.5f), kGoalHeight / 2, 0));
    trigger.add<eng::BoxCollider>(glm::vec3(1, kGoalHeight, 2 * kGoalHalfWidth)).setTrigger(true);
  }
  // Off the field is out.
  eng::Object& field = scene.create("ColSphere");
  field.setStatic(true);
  field.setPosition(kCentre + glm::vec3(0, 2, 0));
  field.add<eng::BoxCollider>(glm::vec3(2 * kHalf.x + 6, 6, 2 * kHalf.y + 4)).setTrigger(true);
}

/// A park round the pitch, or a snowy bowl round the rink, out to the horizon.
void buildSurroundings(eng::Scene& scene, props::PropKit& kit, const Look& look) {
  props::place(
      scene, "Land",
      props::share(eng::kit::ground({400, 400}, look.ice ? pal::kSnow : pal::kGrassDark, 20, 0.1f), 0),
      {.at = kCentre - glm::vec3(0, 0.4f, 0)});
  props::place(scene, "Hills", kit.hillRing(60, 170, look.ice ? pal::kSnow : pal::kGrass),
               {.at = kCentre - glm::vec3(0, 0.4f, 0)});
  props::place(scene, "StandFar", kit.stand(34, 4), {.at = kCentre + glm::vec3(0, -0.4f, kHalf.y + 5)});
  for (int k = 0; k < 28; ++k) {
    const float a = glm::two_pi<float>() * float(k) / 28;
    const glm::vec3 at = kCentre + glm::vec3(std::cos(a) * (34 + float(k % 4) * 3), -0.4f,
                                             std::sin(a) * (26 + float(k % 3) * 3));
    props::place(scene, "Tree",
                 kit.tree(look.ice || k % 3 == 0 ? props::TreeKind::Pine : props::TreeKind::Round, k),
                 {.at = at, .yaw = float(k * 29), .scale = 1.5f});
  }
  for (float s : {-1.0f, 1.0f})
    props::place(scene, "Flag", kit.flag(pal::player(s < 0 ? game::Slot::Blue : game::Slot::Red).base, 5),
                 {.at = kCentre + glm::vec3(s * (kHalf.x + 4), -0.4f, kHalf.y + 2)});
}

eng::Object& buildBall(eng::Scene& scene, const Look& look, game::GameController& match) {
  eng::Object& ball = scene.create("soccerBall_");
  ball.setPosition(kKickOff);
  if (look.ice) {
    // A fat puck: the same round body under a black disc.
    ball.add<eng::MeshRenderer>(
        props::share(eng::kit::cylinder(kBallRadius, 0.5f, pal::rgb(30, 30, 36), 18, 0.1f), 0.1f));
  } else {
    ball.add<eng::MeshRenderer>(stadium::ballMesh(kBallRadius));
  }
  ball.add<eng::SphereCollider>(kBallRadius).setBounce(look.ice ? 0.7f : 0.5f);
  auto& body = ball.add<eng::RigidBody>();
  body.setMass(1);
  body.setDrag(look.ice ? 0.1f : 0.35f);
  body.setAngularDrag(0.5f);
  body.setContinuous(true);
  eng::Object& shadow = props::place(
      scene, "ballShadow", props::share(eng::kit::cylinder(kBallRadius * 0.9f, 0.02f, pal::kShadow, 16), 0),
      {.at = {kKickOff.x, game::soccerBall::kShadowHeight, kKickOff.z}});
  shadow.setStatic(false);  // it follows the ball
  auto& rules = ball.add<game::soccerBall>();
  rules._ballShadow = shadow.ref();
  rules.GM = match.object().getRef<game::GameController>();
  const eng::Ref<game::GameController> gm = rules.GM;
  rules.calls.soccerGameRound = [gm](std::string_view scorer) {
    if (game::GameController* m = gm.get()) m->soccerGameRound(scorer);
  };
  rules.calls.playBallHitSound = [gm] {
    if (game::GameController* m = gm.get()) m->playBallHitSound();
  };
  rules.calls.playBallHitCollideSound = [gm] {
    if (game::GameController* m = gm.get()) m->playBallHitCollideSound();
  };
  return ball;
}

void buildGame(eng::Scene& scene, const Look& look) {
  handOverOlderGame(*scene.services().store, look.gameType);
  pal::apply(*look.sky, scene.create("Sky").add<eng::Sky>());
  props::PropKit kit;
  buildField(scene, kit, look);
  buildSurroundings(scene, kit, look);

  YardRecipe recipe;
  recipe.gameType = look.gameType;
  recipe.objectName = "Soccer";
  recipe.addController = [](eng::Object& o) -> game::MiniGamePlayer& {
    return o.add<game::SoccerController>();
  };
  // Blue and Green defend the -x end, Red and Yellow the +x end; Blue bottom left on screen.
  const std::array<glm::vec2, 4> starts{{{-5, -3}, {5, -3}, {-5, 3}, {5, 3}}};
  for (int i = 0; i < 4; ++i) {
    recipe.starts[std::size_t(i)] =
        kCentre + glm::vec3(starts[std::size_t(i)].x, 0, starts[std::size_t(i)].y);
    recipe.startYaw[std::size_t(i)] = starts[std::size_t(i)].x < 0 ? 90.0f : -90.0f;
  }
  recipe.sticks = true;
  recipe.rule = game::ArenaReferee::Rule::TopScore;
  recipe.endWord = look.endWord;
  recipe.matchSteps = 90;
  recipe.bodyMass = 2;
  recipe.bodyDrag = look.ice ? 0.6f : 0.9f;
  recipe.camera = {.anchor = kCentre + glm::vec3(0, 0, 0.5f), .tilt = 56, .distance = 31, .fieldOfView = 44};
  Yard yard = buildYard(scene, recipe);
  game::GameController& match = *yard.parts.match;
  yard.referee->onePersonColours = 2;  // alone, the person plays Red's bot one against one
  yard.referee->scoredColours = 2;
  yard.referee->scores = &match.older.soccer_Score;
  // Goals count for Blue and Red alone: Green's and Yellow's badges would only ever show 0.
  for (std::size_t entry : {14, 15})
    if (eng::Object* badge = match.SumoObjects[entry].get()) badge->setActive(false);

  eng::Object& ball = buildBall(scene, look, match);
  for (int i = 0; i < 4; ++i) {
    auto* player = dynamic_cast<game::SoccerController*>(yard.players[std::size_t(i)]);
    player->ball_ = ball.ref();
    player->thisCollider = scene.create(fmt::format("SoccerCollider_{}", i + 1)).ref();
    match.templateSoccer.Soccer_C[std::size_t(i)] = player->object().ref();
  }
  wearHats(scene, yard, look.gameType);
  maps::addHint(scene, yard.parts, std::string(look.hint));
}

}  // namespace

void buildTemplateSoccer(eng::Scene& scene) { buildGame(scene, kPitch); }
void buildHockey(eng::Scene& scene) { buildGame(scene, kRink); }

}  // namespace scenes::older
