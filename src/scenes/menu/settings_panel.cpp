// The settings panel: the sound switch, vibration on or off, the bots' strength, the language,
// and the names of the four players and the three bots. The gear on the home screen opens it,
// and so do the bot buttons of the jersey and hat panels, which show the strength when one
// person plays.
#include <array>
#include <string>

#include <fmt/format.h>

#include "app/menu_controller.h"
#include "common/slots.h"
#include "engine/ui/controls.h"
#include "scenes/kit/palette.h"
#include "scenes/kit/widget_kit.h"
#include "scenes/menu/menu_scene.h"

namespace scenes::menu {
namespace {

using game::MenuController;

constexpr glm::vec2 kCard{1180, 640};
/// Over the jersey and hat panels, which can open it.
constexpr int kSettingsDepth = 30;

constexpr float kLeftLabelX = -465, kChoicesX = -292;
constexpr float kRowSound = 150, kRowVibration = 40, kRowBots = -70, kRowLanguage = -190;
constexpr glm::vec2 kChoice{158, 76};
constexpr float kChoiceStep = 166;
constexpr float kChoiceFont = 27;  // a little under the button's own, so that every word has room

constexpr float kNamesX = 350, kNamesTop = 150, kNameStep = 62;
constexpr glm::vec2 kBotButton{200, 80};  // the wardrobe's bot strength, beside its start button
constexpr glm::vec2 kNameField{330, 54};

/// A choice's word, set a size down from a plain button's.
void choiceWord(eng::Button& choice) {
  if (eng::Object* word = choice.object().findChild("Label"))
    if (auto* label = word->get<eng::Label>()) label->fontSize = kChoiceFont;
}

/// A rounded tick in a choice's top right corner, shown while the choice holds.
eng::Object& tick(eng::Scene& scene, eng::Object& button) {
  eng::Object& mark = scene.create("Tick", &button);
  mark.setLocalPosition({kChoice.x * 0.5f - 14, kChoice.y * 0.5f - 10, 0});
  auto& look = mark.add<eng::Sprite>("check");
  look.size = {40, 40};
  look.colour = palette::kGold;
  look.depth = 3;
  return mark;
}

/// A row's caption at the left of the card.
void rowLabel(eng::Scene& scene, eng::Object& card, const char* name, const char* key, float y) {
  eng::Label& label = kit::label(scene, &card, name, kit::TextKey{key}, {kLeftLabelX, y}, 32, {210, 50});
  label.align = eng::TextAlign::Left;
}

/// Sound: a speaker that is loud at scale 1 and gone (transparent, twice the size) when muted,
/// over a crossed-out speaker. The button is its parent, since the muted picture takes no touch.
void soundRow(eng::Scene& scene, eng::Object& card, MenuController& m) {
  rowLabel(scene, card, "SoundLabel", "menu.sound", kRowSound);
  eng::Button& toggle =
      kit::iconButton(scene, &card, "effectsToggle", theme::Icon::SpeakerOff, {kChoicesX, kRowSound}, 92);
  toggle.addClick("effectToggleFunction", [&m] { m.effectToggleFunction(); });
  eng::Object& loud = scene.create("effectsToggleSprite", &toggle.object());
  auto& face = loud.add<eng::Sprite>(theme::kRoundButton);
  face.size = glm::vec2(92);
  face.depth = 2;
  kit::icon(scene, &loud, "Icon", theme::Icon::SpeakerOn, {0, 4}, 52).depth = 3;
}

void vibrationRow(eng::Scene& scene, eng::Object& card, MenuController& m) {
  rowLabel(scene, card, "VibrationLabel", "menu.vibration", kRowVibration);
  kit::icon(scene, &card, "VibrationIcon", theme::Icon::Vibration,
            {kChoicesX + kChoiceStep * 2, kRowVibration}, 56);
  const std::array<std::pair<const char*, const char*>, 2> kChoices{
      {{"onText", "menu.on"}, {"offText", "menu.off"}}};
  for (std::size_t i = 0; i < kChoices.size(); ++i) {
    const auto [name, key] = kChoices[i];
    eng::Button& b =
        kit::button(scene, &card, name, kit::TextKey{key},
                    {kChoicesX + kChoiceStep * float(i), kRowVibration}, kChoice, theme::Face::Secondary);
    b.addClick(
        "changeHapticModeStatus", [&m, ref = b.object().ref()] { m.changeHapticModeStatus(ref.get()); },
        name);
    m.gameSettings.hapticStatusTicks[i] = tick(scene, b.object()).ref();
    choiceWord(b);
  }
}

/// Easy, normal and hard, on light faces that the controller tints green for the chosen one.
void botsRow(eng::Scene& scene, eng::Object& card, MenuController& m) {
  rowLabel(scene, card, "BotsLabel", "menu.bots", kRowBots);
  const std::array<std::pair<const char*, const char*>, 3> kChoices{
      {{"easyText", "menu.easy"}, {"normalText", "menu.normal"}, {"hardText", "menu.hard"}}};
  for (std::size_t i = 0; i < kChoices.size(); ++i) {
    const auto [name, key] = kChoices[i];
    eng::Button& b =
        kit::button(scene, &card, name, kit::TextKey{key}, {kChoicesX + kChoiceStep * float(i), kRowBots},
                    kChoice, theme::Face::Disabled);
    b.addClick(
        "changeBotModeStatus", [&m, ref = b.object().ref()] { m.changeBotModeStatus(ref.get()); }, name);
    m.gameSettings.botStatusTicks[i] = tick(scene, b.object()).ref();
    choiceWord(b);
  }
  // Hard opens at level 8: a small sign under its button says so, and stays.
  eng::Label& from = kit::label(scene, &card, "hardFromLevel", kit::TextKey{"menu.hardFromLevel"},
                                {kChoicesX + kChoiceStep * 2, kRowBots - 58}, 20, {180, 28});
  from.colour = {1, 0.95f, 0.75f, 1};
}

/// One name row: who it is, and the field that edits the stored name. Typed names are drawn
/// literally (a field never reads markup).
void nameRow(eng::Scene& scene, eng::Object& card, MenuController& m, const std::string& name,
             game::Slot slot, bool bot, float y) {
  eng::Object& row = scene.create(name, &card);
  row.setLocalPosition({kNamesX, y, 0});
  eng::Sprite& who = kit::icon(scene, &row, "Who", bot ? theme::Icon::Bot : theme::Icon::Person,
                               {-kNameField.x * 0.5f - 40, 0}, 46);
  who.colour = glm::vec4(game::screenColour(slot), 1);
  eng::Object& bar = scene.create("Bar", &row);
  bar.setLocalPosition({24, 0, 0});
  eng::Object& area = scene.create("Input Area", &bar);
  auto& field = area.add<eng::TextInput>();
  field.size = kNameField;
  field.maxLength = 14;
  auto save = [&m, ref = row.ref()] { m.saveLocalUsername(ref.get()); };
  field.onChange.push_back({"saveLocalUsername", save, name});
  field.onSubmit.push_back({"saveLocalUsername", save, name});
  m.gameSettings.nameRows.push_back(row.ref());
}

void namesColumn(eng::Scene& scene, eng::Object& card, MenuController& m) {
  kit::label(scene, &card, "NamesTitle", kit::TextKey{"menu.names"}, {kNamesX, kNamesTop + 62}, 34,
             {420, 50});
  float y = kNamesTop;
  for (game::Slot slot : game::kSlots) {
    nameRow(scene, card, m, fmt::format("Player{}_Username", game::index(slot) + 1), slot, false, y);
    y -= kNameStep;
  }
  // The bots sit in the seats of Red, Green and Yellow.
  for (game::Slot slot : {game::Slot::Red, game::Slot::Green, game::Slot::Yellow}) {
    nameRow(scene, card, m, fmt::format("Bot{}_Username", game::index(slot) + 1), slot, true, y);
    y -= kNameStep;
  }
}

/// The bot button of a jersey or hat panel: it shows the strength when one person plays and
/// opens the settings. The three strength words are marks of the controller's table.
void panelBotButton(eng::Scene& scene, eng::Object* panel, MenuController& m, int which,
                    std::array<std::size_t, 3> marks) {
  if (!panel) return;
  eng::Button& b = kit::button(scene, panel, "botDiffucultyButton", std::string(), {160, -250}, kBotButton,
                               theme::Face::Secondary, theme::Icon::Bot);
  // The words stand where the button's own caption would: right of the icon, inside the rim.
  const eng::Label* caption = b.object().findChild("Label")->get<eng::Label>();
  const glm::vec2 wordAt(caption->object().localPosition());
  if (which == 1)
    b.addClick("botDiffucultyText_C_1", [&m] { m.botDiffucultyText_C_1(); });
  else
    b.addClick("botDiffucultyText_C_2", [&m] { m.botDiffucultyText_C_2(); });
  const std::array<const char*, 3> kWords{"menu.easy", "menu.normal", "menu.hard"};
  for (std::size_t i = 0; i < kWords.size(); ++i) {
    eng::Label& word = kit::label(scene, &b.object(), fmt::format("botWord{}", i), kit::TextKey{kWords[i]},
                                  wordAt, 30, caption->size);
    m.gameSettings.botStatusTicks[marks[i]] = word.object().ref();
  }
  b.object().setActive(false);
  m.gameSettings.botStatusTicks[which == 1 ? 9 : 10] = b.object().ref();
}

}  // namespace

void buildSettingsPanel(eng::Scene& scene, eng::Object& ui, MenuController& m) {
  eng::Object& card = hiddenPanel(scene, ui, "SettingsPanel", kCard);
  eng::Object& root = *card.parent();
  // Found by name when the menu starts: active, at alpha 0.
  root.setActive(true);
  root.get<eng::Panel>()->depth = kSettingsDepth;
  m.gameSettings.settingsPanel = root.ref();

  kit::label(scene, &card, "Title", kit::TextKey{"menu.settings"}, {0, kCard.y * 0.5f - 50}, 50, {640, 70});
  kit::iconButton(scene, &card, "Close", theme::Icon::Close, {kCard.x * 0.5f - 54, kCard.y * 0.5f - 50}, 84)
      .addClick("SettingsMenuOut", [&m] { m.SettingsMenuOut(); });

  soundRow(scene, card, m);
  vibrationRow(scene, card, m);
  botsRow(scene, card, m);
  rowLabel(scene, card, "LanguageLabel", "menu.language", kRowLanguage);
  addLanguageList(scene, card, {kChoicesX + kChoiceStep, kRowLanguage});
  namesColumn(scene, card, m);

  // The jersey panel's button carries marks 6 to 8, the hat panel's 3 to 5.
  panelBotButton(scene, m.customization[0].customizeMainPanelObj.get(), m, 1, {6, 7, 8});
  panelBotButton(scene, m.customization[1].customizeMainPanelObj.get(), m, 2, {3, 4, 5});

  // The gear in the home screen's top right corner.
  if (eng::Object* home = m.screens._homeUI_Root.get()) {
    eng::Button& gear = kit::iconButton(scene, home, "settingsButton", theme::Icon::Gear, {-70, -60}, 96);
    for (eng::Widget* w : gear.object().getAll<eng::Widget>()) w->anchor = eng::Anchor::TopRight;
    gear.addClick("SettingsMenuIn", [&m] { m.SettingsMenuIn(); });
  }
}

}  // namespace scenes::menu
