#include "scenes/maps/guns_arena.h"

#include <memory>

#include "engine/physics/collider.h"
#include "engine/render/components.h"
#include "engine/ui/label.h"
#include "match/game_controller.h"
#include "ragdoll/ragdoll_layers.h"
#include "scenes/kit/props.h"
#include "scenes/kit/widget_kit.h"

namespace scenes::guns {
namespace {

constexpr float kWallThickness = 4;   // so that nothing fast passes through
constexpr float kFloorDepth = 3;      // a thick floor for the same reason
constexpr float kLandSize = 400;      // the ground out to the horizon
constexpr float kLandBelow = 0.45f;   // its ripples stay under the floor's slab
constexpr glm::vec2 kHintAt{0, 200};  // over the arena, clear of the timer and the sticks

eng::Object& solid(eng::Scene& scene, const std::string& name, glm::vec3 centre, glm::vec3 size) {
  eng::Object& o = scene.create(name);
  o.setStatic(true);
  o.setPosition(centre);
  o.add<eng::BoxCollider>(size);
  return o;
}

}  // namespace

eng::MeshPtr shareMesh(const eng::kit::MeshBuilder& b, float gradient) {
  return props::share(b.build(), gradient);
}

void layLand(eng::Scene& scene, props::PropKit& kit, glm::vec4 land, glm::vec4 hills, float hillsFrom) {
  props::place(scene, "Land",
               std::make_shared<const eng::Mesh>(eng::kit::ground({kLandSize, kLandSize}, land, 40, 0.25f)),
               {.at = kCentre - glm::vec3(0, kLandBelow, 0)});
  props::place(scene, "Hills", kit.hillRing(hillsFrom, hillsFrom + 90, hills),
               {.at = kCentre - glm::vec3(0, 0.2f, 0)});
}

eng::kit::MeshBuilder floorSlab(glm::vec4 rim, glm::vec4 floor, float rimWidth) {
  eng::kit::MeshBuilder b;
  b.add(eng::kit::roundedBox({2 * kHalf.x + rimWidth, 0.1f, 2 * kHalf.y + rimWidth}, 0.05f, rim, 1));
  b.add(eng::kit::roundedBox({2 * kHalf.x - rimWidth, 0.1f, 2 * kHalf.y - rimWidth}, 0.05f, floor, 1),
        {0, 0.02f, 0});
  return b;
}

void buildArenaBody(eng::Scene& scene) {
  eng::Object& ground =
      solid(scene, "Ground", kCentre - glm::vec3(0, kFloorDepth / 2, 0), {kLandSize, kFloorDepth, kLandSize});
  ground.setLayer(game::layers::kGround);
  ground.get<eng::BoxCollider>()->setFriction(1);

  const float y = kCentre.y + kWallHeight / 2, t = kWallThickness;
  const float acrossX = 2 * (kHalf.x + t), acrossZ = 2 * kHalf.y;
  solid(scene, "wallColliderForward", {kCentre.x, y, kCentre.z + kHalf.y + t / 2}, {acrossX, kWallHeight, t});
  solid(scene, "wallColliderBackward", {kCentre.x, y, kCentre.z - kHalf.y - t / 2},
        {acrossX, kWallHeight, t});
  solid(scene, "wallColliderRight", {kCentre.x + kHalf.x + t / 2, y, kCentre.z}, {t, kWallHeight, acrossZ});
  solid(scene, "wallColliderLeft", {kCentre.x - kHalf.x - t / 2, y, kCentre.z}, {t, kWallHeight, acrossZ});
}

eng::Object& placeCover(eng::Scene& scene, eng::MeshPtr mesh, glm::vec3 at, float yaw, bool breakable) {
  eng::Object& piece =
      props::place(scene, breakable ? "CombatMapDestroyable" : "CombatMapNonDestroyable", std::move(mesh),
                   {.at = at, .yaw = yaw, .collision = props::Collision::Box});
  // A piece that can go is not baked with the still scenery.
  piece.setStatic(!breakable);
  return piece;
}

match::MatchRecipe arenaRecipe() {
  match::MatchRecipe r;
  r.matchSteps = 90;
  // Blue bottom left on the screen, Red bottom right, Green top left, Yellow top right.
  const float x = kHalf.x - 11, z = kHalf.y - 6.5f;  // clear of the sticks in the corners
  r.starts = {onFloor(x, z), onFloor(-x, z), onFloor(x, -z), onFloor(-x, -z)};
  r.boundsCentre = kCentre - glm::vec3(0, 12, 0);
  r.boundsSize = {kLandSize, 10, kLandSize};
  r.instantDeadMode = false;
  r.canPunch = false;  // the stick fires instead
  r.scoreBadges = false;
  r.camera.anchor = kCentre + glm::vec3(0, 0, 0.5f);
  r.camera.tilt = 56;
  r.camera.tiltLimits = {56, 56};
  r.camera.distance = 41;  // the whole floor at 4:3 too
  r.camera.fieldOfView = 44;
  return r;
}

void addHint(eng::Scene& scene, const match::MatchParts& parts, const std::string& key) {
  eng::Label& hint = kit::label(scene, parts.ui, "infoGameTrick", "", kHintAt, 40, {900, 70});
  hint.setKey(key);
  hint.colour = {1, 1, 1, 0};  // the match fades it in after GO
  parts.match->settings.gameTrickOpen = true;
}

}  // namespace scenes::guns
