#pragma once
// What Audio keeps: the tables, the clips made so far, the names played, and the mixer (none when
// silent). AudioSource reaches it through Audio::impl().
#include <deque>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>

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

  /// Renders the clip of a name from the tables, or nullptr. Reads the tables only, so several
  /// threads may make clips at once.
  ClipPtr make(const std::string& name) const;
  void recordPlayed(const std::string& name);
  /// Pushes the master volume to the mixer when it changed.
  void applyMaster(float masterVolume);
};

}  // namespace eng
