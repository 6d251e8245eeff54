// The shooting range: an army range on a meadow, four booths behind a sandbag counter and three
// rows of pop-down targets sliding across each lane in front of an earth bank. The players are
// the ragdolls with their blasters; whatever knocks a lane's target down scores for that lane's
// colour (the turret between the middle booths too), and at time-out the strict top score wins.
#include <cmath>
#include <string>

#include <fmt/format.h>

#include "engine/audio/audio.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/components.h"
#include "engine/render/mesh_kit.h"
#include "games/arena/arena_referee.h"
#include "games/guns/combat_bullet.h"
#include "games/guns/gun_names.h"
#include "games/guns/gunner_controller.h"
#include "games/guns/loaded_bullet.h"
#include "games/guns/shooting_range_targets.h"
#include "match/game_controller.h"
#include "scenes/kit/palette.h"
#include "scenes/kit/props.h"
#include "scenes/maps/guns_arena.h"
#include "scenes/maps/guns_dressing.h"
#include "scenes/older/arena_yard.h"
#include "scenes/older/older_scenes.h"

namespace scenes::older {
namespace {

using guns::kCentre;
using guns::kHalf;
using guns::onFloor;
namespace pal = palette;
namespace kit = eng::kit;

constexpr float kLaneWidth = 10;
/// The lanes from left to right on the screen: Green, Blue, Red, Yellow, as the targets know them.
/// (The camera looks along -z, so +x is to the left.)
constexpr float laneX(int lane) { return (1.5f - float(lane)) * kLaneWidth; }
constexpr game::Slot kLaneColours[] = {game::Slot::Green, game::Slot::Blue, game::Slot::Red,
                                       game::Slot::Yellow};
constexpr float kCounterZ = 4.2f;  // the booths' front, from the floor's middle
constexpr float kCounterHeight = 1.1f;
constexpr float kBankZ = -9.6f;        // the earth bank behind the far row
constexpr float kBoardHeight = 2.25f;  // a target's middle, where a blaster's bullet flies
constexpr float kBoardRadius = 0.9f;
constexpr float kTurretOffset = 0.12f;
constexpr float kTurretDepth = 3.4f;  // from the counter back, the turret's place between the booths
/// The fences along the counters: the ragdolls meet them, the bullets (on layer 0, or the guns'
/// layer) fly through.
constexpr int kFenceLayer = 22;

struct TargetRow {
  const char* colour;  // its points: Blue 5, Yellow 10, Red 15
  float z;             // from the floor's middle
  float period;        // one slide across the lane and back, seconds
};
/// The nearer a row, the fewer its points and the slower it slides. No period is a multiple of the
/// turret's two seconds, so that its shots meet Blue's and Red's targets alike over a match.
constexpr TargetRow kRows[] = {{"Blue", -1.0f, 5.3f}, {"Yellow", -4.6f, 4.3f}, {"Red", -8.0f, 3.3f}};
constexpr float kTravel = 4.4f;  // each side of the lane's middle

const glm::vec4 kRangeDirt = pal::rgb(190, 150, 104);
const glm::vec4 kBank = pal::rgb(150, 118, 80);
const glm::vec4 kSandbag = pal::rgb(196, 172, 122);
const glm::vec4 kBoardWhite = pal::rgb(250, 246, 236);
const glm::vec4 kTurretOlive = pal::rgb(98, 118, 72);
const glm::vec4 kTurretDark = pal::rgb(60, 70, 50);

/// A target's slide across its lane, paused while it lies flat (the target switches it off).
class RangeTravel : public eng::Cloneable<RangeTravel> {
 public:
  float middleX = 0, travel = kTravel, period = 4;
  void update() override {
    time_ += scene().clock().deltaTime();
    glm::vec3 at = object().position();
    at.x = middleX + travel * std::sin(glm::two_pi<float>() * time_ / period);
    object().setPosition(at);
  }

 private:
  float time_ = 0;
};

/// The bank and the floor keep what lands in them: a fired bullet that strikes no target ends
/// here, rather than rolling about the range for the rest of the match.
class BulletCatcher : public eng::Cloneable<BulletCatcher> {
 public:
  void onTriggerEnter(eng::Collider& other) override {
    eng::Object& o = other.object();
    if (o.name() == game::guns::kBulletName && !o.parent() && !o.destroying()) scene().destroy(o);
  }
};

eng::Object& catcher(eng::Scene& scene, glm::vec3 centre, glm::vec3 size) {
  eng::Object& o = scene.create("BulletCatcher");
  o.setStatic(true);
  o.setPosition(centre);
  o.add<eng::BoxCollider>(size).setTrigger(true);
  o.add<BulletCatcher>();
  return o;
}

/// The range's floor: trodden dirt, a white line in front of each booth and the lane marks.
void buildGround(eng::Scene& scene, props::PropKit& kit) {
  guns::layLand(scene, kit, pal::kGrass, pal::kGrassDark, 60);
  kit::MeshBuilder floor = guns::floorSlab(pal::kGrassDark, kRangeDirt, 2);
  for (int lane = 0; lane < 4; ++lane) {
    const float x = laneX(lane);
    // A pale strip down the middle of the lane, and a stripe in the lane's colour at the booth.
    floor.add(kit::roundedBox({0.5f, 0.06f, 12}, 0, pal::lighter(kRangeDirt, 0.12f)), {x, 0.07f, -3.6f});
    floor.add(kit::roundedBox({kLaneWidth - 1.4f, 0.07f, 0.5f}, 0, pal::player(kLaneColours[lane]).base),
              {x, 0.08f, kCounterZ - 0.9f});
  }
  for (int edge = 1; edge < 4; ++edge)
    floor.add(kit::roundedBox({0.18f, 0.06f, 2 * kHalf.y - 2}, 0, pal::kGoalWhite),
              {laneX(edge) + kLaneWidth / 2, 0.07f, 0});
  props::place(scene, "RangeFloor", guns::shareMesh(floor, 0.05f), {.at = kCentre});
}

/// The booths: a sandbag counter in front of each, boards between them, and a roof of nets.
void buildBooths(eng::Scene& scene) {
  for (int lane = 0; lane < 4; ++lane)
    props::place(scene, "Counter", guns::sandbagWall(kLaneWidth - 1.2f, 2, kSandbag),
                 {.at = onFloor(laneX(lane), kCounterZ)});
  // A person leans on the counter and goes no further, while the shots pass over it.
  eng::Object& fence = scene.create("BoothFence");
  fence.setStatic(true);
  fence.setLayer(kFenceLayer);
  fence.setPosition(onFloor(0, kCounterZ) + glm::vec3(0, 2, 0));
  fence.add<eng::BoxCollider>(glm::vec3(2 * kHalf.x, 4, 0.8f));
  if (eng::PhysicsWorld* world = scene.services().physics)
    for (int layer : {0, game::guns::kGunLayer}) world->setLayersCollide(kFenceLayer, layer, false);
  // Plank walls between the booths, from the counter to the back; the turret stands in the
  // middle one's place, and a shorter wall behind it.
  auto plankWall = [](float depth) {
    kit::MeshBuilder plank;
    plank.add(kit::roundedBox({0.3f, 1.6f, depth}, 0.08f, pal::kWood, 1), {0, 0.8f, 0});
    plank.add(kit::roundedBox({0.4f, 0.2f, depth + 0.1f}, 0.05f, pal::kWoodDark, 1), {0, 1.65f, 0});
    return guns::shareMesh(plank);
  };
  const float depth = kHalf.y - kCounterZ;
  const eng::MeshPtr divider = plankWall(depth);
  for (int edge : {1, 3})
    props::place(scene, "BoothWall", divider,
                 {.at = onFloor(laneX(edge) + kLaneWidth / 2, kCounterZ + depth / 2),
                  .collision = props::Collision::Box});
  const float behindTurret = depth - kTurretDepth;
  props::place(scene, "BoothWall", plankWall(behindTurret),
               {.at = onFloor(0, kHalf.y - behindTurret / 2), .collision = props::Collision::Box});
}

/// A round target in its colour on a post, the pivot at its foot so that it falls flat.
eng::MeshPtr targetMesh(const std::string& colour) {
  const glm::vec4 face = colour == "Blue"  ? pal::player(game::Slot::Blue).base
                         : colour == "Red" ? pal::player(game::Slot::Red).base
                                           : pal::player(game::Slot::Yellow).base;
  kit::MeshBuilder b;
  b.add(kit::roundedBox({0.9f, 0.2f, 0.6f}, 0.06f, pal::kWoodDark, 1), {0, 0.1f, 0});
  b.add(kit::cylinder(0.1f, kBoardHeight - kBoardRadius, pal::kWood, 8),
        {0, (kBoardHeight - kBoardRadius) / 2, 0});
  // The face looks along the object's -z, towards the booths once it stands at yaw 180.
  b.add(kit::cylinder(kBoardRadius, 0.14f, kBoardWhite, 20), {0, kBoardHeight, 0}, {90, 0, 0});
  b.add(kit::cylinder(kBoardRadius * 0.72f, 0.05f, face, 20), {0, kBoardHeight, -0.08f}, {90, 0, 0});
  b.add(kit::cylinder(kBoardRadius * 0.46f, 0.05f, kBoardWhite, 16), {0, kBoardHeight, -0.11f}, {90, 0, 0});
  b.add(kit::cylinder(kBoardRadius * 0.2f, 0.05f, face, 12), {0, kBoardHeight, -0.14f}, {90, 0, 0});
  return guns::shareMesh(b, 0.1f);
}

void buildTargets(eng::Scene& scene, game::GameController& match) {
  for (const TargetRow& row : kRows) {
    const eng::MeshPtr look = targetMesh(row.colour);
    // A rail along the row, on which the targets slide.
    kit::MeshBuilder rail;
    rail.add(kit::roundedBox({2 * kHalf.x - 1, 0.12f, 0.5f}, 0.04f, pal::kMetalDark, 1), {0, 0.06f, 0});
    props::place(scene, "TargetRail", guns::shareMesh(rail, 0), {.at = onFloor(0, row.z)});
    for (int lane = 0; lane < 4; ++lane) {
      eng::Object& t = scene.create(fmt::format("SM_Prop_Targets_{}", row.colour));
      t.setPosition(onFloor(laneX(lane), row.z));
      t.setEuler({0, 180, 0});
      // The faces look away from the sun: a little glow keeps their colours clear.
      t.add<eng::MeshRenderer>(look).material.glow = 0.25f;
      t.add<eng::RigidBody>().setKinematic(true);
      t.add<eng::BoxCollider>(glm::vec3(2 * kBoardRadius, 2 * kBoardRadius, 0.3f))
          .setCentre({0, kBoardHeight, 0});
      auto& travel = t.add<RangeTravel>();
      travel.middleX = kCentre.x + laneX(lane);
      travel.period = row.period;
      auto& target = t.add<game::shootingRangeTargets>();
      target.targetColor = row.colour;
      target.targetSlot = lane;
      target.GC = match.object().getRef<game::GameController>();
      target.travel = t.getRef<RangeTravel>();
    }
  }
}

/// The gunner turret between the middle booths: a squat mount with a long barrel that fires
/// down the line between Blue's and Red's lanes every two seconds.
void buildTurret(eng::Scene& scene) {
  eng::Object& turret = scene.create(std::string(game::GunnerController::kDeveloperName));
  // A shot drifts a little towards -x as it flies (the push takes the turret's position along),
  // so the turret stands that much the other way of the line between the lanes.
  turret.setPosition(onFloor(kTurretOffset, kCounterZ + kTurretDepth / 2));
  kit::MeshBuilder mount;
  mount.add(kit::cylinder(1.1f, 0.5f, kTurretDark, 16, 0.1f), {0, 0.25f, 0});
  mount.add(kit::cylinder(0.5f, 1.0f, kTurretOlive, 12), {0, 1.0f, 0});
  mount.add(kit::roundedBox({1.2f, 0.8f, 1.5f}, 0.2f, kTurretOlive, 2), {0, 1.8f, 0.1f});
  mount.add(kit::cylinder(0.16f, 2.0f, kTurretDark, 10), {0, 1.95f, -1.4f}, {90, 0, 0});
  mount.add(kit::cylinder(0.22f, 0.3f, pal::kFlagRed, 10), {0, 1.95f, -2.4f}, {90, 0, 0});
  turret.add<eng::MeshRenderer>(guns::shareMesh(mount));
  // The whole gap between the middle booths, so that nobody slips from one to the other.
  turret.add<eng::BoxCollider>(glm::vec3(1.4f, 2.2f, kTurretDepth)).setCentre({0, 1.1f, 0});

  auto& gunner = turret.add<game::GunnerController>();
  // The barrel's muzzle is where the shot leaves: the loaded bullet waits 0.9 above it and 2.08
  // ahead, out past the mount.
  eng::Object& barrel = scene.create("Barrel", &turret);
  barrel.setLocalPosition({0, 1.05f, -0.5f});
  gunner.tankBarrel = barrel.ref();
  eng::Object& bullet = scene.create(std::string(game::guns::kBulletName), &barrel);
  bullet.setLocalPosition(game::guns::kMuzzle);
  bullet.setLocalEuler(game::guns::kLoadedTurn);
  bullet.setLocalScale(gunner.tankBulletScale);
  kit::MeshBuilder shell;
  shell.add(kit::capsule(0.09f, 0.16f, pal::rgb(120, 110, 96), 8), {0, 0, 0}, {0, 0, 90});
  bullet.add<eng::MeshRenderer>(guns::shareMesh(shell, 0));
  bullet.add<eng::SphereCollider>(0.13f).setBounce(0.3f);
  auto& body = bullet.add<eng::RigidBody>();
  body.setMass(0.8f);
  body.setContinuous(true);
  auto& rules = bullet.add<game::CombatBullet>();
  rules.thisParent = turret.ref();
  rules.s = bullet.add<eng::AudioSource>().object().getRef<eng::AudioSource>();
  rules.bulletBlownUp = "shellBlast";
  bullet.setActive(false);
  gunner.bulletPrefab = bullet.ref();
  gunner.s = turret.add<eng::AudioSource>().object().getRef<eng::AudioSource>();
  gunner.tankFiring = "tankShot";
}

/// The earth bank behind the targets, the flags over it and the meadow round the range.
void buildSurroundings(eng::Scene& scene, props::PropKit& kit) {
  kit::MeshBuilder bank;
  bank.add(kit::roundedBox({2 * kHalf.x + 6, 4, 3}, 0.8f, kBank, 2), {0, 1.6f, 0});
  bank.add(kit::roundedBox({2 * kHalf.x + 6.4f, 0.6f, 3.4f}, 0.3f, pal::kGrassDark, 1), {0, 3.7f, 0});
  // Each lane's flag over the bank.
  for (int lane = 0; lane < 4; ++lane) {
    const float x = laneX(lane);
    bank.add(kit::cylinder(0.08f, 3, pal::kWoodDark, 6), {x, 5.2f, 0});
    bank.add(kit::roundedBox({2.0f, 1.3f, 0.1f}, 0, pal::player(kLaneColours[lane]).base),
             {x + 1.02f, 6.0f, 0});
  }
  props::place(scene, "EarthBank", guns::shareMesh(bank), {.at = onFloor(0, kBankZ - 1.5f)});
  props::place(scene, "SandbagsFront", guns::sandbagWall(2 * kHalf.x + 3, 2, kSandbag),
               {.at = onFloor(0, kHalf.y + 1.0f)});
  for (float side : {-1.0f, 1.0f}) {
    props::place(scene, "Watchtower", guns::watchtower(pal::kFlagRed),
                 {.at = onFloor(side * (kHalf.x + 6), -4)});
    props::place(scene, "AmmoBox", guns::ammoBox(), {.at = onFloor(side * (kHalf.x + 3.5f), 6), .yaw = 80});
    props::place(scene, "Crate", kit.crate(1.4f),
                 {.at = onFloor(side * (kHalf.x + 4), 8.5f), .yaw = 15 * side});
    props::place(scene, "TyreHeap", guns::tyreHeap(4), {.at = onFloor(side * (kHalf.x + 7), 9)});
  }
  props::place(scene, "Awning", guns::camouflageNet({8, 5}, kTurretOlive),
               {.at = onFloor(-kHalf.x - 9, 10), .yaw = 8});
  for (int k = 0; k < 16; ++k) {
    const float a = glm::two_pi<float>() * float(k) / 16 + 0.3f;
    const float r = 42 + 8 * std::sin(float(k) * 2.1f);
    props::place(scene, "Tree", kit.tree(k % 3 ? props::TreeKind::Round : props::TreeKind::Pine, k),
                 {.at = kCentre + glm::vec3(std::cos(a) * r, 0, std::sin(a) * r * 0.7f - 10), .scale = 1.7f});
  }
  for (int k = 0; k < 5; ++k)
    props::place(
        scene, "Cloud", kit.cloud(k),
        {.at = kCentre + glm::vec3(float(k * 29 % 110) - 55, 30 + float(k % 3) * 4, -60 - float(k * 11 % 30)),
         .scale = 3});
  // What the range keeps: the bank, and a skin over the floor for bullets that drop.
  catcher(scene, onFloor(0, kBankZ - 1.5f), {2 * kHalf.x + 6, 12, 3});
  catcher(scene, onFloor(0, 0) + glm::vec3(0, 0.2f, 0), {2 * kHalf.x, 0.4f, 2 * kHalf.y});
}

}  // namespace

void buildShootingRange(eng::Scene& scene) {
  handOverOlderGame(*scene.services().store, game::guns::kShootingRange);
  pal::apply(pal::kSunnyMeadow, scene.create("Sky").add<eng::Sky>());
  props::PropKit kit;
  buildGround(scene, kit);
  guns::buildArenaBody(scene);
  buildBooths(scene);
  buildSurroundings(scene, kit);

  match::MatchRecipe recipe = guns::arenaRecipe();
  recipe.matchSteps = 60;
  // Blue, Red, Green and Yellow, each in the booth of its lane.
  const float z = kCounterZ + 2.6f;
  recipe.starts = {onFloor(laneX(1), z), onFloor(laneX(2), z), onFloor(laneX(0), z), onFloor(laneX(3), z)};
  recipe.scoreBadges = true;
  const match::MatchParts parts = match::buildMatch(scene, recipe);
  guns::armPlayers(scene, parts, /*tankMode=*/false);
  game::GameController& match = *parts.match;
  buildTargets(scene, match);
  buildTurret(scene);

  // No bots here: with one person only Blue plays, and the top score of those present wins.
  auto& referee = match.object().add<game::ArenaReferee>();
  referee.GM = match.object().getRef<game::GameController>();
  referee.rule = game::ArenaReferee::Rule::TopScore;
  referee.endWord = "shootingRange";
  referee.scores = &match.shootingRange.shootingRange_Score;
  referee.onePersonColours = 1;
  for (int i = 0; i < 4; ++i) referee.controls[std::size_t(i)] = match.SumoObjects[std::size_t(8 + i)];
  guns::addHint(scene, parts, "hint.shootingRange");
}

}  // namespace scenes::older
