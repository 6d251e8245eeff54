/*
 * Starts fades and slides on the scene's tween service, and does nothing where the scene has none.
 */
#include "match/widget_tweens.h"

#include "engine/scene/object.h"

namespace game {

void fadeWidget(eng::Scene& scene, eng::Widget& widget, float to, float duration, eng::TimeBase time,
                std::function<void()> onComplete) {
  eng::Tweens* tweens = scene.services().tweens;
  if (!tweens) return;
  // The tween outlives this call, so its callbacks hold a Ref and test it at each step; a plain
  // reference would dangle once the widget is destroyed.
  eng::Ref<eng::Widget> ref = widget.object().getRef<eng::Widget>();
  tweens->value(
      widget.object().ref(), [ref] { return ref ? ref->alpha : 0.0f; },
      [ref](float a) {
        if (ref) ref->alpha = a;
      },
      to, duration, {.time = time, .kind = "alpha", .onComplete = std::move(onComplete)});
}

void fadeObject(eng::Scene& scene, eng::Object& object, float to, float duration) {
  if (auto* widget = object.get<eng::Widget>()) fadeWidget(scene, *widget, to, duration);
}

void slideObject(eng::Scene& scene, eng::Object& object, glm::vec3 to, float duration,
                 const eng::Curve& curve) {
  // Only the address of the curve is passed on, so a temporary curve must not be given.
  if (eng::Tweens* tweens = scene.services().tweens)
    tweens->moveLocal(
        object, to, duration,
        {.ease = eng::Ease::Curve, .time = eng::TimeBase::Real, .curve = &curve, .kind = "slide"});
}

}  // namespace game
