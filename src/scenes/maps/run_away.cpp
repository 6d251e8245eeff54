#include "scenes/maps/run_away.h"

#include <array>
#include <memory>
#include <string>

#include <fmt/format.h>

#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/components.h"
#include "engine/render/mesh_kit.h"
#include "games/street/run_away_ball.h"
#include "match/game_controller.h"
#include "ragdoll/impact_contact.h"
#include "ragdoll/ragdoll_layers.h"
#include "ragdoll/rokav_controller.h"
#include "scenes/kit/palette.h"
#include "scenes/kit/props.h"
#include "scenes/maps/map_wiring.h"
#include "scenes/maps/run_away_fort.h"
#include "scenes/match/match_kit.h"

namespace scenes {
namespace {

namespace pal = palette;
using namespace run_away;

constexpr std::string_view kGame = "_234Players_Map_6_RunAway";

/// The starts, each on a line of fire of its own, well away from the cannons: who stands still is hit.
constexpr std::array<glm::vec3, 4> kStarts{{{-30, kFloorY, 97.5f},  // Blue, bottom left on screen
                                            {-35, kFloorY, 92.5f},
                                            {-30, kFloorY, 87.5f},
                                            {-35, kFloorY, 82.5f}}};

/// The per-map table that the match hides absent colours by: Green's and Yellow's player objects,
/// and the bots' sticks (the kit's entries).
void hideTable(const match::MatchParts& parts) {
  std::vector<eng::Ref<eng::Object>>& table = parts.match->SumoObjects;
  table[5] = parts.players[game::index(game::Slot::Green)]->object().ref();
  table[7] = parts.players[game::index(game::Slot::Yellow)]->object().ref();
}

}  // namespace

void buildRunAway(eng::Scene& scene) {
  match::handOverIfMissing(*scene.services().store, kGame);
  pal::apply(pal::kDesertFort, scene.create("Sky").add<eng::Sky>());
  props::PropKit kit;
  run_away::buildFort(scene, kit);

  match::MatchRecipe recipe;
  recipe.matchSteps = 60;
  recipe.starts = kStarts;
  recipe.boundsCentre = {-39, kFloorY - 12, 90};
  recipe.boundsSize = {400, 10, 400};
  recipe.scoreBadges = false;  // the last one standing wins
  recipe.camera.anchor = {-39, kFloorY, 90.5f};
  recipe.camera.tilt = 46;
  recipe.camera.distance = 33;
  recipe.camera.fieldOfView = 45;
  recipe.camera.tiltLimits = {40, 50};
  match::MatchParts parts = match::buildMatch(scene, recipe);

  hideTable(parts);
  run_away::placeCannons(scene);
  maps::wireHazardDeaths(parts);
  maps::addHint(scene, parts, "hint.runaway");
}

}  // namespace scenes
