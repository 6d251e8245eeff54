#pragma once
// A bare menu: the MenuController on "Scene" and whatever a test adds, loaded after the test has
// prepared the store, as a device would hold it at the start of the app.
#include <functional>
#include <memory>
#include <string>

#include "app/menu_controller.h"
#include "engine/platform/store.h"
#include "playtest/playtest.h"

namespace game::test {

class BareMenu {
 public:
  using Extra = std::function<void(eng::Scene&, MenuController&)>;

  /// `extra` adds to the scene and sets the controller's scene values before it starts.
  explicit BareMenu(const Extra& extra = {}, std::vector<eng::SceneEntry> more = {}) {
    playtest::Options o;
    o.scenes = {{"blank", [](eng::Scene&) {}},
                {"menu", [extra](eng::Scene& s) {
                   auto& m = s.create(std::string(MenuController::kObjectName)).add<MenuController>();
                   if (extra) extra(s, m);
                 }}};
    for (auto& entry : more) o.scenes.push_back(std::move(entry));
    play = std::make_unique<playtest::Playtest>(o);
  }

  /// Loads the menu on the store as it is now, and runs its first frame.
  void start() {
    scene().load("menu");
    frame();
  }
  void frame() { play->engine().runFrame(false); }
  void run(float gameSeconds) {
    const double end = scene().clock().gameTime + gameSeconds;
    while (scene().clock().gameTime < end - 1e-6) frame();
  }
  eng::Scene& scene() { return play->engine().scene(); }
  eng::Store& store() { return play->engine().store(); }
  MenuController& menu() { return *menuControllerOf(scene()); }

  std::unique_ptr<playtest::Playtest> play;
};

}  // namespace game::test
