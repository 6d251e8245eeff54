/*
 * Builds a flat square floor with a low box in its middle and lets the shared match builder add
 * the players, camera and rules from a recipe. The game type in the store decides whether
 * knock-out rules apply, so the store is filled before it is read. Once the match exists, each
 * bot's target gets a hopper that moves it about the floor.
 */
#include "scenes/lab/match_lab.h"

#include "common/keys.h"
#include "common/slots.h"
#include "engine/physics/collider.h"
#include "engine/platform/store.h"
#include "engine/render/components.h"
#include "engine/render/mesh_kit.h"
#include "match/game_controller.h"
#include "ragdoll/ragdoll_layers.h"
#include "ragdoll/rokav_controller.h"
#include "scenes/lab/target_hopper.h"
#include "scenes/match/match_kit.h"

namespace scenes {
namespace {

/// What the lab plays when no menu handed a game over.
constexpr std::string_view kLabGame = "_234Players_Map_10_KnockOut";
constexpr float kFloorSize = 40;
// Hops stay within 14 of the centre on both axes, while the floor reaches 20, so a target keeps at
// least 6 from the edge.
constexpr float kTargetSpread = 14;

constexpr glm::vec4 kFloor{0.62f, 0.74f, 0.86f, 1};
constexpr glm::vec4 kRim{0.95f, 0.55f, 0.3f, 1};

void buildFloor(eng::Scene& scene) {
  eng::Object& floor = scene.create("Ground");
  floor.setLayer(game::layers::kGround);
  floor.setStatic(true);
  floor.add<eng::MeshRenderer>(
      std::make_shared<const eng::Mesh>(eng::kit::ground({kFloorSize, kFloorSize}, kFloor, 16, 0.02f)));
  eng::Object& slab = scene.create("GroundCollider", &floor);
  slab.setLayer(game::layers::kGround);
  // The slab is 1 thick, so lowering its centre by 0.5 puts its top at y = 0, level with the
  // visible ground.
  slab.setLocalPosition({0, -0.5f, 0});
  slab.add<eng::BoxCollider>(glm::vec3(kFloorSize, 1, kFloorSize)).setFriction(1);
  eng::Object& mid = scene.create("BoxBarMidKnockOut");
  mid.add<eng::MeshRenderer>(std::make_shared<const eng::Mesh>(
      eng::kit::tinted(eng::kit::roundedBox({2, 0.6f, 2}, 0.2f, kRim), glm::vec4(1), 0.3f)));
  mid.setPosition({0, 0.3f, 0});
}

}  // namespace

void buildMatchLab(eng::Scene& scene) {
  match::handOverIfMissing(*scene.services().store, kLabGame);
  scene.create("Sky").add<eng::Sky>();
  buildFloor(scene);

  match::MatchRecipe recipe;
  recipe.matchSteps = 60;
  // The camera looks to -z, so +x is on the left of the picture, as are Blue's and Green's sticks.
  recipe.starts = {glm::vec3{5, 0, 5}, {-5, 0, 5}, {5, 0, -5}, {-5, 0, -5}};
  // A different game handed over by the menu plays on this floor without instant death and with an
  // empty work mode.
  const bool knockOut = scene.services().store->get(game::keys::gameType) == kLabGame;
  recipe.instantDeadMode = knockOut;
  recipe.workModeType = knockOut ? "KnockOut" : "";
  recipe.camera.followBlue = true;
  recipe.camera.floorHalfSize = {kFloorSize / 2, kFloorSize / 2};
  const match::MatchParts parts = match::buildMatch(scene, recipe);

  // The bots run after hopping targets, which keep them on the floor.
  for (game::RokavController* p : parts.players) {
    if (p->thisPlayerColor == "Blue") continue;
    // Relies on buildMatch having given every bot a target. Blue is skipped before this line.
    eng::Object& target = *p->thisPlayer_nextTarget;
    // Pushes the first target outwards from the start: a bot at (-5, -5) gets one near (-8, -8).
    // That is about 4.2 away, beyond the hopper's reach of 1.5, so it does not hop at once.
    target.setPosition(p->part(game::Root).position() * 1.6f);
    auto& hopper = target.add<TargetHopper>();
    hopper.runner = p->object().getRef<game::RokavController>();
    hopper.spread = kTargetSpread;
  }
}

}  // namespace scenes
