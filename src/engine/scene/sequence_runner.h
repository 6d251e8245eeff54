#pragma once
// Owns the coroutine frames of every running sequence and resumes them at the frame's wait points.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/clock.h"
#include "engine/scene/sequence.h"

namespace eng {

class Component;

class SequenceRunner {
 public:
  explicit SequenceRunner(const Clock& clock) : clock_(clock) {}
  ~SequenceRunner();
  SequenceRunner(const SequenceRunner&) = delete;
  SequenceRunner& operator=(const SequenceRunner&) = delete;

  /// Takes the frame and runs it at once up to its first wait (or its end).
  void start(const Component& owner, std::string_view name, Sequence::Handle handle);
  /// Ends every run of `name` on `owner`. A run that is executing right now (it stopped itself,
  /// or a sequence it started did) goes on to its next wait and ends there, never resumed again.
  void stop(const Component& owner, std::string_view name);
  void stopAll(const Component& owner);
  void stopEverything();
  bool isRunning(const Component& owner, std::string_view name) const;
  /// Live coroutine frames.
  std::size_t count() const { return live_; }

  /// Registers the suspended run's wait (called from WaitAwaiter).
  void suspend(Sequence::Handle handle, Wait wait);

  // Wait points, driven by the scene. Each resumes only waits that began before the call, in the
  // order they began.
  void resumeAfterPhysicsStep();
  /// Frame waits, and timed waits whose time has come (at least one frame after they began).
  void resumeAfterUpdate();
  void resumeEndOfFrame();
  /// Drops the waits of ended runs (once a frame, so that lists that rarely resume stay short).
  void purge();

 private:
  struct Run {
    Sequence::Handle handle;
    const Component* owner = nullptr;
    std::string name;
    std::uint32_t generation = 0;
    bool live = false;
    bool executing = false;
    bool stopRequested = false;
  };
  struct Waiter {
    std::uint32_t slot;
    std::uint32_t generation;
    WaitKind kind;
    double due;    // game or real time, for the timed kinds
    double since;  // the clock's value when the wait began
    std::int64_t frame;
  };

  void resume(std::uint32_t slot);
  void end(std::uint32_t slot);
  void stopRun(std::uint32_t slot);
  bool valid(const Waiter& w) const;
  bool due(const Waiter& w) const;
  template <class Due>
  void resumeList(std::vector<Waiter>& list, Due isDue);

  const Clock& clock_;
  std::vector<Run> runs_;
  std::vector<std::uint32_t> free_;
  std::size_t live_ = 0;
  std::vector<Waiter> timed_;  // frame, game-second and real-second waits, in the order they began
  std::vector<Waiter> physics_;
  std::vector<Waiter> endOfFrame_;
};

}  // namespace eng
