#pragma once
// Customization_2: the hat panel, 20 hats of which hat 0 is none. Customization_3 and
// Customization_4: the two short hat panels of the third and fourth type buttons, 13 hats on the
// same keys, sold at any level. A hat is shown by switching its object on and the others of its set off.
#include <array>
#include <vector>

#include "customization/wardrobe_panel.h"

namespace game::customization {

/// The hat panels' shared part: two hat sets per slot.
class HatPanel : public WardrobePanel {
 public:
  using WardrobePanel::WardrobePanel;
  /// `Blue_formalar` ..: the panel set, which follows browsing.
  std::array<std::vector<eng::Ref<eng::Object>>, 4> formalar;
  /// `Blue_formalar_1` ..: the second set, which shows the equipped hat only.
  std::array<std::vector<eng::Ref<eng::Object>>, 4> formalar_1;

 protected:
  void showBrowsed(Slot slot, int item) override;
  void showEquipped(Slot slot, int item) override;
  int itemSetLength() const override { return static_cast<int>(formalar[0].size()); }
};

class Customization_2 : public eng::Cloneable<Customization_2, HatPanel> {
 public:
  Customization_2();
};

/// A short panel; the menu closes through the one of its type but never opens it.
class ShortHatPanel : public HatPanel {
 public:
  ShortHatPanel();
};

/// The short panel of the third type button (`customizationType` 2).
class Customization_3 : public eng::Cloneable<Customization_3, ShortHatPanel> {};
/// The short panel of the fourth type button (`customizationType` 3).
class Customization_4 : public eng::Cloneable<Customization_4, ShortHatPanel> {};

}  // namespace game::customization
