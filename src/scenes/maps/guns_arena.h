#pragma once
// What the combat and tanks maps share: one walled arena floor, cover that stops or breaks under
// bullets, the match recipe, the hint, and the guns (or small tanks) that every player carries
// with their lives and ammunition shown over the head. Each map dresses the arena as its own place.
#include <string>

#include <glm/glm.hpp>

#include "common/slots.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_kit.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "scenes/kit/props.h"
#include "scenes/match/match_kit.h"

namespace scenes::guns {

/// The middle of the floor's top; a standing pelvis is 1.75 above it.
inline constexpr glm::vec3 kCentre{-38, 4.94f, 85.5f};
inline constexpr glm::vec2 kHalf{20, 10.5f};  // the floor's half-size along x and z
inline constexpr float kWallHeight = 10;      // the unseen walls, higher than any bullet flies

/// A point on the floor, from its middle.
constexpr glm::vec3 onFloor(float x, float z) { return {kCentre.x + x, kCentre.y, kCentre.z + z}; }

/// A built mesh as the maps share it, tinted darker towards its foot by `gradient`.
eng::MeshPtr shareMesh(const eng::kit::MeshBuilder& b, float gradient = 0.25f);

/// The land out to the horizon with a ring of hills, and the floor's slab: `floor` inside a rim
/// of `rim` `rimWidth` wide. The map adds its own marks to the slab before it is placed.
void layLand(eng::Scene& scene, props::PropKit& kit, glm::vec4 land, glm::vec4 hills, float hillsFrom);
eng::kit::MeshBuilder floorSlab(glm::vec4 rim, glm::vec4 floor, float rimWidth);

/// The floor's body "Ground" (out to the horizon, so that a bullet that leaves the arena ends) and
/// the four unseen walls, named as the bullets know them.
void buildArenaBody(eng::Scene& scene);

/// Cover on the floor: a breakable piece goes with the first bullet that strikes it.
eng::Object& placeCover(eng::Scene& scene, eng::MeshPtr mesh, glm::vec3 at, float yaw, bool breakable);

/// The match of either map: 90 steps, the four in the corners, the camera over the +z side.
match::MatchRecipe arenaRecipe();

/// The one-line hint that shows after GO, by its text key.
void addHint(eng::Scene& scene, const match::MatchParts& parts, const std::string& key);

/// Hands every player its gun: a blaster, or a small tank around the waist in tank mode.
void armPlayers(eng::Scene& scene, const match::MatchParts& parts, bool tankMode);

// The guns' own looks, which the older tank and ship arenas use too.

/// The small toy tank in a colour (barrel along -z, treads' feet at y -0.57), and its plain
/// outline for the sun's map.
eng::MeshPtr tankHullMesh(game::Slot slot);
eng::MeshPtr tankHullStandIn();

/// A death effect under `parent`, waiting inactive for the death to show it.
eng::Object& deathBurst(eng::Scene& scene, eng::Object& parent, const std::string& name, glm::vec4 from,
                        glm::vec4 to, float size, glm::vec2 speed, int count);
/// A short flash or puff that removes itself once played; an inactive template or child.
/// Its emitter is a child turned by `aim`, so that the puff may point while its own turn is set.
eng::Object& selfRemovingPuff(eng::Scene& scene, eng::Object& parent, const std::string& name, glm::vec4 from,
                              glm::vec4 to, float size, glm::vec2 speed, int count, float spread,
                              glm::vec3 aim = glm::vec3(0));

/// Keeps what shows over a player above its pelvis, upright whatever the body does. Under a
/// parent that turns, `keepTurn` also holds the world turn it started with.
class FollowPelvis : public eng::Cloneable<FollowPelvis> {
 public:
  eng::Ref<eng::Object> pelvis;
  glm::vec3 offset{0};
  bool keepTurn = false;
  void start() override { turn_ = object().rotation(); }
  void lateUpdate() override {
    if (const eng::Object* p = pelvis.get()) object().setPosition(p->position() + offset);
    if (keepTurn) object().setRotation(turn_);
  }

 private:
  glm::quat turn_{1, 0, 0, 0};
};

}  // namespace scenes::guns
