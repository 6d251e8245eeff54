// The soccer menu's screens on the way to a match: the jersey screen (the customization's jersey
// panel, its tabs the two sides' forward and keeper), the match settings (power-ups and weather,
// start and back), the settings panel with its five switches, the level bar, and the
// not-enough-gold message over the jersey screen. Each waits hidden until the hub or the menu
// opens it.
#include <fmt/format.h>

#include "customization/jersey_panel.h"
#include "engine/ui/controls.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "scenes/customization/customization_panels.h"
#include "scenes/kit/palette.h"
#include "scenes/kit/reward_widgets.h"
#include "scenes/kit/theme.h"
#include "scenes/kit/widget_kit.h"
#include "scenes/soccer/soccer_scene.h"
#include "soccer/main_script.h"
#include "soccer/menu/main_menu_script.h"

namespace scenes::soccer2v2 {
namespace {

namespace pal = palette;
using game::MainMenuScript;
using game::MainScript;
using kit::TextKey;

constexpr glm::vec2 kFullScreen{4000, 4000};
constexpr glm::vec4 kDim{0.05f, 0.04f, 0.12f, 0.55f};
/// Over the menu card (55), under the pause panel (60); the message over all of them.
constexpr int kScreenDepth = 58, kSettingsDepth = 59, kMessageDepth = 64;
/// The level bar's touch: its star badge and its bar.
constexpr glm::vec2 kLevelButton{200, 64};

/// A choice among a few; the menu greys the ones not chosen.
eng::Button& choice(eng::Scene& scene, eng::Object& parent, const std::string& name, const char* key,
                    glm::vec2 at, theme::Face face) {
  return kit::button(scene, &parent, name, TextKey{key}, at, {190, 80}, face);
}

void buildJerseyScreen(eng::Scene& scene, eng::Object& ui, MainScript& hub, MainMenuScript& menu) {
  customization::PanelHooks hooks;
  hooks.close = [ref = menu.object().getRef<MainMenuScript>()] {
    if (ref) ref->leaveSetUpForMenu();
  };
  customization::TabLooks tabs;
  tabs.colours = {game::Slot::Blue, game::Slot::Blue, game::Slot::Red, game::Slot::Red};
  tabs.captions = {"soccer.tab.forward", "soccer.tab.keeper", "soccer.tab.forward", "soccer.tab.keeper"};
  tabs.captionKeys = true;
  tabs.hats = false;
  auto& jerseys = customization::addJerseyPanel(scene, hub.object(), ui, hooks, tabs);
  // Both of a side wear their side's list: blue's jersey 0 is blue, red's is red.
  jerseys.slotSets = {0, 0, 1, 1};
  eng::Object& root = *jerseys.customizeMainPanelObj;
  root.get<eng::Panel>()->depth = kScreenDepth;
  menu.blueCustPanel = root.ref();
  // The ready buttons of one person (hidden on a locked jersey by the panel) and of two.
  for (bool one : {true, false}) {
    eng::Button& ready =
        kit::button(scene, &root, one ? "_1playerStartButton" : "_2playersStartButton",
                    TextKey{"soccer.ready"}, {400, -250}, {250, 96}, theme::Face::Go, theme::Icon::Play);
    bind(ready, menu, "readyToGoMatchSettingsScreen",
         [](MainMenuScript& m) { m.readyToGoMatchSettingsScreen(); });
    ready.object().setActive(false);
    (one ? menu._1playerStartButton : menu._2playersStartButton) = ready.object().ref();
  }
  jerseys._1playerStartButton = menu._1playerStartButton;
}

void buildMatchSettings(eng::Scene& scene, eng::Object& ui, MainScript& hub, MainMenuScript& menu) {
  eng::Object& card = screen(scene, ui, "MatchSettingsPanel", "matchSettingsCard", {760, 520}, kScreenDepth);
  menu.MatchSettingsPanel = card.parent()->ref();
  kit::label(scene, &card, "Title", TextKey{"soccer.matchSettings"}, {0, 200}, 52, {640, 70});
  kit::label(scene, &card, "powerUpsTitle", TextKey{"soccer.powerUps"}, {-200, 100}, 34, {300, 50});
  bind(choice(scene, card, "powerUpsOn", "soccer.on", {40, 100}, theme::Face::Go), menu, "choosePowerUps",
       [](MainMenuScript& m) { m.choosePowerUps(0); });
  bind(choice(scene, card, "powerUpsOff", "soccer.off", {250, 100}, theme::Face::Secondary), menu,
       "choosePowerUps", [](MainMenuScript& m) { m.choosePowerUps(1); });
  kit::label(scene, &card, "weatherTitle", TextKey{"soccer.weather"}, {0, 20}, 34, {400, 50});
  struct Weather {
    const char* name;
    const char* key;
    int value;
  };
  float x = -220;
  for (const Weather& w :
       {Weather{"weatherClear", "soccer.weather.clear", 0}, Weather{"weatherRain", "soccer.weather.rain", 1},
        Weather{"weatherSnow", "soccer.weather.snow", 2}}) {
    const int value = w.value;
    bind(choice(scene, card, w.name, w.key, {x, -60}, theme::Face::Primary), menu, "chooseWeather",
         [value](MainMenuScript& m) { m.chooseWeather(value); });
    x += 220;
  }
  bind(kit::button(scene, &card, "startMatch", TextKey{"soccer.play"}, {60, -185}, {300, 96}, theme::Face::Go,
                   theme::Icon::Play),
       menu, "StartAfterMatchSettings", [](MainMenuScript& m) { m.StartAfterMatchSettings(); });
  bind(kit::iconButton(scene, &card, "matchSettingsBack", theme::Icon::Back, {-280, -185}, 88), hub,
       "backButtonforMatchStartPanel", [](MainScript& h) { h.backButtonforMatchStartPanel(); });
}

void buildSettings(eng::Scene& scene, eng::Object& ui, MainScript& hub) {
  // The panel waits active under its transparent fade: the start-up deactivates it once it has
  // set the switches' looks.
  eng::Object& card = screen(scene, ui, "SettingsPanel", "settingsCard", {620, 600}, kSettingsDepth);
  eng::Object& fade = *card.parent();
  eng::Object& root = scene.create("settingsPanel", &ui);
  auto& holder = root.add<eng::Panel>();
  holder.blocksTouches = false;
  holder.size = eng::kCanvasSize;
  holder.depth = kSettingsDepth;
  fade.setParent(&root, false);
  fade.setActive(true);
  hub.objects.settingsPanel = root.ref();
  kit::label(scene, &card, "Title", TextKey{"soccer.settings"}, {0, 240}, 52, {520, 70});
  struct Switch {
    const char* row;
    const char* key;
    theme::Icon icon;
    const char* sprite;
    void (MainScript::*toggle)();
    const char* call;
  };
  const std::array<Switch, 5> switches{{
      {"musicToggle", "soccer.music", theme::Icon::SpeakerOn, "musicToggleSprite",
       &MainScript::musicToggleFunction, "musicToggleFunction"},
      {"effectsToggle", "soccer.effects", theme::Icon::SpeakerOn, "effectsToggleSprite",
       &MainScript::effectToggleFunction, "effectToggleFunction"},
      {"replaysToggle", "soccer.replays", theme::Icon::VideoCamera, "replaysToggleSprite",
       &MainScript::replaysToggleFunction, "replaysToggleFunction"},
      {"twoButtonsToggle", "soccer.twoButtons", theme::Icon::Person, "twoButtonsToggleSprite",
       &MainScript::twoButtonsToggleFunction, "twoButtonsToggleFunction"},
      {"endlessToggle", "soccer.endless", theme::Icon::Trophy, "endlessToggleSprite",
       &MainScript::endlessToggleFunction, "endlessToggleFunction"},
  }};
  float y = 140;
  for (const Switch& s : switches) {
    eng::Object& row = scene.create(s.row, &card);
    row.setLocalPosition({0, y, 0});
    kit::icon(scene, &row, "Icon", s.icon, {-220, 0}, 56);
    eng::Label& name = kit::label(scene, &row, "Label", TextKey{s.key}, {-40, 0}, 32, {290, 50});
    name.colour = {1, 1, 1, 1};
    // The switch: the off plate, and over it the on look, which pops away when switched off.
    eng::Object& plate = scene.create("Switch", &row);
    plate.setLocalPosition({200, 0, 0});
    auto& off = plate.add<eng::Sprite>(theme::kToggleOff);
    off.size = {120, 64};
    auto& button = plate.add<eng::Button>();
    button.size = {130, 72};
    const auto toggle = s.toggle;
    bind(button, hub, s.call, [toggle](MainScript& h) { (h.*toggle)(); });
    eng::Object& on = scene.create(s.sprite, &plate);
    on.add<eng::Sprite>(theme::kToggleOn).size = {120, 64};
    if (std::string_view(s.row) == "replaysToggle") hub.objects.replayOpenButtoninSetMenu = row.ref();
    y -= 84;
  }
  bind(kit::iconButton(scene, &card, "settingsClose", theme::Icon::Close, {270, 260}, 80), hub,
       "settingsMenuOut", [](MainScript& h) { h.settingsMenuOut(); });
}

void buildGoldMessage(eng::Scene& scene, eng::Object& ui, MainScript& hub) {
  eng::Object& card = screen(scene, ui, "insuffGoldinFormPanel", "insuffGoldCard", {560, 320}, kMessageDepth);
  hub.objects.insuffGoldinFormPanel = card.parent()->ref();
  kit::icon(scene, &card, "Coin", theme::Icon::Coin, {0, 80}, 80);
  kit::label(scene, &card, "Text", TextKey{"soccer.notEnoughGold"}, {0, -5}, 38, {500, 60});
  bind(kit::button(scene, &card, "insuffGoldOk", TextKey{"soccer.ok"}, {0, -100}, {220, 88}, theme::Face::Go),
       hub, "insuffGold_formClose", [](MainScript& h) { h.insuffGold_formClose(); });
}

}  // namespace

eng::Object& screen(eng::Scene& scene, eng::Object& ui, const std::string& root, const std::string& card,
                    glm::vec2 size, int depth) {
  eng::Object& r = scene.create(root, &ui);
  auto& group = r.add<eng::Panel>();
  group.blocksTouches = false;
  group.size = eng::kCanvasSize;
  group.alpha = 0;
  group.depth = depth;
  eng::Object& dim = scene.create("Dim", &r);
  dim.add<eng::Panel>().size = kFullScreen;
  auto& shade = dim.add<eng::Sprite>("white");
  shade.size = kFullScreen;
  shade.colour = kDim;
  eng::Panel& c = kit::panel(scene, &r, card, {0, 0}, size);
  r.setActive(false);
  return c.object();
}

void buildMenuScreens(eng::Scene& scene, eng::Object& ui, MainScript& hub, MainMenuScript& menu,
                      eng::Object& menuPanel, game::Level& level) {
  buildJerseyScreen(scene, ui, hub, menu);
  buildMatchSettings(scene, ui, hub, menu);
  buildSettings(scene, ui, hub);
  buildGoldMessage(scene, ui, hub);
  // The level bar, top left, with the settings button before it: the menu's screens fade both
  // away together, so that nothing behind a screen can be pressed.
  eng::Object& bar = kit::levelDisplay(scene, menuPanel, "levelPanel", {260, -60}, level.displays[0]);
  auto& group = bar.add<eng::Panel>();
  group.blocksTouches = false;
  group.anchor = eng::Anchor::TopLeft;
  // A touch on the badge or the bar tells what the level is for.
  eng::Object& levelButton = scene.create("levelButton", &bar);
  levelButton.setLocalPosition({-4, -26, 0});
  auto& unseen = levelButton.add<eng::Sprite>("white");
  unseen.size = kLevelButton;
  unseen.colour = glm::vec4(0);  // drawn clear, still touched
  levelButton.add<eng::Button>().size = kLevelButton;
  bind(*levelButton.get<eng::Button>(), hub, "clickLevelPanelOpen",
       [](MainScript& h) { h.clickLevelPanelOpen(); });
  hub.objects.clickLevelPanel = message(scene, ui, "clickLevelPanel", "soccer.level.info", theme::Icon::Star,
                                        hub, "clickLevelPanelClose", &MainScript::clickLevelPanelClose)
                                    .ref();
  eng::Button& settings = kit::iconButton(scene, &bar, "settingsButton", theme::Icon::Gear, {-190, 0}, 88);
  bind(settings, hub, "settingsMenuIn", [](MainScript& h) { h.settingsMenuIn(); });
  hub.objects.settingsButtonShadow = settings.object().ref();
}

}  // namespace scenes::soccer2v2
