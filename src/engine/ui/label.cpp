/*
 * Keeps a label's text, given directly or looked up by key. Both ways go through assign, which
 * raises the version only on a real change, so measurements cached against it stay valid.
 */
#include "engine/ui/label.h"

#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/ui/texts.h"

namespace eng {

void Label::assign(std::string text) {
  if (text == text_) return;
  text_ = std::move(text);
  ++version_;
}

void Label::setText(std::string text) {
  // The listener stays registered; the empty key is what makes its callback leave this text alone.
  key_.clear();
  assign(std::move(text));
}

void Label::setKey(std::string key) {
  key_ = std::move(key);
  Texts* texts = object().scene().services().texts;
  assign(texts ? texts->get(key_) : key_);
  follow(texts);
}

void Label::follow(Texts* texts) {
  if (!texts || listening_.texts == texts) return;
  // Must run before texts is replaced, as the id belongs to the old table.
  listening_.stop();
  listening_.texts = texts;
  // The table outlives every scene; the weak handle covers a label gone without its destroy call.
  std::weak_ptr<Component> self = weak_from_this();
  listening_.id = texts->listen([self, this, texts] {
    if (!self.expired() && !key_.empty()) assign(texts->get(key_));
  });
}

void Label::onEnable() {
  if (key_.empty()) return;
  Texts* texts = object().scene().services().texts;
  if (!texts) return;
  assign(texts->get(key_));
  follow(texts);
}

void Label::onDestroy() { listening_.stop(); }

void Label::Listening::stop() {
  if (texts) texts->unlisten(id);
  texts = nullptr;
}

}  // namespace eng
