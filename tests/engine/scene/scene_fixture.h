#pragma once
// A tiny scene driven by hand in the engine's frame order, and a component that records its calls.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/scene.h"

namespace eng::testing {

/// One frame in the order the engine runs it; the physics step itself is left out.
inline void runFrame(Scene& scene, const std::function<void()>& afterUpdate = {}) {
  scene.applyPendingLoad();
  scene.advanceClocks();
  for (int steps = scene.physicsStepsDue(); steps > 0; --steps) {
    scene.fixedUpdate();
    scene.afterPhysicsStep();
  }
  scene.update();
  if (afterUpdate) afterUpdate();
  scene.lateUpdate();
  scene.endOfFrame();
}

inline void runFrames(Scene& scene, int frames) {
  for (int i = 0; i < frames; ++i) runFrame(scene);
}

/// A scene with one entry built by `build`, loaded and run for its first frame.
inline std::unique_ptr<Scene> loadedScene(std::function<void(Scene&)> build, Services services = {}) {
  auto scene = std::make_unique<Scene>(services, std::vector<SceneEntry>{{"main", std::move(build)}}, 7);
  scene->load(0);
  runFrame(*scene);
  return scene;
}

using Log = std::vector<std::string>;

/// Writes "<label>.<call>" to a shared log for the calls asked for.
class Recorder : public Cloneable<Recorder> {
 public:
  Recorder(Log& log, std::string label, bool frames = false)
      : log_(&log), label_(std::move(label)), frames_(frames) {}
  void awake() override { note("awake"); }
  void start() override { note("start"); }
  void onEnable() override { note("enable"); }
  void onDisable() override { note("disable"); }
  void onDestroy() override { note("destroy"); }
  void update() override {
    if (frames_) note("update");
  }
  void lateUpdate() override {
    if (frames_) note("late");
  }
  const std::string& label() const { return label_; }

 private:
  void note(const char* call) { log_->push_back(label_ + "." + call); }
  Log* log_;
  std::string label_;
  bool frames_;
};

}  // namespace eng::testing
