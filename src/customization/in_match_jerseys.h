#pragma once
// inGameCustomization: the jerseys on the figures of a match that are not ragdolls: the podium of
// a championship (the players' own jerseys, random ones for bots) and the rescue characters
// (random jerseys). The ragdolls themselves wear hats only.
#include <array>
#include <vector>

#include "engine/render/texture.h"
#include "engine/scene/component.h"

namespace game::customization {

class inGameCustomization : public eng::Cloneable<inGameCustomization> {
 public:
  /// Jerseys of players 1 to 4 (`Blue_formalar` ..); Blue's is set with the scene, the others are
  /// rebuilt from it with each colour's own jersey 0.
  std::array<std::vector<eng::TexturePtr>, 4> formalar;
  eng::TexturePtr Red_forma1, Green_forma1, Yellow_forma1;

  /// Dresses the podium's jersey meshes of players 1 to 4 from their equipped jerseys; with one
  /// person, players 2 to 4 draw theirs.
  void checkForms(eng::Object* g1, eng::Object* g2, eng::Object* g3, eng::Object* g4);
  /// The same, every slot from its own key.
  void checkFormsMulti(eng::Object* g1, eng::Object* g2, eng::Object* g3, eng::Object* g4);
  /// A random jersey of Blue's set on the rescue character's "SC_Character_WeightLifter".
  void rescueFormChanger(eng::Object* rescue);

 private:
  void rebuildSets();
  void dressAll(const std::array<eng::Object*, 4>& figures, bool botsDraw);
};

}  // namespace game::customization
