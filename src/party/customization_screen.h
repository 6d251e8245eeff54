#pragma once
// The item selection screen: each of the four players picks one item per category (a colour, a
// hat, …). Locked items are bought with gold through the menu's level and gold check; unlocks are
// shared by the four players, choices are each player's own, and no two players hold one colour:
// taking a colour that another player holds swaps the two.
//
// All that lasts is in the store, as strings: `customization<type>` lists the unlocked ids of a
// category ("1,2,3,4"), `PlayerSelect<player><type>` holds a player's choice ("3"). The screen
// reads them again at every switch of player or category, so it never shows a stale state.
//
// The parts, from the top: the screen (one), a player's part (four), a player's category (one per
// category the screen offers), the item buttons; and the tabs (`CustomizationSlider`), which are
// also the category lists' markers.
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"

namespace game {

class MenuController;
class CustomizationController;
class CustomizationScreenController;

/// The item categories, by the number that their keys carry.
enum class customizationType : int {
  hat = 1,
  color = 2,
  tank = 3,
  car = 4,
  particle = 5,
  accesories = 6,
  motorcycle = 7
};
inline constexpr int kFirstCustomizationType = 1, kLastCustomizationType = 7;
inline constexpr int kColorType = static_cast<int>(customizationType::color);

/// `customization<type>`: the unlocked ids of a category, shared by the four players.
std::string unlockedItemsKey(int type);
/// `PlayerSelect<player><type>`: a player's choice in a category.
std::string playerSelectKey(int player, int type);
/// What a player holds in a category before choosing: its own number among the colours.
int defaultSelection(int player, int type);
/// A decimal id written as the screen writes it (no sign, no spaces), or none.
std::optional<int> parseItemId(std::string_view text);

/// One item button.
class CustomizationItem : public eng::Cloneable<CustomizationItem> {
 public:
  std::function<void(int itemID)> _unlockCompleted;
  std::function<void(CustomizationItem& item)> _selectTriggered;
  std::function<bool(int level, int price)> _priceCheck;  // true once paid
  int itemID = 0;
  int priceTag = 0;  // gold
  int levelTag = 0;  // the lowest level that may buy it
  eng::Ref<eng::Object> lockUI, selectUI;
  std::vector<eng::Ref<eng::Label>> priceTexts, levelTexts;
  eng::Ref<eng::Sprite> colorSprite;  // the swatch, colour category only
  bool lockStatus = true;             // locked

  /// Writes the price and the level into their labels.
  void start() override;
  /// Selects the item, or tries to buy it: once bought it is open but not yet chosen.
  void buttonUse();
};

/// One category of one player: its items and the ids unlocked as last read.
class CustomizationCategory : public eng::Cloneable<CustomizationCategory> {
 public:
  eng::Ref<CustomizationController> _controller;
  int type = kColorType;
  std::vector<eng::Ref<CustomizationItem>> itemList;
  std::vector<int> unlockedItems;

  /// Wires the items to this category and the menu's price check, paints the colour swatches,
  /// then reads the locks and the selection.
  void initialize();
  void checkLockStatus();
  void checkSelected();
  void selectItem(CustomizationItem& _selectedItem);
  void unlockItem(int itemID);
  void Reset();
  CustomizationItem* findByID(int _id) const;

 private:
  std::string warnedList_;  // the last list whose bad entries were logged
};

/// One player's part of the screen.
class CustomizationController : public eng::Cloneable<CustomizationController> {
 public:
  int playerNo = 1;
  std::vector<eng::Ref<CustomizationCategory>> categoryList;
  eng::Ref<CustomizationScreenController> _mainController;
  eng::Ref<MenuController> _menuController;

  /// Finds the menu, writes the missing keys' defaults and sets up every category.
  void init();
  /// Stores the choice; for colours, a player who holds that colour takes this player's old one.
  void saveSelectData(int _itemID, int _type);
  /// The stored choice of `_type`; a choice that is no id reads as the default.
  int getSelectedItem(int _type) const;
};

/// A tab: a player's category list carries one too, naming the list's category.
class CustomizationSlider : public eng::Cloneable<CustomizationSlider> {
 public:
  int playerNo = 1;
  int sliderType = kColorType;
  eng::Ref<CustomizationScreenController> _screenController;
  /// The category tab's press: opens its category for the player being edited.
  void buttonUse();
};

/// The screen.
class CustomizationScreenController : public eng::Cloneable<CustomizationScreenController> {
 public:
  std::array<eng::Ref<CustomizationController>, 4> playerControllers{};  // player 1 first
  /// `player1Sliders` .. `player4Sliders`: each player's category lists, each with a slider.
  std::array<std::vector<eng::Ref<eng::Object>>, 4> playerSliders{};
  std::vector<eng::Ref<eng::Object>> playerButtonIndicators;  // the highlight of player n's tab at n - 1
  std::vector<eng::Ref<eng::Object>> typeButtonIndicators;
  std::array<eng::Ref<eng::Sprite>, 4> playerSelectionButtons{};  // drawn in the players' colours
  int activePlayerID = 1;
  int activeType = kColorType;
  std::vector<eng::Ref<eng::Object>> openSliders;

  /// The screen's creation: every player's part, the first category highlight, player 1.
  void awake() override;
  void openPlayerSlider(CustomizationController& _playerController);
  void openSlider(int _sliderType);
  void resetTypeIndicators(eng::Object* _obj);
  void closeAllSliders();
  /// The player tabs take the players' stored colours.
  void swapColors();
};

}  // namespace game
