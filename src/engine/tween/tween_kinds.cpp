// The library tweens, each a start (read the current value) and an apply over the core. The core
// calls them only while the target lives, so they may hold the object by address.
#include <algorithm>
#include <cmath>

#include <glm/gtc/constants.hpp>

#include "engine/scene/object.h"
#include "engine/scene/random.h"
#include "engine/tween/tweens.h"

namespace eng {

namespace {
/// A decaying swing: 0 at both ends, `halfSwings` half waves, the far side scaled by `elasticity`.
float punchWave(float t, int halfSwings, float elasticity) {
  // The wave fades by 1 - t. With 2 half swings and elasticity 0.5, t = 0.75 gives sin = -1,
  // halved to -0.5, times 0.25 = -0.125. Elasticity 0 removes the far side altogether.
  if (t >= 1) return 0;
  float s = std::sin(t * glm::pi<float>() * static_cast<float>(std::max(1, halfSwings)));
  if (s < 0) s *= std::clamp(elasticity, 0.0f, 1.0f);
  return s * (1 - t);
}

// Passes through p1 at t = 0 and p2 at t = 1; p0 and p3 only shape the bend.
glm::vec3 catmullRom(glm::vec3 p0, glm::vec3 p1, glm::vec3 p2, glm::vec3 p3, float t) {
  const float t2 = t * t, t3 = t2 * t;
  return 0.5f * (2.0f * p1 + (p2 - p0) * t + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * t2 +
                 (3.0f * p1 - p0 - 3.0f * p2 + p3) * t3);
}

// Derivative of catmullRom by t, not of unit length, and zero when the points coincide.
glm::vec3 catmullRomTangent(glm::vec3 p0, glm::vec3 p1, glm::vec3 p2, glm::vec3 p3, float t) {
  return 0.5f * ((p2 - p0) + 2.0f * (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * t +
                 3.0f * (3.0f * p1 - p0 - 3.0f * p2 + p3) * t * t);
}

/// Points with a length table, so that the object moves at an even pace along the chords.
struct Path {
  std::vector<glm::vec3> points;
  std::vector<float> lengths;  // cumulative, one per point

  // Must run again after a change to points, since locate and at rely on both vectors having equal
  // length.
  void measure() {
    lengths.assign(points.size(), 0);
    for (std::size_t i = 1; i < points.size(); ++i)
      lengths[i] = lengths[i - 1] + glm::distance(points[i - 1], points[i]);
  }
  /// The segment and the parameter within it at progress `t` (0..1).
  std::pair<std::size_t, float> locate(float t) const {
    // Needs at least two measured points. With lengths 0, 3, 4 and t = 0.5, the distance is 2,
    // which gives segment 0 at 2/3. At t = 1 upper_bound returns the end, and the clamp below
    // brings it back to segment 1 at parameter 1.
    const float total = lengths.back();
    if (total <= 0) return {0, 0};
    // The clamp holds the object at the route's ends when an ease such as OutBack overshoots.
    const float at = std::clamp(t, 0.0f, 1.0f) * total;
    std::size_t i =
        static_cast<std::size_t>(std::upper_bound(lengths.begin(), lengths.end(), at) - lengths.begin());
    i = std::clamp<std::size_t>(i, 1, points.size() - 1) - 1;
    const float span = lengths[i + 1] - lengths[i];
    return {i, span > 0 ? (at - lengths[i]) / span : 0};
  }
  // Repeats the end points for neighbours outside the route, so the first and last segments also
  // get four points.
  glm::vec3 at(std::size_t i, int offset) const {
    const auto last = static_cast<std::ptrdiff_t>(points.size()) - 1;
    return points[static_cast<std::size_t>(
        std::clamp<std::ptrdiff_t>(static_cast<std::ptrdiff_t>(i) + offset, 0, last))];
  }
};
}  // namespace

// The start hook fills from on the first tick after the delay, not at this call, so changes made
// meanwhile count. It is shared because start and apply are separate closures. From 2 to 6, p =
// 0.25 sets 3. An empty target leaves the tween unbound, running until it finishes or is killed.
TweenHandle Tweens::value(Ref<Object> target, const std::function<float()>& get,
                          const std::function<void(float)>& set, float to, float duration,
                          TweenOptions options) {
  auto from = std::make_shared<float>(0);
  return run(
      std::move(target), duration, [from, set, to](float p) { set(*from + (to - *from) * p); },
      std::move(options), [from, get] { *from = get(); });
}

// Blends all four channels alike, alpha included. An overshooting ease hands set channels beyond
// the two colours.
TweenHandle Tweens::colour(Ref<Object> target, const std::function<glm::vec4()>& get,
                           const std::function<void(glm::vec4)>& set, glm::vec4 to, float duration,
                           TweenOptions options) {
  auto from = std::make_shared<glm::vec4>(0);
  return run(
      std::move(target), duration, [from, set, to](float p) { set(glm::mix(*from, to, p)); },
      std::move(options), [from, get] { *from = get(); });
}

// Passing object.ref() as the target binds the tween, and the core checks it before each call
// through the raw pointer o.
TweenHandle Tweens::move(Object& object, glm::vec3 to, float duration, TweenOptions options) {
  auto from = std::make_shared<glm::vec3>(0);
  Object* o = &object;
  return run(
      object.ref(), duration, [o, from, to](float p) { o->setPosition(glm::mix(*from, to, p)); },
      std::move(options), [o, from] { *from = o->position(); });
}

// Start and apply use the same local pair, so from and to must be in one space.
TweenHandle Tweens::moveLocal(Object& object, glm::vec3 to, float duration, TweenOptions options) {
  auto from = std::make_shared<glm::vec3>(0);
  Object* o = &object;
  return run(
      object.ref(), duration, [o, from, to](float p) { o->setLocalPosition(glm::mix(*from, to, p)); },
      std::move(options), [o, from] { *from = o->localPosition(); });
}

TweenHandle Tweens::rotate(Object& object, glm::quat to, float duration, TweenOptions options) {
  // The identity (w comes first) only holds the place until the start hook reads the real
  // rotation.
  auto from = std::make_shared<glm::quat>(1, 0, 0, 0);
  Object* o = &object;
  return run(
      object.ref(), duration, [o, from, to](float p) { o->setRotation(glm::slerp(*from, to, p)); },
      std::move(options), [o, from] { *from = o->rotation(); });
}

// slerp takes the shorter arc: a target 270 degrees away is reached by turning 90 degrees the
// other way.
TweenHandle Tweens::rotateLocal(Object& object, glm::quat to, float duration, TweenOptions options) {
  auto from = std::make_shared<glm::quat>(1, 0, 0, 0);
  Object* o = &object;
  return run(
      object.ref(), duration, [o, from, to](float p) { o->setLocalRotation(glm::slerp(*from, to, p)); },
      std::move(options), [o, from] { *from = o->localRotation(); });
}

// Runs per axis, so an uneven scale blends each component on its own.
TweenHandle Tweens::scale(Object& object, glm::vec3 to, float duration, TweenOptions options) {
  auto from = std::make_shared<glm::vec3>(1);
  Object* o = &object;
  return run(
      object.ref(), duration, [o, from, to](float p) { o->setLocalScale(glm::mix(*from, to, p)); },
      std::move(options), [o, from] { *from = o->localScale(); });
}

namespace {

/// One springing punch of a local vector (scale or position) about the value it starts from.
TweenHandle punch(Tweens& tweens, Object& object, glm::vec3 (Object::*get)() const,
                  void (Object::*set)(glm::vec3), glm::vec3 amount, float duration, int vibrato,
                  float elasticity, TweenOptions options) {
  // Read here as well as in the start hook: a kill with complete before the first tick calls apply
  // without start, and then writes this value back.
  auto base = std::make_shared<glm::vec3>((object.*get)());
  Object* o = &object;
  // Overrides the caller's ease, because punchWave shapes the motion itself and needs even
  // progress.
  options.ease = Ease::Linear;
  return tweens.run(
      object.ref(), duration,
      [o, base, set, amount, vibrato, elasticity](float p) {
        (o->*set)(*base + amount * punchWave(p, vibrato, elasticity));
      },
      std::move(options), [o, base, get] { *base = (o->*get)(); });
}

}  // namespace

// An amount of 0.2 per axis on scale 1 swings around 1 and ends at 1 again.
TweenHandle Tweens::punchScale(Object& object, glm::vec3 amount, float duration, int vibrato,
                               float elasticity, TweenOptions options) {
  return punch(*this, object, &Object::localScale, &Object::setLocalScale, amount, duration, vibrato,
               elasticity, std::move(options));
}

TweenHandle Tweens::punchPosition(Object& object, glm::vec3 amount, float duration, int vibrato,
                                  float elasticity, TweenOptions options) {
  return punch(*this, object, &Object::localPosition, &Object::setLocalPosition, amount, duration, vibrato,
               elasticity, std::move(options));
}

// Moves only the display offset, not the position. The end hook clears it both on completion and
// on a kill while the object lives.
TweenHandle Tweens::shake(Object& object, float strength, float duration, int vibrato, TweenOptions options) {
  struct State {
    Random random;
    int segment = -1;
    glm::vec3 direction{0};
  };
  auto state = std::make_shared<State>();
  Object* o = &object;
  options.ease = Ease::Linear;
  // The default kind makes add kill an earlier shake of the same object, so two never write the
  // offset in turn.
  if (options.kind.empty()) options.kind = "shake";
  const int segments = std::max(1, vibrato);
  const TweenHandle handle = add(
      object.ref(), duration,
      [o, state, strength, segments](float p) {
        // With 10 segments, p = 0.37 falls in segment 3; min keeps p = 1 in segment 9. The
        // direction changes once per segment, while the strength fades on every call.
        const int segment = std::min(segments - 1, static_cast<int>(p * static_cast<float>(segments)));
        if (segment != state->segment) {
          state->segment = segment;
          state->direction = state->random.insideUnitSphere();
        }
        o->setDisplayOffset(state->direction * strength * (1 - p));
      },
      std::move(options), {}, [o] { o->setDisplayOffset(glm::vec3(0)); });
  // Seeded by the tween's own number: the same run shakes the same way, and no game draw is used.
  state->random.reseed(handle.id());
  // Reseeding after add is early enough, since add never calls apply and so nothing has been drawn
  // yet.
  return handle;
}

TweenHandle Tweens::path(Object& object, std::vector<glm::vec3> points, float duration, bool turnAlong,
                         TweenOptions options) {
  auto route = std::make_shared<Path>();
  route->points = std::move(points);
  Object* o = &object;
  return run(
      object.ref(), duration,
      [o, route, turnAlong](float p) {
        // An empty list leaves just the start position, and the object stays where it is.
        if (route->points.size() < 2) return;
        const auto [i, s] = route->locate(p);
        const glm::vec3 p0 = route->at(i, -1), p1 = route->at(i, 0), p2 = route->at(i, 1),
                        p3 = route->at(i, 2);
        o->setLocalPosition(catmullRom(p0, p1, p2, p3, s));
        if (!turnAlong) return;
        const glm::vec3 tangent = catmullRomTangent(p0, p1, p2, p3, s);
        // Normalising a zero tangent would give NaN, so the object keeps its last rotation.
        if (glm::dot(tangent, tangent) < 1e-10f) return;
        const glm::vec3 forward = glm::normalize(tangent);
        // An up vector parallel to forward gives no sideways axis, so near-vertical travel uses z
        // instead.
        const glm::vec3 up = std::abs(forward.y) > 0.999f ? glm::vec3(0, 0, 1) : glm::vec3(0, 1, 0);
        o->setLocalRotation(glm::quatLookAtLH(forward, up));
      },
      std::move(options),
      [o, route] {
        // The route begins wherever the object is when the tween starts, so callers pass only the
        // points to visit. The start hook runs once, so loops repeat the same route. Measuring
        // must follow the insert.
        route->points.insert(route->points.begin(), o->localPosition());
        route->measure();
      });
}

}  // namespace eng
