// The menu's panels over the game lists: how many people play, the jerseys and hats before a
// match, and the quit countdown. Each starts hidden at alpha 0 and is opened by the MenuController.
#include <array>
#include <string>

#include <fmt/format.h>

#include "app/menu_controller.h"
#include "common/keys.h"
#include "common/slots.h"
#include "engine/platform/store.h"
#include "engine/ui/controls.h"
#include "scenes/customization/customization_panels.h"
#include "scenes/kit/palette.h"
#include "scenes/kit/widget_kit.h"
#include "scenes/menu/menu_scene.h"

namespace scenes::menu {
namespace {

/// The controller sets the count buttons' scale to 3, and 3.35 for the chosen one; their row is
/// scaled down by as much, so that a button is drawn at its own size.
constexpr float kCountScale = 3;
constexpr glm::vec2 kCountButton{150, 150};
constexpr float kCountStep = 170;
constexpr float kPersonSide = 34;
constexpr int kQuitDepth = 50;

/// A count button: the number and, under it, a figure per person in the players' colours.
eng::Object& countButton(eng::Scene& scene, eng::Object& row, int people, game::MenuController& m) {
  const float x = (float(people) - 2.5f) * kCountStep * kCountScale;
  eng::Object& object = scene.create(fmt::format("PlayerCount{}", people), &row);
  object.setLocalPosition({x, 0, 0});
  object.setLocalScale(glm::vec3(kCountScale));
  eng::Button& button = kit::button(scene, &object, "Button", std::to_string(people), {0, 0}, kCountButton,
                                    people == 1 ? theme::Face::Secondary : theme::Face::Go);
  button.object().findChild("Label")->setLocalPosition({0, 30, 0});
  button.addClick(
      "SelectPlayerCount", [&m, people] { m.SelectPlayerCount(std::to_string(people)); },
      std::to_string(people));
  eng::Object& players = scene.create("Players", &button.object());
  players.setLocalPosition({0, -34, 0});
  for (int i = 0; i < people; ++i) {
    eng::Sprite& person = kit::icon(scene, &players, fmt::format("Person{}", i + 1), theme::Icon::Person,
                                    {(float(i) - (people - 1) * 0.5f) * kPersonSide, 0}, kPersonSide);
    person.colour = glm::vec4(game::screenColour(game::kSlots[static_cast<std::size_t>(i)]), 1);
  }
  m.countPanel.PlayerCountGameObjects_Players.push_back(players.ref());
  if (people == 1) m.countPanel.selectPlayer_1Button = button.object().ref();
  return object;
}

}  // namespace

eng::Object& hiddenPanel(eng::Scene& scene, eng::Object& ui, const std::string& name, glm::vec2 size) {
  eng::Object& root = scene.create(name, &ui);
  auto& shade = root.add<eng::Panel>();
  shade.size = {3200, 1800};
  shade.alpha = 0;
  eng::Object& dim = scene.create("Shade", &root);
  auto& look = dim.add<eng::Sprite>(theme::kShade);
  look.size = shade.size;
  look.colour = theme::kShadeColour;
  eng::Panel& panel = kit::panel(scene, &root, "Card", {0, -10}, size);
  root.setActive(false);
  return panel.object();
}

void buildPlayerCountPanel(eng::Scene& scene, eng::Object& ui, game::MenuController& m) {
  eng::Object& p = hiddenPanel(scene, ui, "PlayerCountPanel", {820, 420});
  m.countPanel.PlayerCountPanel = p.parent()->ref();
  kit::label(scene, &p, "Title", kit::TextKey{"menu.howMany"}, {0, 140}, 46, {700, 64});
  eng::Object& row = scene.create("PlayerCountButtons", &p);
  row.setLocalPosition({0, -10, 0});
  row.setLocalScale(glm::vec3(1 / kCountScale));
  for (int people = 1; people <= 4; ++people)
    m.countPanel.PlayerCountButtons[static_cast<std::size_t>(people - 1)] =
        countButton(scene, row, people, m).ref();
  eng::Label& hint = kit::label(scene, &p, "Hint", kit::TextKey{"menu.botsHint"}, {0, -140}, 26, {700, 40});
  hint.colour = {1, 0.95f, 0.75f, 1};
  // Shown over the one-person button when a mode keeps it shut; every opening hides it.
  eng::Object& coming = scene.create("selectPlayer_1Coming", &p);
  coming.setActive(false);
  m.countPanel.selectPlayer_1Coming = coming.ref();
  eng::Button& close = kit::iconButton(scene, &p, "Close", theme::Icon::Close, {380, 180}, 84);
  close.addClick("PlayerCountPanelClose", [&m] { m.PlayerCountPanelClose(); });
  close.addClick("resetSelectGame", [&m] { m.resetSelectGame(); });
}

void buildCustomizationStep(eng::Scene& scene, eng::Object& ui, game::MenuController& m) {
  // The jersey panel, the hat panel with the start button and the two short hat panels, all on
  // the menu's object beside the controller, which is their hub.
  scenes::customization::PanelHooks hooks;
  hooks.startGame = [&m] { m.startGameFULL3(); };
  hooks.chooseType = [&m](int type) { m.chooseCustomizationType(type); };
  hooks.close = [&m] { m.closeCustomizeOfType(); };
  scenes::customization::addCustomizationPanels(scene, m.object(), ui, hooks);
  m.useCustomizationPanels();
}

void buildQuitPanel(eng::Scene& scene, eng::Object& ui, game::MenuController& m) {
  eng::Object& p = hiddenPanel(scene, ui, "quitPanel", {620, 340});
  m.quitPanelObj = p.parent()->ref();
  // Over every other panel: Back reaches the countdown past those that do not take it.
  p.parent()->get<eng::Panel>()->depth = kQuitDepth;
  kit::label(scene, &p, "Title", kit::TextKey{"menu.quitAgain"}, {0, 100}, 38, {560, 56});
  kit::label(scene, &p, "quittimercounter", "3", {0, 10}, 96, {200, 110});
  kit::button(scene, &p, "Cancel", kit::TextKey{"menu.stay"}, {0, -100}, {260, 90}, theme::Face::Primary,
              theme::Icon::Back)
      .addClick("quitBackFunction", [&m] { m.quitBackFunction(); });
}

}  // namespace scenes::menu
