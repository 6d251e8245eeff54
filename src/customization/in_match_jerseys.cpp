/*
 * Picks a jersey texture for each figure and hands it to dressFigure, which skips null figures and
 * null textures. Both podium calls go through dressAll and differ only in whether players 2 to 4
 * may draw at random; the rescue character draws from Blue's set alone.
 */
#include "customization/in_match_jerseys.h"

#include "common/keys.h"
#include "customization/customization_keys.h"
#include "customization/jersey_panel.h"
#include "engine/platform/store.h"
#include "engine/scene/scene.h"

namespace game::customization {
namespace {

/// Entry `item` of a set, or entry 0 when a stored key lies outside it.
eng::TexturePtr entry(const std::vector<eng::TexturePtr>& set, int item) {
  if (set.empty()) return nullptr;
  // Of 40 entries, item 12 gives entry 12, while 40 or -1 gives entry 0.
  return set[item >= 0 && static_cast<std::size_t>(item) < set.size() ? item : 0];
}

}  // namespace

void inGameCustomization::rebuildSets() {
  const std::array<eng::TexturePtr, 4> defaults{nullptr, Red_forma1, Green_forma1, Yellow_forma1};
  for (int s = 1; s < 4; ++s) {
    formalar[s].resize(formalar[0].size());
    // An empty Blue set leaves these lists empty too, and then there is no entry 0 to write.
    if (!formalar[s].empty()) formalar[s][0] = defaults[s];
    for (std::size_t j = 1; j < formalar[s].size(); ++j) formalar[s][j] = formalar[0][j];
  }
}

void inGameCustomization::dressAll(const std::array<eng::Object*, 4>& figures, bool botsDraw) {
  rebuildSets();
  eng::Store& store = *scene().services().store;
  // Any nonzero flag leaves the figures as they are, for both callers.
  if (store.get(game::keys::isMultiplayer_) != 0) return;
  const bool draw = botsDraw && store.get(game::keys::playerCount) == 1;
  for (Slot slot : kSlots) {
    const int i = index(slot);
    // The draw is not stored, so each call may give a bot another jersey.
    const int jersey = draw && slot != Slot::Blue ? scene().looksRandom().range(0, kJerseyCount)
                                                  : store.getInt(equippedKey(Wear::Jersey, slot));
    dressFigure(figures[i], entry(formalar[i], jersey));
  }
}

void inGameCustomization::checkForms(eng::Object* g1, eng::Object* g2, eng::Object* g3, eng::Object* g4) {
  dressAll({g1, g2, g3, g4}, true);
}

void inGameCustomization::checkFormsMulti(eng::Object* g1, eng::Object* g2, eng::Object* g3,
                                          eng::Object* g4) {
  dressAll({g1, g2, g3, g4}, false);
}

void inGameCustomization::rescueFormChanger(eng::Object* rescue) {
  if (!rescue) return;
  // Works without rebuildSets, since Blue's set is the one the others are built from.
  dressFigure(jerseyWearer(rescue->findChild("SC_Character_WeightLifter")),
              entry(formalar[0], scene().looksRandom().range(0, kJerseyCount)));
}

}  // namespace game::customization
