// A sunny floor for trying the ragdoll character: Blue follows its stick keys, the other three are
// arena bots running from target to target, and a few crates stand about to be bumped.
#include <array>
#include <cmath>

#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/components.h"
#include "engine/render/mesh_kit.h"
#include "ragdoll/hand_contact.h"
#include "ragdoll/ragdoll_layers.h"
#include "ragdoll/rokav_rig.h"
#include "scenes/kit/character_look.h"
#include "scenes/lab/target_hopper.h"
#include "scenes/scene_table.h"

namespace scenes {
namespace {

constexpr float kMatchTimeScale = 1.4f;
constexpr float kFloorSize = 60;
/// Bots pick their next target within this square about the centre.
constexpr float kTargetSpread = 22;
constexpr glm::vec3 kCameraOffset{0, 11.5f, 15};  // behind (+z) and above, looking along -z
constexpr float kCameraFollow = 6;                // per second

constexpr glm::vec4 kFloor{0.55f, 0.78f, 0.42f, 1};
constexpr glm::vec4 kCrate{0.86f, 0.6f, 0.32f, 1};

struct Start {
  game::Slot slot;
  glm::vec3 at;
};
constexpr std::array<Start, 4> kStarts{{
    {game::Slot::Blue, {0, 0, 4}},
    {game::Slot::Red, {-6, 0, -2}},
    {game::Slot::Green, {6, 0, -2}},
    {game::Slot::Yellow, {12, 0, -8}},  // off Blue's straight run, where its hands would take Blue
}};

/// Keeps the camera behind and above a character, smoothly.
class CameraFollow : public eng::Cloneable<CameraFollow> {
 public:
  eng::Ref<eng::Object> target;
  void lateUpdate() override {
    eng::Object* t = target.get();
    if (!t) return;
    const glm::vec3 focus(t->position().x, 0, t->position().z);
    const float f = 1 - std::exp(-kCameraFollow * scene().clock().unscaledDeltaTime());
    object().setPosition(glm::mix(object().position(), focus + kCameraOffset, f));
    object().lookAt(object().position() - kCameraOffset + glm::vec3(0, 1.5f, 0));
  }
};

void buildFloor(eng::Scene& scene) {
  eng::Object& floor = scene.create("Ground");
  floor.setLayer(game::layers::kGround);
  floor.setStatic(true);
  floor.add<eng::MeshRenderer>(
      std::make_shared<const eng::Mesh>(eng::kit::ground({kFloorSize, kFloorSize}, kFloor, 24, 0.02f)));
  eng::Object& slab = scene.create("GroundCollider", &floor);
  slab.setLayer(game::layers::kGround);
  slab.setLocalPosition({0, -0.5f, 0});
  slab.add<eng::BoxCollider>(glm::vec3(kFloorSize, 1, kFloorSize)).setFriction(1);
}

void buildCrates(eng::Scene& scene) {
  const glm::vec3 spots[] = {{-9, 0, 6}, {10, 0, 8}, {-4, 0, -14}, {13, 0, -10}, {3, 0, 14}};
  const auto mesh = std::make_shared<const eng::Mesh>(
      eng::kit::tinted(eng::kit::roundedBox(glm::vec3(1.6f), 0.18f, kCrate), glm::vec4(1), 0.3f));
  for (const glm::vec3& at : spots) {
    eng::Object& crate = scene.create("Crate");
    crate.setPosition(at + glm::vec3(0, 0.8f, 0));
    crate.add<eng::MeshRenderer>(mesh);
    crate.add<eng::BoxCollider>(glm::vec3(1.6f));
    // Loose items: a hand that touches one holds it, and letting go throws it.
    crate.setLayer(game::layers::kGrabbableItem);
    crate.setTag("CanBeGrabbed");
    crate.add<eng::RigidBody>().setMass(3);
  }
}

}  // namespace

void buildRagdollLab(eng::Scene& scene) {
  scene.clock().timeScale = kMatchTimeScale;
  scene.create("Sky").add<eng::Sky>();
  buildFloor(scene);
  buildCrates(scene);

  std::array<game::RokavController*, 4> players{};
  for (const Start& s : kStarts) {
    const game::Slot slot = s.slot;
    players[game::index(slot)] = &game::buildRokavPlayer(
        scene, slot, s.at, [slot](game::RokavController& c) { kit::dressRokav(c, slot); });
  }
  for (game::RokavController* p : players) {
    for (game::Slot slot : game::kSlots)
      p->players[game::index(slot)] = players[game::index(slot)]->object().getRef<game::RokavController>();
    if (p->thisPlayerColor == "Blue") {
      p->canPunch2 = true;  // the person punches while the stick is held; the bots never do
      continue;
    }
    p->botMode_234Players = true;
    eng::Object& target = scene.create("Target_" + p->thisPlayerColor);
    target.setPosition(p->part(game::Root).position() + glm::vec3(0, 0, 12));
    auto& hopper = target.add<TargetHopper>();
    hopper.runner = p->object().getRef<game::RokavController>();
    hopper.spread = kTargetSpread;
    p->thisPlayer_nextTarget = target.ref();
    p->thisPlayer_nextTargetChaser = scene.create("Chaser_" + p->thisPlayerColor).ref();
  }

  eng::Object& camera = scene.create("Main Camera");
  camera.setPosition(players[0]->part(game::Root).position() + kCameraOffset);
  camera.lookAt(players[0]->part(game::Root).position());
  camera.add<eng::Camera>().fieldOfView = 45;
  camera.add<CameraFollow>().target = players[0]->Rokav_Parts[game::Root];
}

}  // namespace scenes
