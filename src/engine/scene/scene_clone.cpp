// Copying a subtree: objects, components (Component::clone), then references remapped inside it.
#include <unordered_map>

#include "engine/scene/detail/scene_state.h"

namespace eng {

class Scene::Cloner : public CloneMap {
 public:
  Object* map(Object* original) const override {
    auto found = objects.find(original);
    return found == objects.end() ? original : found->second;
  }
  Component* map(Component* original) const override {
    auto found = components.find(original);
    return found == components.end() ? original : found->second;
  }
  std::unordered_map<Object*, Object*> objects;
  std::unordered_map<Component*, Component*> components;
  std::vector<std::pair<Component*, Component*>> order;  // originals and copies, in scene order
};

Object& Scene::copyTree(const Object& original, Object* parent, Cloner& cloner) {
  Object& copy = create(original.name(), parent);
  copy.setActive(original.activeSelf());
  copy.setTag(original.tag());
  copy.setLayer(original.layer());
  copy.setStatic(original.isStatic());
  copy.setLocalPosition(original.localPosition());
  copy.setLocalRotation(original.localRotation());
  copy.setLocalScale(original.localScale());
  // NOLINTNEXTLINE(cppcoreguidelines-pro-type-const-cast): only a key; nothing writes through it
  cloner.objects[const_cast<Object*>(&original)] = &copy;
  for (const auto& component : original.components()) {
    if (component->removed()) continue;
    std::shared_ptr<Component> duplicate = component->clone();
    Component* made = duplicate.get();
    copy.attach(std::move(duplicate));
    cloner.components[component.get()] = made;
    cloner.order.emplace_back(component.get(), made);
  }
  for (const auto& child : original.children()) copyTree(*child, &copy, cloner);
  return copy;
}

Object& Scene::instantiateWith(const Object& original, Object* parent, const glm::vec3* position,
                               const glm::quat* rotation) {
  Cloner cloner;
  ++life_->cloning;
  // A copy placed inside its own original is made as a root first, so the walk sees no copy.
  const bool inside = parent && (parent == &original || parent->isDescendantOf(original));
  Object& root = copyTree(original, inside ? nullptr : parent, cloner);
  if (inside) root.setParent(parent, false);
  root.setName(original.name() + "(Clone)");
  if (!parent) {
    root.setLocalPosition(original.position());
    root.setLocalRotation(original.rotation());
    root.setLocalScale(original.lossyScale());
  }
  if (position) root.setPosition(*position);
  if (rotation) root.setRotation(*rotation);
  for (auto [from, to] : cloner.order) to->remapRefs(cloner);
  --life_->cloning;

  // Now the copy is whole: awake and enable it as any new objects, parents first.
  auto activate = [&](auto& self, Object& o) -> void {
    if (!o.activeInHierarchy()) return;
    objectActivated(o);
    for (std::size_t i = 0; i < o.childCount(); ++i) self(self, *o.child(i));
  };
  activate(activate, root);
  return root;
}

Object& Scene::instantiate(const Object& original, Object* parent) {
  return instantiateWith(original, parent, nullptr, nullptr);
}

Object& Scene::instantiate(const Object& original, glm::vec3 position, glm::quat rotation, Object* parent) {
  return instantiateWith(original, parent, &position, &rotation);
}

}  // namespace eng
