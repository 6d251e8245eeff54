// The championship's places in the menu: its button on the game list and the quick cup on the
// home screen, the panel with the two kinds of series, the reset and cancel controls and the hints
// shown while five games are picked, and the two reveal panels whose slots take a copy of each
// chosen game's tile, with the banner that announces the start.
#include <string>

#include <fmt/format.h>

#include "app/championship_mode.h"
#include "app/menu_controller.h"
#include "engine/ui/controls.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "scenes/kit/palette.h"
#include "scenes/kit/widget_kit.h"
#include "scenes/menu/menu_scene.h"

namespace scenes::menu {
namespace {

namespace pal = palette;

constexpr glm::vec2 kKindButton{380, 230};
constexpr glm::vec2 kSlotSize{290, 190};
constexpr float kRandomGap = 320, kSelectableGap = 232, kSelectableScale = 0.76f;

/// A big button of the championship panel: the kind's name over a line that says what it is.
eng::Button& kindButton(eng::Scene& scene, eng::Object& card, const std::string& name, const std::string& key,
                        float x, theme::Icon icon, theme::Face face) {
  eng::Button& b =
      kit::button(scene, &card, name, kit::TextKey{"championship." + key}, {x, -20}, kKindButton, face, icon);
  if (eng::Object* text = b.object().findChild("Label")) {
    text->setLocalPosition({0, 56, 0});
    if (auto* label = text->get<eng::Label>()) {
      label->size = {350, 70};
      label->fontSize = 40;
    }
  }
  if (eng::Object* picture = b.object().findChild("Icon")) {
    picture->setLocalPosition({0, -34, 0});
    if (auto* sprite = picture->get<eng::Sprite>()) sprite->size = {84, 84};
  }
  eng::Label& info = kit::label(scene, &b.object(), "Info", kit::TextKey{"championship." + key + "Info"},
                                {0, -92}, 24, {340, 36});
  info.outline = false;
  info.colour = {1, 1, 1, 0.92f};
  return b;
}

/// A reveal slot: an empty frame where the chosen game's tile appears; the random ones carry a "?".
eng::Object& revealSlot(eng::Scene& scene, eng::Object& card, int k, float x, float scale,
                        bool questionMark) {
  eng::Object& slot = scene.create(fmt::format("csGameSlot_{}", k + 1), &card);
  slot.setLocalPosition({x, -10, 0});
  slot.setLocalScale(glm::vec3(scale));
  eng::Object& frame = scene.create("Frame", &slot);
  auto& look = frame.add<eng::Sprite>(theme::kPanel);
  look.size = kSlotSize;
  look.sliced = true;
  look.colour = pal::rgb(30, 24, 70, 0.55f);
  look.depth = -80;  // under the copied tile's picture, which is drawn at -72
  if (questionMark) {
    eng::Label& mark = kit::label(scene, &slot, "csQuestionmarkText", "?", {0, 0}, 120, {200, 150});
    mark.colour = pal::kGold;
  }
  return slot;
}

eng::Object& revealPanel(eng::Scene& scene, eng::Object& ui, const std::string& name,
                         const std::string& titleKey, float width) {
  eng::Object& card = hiddenPanel(scene, ui, name, {width, 420});
  for (float side : {-1.0f, 1.0f})
    kit::icon(scene, &card, "Trophy", theme::Icon::Trophy, {side * 300, 150}, 64);
  kit::label(scene, &card, "Title", kit::TextKey{titleKey}, {0, 150}, 46, {520, 64});
  return card;
}

}  // namespace

void buildChampionshipPanels(eng::Scene& scene, eng::Object& ui, game::MenuController& m,
                             game::ChampionshipMode& cs) {
  auto& p = m.championshipPanels;

  // The tiles of both game lists, courses first, in the order of the game table.
  for (const eng::Ref<eng::Object>& list :
       {m.screens._1playerGamesScrollList, m.screens._234playersGamesScrollList})
    if (eng::Object* l = list.get())
      for (const auto& tile : l->children()) p.championshipPlayableGamesList.push_back(tile->ref());

  // On the game list: the championship's button, and the controls of the picking in its place.
  if (eng::Object* games = m.screens._mainMenuUI_Root.get()) {
    eng::Button& open =
        kit::button(scene, games, "championShipModeButton", kit::TextKey{"championship.button"}, {},
                    kModeButtonSize, theme::Face::Go, theme::Icon::Trophy);
    placeModeButton(open.object(), ModeSlot::Championship);
    open.addClick("championShipPanelOpen", [&m] { m.championShipPanelOpen(); });
    p.championShipModeButton = m.screens.championShipUIButtonObj = open.object().ref();

    // While the games are picked the mode buttons are hidden, and these two take their places.
    eng::Button& reset =
        kit::button(scene, games, "championShipMode_ResetGamesButton", kit::TextKey{"championship.reset"}, {},
                    kModeButtonSize, theme::Face::Secondary, theme::Icon::Dice);
    placeModeButton(reset.object(), ModeSlot::Tournament);
    eng::Button& cancel = kit::button(scene, games, "championShipMode_SelectableCancelButton",
                                      kit::TextKey{"championship.cancel"}, {}, kModeButtonSize,
                                      theme::Face::Danger, theme::Icon::Close);
    placeModeButton(cancel.object(), ModeSlot::Championship);
    reset.addClick("resetSelectableCsMode", [&m] { m.resetSelectableCsMode(); });
    cancel.addClick("cancelSelectableCsMode", [&m] { m.cancelSelectableCsMode(); });
    p.championShipMode_ResetGamesButton = reset.object().ref();
    p.championShipMode_SelectableCancelButton = cancel.object().ref();

    // The hints, on a band above the tiles; the second hint lies on the first's band.
    eng::Object* hints = games->findChild(std::string(kPickHints));
    eng::Object& band = scene.create("championShipMode_SelectableSelectGamesText", hints ? hints : games);
    // Left of the gold counter.
    band.setLocalPosition({-70, 0, 0});
    auto& pill = band.add<eng::Sprite>("pill");
    pill.size = {860, 46};
    pill.colour = pal::rgb(20, 16, 50, 0.6f);
    kit::label(scene, &band, "Label", kit::TextKey{"championship.pickHint"}, {-220, 0}, 30, {380, 40})
        .colour = pal::kGold;
    eng::Label& hint2 = kit::label(scene, &band, "championShipMode_SelectableSelectGamesText2",
                                   kit::TextKey{"championship.pickHint2"}, {195, 0}, 24, {440, 36});
    hint2.outline = false;
    p.championShipMode_SelectableSelectGamesText = band.ref();
    p.championShipMode_SelectableSelectGamesText2 = hint2.object().ref();
    p.showPickingControls(false);
  }

  // On the home screen: three courses in a row for one person.
  if (eng::Object* home = m.screens._homeUI_Root.get()) {
    eng::Button& quick = kit::button(scene, home, "homeMenu_BattleRoyale", kit::TextKey{"championship.quick"},
                                     {-185, -230}, {330, 100}, theme::Face::Secondary, theme::Icon::Trophy);
    quick.addClick("homeMenu_BattleRoyaleGo", [&m] { m.homeMenu_BattleRoyaleGo(); });
    m.screens.homeSelectButtons.push_back(quick.object().ref());
  }

  // The panel with the two kinds.
  eng::Object& card = hiddenPanel(scene, ui, "championShipModePanel", {920, 500});
  p.championShipModePanel = card.parent()->ref();
  for (float side : {-1.0f, 1.0f})
    kit::icon(scene, &card, "Trophy", theme::Icon::Trophy, {side * 290, 190}, 64);
  kit::label(scene, &card, "Title", kit::TextKey{"championship.panelTitle"}, {0, 190}, 50, {480, 70});
  kindButton(scene, card, "Cs_1_Random", "random", -210, theme::Icon::Dice, theme::Face::Go)
      .addClick("Cs_1_Random", [&cs] { cs.Cs_1_Random(); });
  kindButton(scene, card, "Cs_2_Selectable", "selectable", 210, theme::Icon::Star, theme::Face::Primary)
      .addClick("Cs_2_Selectable", [&cs] { cs.Cs_2_Selectable(); });
  kit::iconButton(scene, &card, "championShipClose2", theme::Icon::Close, {420, 210}, 80)
      .addClick("championShipClose2", [&m] { m.championShipClose2(); });

  // The reveal panels.
  eng::Object& random =
      revealPanel(scene, ui, "championShipRandomGamesModePanel", "championship.randomGames", 1100);
  p.championShipRandomGamesModePanel = random.parent()->ref();
  for (int k = 0; k < game::ChampionshipMode::kRandomGames; ++k)
    cs.randomGameList[static_cast<std::size_t>(k)] =
        revealSlot(scene, random, k, float(k - 1) * kRandomGap, 1, true).ref();
  eng::Object& chosen =
      revealPanel(scene, ui, "championShipSelectableGamesModePanel", "championship.selectableGames", 1220);
  p.championShipSelectableGamesModePanel = chosen.parent()->ref();
  for (int k = 0; k < game::ChampionshipMode::kSelectableGames; ++k)
    cs.selectableGameList[static_cast<std::size_t>(k)] =
        revealSlot(scene, chosen, k, float(k - 2) * kSelectableGap, kSelectableScale, false).ref();

  // Over both reveal panels: the start's banner.
  eng::Object& starting = scene.create("championShipStartingObj", &ui);
  starting.setLocalPosition({0, -210, 0});
  auto& ribbon = starting.add<eng::Sprite>(theme::bannerSprite(std::nullopt));
  ribbon.size = {860, 120};
  ribbon.sliced = true;
  kit::label(scene, &starting, "Label", kit::TextKey{"championship.starting"}, {0, 6}, 44, {700, 64});
  starting.setActive(false);
  cs.championShipStartingObj = starting.ref();
}

}  // namespace scenes::menu
