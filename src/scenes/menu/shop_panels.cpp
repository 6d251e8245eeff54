// The match settings and map shops of the tank, sumo and combat games. A settings panel has a
// button per category along its top and, under it, one slider per player and category; only the
// chosen category's sliders show, behind a lock until that category is bought. A map panel shows
// six maps in two rows, maps 2 to 6 behind a price until bought. The map shops open from the
// buttons on the tank and combat tiles; each map shop leads on to its game's settings.
#include <array>
#include <cmath>
#include <string>

#include <fmt/format.h>

#include "app/match_settings_table.h"
#include "app/menu_controller.h"
#include "common/slots.h"
#include "engine/ui/controls.h"
#include "scenes/kit/palette.h"
#include "scenes/kit/reward_widgets.h"
#include "scenes/kit/widget_kit.h"
#include "scenes/menu/menu_scene.h"

namespace scenes::menu {
namespace {

namespace shop = game::shop;
using game::MenuController;

// Card sizes. The cards are centred on zero, so the settings card runs from -560 to 560 across,
// and the column positions below have to stay inside that.
constexpr glm::vec2 kSettingsCard{1120, 640}, kMapCard{1080, 660};
/// The controller scales a category button to 2.75 at rest and 3 when chosen, and a map button to
/// 3 and 3.18: the category row is drawn at a third of that, the maps at their base size.
constexpr float kCategoryRowScale = 1.0f / 3;
// Size on the card when chosen: the row's 1/3 times the button's 3 gives 1, so 230 by 80. At the
// resting 2.75 it comes to about 211 by 73.
constexpr glm::vec2 kCategoryButton{230, 80};
// Both are in card units. The step leaves 20 between two buttons at their chosen size; placing
// them inside the shrunken row needs a division by the row's scale.
constexpr float kCategoryStep = 250, kCategoryRowY = 170;
constexpr float kFirstRowY = 80, kRowStep = 78;
// Column positions measured on the card, not on the slider bar. What hangs under the bar has
// kSliderX subtracted again, so moving the slider leaves the percent and the words where they are.
constexpr float kBadgeX = -440, kSliderX = -130, kPercentX = 140, kWordsX = 250, kWordStep = 112;
constexpr glm::vec2 kSlider{400, 44};
constexpr glm::vec2 kMapPicture{84, 56};  // drawn three times as large
// Pictures are 252 by 168 once scaled, so this step leaves 58 between columns and 62 between rows.
// The map's name has to fit in the latter.
constexpr glm::vec2 kMapStep{310, 230};
constexpr float kMapRowTop = 112;
constexpr glm::vec2 kLockPill{200, 64};
/// The map shops lie under the settings they lead to, the explanation over both, the gold panel (30)
/// over everything.
constexpr int kMapDepth = 27, kSettingsDepth = 28, kInfoDepth = 29;
const glm::vec4 kTextColour{1, 0.95f, 0.75f, 1};
// Indexed by the game number, in the same order as the method tables below and the shared settings
// table. The words go into object names and text keys, so changing one also changes the key that
// is looked up.
const std::array<std::string_view, 3> kGameWords{"tank", "sumo", "combat"};
// Categories count from 1, so category c is read at c - 1. A game with three categories never
// reaches the last word.
const std::array<std::string_view, 4> kCategoryWords{"speed", "turn", "size", "reload"};
/// One look per map: the game's picture in that map's light.
const std::array<glm::vec4, 6> kMapTints{{{1, 1, 1, 1},
                                          {1, 0.86f, 0.62f, 1},
                                          {0.78f, 0.9f, 1, 1},
                                          {1, 0.62f, 0.5f, 1},
                                          {0.55f, 0.6f, 0.9f, 1},
                                          {0.7f, 1, 0.66f, 1}}};

eng::Object& shopPanel(eng::Scene& scene, eng::Object& ui, const std::string& name, glm::vec2 size,
                       int depth) {
  // hiddenPanel returns the inner card, and the panel that carries the depth is its parent. That
  // is why the builders below store card.parent() in the controller and not the card itself.
  eng::Object& card = hiddenPanel(scene, ui, name, size);
  card.parent()->get<eng::Panel>()->depth = depth;
  return card;
}

void title(eng::Scene& scene, eng::Object& card, const std::string& key, float y) {
  kit::label(scene, &card, "Title", kit::TextKey{key}, {0, y}, 46, {720, 64});
}

/// One slider of one slot and category, under the holder that the controller finds by name.
void sliderRow(eng::Scene& scene, eng::Object& parent, MenuController& m, int game, int category, int slot,
               float y) {
  // A slot's holders for its different categories share the same y and lie on top of one another,
  // so no more than one category may be showing at a time.
  eng::Object& holder = scene.create(shop::holderName(game, category, slot), &parent);
  holder.setLocalPosition({0, y, 0});
  eng::Object& bar = scene.create(shop::barName(game, category), &holder);
  bar.setLocalPosition({kSliderX, 0, 0});
  auto& slider = bar.add<eng::Slider>();
  slider.size = kSlider;
  // Has to agree with the "50%" written below: the label is rewritten only from onChange, not when
  // the row is built.
  slider.value = 0.5f;
  // A child of the bar, because the percent callback looks for "Label" under the bar. Its x is
  // relative to the bar: 140 - (-130) = 270.
  eng::Label& percent = kit::label(scene, &bar, "Label", "50%", {kPercentX - kSliderX, 0}, 30, {100, 44});
  percent.colour = kTextColour;
  // Slow, normal and fast stand at 250, 362 and 474 on the card. The last one, 108 wide, ends at
  // 528, inside the card's edge at 560.
  for (int w = 0; w < 3; ++w) {
    static constexpr std::array<std::string_view, 3> kNames{"slowText", "normalText", "fastText"};
    static constexpr std::array<std::string_view, 3> kKeys{"shop.slow", "shop.normal", "shop.fast"};
    kit::label(scene, &bar, std::string(kNames[w]), kit::TextKey{std::string(kKeys[w])},
               {kWordsX - kSliderX + float(w) * kWordStep, 0}, 24, {108, 40});
  }
  using Save = void (MenuController::*)(eng::Object*, float);
  // Rows are games and columns are categories less one. The null stands for sumo's reload, which
  // has no method; the callback calls the pointer without a check, so the shared table must keep
  // sumo at three categories unless a method is added here.
  static constexpr std::array<std::array<Save, 4>, 3> kSaves{{
      {&MenuController::setSaveTankSpeed, &MenuController::setSaveTankRotate,
       &MenuController::setSaveTankSize, &MenuController::setSaveTankReloadTime},
      {&MenuController::setSaveSumoSpeed, &MenuController::setSaveSumoRotate,
       &MenuController::setSaveSumoSize, nullptr},
      {&MenuController::setSaveCombatSpeed, &MenuController::setSaveCombatRotate,
       &MenuController::setSaveCombatSize, &MenuController::setSaveCombatReloadTime},
  }};
  const Save save = kSaves[std::size_t(game)][std::size_t(category - 1)];
  const std::string saveName =
      fmt::format("setSave{}{}", shop::settingsGames()[std::size_t(game)].name,
                  shop::settingsGames()[std::size_t(game)].categories[std::size_t(category - 1)].holder);
  // Two listeners sit on the slider: this one stores the value, the next redraws the percent. Both
  // hold a Ref to the bar and look the slider up at each call, doing nothing if it is gone. The
  // controller is held by plain reference and must outlive the slider.
  slider.onChange.push_back({saveName, [&m, save, ref = bar.ref()] {
                               eng::Object* o = ref.get();
                               const eng::Slider* s = o ? o->get<eng::Slider>() : nullptr;
                               if (s) (m.*save)(o, s->value);
                             }});
  // lround rounds halves away from zero, so a value of 0.375 reads 38%. The saved value is the
  // slider's own, not this rounded one.
  slider.onChange.push_back({"showPercent", [ref = bar.ref()] {
                               eng::Object* o = ref.get();
                               const eng::Slider* s = o ? o->get<eng::Slider>() : nullptr;
                               eng::Object* label = o ? o->findChild("Label") : nullptr;
                               if (s && label)
                                 label->get<eng::Label>()->setText(
                                     fmt::format("{}%", std::lround(s->value * 100)));
                             }});
}

// Builds one game's settings card from the shared table: the category row, the players' sliders,
// then a lock for each category. The game number indexes every method table here without a bounds
// check, so it must be 0, 1 or 2.
void buildSettingsPanel(eng::Scene& scene, eng::Object& ui, MenuController& m, int game) {
  const shop::GameSettings& settings = shop::settingsGames()[std::size_t(game)];
  const std::string word(kGameWords[std::size_t(game)]);
  eng::Object& card = shopPanel(scene, ui, word + "MatchSettingsPanel", kSettingsCard, kSettingsDepth);
  title(scene, card, "shop.settings." + word, 270);
  using Op = void (MenuController::*)();
  static constexpr std::array<std::array<Op, 2>, 3> kOpenClose{{
      {&MenuController::TankMatchSettingsPanelOpen, &MenuController::TankMatchSettingsPanelClose},
      {&MenuController::SumoMatchSettingsPanelOpen, &MenuController::SumoMatchSettingsPanelClose},
      {&MenuController::CombatMatchSettingsPanelOpen, &MenuController::CombatMatchSettingsPanelClose},
  }};
  // Column 1 is the closing method. The pointer is copied into the click handler, so the handler
  // does not depend on the game number afterwards.
  const Op close = kOpenClose[std::size_t(game)][1];
  const std::string gameName(settings.name);
  kit::iconButton(scene, &card, "Close", theme::Icon::Close, {kSettingsCard.x * 0.5f - 56, 270}, 84)
      .addClick(gameName + "MatchSettingsPanelClose", [&m, close] { (m.*close)(); });
  // The explanation panel is shared by the three games; its greater depth puts it over this card.
  kit::button(scene, &card, "Info", "?", {-kSettingsCard.x * 0.5f + 70, 262}, {84, 84},
              theme::Face::Secondary)
      .addClick("infoMatchSettingsPanelOpen", [&m] { m.infoMatchSettingsPanelOpen(); });

  // The category buttons.
  using Show = void (MenuController::*)(std::string_view);
  static constexpr std::array<Show, 3> kShows{&MenuController::UpdateTankMatchSettings,
                                              &MenuController::UpdateSumoMatchSettings,
                                              &MenuController::UpdateCombatMatchSettings};
  eng::Object& row = scene.create("Categories", &card);
  row.setLocalPosition({0, kCategoryRowY, 0});
  // The controller's scales of 2.75 and 3 are applied to the buttons themselves, so the shrinking
  // has to sit on their parent, where those changes do not overwrite it.
  row.setLocalScale(glm::vec3(kCategoryRowScale));
  const int count = int(settings.categories.size());
  for (int c = 1; c <= count; ++c) {
    // Centres the row for any count. Four categories land at -375, -125, 125 and 375 on the card,
    // three at -250, 0 and 250. Dividing by the row's scale turns -375 into -1125 in the row's own
    // units.
    const float x = (float(c) - (count + 1) * 0.5f) * kCategoryStep / kCategoryRowScale;
    eng::Button& b = kit::button(scene, &row, shop::categoryButtonName(game, c),
                                 kit::TextKey{"shop." + std::string(kCategoryWords[std::size_t(c - 1)])},
                                 {x, 0}, kCategoryButton, theme::Face::Primary);
    // Starts at the chosen scale, which is full size on the card.
    b.object().setLocalScale(glm::vec3(3));
    const Show show = kShows[std::size_t(game)];
    // The category travels as text. The string made inside the handler lives only until the call
    // returns, so a method taking this string_view must copy whatever it wants to keep.
    b.addClick(
        fmt::format("Update{}MatchSettings", gameName),
        [&m, show, c] {
          (m.*show)(std::to_string(c));
          m.ButtonClickPlay();
        },
        std::to_string(c));
  }

  // The players' rows: a colour badge, then the sliders of every category in one place.
  eng::Object& rows = scene.create("Rows", &card);
  for (int slot = 1; slot <= shop::kSlots; ++slot) {
    // Slots count from 1 and go downwards: 80, 2, -76, -154.
    const float y = kFirstRowY - float(slot - 1) * kRowStep;
    eng::Object& badge = scene.create(fmt::format("Player{}", slot), &rows);
    badge.setLocalPosition({kBadgeX, y, 0});
    auto& dot = badge.add<eng::Sprite>("pill");
    dot.size = {110, 56};
    dot.colour = palette::player(game::kSlots[std::size_t(slot - 1)]).base;
    kit::label(scene, &badge, "Label", fmt::format("P{}", slot), {0, 0}, 30, {90, 44});
    // Every category's slider for this player is made now, at the same y; choosing a category
    // later needs no new objects.
    for (int c = 1; c <= count; ++c) sliderRow(scene, rows, m, game, c, slot, y);
  }

  // One lock a category, over the rows, with its price.
  using Buy = void (MenuController::*)(std::string_view);
  static constexpr std::array<Buy, 3> kBuys{&MenuController::buyTankGameSettings,
                                            &MenuController::buySumoGameSettings,
                                            &MenuController::buyCombatGameSettings};
  // Filled in category order, so the lock of category c is at index c - 1.
  std::vector<eng::Ref<eng::Object>> locks;
  for (int c = 1; c <= count; ++c) {
    eng::Object& lock = scene.create(fmt::format("Lock{}", c), &card);
    // The middle of four rows: 80 - 1.5 * 78 = -37, halfway between 80 and -154.
    lock.setLocalPosition({0, kFirstRowY - 1.5f * kRowStep, 0});
    auto& cover = lock.add<eng::Panel>();
    // 322 high, so the cover reaches from 124 down to -198. The category buttons end at 130 and
    // stay clear of it, so another category can be picked while this one is locked.
    cover.size = {kSettingsCard.x - 60, 4 * kRowStep + 10};
    auto& shade = scene.create("Shade", &lock).add<eng::Sprite>(theme::kPanel);
    shade.size = cover.size;
    shade.sliced = true;
    shade.colour = {0.2f, 0.18f, 0.32f, 0.94f};
    kit::icon(scene, &lock, "Icon", theme::Icon::Lock, {0, 70}, 84);
    const Buy buy = kBuys[std::size_t(game)];
    // One price serves every category of every game. The handler passes just the category number,
    // not the price shown.
    kit::button(scene, &lock, "Buy", fmt::format("{}", shop::kCategoryPrice), {0, -50}, {240, 88},
                theme::Face::Go, theme::Icon::Coin)
        .addClick(
            fmt::format("buy{}GameSettings", gameName), [&m, buy, c] { (m.*buy)(std::to_string(c)); },
            std::to_string(c));
    locks.push_back(lock.ref());
  }
  // In game order again. The assignment replaces the controller's list, unlike the map lists
  // further down, which are appended to.
  std::vector<eng::Ref<eng::Object>>* lockLists[] = {
      &m.shop.tankSettings_LockObjects, &m.shop.sumoSettings_LockObjects, &m.shop.combatSettings_LockObjects};
  *lockLists[game] = std::move(locks);
  // The controller gets the panel's root, the card's parent, so that the whole panel is shown or
  // hidden and not just the card.
  eng::Ref<eng::Object>* panels[] = {&m.shop.tankMatchSettingsPanel, &m.shop.sumoMatchSettingsPanel,
                                     &m.shop.combatMatchSettingsPanel};
  *panels[game] = card.parent()->ref();

  eng::Label& note =
      kit::label(scene, &card, "Note", kit::TextKey{"shop.settings.note"}, {0, -268}, 26, {700, 40});
  note.colour = kTextColour;
  // Of the three games, tank alone gets a reset button.
  if (game == shop::kTank)
    kit::button(scene, &card, "Reset", kit::TextKey{"shop.reset"}, {kSettingsCard.x * 0.5f - 150, -262},
                {220, 72}, theme::Face::Secondary)
        .addClick("resetTankGameSettings", [&m] { m.resetTankGameSettings(); });
}

void buildInfoPanel(eng::Scene& scene, eng::Object& ui, MenuController& m) {
  eng::Object& card = shopPanel(scene, ui, "infoMatchSettingsPanel", {700, 440}, kInfoDepth);
  m.shop.infoMatchSettingsPanel = card.parent()->ref();
  title(scene, card, "shop.info.title", 160);
  eng::Label& text =
      kit::label(scene, &card, "Text", kit::TextKey{"shop.info.text"}, {0, 30}, 28, {600, 170});
  // Without wrapping, a translated text longer than 600 would not break into lines inside its box.
  text.wrap = true;
  text.colour = kTextColour;
  kit::button(scene, &card, "Ok", kit::TextKey{"panels.ok"}, {0, -150}, {240, 92}, theme::Face::Go)
      .addClick("infoMatchSettingsPanelClose", [&m] { m.infoMatchSettingsPanelClose(); });
}

// Meant for tank and combat only. Anything that is not tank goes into the combat fields and
// methods, while the names and text keys still follow the game number, so passing sumo would mix
// the two.
void buildMapPanel(eng::Scene& scene, eng::Object& ui, MenuController& m, int game) {
  const bool tanks = game == shop::kTank;
  const std::string word(kGameWords[std::size_t(game)]);
  const std::string gameName(shop::settingsGames()[std::size_t(game)].name);
  eng::Object& card = shopPanel(scene, ui, word + "MapSelectPanel", kMapCard, kMapDepth);
  (tanks ? m.shop.tankMapSelectPanel : m.shop.combatMapSelectPanel) = card.parent()->ref();
  title(scene, card, "shop.maps." + word, 280);
  eng::Object& balance = kit::goldCounter(scene, card, "Balance", {-kMapCard.x * 0.5f + 60, 280});
  // Added to the controller's list of gold texts, so each map shop contributes its own counter.
  m.economy.goldTextObjects.push_back(balance.ref());
  kit::iconButton(scene, &card, "Close", theme::Icon::Close, {kMapCard.x * 0.5f - 56, 280}, 84)
      .addClick(tanks ? "tankMapPanelClose" : "combatMapPanelClose",
                [&m, tanks] { tanks ? m.tankMapPanelClose() : m.combatMapPanelClose(); });

  // References to the controller's own lists, which the loop appends to. Building the same panel
  // twice would leave two sets of entries in them.
  auto& buttons = tanks ? m.shop.tankMapButtons : m.shop.combatMapButtons;
  auto& lockButtons = tanks ? m.shop.tankMapLockButtons : m.shop.combatMapLockButtons;
  eng::Object& grid = scene.create("Maps", &card);
  // Names and price buttons are kept out of the tiles: a tile is scaled to 3, and its scale
  // changes when chosen, which would enlarge the words too.
  eng::Object& words = scene.create("Names", &card);
  for (int map = 1; map <= shop::kLastMap; ++map) {
    const int column = (map - 1) % 3, line = (map - 1) / 3;
    const glm::vec2 at{(float(column) - 1) * kMapStep.x, kMapRowTop - float(line) * kMapStep.y};
    eng::Object& tile = scene.create(fmt::format("{}Map{}", word, map), &grid);
    tile.setLocalPosition({at, 0});
    tile.setLocalScale(glm::vec3(3));
    // The same picture for all six maps of a game, told apart by the tint below. The numbers are
    // the ids of the games' tiles on the home list.
    auto& picture = tile.add<eng::Sprite>(tilePicture(tanks ? 57 : 56));
    picture.size = kMapPicture;
    picture.colour = kMapTints[std::size_t(map - 1)];
    auto& press = tile.add<eng::Button>();
    // In the tile's own units, so the touch area grows with the picture and covers exactly what is
    // drawn.
    press.size = kMapPicture;
    press.pressScale = 0.96f;
    press.addClick(
        tanks ? "SelectTankMap" : "SelectCombatMap",
        [&m, tanks, map] {
          tanks ? m.SelectTankMap(std::to_string(map)) : m.SelectCombatMap(std::to_string(map));
          m.ButtonClickPlay();
        },
        std::to_string(map));
    eng::Object& frame = scene.create("selectedSprite", &tile);
    auto& badge = frame.add<eng::Sprite>(theme::iconSprite(theme::Icon::Star));
    // Also scaled by the tile: 22 becomes 66 on the card.
    badge.size = glm::vec2(22);
    badge.depth = 3;
    buttons.push_back(tile.ref());
    eng::Label& name =
        kit::label(scene, &words, fmt::format("Name{}", map), kit::TextKey{fmt::format("shop.map{}", map)},
                   at + glm::vec2(0, -104), 28, {280, 40});
    name.colour = kTextColour;
    // Free maps get no lock button, so the lock list is shorter than the button list: with map 2
    // the first one sold, its lock is at index 0 while its tile is at index 1.
    if (map < shop::kFirstSoldMap) continue;
    // The price list has an entry for every map, free ones included, hence map - 1. A list that is
    // too short shows 0 instead of being read past its end. The price is read once, here, so the
    // list must be filled before the panel is built.
    const int price = std::size_t(map - 1) < m.shop.tankMapGoldList.size()
                          ? m.shop.tankMapGoldList[std::size_t(map - 1)]
                          : 0;
    // Stands on the lower half of the picture, from 8 to 72 below its centre.
    eng::Button& lock = kit::button(scene, &words, fmt::format("Lock{}", map), fmt::format("{}", price),
                                    at + glm::vec2(0, -40), kLockPill, theme::Face::Go, theme::Icon::Lock);
    lock.addClick(
        fmt::format("buy{}GameMaps", gameName),
        [&m, tanks, map] {
          tanks ? m.buyTankGameMaps(std::to_string(map)) : m.buyCombatGameMaps(std::to_string(map));
        },
        std::to_string(map));
    lockButtons.push_back(lock.object().ref());
  }
  // Opens the settings over this shop, which can stay open underneath because its depth is lower.
  kit::button(scene, &card, "Settings", kit::TextKey{"shop.settings.open"}, {0, -282}, {340, 80},
              theme::Face::Secondary, theme::Icon::Gear)
      .addClick(tanks ? "TankMatchSettingsPanelOpen" : "CombatMatchSettingsPanelOpen",
                [&m, tanks] { tanks ? m.TankMatchSettingsPanelOpen() : m.CombatMatchSettingsPanelOpen(); });
}

/// A small map button on the game's tile, which opens that game's map shop.
void tileShopButton(eng::Scene& scene, MenuController& m, int id, bool tanks) {
  // Tiles are found by their id as a name. If the list or the tile does not exist yet, no button
  // is made and nothing reports it, so the home screen's list has to be built first.
  eng::Object* list = m.screens._234playersGamesScrollList.get();
  eng::Object* tile = list ? list->findChild(std::to_string(id)) : nullptr;
  if (!tile) return;
  eng::Button& open = kit::iconButton(scene, tile, "MapShopButton", theme::Icon::Cart, {-96, 44}, 76);
  open.addClick(tanks ? "tankMapPanelOpen" : "combatMapPanelOpen", [&m, tanks] {
    tanks ? m.tankMapPanelOpen() : m.combatMapPanelOpen();
    m.ButtonClickPlay();
  });
}

}  // namespace

// The one entry point of these panels. It reads the map prices and the home list from the
// controller, so both must be ready by then. Sumo gets a settings panel but no map shop.
void buildShopPanels(eng::Scene& scene, eng::Object& ui, game::MenuController& m) {
  buildMapPanel(scene, ui, m, shop::kTank);
  buildMapPanel(scene, ui, m, shop::kCombat);
  for (int game : {int(shop::kTank), int(shop::kSumo), int(shop::kCombat)})
    buildSettingsPanel(scene, ui, m, game);
  buildInfoPanel(scene, ui, m);
  tileShopButton(scene, m, 57, true);
  tileShopButton(scene, m, 56, false);
}

}  // namespace scenes::menu
