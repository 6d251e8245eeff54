// The first start's chain: the language panel, then the age panel with its three pickers, then
// the privacy consent. Each back button walks the chain one panel back; later openings of the age
// panel always lead on to the privacy panel.
#include <charconv>
#include <string>

#include "app/menu_controller.h"
#include "app/menu_panel_keys.h"
#include "engine/platform/store.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/tween/tweens.h"
#include "engine/ui/controls.h"
#include "engine/ui/label.h"

namespace game {
namespace {

namespace mk = menu::keys;

constexpr float kFade = 0.3f;
constexpr int kLastMonth = 12, kLastDay = 31;
constexpr int kFirstYear = 1960, kLastYear = 2019;
constexpr std::string_view kUnpicked = "\u2013";

/// A ready confirm button breathes; a closed one rests, faded.
const glm::vec4 kConfirmColour{110 / 255.0f, 200 / 255.0f, 40 / 255.0f, 1};
constexpr float kClosedAlpha = 0.35f;
constexpr float kBreath = 1.06f, kBreathTime = 0.6f;
constexpr std::string_view kBreathKind = "confirmBreath";

/// The whole number that a label shows, or 0.
int shownNumber(const eng::Ref<eng::Object>& o) {
  const eng::Label* label = o ? o->get<eng::Label>() : nullptr;
  if (!label) return 0;
  const std::string& text = label->text();
  int value = 0;
  std::from_chars(text.data(), text.data() + text.size(), value);
  return value;
}

std::string shownText(const eng::Ref<eng::Object>& o) {
  const eng::Label* label = o ? o->get<eng::Label>() : nullptr;
  return label ? label->text() : std::string();
}

/// A picked value as its number; a field that is still 0 has not been picked, and shows a dash
/// rather than a 0 that the first + would jump away from (to the first year, 1960). A dash reads
/// as no number, so the confirm rule is the same.
void show(const eng::Ref<eng::Object>& o, int value) {
  if (eng::Label* label = o ? o->get<eng::Label>() : nullptr)
    label->setText(value == 0 ? std::string(kUnpicked) : std::to_string(value));
}

bool ticked(eng::Object* box) {
  const eng::Toggle* toggle = box ? box->get<eng::Toggle>() : nullptr;
  return toggle && toggle->value;
}

/// The enabled and disabled looks of a confirm button: it takes presses and breathes, or it
/// neither takes them nor moves. The scene builds it closed.
void setConfirm(eng::Scene& scene, const eng::Ref<eng::Object>& ref, bool open) {
  eng::Object* button = ref.get();
  if (!button) return;
  eng::Button* press = button->get<eng::Button>();
  if (!press || press->clickArea == open) return;  // already in that state
  press->clickArea = open;
  if (auto* look = button->get<eng::Sprite>())
    look->colour = {glm::vec3(kConfirmColour), open ? 1 : kClosedAlpha};
  eng::Tweens* tweens = scene.services().tweens;
  if (!tweens) return;
  if (open) {
    tweens->scale(*button, glm::vec3(kBreath), kBreathTime,
                  {.ease = eng::Ease::InOutSine,
                   .time = eng::TimeBase::Real,
                   .loops = -1,
                   .yoyo = true,
                   .kind = std::string(kBreathKind)});
  } else {
    tweens->killAll(*button, kBreathKind);
    button->setLocalScale(glm::vec3(1));
    button->setLocalRotation(glm::quat(1, 0, 0, 0));
  }
}

}  // namespace

void MenuController::firstStartFrame() {
  FirstStart& f = firstStart;
  show(f.monthTextGameobject, f.ageMonth);
  show(f.dayTextGameobject, f.ageDay);
  show(f.yearTextGameobject, f.ageYear);
  const bool dated = shownNumber(f.monthTextGameobject) >= 1 && shownNumber(f.dayTextGameobject) >= 1 &&
                     shownNumber(f.yearTextGameobject) >= 1;
  setConfirm(scene(), f.AgeSettingsConfirmButton, dated);
  setConfirm(scene(), f.privacyPolicyConfirmButton, ticked(f.privacyPolicyCheckbox.get()));
}

void MenuController::inFirstLanguageOpen() {
  if (flags.dailyRewardOpenFlag) return;
  // It opens even when open already, and fades in again.
  flags.inFirstLanguageOpenFlag = true;
  openPanel(firstStart.inFirstLanguagePanel.get(), kFade);
}

void MenuController::inFirstLanguageClose() {
  flags.inFirstLanguageOpenFlag = false;
  closePanel(firstStart.inFirstLanguagePanel.get(), kFade);
  eng::Store& store = *scene().services().store;
  if (store.get(mk::inFirstLanguageSelected) == 0) {
    store.set(mk::inFirstLanguageSelected, 1);
    selectAgeSetOpen();
  }
}

void MenuController::monthIncrease() {
  if (firstStart.ageMonth < kLastMonth) ++firstStart.ageMonth;
}
void MenuController::monthDecrease() {
  if (firstStart.ageMonth > 1) --firstStart.ageMonth;
}
void MenuController::dayIncrease() {
  if (firstStart.ageDay < kLastDay) ++firstStart.ageDay;
}
void MenuController::dayDecrease() {
  if (firstStart.ageDay > 1) --firstStart.ageDay;
}
void MenuController::yearIncrease() {
  if (firstStart.ageYear == 0)
    firstStart.ageYear = kFirstYear;
  else if (firstStart.ageYear < kLastYear)
    ++firstStart.ageYear;
}
void MenuController::yearDecrease() {
  if (firstStart.ageYear > kFirstYear) --firstStart.ageYear;
}

void MenuController::selectAgeSetOpen() {
  if (flags.selectAgeSetFlag) return;
  flags.selectAgeSetFlag = true;
  openPanel(firstStart.selectAgeSetPanel.get(), kFade);
}

void MenuController::selectAgeSetClose() {
  FirstStart& f = firstStart;
  // The labels decide, as the confirm button does; no test relates the day to the month.
  if (shownNumber(f.monthTextGameobject) < 1 || shownNumber(f.dayTextGameobject) < 1 ||
      shownNumber(f.yearTextGameobject) < 1)
    return;
  flags.selectAgeSetFlag = false;
  closePanel(f.selectAgeSetPanel.get(), kFade);
  eng::Store& store = *scene().services().store;
  if (store.get(mk::ageFirstSelected) == 0) store.set(mk::ageFirstSelected, 1);
  setPrivacyPolicyPanelOpen();
  store.set(mk::playerBirthMonth, shownText(f.monthTextGameobject));
  store.set(mk::playerBirthDay, shownText(f.dayTextGameobject));
  store.set(mk::playerBirthYear, shownText(f.yearTextGameobject));
}

void MenuController::selectAgeBack() {
  flags.selectAgeSetFlag = false;
  closePanel(firstStart.selectAgeSetPanel.get(), kFade);
  inFirstLanguageOpen();
}

void MenuController::setPrivacyPolicyPanelOpen() {
  if (flags.setPrivacyPolicyFlag) return;
  flags.setPrivacyPolicyFlag = true;
  openPanel(firstStart.setPrivacyPolicyPanel.get(), kFade);
}

void MenuController::setPrivacyPolicyPanelClose() {
  if (!ticked(scene().find("privacyPolicyCheckbox"))) return;
  eng::Store& store = *scene().services().store;
  store.set(mk::privacyPoliciyAccepted, 1);
  flags.setPrivacyPolicyFlag = false;
  closePanel(firstStart.setPrivacyPolicyPanel.get(), kFade);
  store.set(mk::readyToPlayFull, 1);
}

void MenuController::selectPrivacyBack() {
  flags.setPrivacyPolicyFlag = false;
  closePanel(firstStart.setPrivacyPolicyPanel.get(), kFade);
  selectAgeSetOpen();
}

void MenuController::clickPrivacyPolicyPage() { openConfiguredLink("privacyPolicyPage"); }

}  // namespace game
