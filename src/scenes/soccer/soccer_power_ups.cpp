// The power-ups' fourteen templates and the puffs of a take and a kick. A power-up is a coin in
// its colour (yellow for the ball, green to help, red to hurt) with a white picture of what it
// changes: a big or small ball, an arrow up or down for the jump, an ice block for a freeze, a
// wide or narrow goal, a big or small head. Spawned turned a quarter about z, the coin faces the
// cameras at +x; its picture stands out on both faces.
#include <array>

#include "engine/physics/collider.h"
#include "engine/render/components.h"
#include "engine/render/mesh_kit.h"
#include "games/course/destroy_particles.h"
#include "scenes/kit/palette.h"
#include "scenes/maps/soccer_stadium.h"
#include "scenes/soccer/soccer_scene.h"
#include "soccer/main_script.h"
#include "soccer/menu/power_ups.h"

namespace scenes::soccer2v2 {
namespace {

using namespace eng::kit;
namespace pal = palette;

constexpr float kCoinRadius = 0.62f, kCoinThickness = 0.16f;
constexpr float kReach = 0.75f;  // the trigger's radius, a little wider than the coin
constexpr glm::vec4 kPicture{1, 1, 1, 1};
constexpr glm::vec4 kIce = pal::kGlass;

enum class Picture { BigBall, SmallBall, ArrowUp, ArrowDown, Ice, WideGoal, NarrowGoal, BigHead, SmallHead };

struct Kind {
  const char* colour;  // "yellow", "green" or "red"
  Picture picture;
};

/// In the order of powerUps_::kKindNames.
constexpr std::array<Kind, game::powerUps_::kKinds> kKinds{{
    {"yellow", Picture::BigBall},
    {"yellow", Picture::SmallBall},
    {"green", Picture::ArrowUp},
    {"red", Picture::ArrowDown},
    {"red", Picture::Ice},
    {"green", Picture::Ice},
    {"green", Picture::NarrowGoal},
    {"red", Picture::NarrowGoal},
    {"green", Picture::WideGoal},
    {"red", Picture::WideGoal},
    {"red", Picture::BigHead},
    {"green", Picture::BigHead},
    {"green", Picture::SmallHead},
    {"red", Picture::SmallHead},
}};

glm::vec4 coinColour(std::string_view colour) {
  if (colour == "yellow") return pal::kLampLight;
  return colour == "green" ? pal::kCashGreen : pal::kFlagRed;
}

/// The picture, in the coin's plane (x up once spawned, z along the pitch), thick enough to show
/// on both faces.
void addPicture(MeshBuilder& b, Picture picture) {
  const float depth = kCoinThickness + 0.06f;
  const auto arrow = [&](float up) {
    b.add(roundedBox({0.4f, depth, 0.14f}, 0.03f, kPicture, 1), {-0.04f * up, 0, 0});
    b.add(cone(0.22f, 0.28f, kPicture, 10), {0.14f * up, 0, 0}, {0, 0, up > 0 ? -90.0f : 90.0f});
  };
  const auto goal = [&](float width) {
    for (float z : {-width / 2, width / 2})
      b.add(roundedBox({0.5f, depth, 0.07f}, 0.02f, kPicture, 1), {0, 0, z});
    b.add(roundedBox({0.07f, depth, width + 0.07f}, 0.02f, kPicture, 1), {0.25f, 0, 0});
  };
  switch (picture) {
    case Picture::BigBall:
      b.add(sphere(0.36f, kPicture, 10), {0, 0, 0});
      break;
    case Picture::SmallBall:
      b.add(sphere(0.17f, kPicture, 8), {0, 0, 0});
      break;
    case Picture::ArrowUp:
      arrow(1);
      break;
    case Picture::ArrowDown:
      arrow(-1);
      break;
    case Picture::Ice:
      b.add(roundedBox({0.5f, depth + 0.1f, 0.5f}, 0.08f, kIce, 1), {0, 0, 0}, {0, 45, 0});
      break;
    case Picture::WideGoal:
      goal(0.78f);
      break;
    case Picture::NarrowGoal:
      goal(0.36f);
      break;
    case Picture::BigHead:
      b.add(sphere(0.36f, pal::kSkinTones[0], 10), {0, 0, 0});
      break;
    case Picture::SmallHead:
      b.add(sphere(0.18f, pal::kSkinTones[0], 8), {0, 0, 0});
      break;
  }
}

eng::MeshPtr coinModel(const Kind& kind) {
  MeshBuilder b;
  const glm::vec4 colour = coinColour(kind.colour);
  b.add(cylinder(kCoinRadius, kCoinThickness, colour, 20, 0.05f), {0, 0, 0});
  b.add(cylinder(kCoinRadius * 0.8f, kCoinThickness + 0.02f, pal::darker(colour, 0.2f), 20), {0, 0, 0});
  addPicture(b, kind.picture);
  return b.share();
}

/// A burst that removes itself once played.
eng::Object& puff(eng::Scene& scene, const char* name, eng::Object& holder, glm::vec4 colour, int count,
                  float size) {
  eng::Object& o = scene.create(name, &holder);
  auto& burst = o.add<eng::ParticleEmitter>();
  burst.burst = count;
  burst.duration = 0;
  burst.spread = 180;
  burst.speed = {1.5f, 4};
  burst.lifetime = {0.3f, 0.6f};
  burst.startSize = size;
  burst.endSize = size * 0.3f;
  burst.startColour = colour;
  burst.endColour = glm::vec4(glm::vec3(colour), 0);
  o.add<game::DestroyParticles>();
  o.setActive(false);
  return o;
}

}  // namespace

void buildPowerUps(eng::Scene& scene, game::MainScript& hub, game::powerUps_& spawner) {
  // Copies are made from these and shown; the templates themselves stay hidden.
  eng::Object& holder = scene.create("PowerUpTemplates");
  for (std::size_t i = 0; i < kKinds.size(); ++i) {
    eng::Object& t = scene.create(std::string(game::powerUps_::kKindNames[i]), &holder);
    t.add<eng::MeshRenderer>(coinModel(kKinds[i])).castShadows = false;
    t.add<eng::SphereCollider>(kReach).setTrigger(true);
    t.add<game::powerUps_Taken>().thisPowerUp = kKinds[i].colour;
    t.setActive(false);
    spawner.templates[i] = t.ref();
  }
  hub.objects.takenObj = puff(scene, "takenPuff", holder, {1, 0.95f, 0.6f, 1}, 24, 0.35f).ref();
  hub.objects.hitSmokeObj = puff(scene, "hitSmoke", holder, {0.95f, 0.95f, 0.9f, 0.8f}, 10, 0.3f).ref();
}

}  // namespace scenes::soccer2v2
