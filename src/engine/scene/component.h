#pragma once
// The base of every behaviour attached to an object.
#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/ref.h"
#include "engine/scene/sequence.h"

namespace eng {

class Object;
class Scene;
class Collider;
struct Collision;
class Collider2D;
struct Collision2D;
class CloneMap;

class Component : public std::enable_shared_from_this<Component> {
 public:
  Component() = default;
  /// Copies the fields a subclass copies; the copy belongs to no object and runs no sequence.
  /// GCC wants the base named; it is made fresh, as the copy has no owner yet.
  // NOLINTNEXTLINE(bugprone-copy-constructor-init,readability-redundant-member-init)
  Component(const Component& other) : std::enable_shared_from_this<Component>(), enabled_(other.enabled_) {}
  Component& operator=(const Component&) = delete;
  virtual ~Component();

  Object& object() const { return *object_; }
  Scene& scene() const;
  bool enabled() const { return enabled_; }
  void setEnabled(bool on);
  /// Enabled, on an object active in the hierarchy.
  bool activeAndEnabled() const;
  bool removed() const { return removed_; }
  Ref<Component> ref() { return Ref<Component>(weak_from_this()); }

  // Timed sequences that belong to this component. Starting runs it at once up to its first wait;
  // on an inactive or doomed object it is refused with a warning. Stopping by name ends every run
  // of that name here, the asking one included: a run that stops itself goes on to its next wait
  // and ends there. Deactivating the object, removing the component or destroying the object ends
  // them all; disabling the component does not.
  void startSequence(std::string_view name, Sequence sequence);
  void startSequence(Sequence sequence) { startSequence({}, std::move(sequence)); }
  void stopSequence(std::string_view name);
  void stopAllSequences();
  bool isRunning(std::string_view name) const;

  /// A copy for a cloned subtree (see Cloneable).
  virtual std::shared_ptr<Component> clone() const = 0;
  /// After a subtree copy: point references at the copies of objects inside the subtree.
  virtual void remapRefs(const CloneMap&) {}

  // The lifecycle, called by the scene. A scene load runs every awake (each followed by onEnable),
  // then every start. Later, awake and onEnable come when the component is added to an active
  // object or its object first becomes active; start comes before its first fixedUpdate, update or
  // lateUpdate. onDestroy comes only after awake.
  virtual void awake() {}
  virtual void start() {}
  virtual void update() {}
  virtual void lateUpdate() {}
  /// Once per physics step, before the step.
  virtual void fixedUpdate() {}
  virtual void onEnable() {}
  virtual void onDisable() {}
  virtual void onDestroy() {}
  virtual void onAppResume() {}
  /// The app is stopping: the last chance to store what must outlive it, before the final save.
  virtual void onAppQuit() {}
  virtual void onCollisionEnter(const Collision&) {}
  virtual void onCollisionStay(const Collision&) {}
  virtual void onCollisionExit(const Collision&) {}
  virtual void onTriggerEnter(Collider&) {}
  virtual void onTriggerStay(Collider&) {}
  virtual void onTriggerExit(Collider&) {}
  // The same for flat bodies (body2d.h); a flat trigger's stay comes at every step.
  virtual void onCollisionEnter2D(const Collision2D&) {}
  virtual void onCollisionExit2D(const Collision2D&) {}
  virtual void onTriggerEnter2D(Collider2D&) {}
  virtual void onTriggerStay2D(Collider2D&) {}
  virtual void onTriggerExit2D(Collider2D&) {}

  // Scene bookkeeping.
  void bind(Object& owner) { object_ = &owner; }
  void markRemoved() { removed_ = true; }
  bool awoken = false;
  bool started = false;
  bool enableNotified = false;

 private:
  Object* object_ = nullptr;
  bool enabled_ = true;
  bool removed_ = false;
};

/// Gives a component its clone() by copy construction: `class Gate : public Cloneable<Gate> {...}`.
template <class Derived, class Base = Component>
class Cloneable : public Base {
 public:
  using Base::Base;
  std::shared_ptr<Component> clone() const override {
    return std::make_shared<Derived>(static_cast<const Derived&>(*this));
  }
};

/// Maps objects and components of a copied subtree to their copies; others map to themselves.
class CloneMap {
 public:
  virtual ~CloneMap() = default;
  virtual Object* map(Object* original) const = 0;
  virtual Component* map(Component* original) const = 0;
  template <class T>
  void remap(Ref<T>& ref) const {
    T* original = ref.get();
    if (!original) return;
    if constexpr (std::is_base_of_v<Object, T>) {
      if (auto* copy = static_cast<T*>(map(static_cast<Object*>(original))); copy != original)
        ref = Ref<T>(std::static_pointer_cast<T>(copy->shared_from_this()));
    } else {
      if (auto* copy = dynamic_cast<T*>(map(static_cast<Component*>(original))); copy && copy != original)
        ref = Ref<T>(std::weak_ptr<T>(std::dynamic_pointer_cast<T>(copy->shared_from_this())));
    }
  }
};

}  // namespace eng
