// The account: the register button's look, chosen every frame by the nickname typed.
#include "engine/scene/object.h"
#include "engine/ui/label.h"
#include "engine/ui/utf8.h"
#include "online/api_class.h"

namespace online {

namespace {
constexpr std::string_view kNicknamePrompt = "Enter a Nickname";
}  // namespace

std::string ApiClass_::nicknameText() const {
  eng::Object* field = objects.nicknameField.get();
  const eng::Label* label = field ? field->getInChildren<eng::Label>(true) : nullptr;
  return label ? label->text() : std::string();
}

bool ApiClass_::nicknameAcceptable(std::string_view nickname) {
  return !nickname.empty() && nickname != kNicknamePrompt &&
         eng::utf8::length(nickname) <= std::size_t(kLongestNickname);
}

void ApiClass_::update() {
  if (!kept_) return;
  nicknameAcceptable(nicknameText()) ? regButtonEnabled() : regButtonDisabled();
}

void ApiClass_::regButtonEnabled() {
  if (objects.okButtonRed) objects.okButtonRed->setActive(false);
  if (objects.okButtonGreen) objects.okButtonGreen->setActive(true);
}

void ApiClass_::regButtonDisabled() {
  if (objects.okButtonGreen) objects.okButtonGreen->setActive(false);
  if (objects.okButtonRed) objects.okButtonRed->setActive(true);
}

void registerAccountHandlers(ApiClass_& /*api*/) {}

}  // namespace online
