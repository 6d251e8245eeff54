// The game-selection screen: a tile with a picture for every game, the courses for one person in
// one list and the games for two to four in the other. Both lists lie in one scroll that only the
// menu moves: at rest the tiles sit right under the header; at its start (while games are picked
// for a series, or a tournament's game is chosen) they move down and the pick mode's hints show
// above them. Every tile is in view at both places, at every screen shape.
#include <string>

#include "app/menu_controller.h"
#include "app/menu_widgets.h"
#include "common/game_table.h"
#include "engine/ui/controls.h"
#include "scenes/kit/palette.h"
#include "scenes/kit/widget_kit.h"
#include "scenes/menu/menu_scene.h"

namespace scenes::menu {
namespace {

constexpr glm::vec2 kTile{270, 170};
/// Tiles are drawn a little smaller than they are made, so that the three rows and the hints'
/// row above them fit the height of the widest screen.
constexpr float kTileScale = 0.92f;
constexpr glm::vec2 kGridStep{296, kTile.y* kTileScale + 14};
constexpr int kColumns = 4, kRows = 3;
constexpr float kGridHeight = kRows * kGridStep.y - (kGridStep.y - kTile.y * kTileScale);
constexpr float kGridTop = kGridHeight / 2 - kTile.y * kTileScale / 2;
/// The scroll's width, and its top: under the gold counter, which the tiles at rest keep clear of.
constexpr float kScrollWidth = 1220, kScrollTop = 193;
/// The end past the tiles is as long as makes the rest position (0.135) hide the hints' row exactly.
constexpr float kListEnd = kPickHintsHeight / game::MenuController::Screens::kListRest;

void buildTile(eng::Scene& scene, eng::Object& list, const game::GameInfo& info, int place,
               game::MenuController& m) {
  const int column = place % kColumns, row = place / kColumns;
  eng::Object& tile = scene.create(std::to_string(info.id), &list);
  tile.setLocalPosition(
      {(float(column) - (kColumns - 1) * 0.5f) * kGridStep.x, kGridTop - float(row) * kGridStep.y, 0});
  tile.setLocalScale(glm::vec3(kTileScale));
  auto& card = tile.add<eng::Sprite>(theme::kPanelCream);
  card.size = kTile;
  card.sliced = true;
  auto& button = tile.add<eng::Button>();
  button.size = kTile;
  button.pressScale = 0.95f;
  auto& detector = tile.add<game::uiSlider_InputDetect>();
  detector.mController = m.object().getRef<game::MenuController>();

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

  // The game is chosen as the finger goes down on the tile.
  button.onPress.push_back({"selectGame",
                            [ref = tile.getRef<game::uiSlider_InputDetect>()] {
                              if (game::uiSlider_InputDetect* d = ref.get()) d->OnPointerDown();
                            },
                            std::to_string(info.id)});
}

/// A row of the scroll: an empty group that gives the scroll its length.
eng::Object& scrollRow(eng::Scene& scene, eng::Object& scroll, const std::string& name, float height) {
  eng::Object& row = scene.create(name, &scroll);
  auto& group = row.add<eng::Panel>();
  group.blocksTouches = false;
  group.size = {kScrollWidth, height};
  return row;
}

eng::Object& buildList(eng::Scene& scene, eng::Object& parent, const std::string& name, bool courses,
                       game::MenuController& m) {
  eng::Object& list = scene.create(name, &parent);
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

  eng::Object& scroller = scene.create("mainGamesScrollBar_", &games);
  auto& scroll = scroller.add<eng::ScrollList>();
  scroll.size = {kScrollWidth, kPickHintsHeight + kGridHeight};
  scroll.spacing = 0;
  scroll.scrollsByHand = false;
  scroll.position = game::MenuController::Screens::kListRest;
  scroller.setLocalPosition({0, kScrollTop - scroll.size.y / 2, 0});
  m.screens.mainGamesScrollBar_ = scroller.getRef<eng::ScrollList>();
  scrollRow(scene, scroller, "gameListHints", kPickHintsHeight);
  // Built here, filled by the modes' panels, and moved into its row once the menu has started.
  scene.create(std::string(kPickHints), &games).add<game::H_ScrollListMenu>().thisUIObjName = "gameListHints";
  eng::Object& grid = scrollRow(scene, scroller, "gamesGrid", kGridHeight);
  scrollRow(scene, scroller, "gamesListEnd", kListEnd);

  m.screens._1playerGamesScrollList = buildList(scene, grid, "_1playerGamesScrollList", true, m).ref();
  m.screens._234playersGamesScrollList = buildList(scene, grid, "_234playersGamesScrollList", false, m).ref();
}

}  // namespace scenes::menu
