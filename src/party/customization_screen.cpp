/*
 * Runs the item selection screen on top of the string store, which carries the state between its
 * parts. The screen's awake links each player's part to itself and calls init, which writes
 * missing defaults before the categories wire their items and read locks and choices. A press on
 * an open item goes through selectItem to saveSelectData, which stores the choice and, for
 * colours, repaints the player tabs; a press on a locked one goes through the menu's price check
 * to unlockItem. Switching player or category hides the open list, shows another and reads the
 * store again.
 */
#include "party/customization_screen.h"

#include <algorithm>
#include <charconv>

#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include "app/menu_controller.h"
#include "engine/platform/store.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "party/customization_color_data.h"

namespace game {
namespace {

constexpr int kPlayers = 4;
// These lists cover what defaultSelection gives out: colours 1 to 4 are the four players' own
// numbers, and item 1 is the default in the other categories. Change one side and a player could
// start with a locked item.
constexpr std::string_view kOpenColours = "1,2,3,4", kOpenOthers = "1";

eng::Store& storeOf(const eng::Component& c) { return *c.scene().services().store; }

void show(const eng::Ref<eng::Object>& ref, bool on) {
  if (eng::Object* o = ref.get()) o->setActive(on);
}

bool validPlayer(int player) { return player >= 1 && player <= kPlayers; }

/// The ids of a stored list; an entry that is no id is left out.
std::vector<int> parseList(const std::string& list, bool& bad) {
  std::vector<int> ids;
  bad = false;
  std::size_t from = 0;
  // The test includes the end of the string, so an empty last entry is looked at too. "1,3," gives
  // the ids 1 and 3 and sets bad, "1,2x,3" gives the same, and an empty list gives no ids and sets
  // bad.
  while (from <= list.size()) {
    const std::size_t comma = std::min(list.find(',', from), list.size());
    if (const std::optional<int> id = parseItemId(std::string_view(list).substr(from, comma - from)))
      ids.push_back(*id);
    else
      bad = true;
    from = comma + 1;
  }
  return ids;
}

std::string joined(const std::vector<int>& ids) { return fmt::format("{}", fmt::join(ids, ",")); }

/// A stored choice that names an item: any id, and for colours one of the table's.
std::optional<int> storedChoice(const eng::Store& store, int player, int type) {
  const std::optional<int> id = parseItemId(store.getString(playerSelectKey(player, type)));
  if (!id || (type == kColorType && (*id < 1 || *id > CustomizationColorData::kCount))) return std::nullopt;
  return id;
}

}  // namespace

std::string unlockedItemsKey(int type) { return fmt::format("customization{}", type); }
// Player 1's colour is under "PlayerSelect12". Nothing separates the two numbers, so keys stay
// distinct only while both have one digit: player 1 with type 12 and player 11 with type 2 would
// meet in one key.
std::string playerSelectKey(int player, int type) { return fmt::format("PlayerSelect{}{}", player, type); }

int defaultSelection(int player, int type) { return type == kColorType ? player : 1; }

std::optional<int> parseItemId(std::string_view text) {
  int id = 0;
  const char* end = text.data() + text.size();
  const auto [at, error] = std::from_chars(text.data(), end, id);
  // from_chars skips no spaces and takes no plus sign, and it reports a number too large for int
  // as an error. Comparing the stop position with the end rejects text such as "2x", where a
  // number is read but something is left over.
  if (text.empty() || error != std::errc() || at != end || id < 0) return std::nullopt;
  return id;
}

// --- The item ---------------------------------------------------------------------------------

void CustomizationItem::start() {
  for (const auto& label : priceTexts)
    if (eng::Label* l = label.get()) l->setText(std::to_string(priceTag));
  for (const auto& label : levelTexts)
    if (eng::Label* l = label.get()) l->setText(std::to_string(levelTag));
}

void CustomizationItem::buttonUse() {
  // After a purchase, unlockItem leads to checkLockStatus, which clears lockStatus, so the next
  // press takes this branch and selects the item.
  if (!lockStatus) {
    if (_selectTriggered) _selectTriggered(*this);
    return;
  }
  // A refused purchase changes nothing here: the menu's panel says why.
  if (_priceCheck && _priceCheck(levelTag, priceTag) && _unlockCompleted) _unlockCompleted(itemID);
}

// --- A player's category ----------------------------------------------------------------------

void CustomizationCategory::initialize() {
  // The callbacks capture references and test them at each press instead of capturing this.
  // Without a menu the price check answers false, so locked items stay locked.
  const eng::Ref<CustomizationCategory> self = object().getRef<CustomizationCategory>();
  CustomizationController* player = _controller.get();
  MenuController* menu = player ? player->_menuController.get() : nullptr;
  const eng::Ref<MenuController> menuRef =
      menu ? menu->object().getRef<MenuController>() : eng::Ref<MenuController>();
  for (const auto& ref : itemList) {
    CustomizationItem* item = ref.get();
    if (!item) continue;
    item->_unlockCompleted = [self](int id) {
      if (self) self->unlockItem(id);
    };
    item->_selectTriggered = [self](CustomizationItem& chosen) {
      if (self) self->selectItem(chosen);
    };
    item->_priceCheck = [menuRef](int level, int price) {
      return menuRef && menuRef->checkLevel(level, price);
    };
    if (type != kColorType) continue;
    // The swatch is the first child of the item's first child.
    const eng::Object* frame =
        item->object().children().empty() ? nullptr : item->object().children().front().get();
    eng::Object* swatch = frame && !frame->children().empty() ? frame->children().front().get() : nullptr;
    if (eng::Sprite* sprite = swatch ? swatch->get<eng::Sprite>() : nullptr) {
      sprite->colour = CustomizationColorData::getColorData(item->itemID);
      item->colorSprite = swatch->getRef<eng::Sprite>();
    }
  }
  checkLockStatus();
  checkSelected();
}

// This only opens items: one whose id is missing from the list keeps the lock state it had. It
// runs at every switch, so the last faulty list is remembered and logged once rather than each
// time.
void CustomizationCategory::checkLockStatus() {
  const std::string list = storeOf(*this).getString(unlockedItemsKey(type));
  bool bad = false;
  unlockedItems = parseList(list, bad);
  if (bad && list != warnedList_) {
    spdlog::error("Input has an value that cannot be parsed to int. Check ID's ({} = \"{}\")",
                  unlockedItemsKey(type), list);
    warnedList_ = list;
  }
  for (const auto& ref : itemList)
    if (CustomizationItem* item = ref.get())
      if (std::ranges::find(unlockedItems, item->itemID) != unlockedItems.end()) {
        item->lockStatus = false;
        show(item->lockUI, false);
      }
}

// This is more than a display refresh: selectItem also saves the id it is given, so a choice that
// was unreadable is replaced in the store by its fallback. If no item has the id, highlights and
// store stay as they are.
void CustomizationCategory::checkSelected() {
  const CustomizationController* player = _controller.get();
  if (!player) return;
  const int id = player->getSelectedItem(type);
  for (const auto& ref : itemList)
    if (CustomizationItem* item = ref.get(); item && item->itemID == id) selectItem(*item);
}

void CustomizationCategory::selectItem(CustomizationItem& _selectedItem) {
  for (const auto& ref : itemList)
    if (CustomizationItem* item = ref.get()) show(item->selectUI, false);
  show(_selectedItem.selectUI, true);
  if (CustomizationController* player = _controller.get()) player->saveSelectData(_selectedItem.itemID, type);
}

// The whole list is written back from the ids last read, so entries that could not be parsed
// disappear from the store with the next purchase. checkLockStatus then reads the new list and
// opens the item.
void CustomizationCategory::unlockItem(int itemID) {
  unlockedItems.push_back(itemID);
  storeOf(*this).setString(unlockedItemsKey(type), joined(unlockedItems));
  checkLockStatus();
}

void CustomizationCategory::Reset() {
  checkLockStatus();
  checkSelected();
}

CustomizationItem* CustomizationCategory::findByID(int _id) const {
  for (const auto& ref : itemList)
    if (CustomizationItem* item = ref.get(); item && item->itemID == _id) return item;
  return nullptr;
}

// --- A player's part --------------------------------------------------------------------------

void CustomizationController::init() {
  eng::Scene& sc = scene();
  eng::Store& store = *sc.services().store;
  if (MenuController* menu = menuControllerOf(sc)) _menuController = menu->object().getRef<MenuController>();
  // The defaults of all four players are written before any category is initialized, because
  // reading or saving one player's colour looks at the other players' choices. Existing keys are
  // left alone.
  for (const auto& ref : categoryList)
    if (const CustomizationCategory* category = ref.get())
      for (int player = 1; player <= kPlayers; ++player) {
        const std::string key = playerSelectKey(player, category->type);
        if (!store.has(key)) store.setString(key, std::to_string(defaultSelection(player, category->type)));
      }
  for (int type = kFirstCustomizationType; type <= kLastCustomizationType; ++type)
    if (!store.has(unlockedItemsKey(type)))
      store.setString(unlockedItemsKey(type), std::string(type == kColorType ? kOpenColours : kOpenOthers));
  const eng::Ref<CustomizationController> self = object().getRef<CustomizationController>();
  for (const auto& ref : categoryList)
    if (CustomizationCategory* category = ref.get()) {
      // Has to be set before initialize, which reaches the menu and the player's stored choice
      // through it.
      category->_controller = self;
      category->initialize();
    }
}

int CustomizationController::getSelectedItem(int _type) const {
  const eng::Store& store = storeOf(*this);
  if (const std::optional<int> id = storedChoice(store, playerNo, _type)) return *id;
  if (_type != kColorType) return defaultSelection(playerNo, _type);
  // A colour that is no colour: the player's own, unless another player holds it; then the first
  // that nobody holds, so that no two players share one.
  auto heldByOther = [&](int colour) {
    for (int p = 1; p <= kPlayers; ++p)
      if (p != playerNo && storedChoice(store, p, kColorType) == colour) return true;
    return false;
  };
  const int own = defaultSelection(playerNo, kColorType);
  if (!heldByOther(own)) return own;
  // Say player 2's entry is unreadable while players 1, 3 and 4 hold colours 2, 3 and 4: its own
  // colour 2 is taken, so the search returns 1. Three others can hold at most three of the twenty
  // colours, so a free one is always found here.
  for (int colour = 1; colour <= CustomizationColorData::kCount; ++colour)
    if (!heldByOther(colour)) return colour;
  return own;
}

void CustomizationController::saveSelectData(int _itemID, int _type) {
  eng::Store& store = storeOf(*this);
  const std::string key = playerSelectKey(playerNo, _type);
  if (_type != kColorType) {
    store.setString(key, std::to_string(_itemID));
    return;
  }
  // Read before anything is written, since afterwards it would return the new colour. If player 1
  // holds 1 and takes 3 from player 3, old is 1: player 3 is stored with 1, then player 1 with 3.
  const int old = getSelectedItem(kColorType);
  for (int p = 1; p <= kPlayers; ++p)
    if (p != playerNo && storedChoice(store, p, kColorType) == _itemID)
      store.setString(playerSelectKey(p, kColorType), std::to_string(old));
  store.setString(key, std::to_string(_itemID));
  if (CustomizationScreenController* screen = _mainController.get()) screen->swapColors();
}

// --- The tabs and the screen ------------------------------------------------------------------

void CustomizationSlider::buttonUse() {
  if (CustomizationScreenController* screen = _screenController.get()) screen->openSlider(sliderType);
}

void CustomizationScreenController::awake() {
  const eng::Ref<CustomizationScreenController> self = object().getRef<CustomizationScreenController>();
  for (const auto& ref : playerControllers)
    if (CustomizationController* player = ref.get()) {
      // Set before init, because setting up a colour category already saves its selection and
      // repaints the tabs through this reference.
      player->_mainController = self;
      player->init();
    }
  for (const auto& indicator : typeButtonIndicators) show(indicator, false);
  if (!typeButtonIndicators.empty()) show(typeButtonIndicators.front(), true);
  if (CustomizationController* first = playerControllers.front().get()) openPlayerSlider(*first);
}

void CustomizationScreenController::openPlayerSlider(CustomizationController& _playerController) {
  closeAllSliders();
  for (const auto& indicator : playerButtonIndicators) show(indicator, false);
  for (const auto& ref : _playerController.categoryList)
    if (CustomizationCategory* category = ref.get()) {
      category->checkLockStatus();
      category->checkSelected();
    }
  // A playerNo of 0 wraps to a huge index here, so the size test below rejects it as it does one
  // that is too high.
  const auto tab = static_cast<std::size_t>(_playerController.playerNo - 1);
  if (tab < playerButtonIndicators.size()) show(playerButtonIndicators[tab], true);
  if (validPlayer(_playerController.playerNo)) activePlayerID = _playerController.playerNo;
  // Comes after activePlayerID is set, since openSlider picks the list by it. Passing activeType
  // keeps the same category open when the player changes.
  openSlider(activeType);
}

void CustomizationScreenController::openSlider(int _sliderType) {
  closeAllSliders();
  activeType = _sliderType;
  if (!validPlayer(activePlayerID)) return;
  for (const auto& ref : playerSliders[static_cast<std::size_t>(activePlayerID - 1)]) {
    eng::Object* list = ref.get();
    const CustomizationSlider* slider = list ? list->get<CustomizationSlider>() : nullptr;
    if (!slider || slider->sliderType != _sliderType) continue;
    // closeAllSliders hides just the lists recorded here, so a list shown without being added
    // would stay on screen.
    openSliders.push_back(ref);
    list->setActive(true);
    break;
  }
  // Another player may have bought an item or swapped colours since this player's categories were
  // last read, so locks and choice are read again.
  if (CustomizationController* player = playerControllers[static_cast<std::size_t>(activePlayerID - 1)].get())
    for (const auto& ref : player->categoryList)
      if (CustomizationCategory* category = ref.get()) {
        category->checkLockStatus();
        category->checkSelected();
      }
}

// openSlider does not touch these highlights, so they move only through this call. With null they
// all stay off.
void CustomizationScreenController::resetTypeIndicators(eng::Object* _obj) {
  for (const auto& indicator : typeButtonIndicators) show(indicator, false);
  if (_obj) _obj->setActive(true);
}

void CustomizationScreenController::closeAllSliders() {
  for (const auto& ref : openSliders) show(ref, false);
  openSliders.clear();
}

void CustomizationScreenController::swapColors() {
  const eng::Store& store = storeOf(*this);
  for (int player = 1; player <= kPlayers; ++player)
    if (eng::Sprite* tab = playerSelectionButtons[static_cast<std::size_t>(player - 1)].get()) {
      const std::optional<int> colour = storedChoice(store, player, kColorType);
      tab->colour =
          CustomizationColorData::getColorData(colour.value_or(defaultSelection(player, kColorType)));
    }
}

}  // namespace game
