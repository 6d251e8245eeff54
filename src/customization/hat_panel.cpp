/*
 * Shows a hat by switching objects on and off, and sets the traits that make one wardrobe panel a
 * full or a short hat panel. Browsing changes the panel set alone, while equipping changes both
 * sets.
 */
#include "customization/hat_panel.h"

#include "engine/scene/object.h"

namespace game::customization {
namespace {

void showOnly(const std::vector<eng::Ref<eng::Object>>& set, int item) {
  for (std::size_t i = 0; i < set.size(); ++i)
    if (eng::Object* o = set[i].get()) o->setActive(static_cast<int>(i) == item);
}

WardrobePanel::Traits hatTraits() {
  WardrobePanel::Traits t;
  t.wear = Wear::Hat;
  t.items = kHatCount;
  t.marker = keys::FirstLogin_Hats;
  t.countPanelType = 1;
  t.typeButtonSuffix = "_2";
  return t;
}

WardrobePanel::Traits shortTraits() {
  // Starts from the full panel's traits, so a change there reaches the short panels unless it is
  // overridden below.
  WardrobePanel::Traits t = hatTraits();
  t.items = kShortHatCount;
  t.marker = keys::FirstLogin_2;
  t.levelGate = false;
  t.shortPanel = true;
  t.tournamentBranch = false;
  t.checksBots = false;
  t.allPreviewsWithBots = true;
  t.typeScale = 3;
  t.chosenTypeScale = 3.65f;
  t.chosenTabScale = 3.65f;
  return t;
}

}  // namespace

void HatPanel::showBrowsed(Slot slot, int item) {
  const auto& set = formalar[index(slot)];
  showOnly(set, item >= 0 && static_cast<std::size_t>(item) < set.size() ? item : 0);
}

void HatPanel::showEquipped(Slot slot, int item) {
  showBrowsed(slot, item);
  const auto& second = formalar_1[index(slot)];
  // Checked against this set's own length, as the two may differ: hat 15 in a set of 13 shows hat
  // 0.
  showOnly(second, item >= 0 && static_cast<std::size_t>(item) < second.size() ? item : 0);
}

Customization_2::Customization_2() : Cloneable(hatTraits()) {}
ShortHatPanel::ShortHatPanel() : HatPanel(shortTraits()) {}

}  // namespace game::customization
