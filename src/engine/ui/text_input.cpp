/*
 * Edits a text field and moves the keyboard focus. The Ui holds which widget has it, and textFocus
 * on the input service has to change along with that.
 */
#include "engine/platform/input.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/ui/controls.h"
#include "engine/ui/ui.h"
#include "engine/ui/utf8.h"

namespace eng {

bool TextInput::focused() const {
  const Ui* ui = scene().services().ui;
  return ui && ui->focus() == this;
}

void TextInput::focus() {
  Services& services = scene().services();
  if (services.ui) services.ui->setFocus(this);
  // At once, not from the next frame: keys typed now belong to the field.
  if (services.input) services.input->textFocus = true;
}

void TextInput::blur() {
  // Leaves another field's focus alone, and also guarantees that services.ui is set below.
  if (!focused()) return;
  Services& services = scene().services();
  services.ui->setFocus(nullptr);
  if (services.input) services.input->textFocus = false;
}

void TextInput::type(std::string_view utf8, bool erase, bool enter) {
  const std::string before = text;
  if (erase) utf8::eraseLast(text);
  const std::string typed = utf8::withoutControls(utf8);
  const std::size_t have = utf8::length(text);
  if (have < maxLength) text += utf8::prefix(typed, maxLength - have);
  // One call may both erase and type; only the result is compared, so retyping the erased
  // character does not notify.
  if (text != before) callAll(onChange);
  if (enter) {
    // Comes first, so that an onSubmit handler can focus the field again.
    blur();
    callAll(onSubmit);
  }
}

void TextInput::touchUp(int, glm::vec2, bool inside) {
  if (inside) focus();
}
}  // namespace eng
