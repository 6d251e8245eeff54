// Scene 0 until the real menu arrives: the title, how many people play, the games built so far,
// and a line that shows what the keyboard clusters, gamepads and Back deliver.
#include <array>
#include <memory>
#include <string>

#include <fmt/format.h>

#include "common/keys.h"
#include "engine/platform/device.h"
#include "engine/platform/input.h"
#include "engine/platform/store.h"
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
  kit::panel(scene, &root, "Buttons", {0, -40}, {760, 380}).blocksTouches = false;

  // How many people share the screen: the pressed count is the bright one; a stored count out of
  // range reads as two.
  auto people = [&scene] {
    const int stored = scene.services().store->get(game::keys::playerCount);
    return stored >= 1 && stored <= 4 ? stored : 2;
  };
  auto counts = std::make_shared<std::array<eng::Ref<eng::Button>, 4>>();
  auto showCount = [counts, people] {
    for (int i = 0; i < 4; ++i)
      if (eng::Button* b = (*counts)[i].get())
        if (auto* look = b->object().get<eng::Sprite>())
          look->spriteName =
              theme::buttonSprite(i + 1 == people() ? theme::Face::Go : theme::Face::Secondary);
  };
  kit::label(scene, &root, "PeopleLabel", "People", {-250, 90}, 34, {200, 50});
  for (int i = 0; i < 4; ++i) {
    eng::Button& b = kit::button(scene, &root, fmt::format("People{}", i + 1), std::to_string(i + 1),
                                 {-110 + 110 * i, 90}, {96, 88}, theme::Face::Secondary);
    b.addClick(
        "SelectPlayerCount",
        [&scene, i, showCount] {
          scene.services().store->set(game::keys::playerCount, i + 1);
          showCount();
        },
        std::to_string(i + 1));
    (*counts)[i] = b.object().getRef<eng::Button>();
  }
  showCount();

  // The games that can be played so far.
  struct Game {
    const char* name;
    const char* text;
    std::string_view scene;
    float x;
  };
  for (const Game& g : {Game{"PlayKnockOut", "Knock-out", "_234Players_Map_10_KnockOut", -180},
                        Game{"PlaySoccer", "Soccer", "_234Players_Map_1_Soccer", 180}})
    kit::button(scene, &root, g.name, g.text, {g.x, -30}, {330, 100}, theme::Face::Go, theme::Icon::Play)
        .addClick(
            "selectGame",
            [&scene, people, sceneName = g.scene] {
              scene.services().store->set(game::keys::playerCount, people());
              scene.services().store->set(game::keys::gameType, std::string(sceneName));
              scene.load(sceneName);
            },
            std::string(g.scene));
  kit::button(scene, &root, "Quit", "Quit", {0, -150}, {300, 84}, theme::Face::Danger, theme::Icon::Close)
      .addClick("quitGame", [&scene] { scene.services().device->quit(); });

  auto& readout = root.add<InputReadout>();
  readout.controls =
      kit::label(scene, &root, "Controls", "", {0, -298}, 24, {1240, 40}).object().getRef<eng::Label>();
  readout.back =
      kit::label(scene, &root, "BackCount", "", {0, -333}, 22, {600, 34}).object().getRef<eng::Label>();
}

}  // namespace scenes
