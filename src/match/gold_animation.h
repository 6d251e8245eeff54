#pragma once
// GoldAnimation: beside each gold counter of the menu and the match screen, it keeps the sibling
// label "goldLabel" (under the same parent) equal to the stored gold.
#include <string_view>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace eng {
class Label;
}

namespace game {

class GoldAnimation : public eng::Cloneable<GoldAnimation> {
 public:
  static constexpr std::string_view kLabelName = "goldLabel";

  /// The counter only pops; the plain refresh leaves it alone.
  bool onlyAnim = false;

  /// Shows `currentGold_`; when the label showed something else, it pops from four times its
  /// size back to one.
  void GoldTextRegularUpdate();
  /// Shows `currentGold_` without a pop.
  void GoldTextUpdate();

 private:
  eng::Label* label();
  eng::Ref<eng::Label> label_;
};

}  // namespace game
