/*
 * Keeps a counter's label equal to the stored gold, either with a pop or plainly. Both ways read
 * the store afresh and reach the label through one cached handle, so neither needs the other to
 * run first. The free function at the end applies one of them to a whole list of counters.
 */
#include "match/gold_animation.h"

#include <string>

#include "common/keys.h"
#include "engine/platform/store.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/tween/tweens.h"
#include "engine/ui/label.h"

namespace game {
namespace {

constexpr float kPopScale = 4, kPopTime = 0.15f;

}  // namespace

eng::Label* GoldAnimation::label() {
  // Searched for again as long as the handle is empty, so a label that appears later is still
  // found.
  if (!label_) {
    eng::Object* parent = object().parent();
    eng::Object* found = parent ? parent->findChild(kLabelName) : nullptr;
    if (found) label_ = found->getRef<eng::Label>();
  }
  return label_.get();
}

void GoldAnimation::GoldTextRegularUpdate() {
  eng::Label* text = label();
  if (!text) return;
  const std::string gold = std::to_string(scene().services().store->get(keys::currentGold_));
  // Equal text ends here, which makes frequent calls harmless: the pop starts only on a change.
  if (text->text() == gold) return;
  eng::Object& o = text->object();
  o.setLocalScale(glm::vec3(kPopScale));
  if (eng::Tweens* tweens = scene().services().tweens)
    tweens->scale(o, glm::vec3(1), kPopTime, {.time = eng::TimeBase::Real, .kind = "scale"});
  text->setText(gold);
}

void GoldAnimation::GoldTextUpdate() {
  if (onlyAnim) return;
  if (eng::Label* text = label())
    text->setText(std::to_string(scene().services().store->get(keys::currentGold_)));
}

void refreshGoldCounters(const std::vector<eng::Ref<eng::Object>>& counters, bool pop) {
  for (const eng::Ref<eng::Object>& counter : counters)
    if (auto* gold = counter ? counter->get<GoldAnimation>() : nullptr) {
      if (pop)
        gold->GoldTextRegularUpdate();
      else
        gold->GoldTextUpdate();
    }
}

}  // namespace game
