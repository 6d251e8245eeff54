// Every course piece in a row down one long lane, with three bots walking into them from the near
// end to the far end and starting over; Blue waits at the start for a person. The camera follows
// "LabFocus", which rides along with Red until something else moves it.
#include <array>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/physics/collider.h"
#include "engine/render/components.h"
#include "engine/render/mesh_kit.h"
#include "ragdoll/player_out_of_bounds.h"
#include "ragdoll/ragdoll_layers.h"
#include "ragdoll/rokav_rig.h"
#include "scenes/courses/course_pieces.h"
#include "scenes/kit/character_look.h"
#include "scenes/kit/palette.h"
#include "scenes/scene_table.h"

namespace scenes {
namespace {

namespace pal = palette;

constexpr float kMatchTimeScale = 1.4f;
constexpr float kStationLength = 17;  // along the lane, one piece each
constexpr float kLaneWidth = 16;
constexpr float kStartZ = 10;
constexpr float kWalkAhead = 6;
constexpr std::array<float, 4> kLanes{-0.5f, -1.6f, 0.5f, 1.6f};  // Blue, then the bots
constexpr glm::vec3 kCameraOffset{0, 13, 19};                     // behind (+z) and above, looking along -z
constexpr float kCameraFollow = 3;                                // per second
// The long drum sinks into the floor: its station leaves a pit this big.
constexpr float kDrumRadius = 2.5f, kDrumLength = 10;

constexpr glm::vec4 kFloor = pal::rgb(150, 200, 120);
constexpr glm::vec4 kFloorAlt = pal::rgb(136, 188, 110);

struct Station {
  const char* name;  // the piece root's name in the lab, unique so that tests can find it
  std::function<eng::Object&(eng::Scene&, float z)> place;
  glm::vec2 pit{0};  // floor left open, x by z, centred on the station
};

const std::vector<Station>& stations() {
  using namespace courses;
  static const std::vector<Station> all{
      {"LabPiston",
       [](eng::Scene& s, float z) -> eng::Object& {
         return placePiston(s, {{4.5f, 0, z}, 90}, 5);
       }},
      {"LabBoxer",
       [](eng::Scene& s, float z) -> eng::Object& {
         return placeBoxer(s, {{-3.5f, 0, z}});
       }},
      {"LabLift",
       [](eng::Scene& s, float z) -> eng::Object& {
         return placeLift(s, {{0, 0, z}}, 1.5f);
       }},
      {"LabBobber",
       [](eng::Scene& s, float z) -> eng::Object& {
         return placeBobber(s, {{0, 0, z}});
       }},
      {"LabSlidingBar",
       [](eng::Scene& s, float z) -> eng::Object& {
         return placeSlidingBar(s, {{0, 0, z}}, 12);
       }},
      {"LabPendulumAlong",
       [](eng::Scene& s, float z) -> eng::Object& {
         return placePendulum(s, {{0, 0, z}}, false);
       }},
      {"LabPendulumAcross",
       [](eng::Scene& s, float z) -> eng::Object& {
         return placePendulum(s, {{0, 0, z}}, true);
       }},
      {"LabSpinner",
       [](eng::Scene& s, float z) -> eng::Object& {
         return placeSpinner(s, {{0, 0, z}}, 4);
       }},
      {"LabDisc",
       [](eng::Scene& s, float z) -> eng::Object& {
         return placeSpinningDisc(s, {{0, 0, z}}, 4);
       }},
      {"LabWheel",
       [](eng::Scene& s, float z) -> eng::Object& {
         return placeWheel(s, {{0, 0, z}}, 0.5f);
       }},
      {"LabHugeWheel",
       [](eng::Scene& s, float z) -> eng::Object& {
         return placeHugeWheel(s, {{0, 0, z}}, kDrumRadius, kDrumLength);
       },
       {2 * kDrumRadius + 0.6f, kDrumLength + 0.4f}},
      {"LabJumpZone",
       [](eng::Scene& s, float z) -> eng::Object& {
         return placeJumpZone(s, {{0, 0, z}}, {6, 3});
       }},
      {"LabBumper",
       [](eng::Scene& s, float z) -> eng::Object& {
         return placeBumper(s, {{0, 0, z}}, true);
       }},
      {"LabConveyor",
       [](eng::Scene& s, float z) -> eng::Object& {
         return placeConveyor(s, {{0, 0, z}}, {8, 8});
       }},
      {"LabCannon",
       [](eng::Scene& s, float z) -> eng::Object& {
         return placeBallCannon(s, {{5, 0, z}});
       }},
  };
  return all;
}

float stationZ(std::size_t i) { return -kStationLength * float(i); }
float laneEnd() { return stationZ(stations().size()) + kStationLength * 0.5f; }

/// One slab of floor on the ground layer, x from x0 to x1 and z from z0 to z1.
void floorSlab(eng::Scene& scene, float x0, float x1, float z0, float z1, glm::vec4 colour) {
  const glm::vec3 size{x1 - x0, 1, z1 - z0};
  if (size.x <= 0 || size.z <= 0) return;
  eng::Object& slab = scene.create("Ground");
  slab.setLayer(game::layers::kGround);
  slab.setStatic(true);
  slab.setPosition({(x0 + x1) * 0.5f, -0.5f, (z0 + z1) * 0.5f});
  slab.add<eng::MeshRenderer>(std::make_shared<const eng::Mesh>(
      eng::kit::tinted(eng::kit::roundedBox(size, 0.05f, colour, 1), glm::vec4(1), 0.3f)));
  slab.add<eng::BoxCollider>(size).setFriction(1);
}

void buildFloor(eng::Scene& scene) {
  const float half = kLaneWidth * 0.5f;
  // A meadow far below the lane, so that the picture never shows the void.
  eng::Object& meadow = scene.create("Meadow");
  meadow.setStatic(true);
  meadow.setPosition({0, -4, laneEnd() * 0.5f});
  meadow.add<eng::MeshRenderer>(
      std::make_shared<const eng::Mesh>(eng::kit::ground({400, 700}, pal::kGrassDark, 40, 0.3f)));
  floorSlab(scene, -half, half, stationZ(0) + kStationLength * 0.5f, kStartZ + 6, kFloorAlt);
  for (std::size_t i = 0; i < stations().size(); ++i) {
    const float z = stationZ(i), z0 = z - kStationLength * 0.5f, z1 = z + kStationLength * 0.5f;
    const glm::vec4 colour = i % 2 ? kFloorAlt : kFloor;
    const glm::vec2 pit = stations()[i].pit;
    if (pit.x <= 0) {
      floorSlab(scene, -half, half, z0, z1, colour);
      continue;
    }
    const glm::vec2 p = pit * 0.5f;
    floorSlab(scene, -half, -p.x, z0, z1, colour);
    floorSlab(scene, p.x, half, z0, z1, colour);
    floorSlab(scene, -p.x, p.x, z0, z - p.y, colour);
    floorSlab(scene, -p.x, p.x, z + p.y, z1, colour);
  }
  // Low walls down both sides keep the bots in the lane.
  for (float side : {-1.0f, 1.0f}) {
    eng::Object& wall = scene.create("LaneWall");
    const float length = kStartZ + 6 - laneEnd();
    wall.setPosition({side * (half + 0.3f), 0.5f, (kStartZ + 6 + laneEnd()) * 0.5f});
    wall.add<eng::MeshRenderer>(
        std::make_shared<const eng::Mesh>(eng::kit::roundedBox({0.6f, 1, length}, 0.15f, pal::kWood, 1)));
    wall.add<eng::BoxCollider>(glm::vec3(0.6f, 1, length));
  }
}

/// Keeps each bot's target a few steps ahead in its lane, and starts a bot over at its reset point
/// once it has passed the last piece.
class LabWalk : public eng::Cloneable<LabWalk> {
 public:
  std::array<eng::Ref<game::RokavController>, 4> bots{};
  eng::Ref<game::PlayerOutOfBounds> bounds;

  void update() override {
    for (std::size_t i = 0; i < bots.size(); ++i) {
      game::RokavController* bot = bots[i].get();
      if (!bot || !bot->botMode_234Players) continue;
      const glm::vec3 at = bot->part(game::Root).position();
      if (eng::Object* target = bot->thisPlayer_nextTarget.get())
        target->setPosition({kLanes[i], 0, at.z - kWalkAhead});
      if (at.z < laneEnd() && bounds) bounds->resetPlayer(bot->thisPlayerColor, false);
    }
  }
};

/// Rides along with a runner until something else moves it; the camera looks at it.
class LabFocus : public eng::Cloneable<LabFocus> {
 public:
  eng::Ref<eng::Object> runner;
  bool riding = true;
  glm::vec3 placed{0};

  void lateUpdate() override {
    if (glm::distance(object().position(), placed) > 0.01f) riding = false;
    if (eng::Object* r = runner.get(); r && riding) object().setPosition({0, 0, r->position().z});
    placed = object().position();
  }
};

class LabCamera : public eng::Cloneable<LabCamera> {
 public:
  eng::Ref<eng::Object> focus;
  void lateUpdate() override {
    eng::Object* f = focus.get();
    if (!f) return;
    const float k = 1 - std::exp(-kCameraFollow * scene().clock().unscaledDeltaTime());
    object().setPosition(glm::mix(object().position(), f->position() + kCameraOffset, k));
    object().lookAt(object().position() - kCameraOffset + glm::vec3(0, 1, 0));
  }
};

}  // namespace

void buildCoursePiecesLab(eng::Scene& scene) {
  scene.clock().timeScale = kMatchTimeScale;
  pal::apply(pal::kSunnyMeadow, scene.create("Sky").add<eng::Sky>());
  buildFloor(scene);
  for (std::size_t i = 0; i < stations().size(); ++i)
    stations()[i].place(scene, stationZ(i)).setName(stations()[i].name);

  auto& walk = scene.create("LabWalk").add<LabWalk>();
  for (game::Slot slot : game::kSlots) {
    const int i = game::index(slot);
    // Staggered, so that they meet each piece one after another.
    const glm::vec3 start{kLanes[std::size_t(i)], 0, kStartZ - 2.5f * float(i)};
    scene.create(fmt::format("ResetPoint{}", game::colourWord(slot))).setPosition(start);
    game::RokavController& bot = game::buildRokavPlayer(
        scene, slot, start, [slot](game::RokavController& c) { kit::dressRokav(c, slot); });
    bot.botMode_234Players = slot != game::Slot::Blue;
    bot.thisPlayer_nextTarget = scene.create("Target_" + bot.thisPlayerColor).ref();
    bot.thisPlayer_nextTargetChaser = scene.create("Chaser_" + bot.thisPlayerColor).ref();
    walk.bots[std::size_t(i)] = bot.object().getRef<game::RokavController>();
  }
  eng::Object& fall = scene.create(std::string(game::PlayerOutOfBounds::kObjectName));
  fall.setPosition({0, -12, laneEnd() * 0.5f});
  fall.add<eng::BoxCollider>(glm::vec3(200, 6, 600)).setTrigger(true);
  fall.add<game::PlayerOutOfBounds>();
  walk.bounds = fall.getRef<game::PlayerOutOfBounds>();

  eng::Object& focus = scene.create("LabFocus");
  auto& ride = focus.add<LabFocus>();
  ride.runner = walk.bots[game::index(game::Slot::Red)]->Rokav_Parts[game::Root];
  focus.setPosition({0, 0, kStartZ});
  ride.placed = focus.position();
  eng::Object& camera = scene.create("Main Camera");
  camera.setPosition(focus.position() + kCameraOffset);
  camera.lookAt(focus.position());
  camera.add<eng::Camera>().fieldOfView = 45;
  camera.add<LabCamera>().focus = focus.ref();
}

}  // namespace scenes
