/*
 * Keeps the object tree: who owns whom, and the activity and destroying flags that flow down it.
 * The owning pointer of a child sits in its parent's list and that of a root with the scene, so
 * each move detaches it from one list and inserts it in another. Activity is settled for the whole
 * subtree before the scene hears of it. The low-level attach and detach helpers only edit lists
 * and parent pointers; their callers refresh caches and notify the scene afterwards.
 */
#include "engine/scene/object.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/scene/scene.h"

namespace eng {

Object::Object(Scene& scene, std::string name)
    : scene_(&scene), name_(std::move(name)), creationOrder_(scene.nextCreationOrder()) {}

Object::~Object() = default;

void Object::setName(std::string name) {
  if (name == name_) return;
  // The scene is given the old name as well, because its name table is keyed by it.
  std::string old = std::exchange(name_, std::move(name));
  scene_->objectRenamed(*this, old);
}

void Object::setTag(std::string tag) {
  if (tag == tag_) return;
  std::string old = std::exchange(tag_, std::move(tag));
  scene_->objectRetagged(*this, old);
}

void Object::setLayer(int layer) { layer_ = layer; }
void Object::setPersistent(bool on) { persistent_ = on; }

void Object::setActive(bool on) {
  if (activeSelf_ == on) return;
  activeSelf_ = on;
  propagateActive();
}

void Object::propagateActive() {
  // Update every cached flag first, then call out: a callback then sees a consistent tree.
  std::vector<Ref<Object>> changed;
  auto walk = [&](auto& self, Object& o, bool parentActive) -> void {
    const bool active = o.activeSelf_ && parentActive;
    // Activating a child below an inactive parent ends here: active stays false, so nothing is
    // recorded and no callback runs.
    if (active == o.activeInHierarchy_) return;  // and so is everything below it
    o.activeInHierarchy_ = active;
    changed.push_back(o.ref());
    for (const auto& child : o.children_) self(self, *child, active);
  };
  walk(walk, *this, !parent_ || parent_->activeInHierarchy_);
  if (changed.empty()) return;
  // One flag serves the whole list: the walk passes only through objects that changed, so they all
  // took the same new state as this one.
  const bool now = activeInHierarchy_;
  scene_->hierarchyChanged();
  for (const auto& ref : changed) {
    Object* o = ref.get();
    if (!o || o->activeInHierarchy_ != now) continue;  // a callback already changed it back
    if (now)
      scene_->objectActivated(*o);
    else
      scene_->objectDeactivated(*o);
  }
}

void Object::setParent(Object* parent, bool keepWorld) {
  if (parent == parent_) return;
  if (parent == this || (parent && parent->isDescendantOf(*this))) {
    scene_->warn(fmt::format("cannot put '{}' below itself", path()));
    return;
  }
  // Read the world pose while the old parent is still linked; after the detach it would be
  // computed without it.
  const glm::vec3 worldPosition = position();
  const glm::quat worldRotation = rotation();
  const glm::vec3 worldScale = lossyScale();

  // `self` keeps the object alive while it is in neither list.
  std::shared_ptr<Object> self = parent_ ? parent_->detachChildInternal(*this) : scene_->detachRoot(*this);
  if (parent)
    parent->addChildInternal(std::move(self), parent->childCount());
  else
    scene_->addRoot(std::move(self), scene_->roots().size());

  if (keepWorld) {
    const glm::vec3 parentScale = parent ? parent->lossyScale() : glm::vec3(1);
    localPosition_ = parent ? parent->inverseTransformPoint(worldPosition) : worldPosition;
    localRotation_ =
        parent ? glm::normalize(glm::inverse(parent->rotation()) * worldRotation) : worldRotation;
    // Divides out the new parent's scale per axis: world 6 under a parent of 2 gives local 3. An
    // axis where the parent is 0 keeps the world value instead of dividing by zero.
    localScale_ = glm::vec3(parentScale.x != 0 ? worldScale.x / parentScale.x : worldScale.x,
                            parentScale.y != 0 ? worldScale.y / parentScale.y : worldScale.y,
                            parentScale.z != 0 ? worldScale.z / parentScale.z : worldScale.z);
  }
  // The local fields were written directly, without the setters, and even unchanged ones now mean
  // another world pose under the new parent.
  invalidateWorld();
  // Runs for a move out of a doomed parent, which can clear the flag, and for a move into one,
  // which sets it.
  if (destroying_ || (parent_ && parent_->destroying_)) refreshDestroying();
  propagateActive();
  scene_->hierarchyChanged();
}

void Object::markDestroying() {
  destroyAsked_ = true;
  refreshDestroying();
}

void Object::refreshDestroying() {
  // Recomputed, not just set, so a rescued child loses the flag unless it was itself asked to go.
  destroying_ = destroyAsked_ || (parent_ && parent_->destroying_);
  for (const auto& child : children_) child->refreshDestroying();
}

Object* Object::child(std::size_t index) const {
  return index < children_.size() ? children_[index].get() : nullptr;
}

Object* Object::findChild(std::string_view path) const {
  if (path.empty()) return nullptr;
  const std::size_t slash = path.find('/');
  const std::string_view head = path.substr(0, slash);
  for (const auto& child : children_) {
    if (child->name_ != head) continue;
    if (slash == std::string_view::npos) return child.get();
    // Names may repeat, so "A/B" tries each child A until one holds a B. A trailing slash leaves
    // an empty rest, which finds nothing.
    if (Object* found = child->findChild(path.substr(slash + 1))) return found;
  }
  return nullptr;
}

std::size_t Object::siblingIndex() const {
  if (!parent_) return scene_->rootIndex(*this);
  const auto& siblings = parent_->children_;
  for (std::size_t i = 0; i < siblings.size(); ++i)
    if (siblings[i].get() == this) return i;
  return 0;
}

void Object::setSiblingIndex(std::size_t index) {
  if (!parent_) {
    auto self = scene_->detachRoot(*this);
    scene_->addRoot(std::move(self), index);
  } else {
    // Keep the parent in a local: detaching sets parent_ to null.
    Object* parent = parent_;
    auto self = parent->detachChildInternal(*this);
    // The index counts siblings without this object: in A, B, C, moving A to 2 gives B, C, A.
    parent->addChildInternal(std::move(self), index);
  }
  scene_->hierarchyChanged();
}

std::string Object::path() const {
  if (!parent_) return name_;
  return parent_->path() + '/' + name_;
}

bool Object::isDescendantOf(const Object& ancestor) const {
  for (const Object* o = parent_; o; o = o->parent_)
    if (o == &ancestor) return true;
  return false;
}

void Object::remove(Component& component) {
  if (&component.object() == this) scene_->destroy(component);
}

void Object::attach(std::shared_ptr<Component> component) {
  component->bind(*this);
  // Take the reference before the move empties `component`. The owner is bound and the list filled
  // before the scene is told, so code it runs can already use both.
  Component& added = *component;
  components_.push_back(std::move(component));
  scene_->componentAttached(added);
}

std::shared_ptr<Component> Object::detachComponentInternal(Component& component) {
  auto found = std::find_if(components_.begin(), components_.end(),
                            [&](const auto& c) { return c.get() == &component; });
  if (found == components_.end()) return nullptr;
  // Moved out before the erase, so the component outlives its slot and the caller decides when it
  // goes.
  std::shared_ptr<Component> out = std::move(*found);
  components_.erase(found);
  return out;
}

void Object::addChildInternal(std::shared_ptr<Object> child, std::size_t index) {
  child->parent_ = this;
  // An index past the end appends: 9 among 3 children becomes 3.
  children_.insert(children_.begin() + static_cast<std::ptrdiff_t>(std::min(index, children_.size())),
                   std::move(child));
}

std::shared_ptr<Object> Object::detachChildInternal(Object& child) {
  auto found =
      std::find_if(children_.begin(), children_.end(), [&](const auto& c) { return c.get() == &child; });
  if (found == children_.end()) return nullptr;
  std::shared_ptr<Object> out = std::move(*found);
  children_.erase(found);
  out->parent_ = nullptr;
  return out;
}

}  // namespace eng
