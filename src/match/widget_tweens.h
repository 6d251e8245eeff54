#pragma once
// The canvas tweens that the match's panels and markers share. They run in real time unless told
// otherwise, as every canvas tween does, so that slow motion never slows a panel.
#include "engine/scene/scene.h"
#include "engine/tween/ease.h"
#include "engine/tween/tweens.h"
#include "engine/ui/widget.h"

namespace game {

/// Tweens a widget's own alpha to `to`; a newer fade of the same widget replaces it (and its
/// `onComplete` is then never called).
void fadeWidget(eng::Scene& scene, eng::Widget& widget, float to, float duration,
                eng::TimeBase time = eng::TimeBase::Real, std::function<void()> onComplete = {});
/// Fades the first widget of an object; nothing when it has none.
void fadeObject(eng::Scene& scene, eng::Object& object, float to, float duration);
/// Slides an object's local position to `to` along `curve` (which must outlive the slide).
void slideObject(eng::Scene& scene, eng::Object& object, glm::vec3 to, float duration,
                 const eng::Curve& curve);

}  // namespace game
