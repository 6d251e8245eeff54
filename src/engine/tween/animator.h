#pragma once
// Named parameters and triggers that select code-made poses, with an end-of-clip event.
#include <functional>
#include <string>
#include <unordered_map>

#include "engine/scene/component.h"

namespace eng {

class Animator : public Cloneable<Animator> {
 public:
  void setFloat(const std::string& name, float v) { floats_[name] = v; }
  void setBool(const std::string& name, bool v) { bools_[name] = v; }
  void setInt(const std::string& name, int v) { ints_[name] = v; }
  void setTrigger(const std::string& name) { triggers_[name] = true; }
  void resetTrigger(const std::string& name) { triggers_[name] = false; }
  float getFloat(const std::string& name) const;
  bool getBool(const std::string& name) const;
  int getInt(const std::string& name) const;
  /// Reads and clears a trigger.
  bool consumeTrigger(const std::string& name);

  /// Poses the object each frame from the parameters; `clipTime` runs in game time since the last
  /// restartClip.
  std::function<void(Animator&, Object&, float clipTime)> pose;
  /// Length of the current clip; when clipTime passes it, onClipEnd fires once and the clip restarts.
  float clipLength = 0;
  std::function<void(Animator&)> onClipEnd;
  void restartClip() { clipTime_ = 0; }
  float speed = 1;

  void update() override;

 private:
  std::unordered_map<std::string, float> floats_;
  std::unordered_map<std::string, bool> bools_;
  std::unordered_map<std::string, int> ints_;
  std::unordered_map<std::string, bool> triggers_;
  float clipTime_ = 0;
};

}  // namespace eng
