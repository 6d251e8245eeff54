#pragma once
// GoldAnimation: beside each gold counter of the menu and the match screen, it keeps the sibling
// label "goldLabel" (under the same parent) equal to the stored gold.
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace eng {
class Label;
class Object;
}  // namespace eng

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

/// Each of `counters` that carries a GoldAnimation shows the stored gold: with its pop, or plainly.
void refreshGoldCounters(const std::vector<eng::Ref<eng::Object>>& counters, bool pop);

}  // namespace game
