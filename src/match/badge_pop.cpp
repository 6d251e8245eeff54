/*
 * Pops a score label on the real clock: its scale jumps up and shrinks back while label and badge
 * take their flash colours and fade to rest. The rest colours and a pop counter sit in a
 * BadgeColours on the label, added at the first pop. Overlapping pops share that record, and only
 * the newest fade closes it.
 */
#include "match/badge_pop.h"

#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/tween/tweens.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"

namespace game {
namespace {

// Nine times kScoreLabelScale: 9 x 0.81414 = 7.32726, so the two change together.
constexpr float kSwell = 7.32726f;
constexpr float kShrinkTime = 0.15f, kFadeTime = 0.25f;

/// A widget's colour tweened back on the real clock, as every canvas tween runs.
template <class W>
void fadeBack(eng::Tweens& tweens, eng::Object& o, glm::vec4 to, const std::function<void()>& done = {}) {
  eng::Ref<W> ref = o.getRef<W>();
  tweens.colour(
      o.ref(), [ref] { return ref ? ref->colour : glm::vec4(1); },
      [ref](glm::vec4 c) {
        if (ref) ref->colour = c;
      },
      to, kFadeTime, {.time = eng::TimeBase::Real, .kind = "colour", .onComplete = done});
}

}  // namespace

void popBadge(eng::Object& label, glm::vec4 flash) {
  auto* text = label.get<eng::Label>();
  eng::Object* parent = label.parent();
  auto* badge = parent ? parent->get<eng::Sprite>() : nullptr;
  BadgeColours* rest = label.get<BadgeColours>();
  if (!rest) rest = &label.add<BadgeColours>();
  if (!rest->fading) {
    rest->label = text ? text->colour : glm::vec4(1);
    rest->badge = badge ? badge->colour : glm::vec4(1);
    rest->fading = true;
  }
  const int pop = ++rest->pops;

  eng::Tweens* tweens = label.scene().services().tweens;
  label.setLocalScale(glm::vec3(kSwell));
  if (tweens)
    tweens->scale(label, glm::vec3(kScoreLabelScale), kShrinkTime,
                  {.time = eng::TimeBase::Real, .kind = "scale"});
  eng::Ref<BadgeColours> restRef = label.getRef<BadgeColours>();
  // If a second pop raises `pops` to 2 while the first fade runs, an end reported for pop 1 no
  // longer matches and leaves `fading` set.
  auto ended = [restRef, pop] {
    if (BadgeColours* r = restRef.get(); r && r->pops == pop) r->fading = false;
  };
  if (text) {
    text->colour = flash;
    if (tweens) fadeBack<eng::Label>(*tweens, label, rest->label, ended);
  }
  if (badge) {
    badge->colour = glm::vec4(1);
    if (tweens) fadeBack<eng::Sprite>(*tweens, *parent, rest->badge);
  }
  // Without a label fade `ended` never runs; a flag left set would keep later pops from reading
  // the rest colours again.
  if (!text || !tweens) rest->fading = false;
}

}  // namespace game
