#pragma once
// A scene with a physics world, stepped by hand, and a component that records what it hears.
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/physics/joints.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/scene.h"

namespace eng::testing {

class PhysicsScene {
 public:
  explicit PhysicsScene(PhysicsSettings settings = {}) : world(settings) {
    Services services;
    services.physics = &world;
    scene = std::make_unique<Scene>(services, std::vector<SceneEntry>{{"main", [](Scene&) {}}}, 7);
    scene->load(0);
    scene->applyPendingLoad();
  }

  /// Fixed steps as the engine runs them, without frames.
  void steps(int count) {
    for (int i = 0; i < count; ++i) {
      scene->fixedUpdate();
      world.step(*scene);
      scene->afterPhysicsStep();
    }
  }
  void seconds(float s) { steps(static_cast<int>(std::lround(s / world.settings().step))); }
  /// Destruction and removals happen here.
  void endFrame() { scene->endOfFrame(); }

  Object& create(const std::string& name, glm::vec3 position = glm::vec3(0), Object* parent = nullptr) {
    Object& o = scene->create(name, parent);
    o.setPosition(position);
    return o;
  }
  /// A static box whose top is at `top`.
  Object& ground(float top = 0, glm::vec3 size = {40, 1, 40}) {
    Object& o = create("Ground", {0, top - size.y / 2, 0});
    o.add<BoxCollider>(size).setFriction(1);
    return o;
  }
  Object& ball(const std::string& name, glm::vec3 position, float radius = 0.5f, float mass = 1) {
    Object& o = create(name, position);
    o.add<SphereCollider>(radius);
    o.add<RigidBody>().setMass(mass);
    return o;
  }

  PhysicsWorld world;
  std::unique_ptr<Scene> scene;
};

/// Writes "<event> <other object's name>" for contacts and triggers.
class Listener : public Cloneable<Listener> {
 public:
  explicit Listener(std::vector<std::string>& log) : log_(&log) {}
  void onCollisionEnter(const Collision& c) override { note("enter", c); }
  void onCollisionStay(const Collision& c) override { note("stay", c); }
  void onCollisionExit(const Collision& c) override { note("exit", c); }
  void onTriggerEnter(Collider& other) override { log_->push_back("trigger-enter " + other.object().name()); }
  void onTriggerStay(Collider& other) override { log_->push_back("trigger-stay " + other.object().name()); }
  void onTriggerExit(Collider& other) override { log_->push_back("trigger-exit " + other.object().name()); }
  Collision last;

 private:
  void note(const char* what, const Collision& c) {
    last = c;
    log_->push_back(std::string(what) + " " + c.object->name());
  }
  std::vector<std::string>* log_;
};

/// How many entries of `log` equal `entry`.
inline int count(const std::vector<std::string>& log, const std::string& entry) {
  int n = 0;
  for (const auto& e : log) n += e == entry;
  return n;
}

}  // namespace eng::testing
