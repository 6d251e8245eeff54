#pragma once
// What Audio keeps: the tables, the clips made so far, the names played, and the mixer (none when
// silent). AudioSource reaches it through Audio::impl().
#include <deque>
#include <future>
#include <memory>
#include <string>
#include <thread>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/audio/detail/mixer.h"

namespace eng {

struct Audio::Impl {
  /// Names kept for takePlayed when nobody takes them (the game itself never does).
  static constexpr std::size_t kMaxPlayed = 256;
  /// The listener's gain at master volume 1: room for a few loud sounds before the limiter acts.
  static constexpr float kHeadroom = 0.7f;
  /// Threads that prepare() renders on, at most.
  static constexpr unsigned kPrepareThreads = 4;

  AudioBackend backend = AudioBackend::Silent;  // the one in use, after any fallback
  std::shared_ptr<detail::Mixer> mixer;
  std::unordered_map<std::string, Recipe> recipes;
  std::unordered_map<std::string, Song> songs;
  std::unordered_map<std::string, ClipPtr> clips;
  std::unordered_set<std::string> warnedMissing;
  std::deque<std::string> played;
  float appliedMaster = -1;
  /// Clips that prepare() is still making on its threads; clip() waits for the one it needs.
  std::unordered_map<std::string, std::shared_future<ClipPtr>> pending;
  std::vector<std::packaged_task<ClipPtr()>> jobs;
  /// Last, so that the threads stop before anything they read goes. Destroyed, they leave the jobs
  /// not yet begun: quitting does not wait for clips nobody will hear.
  std::vector<std::jthread> workers;

  /// Renders the clip of a name from the tables, or nullptr. Reads the tables only, so several
  /// threads may make clips at once.
  ClipPtr make(const std::string& name) const;
  void recordPlayed(const std::string& name);
  /// Waits for prepare()'s threads and keeps all they made.
  void finishPreparing();
  /// Pushes the master volume to the mixer when it changed.
  void applyMaster(float masterVolume);
};

}  // namespace eng
