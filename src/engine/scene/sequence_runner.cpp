/*
 * Runs coroutine sequences from numbered slots. start puts a handle into a slot and resumes it; a
 * wait comes back through await_suspend to suspend, which files a waiter in the timed, physics or
 * end-of-frame list. The three resume calls walk one list each and hand waiters that are valid and
 * due to resume, which destroys the frame through end once it is done or was asked to stop. Slots
 * are used again, so a waiter also carries its slot's generation, and a mismatch marks it as
 * stale.
 */
#include "engine/scene/sequence_runner.h"

#include <algorithm>
#include <cassert>

namespace eng {

namespace {
// Game time sums float frame steps; a wait of 1 s must end on frame 60, not 61.
constexpr double kTimeSlack = 1e-6;
constexpr std::uint32_t kConsumed = UINT32_MAX;
}  // namespace

void WaitAwaiter::await_suspend(Sequence::Handle h) const {
  assert(h.promise().runner && "a sequence runs only through Component::startSequence");
  h.promise().runner->suspend(h, wait);
}

SequenceRunner::~SequenceRunner() { stopEverything(); }

void SequenceRunner::start(const Component& owner, std::string_view name, Sequence::Handle handle) {
  std::uint32_t slot = 0;
  // A freed slot keeps the generation that end raised, so old waiters cannot match the new run.
  if (!free_.empty()) {
    slot = free_.back();
    free_.pop_back();
  } else {
    slot = static_cast<std::uint32_t>(runs_.size());
    runs_.emplace_back();
  }
  Run& run = runs_[slot];
  run.handle = handle;
  run.owner = &owner;
  run.name.assign(name);
  run.live = true;
  run.executing = false;
  // A reused slot can still hold true here, from a run that was stopped while executing.
  run.stopRequested = false;
  ++live_;
  handle.promise().runner = this;
  handle.promise().slot = slot;
  resume(slot);
}

void SequenceRunner::resume(std::uint32_t slot) {
  Sequence::Handle h = runs_[slot].handle;
  runs_[slot].executing = true;
  h.resume();  // may start or stop other runs: runs_ can grow, so no reference is held across
  runs_[slot].executing = false;
  // final_suspend keeps a finished frame allocated, so done() can be asked here and end can
  // destroy it.
  if (h.done() || runs_[slot].stopRequested) end(slot);
}

void SequenceRunner::end(std::uint32_t slot) {
  Run& run = runs_[slot];
  const Sequence::Handle h = run.handle;
  run.handle = {};
  run.owner = nullptr;
  run.live = false;
  ++run.generation;  // its waits, if any, are stale from now on
  free_.push_back(slot);
  --live_;
  h.destroy();  // last: the frame's locals may start or stop other runs as they go
}

void SequenceRunner::stopRun(std::uint32_t slot) {
  // A coroutine may be destroyed only while suspended, so an executing run is just marked and
  // resume ends it when control returns.
  if (runs_[slot].executing)
    runs_[slot].stopRequested = true;
  else
    end(slot);
}

void SequenceRunner::stop(const Component& owner, std::string_view name) {
  for (std::uint32_t slot = 0; slot < runs_.size(); ++slot)
    if (runs_[slot].live && runs_[slot].owner == &owner && runs_[slot].name == name) stopRun(slot);
}

void SequenceRunner::stopAll(const Component& owner) {
  for (std::uint32_t slot = 0; slot < runs_.size(); ++slot)
    if (runs_[slot].live && runs_[slot].owner == &owner) stopRun(slot);
}

void SequenceRunner::stopEverything() {
  for (std::uint32_t slot = 0; slot < runs_.size(); ++slot)
    if (runs_[slot].live) stopRun(slot);
}

bool SequenceRunner::isRunning(const Component& owner, std::string_view name) const {
  return std::any_of(runs_.begin(), runs_.end(), [&](const Run& run) {
    return run.live && !run.stopRequested && run.owner == &owner && run.name == name;
  });
}

void SequenceRunner::suspend(Sequence::Handle handle, Wait wait) {
  const std::uint32_t slot = handle.promise().slot;
  Waiter w{slot, runs_[slot].generation, wait.kind, 0, 0, clock_.frame};
  switch (wait.kind) {
    case WaitKind::GameSeconds:
      w.since = clock_.gameTime;
      w.due = clock_.gameTime + wait.amount;
      timed_.push_back(w);
      break;
    case WaitKind::RealSeconds:
      w.since = clock_.realTime;
      w.due = clock_.realTime + wait.amount;
      timed_.push_back(w);
      break;
    case WaitKind::Frame:
      timed_.push_back(w);
      break;
    case WaitKind::PhysicsStep:
      physics_.push_back(w);
      break;
    case WaitKind::EndOfFrame:
      endOfFrame_.push_back(w);
      break;
  }
}

bool SequenceRunner::valid(const Waiter& w) const {
  // kConsumed goes first because it is no index into runs_.
  return w.slot != kConsumed && runs_[w.slot].live && runs_[w.slot].generation == w.generation &&
         !runs_[w.slot].stopRequested;
}

bool SequenceRunner::due(const Waiter& w) const {
  switch (w.kind) {
    // A wait begun on frame 10 fails this test in frame 10's own walk and passes on frame 11.
    case WaitKind::Frame:
      return w.frame < clock_.frame;
    // Game time must have moved since the wait began: at time scale 0 it holds.
    case WaitKind::GameSeconds:
      return clock_.gameTime > w.since && clock_.gameTime + kTimeSlack >= w.due;
    case WaitKind::RealSeconds:
      return clock_.realTime > w.since && clock_.realTime + kTimeSlack >= w.due;
    default:
      return true;
  }
}

template <class Due>
void SequenceRunner::resumeList(std::vector<Waiter>& list, Due isDue) {
  // Waits that begin while this walk resumes others land past `n` and wait for the next walk.
  const std::size_t n = list.size();
  for (std::size_t i = 0; i < n; ++i) {
    // A copy, since the resumed run may wait again, and push_back can move the list's storage.
    const Waiter w = list[i];
    if (!valid(w)) {
      list[i].slot = kConsumed;
      continue;
    }
    if (!isDue(w)) continue;
    // Marked before the resume: a live run keeps its generation, so this entry would otherwise
    // still count as valid beside the one its next wait adds.
    list[i].slot = kConsumed;
    resume(w.slot);
  }
  // Erasing only after the walk keeps the indices below n steady and the waiters in order.
  std::erase_if(list, [](const Waiter& w) { return w.slot == kConsumed; });
}

void SequenceRunner::resumeAfterPhysicsStep() {
  resumeList(physics_, [](const Waiter&) { return true; });
}

void SequenceRunner::resumeAfterUpdate() {
  resumeList(timed_, [this](const Waiter& w) { return due(w); });
}

void SequenceRunner::resumeEndOfFrame() {
  resumeList(endOfFrame_, [](const Waiter&) { return true; });
}

void SequenceRunner::purge() {
  for (auto* list : {&timed_, &physics_, &endOfFrame_})
    std::erase_if(*list, [this](const Waiter& w) { return !valid(w); });
}

}  // namespace eng
