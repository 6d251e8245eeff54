/*
 * Puts jersey textures on figure meshes, for the menu panel and, through two free functions, for
 * the figures of a match. The panel turns slot and item into a texture in jerseyOf, and dress
 * passes it on to dressFigure; a null figure or texture leaves the mesh as it was.
 */
#include "customization/jersey_panel.h"

#include "engine/render/components.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"

namespace game::customization {

void dressFigure(eng::Object* figure, const eng::TexturePtr& texture) {
  if (!figure || !texture) return;
  if (auto* look = figure->get<eng::MeshRenderer>()) look->material.texture = texture;
}

namespace {

// Searches depth first in child order and returns the first match; the name of `figure` itself is
// not tested.
eng::Object* shirtBelow(const eng::Object& figure) {
  for (const auto& child : figure.children()) {
    if (child->name() == "Base_mesh") return child.get();
    if (eng::Object* shirt = shirtBelow(*child)) return shirt;
  }
  return nullptr;
}

}  // namespace

eng::Object* jerseyWearer(eng::Object* figure) {
  if (!figure || figure->get<eng::MeshRenderer>()) return figure;
  return shirtBelow(*figure);
}

void Customization::awake() {
  const std::array<eng::TexturePtr, 4> defaults{nullptr, Red_forma1, Green_forma1, Yellow_forma1};
  for (int s = 1; s < 4; ++s) {
    formalar[s].resize(formalar[0].size());
    if (!formalar[s].empty() && defaults[s]) formalar[s][0] = defaults[s];
    for (std::size_t j = 1; j < formalar[s].size(); ++j) formalar[s][j] = formalar[0][j];
  }
  // The base takes its browsing range from the length of Blue's list, so that list must be filled
  // by now.
  WardrobePanel::awake();
}

void Customization::foundOppForms(int count) {
  const int jerseys = static_cast<int>(formalar[0].size());
  if (count < 1 || jerseys == 0) return;
  for (std::vector<int>* forms : {&oppFoundedForms1, &oppFoundedForms2}) {
    // The lists only grow: drawing for 3 candidates in a list of 10 leaves entries 3 to 9 as they
    // were.
    if (static_cast<int>(forms->size()) < count) forms->resize(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i)
      (*forms)[static_cast<std::size_t>(i)] = scene().random().range(0, jerseys);
  }
}

eng::TexturePtr Customization::jerseyOf(Slot slot, int item) const {
  // With slotSets {0, 0, 1, 1}, the slots at index 0 and 1 both read Blue's list.
  const int list = slotSets[index(slot)];
  if (list < 0 || list >= static_cast<int>(formalar.size())) return nullptr;
  const auto& set = formalar[static_cast<std::size_t>(list)];
  if (set.empty()) return nullptr;
  return set[item >= 0 && static_cast<std::size_t>(item) < set.size() ? static_cast<std::size_t>(item) : 0];
}

void Customization::dress(eng::Object* figure, Slot slot, int item, bool onChild) {
  if (figure) dressFigure(onChild ? figure->findChild("Base_mesh") : figure, jerseyOf(slot, item));
}

void Customization::showBrowsed(Slot slot, int item) {
  dress(previewFigures[index(slot)].get(), slot, item, true);
  for (const auto& f : menuPlayers[index(slot)]) dress(f.get(), slot, item, false);
}

void Customization::showEquipped(Slot slot, int item) {
  // Browsing calls showBrowsed alone, so the equipped figure keeps its jersey until this method
  // runs.
  showBrowsed(slot, item);
  dress(equippedFigures[index(slot)].get(), slot, item, true);
}

}  // namespace game::customization
