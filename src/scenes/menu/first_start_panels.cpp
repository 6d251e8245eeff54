// The first start's three panels: the language (its list is the settings' own), the birth date
// with a picker for each of month, day and year, and the privacy consent with its check box. A
// small starter opens the chain on a first start, once no other window is in the way.
#include <string>

#include "app/menu_controller.h"
#include "app/menu_panel_keys.h"
#include "engine/platform/store.h"
#include "engine/ui/controls.h"
#include "scenes/kit/palette.h"
#include "scenes/kit/widget_kit.h"
#include "scenes/menu/menu_scene.h"

namespace scenes::menu {
namespace {

constexpr glm::vec2 kCard{760, 560};
constexpr glm::vec2 kWideButton{300, 96};
constexpr glm::vec2 kStepButton{96, 80};
constexpr float kPickerStep = 220;
constexpr float kSignSize = 52;
const glm::vec4 kHintColour{1, 0.95f, 0.75f, 1};

/// Opens the language panel on a first start, as soon as the daily window (which opens itself
/// then) is out of the way; once per menu visit.
class FirstStartStarter : public eng::Cloneable<FirstStartStarter> {
 public:
  void update() override {
    if (done_) return;
    game::MenuController* m = game::menuControllerOf(scene());
    if (!m || m->flags.dailyRewardOpenFlag) return;
    done_ = true;
    if (scene().services().store->get(game::menu::keys::inFirstLanguageSelected) == 0)
      m->inFirstLanguageOpen();
  }

 private:
  bool done_ = false;
};

/// A confirm button, built shut: the controller opens it when its panel is filled in.
eng::Button& confirmButton(eng::Scene& scene, eng::Object& parent, const std::string& name, glm::vec2 at) {
  eng::Button& button = kit::button(scene, &parent, name, kit::TextKey{"panels.confirm"}, at, kWideButton,
                                    theme::Face::Go, theme::Icon::Play);
  button.clickArea = false;
  button.object().get<eng::Sprite>()->colour = {110 / 255.0f, 200 / 255.0f, 40 / 255.0f, 0.35f};
  return button;
}

void buildLanguagePanel(eng::Scene& scene, eng::Object& ui, game::MenuController& m) {
  eng::Object& card = hiddenPanel(scene, ui, "inFirstLanguagePanel", kCard);
  m.firstStart.inFirstLanguagePanel = card.parent()->ref();
  kit::label(scene, &card, "Title", kit::TextKey{"panels.language.title"}, {0, 220}, 46, {680, 64});
  addLanguageList(scene, card, {0, 10});
  kit::button(scene, &card, "Next", kit::TextKey{"panels.next"}, {0, -210}, kWideButton, theme::Face::Go,
              theme::Icon::Play)
      .addClick("inFirstLanguageClose", [&m] { m.inFirstLanguageClose(); });
}

/// A picker's + or -: it steps as the finger goes down and keeps stepping while held, so that a
/// year sixty steps from the first is a couple of seconds away.
eng::Button& stepButton(eng::Scene& scene, eng::Object& column, const std::string& name, const char* sign,
                        float y) {
  eng::Button& button = kit::button(scene, &column, name, sign, {0, y}, kStepButton, theme::Face::Secondary);
  button.repeatWhileHeld = true;
  if (eng::Object* caption = button.object().findChild("Label"))
    caption->get<eng::Label>()->fontSize = kSignSize;
  return button;
}

/// One of the three pickers: a name, its value, and the two step buttons.
void addPicker(eng::Scene& scene, eng::Object& card, const std::string& part, float x,
               eng::Ref<eng::Object>& shown, void (game::MenuController::*up)(),
               void (game::MenuController::*down)(), const std::string& upName, const std::string& downName,
               game::MenuController& m) {
  eng::Object& column = scene.create(part + "Picker", &card);
  column.setLocalPosition({x, 20, 0});
  kit::label(scene, &column, "Caption", kit::TextKey{"panels.age." + part}, {0, 150}, 30, {200, 44}).colour =
      kHintColour;
  stepButton(scene, column, "Up", "+", 85).addClick(upName, [&m, up] { (m.*up)(); });
  eng::Object& value = scene.create("Value", &column);
  value.add<eng::Sprite>(theme::kField).size = {180, 72};
  eng::Label& number = kit::label(scene, &value, part + "Text", "", {0, 0}, 40, {160, 60});
  number.colour = palette::kOutline;
  number.outline = false;
  shown = number.object().ref();
  stepButton(scene, column, "Down", "\u2212", -85).addClick(downName, [&m, down] { (m.*down)(); });
}

void buildAgePanel(eng::Scene& scene, eng::Object& ui, game::MenuController& m) {
  eng::Object& card = hiddenPanel(scene, ui, "selectAgeSetPanel", kCard);
  m.firstStart.selectAgeSetPanel = card.parent()->ref();
  game::MenuController::FirstStart& f = m.firstStart;
  using M = game::MenuController;
  kit::label(scene, &card, "Title", kit::TextKey{"panels.age.title"}, {0, 230}, 46, {680, 64});
  addPicker(scene, card, "month", -kPickerStep, f.monthTextGameobject, &M::monthIncrease, &M::monthDecrease,
            "monthIncrease", "monthDecrease", m);
  addPicker(scene, card, "day", 0, f.dayTextGameobject, &M::dayIncrease, &M::dayDecrease, "dayIncrease",
            "dayDecrease", m);
  addPicker(scene, card, "year", kPickerStep, f.yearTextGameobject, &M::yearIncrease, &M::yearDecrease,
            "yearIncrease", "yearDecrease", m);
  kit::button(scene, &card, "Back", kit::TextKey{"panels.back"}, {-180, -210}, kWideButton,
              theme::Face::Secondary, theme::Icon::Back)
      .addClick("selectAgeBack", [&m] { m.selectAgeBack(); });
  eng::Button& confirm = confirmButton(scene, card, "AgeSettingsConfirmButton", {180, -210});
  confirm.addClick("selectAgeSetClose", [&m] { m.selectAgeSetClose(); });
  f.AgeSettingsConfirmButton = confirm.object().ref();
}

void buildPrivacyPanel(eng::Scene& scene, eng::Object& ui, game::MenuController& m) {
  eng::Object& card = hiddenPanel(scene, ui, "setPrivacyPolicyPanel", kCard);
  m.firstStart.setPrivacyPolicyPanel = card.parent()->ref();
  kit::label(scene, &card, "Title", kit::TextKey{"panels.privacy.title"}, {0, 230}, 46, {680, 64});
  eng::Label& text =
      kit::label(scene, &card, "Text", kit::TextKey{"panels.privacy.text"}, {0, 120}, 30, {640, 120});
  text.wrap = true;
  kit::button(scene, &card, "ReadPolicy", kit::TextKey{"panels.privacy.read"}, {0, 10}, {380, 84},
              theme::Face::Primary)
      .addClick("clickPrivacyPolicyPage", [&m] { m.clickPrivacyPolicyPage(); });

  eng::Object& box = scene.create("privacyPolicyCheckbox", &card);
  box.setLocalPosition({-250, -90, 0});
  box.add<eng::Toggle>().size = glm::vec2(72);
  m.firstStart.privacyPolicyCheckbox = box.ref();
  eng::Label& accept =
      kit::label(scene, &card, "Accept", kit::TextKey{"panels.privacy.accept"}, {50, -90}, 28, {480, 76});
  accept.align = eng::TextAlign::Left;
  accept.wrap = true;

  kit::button(scene, &card, "Back", kit::TextKey{"panels.back"}, {-180, -210}, kWideButton,
              theme::Face::Secondary, theme::Icon::Back)
      .addClick("selectPrivacyBack", [&m] { m.selectPrivacyBack(); });
  eng::Button& confirm = confirmButton(scene, card, "privacyPolicyConfirmButton", {180, -210});
  confirm.addClick("setPrivacyPolicyPanelClose", [&m] { m.setPrivacyPolicyPanelClose(); });
  m.firstStart.privacyPolicyConfirmButton = confirm.object().ref();
}

}  // namespace

void buildFirstStartPanels(eng::Scene& scene, eng::Object& ui, game::MenuController& m) {
  buildLanguagePanel(scene, ui, m);
  buildAgePanel(scene, ui, m);
  buildPrivacyPanel(scene, ui, m);
  m.object().add<FirstStartStarter>();
}

}  // namespace scenes::menu
