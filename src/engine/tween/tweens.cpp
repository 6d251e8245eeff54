// The tween core: timing, loops, kinds, completion and death with the target.
#include "engine/tween/tweens.h"

#include <algorithm>

#include "engine/scene/object.h"

namespace eng {

namespace {
// Sums of float frame steps fall short: a one-second tween must end on frame 60, not 61.
constexpr float kTimeSlack = 1e-5f;
}  // namespace

struct Tweens::Impl {
  struct Tween {
    std::uint64_t id;
    Ref<Object> target;
    bool bound;  // has a target, which it dies with
    float duration;
    float delay;
    float elapsed = 0;
    int loopsLeft;
    bool backwards = false;  // on the way back of a yoyo
    bool started = false;
    bool paused = false;
    bool dead = false;
    TweenOptions options;
    std::function<void(float)> apply;
    std::function<void()> start;
    std::function<void()> end;

    bool targetLives() const { return !bound || bool(target); }
  };

  // Stable addresses: callbacks may add tweens while one is being ticked.
  std::vector<std::unique_ptr<Tween>> tweens;
  std::uint64_t nextId = 1;
  bool advancing = false;

  Tween* find(TweenHandle handle) const {
    for (const auto& t : tweens)
      if (t->id == handle.id()) return t.get();
    return nullptr;
  }

  /// Ends a tween: with `complete`, at its final value and with its callback.
  static void finish(Tween& t, bool complete) {
    if (t.dead) return;
    t.dead = true;
    if (!t.targetLives()) return;
    if (complete) t.apply(applyEase(t.options.ease, t.backwards ? 0.0f : 1.0f, t.options.curve));
    if (t.end) t.end();
    if (complete && t.options.onComplete) t.options.onComplete();
  }

  static void tick(Tween& t, float dt) {
    if (t.dead || t.paused) return;
    if (!t.targetLives()) {
      t.dead = true;  // died with its target: no value, no callback
      return;
    }
    if (t.delay > 0) {
      t.delay -= dt;
      if (t.delay > kTimeSlack) return;
      dt = std::max(0.0f, -t.delay);
      t.delay = 0;
    }
    if (!t.started) {
      t.started = true;
      if (t.start) t.start();
      if (t.dead || !t.targetLives()) return;
    }
    t.elapsed += dt;
    bool done = t.duration <= 0;
    while (!done && t.elapsed + kTimeSlack >= t.duration) {
      if (t.loopsLeft == 0) {
        done = true;
        break;
      }
      if (t.loopsLeft > 0) --t.loopsLeft;
      t.elapsed = std::max(0.0f, t.elapsed - t.duration);
      if (t.options.yoyo) t.backwards = !t.backwards;
    }
    if (done) {
      finish(t, true);
      return;
    }
    const float progress = std::min(1.0f, t.elapsed / t.duration);
    t.apply(applyEase(t.options.ease, t.backwards ? 1 - progress : progress, t.options.curve));
  }
};

Tweens::Tweens() : impl_(std::make_unique<Impl>()) {}
Tweens::~Tweens() = default;

TweenHandle Tweens::run(Ref<Object> target, float duration, std::function<void(float)> apply,
                        TweenOptions options, std::function<void()> start) {
  return add(std::move(target), duration, std::move(apply), std::move(options), std::move(start), {});
}

TweenHandle Tweens::add(Ref<Object> target, float duration, std::function<void(float)> apply,
                        TweenOptions options, std::function<void()> start, std::function<void()> end) {
  const bool bound = bool(target);
  if (bound && !options.kind.empty()) killAll(*target, options.kind);
  auto tween = std::make_unique<Impl::Tween>(Impl::Tween{
      .id = impl_->nextId++,
      .target = std::move(target),
      .bound = bound,
      .duration = duration,
      // NOLINTNEXTLINE(bugprone-use-after-move): a braced list runs in order; these read before the move
      .delay = options.delay,
      .loopsLeft = options.loops,
      .options = std::move(options),
      .apply = std::move(apply),
      .start = std::move(start),
      .end = std::move(end),
  });
  const TweenHandle handle(tween->id);
  impl_->tweens.push_back(std::move(tween));
  return handle;
}

void Tweens::kill(TweenHandle handle, bool complete) {
  if (Impl::Tween* t = impl_->find(handle)) Impl::finish(*t, complete);
}

void Tweens::killAll(const Object& target, std::string_view kind) {
  // By index: an end hook may start other tweens.
  // NOLINTNEXTLINE(modernize-loop-convert): a range loop's iterators would not survive that
  for (std::size_t i = 0; i < impl_->tweens.size(); ++i) {
    Impl::Tween& t = *impl_->tweens[i];
    if (!t.dead && t.bound && t.target.get() == &target && (kind.empty() || t.options.kind == kind))
      Impl::finish(t, false);
  }
}

bool Tweens::isRunning(TweenHandle handle) const {
  const Impl::Tween* t = impl_->find(handle);
  return t && !t->dead && t->targetLives();
}

std::size_t Tweens::count() const {
  return static_cast<std::size_t>(std::count_if(impl_->tweens.begin(), impl_->tweens.end(),
                                                [](const auto& t) { return !t->dead && t->targetLives(); }));
}

void Tweens::advance(TimeBase time, float dt) {
  impl_->advancing = true;
  const std::size_t n = impl_->tweens.size();
  for (std::size_t i = 0; i < n; ++i) {
    Impl::Tween& t = *impl_->tweens[i];
    if (t.options.time == time) Impl::tick(t, dt);
  }
  impl_->advancing = false;
  std::erase_if(impl_->tweens, [](const auto& t) { return t->dead; });
}

void Tweens::setPaused(TweenHandle handle, bool paused) {
  if (Impl::Tween* t = impl_->find(handle)) t->paused = paused;
}

void Tweens::clear() {
  for (auto& t : impl_->tweens) t->dead = true;  // no end hooks: the scene is going
  if (!impl_->advancing) impl_->tweens.clear();
}

}  // namespace eng
