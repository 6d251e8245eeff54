// The match settings and map shops of the tank, sumo and combat games in the real menu: the map
// shops reached and bought from by touch, every buy charging only a locked, listed item, and the
// settings rows for the game types that the panels name.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/menu_controller.h"
#include "engine/platform/store.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/ui/controls.h"
#include "engine/ui/label.h"
#include "playtest/playtest.h"
#include "scenes/play_commands.h"

namespace {

using nlohmann::json;
using scenes::test::back;
using scenes::test::get;
using scenes::test::ok;
using scenes::test::pastFirstStart;
using scenes::test::press;
using scenes::test::pressable;
using scenes::test::set;

game::MenuController& menu(playtest::Playtest& p) { return *game::menuControllerOf(p.engine().scene()); }

TEST(MapShops, TheTankAndCombatMapsAreBoughtForGoldByTouch) {
  playtest::Playtest play(playtest::Options{});
  pastFirstStart(play);
  press(play, {{"calls", "homeMenu_234PlayersGo"}});
  for (const std::string game : {"tank", "combat"}) {
    SCOPED_TRACE(game);
    const std::string Game = game == "tank" ? "Tank" : "Combat";
    set(play, "currentGold_", 499);
    press(play, {{"calls", game + "MapPanelOpen"}});
    // Too little gold: the gold panel, and nothing is bought.
    press(play, {{"calls", "buy" + Game + "GameMaps"}, {"argument", "2"}});
    EXPECT_EQ(get(play, "currentGold_"), 499);
    EXPECT_EQ(get(play, game + "Map_2LockStatus"), 1);
    EXPECT_TRUE(pressable(play).contains("inGoldPanelClose"));
    press(play, {{"calls", "inGoldPanelClose"}});

    // Exactly the price: bought, the lock gone, the count up, 0 left.
    set(play, "currentGold_", 500);
    press(play, {{"calls", "buy" + Game + "GameMaps"}, {"argument", "2"}});
    EXPECT_EQ(get(play, "currentGold_"), 0);
    EXPECT_EQ(get(play, game + "Map_2LockStatus"), 0);
    EXPECT_EQ(get(play, game + "MapBoughtCount"), 1);
    EXPECT_FALSE(
        play.handle({{"cmd", "press"}, {"calls", "buy" + Game + "GameMaps"}, {"argument", "2"}})["ok"]);
    // A map is chosen whatever its lock.
    press(play, {{"calls", "Select" + Game + "Map"}, {"argument", "5"}});
    EXPECT_EQ(get(play, game == "tank" ? "_1Player_Id_Map" : "combatGameMap"), "5");
    // The map shop leads on to the game's settings. Back closes the map shop first, as its row
    // comes first, then the settings.
    press(play, {{"calls", Game + "MatchSettingsPanelOpen"}});
    back(play);
    EXPECT_FALSE(pressable(play).contains(game + "MapPanelClose"));
    EXPECT_TRUE(pressable(play).contains(Game + "MatchSettingsPanelClose"));
    back(play);
    EXPECT_FALSE(pressable(play).contains(Game + "MatchSettingsPanelClose"));
  }
}

TEST(MapShops, OnlyALockedListedMapOrCategoryIsEverChargedFor) {
  playtest::Playtest play(playtest::Options{});
  pastFirstStart(play);
  game::MenuController& m = menu(play);
  m.tankMapPanelOpen();
  set(play, "currentGold_", 100000);
  // Map 1 is free, 7 and the rest name no map, and a bought map is not sold again.
  set(play, "tankMap_4LockStatus", 0);
  for (const char* id : {"1", "7", "0", "-2", "", "x", "3x", "4"}) m.buyTankGameMaps(id);
  EXPECT_EQ(get(play, "currentGold_"), 100000);
  EXPECT_EQ(play.engine().store().getInt("tankMapBoughtCount"), 0);

  m.choice.gameType = "Sumos";
  m.SumoMatchSettingsPanelOpen();
  for (const char* id : {"4", "0", "", "one"}) m.buySumoGameSettings(id);
  EXPECT_EQ(get(play, "currentGold_"), 100000);
  m.buySumoGameSettings("3");
  m.buySumoGameSettings("3");
  EXPECT_EQ(get(play, "currentGold_"), 100000 - 200);
  EXPECT_EQ(get(play, "sumoSettings_3LockStatus"), 0);
  // A closed panel sells nothing.
  m.CombatMatchSettingsPanelClose();
  m.buyCombatGameSettings("1");
  EXPECT_EQ(get(play, "combatSettings_1LockStatus"), 1);
}

TEST(MapShops, AMapPanelHighlightsTheCurrentMapAndNothingForAnEmptyOne) {
  playtest::Playtest play(playtest::Options{});
  pastFirstStart(play);
  game::MenuController& m = menu(play);
  auto chosen = [&m] {
    std::vector<int> maps;
    for (std::size_t i = 0; i < m.shop.combatMapButtons.size(); ++i)
      if (m.shop.combatMapButtons[i]->localScale().x > 3.1f) maps.push_back(int(i) + 1);
    return maps;
  };
  ASSERT_EQ(m.choice.gameMap, "");
  m.combatMapPanelOpen();
  EXPECT_TRUE(chosen().empty());
  m.SelectCombatMap("3");
  EXPECT_EQ(chosen(), std::vector<int>{3});
  m.UpdateCombatMapPanel("9");
  EXPECT_TRUE(chosen().empty());
}

TEST(MatchSettings, TheRowsWorkForTheGameTypesThePanelsName) {
  playtest::Playtest play(playtest::Options{});
  set(play, "gameType", "Tanks");
  pastFirstStart(play);
  game::MenuController& m = menu(play);
  eng::Scene& scene = play.engine().scene();
  // Found by name only while shown.
  auto slider = [&scene](const std::string& holder, const std::string& bar) {
    eng::Object* row = scene.find(holder);
    return row ? row->findChild(bar) : nullptr;
  };
  m.TankMatchSettingsPanelOpen();
  ok(play, {{"cmd", "run"}, {"seconds", 1}});
  // Category 1 shows its four sliders, locked; the other categories' rows stay hidden.
  EXPECT_TRUE(pressable(play).contains("buyTankGameSettings"));
  EXPECT_NE(slider("setTank3Speed", "tankSpeedBar"), nullptr);
  EXPECT_EQ(slider("setTank3Rotate", "tankRotateBar"), nullptr);

  // Slot 3 of the speed moves element 2 alone.
  set(play, "tankForwardSpeed", json::array({0.1, 0.2, 0.3, 0.4}));
  m.UpdateTankMatchSettings("1");
  eng::Object* bar = slider("setTank3Speed", "tankSpeedBar");
  ASSERT_NE(bar, nullptr);
  bar->get<eng::Slider>()->set(0.9f, true);
  const std::vector<float> speeds = play.engine().store().getFloats("tankForwardSpeed");
  EXPECT_EQ(speeds, (std::vector<float>{0.1f, 0.2f, 0.9f, 0.4f}));

  // The word under a slider: slow below 0.4, normal to 0.6, fast from there; outside 0..1 nothing.
  struct Case {
    float value;
    const char* lit;
  };
  for (const Case c : {Case{0, "slowText"}, Case{0.39f, "slowText"}, Case{0.4f, "normalText"},
                       Case{0.6f, "fastText"}, Case{1, "fastText"}, Case{1.5f, "fastText"}}) {
    m.SetGameSettingsLabel(bar, c.value);
    for (const char* word : {"slowText", "normalText", "fastText"})
      EXPECT_EQ(bar->findChild(word)->get<eng::Label>()->colour.x == 1.0f, std::string(word) == c.lit)
          << c.value << " " << word;
  }

  m.resetTankGameSettings();
  EXPECT_EQ(play.engine().store().getFloats("tankReloadTime"), (std::vector<float>(4, 0.5f)));
  EXPECT_EQ(bar->findChild("Label")->get<eng::Label>()->text(), "50%");

  // The real scene name leaves the panel with its category buttons alone.
  m.TankMatchSettingsPanelClose();
  m.choice.gameType = "_234Players_Map_3_Tanks";
  m.TankMatchSettingsPanelOpen();
  EXPECT_EQ(slider("setTank1Speed", "tankSpeedBar"), nullptr);
  EXPECT_FALSE(pressable(play).contains("buyTankGameSettings"));
}

}  // namespace
