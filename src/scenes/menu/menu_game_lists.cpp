// The game-selection screen: a tile with a picture for every game, the courses for one person in
// one list and the games for two to four in the other.
#include <string>

#include "app/menu_controller.h"
#include "common/game_table.h"
#include "engine/ui/controls.h"
#include "scenes/kit/palette.h"
#include "scenes/kit/widget_kit.h"
#include "scenes/menu/menu_scene.h"

namespace scenes::menu {
namespace {

constexpr glm::vec2 kTile{270, 170};
constexpr glm::vec2 kGridStep{296, 184};
constexpr int kColumns = 4;
constexpr float kGridTop = 146;

void buildTile(eng::Scene& scene, eng::Object& list, const game::GameInfo& info, int place,
               game::MenuController& m) {
  const int column = place % kColumns, row = place / kColumns;
  eng::Object& tile = scene.create(std::to_string(info.id), &list);
  tile.setLocalPosition(
      {(float(column) - (kColumns - 1) * 0.5f) * kGridStep.x, kGridTop - float(row) * kGridStep.y, 0});
  auto& card = tile.add<eng::Sprite>(theme::kPanelCream);
  card.size = kTile;
  card.sliced = true;
  auto& button = tile.add<eng::Button>();
  button.size = kTile;
  button.pressScale = 0.95f;

  eng::Object& picture = scene.create("Background", &tile);
  picture.setLocalPosition({0, 18, 0});
  auto& image = picture.add<eng::Sprite>(tilePicture(info.id));
  image.size = kTile - glm::vec2(22, 58);
  eng::Label& caption =
      kit::label(scene, &tile, "Caption_players", "", {0, -kTile.y * 0.5f + 26}, 26, {kTile.x - 24, 34});
  caption.setKey(std::string(info.title));
  caption.outline = false;
  caption.colour = palette::kTextDark;
  // The pick number of a championship's own choice of games; empty until picked.
  eng::Label& pick = kit::label(scene, &tile, "selectedCsGameRow", "",
                                {kTile.x * 0.5f - 30, kTile.y * 0.5f - 30}, 40, {48, 48});
  kit::label(scene, &pick.object(), "selectedCsGameRowShad", "", {2, -2}, 40, {48, 48}).colour =
      palette::kShadow;

  button.addClick(
      "selectGame",
      [&m, ref = tile.ref()] {
        if (eng::Object* t = ref.get()) m.selectGame(t);
      },
      std::to_string(info.id));
}

eng::Object& buildList(eng::Scene& scene, eng::Object& parent, const std::string& name, bool courses,
                       game::MenuController& m) {
  eng::Object& list = scene.create(name, &parent);
  list.setLocalPosition({0, -36, 0});
  int place = 0;
  for (const game::GameInfo& info : game::gameTable()) {
    if (info.id == game::kPartyGameId || game::isCourse(info.id) != courses) continue;
    buildTile(scene, list, info, place++, m);
  }
  list.setActive(false);
  return list;
}

}  // namespace

void placeInModeBand(eng::Object& object, float slot) {
  // A little left of centre, clear of the timed reward in the top right corner.
  constexpr float kStep = kModeButtonSize.x + 15, kBelowTop = 58, kLeftOfCentre = 70;
  object.setLocalPosition({(slot - 1) * kStep - kLeftOfCentre, -kBelowTop, 0});
  for (eng::Widget* w : object.getAll<eng::Widget>()) w->anchor = eng::Anchor::Top;
}

void placeModeButton(eng::Object& button, ModeSlot slot) {
  placeInModeBand(button, static_cast<float>(slot));
}

void buildGameLists(eng::Scene& scene, eng::Object& ui, game::MenuController& m) {
  eng::Object& games = scene.create("_mainMenuUI_Root", &ui);
  auto& group = games.add<eng::Panel>();
  group.blocksTouches = false;
  group.alpha = 0;
  m.screens._mainMenuUI_Root = games.ref();

  // The header's band, behind the mode buttons, doubles as the second fade overlay, which rests at alpha 1.
  eng::Object& band = scene.create("blackFadeEffect2", &games);
  auto& bandLook = band.add<eng::Sprite>(theme::kPanel);
  bandLook.size = {3 * kModeButtonSize.x + 80, 96};
  bandLook.sliced = true;
  placeModeButton(band, ModeSlot::Party);
  m.screens.blackFadeEffect2 = band.ref();
  eng::Button& back = kit::iconButton(scene, &games, "_ReturnMenuMenuHome", theme::Icon::Back, {70, -60}, 96);
  for (eng::Widget* w : back.object().getAll<eng::Widget>()) w->anchor = eng::Anchor::TopLeft;
  back.addClick("_ReturnMenuMenuHomeButton", [&m] { m._ReturnMenuMenuHomeButton(); });
  buildPartyButton(scene, games, m);

  m.screens._1playerGamesScrollList = buildList(scene, games, "_1playerGamesScrollList", true, m).ref();
  m.screens._234playersGamesScrollList =
      buildList(scene, games, "_234playersGamesScrollList", false, m).ref();
}

}  // namespace scenes::menu
