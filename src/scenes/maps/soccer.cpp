// The soccer map: striped grass between low boards, a blue goal on the left of the picture and a
// red one on the right, stands with a crowd round three sides, and a black and white ball. Blue
// scores in the red goal, Red in the blue one; with one person Red is a bot that runs at the ball.
#include "scenes/maps/soccer.h"

#include <cmath>

#include "common/slots.h"
#include "engine/audio/audio.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/platform/store.h"
#include "engine/render/components.h"
#include "engine/render/mesh_kit.h"
#include "games/soccer/goal_script.h"
#include "games/soccer/mini_game_controller.h"
#include "match/ball_camera.h"
#include "match/game_controller.h"
#include "ragdoll/ragdoll_layers.h"
#include "ragdoll/rokav_controller.h"
#include "scenes/kit/palette.h"
#include "scenes/kit/props.h"
#include "scenes/maps/soccer_pitch.h"
#include "scenes/maps/soccer_stadium.h"
#include "scenes/match/match_kit.h"

namespace scenes {
namespace {

using namespace soccer;

constexpr std::string_view kSoccer = "_234Players_Map_1_Soccer";
constexpr int kMatchSteps = 90;
constexpr int kObjectTableSize = 24;
constexpr int kGreenEntry = 5, kYellowEntry = 7;

/// A ball that rolls far on the grass yet settles: a touch speeds it up without a cap.
constexpr float kBallMass = 1.6f, kBallDrag = 0.35f, kBallBounce = 0.55f, kBallFriction = 0.5f;

glm::vec3 onPitch(float x, float z) { return {kCentre.x + x, kCentre.y, kCentre.z + z}; }

/// A solid, unseen box on layer 0, the layer whose contacts the ball's rules shape.
eng::Object& solid(eng::Scene& scene, const std::string& name, glm::vec3 centre, glm::vec3 size) {
  eng::Object& o = scene.create(name);
  o.setStatic(true);
  o.setPosition(centre);
  o.add<eng::BoxCollider>(size).setBounce(0.4f);
  return o;
}

void buildWalls(eng::Scene& scene) {
  const float h = kLidHeight, t = kWallThickness, y = kCentre.y + h / 2;
  const float longSide = 2 * (kHalf.x + kGoalDepth + t);
  solid(scene, "wallColliderForward", {kCentre.x, y, kCentre.z + kHalf.y + t / 2}, {longSide, h, t});
  solid(scene, "wallColliderBackward", {kCentre.x, y, kCentre.z - kHalf.y - t / 2}, {longSide, h, t});
  // The end walls leave the goal mouths open.
  const float piece = kHalf.y - kGoalHalfWidth, pieceZ = kGoalHalfWidth + piece / 2;
  for (float zSide : {-1.0f, 1.0f}) {
    solid(scene, "wallColliderRight", {kCentre.x + kHalf.x + t / 2, y, kCentre.z + zSide * pieceZ},
          {t, h, piece});
    solid(scene, "wallColliderLeft", {kCentre.x - kHalf.x - t / 2, y, kCentre.z + zSide * pieceZ},
          {t, h, piece});
  }
  // Over the mouths, above the crossbar, the end walls go on up to the lid.
  const float over = h - kGoalHeight;
  for (auto [name, side] : {std::pair{"wallColliderRight", 1.0f}, std::pair{"wallColliderLeft", -1.0f}})
    solid(scene, name, {kCentre.x + side * (kHalf.x + t / 2), kCentre.y + kGoalHeight + over / 2, kCentre.z},
          {t, over, 2 * kGoalHalfWidth});
  solid(scene, "pitchLid", {kCentre.x, kCentre.y + h + t / 2, kCentre.z}, {longSide, t, 2 * (kHalf.y + t)});
}

/// One goal behind the end line on `side` (+1 the blue goal at +x, -1 the red one at -x): posts
/// and bar that speed the ball up, net ropes that keep it in, and the trigger that counts it.
void buildGoal(eng::Scene& scene, props::PropKit& kit, float side, game::Slot owner) {
  const float lineX = kCentre.x + side * kHalf.x;
  const float backX = lineX + side * kGoalDepth;
  const float t = kWallThickness, netY = kCentre.y + kGoalHeight / 2;
  const std::string back = side > 0 ? "RopeBoneRight" : "RopeBoneLeft";
  solid(scene, back, {backX + side * t / 2, netY, kCentre.z}, {t, kGoalHeight, 2 * kGoalHalfWidth + 2 * t});
  solid(scene, "RopeBoneForward", {lineX + side * kGoalDepth / 2, netY, kCentre.z + kGoalHalfWidth + t / 2},
        {kGoalDepth, kGoalHeight, t});
  solid(scene, "RopeBoneBackward", {lineX + side * kGoalDepth / 2, netY, kCentre.z - kGoalHalfWidth - t / 2},
        {kGoalDepth, kGoalHeight, t});
  solid(scene, "goalNetRoof", {lineX + side * kGoalDepth / 2, kCentre.y + kGoalHeight + 0.3f, kCentre.z},
        {kGoalDepth, 0.6f, 2 * kGoalHalfWidth});
  for (float zSide : {-1.0f, 1.0f}) {
    eng::Object& pole = scene.create("Pole");
    pole.setStatic(true);
    pole.setPosition({lineX, netY, kCentre.z + zSide * kGoalHalfWidth});
    pole.add<eng::CylinderCollider>(0.14f, kGoalHeight).setBounce(0.6f);
  }
  eng::Object& bar = scene.create("Pole");
  bar.setStatic(true);
  bar.setPosition({lineX, kCentre.y + kGoalHeight, kCentre.z});
  bar.add<eng::CylinderCollider>(0.14f, 2 * kGoalHalfWidth, 2).setBounce(0.6f);

  // The ball counts once its centre is over the line: the volume begins a radius behind it.
  const float deep = kGoalDepth - kBallRadius;
  eng::Object& trigger = scene.create(side > 0 ? "blueGoal" : "redGoal");
  trigger.setTag(std::string(side > 0 ? game::goalScript::kBlueGoalTag : game::goalScript::kRedGoalTag));
  trigger.setStatic(true);
  trigger.setPosition({lineX + side * (kBallRadius + deep / 2), netY, kCentre.z});
  trigger.add<eng::BoxCollider>(glm::vec3(deep, kGoalHeight, 2 * kGoalHalfWidth)).setTrigger(true);

  stadium::dressGoal(scene, kit, {lineX, kCentre.y, kCentre.z}, side, owner);
}

eng::Object& buildBall(eng::Scene& scene) {
  eng::Object& ball = scene.create(std::string(game::goalScript::kBallName));
  ball.setPosition(kBallStart);
  ball.add<eng::MeshRenderer>(stadium::ballMesh(kBallRadius));
  ball.add<eng::SphereCollider>(kBallRadius).setBounce(kBallBounce);
  ball.get<eng::SphereCollider>()->setFriction(kBallFriction);
  auto& body = ball.add<eng::RigidBody>();
  body.setMass(kBallMass);
  body.setDrag(kBallDrag);
  body.setAngularDrag(0.4f);
  body.setMaxAngularVelocity(40);
  body.setContinuous(true);
  auto& rules = ball.add<game::goalScript>();
  rules.hitSounds = {"ballKick", "ballKickSoft"};
  rules.poleHitSound = "ballPost";
  rules.goalSound = "goalHorn";
  rules.s = ball.add<eng::AudioSource>().object().getRef<eng::AudioSource>();
  return ball;
}

match::MatchRecipe recipe() {
  match::MatchRecipe r;
  r.matchSteps = kMatchSteps;
  // Blue and Green keep the blue goal (left on screen), Red and Yellow the red one. Red kicks off
  // straight at the blue goal and Blue stands just off that line, as far from the ball: a person
  // who moves can take the ball first, one who stands still gets a shot through.
  r.starts = {onPitch(6, 1.2f), onPitch(-6, 0), onPitch(5, -4), onPitch(-8, 5)};
  r.boundsCentre = kCentre - glm::vec3(0, 8, 0);
  // The camera stands where the ball camera keeps it, so that the two agree.
  const glm::vec3 anchor{game::cameraHandler::kOverviewPoint.x, kCentre.y, kCentre.z};
  const glm::vec3 offset = game::cameraHandler::kOverviewPoint - anchor;
  r.camera.anchor = anchor;
  r.camera.distance = glm::length(glm::vec2(offset.y, offset.z));
  r.camera.tilt = glm::degrees(std::atan2(offset.y, offset.z));
  r.camera.tiltLimits = {r.camera.tilt, r.camera.tilt};
  r.camera.fieldOfView = game::cameraHandler::kOverviewFov;
  r.camera.framedAspect = match::kFramedForTheCorners;
  return r;
}

}  // namespace

void buildSoccer(eng::Scene& scene) {
  match::handOverIfMissing(*scene.services().store, kSoccer);
  props::PropKit kit;
  stadium::buildSurroundings(scene, kit, kCentre, kHalf);
  stadium::buildPitch(scene, kit, kCentre, kHalf, kGoalHalfWidth);
  buildWalls(scene);
  buildGoal(scene, kit, 1, game::Slot::Blue);
  buildGoal(scene, kit, -1, game::Slot::Red);
  scene.create(std::string(game::MiniGameController::kObjectName)).add<game::MiniGameController>();
  eng::Object& ball = buildBall(scene);

  const match::MatchParts parts = match::buildMatch(scene, recipe());
  auto& ballCamera = parts.camera->add<game::cameraHandler>();
  ballCamera.targetBall = ball.ref();
  ballCamera._Blue = parts.players[0]->Rokav_Parts[game::Root];
  ballCamera._Red = parts.players[1]->Rokav_Parts[game::Root];
  ballCamera.isCamHandleAvtive = false;

  // Every bot runs at the ball; only Red plays as one, Green and Yellow are people or hidden.
  for (game::RokavController* p : parts.players) p->thisPlayer_nextTarget = ball.ref();
  std::vector<eng::Ref<eng::Object>>& table = parts.match->SumoObjects;
  if (table.size() < kObjectTableSize) table.resize(kObjectTableSize);
  table[kGreenEntry] = parts.players[game::index(game::Slot::Green)]->object().ref();
  table[kYellowEntry] = parts.players[game::index(game::Slot::Yellow)]->object().ref();
}

}  // namespace scenes
