// The soccer menu's trophies: the achievements' cups screen (the party menu's, from the kit) with
// its enlarged cup's explanation, the menu's button to it, and the gold counters on the cups and
// missions screens that open the gold panel over them; the gold panel shows the balance too.
#include <string>

#include "engine/ui/controls.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "match/gold_animation.h"
#include "match/progress/achievements.h"
#include "scenes/kit/cups_screen.h"
#include "scenes/kit/reward_widgets.h"
#include "scenes/kit/theme.h"
#include "scenes/kit/widget_kit.h"
#include "scenes/soccer/soccer_scene.h"
#include "soccer/main_script.h"
#include "soccer/menu/main_menu_script.h"

namespace scenes::soccer2v2 {
namespace {

using game::MainMenuScript;
using game::MainScript;
using kit::TextKey;

/// With the menu's other screens, over the menu card.
constexpr int kScreenDepth = 58;
/// A gold counter's tap covers its coin and its balance.
constexpr glm::vec2 kGoldTap{236, 68}, kGoldTapAt{138, 0};

/// A gold counter at `at` on `card` whose tap calls the hub's `call`; the hub keeps it current.
void goldButton(eng::Scene& scene, eng::Object& card, glm::vec2 at, MainScript& hub, const char* call,
                void (MainScript::*open)()) {
  eng::Object& coin = kit::goldCounter(scene, card, "goldCounter", at);
  eng::Object& tap = scene.create("goldButton", coin.parent());
  tap.setLocalPosition({kGoldTapAt, 0});
  auto& look = tap.add<eng::Sprite>("pill");
  look.size = kGoldTap;
  look.colour = glm::vec4(0);
  auto& button = tap.add<eng::Button>();
  button.size = kGoldTap;
  bind(button, hub, call, [open](MainScript& h) { (h.*open)(); });
  hub.objects.goldCounters.push_back(coin.getRef<game::GoldAnimation>());
}

void buildCupsScreen(eng::Scene& scene, eng::Object& ui, MainScript& hub, MainMenuScript& menu,
                     game::Achievements& cups) {
  eng::Object& card = screen(scene, ui, "cupsPanelGuncel", "cupsPanelCard", kit::kCupsCard, kScreenDepth);
  menu.cupsPanelGuncel = card.parent()->ref();
  const kit::CupsScreen shown =
      kit::buildCupsScreen(scene, card, cups, "soccer.trophies.title", "cupsInformationGuncel");
  menu.cupsInformationGuncel = shown.information.ref();
  bind(shown.close, menu, "closeCupsModeScreen", &MainMenuScript::closeCupsModeScreen);
  bind(shown.closeInformation, menu, "closeCupsExplanationModeScreen",
       &MainMenuScript::closeCupsExplanationModeScreen);
  goldButton(scene, card, {190, 262}, hub, "cupsInGoldPanelOpen", &MainScript::cupsInGoldPanelOpen);
}

}  // namespace

void buildTrophies(eng::Scene& scene, eng::Object& ui, MainScript& hub) {
  eng::Object* menuPanel = hub.objects.MainMenuButtonsPanel_.get();
  auto* menu = menuPanel ? menuPanel->get<MainMenuScript>() : nullptr;
  auto* cups = game::soccer::findOn<game::Achievements>(scene, game::soccer::kPluginObject);
  if (!menu || !cups) return;
  buildCupsScreen(scene, ui, hub, *menu, *cups);
  if (eng::Object* missions =
          menu->missionsPanel ? menu->missionsPanel->findChild("missionPanelCard") : nullptr)
    goldButton(scene, *missions, {-540, 265}, hub, "missionInGoldPanelOpen",
               &MainScript::missionInGoldPanelOpen);
  // The gold panel, opened over either screen or after an online match, shows what there is.
  if (eng::Object* gold = hub.objects.clickGoldPanel
                              ? hub.objects.clickGoldPanel->findChild("clickGoldPanelCard")
                              : nullptr) {
    if (eng::Object* text = gold->findChild("Text")) {
      text->setLocalPosition({0, -12, 0});
      if (auto* label = text->get<eng::Label>()) label->setKey("soccer.gold.earn");
    }
    eng::Object& coin = kit::goldCounter(scene, *gold, "goldBalance", {-120, 64});
    hub.objects.goldCounters.push_back(coin.getRef<game::GoldAnimation>());
  }
  // The menu's way in, on the right of its card.
  bind(kit::button(scene, menuPanel, "playerCupsMode", TextKey{"soccer.trophies.button"}, {430, 0}, {260, 92},
                   theme::Face::Primary, theme::Icon::Cup),
       *menu, "playerCupsMode", &MainMenuScript::playerCupsMode);
}

}  // namespace scenes::soccer2v2
