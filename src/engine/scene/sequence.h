#pragma once
// Timed sequences as C++20 coroutines:
//
//   Sequence Gate::shutBriefly() {
//     open = false;
//     co_await seconds(kShutTime);
//     open = true;
//   }
//   startSequence("shutBriefly", shutBriefly());
#include <coroutine>
#include <cstdint>
#include <exception>
#include <utility>

namespace eng {

class SequenceRunner;

/// What a sequence waits for.
enum class WaitKind { GameSeconds, RealSeconds, Frame, EndOfFrame, PhysicsStep };

struct Wait {
  WaitKind kind{};
  float amount = 0;  // seconds, for the two timed kinds
};

/// A timed sequence. Lazily started: Component::startSequence runs it at once to its first wait.
class Sequence {
 public:
  struct promise_type {
    SequenceRunner* runner = nullptr;  // set when started
    std::uint32_t slot = 0;            // the run's place in the runner
    Sequence get_return_object() {
      return Sequence(std::coroutine_handle<promise_type>::from_promise(*this));
    }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { std::terminate(); }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Sequence() = default;
  explicit Sequence(Handle h) : handle_(h) {}
  Sequence(Sequence&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Sequence& operator=(Sequence&& other) noexcept {
    if (this != &other) {
      reset();
      handle_ = std::exchange(other.handle_, {});
    }
    return *this;
  }
  Sequence(const Sequence&) = delete;
  ~Sequence() { reset(); }

  Handle release() { return std::exchange(handle_, {}); }
  explicit operator bool() const { return bool(handle_); }

 private:
  void reset() {
    if (handle_) handle_.destroy();
    handle_ = {};
  }
  Handle handle_;
};

/// The awaitable behind every wait; the runner resumes waiters in the order they began to wait.
/// Frame waits resume after the next frame's update, timed waits after the update of the first
/// frame whose clock has reached their end.
struct WaitAwaiter {
  Wait wait;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Sequence::Handle h) const;
  void await_resume() const noexcept {}
};

/// Waits this many seconds of game time (at least one frame). Stops while the time scale is 0.
inline WaitAwaiter seconds(float s) { return {{WaitKind::GameSeconds, s}}; }
/// Waits this many seconds of real time (at least one frame).
inline WaitAwaiter realSeconds(float s) { return {{WaitKind::RealSeconds, s}}; }
/// Waits until the next frame's update.
inline WaitAwaiter nextFrame() { return {{WaitKind::Frame}}; }
/// Waits until the end of this frame, after late updates.
inline WaitAwaiter endOfFrame() { return {{WaitKind::EndOfFrame}}; }
/// Waits until after the next physics step.
inline WaitAwaiter physicsStep() { return {{WaitKind::PhysicsStep}}; }

}  // namespace eng
