#pragma once
// A flat floor with a physics world, an in-memory store, game-time tweens, developer keys and a
// silent sound that records clips, driven frame by frame in the engine's order at 60 frames a
// second and the matches' time scale, for ragdoll characters.
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "common/keys.h"
#include "engine/audio/audio.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/platform/input.h"
#include "engine/platform/store.h"
#include "engine/scene/scene.h"
#include "engine/tween/tweens.h"
#include "ragdoll/ragdoll_layers.h"
#include "ragdoll/rokav_rig.h"

namespace game::testing {

class RokavFloor {
 public:
  static constexpr float kTimeScale = 1.4f;

  /// By default scene 1, a match scene and not the menu; some rules hang on the scene's index or name.
  explicit RokavFloor(int sceneIndex = 1, std::string sceneName = "floor") {
    eng::Services services;
    services.store = &store;
    services.physics = &world;
    services.audio = &audio;
    services.tweens = &tweens;
    services.input = &input;
    std::vector<eng::SceneEntry> entries{{"menu", [](eng::Scene&) {}}};
    for (int i = 1; i <= sceneIndex; ++i)
      entries.push_back({"scene" + std::to_string(i), [](eng::Scene&) {}});
    entries[static_cast<std::size_t>(sceneIndex)].name = std::move(sceneName);
    scene = std::make_unique<eng::Scene>(services, std::move(entries), 7);
    scene->load(sceneIndex);
    scene->applyPendingLoad();
    scene->clock().timeScale = kTimeScale;
    eng::Object& floor = scene->create("Ground");
    floor.setLayer(layers::kGround);
    floor.setPosition({0, -0.5f, 0});
    floor.add<eng::BoxCollider>(glm::vec3(200, 1, 200)).setFriction(1);
  }

  RokavController& add(Slot slot, glm::vec3 feet = {0, 0, 0}) { return buildRokavPlayer(*scene, slot, feet); }

  void frame() {
    scene->applyPendingLoad();
    scene->advanceClocks();
    for (int steps = scene->physicsStepsDue(); steps > 0; --steps) {
      scene->fixedUpdate();
      world.step(*scene);
      scene->afterPhysicsStep();
    }
    scene->update();
    tweens.advance(eng::TimeBase::Game, scene->clock().deltaTime());
    scene->lateUpdate();
    scene->endOfFrame();
    input.beginFrame();  // keys given between frames reach the next one
  }
  /// Frames for this much game time; `each` runs after every frame.
  template <class Each>
  void run(float gameSeconds, Each each) {
    const int frames = static_cast<int>(std::lround(gameSeconds / (eng::Clock::kFrameTime * kTimeScale)));
    for (int i = 0; i < frames; ++i) {
      frame();
      each();
    }
  }
  void run(float gameSeconds) {
    run(gameSeconds, [] {});
  }

  /// The stick of a colour, as its on-screen joystick publishes it.
  void stick(Slot slot, float x, float y) {
    const keys::SlotKeys& k = keys::of(slot);
    store.set(k.stickX(), x);
    store.set(k.stickY(), y);
    store.set(k.pressed(), x != 0 || y != 0 ? 1 : 0);
  }

  eng::Store store;
  eng::PhysicsWorld world;
  eng::Audio audio{eng::AudioBackend::Silent};  // records what plays
  eng::Tweens tweens;
  eng::Input input;  // developer keys off, as without --dev-keys
  std::unique_ptr<eng::Scene> scene;
};

inline glm::vec2 flat(glm::vec3 v) { return {v.x, v.z}; }

}  // namespace game::testing
