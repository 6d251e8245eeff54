#pragma once
// One tween core for widget tweens (real time) and library tweens (game time). A tween holds its
// target weakly and dies with it.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/scene/ref.h"
#include "engine/tween/ease.h"

namespace eng {

class Object;

enum class TimeBase { Game, Real };

struct TweenOptions {
  Ease ease = Ease::OutQuad;
  TimeBase time = TimeBase::Game;
  float delay = 0;
  int loops = 0;                 // extra runs; -1 for ever
  bool yoyo = false;             // loops run back and forth
  const Curve* curve = nullptr;  // for Ease::Curve; must outlive the tween
  /// A tween of a kind replaces the running one of the same kind on the same target ("" replaces none).
  std::string kind;
  std::function<void()> onComplete;
};

/// Names one tween; killing an ended one does nothing.
class TweenHandle {
 public:
  TweenHandle() = default;
  explicit TweenHandle(std::uint64_t id) : id_(id) {}
  std::uint64_t id() const { return id_; }
  explicit operator bool() const { return id_ != 0; }

 private:
  std::uint64_t id_ = 0;
};

class Tweens {
 public:
  Tweens();
  ~Tweens();

  /// The core: calls `apply` with eased progress 0..1 each tick while `target` lives (an empty
  /// target binds the tween to nothing: it runs to its end). `start` runs on the first tick (after
  /// the delay), to read the current value then. A kind first kills the running tween of that kind
  /// on the same target, without completing it.
  TweenHandle run(Ref<Object> target, float duration, std::function<void(float)> apply,
                  TweenOptions options = {}, std::function<void()> start = {});

  // Values through a getter and a setter; the start value is read when the tween begins.
  TweenHandle value(Ref<Object> target, const std::function<float()>& get,
                    const std::function<void(float)>& set, float to, float duration,
                    TweenOptions options = {});
  TweenHandle colour(Ref<Object> target, const std::function<glm::vec4()>& get,
                     const std::function<void(glm::vec4)>& set, glm::vec4 to, float duration,
                     TweenOptions options = {});

  // Transforms.
  TweenHandle move(Object& object, glm::vec3 to, float duration, TweenOptions options = {});
  TweenHandle moveLocal(Object& object, glm::vec3 to, float duration, TweenOptions options = {});
  /// Shortest way round.
  TweenHandle rotate(Object& object, glm::quat to, float duration, TweenOptions options = {});
  TweenHandle rotateLocal(Object& object, glm::quat to, float duration, TweenOptions options = {});
  TweenHandle scale(Object& object, glm::vec3 to, float duration, TweenOptions options = {});
  /// Springs the local scale by `amount` and back, `vibrato` half swings that decay to nothing;
  /// `elasticity` (0..1) scales the swings to the other side. The ease is ignored.
  TweenHandle punchScale(Object& object, glm::vec3 amount, float duration, int vibrato = 10,
                         float elasticity = 1, TweenOptions options = {});
  TweenHandle punchPosition(Object& object, glm::vec3 amount, float duration, int vibrato = 10,
                            float elasticity = 1, TweenOptions options = {});
  /// An added offset (Object::displayOffset), so that it does not fight a follower that sets the
  /// position; back to zero when it ends in any way. Its kind is "shake" unless one is given.
  TweenHandle shake(Object& object, float strength, float duration, int vibrato = 10,
                    TweenOptions options = {});
  /// A local Catmull-Rom path from the current local position through `points`, paced by length,
  /// optionally turning to face along the way.
  TweenHandle path(Object& object, std::vector<glm::vec3> points, float duration, bool turnAlong,
                   TweenOptions options = {});

  /// Ends a tween without completing it (complete = true jumps to the end and calls onComplete).
  void kill(TweenHandle handle, bool complete = false);
  /// Ends every tween of `target` (or only those of a kind).
  void killAll(const Object& target, std::string_view kind = {});
  bool isRunning(TweenHandle handle) const;
  std::size_t count() const;

  /// Advances the tweens of one time base. Paused tweens (setPaused) keep their place. Tweens
  /// started meanwhile (in callbacks) wait for the next call.
  void advance(TimeBase time, float dt);
  void setPaused(TweenHandle handle, bool paused);
  void clear();

 private:
  /// run(), with `end` called whenever the tween ends while its target lives (completed, killed,
  /// replaced), to undo what must not outlast it.
  TweenHandle add(Ref<Object> target, float duration, std::function<void(float)> apply, TweenOptions options,
                  std::function<void()> start, std::function<void()> end);

  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace eng
