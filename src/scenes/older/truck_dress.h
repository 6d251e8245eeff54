#pragma once
// What the older monster-truck arenas share: the truck of each slot (the kit's monster truck in
// its colour, with its driver, its turning wheels and their dust, its engine loop and the model
// that a chainsaw leaves as a wreck), the yard recipe that seats the four in it, the walled floor
// with its boundary volume, and the chainsaws.
#include <array>
#include <cmath>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "common/slots.h"
#include "engine/render/components.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "scenes/kit/palette.h"
#include "scenes/kit/props.h"
#include "scenes/older/arena_yard.h"

namespace game {
class TemplateVehicle;
}

namespace scenes::older {

/// The yard of a stick-steered vehicle game whose scene writes `gameType`: vehicles
/// "<objectName>_1" .. "_4", no scores, and the end at time-out by the strict top score, which
/// nothing scores, so a draw. The caller adds the controller, the body and the dress.
YardRecipe stickVehicleRecipe(std::string_view gameType, std::string_view objectName,
                              std::string_view endWord);

/// The yard of either arena: four trucks steered by the sticks, no scores, the end at time-out
/// (nothing scores, so a draw); the scene sets the starts and the camera.
YardRecipe truckYardRecipe(std::string_view gameType, std::string_view endWord);

/// How an arena's sky, floor and walls look.
struct ArenaLook {
  palette::SkyPreset sky;
  glm::vec4 floor{}, floorDark{};                              // the dirt, and its ruts
  glm::vec4 wallA{}, wallB{};                                  // alternate wall blocks
  std::string_view soundSource = "MonsterTrucks_SoundSource";  // the vehicles' shared source
  bool ruts = true;                                            // rings of ruts worn into the floor
};

/// A finish line's chequered band across a road `width` wide, flat on the ground.
eng::MeshPtr chequerBand(float width);

/// A vehicle's sounds: `engineClip` looped on its own source (silent until the frame raises it),
/// and the four crash clips.
void fitSounds(eng::Scene& scene, game::TemplateVehicle& vehicle, std::string_view engineClip);

/// Dust (or tyre smoke) in `colour` kicked up from `at` below `parent`, in an object named `name`
/// (the score blink leaves it alone); a WheelRoll sets its rate.
eng::ParticleEmitter& wheelDust(eng::Scene& scene, eng::Object& parent, glm::vec3 at, std::string_view name,
                                glm::vec3 colour);

/// Rolls a vehicle's wheels by how far it went along its nose, and kicks up dust while it moves.
class WheelRoll : public eng::Cloneable<WheelRoll> {
 public:
  std::array<eng::Ref<eng::Object>, 4> wheels{};
  std::vector<eng::Ref<eng::ParticleEmitter>> dust;
  float radius = 1;  // of a wheel, in the world
  void start() override { last_ = object().position(); }
  void update() override {
    const glm::vec3 at = object().position();
    const glm::vec3 moved = at - last_;
    last_ = at;
    const float along = glm::dot(moved, object().forward());
    angle_ = std::fmod(angle_ + glm::degrees(along / radius), 360.0f);
    for (const eng::Ref<eng::Object>& w : wheels)
      if (eng::Object* wheel = w.get()) wheel->setLocalEuler({angle_, 0, 0});
    const float dt = scene().clock().deltaTime();
    const float speed = dt > 0 ? glm::length(glm::vec2(moved.x, moved.z)) / dt : 0;
    for (const eng::Ref<eng::ParticleEmitter>& d : dust)
      if (eng::ParticleEmitter* e = d.get()) e->rate = speed > 2 ? speed * 2.5f : 0;
  }
  void remapRefs(const eng::CloneMap& map) override {
    for (auto& w : wheels) map.remap(w);
    for (auto& d : dust) map.remap(d);
  }

 private:
  glm::vec3 last_{0};
  float angle_ = 0;
};

/// The sky with its clouds, the floor inside walls named "collider_" (`half` their inner
/// half-size), "ColSphere", the volume round all of it that a vehicle leaves only over a wall, and
/// the vehicles' shared sound source.
void buildTruckArena(eng::Scene& scene, props::PropKit& kit, glm::vec2 half, const ArenaLook& look);

/// How a floor's walls look: blocks of about `block` length, alternately `a` and `b`.
struct BlockWalls {
  float height = 2.6f, thickness = 1.6f, block = 3;
  glm::vec4 a{}, b{};
};

/// Walls round a floor of `half` its inner half-size, each side one solid "collider_" (2 units
/// higher than it looks), and "ColSphere", the volume round all of it that a vehicle leaves only
/// over a wall.
void buildBlockWalls(eng::Scene& scene, glm::vec2 half, const BlockWalls& look);

/// What stands round a stadium's walls (`half` their inner half-size): the stand behind the far
/// wall, a floodlight at each corner, a banner in each player's colour along the far wall, and a
/// row of barrels and cones beyond the near one.
void buildArenaEdge(eng::Scene& scene, props::PropKit& kit, glm::vec2 half);

/// A running chainsaw, solid, named "Chainsaw", its bar along `yaw`.
eng::Object& buildChainsaw(eng::Scene& scene, glm::vec3 at, float yaw);

}  // namespace scenes::older
