// The party menu's cups screen (the shared screen of scenes/kit/cups_screen) on its own dimmed
// root, with the home screen's gold and level counters on the card, and the home screen's way in.
#include "app/menu_controller.h"
#include "match/level.h"
#include "match/progress/achievements.h"
#include "scenes/kit/cups_screen.h"
#include "scenes/kit/palette.h"
#include "scenes/kit/reward_widgets.h"
#include "scenes/kit/widget_kit.h"
#include "scenes/menu/menu_scene.h"

namespace scenes::menu {
namespace {

using game::Achievements;

/// On the same canvas points as the home screen's counters, so that the coins and stars of a
/// claim land on these.
constexpr glm::vec2 kCardAt{0, -10};
constexpr glm::vec2 kGoldAt = glm::vec2(400, 214) - kCardAt, kLevelAt = glm::vec2(510, 150) - kCardAt;
constexpr int kLevelSet = 5;  // the level bar's display set shown here

}  // namespace

void buildCupsPanel(eng::Scene& scene, eng::Object& ui, game::MenuController& m) {
  eng::Object& host = scene.create("Achievements");
  Achievements& a = host.add<Achievements>();
  a.menuController = m.object().ref();
  m.cups.achievements = host.getRef<Achievements>();

  // The root blocks the world behind; the card in it fades.
  eng::Object& root = scene.create("cupsPanelUpdated", &ui);
  auto& shade = root.add<eng::Panel>();
  shade.size = {3200, 1800};
  shade.depth = 20;
  m.cups.cupsPanelUpdated = root.ref();
  eng::Object& fading = scene.create("achievementsPanelUpdated", &root);
  auto& group = fading.add<eng::Panel>();
  group.blocksTouches = false;
  group.size = {3200, 1800};
  group.alpha = 0;
  eng::Object& dim = scene.create("Shade", &fading);
  auto& dimLook = dim.add<eng::Sprite>(theme::kShade);
  dimLook.size = {3200, 1800};
  dimLook.colour = theme::kShadeColour;
  eng::Panel& card = kit::panel(scene, &fading, "Card", kCardAt, kit::kCupsCard);
  // The claim's coins and stars fly to these, over the home screen's own; the close drawn over them.
  eng::Object& coin = kit::goldCounter(scene, card.object(), "GoldCounter", kGoldAt);
  m.economy.goldTextObjects.push_back(coin.ref());
  if (game::Level* level = m.economy.levelSystem.get())
    kit::levelDisplay(scene, card.object(), "levelbar", kLevelAt, level->displays[kLevelSet]);
  const kit::CupsScreen screen =
      kit::buildCupsScreen(scene, card.object(), a, "cups.title", "cupsInformationUpdated");
  m.cups.cupsInformationUpdated = screen.information.ref();

  screen.close.addClick("closeCupsModeScreen", [&m] { m.closeCupsModeScreen(); });
  screen.closeInformation.addClick("closeCupsExplanationModeScreen",
                                   [&m] { m.closeCupsExplanationModeScreen(); });
  root.setActive(false);
}

/// The home screen's way in: a round trophy button in the upper left corner.
void buildCupsButton(eng::Scene& scene, eng::Object& home, game::MenuController& m) {
  eng::Button& cups = kit::iconButton(scene, &home, "cupsButton", theme::Icon::Trophy, {76, -66}, 100);
  for (eng::Widget* w : cups.object().getAll<eng::Widget>()) w->anchor = eng::Anchor::TopLeft;
  cups.addClick("playerCupsMode", [&m] { m.playerCupsMode(); });
  eng::Label& caption =
      kit::label(scene, &cups.object(), "Caption", kit::TextKey{"cups.button"}, {0, -66}, 24, {150, 34});
  caption.colour = palette::lighter(palette::kGold, 0.4f);
}

}  // namespace scenes::menu
