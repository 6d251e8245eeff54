// Finding objects: by name and tag through hash tables, ordered by a lazily renumbered scene order.
#include <algorithm>

#include "engine/scene/detail/scene_state.h"

namespace eng {

namespace {
// A table entry stays until destroyNow removes it, so inactive objects and those marked for
// destruction must be filtered out at each look-up.
bool findable(const Object& o) { return o.activeInHierarchy() && !o.destroying(); }

}  // namespace

// One pass keeps the lowest sceneOrder, so ensureOrder must have run first. With orders 7, 3 and
// 5, where 3 is inactive, the object at 5 wins.
Object* Scene::Index::first(const Table& table, std::string_view key) {
  auto found = table.find(key);
  if (found == table.end()) return nullptr;
  Object* best = nullptr;
  for (Object* o : found->second)
    if (findable(*o) && (!best || o->sceneOrder < best->sceneOrder)) best = o;
  return best;
}

std::vector<Object*> Scene::Index::all(const Table& table, std::string_view key) {
  std::vector<Object*> out;
  auto found = table.find(key);
  if (found == table.end()) return out;
  for (Object* o : found->second)
    if (findable(*o)) out.push_back(o);
  std::sort(out.begin(), out.end(), [](Object* a, Object* b) { return a->sceneOrder < b->sceneOrder; });
  return out;
}

// Numbers parents before their children: root A with child B, then root C, get 0, 1 and 2.
// Inactive objects are numbered too, so switching one on needs no renumbering.
void Scene::ensureOrder() const {
  if (!lookup_->orderDirty) return;
  std::uint32_t next = 0;
  auto number = [&](auto& self, Object& o) -> void {
    o.sceneOrder = next++;
    for (const auto& child : o.children()) self(self, *child);
  };
  for (const auto& root : roots_) number(number, *root);
  lookup_->orderDirty = false;
}

Object* Scene::find(std::string_view name) const {
  ensureOrder();
  return Index::first(lookup_->byName, name);
}

std::vector<Object*> Scene::findAll(std::string_view name) const {
  ensureOrder();
  return Index::all(lookup_->byName, name);
}

Object* Scene::findWithTag(std::string_view tag) const {
  ensureOrder();
  return Index::first(lookup_->byTag, tag);
}

std::vector<Object*> Scene::findAllWithTag(std::string_view tag) const {
  ensureOrder();
  return Index::all(lookup_->byTag, tag);
}

Object* Scene::findPath(std::string_view path) const {
  if (!path.empty() && path.front() == '/') path.remove_prefix(1);
  const std::size_t slash = path.find('/');
  const std::string_view head = path.substr(0, slash);
  // For "/A/B/C" the head is "A" and findChild gets "B/C". Roots sharing a name are tried in turn,
  // so one lacking the child does not end the search.
  for (const auto& root : roots_) {
    if (root->name() != head) continue;
    if (slash == std::string_view::npos) return root.get();
    if (Object* found = root->findChild(path.substr(slash + 1))) return found;
  }
  return nullptr;
}

}  // namespace eng
