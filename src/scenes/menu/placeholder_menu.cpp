// Scene 0 until the real menu arrives: the title, a few buttons and a line that shows what the
// keyboard clusters, gamepads and Back deliver, so that a person can check the input by eye.
#include <array>

#include <fmt/format.h>

#include "engine/platform/device.h"
#include "engine/platform/input.h"
#include "scenes/kit/widget_kit.h"
#include "scenes/scene_table.h"

namespace scenes {
namespace {

constexpr std::array<std::string_view, 4> kSlotNames{"Blue", "Red", "Green", "Yellow"};

/// Shows the four slots' controls and counts Back presses.
class InputReadout : public eng::Cloneable<InputReadout> {
 public:
  eng::Ref<eng::Label> controls;
  eng::Ref<eng::Label> back;
  int backPresses = 0;

  void update() override {
    const eng::Input& input = *scene().services().input;
    if (input.backPressed()) ++backPresses;
    std::string line;
    for (int slot = 0; slot < 4; ++slot) {
      const eng::ControlState& c = input.control(slot);
      line += fmt::format("{}{} {:+.1f},{:+.1f}{}{}", slot ? "   " : "", kSlotNames[slot], c.stick.x,
                          c.stick.y, c.button ? " A" : "", c.connected ? " pad" : "");
    }
    if (auto* label = controls.get()) label->setText(line);
    if (auto* label = back.get()) label->setText(fmt::format("Back pressed {} times", backPresses));
  }
};

}  // namespace

void buildPlaceholderMenu(eng::Scene& scene) {
  eng::Object& root = scene.create("Menu");
  // Larger than the widest and tallest window shows, so that no shape of screen finds its edge.
  eng::Object& backdrop = scene.create("Backdrop", &root);
  backdrop.add<eng::Sprite>(theme::kBackdrop).size = {3200, 1800};
  kit::label(scene, &root, "Title", "Ormalune", {0, 262}, 104, {1000, 140});
  kit::panel(scene, &root, "Buttons", {0, -55}, {440, 400}).blocksTouches = false;

  eng::Label& pressed = kit::label(scene, &root, "PressCount", "Not pressed yet", {0, 170}, 30, {900, 44});
  eng::Ref<eng::Label> pressedRef = pressed.object().getRef<eng::Label>();
  auto presses = std::make_shared<int>(0);

  kit::button(scene, &root, "Showcase", "Showcase", {0, 75}, {340, 88}, theme::Face::Go, theme::Icon::Play)
      .addClick("openShowcase", [&scene] { scene.load("engine_showcase"); });
  kit::button(scene, &root, "PressMe", "Press me", {0, -25}, {340, 88}, theme::Face::Secondary,
              theme::Icon::Star)
      .addClick("countPress", [pressedRef, presses] {
        if (auto* label = pressedRef.get()) label->setText(fmt::format("Pressed {} times", ++*presses));
      });
  kit::button(scene, &root, "Quit", "Quit", {0, -125}, {340, 88}, theme::Face::Danger, theme::Icon::Close)
      .addClick("quitGame", [&scene] { scene.services().device->quit(); });

  eng::Object& field = scene.create("NameField", &root);
  field.setLocalPosition({0, -205, 0});
  auto& input = field.add<eng::TextInput>();
  input.size = {340, 64};
  input.placeholder = "Type a name";

  auto& readout = root.add<InputReadout>();
  readout.controls =
      kit::label(scene, &root, "Controls", "", {0, -298}, 24, {1240, 40}).object().getRef<eng::Label>();
  readout.back =
      kit::label(scene, &root, "BackCount", "", {0, -333}, 22, {600, 34}).object().getRef<eng::Label>();
}

}  // namespace scenes
