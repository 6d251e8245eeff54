#pragma once
// Customization: the jersey panel. Each slot steps through the 40 jerseys on a preview figure and
// on its figures elsewhere in the menu; a second figure keeps the equipped jersey.
#include <array>
#include <vector>

#include "customization/wardrobe_panel.h"
#include "engine/render/texture.h"

namespace game::customization {

class Customization : public eng::Cloneable<Customization, WardrobePanel> {
 public:
  Customization() : Cloneable(Traits{}) {}

  /// The jersey textures of players 1 to 4 (`Blue_formalar` .. `Yellow_formalar`). Creation makes
  /// entries 1 and up of the other three Blue's, and entry 0 each colour's own default.
  std::array<std::vector<eng::TexturePtr>, 4> formalar;
  eng::TexturePtr Red_forma1, Green_forma1, Yellow_forma1;
  /// `dummybluepivot_` (the preview figure) and `dummybluepivot_2` (the equipped one); each
  /// shows its jersey on its child "Base_mesh".
  std::array<eng::Ref<eng::Object>, 4> previewFigures{}, equippedFigures{};
  /// `blueMenuPlayers` ..: the slot's figures elsewhere in the menu, each a mesh itself.
  std::array<std::vector<eng::Ref<eng::Object>>, 4> menuPlayers;
  /// The list of `formalar` that dresses each slot: by default each slot its own. A scene whose
  /// slots are two a side (the older soccer game's) dresses both of a side from that side's list.
  std::array<int, 4> slotSets{0, 1, 2, 3};
  /// The online opponent search's jerseys: entry i of each is the jersey index that figure 1 and
  /// figure 2 of candidate i wear. Set with the scene; no flow writes them.
  std::vector<int> oppFoundedForms1, oppFoundedForms2;

  /// Draws the jerseys of the first `count` candidates: entries 0 to count - 1 of both lists become
  /// random indexes of `Blue_formalar`, the lists growing where shorter. With no jerseys, or a
  /// count below 1, nothing changes. No flow calls it.
  void foundOppForms(int count);

  /// The texture of `item` as slot `slot` wears it (item 0 for one out of range), or null.
  eng::TexturePtr jerseyOf(Slot slot, int item) const;

  void awake() override;

 protected:
  void showBrowsed(Slot slot, int item) override;
  void showEquipped(Slot slot, int item) override;
  int itemSetLength() const override { return static_cast<int>(formalar[0].size()); }

 private:
  void dress(eng::Object* figure, Slot slot, int item, bool onChild);
};

/// Puts `texture` on the mesh of `figure` (its own material copy, so that others stay as they are).
void dressFigure(eng::Object* figure, const eng::TexturePtr& texture);
/// What shows a figure's jersey: the figure itself when it is one mesh, or else its shirt
/// "Base_mesh" anywhere below it (a figure of parts). Null when it has neither.
eng::Object* jerseyWearer(eng::Object* figure);

}  // namespace game::customization
