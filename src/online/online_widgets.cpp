/*
 * Small helpers that look up a text, find a label or object in a widget's tree and change its
 * look. The label helpers all go through labelOf, which prefers the object's own label to one
 * below it, and do nothing when it finds none.
 */
#include "online/online_widgets.h"

#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/tween/tweens.h"
#include "engine/ui/label.h"
#include "engine/ui/texts.h"
#include "match/widget_tweens.h"

namespace online {
namespace {

eng::Label* labelOf(eng::Object* object) {
  if (!object) return nullptr;
  if (auto* label = object->get<eng::Label>()) return label;
  return object->getInChildren<eng::Label>(true);
}

}  // namespace

std::string say(const eng::Scene& scene, std::string_view key) {
  const eng::Texts* texts = const_cast<eng::Scene&>(scene).services().texts;
  return texts ? texts->get(key) : std::string(key);
}

void setText(eng::Object* object, std::string text, bool literal) {
  if (eng::Label* label = labelOf(object)) {
    // Set on every call, so a label that last showed a literal name reads markup again for the
    // next text.
    label->markup = !literal;
    label->setText(std::move(text));
  }
}

void setColour(eng::Object* object, glm::vec4 colour) {
  if (eng::Label* label = labelOf(object)) label->colour = colour;
}

void fade(eng::Scene& scene, eng::Object* object, float alpha, float seconds) {
  if (object) game::fadeObject(scene, *object, alpha, seconds);
}

void tint(eng::Scene& scene, eng::Object* object, glm::vec4 colour, float seconds) {
  eng::Label* label = labelOf(object);
  eng::Tweens* tweens = scene.services().tweens;
  if (!label) return;
  // Without a tween service the end colour is set at once.
  if (!tweens) {
    label->colour = colour;
    return;
  }
  // The tween can outlive the label, so both callbacks test this reference before touching it.
  eng::Ref<eng::Label> ref = label->object().getRef<eng::Label>();
  tweens->colour(
      label->object().ref(), [ref] { return ref ? ref->colour : glm::vec4(1); },
      [ref](glm::vec4 c) {
        if (ref) ref->colour = c;
      },
      colour, seconds, {.time = eng::TimeBase::Real, .kind = "tint"});
}

void setActive(const eng::Ref<eng::Object>& object, bool on) {
  if (object) object->setActive(on);
}

eng::Object* below(eng::Object* root, std::string_view name) {
  if (!root) return nullptr;
  for (const auto& child : root->children()) {
    if (child->name() == name) return child.get();
    // Depth first: a child's whole subtree is searched before its next sibling, and root itself is
    // not compared.
    if (eng::Object* found = below(child.get(), name)) return found;
  }
  return nullptr;
}

}  // namespace online
