#pragma once
// A scene object: name, tag, layer, a local transform, children and components.
#include <cstddef>
#include <limits>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/scene/ref.h"

namespace eng {

class Component;
class Scene;

/// Euler angles in degrees, applied z, then x, then y (y up, z forward; yaw +90 turns +z to +x).
glm::quat eulerToQuat(glm::vec3 degrees);
/// The inverse of eulerToQuat, each angle in [0, 360).
glm::vec3 quatToEuler(glm::quat rotation);

class Object : public std::enable_shared_from_this<Object> {
 public:
  Object(Scene& scene, std::string name);
  ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  Scene& scene() const { return *scene_; }
  Ref<Object> ref() { return Ref<Object>(weak_from_this()); }

  // Identity. Names are not unique and are case-sensitive.
  const std::string& name() const { return name_; }
  void setName(std::string name);
  const std::string& tag() const { return tag_; }
  void setTag(std::string tag);
  int layer() const { return layer_; }
  void setLayer(int layer);
  /// Persistent roots survive scene loads, with everything below them.
  bool persistent() const { return persistent_; }
  void setPersistent(bool on);
  /// Static geometry never moves after the scene is built; the renderer may batch it.
  bool isStatic() const { return static_; }
  void setStatic(bool on) { static_ = on; }

  // Activity: the own flag, and whether it and every ancestor are active.
  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void setActive(bool on);
  /// True from destroy() until it is gone at the end of the frame.
  bool destroying() const { return destroying_; }

  // Hierarchy.
  Object* parent() const { return parent_; }
  /// Re-parents; with keepWorld the world pose and scale stay as they are. nullptr makes a root.
  void setParent(Object* parent, bool keepWorld = true);
  std::span<const std::shared_ptr<Object>> children() const { return children_; }
  std::size_t childCount() const { return children_.size(); }
  Object* child(std::size_t index) const;
  /// A child path such as "Panel/Button/Label"; sees inactive objects too. nullptr on a miss.
  Object* findChild(std::string_view path) const;
  /// Index among the parent's children (or the scene's roots).
  std::size_t siblingIndex() const;
  void setSiblingIndex(std::size_t index);
  /// "Root/Panel/Button" from the scene root.
  std::string path() const;
  /// Strictly below `ancestor` (an object is not its own descendant).
  bool isDescendantOf(const Object& ancestor) const;

  // Local transform.
  glm::vec3 localPosition() const { return localPosition_; }
  glm::quat localRotation() const { return localRotation_; }
  glm::vec3 localScale() const { return localScale_; }
  glm::vec3 localEuler() const { return quatToEuler(localRotation_); }
  void setLocalPosition(glm::vec3 p);
  void setLocalRotation(glm::quat q);
  void setLocalScale(glm::vec3 s);
  void setLocalEuler(glm::vec3 degrees) { setLocalRotation(eulerToQuat(degrees)); }

  // World transform.
  glm::vec3 position() const;
  glm::quat rotation() const;
  glm::vec3 lossyScale() const;
  glm::vec3 euler() const { return quatToEuler(rotation()); }
  void setPosition(glm::vec3 p);
  void setRotation(glm::quat q);
  void setEuler(glm::vec3 degrees) { setRotation(eulerToQuat(degrees)); }
  void setPose(glm::vec3 position, glm::quat rotation);
  const glm::mat4& worldMatrix() const;
  glm::vec3 forward() const { return rotation() * glm::vec3(0, 0, 1); }
  glm::vec3 right() const { return rotation() * glm::vec3(1, 0, 0); }
  glm::vec3 up() const { return rotation() * glm::vec3(0, 1, 0); }
  glm::vec3 transformPoint(glm::vec3 local) const;
  glm::vec3 inverseTransformPoint(glm::vec3 world) const;
  glm::vec3 transformDirection(glm::vec3 local) const { return rotation() * local; }
  glm::vec3 inverseTransformDirection(glm::vec3 world) const { return glm::inverse(rotation()) * world; }
  void translate(glm::vec3 worldDelta) { setPosition(position() + worldDelta); }
  void lookAt(glm::vec3 worldTarget, glm::vec3 up = {0, 1, 0});
  /// Added to the drawn position only (camera shake); physics and finding ignore it.
  glm::vec3 displayOffset() const { return displayOffset_; }
  void setDisplayOffset(glm::vec3 offset) { displayOffset_ = offset; }
  /// Drawing only: the rigid move from this object's physics pose to the pose it is drawn at
  /// between steps, applied to it and to everything below it that has no correction of its own.
  /// The physics world sets it on objects with a moving body just before each drawing.
  const std::optional<glm::mat4>& displayCorrection() const { return displayCorrection_; }
  void setDisplayCorrection(const std::optional<glm::mat4>& c) { displayCorrection_ = c; }
  /// Grows whenever this object's world transform changes, by its own or an ancestor's write.
  std::uint64_t transformVersion() const;

  // Components.
  template <class T, class... Args>
  T& add(Args&&... args);
  /// The first component of type T (or derived from it), or nullptr.
  template <class T>
  T* get() const;
  template <class T>
  Ref<T> getRef() const;
  template <class T>
  std::vector<T*> getAll() const;
  /// Searches this object and its descendants, depth first.
  template <class T>
  T* getInChildren(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> getAllInChildren(bool includeInactive = false) const;
  /// The same walk, adding to `out`: one vector for the whole walk.
  template <class T>
  void appendAllInChildren(std::vector<T*>& out, bool includeInactive = false) const;
  template <class T>
  T* getInParent() const;
  std::span<const std::shared_ptr<Component>> components() const { return components_; }
  /// Removes one component at the end of the frame.
  void remove(Component& component);

  // Used by the scene; not for game code.
  void attach(std::shared_ptr<Component> component);
  std::shared_ptr<Component> detachComponentInternal(Component& component);
  void addChildInternal(std::shared_ptr<Object> child, std::size_t index);
  std::shared_ptr<Object> detachChildInternal(Object& child);
  /// Marks this object as asked to go, and it and everything below it as destroying. A child moved
  /// out from below before the end of the frame is spared; one moved in goes too.
  void markDestroying();
  void setParentPointer(Object* parent) { parent_ = parent; }
  std::uint64_t creationOrder() const { return creationOrder_; }
  /// Recomputes activity in the hierarchy from here down after a change of the own flag or the
  /// parent, and tells the scene about each object that became active or inactive (parents first).
  void propagateActive();
  /// Depth-first position in the scene, kept by the scene for ordering look-ups.
  std::uint32_t sceneOrder = 0;

 private:
  void invalidateWorld();
  void refreshDestroying();

  Scene* scene_;
  std::string name_;
  std::string tag_;
  int layer_ = 0;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = false;  // cached; false until attached to the scene
  bool persistent_ = false;
  bool static_ = false;
  bool destroying_ = false;
  bool destroyAsked_ = false;
  std::uint64_t creationOrder_ = 0;
  // Before the components: a body leaving as they are destroyed still clears it.
  std::optional<glm::mat4> displayCorrection_;

  Object* parent_ = nullptr;
  std::vector<std::shared_ptr<Object>> children_;
  std::vector<std::shared_ptr<Component>> components_;

  glm::vec3 localPosition_{0};
  glm::quat localRotation_{1, 0, 0, 0};
  glm::vec3 localScale_{1};
  glm::vec3 displayOffset_{0};
  mutable glm::mat4 world_{1};
  mutable bool worldDirty_ = true;
  mutable std::uint64_t version_ = 1;
};

}  // namespace eng

#include "engine/scene/component.h"

namespace eng {

template <class T, class... Args>
T& Object::add(Args&&... args) {
  auto component = std::make_shared<T>(std::forward<Args>(args)...);
  T& result = *component;
  attach(std::move(component));
  return result;
}

namespace detail {

/// `c` as a T, or null. A cast asks the type's whole ancestry, comparing names, and the look-ups
/// ask it of every component they pass; so whether a component's own type is a T, and where the T
/// sits in it, is found out once per type and kept.
template <class T>
T* componentAs(Component* c) {
  constexpr std::ptrdiff_t kNotOne = std::numeric_limits<std::ptrdiff_t>::min();
  thread_local std::unordered_map<const std::type_info*, std::ptrdiff_t> shifts;
  const std::type_info* type = &typeid(*c);
  auto found = shifts.find(type);
  if (found == shifts.end()) {
    T* t = dynamic_cast<T*>(c);
    const std::ptrdiff_t shift =
        t ? reinterpret_cast<const char*>(t) - reinterpret_cast<const char*>(c) : kNotOne;
    found = shifts.emplace(type, shift).first;
  }
  if (found->second == kNotOne) return nullptr;
  return reinterpret_cast<T*>(reinterpret_cast<char*>(c) + found->second);
}

}  // namespace detail

template <class T>
T* Object::get() const {
  for (const auto& c : components_)
    if (auto* t = detail::componentAs<T>(c.get()); t && !c->removed()) return t;
  return nullptr;
}

template <class T>
Ref<T> Object::getRef() const {
  for (const auto& c : components_)
    if (auto t = std::dynamic_pointer_cast<T>(c); t && !c->removed()) return Ref<T>(std::weak_ptr<T>(t));
  return {};
}

template <class T>
std::vector<T*> Object::getAll() const {
  std::vector<T*> out;
  for (const auto& c : components_)
    if (auto* t = detail::componentAs<T>(c.get()); t && !c->removed()) out.push_back(t);
  return out;
}

template <class T>
T* Object::getInChildren(bool includeInactive) const {
  if (!includeInactive && !activeInHierarchy()) return nullptr;
  if (T* t = get<T>()) return t;
  for (const auto& child : children_)
    if (T* t = child->getInChildren<T>(includeInactive)) return t;
  return nullptr;
}

template <class T>
std::vector<T*> Object::getAllInChildren(bool includeInactive) const {
  std::vector<T*> out;
  appendAllInChildren(out, includeInactive);
  return out;
}

template <class T>
void Object::appendAllInChildren(std::vector<T*>& out, bool includeInactive) const {
  if (!includeInactive && !activeInHierarchy()) return;
  for (const auto& c : components_)
    if (auto* t = detail::componentAs<T>(c.get()); t && !c->removed()) out.push_back(t);
  for (const auto& child : children_) child->appendAllInChildren(out, includeInactive);
}

template <class T>
T* Object::getInParent() const {
  for (const Object* o = this; o; o = o->parent())
    if (T* t = o->get<T>()) return t;
  return nullptr;
}

}  // namespace eng
