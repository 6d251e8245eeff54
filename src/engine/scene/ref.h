#pragma once
// Weak handles to objects and components: one to a destroyed target tests empty and never dangles.
#include <memory>

namespace eng {

/// A weak reference. Empty once its target is destroyed (at the end of the frame of the destroy call).
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  explicit Ref(std::weak_ptr<T> target) : target_(std::move(target)) {}
  template <class U>
  requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other) : target_(other.weak()) {}

  /// The target, or nullptr. Valid until the end of the current frame.
  T* get() const { return target_.expired() ? nullptr : target_.lock().get(); }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return !target_.expired(); }
  bool operator==(const Ref& other) const { return get() == other.get(); }
  bool operator==(const T* other) const { return get() == other; }

  const std::weak_ptr<T>& weak() const { return target_; }
  void reset() { target_.reset(); }

 private:
  std::weak_ptr<T> target_;
};

}  // namespace eng
