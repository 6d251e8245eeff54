// The item selection screen on a small stand of its own: the first start's keys, the colour swap,
// buying through the menu's level and gold check, and stored lists and choices that are no ids.
#include "party/customization_screen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <string>

#include <fmt/format.h>

#include "app/menu_controller.h"
#include "common/keys.h"
#include "engine/platform/store.h"
#include "engine/scene/object.h"
#include "party/customization_color_data.h"
#include "playtest/playtest.h"

namespace game {
namespace {

constexpr int kHat = static_cast<int>(customizationType::hat);
constexpr int kColours = 6, kHats = 3;
constexpr int kPrice = 100, kLevel = 3;

/// Four players with a colour list (1 to 6) and a hat list (1 to 3); locked items cost 100 gold
/// from level 3. A swatch is the first child of the item's first child; the marks come next.
void buildStand(eng::Scene& scene) {
  scene.create(std::string(MenuController::kObjectName)).add<MenuController>();
  eng::Object& screenObject = scene.create("Screen");
  auto& screen = screenObject.add<CustomizationScreenController>();
  for (int player = 1; player <= 4; ++player) {
    eng::Object& tab = scene.create(fmt::format("Tab{}", player));
    screen.playerSelectionButtons[static_cast<std::size_t>(player - 1)] =
        tab.add<eng::Sprite>().object().getRef<eng::Sprite>();
    screen.playerButtonIndicators.push_back(scene.create(fmt::format("TabMark{}", player)).ref());
    eng::Object& part = scene.create(fmt::format("Player{}", player));
    auto& controller = part.add<CustomizationController>();
    controller.playerNo = player;
    screen.playerControllers[static_cast<std::size_t>(player - 1)] = part.getRef<CustomizationController>();
    for (int type : {kColorType, kHat}) {
      eng::Object& list = scene.create(fmt::format("Player{}List{}", player, type));
      auto& slider = list.add<CustomizationSlider>();
      slider.playerNo = player;
      slider.sliderType = type;
      auto& category = list.add<CustomizationCategory>();
      category.type = type;
      for (int id = 1; id <= (type == kColorType ? kColours : kHats); ++id) {
        eng::Object& o = scene.create(fmt::format("Item{}", id), &list);
        scene.create("Swatch", &scene.create("Frame", &o)).add<eng::Sprite>();
        auto& item = o.add<CustomizationItem>();
        item.itemID = id;
        item.priceTag = kPrice;
        item.levelTag = kLevel;
        item.lockUI = scene.create("Lock", &o).ref();
        item.selectUI = scene.create("Selected", &o).ref();
        category.itemList.push_back(o.getRef<CustomizationItem>());
      }
      list.setActive(false);
      screen.playerSliders[static_cast<std::size_t>(player - 1)].push_back(list.ref());
      controller.categoryList.push_back(list.getRef<CustomizationCategory>());
    }
  }
  for (int type : {kColorType, kHat})
    screen.typeButtonIndicators.push_back(scene.create(fmt::format("TypeMark{}", type)).ref());
}

class ItemSelection : public ::testing::Test {
 protected:
  /// The stand, loaded on a store that holds `before`.
  void open(const std::vector<std::pair<std::string, std::string>>& before = {}) {
    playtest::Options o;
    o.scenes = {{"menu", [](eng::Scene&) {}}, {"stand", buildStand}};
    play_ = std::make_unique<playtest::Playtest>(o);
    for (const auto& [key, value] : before) store().setString(key, value);
    scene().load("stand");
    play_->engine().runFrame(false);
  }
  eng::Scene& scene() { return play_->engine().scene(); }
  eng::Store& store() { return play_->engine().store(); }
  std::string get(const std::string& key) { return store().getString(key); }
  CustomizationScreenController& screen() {
    return *scene().find("Screen")->get<CustomizationScreenController>();
  }
  CustomizationController& player(int n) {
    return *screen().playerControllers[static_cast<std::size_t>(n - 1)];
  }
  /// A player's list: the colours first, then the hats.
  eng::Object& list(int player, int type) {
    return *screen().playerSliders[static_cast<std::size_t>(player - 1)][type == kColorType ? 0 : 1];
  }
  CustomizationItem& item(int player, int type, int id) {
    return *list(player, type).findChild(fmt::format("Item{}", id))->get<CustomizationItem>();
  }
  bool shown(const eng::Ref<eng::Object>& o) { return o && o->activeSelf(); }
  glm::vec4 tabColour(int n) {
    return screen().playerSelectionButtons[static_cast<std::size_t>(n - 1)]->colour;
  }

  std::unique_ptr<playtest::Playtest> play_;
};

TEST_F(ItemSelection, TheFirstStartOpensFourColoursAndItemOneAndGivesEachPlayerItsOwnColour) {
  open();
  EXPECT_EQ(get("customization2"), "1,2,3,4");
  for (int type : {1, 3, 4, 5, 6, 7}) EXPECT_EQ(get(fmt::format("customization{}", type)), "1") << type;
  for (int p = 1; p <= 4; ++p) {
    EXPECT_EQ(get(fmt::format("PlayerSelect{}2", p)), std::to_string(p));
    EXPECT_EQ(get(fmt::format("PlayerSelect{}1", p)), "1");
    EXPECT_EQ(tabColour(p), CustomizationColorData::getColorData(p));
  }
  // Player 1's colour list is the one open, on its own colour; the colours 5 and 6 are locked.
  EXPECT_TRUE(list(1, kColorType).activeSelf());
  EXPECT_FALSE(list(1, kHat).activeSelf());
  EXPECT_FALSE(list(2, kColorType).activeSelf());
  EXPECT_TRUE(shown(item(1, kColorType, 1).selectUI));
  EXPECT_FALSE(item(1, kColorType, 4).lockStatus);
  EXPECT_TRUE(item(1, kColorType, 5).lockStatus);
  EXPECT_EQ(item(1, kColorType, 3).colorSprite->colour, CustomizationColorData::getColorData(3));
  EXPECT_EQ(player(2).getSelectedItem(kColorType), 2);
}

TEST_F(ItemSelection, TakingAColourThatAnotherPlayerHoldsSwapsTheTwo) {
  open();
  screen().openPlayerSlider(player(3));
  EXPECT_EQ(screen().activePlayerID, 3);
  item(3, kColorType, 1).buttonUse();
  EXPECT_EQ(get("PlayerSelect12"), "3");
  EXPECT_EQ(get("PlayerSelect32"), "1");
  EXPECT_EQ(tabColour(1), CustomizationColorData::getColorData(3));
  EXPECT_EQ(tabColour(3), CustomizationColorData::getColorData(1));
  // The colour it holds already: nothing changes.
  item(3, kColorType, 1).buttonUse();
  EXPECT_EQ(get("PlayerSelect12"), "3");
  EXPECT_EQ(get("PlayerSelect32"), "1");
  // A hat is a player's own: two may wear the same one.
  store().setString("customization1", "1,2");
  screen().openSlider(kHat);
  item(3, kHat, 2).buttonUse();
  EXPECT_EQ(get("PlayerSelect31"), "2");
  EXPECT_EQ(get("PlayerSelect11"), "1");
}

TEST_F(ItemSelection, ABoughtItemOpensForAllPlayersAndIsChosenOnlyByAFurtherPress) {
  open();
  MenuController& menu = *menuControllerOf(scene());
  struct Case {
    int level, gold;
    bool paid;
    bool levelPanel, goldPanel;
  };
  for (const Case& c :
       {Case{kLevel - 1, 500, false, true, false}, Case{kLevel, kPrice - 1, false, false, true},
        Case{kLevel, 500, true, false, false}}) {
    menu.flags = {};
    store().set(keys::sonLevelDegeri, c.level);
    store().set(keys::currentGold_, c.gold);
    item(2, kColorType, 5).buttonUse();
    EXPECT_EQ(get("customization2"), c.paid ? "1,2,3,4,5" : "1,2,3,4") << c.level << " " << c.gold;
    EXPECT_EQ(store().get(keys::currentGold_), c.paid ? c.gold - kPrice : c.gold);
    EXPECT_EQ(menu.flags.inInsuffLevelOpenFlag, c.levelPanel);
    EXPECT_EQ(menu.flags.inClickGoldOpenFlag, c.goldPanel);
    EXPECT_EQ(item(2, kColorType, 5).lockStatus, !c.paid);
  }
  EXPECT_EQ(get("PlayerSelect22"), "2");
  EXPECT_FALSE(shown(item(2, kColorType, 5).selectUI));
  item(2, kColorType, 5).buttonUse();
  EXPECT_EQ(get("PlayerSelect22"), "5");
  // The other players' lists open it at their next switch.
  screen().openPlayerSlider(player(4));
  EXPECT_FALSE(item(4, kColorType, 5).lockStatus);
}

TEST_F(ItemSelection, ListEntriesAndChoicesThatAreNoIdsAreSkippedOrTakeTheDefault) {
  struct Case {
    std::vector<std::pair<std::string, std::string>> stored;
    std::vector<int> open;               // the colours unlocked on player 1's list
    std::array<std::string, 4> colours;  // PlayerSelect12 .. 42 afterwards
  };
  const Case cases[] = {
      {{{"customization2", "1,x,3,,6"}}, {1, 3, 6}, {"1", "2", "3", "4"}},
      {{{"customization2", ""}}, {}, {"1", "2", "3", "4"}},
      // A choice that is no colour takes the player's own, or the first free one when it is held.
      {{{"PlayerSelect22", "zwei"}, {"PlayerSelect32", "25"}}, {1, 2, 3, 4}, {"1", "2", "3", "4"}},
      {{{"PlayerSelect12", "2"}, {"PlayerSelect22", " 2"}}, {1, 2, 3, 4}, {"2", "1", "3", "4"}},
  };
  for (const Case& c : cases) {
    open(c.stored);
    for (int id = 1; id <= kColours; ++id)
      EXPECT_EQ(item(1, kColorType, id).lockStatus, std::ranges::count(c.open, id) == 0) << id;
    for (int p = 1; p <= 4; ++p) EXPECT_EQ(get(fmt::format("PlayerSelect{}2", p)), c.colours[p - 1]) << p;
  }
  // The screen goes on working: a purchase writes the list again from the ids it could read.
  open({{"customization2", "1,x,3"}, {"PlayerSelect11", "hat"}});
  EXPECT_EQ(get("PlayerSelect11"), "1");
  store().set(keys::sonLevelDegeri, kLevel);
  store().set(keys::currentGold_, kPrice);
  item(1, kColorType, 4).buttonUse();
  EXPECT_EQ(get("customization2"), "1,3,4");
}

}  // namespace
}  // namespace game
