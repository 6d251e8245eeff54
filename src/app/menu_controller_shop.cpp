// The match settings and map shops of the tank, sumo and combat games: one slider per player slot
// and category, each category bought once for 200 gold, and six maps a game, maps 2 to 6 bought at
// the price list's price. Nothing but this menu reads what is stored here.
//
// Only a locked category or map that the tables list is ever charged for: a number that names
// none, an unlocked one, or a free map costs nothing and changes nothing.
#include <charconv>
#include <cmath>
#include <optional>
#include <string>

#include <fmt/format.h>

#include "app/match_settings_table.h"
#include "app/menu_controller.h"
#include "app/menu_keys.h"
#include "app/menu_objects.h"
#include "app/menu_shop_keys.h"
#include "common/keys.h"
#include "common/localized.h"
#include "engine/platform/store.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/tween/tweens.h"
#include "engine/ui/controls.h"
#include "engine/ui/label.h"

namespace game {
namespace {

namespace mk = menu::keys;
using menu::setActive;

constexpr float kFade = 0.3f;
constexpr float kCategoryRest = 2.75f, kCategoryChosen = 3;
constexpr float kMapRest = 3, kMapChosen = 3.18f;
const glm::vec3 kSelectedAt{42.3f, -20, -58};
/// Far from every screen: where a map's selection frame waits while its map is not chosen.
const glm::vec3 kParked = kSelectedAt + glm::vec3(5000);
constexpr float kSlowBelow = 0.4f, kFastFrom = 0.6f;
const glm::vec4 kHighlighted{1, 1, 1, 1}, kDimmed{160 / 255.0f, 160 / 255.0f, 160 / 255.0f, 1};
constexpr std::string_view kWobbleKind = "wobble";
constexpr float kWobbleDegrees = 6, kWobbleTime = 0.35f;

/// The whole number that `text` is, all of it; none for an empty or other text.
std::optional<int> wholeNumber(std::string_view text) {
  int value = 0;
  const char* end = text.data() + text.size();
  const auto [at, error] = std::from_chars(text.data(), end, value);
  // Text that merely starts with a number is refused: "3" gives 3, but "3a" stops before its end
  // and gives none. Leading spaces are not skipped, so " 3" gives none too, as does a number
  // beyond the range of int.
  if (text.empty() || error != std::errc() || at != end) return std::nullopt;
  return value;
}

/// The rocking of a chosen button or label: on, it swings about z for ever; off, it rests upright.
void wobble(eng::Scene& scene, eng::Object* object, bool on) {
  eng::Tweens* tweens = scene.services().tweens;
  if (!object || !tweens) return;
  // The old swing has to end before the angle is reset, or its next step would tilt the object
  // again. It also keeps a second call from putting two swings on one object.
  tweens->killAll(*object, kWobbleKind);
  object->setLocalEuler({0, 0, 0});
  if (!on) return;
  tweens->run(object->ref(), kWobbleTime,
              [ref = object->ref()](float t) {
                // Maps t from 0 to 1 onto -6 to +6 degrees: 0 gives -6, 0.5 gives 0 and 1 gives
                // +6. The yoyo then runs the same way back, so there is no jump between rounds.
                if (eng::Object* o = ref.get()) o->setLocalEuler({0, 0, kWobbleDegrees * (2 * t - 1)});
              },
              {.ease = eng::Ease::InOutSine,
               .time = eng::TimeBase::Real,
               .loops = -1,
               .yoyo = true,
               .kind = std::string(kWobbleKind)});
}

void setLabelText(eng::Object* object, const std::string& text) {
  if (eng::Label* label = object ? object->get<eng::Label>() : nullptr) label->setText(text);
}

// Indexed by the game's number, like the tables in settingsPanel and settingsLocks. All three must
// keep the order tank, sumo, combat, or one game would open another's panel or locks.
constexpr bool MenuController::PanelFlags::*kSettingsFlags[] = {
    &MenuController::PanelFlags::tankMatchSettingsPanelOpenFlag,
    &MenuController::PanelFlags::sumoMatchSettingsPanelOpenFlag,
    &MenuController::PanelFlags::combatMatchSettingsPanelOpenFlag};

// A negative number would turn into a huge index, so callers rule out numbers below 1 before they
// ask for at(c - 1).
std::size_t at(int game) { return static_cast<std::size_t>(game); }

/// The first object of that name under `object`, hidden or not: the panels are hidden at start.
eng::Object* findBelow(eng::Object& object, std::string_view name) {
  // Goes depth first, and an object is tested before its children, so with equal names the one met
  // first on that walk wins.
  if (object.name() == name) return &object;
  for (const auto& child : object.children())
    if (eng::Object* found = findBelow(*child, name)) return found;
  return nullptr;
}

eng::Object* findAnywhere(eng::Scene& scene, std::string_view name) {
  for (const auto& root : scene.roots())
    if (eng::Object* found = findBelow(*root, name)) return found;
  return nullptr;
}

}  // namespace

// Panels, per game. The map shops exist for the tank and combat games only.

namespace {

// The table of pointers is local, but the reference handed back is to the member of `s` and stays
// good after the call.
eng::Ref<eng::Object>& settingsPanel(MenuController::MatchShop& s, int game) {
  eng::Ref<eng::Object>* panels[] = {&s.tankMatchSettingsPanel, &s.sumoMatchSettingsPanel,
                                     &s.combatMatchSettingsPanel};
  return *panels[at(game)];
}

std::vector<eng::Ref<eng::Object>>& settingsLocks(MenuController::MatchShop& s, int game) {
  std::vector<eng::Ref<eng::Object>>* locks[] = {&s.tankSettings_LockObjects, &s.sumoSettings_LockObjects,
                                                 &s.combatSettings_LockObjects};
  return *locks[at(game)];
}

// Holds references into the controller, not copies: writing `open` changes the controller's own
// flag, even through a const MapShop. It is made afresh for each call and must not outlive the
// controller.
struct MapShop {
  eng::Ref<eng::Object>& panel;
  bool& open;
  std::vector<eng::Ref<eng::Object>>& buttons;
  std::vector<eng::Ref<eng::Object>>& locks;
  const eng::Key<int>& boughtCount;
};

MapShop mapShop(MenuController& m, int game) {
  // Any number but the tank's gives the combat shop, without a check. Sumo has no map shop, so its
  // number must not be passed here.
  if (game == shop::kTank)
    return {m.shop.tankMapSelectPanel, m.flags.tankMapSelectOpenFlag, m.shop.tankMapButtons,
            m.shop.tankMapLockButtons, mk::tankMapBoughtCount};
  return {m.shop.combatMapSelectPanel, m.flags.combatMapSelectOpenFlag, m.shop.combatMapButtons,
          m.shop.combatMapLockButtons, mk::combatMapBoughtCount};
}

}  // namespace

// Collects the scene's objects once and keeps them by number. The other shop methods index
// holders[game][category - 1][slot - 1] and categoryButtons[game][category - 1], so this has to
// run before any of them. It ends by hiding the locks of all that is already bought.
void MenuController::startShop() {
  eng::Scene& sc = scene();
  eng::Store& store = *sc.services().store;
  for (int game = 0; game < 3; ++game) {
    const auto& categories = shop::settingsGames()[at(game)].categories;
    auto& holders = shop.holders[at(game)];
    auto& buttons = shop.categoryButtons[at(game)];
    // The holders are replaced and the buttons cleared, so a second run fills the lists anew and
    // does not add to them.
    holders.assign(categories.size(), {});
    buttons.clear();
    for (int c = 1; c <= int(categories.size()); ++c) {
      for (int slot = 1; slot <= shop::kSlots; ++slot) {
        eng::Object* holder = findAnywhere(sc, shop::holderName(game, c, slot));
        // An object that is not found is kept as an empty reference. Leaving it out would shift
        // the slots behind it; the same holds for the buttons further down.
        holders[at(c - 1)][at(slot - 1)] = holder ? holder->ref() : eng::Ref<eng::Object>();
        eng::Object* bar = holder ? holder->findChild(shop::barName(game, c)) : nullptr;
        // The label is set from the slider's value in the scene. The stored values arrive when
        // showSettingsCategory shows a category.
        if (const eng::Slider* slider = bar ? bar->get<eng::Slider>() : nullptr)
          SetGameSettingsLabel(bar, slider->value);
      }
      eng::Object* button = findAnywhere(sc, shop::categoryButtonName(game, c));
      buttons.push_back(button ? button->ref() : eng::Ref<eng::Object>());
      auto& locks = settingsLocks(shop, game);
      // A lock key of 0 means bought or free, and 1 means still for sale. The size test covers a
      // lock list shorter than the category table.
      if (at(c - 1) < locks.size() && store.getInt(shop::lockKey(game, c)) == 0)
        setActive(locks[at(c - 1)], false);
    }
    showSettingsCategory(game, "1");
  }
  // Map 1 is free and has no lock object, so the lock list starts with map 2: map 2 uses index 0
  // and map 6 index 4.
  for (int game : {int(shop::kTank), int(shop::kCombat)}) {
    const MapShop maps = mapShop(*this, game);
    for (int map = shop::kFirstSoldMap; map <= shop::kLastMap; ++map)
      if (at(map - 2) < maps.locks.size() && store.getInt(shop::mapLockKey(game, map)) == 0)
        setActive(maps.locks[at(map - 2)], false);
  }
}

void MenuController::openSettingsPanel(int game) {
  if (flags.*kSettingsFlags[at(game)]) return;
  // The sliders are filled before the flag goes up. While it is down, saveSetting writes nothing
  // to the store, so a slider that reports its change during this step cannot alter the saved
  // list.
  showSettingsCategory(game, "1");
  flags.*kSettingsFlags[at(game)] = true;
  openPanel(settingsPanel(shop, game).get(), kFade);
}

void MenuController::closeSettingsPanel(int game) {
  flags.*kSettingsFlags[at(game)] = false;
  closePanel(settingsPanel(shop, game).get(), kFade);
}

void MenuController::TankMatchSettingsPanelOpen() { openSettingsPanel(shop::kTank); }
void MenuController::TankMatchSettingsPanelClose() { closeSettingsPanel(shop::kTank); }
void MenuController::SumoMatchSettingsPanelOpen() { openSettingsPanel(shop::kSumo); }
void MenuController::SumoMatchSettingsPanelClose() { closeSettingsPanel(shop::kSumo); }
void MenuController::CombatMatchSettingsPanelOpen() { openSettingsPanel(shop::kCombat); }
void MenuController::CombatMatchSettingsPanelClose() { closeSettingsPanel(shop::kCombat); }

void MenuController::infoMatchSettingsPanelOpen() {
  if (flags.infoMatchSettingsOpenFlag) return;
  flags.infoMatchSettingsOpenFlag = true;
  openPanel(shop.infoMatchSettingsPanel.get(), kFade);
}

void MenuController::infoMatchSettingsPanelClose() {
  flags.infoMatchSettingsOpenFlag = false;
  closePanel(shop.infoMatchSettingsPanel.get(), kFade);
}

// One category on show.

void MenuController::UpdateTankMatchSettings(std::string_view Count) {
  showSettingsCategory(shop::kTank, Count);
}
void MenuController::UpdateSumoMatchSettings(std::string_view Count) {
  showSettingsCategory(shop::kSumo, Count);
}
void MenuController::UpdateCombatMatchSettings(std::string_view Count) {
  showSettingsCategory(shop::kCombat, Count);
}

// Works in two passes. First each button, holder and lock of the game is put at rest or hidden;
// then the one chosen category is lit and shown. If the second pass is left early, the panel
// therefore shows no category at all, rather than the previous one.
void MenuController::showSettingsCategory(int game, std::string_view count) {
  eng::Scene& sc = scene();
  const std::optional<int> chosen = wholeNumber(count);
  for (const auto& ref : shop.categoryButtons[at(game)])
    if (eng::Object* button = ref.get()) {
      button->setLocalScale(glm::vec3(kCategoryRest));
      wobble(sc, button, false);
    }
  for (const auto& slots : shop.holders[at(game)])
    for (const auto& holder : slots) setActive(holder, false);
  for (const auto& lock : settingsLocks(shop, game)) setActive(lock, false);

  const shop::GameSettings& settings = shop::settingsGames()[at(game)];
  // The panel belongs to the game chosen last. When startShop calls this for all three games, at
  // most those whose game type matches get past here.
  if (choice.gameType != settings.gameType) return;
  const int categories = int(settings.categories.size());
  // Categories count from 1. Text that is no number, 0 and anything above the table's size stop
  // here, which keeps at(c - 1) in range below.
  if (!chosen || *chosen < 1 || *chosen > categories) return;
  const int c = *chosen;
  if (at(c - 1) < shop.categoryButtons[at(game)].size())
    if (eng::Object* button = shop.categoryButtons[at(game)][at(c - 1)].get()) {
      button->setLocalScale(glm::vec3(kCategoryChosen));
      wobble(sc, button, true);
    }
  const std::vector<float> values = sc.services().store->getFloats(shop::listKey(game, c));
  for (int slot = 1; slot <= shop::kSlots; ++slot) {
    eng::Object* holder = shop.holders[at(game)][at(c - 1)][at(slot - 1)].get();
    if (!holder) continue;
    holder->setActive(true);
    eng::Object* bar = holder->findChild(shop::barName(game, c));
    eng::Slider* slider = bar ? bar->get<eng::Slider>() : nullptr;
    // A stored list may be shorter than the number of slots; a slot without a value keeps the
    // slider position it had.
    if (slider && at(slot - 1) < values.size()) slider->set(values[at(slot - 1)], true);
  }
  const auto& locks = settingsLocks(shop, game);
  // Only the shown category's lock can come back, and only while its key is 1. The sliders are
  // shown either way.
  if (sc.services().store->getInt(shop::lockKey(game, c)) == 1 && at(c - 1) < locks.size())
    setActive(locks[at(c - 1)], true);
}

// One slot's value.

void MenuController::saveSetting(int game, int category, eng::Object* slider, float value) {
  // The store is written only while the game's panel is open. The label and the click sound at the
  // end follow in any case.
  if (flags.*kSettingsFlags[at(game)]) {
    const eng::Object* holder = slider ? slider->parent() : nullptr;
    for (int slot = 1; holder && slot <= shop::kSlots; ++slot) {
      // The slot is not passed in; it is found by comparing the name of the slider's parent with
      // the holder names of this category. If none fits, nothing is stored.
      if (holder->name() != shop::holderName(game, category, slot)) continue;
      eng::Store& store = *scene().services().store;
      const std::string key = shop::listKey(game, category);
      std::vector<float> values = store.getFloats(key);
      // Missing entries become 0.5 and surplus ones are dropped. From a stored list of just 0.2,
      // saving 0.7 for slot 2 gives 0.2, 0.7 and 0.5 for each slot after that.
      values.resize(shop::kSlots, 0.5f);  // a damaged list is mended whole
      values[at(slot - 1)] = value;
      store.setFloats(key, values);
    }
  }
  SetGameSettingsLabel(slider, value);
  ButtonClickPlay();
}

// The numbers in these setters are the categories' places, counted from 1. They choose both the
// store key and the holder names, so they must follow the order of the category table.
void MenuController::setSaveTankSpeed(eng::Object* obj, float Val) { saveSetting(shop::kTank, 1, obj, Val); }
void MenuController::setSaveTankRotate(eng::Object* obj, float Val) { saveSetting(shop::kTank, 2, obj, Val); }
void MenuController::setSaveTankSize(eng::Object* obj, float Val) { saveSetting(shop::kTank, 3, obj, Val); }
void MenuController::setSaveTankReloadTime(eng::Object* obj, float Val) {
  saveSetting(shop::kTank, 4, obj, Val);
}
void MenuController::setSaveSumoSpeed(eng::Object* obj, float Val) { saveSetting(shop::kSumo, 1, obj, Val); }
void MenuController::setSaveSumoRotate(eng::Object* obj, float Val) { saveSetting(shop::kSumo, 2, obj, Val); }
void MenuController::setSaveSumoSize(eng::Object* obj, float Val) { saveSetting(shop::kSumo, 3, obj, Val); }
void MenuController::setSaveCombatSpeed(eng::Object* obj, float Val) {
  saveSetting(shop::kCombat, 1, obj, Val);
}
void MenuController::setSaveCombatRotate(eng::Object* obj, float Val) {
  saveSetting(shop::kCombat, 2, obj, Val);
}
void MenuController::setSaveCombatSize(eng::Object* obj, float Val) {
  saveSetting(shop::kCombat, 3, obj, Val);
}
void MenuController::setSaveCombatReloadTime(eng::Object* obj, float Val) {
  saveSetting(shop::kCombat, 4, obj, Val);
}

void MenuController::SetGameSettingsLabel(eng::Object* obj, float Val) {
  // Written as a negated range so that NaN is refused as well, since every comparison with it is
  // false. A refused value leaves the three texts as they were.
  if (!obj || !(Val >= 0 && Val <= 1)) return;
  // Each bound belongs to the upper side: 0.39 lights the slow text, 0.4 the normal one and 0.6
  // the fast one.
  const std::string_view lit = Val < kSlowBelow ? "slowText" : Val < kFastFrom ? "normalText" : "fastText";
  for (std::string_view name : {"slowText", "normalText", "fastText"}) {
    eng::Object* text = obj->findChild(name);
    if (!text) continue;
    const bool on = name == lit;
    if (auto* label = text->get<eng::Label>()) label->colour = on ? kHighlighted : kDimmed;
    // Called for all three texts, so the one that was lit before stops rocking and stands upright.
    wobble(scene(), text, on);
  }
}

// Puts each tank category back to the middle, locked ones included. The locks and the gold are not
// touched.
void MenuController::resetTankGameSettings() {
  eng::Store& store = *scene().services().store;
  const std::vector<float> halves(shop::kSlots, 0.5f);
  const int categories = int(shop::settingsGames()[shop::kTank].categories.size());
  for (int c = 1; c <= categories; ++c) {
    store.setFloats(shop::listKey(shop::kTank, c), halves);
    for (const auto& ref : shop.holders[shop::kTank][at(c - 1)]) {
      // A slot whose holder or bar is missing is skipped on the screen only; its stored value has
      // already been reset above.
      eng::Object* bar = ref ? ref->findChild(shop::barName(shop::kTank, c)) : nullptr;
      if (auto* slider = bar ? bar->get<eng::Slider>() : nullptr) slider->set(0.5f, true);
      setLabelText(bar ? bar->findChild("Label") : nullptr, "50%");
    }
  }
}

// Buying.

void MenuController::goldShort() {
  // While the daily reward is open, a lack of gold is refused without a panel, so none opens on
  // top of the reward.
  if (!flags.dailyRewardOpenFlag) inGoldPanelOpen();
}

bool MenuController::checkPrice(int val) {
  eng::Store& store = *scene().services().store;
  if (store.get(keys::currentGold_) < val) {
    goldShort();
    return false;
  }
  store.add(keys::currentGold_, -val);
  ButtonBuyPlay();
  return true;
}

bool MenuController::checkLevel(int levelVal, int priceVal) {
  if (scene().services().store->get(keys::sonLevelDegeri) < levelVal) {
    showLevelTooLow(levelVal);
    return false;
  }
  return checkPrice(priceVal);
}

void MenuController::showLevelTooLow(int level) {
  inInsuffLevelPanelOpen();
  const std::string text =
      fillIn(textOr(scene().services().texts, "menu.levelNeeded", "LEVEL {}"), std::to_string(level));
  for (const auto& ref : {LevelLevelAmounth, LevelLevelAmounthShad})
    if (eng::Label* label = ref.get()) label->setText(text);
}

void MenuController::buySettingsCategory(int game, std::string_view id) {
  const std::optional<int> c = wholeNumber(id);
  // A purchase counts only while this game's settings panel is open. All the tests that can refuse
  // stand before the price check, because that one takes the gold.
  if (!(flags.*kSettingsFlags[at(game)])) return;
  const int categories = int(shop::settingsGames()[at(game)].categories.size());
  if (!c || *c < 1 || *c > categories) return;
  eng::Store& store = *scene().services().store;
  const std::string lock = shop::lockKey(game, *c);
  // Only a key of exactly 1 is for sale. The purchase sets it to 0, so a second press ends here
  // and is not charged again.
  if (store.getInt(lock) != 1) return;
  // The last test, and the first step that changes anything. Once it succeeds the gold is gone, so
  // nothing that could fail may come between it and the unlocking.
  if (!checkPrice(shop::kCategoryPrice)) return;
  store.setInt(lock, 0);
  const auto& locks = settingsLocks(shop, game);
  if (at(*c - 1) < locks.size()) setActive(locks[at(*c - 1)], false);
}

void MenuController::buyTankGameSettings(std::string_view SettingsId) {
  buySettingsCategory(shop::kTank, SettingsId);
}
void MenuController::buySumoGameSettings(std::string_view SettingsId) {
  buySettingsCategory(shop::kSumo, SettingsId);
}
void MenuController::buyCombatGameSettings(std::string_view SettingsId) {
  buySettingsCategory(shop::kCombat, SettingsId);
}

// The map shops.

void MenuController::openMapPanel(int game) {
  const MapShop maps = mapShop(*this, game);
  if (maps.open) return;
  // The panel opens on the map in use, which updateLocalGameMapSets loaded when the game was
  // chosen or a Select call set since.
  highlightMap(game, choice.gameMap);
  // `maps` is const, but `open` is a reference, so this raises the controller's own flag; buyMap
  // sells only while it is up.
  maps.open = true;
  openPanel(maps.panel.get(), kFade);
}

void MenuController::closeMapPanel(int game) {
  const MapShop maps = mapShop(*this, game);
  maps.open = false;
  closePanel(maps.panel.get(), kFade);
}

void MenuController::tankMapPanelOpen() { openMapPanel(shop::kTank); }
void MenuController::tankMapPanelClose() { closeMapPanel(shop::kTank); }
void MenuController::combatMapPanelOpen() { openMapPanel(shop::kCombat); }
void MenuController::combatMapPanelClose() { closeMapPanel(shop::kCombat); }

// All buttons are put at rest before one is raised, so at most one map is marked. The selection
// frame is moved away rather than hidden, and each button has its own.
void MenuController::highlightMap(int game, std::string_view count) {
  const MapShop maps = mapShop(*this, game);
  for (const auto& ref : maps.buttons)
    if (eng::Object* button = ref.get()) {
      button->setLocalScale(glm::vec3(kMapRest));
      wobble(scene(), button, false);
      if (eng::Object* frame = button->findChild("selectedSprite")) frame->setLocalPosition(kParked);
    }
  // An empty, unreadable or unknown map number highlights nothing.
  const std::optional<int> n = wholeNumber(count);
  // The upper bound is the number of buttons in the scene, not the last map on sale, so a button
  // list shorter than six is no problem. Map 1 uses button 0.
  if (!n || *n < 1 || at(*n - 1) >= maps.buttons.size()) return;
  eng::Object* button = maps.buttons[at(*n - 1)].get();
  if (!button) return;
  button->setLocalScale(glm::vec3(kMapChosen));
  wobble(scene(), button, true);
  if (eng::Object* frame = button->findChild("selectedSprite")) frame->setLocalPosition(kSelectedAt);
}

void MenuController::UpdateTankMapPanel(std::string_view Count) { highlightMap(shop::kTank, Count); }
void MenuController::UpdateCombatMapPanel(std::string_view Count) { highlightMap(shop::kCombat, Count); }

void MenuController::SelectTankMap(std::string_view Count) {
  // This is the key that mapKeyOf gives for game 1, so the choice is found again the next time the
  // game is selected. The number is stored as text and not checked; highlightMap marks nothing for
  // one it does not know.
  scene().services().store->set(mk::_1Player_Id_Map, std::string(Count));
  choice.gameMap = std::string(Count);
  highlightMap(shop::kTank, scene().services().store->get(mk::_1Player_Id_Map));
}

void MenuController::SelectCombatMap(std::string_view Count) {
  scene().services().store->set(mk::combatGameMap, std::string(Count));
  // Kept in the member as well, because openMapPanel marks the map from there and not from the
  // store.
  choice.gameMap = std::string(Count);
  highlightMap(shop::kCombat, scene().services().store->get(mk::combatGameMap));
}

void MenuController::buyMap(int game, std::string_view id) {
  const MapShop maps = mapShop(*this, game);
  const std::optional<int> n = wholeNumber(id);
  // The same order as for the categories: panel open, number known, lock at 1, and the payment
  // last.
  if (!maps.open) return;
  // Both games take their prices from tankMapGoldList. It is indexed by map - 1, so its first
  // entry stands for map 1, which is refused here and never charged through this list.
  if (!n || *n < shop::kFirstSoldMap || *n > shop::kLastMap || at(*n - 1) >= shop.tankMapGoldList.size())
    return;
  eng::Store& store = *scene().services().store;
  const std::string lock = shop::mapLockKey(game, *n);
  if (store.getInt(lock) != 1) return;
  if (!checkPrice(shop.tankMapGoldList[at(*n - 1)])) return;
  // Counts the maps bought for this game. It stands behind the payment, so a refused purchase
  // leaves the count alone.
  store.add(maps.boughtCount, 1);
  store.setInt(lock, 0);
  // Prices and locks are offset differently: for map 4 the price is entry 3, but the lock is entry
  // 2, since map 1 has no lock. If the list is too short, the map is still bought and no lock is
  // hidden.
  if (at(*n - 2) < maps.locks.size()) setActive(maps.locks[at(*n - 2)], false);
}

void MenuController::buyTankGameMaps(std::string_view Map_id) { buyMap(shop::kTank, Map_id); }
void MenuController::buyCombatGameMaps(std::string_view Map_id) { buyMap(shop::kCombat, Map_id); }

}  // namespace game
