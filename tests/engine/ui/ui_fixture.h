#pragma once
// A scene with the widget system, the text tables and input wired in, driven a frame at a time,
// with fingers given in canvas units.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/platform/input.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_fixture.h"
#include "engine/ui/controls.h"
#include "engine/ui/texts.h"
#include "engine/ui/ui.h"

namespace eng::testing {

class UiTest : public ::testing::Test {
 protected:
  Ui ui;
  Texts texts;
  Input input;
  std::unique_ptr<Scene> scene;

  void SetUp() override {
    Services services;
    services.input = &input;
    services.texts = &texts;
    services.ui = &ui;
    scene = loadedScene([](Scene&) {}, services);
  }

  /// An object with a widget of type W at a canvas position, under `parent` if given.
  template <class W, class... Args>
  W& add(const std::string& name, glm::vec2 position, glm::vec2 size, Object* parent = nullptr,
         Args&&... args) {
    Object& o = scene->create(name, parent);
    o.setLocalPosition({position, 0});
    W& w = o.add<W>(std::forward<Args>(args)...);
    w.size = size;
    return w;
  }

  /// A button whose clicks are counted in `clicks`.
  Button& button(const std::string& name, glm::vec2 position, int& clicks, Object* parent = nullptr) {
    Button& b = add<Button>(name, position, {120, 80}, parent);
    b.addClick(name, [&clicks] { ++clicks; });
    return b;
  }

  void finger(int id, TouchPhase phase, glm::vec2 canvas) { input.addTouch({id, phase, ui.toPixel(canvas)}); }

  /// This frame's input reaches the widgets, then the scene runs its frame.
  void frame() {
    ui.dispatch(*scene, input);
    runFrame(*scene);
    input.beginFrame();
  }

  void tap(glm::vec2 at, int id = 0) {
    finger(id, TouchPhase::Down, at);
    frame();
    finger(id, TouchPhase::Up, at);
    frame();
  }

  bool listed(const Widget& w) {
    for (const Touchable& t : ui.touchables(*scene))
      if (t.widget == &w) return true;
    return false;
  }
};

}  // namespace eng::testing
