// A race match: the road, the gates, the grid, the match kit, and a car for every player.
#include "scenes/maps/race_kit.h"

#include <cmath>
#include <string>

#include "engine/audio/audio.h"
#include "engine/physics/collider.h"
#include "engine/platform/store.h"
#include "engine/ui/label.h"
#include "games/vehicles/racing_controller.h"
#include "match/game_controller.h"
#include "ragdoll/ragdoll_layers.h"
#include "ragdoll/rokav_controller.h"
#include "scenes/kit/widget_kit.h"

namespace scenes::race {
namespace {

constexpr float kGroundDepth = 1;
constexpr float kRowGap = 4;  // the second row's cars sit this far behind the first
constexpr float kNameTagFont = 26;
constexpr glm::vec2 kHintAt{0, 238};  // under the timer, clear of the sticks in the corners

/// What the cars roll on, all on "Ground": the whole field on a walled track, the road alone on
/// an open one, where the edge is a fall.
void solidGround(eng::Scene& scene, const RaceRecipe& recipe) {
  eng::Object& ground = scene.create("Ground");
  ground.setStatic(true);
  ground.setLayer(game::layers::kGround);
  if (recipe.walls) {
    ground.setPosition({0, -kGroundDepth / 2, 0});
    ground.add<eng::BoxCollider>(glm::vec3(400, kGroundDepth, 400)).setFriction(1);
    return;
  }
  const Track& t = recipe.track;
  const glm::vec3 from = t.centre.front(), to = t.centre.back();
  ground.setPosition((from + to) / 2.0f - glm::vec3(0, kGroundDepth / 2, 0));
  const glm::vec3 d = to - from;
  ground.setEuler({0, glm::degrees(std::atan2(d.x, d.z)), 0});
  ground.add<eng::BoxCollider>(glm::vec3(t.width + 1.8f, kGroundDepth, glm::length(d))).setFriction(1);
}

/// Four cars across the road in two staggered rows, so that none hides another from the camera.
std::array<glm::vec3, 4> grid(const RaceRecipe& recipe) {
  const TrackPoint p = pointAt(recipe.track, recipe.grid);
  const float gap = recipe.gridGap > 0 ? recipe.gridGap : recipe.track.width / 4;
  std::array<glm::vec3, 4> starts{};
  constexpr std::array<float, 4> kLane{-1.5f, -0.5f, 0.5f, 1.5f};
  constexpr std::array<float, 4> kRow{0, -kRowGap, 0, -kRowGap};
  for (int i = 0; i < 4; ++i) starts[i] = p.at + p.side() * (kLane[i] * gap) + p.heading * kRow[i];
  return starts;
}

}  // namespace

match::MatchParts buildRace(eng::Scene& scene, const RaceRecipe& recipe) {
  solidGround(scene, recipe);
  layRoad(scene, recipe.track, recipe.look);
  if (recipe.walls) wallRoad(scene, recipe.track, recipe.look);
  const std::vector<eng::Object*> checkpoints = placeGates(scene, recipe);

  match::MatchRecipe m;
  m.matchSteps = recipe.matchSteps;
  m.starts = grid(recipe);
  m.boundsCentre = {0, -14, 0};
  m.boundsSize = {600, 10, 600};
  m.canPunch = false;
  m.camera = recipe.camera;
  m.farCamera = true;
  match::MatchParts parts = match::buildMatch(scene, m);

  // The grid faces along the road: the root joint's first target turns each driver.
  const TrackPoint start = pointAt(recipe.track, recipe.grid);
  const glm::quat facing = game::facingFromKeys(-start.heading.x, -start.heading.z);
  for (game::RokavController* p : parts.players) {
    p->joint(game::Root).targetRotation = facing;
    seatInCar(scene, *p, recipe, checkpoints, *parts.match);
  }
  // Smaller name tags than an arena's: over a car seen from this far, a big one hides it.
  parts.match->hudLook.fontSize = kNameTagFont;
  if (recipe.followPack) followThePack(scene, parts, recipe);
  if (recipe.circuitFarthest > 0) followOnTheCircuit(scene, parts, recipe.circuitFarthest);

  // Crashes sound from one place for every car.
  scene.create(std::string(game::RacingController::kSoundSource)).add<eng::AudioSource>();

  eng::Label& hint = kit::label(scene, parts.ui, "infoGameTrick", "", kHintAt, 34, {1000, 56});
  hint.setKey(std::string(recipe.hint));
  hint.colour = {1, 0.92f, 0.55f, 1};
  parts.match->settings.gameTrickOpen = true;
  return parts;
}

}  // namespace scenes::race
