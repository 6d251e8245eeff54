// Browsing, the counters, the locked and open views, the level sign and the commit check.
#include "customization/wardrobe_panel.h"

#include <spdlog/spdlog.h>

#include "common/keys.h"
#include "common/localized.h"
#include "common/menu_host.h"
#include "engine/platform/store.h"
#include "engine/scene/scene.h"

namespace game::customization {
namespace {

void setShown(const eng::Ref<eng::Object>& ref, bool on) {
  if (eng::Object* o = ref.get()) o->setActive(on);
}

}  // namespace

MenuHost* WardrobePanel::hub() const { return menuHostOn(object()); }

eng::Store& WardrobePanel::store() const { return *scene().services().store; }

// At least 1 even for an empty set, because browse takes a remainder by range_ and would otherwise
// divide by zero.
void WardrobePanel::awake() { range_ = std::max(1, itemSetLength()); }

void WardrobePanel::start() {
  // The lock defaults; every panel opens on player 1's tab.
  store().set(keys::sira_customizePanel, 0);
  // Loaded before refreshAll, since refresh asks locked about the browsed item.
  locks = loadLocks(store(), traits_.wear, traits_.items, traits_.marker);
  readEquipped();
  refreshAll();
  for (Slot slot : kSlots)
    if (eng::Object* g = slots[index(slot)].group.get()) startDummyPositions[index(slot)] = g->position();
}

bool WardrobePanel::locked(Slot slot, int item) const {
  const auto& f = locks[index(slot)];
  // An item the flags do not cover cannot be sold, so it counts as locked; item 0 never is.
  if (item == 0) return false;
  // With 40 flags, items 40 and -1 both count as locked; the negative test comes first, so the
  // cast never sees a negative index.
  return item < 0 || static_cast<std::size_t>(item) >= f.size() || f[static_cast<std::size_t>(item)];
}

int WardrobePanel::browsed(Slot slot) const {
  return storedItem(store(), browsedKey(traits_.wear, slot), range_);
}

int WardrobePanel::levelOf(int item) const {
  return item >= 0 && static_cast<std::size_t>(item) < levelLockList.size() ? levelLockList[item] : 0;
}

bool WardrobePanel::leftAlone(Slot slot) const {
  // The hat keys are shared with the longer hat panel: a short panel has nothing to show, commit
  // or revert for a slot that wears or browses a hat past its range.
  if (!traits_.shortPanel) return false;
  // Read raw and not through storedItem, which gives 0 for a number past the range and would hide
  // the very case looked for. With range_ 15 and kHatCount 20, a stored 17 leaves the slot alone,
  // while 25 does not.
  const int e = store().getInt(equippedKey(traits_.wear, slot));
  const int b = store().getInt(browsedKey(traits_.wear, slot));
  return (e >= range_ && e < kHatCount) || (b >= range_ && b < kHatCount);
}

// Must follow each write to an equipped key, because refresh dresses the figures from this mirror
// and not from the store.
void WardrobePanel::readEquipped() {
  for (Slot slot : kSlots)
    equipped[index(slot)] = storedItem(store(), equippedKey(traits_.wear, slot), range_);
}

void WardrobePanel::showCounter(Slot slot, int item) {
  if (item < 0 || item >= traits_.items) return;
  // Items count from 0 and the label from 1: item 4 of 40 reads "5 / 40".
  if (eng::Label* l = slots[index(slot)].counter.get()) l->setText(fmt::format("{} / {}", item + 1, range_));
}

void WardrobePanel::refresh(Slot slot) {
  if (leftAlone(slot)) return;
  const int e = equipped[index(slot)];
  showEquipped(slot, e);
  showCounter(slot, e);
  if (traits_.levelGate) {
    // The sign goes by the browsed item, though the figures were just dressed in the equipped one.
    // One sign serves all slots, so after refreshAll it stands as the last slot refreshed left it.
    const int b = browsed(slot);
    if (locked(slot, b) && store().get(keys::sonLevelDegeri) < levelOf(b))
      showLevelSign(b);
    else
      setShown(levelLockObj, false);
  }
}

void WardrobePanel::refreshAll() {
  for (Slot slot : kSlots) refresh(slot);
}

void WardrobePanel::showLevelSign(int item) {
  setShown(levelLockObj, true);
  levelLockScaleAnim();
  if (eng::Object* sign = levelLockObj.get())
    if (auto* label = sign->getInChildren<eng::Label>(true)) label->setText(levelText(levelOf(item)));
}

std::string WardrobePanel::levelText(int level) const {
  return fillIn(textOr(scene().services().texts, "customization.level", "LEVEL {}"), std::to_string(level));
}

void WardrobePanel::levelLockScaleAnim() {
  eng::Object* sign = levelLockObj.get();
  eng::Tweens* tweens = scene().services().tweens;
  if (!sign || !tweens) return;
  // The pulse can restart midway; without the kills the old tweens would go on writing the same
  // scale and colour.
  tweens->kill(t1_);
  tweens->kill(t2_);
  const float T = standartLevelLockObjAnimTime;
  // With the default values the sign shrinks from 2.584728 to 1.292364 over T, while its label
  // goes from clear white to solid red over twice that time.
  sign->setLocalScale(standartLevelLockObjScale * 2.0f);
  if (auto* label = sign->getInChildren<eng::Label>(true)) {
    label->colour = {1, 1, 1, 0};
    // The label may be destroyed while the tween runs, so the lambdas hold a Ref and test it at
    // each use.
    const eng::Ref<eng::Label> ref = label->object().getRef<eng::Label>();
    t2_ = tweens->colour(
        label->object().ref(), [ref] { return ref ? ref->colour : glm::vec4(0); },
        [ref](glm::vec4 c) {
          if (ref) ref->colour = c;
        },
        {1, 0, 0, 1}, 2 * T);
  }
  t1_ = tweens->scale(*sign, standartLevelLockObjScale, T, {.ease = eng::Ease::Linear});
}

void WardrobePanel::showLockedView(Slot slot, int item) {
  setShown(_1playerStartButton, false);
  for (Slot other : kSlots) setShown(slots[index(other)].buyOffer, other == slot);
  if (eng::Label* p = slots[index(slot)].price.get())
    p->setText(static_cast<std::size_t>(item) < formaFiyatListesiGold.size() ? formaFiyatListesiGold[item]
                                                                             : "");
}

void WardrobePanel::showOpenView() {
  for (const SlotParts& s : slots) setShown(s.buyOffer, false);
  setShown(_1playerStartButton, currentStartStatus == "1");
}

void WardrobePanel::browse(Slot slot, int step) {
  const int b = browsed(slot);
  // Adding range_ keeps the left operand from going negative: a step left from 0 with 40 items
  // gives (0 - 1 + 40) % 40 = 39, where -1 % 40 would be -1.
  const int next = (b + step + range_) % range_;
  store().setInt(browsedKey(traits_.wear, slot), next);
  showBrowsed(slot, next);
  if (locked(slot, next))
    showLockedView(slot, next);
  else
    showOpenView();
  if (traits_.levelGate) {
    if (locked(slot, next) && store().get(keys::sonLevelDegeri) < levelOf(next))
      showLevelSign(next);
    else
      setShown(levelLockObj, false);
  }
  showCounter(slot, next);
}

void WardrobePanel::externalLockerControl() {
  // Each step redraws the offers and the shared start button, so they end up as Green, stepped
  // last, leaves them.
  for (Slot slot : {Slot::Red, Slot::Blue, Slot::Yellow, Slot::Green}) {
    right(slot);
    left(slot);
  }
}

// A slot that wears 3 and browses 7 ends with 7 in both keys when 7 is open, and with 3 in both
// when it is locked. refreshAll also redraws slots not yet reached, but it writes no keys, so
// their browsed items are still there when their turn comes.
void WardrobePanel::formakontrol() {
  for (Slot slot : kSlots) {
    if (leftAlone(slot)) continue;
    const std::string equippedName = equippedKey(traits_.wear, slot);
    const int b = browsed(slot);
    if (locked(slot, b)) {
      // Put the equipped item back before the refresh, so that no level sign is left over an
      // item the slot owns.
      store().setInt(browsedKey(traits_.wear, slot), storedItem(store(), equippedName, range_));
      readEquipped();
      refreshAll();
    } else {
      store().setInt(equippedName, b);
      readEquipped();
      refreshAll();
      for (const SlotParts& s : slots) setShown(s.buyOffer, false);
      if (currentStartStatus == "1") setShown(_1playerStartButton, true);
    }
  }
}

}  // namespace game::customization
