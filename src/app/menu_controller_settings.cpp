// The settings panel: the sound switch, vibration, the bot strength with its level gate, and the
// names of the four players and the three bots, all kept in the store.
#include <array>
#include <string>
#include <string_view>
#include <utility>

#include <fmt/format.h>

#include "app/menu_controller.h"
#include "app/menu_objects.h"
#include "common/keys.h"
#include "common/localized.h"
#include "engine/platform/store.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/tween/tweens.h"
#include "engine/ui/controls.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "engine/ui/utf8.h"
#include "engine/ui/widget.h"

namespace game {
namespace {

using menu::setActive;

constexpr float kSettingsFade = 0.1f;
constexpr float kToggleTime = 0.1f;
// The scale that the sound sprite grows to while it fades out; it shrinks back to 1 when sound
// returns.
constexpr float kMutedScale = 2;
/// Hard bots wait for level 8.
constexpr int kHardBotsLevel = 8;
constexpr glm::vec4 kChosenGreen{0.35f, 0.9f, 0.4f, 1};
constexpr glm::vec4 kWhite{1};

/// Which store key each name row writes.
constexpr std::array<std::pair<std::string_view, std::string_view>, 7> kNameRows{{
    {"Player1_Username", "localUsername_Player1"},
    {"Player2_Username", "localUsername_Player2"},
    {"Player3_Username", "localUsername_Player3"},
    {"Player4_Username", "localUsername_Player4"},
    {"Bot2_Username", "localBotname_Player1"},
    {"Bot3_Username", "localBotname_Player2"},
    {"Bot4_Username", "localBotname_Player3"},
}};

// An empty result stands for "no such row", for null as well as for an unknown name, and both
// callers skip the row on it. The bots' numbers are shifted: the rows count from 2, the keys from
// 1, so "Bot2_Username" belongs to "localBotname_Player1".
std::string_view nameKeyOf(const eng::Object* row) {
  if (!row) return {};
  for (const auto& [name, key] : kNameRows)
    if (row->name() == name) return key;
  return {};
}

// Gives null if the row, its child at that path or the input on it is missing, so callers need
// just one test.
eng::TextInput* fieldOf(const eng::Object* row) {
  const eng::Object* field = row ? row->findChild("Bar/Input Area") : nullptr;
  return field ? field->get<eng::TextInput>() : nullptr;
}

// The tick sits under its button, and it is the button's sprite that takes the colour. A missing
// tick, parent or sprite is passed over.
void tint(const eng::Ref<eng::Object>& tick, glm::vec4 colour) {
  const eng::Object* mark = tick.get();
  eng::Object* button = mark ? mark->parent() : nullptr;
  if (auto* sprite = button ? button->get<eng::Sprite>() : nullptr) sprite->colour = colour;
}

}  // namespace

void MenuController::SettingsMenuIn() {
  flags.gameSettingsOpenFlag = true;
  openPanel(gameSettings.settingsPanel.get(), kSettingsFade);
  // Filled in on each opening, so that names written since the last one, such as those from
  // setBotNames_onePlayerGames, are shown.
  showLocalUsernames();
}

void MenuController::SettingsMenuOut() {
  flags.gameSettingsOpenFlag = false;
  closePanel(gameSettings.settingsPanel.get(), kSettingsFade);
}

void MenuController::effectToggleFunction() {
  eng::Store& store = *scene().services().store;
  // Any value but 0 counts as muted, so the next toggle turns sound on.
  const bool muted = store.get(keys::effectToggleStatus) != 0;
  // A stored 0 becomes 1, and the sprite fades to 0; a stored 1, or a stray 5, becomes 0, and the
  // sprite fades back to 1. The store is written before the sprite is looked up, so the switch
  // works without the sprite too.
  store.set(keys::effectToggleStatus, muted ? 0 : 1);
  eng::Object* sprite = scene().find("effectsToggleSprite");
  if (!sprite) return;
  fadeTo(sprite, muted ? 1.0f : 0.0f, kToggleTime);
  if (eng::Tweens* tweens = scene().services().tweens)
    tweens->scale(*sprite, glm::vec3(muted ? 1 : kMutedScale), kToggleTime,
                  {.time = eng::TimeBase::Real, .kind = "scale"});
}

void MenuController::checkHapticModeStatus() {
  const int status = scene().services().store->get(keys::currentSelectedHaptic_Status);
  // 0 is vibration on and 1 is off, the reverse of the usual reading. Any other stored value
  // leaves both ticks as they are.
  if (status != 0 && status != 1) return;
  setActive(gameSettings.hapticStatusTicks[0], status == 0);
  setActive(gameSettings.hapticStatusTicks[1], status == 1);
}

// The name of the pressed object decides, so renaming "onText" or "offText" in the scene would
// silence the switch. Other names do nothing.
void MenuController::changeHapticModeStatus(const eng::Object* clicked) {
  if (!clicked) return;
  eng::Store& store = *scene().services().store;
  if (clicked->name() == "onText") {
    store.set(keys::currentSelectedHaptic_Status, 0);
    checkHapticModeStatus();
  } else if (clicked->name() == "offText") {
    store.set(keys::currentSelectedHaptic_Status, 1);
    checkHapticModeStatus();
  }
}

// Strength s (0 easy, 1 normal, 2 hard) lights one mark in each of three groups: 0 to 2, 3 to 5
// and 6 to 8. For s = 1 those are marks 1, 4 and 7, and the button of mark 1 turns green. Marks 9
// and 10 belong to checkBotModeStatus_2, so the array has to hold at least eleven. A value outside
// 0 to 2 changes nothing.
void MenuController::checkBotModeStatus() {
  const int s = scene().services().store->get(keys::currentSelectedBots_Status);
  if (s < 0 || s > 2) return;
  auto& marks = gameSettings.botStatusTicks;
  for (int i = 0; i < 3; ++i) {
    setActive(marks[static_cast<std::size_t>(i)], i == s);
    setActive(marks[3 + static_cast<std::size_t>(i)], i == s);
    tint(marks[static_cast<std::size_t>(i)], i == s ? kChosenGreen : kWhite);
  }
  setActive(marks[6], s == 0);
  setActive(marks[7], s == 1);
  setActive(marks[8], s == 2);
}

void MenuController::changeBotModeStatus(const eng::Object* clicked) {
  if (!clicked) return;
  eng::Store& store = *scene().services().store;
  const std::string& name = clicked->name();
  // These two are open at any level, so they are settled before the gate below.
  if (name == "easyText" || name == "normalText") {
    store.set(keys::currentSelectedBots_Status, name == "easyText" ? 0 : 1);
    checkBotModeStatus();
    return;
  }
  if (name != "hardText") return;
  // Level 8 itself is enough; at level 7 the setting stays and the panel asks for 8.
  if (store.get(keys::sonLevelDegeri) >= kHardBotsLevel) {
    store.set(keys::currentSelectedBots_Status, 2);
    checkBotModeStatus();
    return;
  }
  // Too early: the setting stays, and the level panel says which level opens it.
  inInsuffLevelPanelOpen();
  const std::string text = fillIn(textOr(scene().services().texts, "menu.levelNeeded", "LEVEL {}"),
                                  std::to_string(kHardBotsLevel));
  for (const eng::Ref<eng::Label>& label : {LevelLevelAmounth, LevelLevelAmounthShad})
    if (eng::Label* l = label.get()) l->setText(text);
}

void MenuController::checkBotModeStatus_2() {
  auto& marks = gameSettings.botStatusTicks;
  // The two marks show only when one person plays outside a tournament. The count comes from the
  // member, not from the store, so the member must be up to date when this is called.
  const bool shown = scene().services().store->get(keys::tournamentMode) != 1 && playerCount == 1;
  setActive(marks[9], shown);
  setActive(marks[10], shown);
}

// A row that is not in the table writes nothing. A known row whose input is missing stores an
// empty name.
void MenuController::saveLocalUsername(const eng::Object* row) {
  const std::string_view key = nameKeyOf(row);
  if (key.empty()) return;
  const eng::TextInput* field = fieldOf(row);
  // The text is stored as typed, an empty one too.
  scene().services().store->setString(key, field ? field->text : std::string());
}

void MenuController::showLocalUsernames() {
  const eng::Store& store = *scene().services().store;
  // Control characters are taken out before the name is cut to the field's maxLength, so they use
  // up none of that length. Only the field changes; the stored name stays as it is until
  // saveLocalUsername runs for its row.
  for (const auto& ref : gameSettings.nameRows) {
    const std::string_view key = nameKeyOf(ref.get());
    // A stored name may be anything (an edited save): the field takes no more than it could be typed.
    if (eng::TextInput* field = fieldOf(ref.get()); field && !key.empty())
      field->text =
          std::string(eng::utf8::prefix(eng::utf8::withoutControls(store.getString(key)), field->maxLength));
  }
}

std::array<std::string, 3> MenuController::drawBotNames() {
  const std::array<const std::vector<std::string>*, 3> pools{&settings.nameList_1, &settings.nameList_2,
                                                             &settings.nameList_3};
  std::array<std::string, 3> picks;
  for (std::size_t i = 0; i < pools.size(); ++i) {
    // Bot i draws from list i alone. An empty list leaves an empty name in that place, so the
    // other two names do not move up.
    const std::vector<std::string>& pool = *pools[i];
    // A name changes no outcome, so it draws from the looks' source and leaves the game's alone.
    if (!pool.empty()) picks[i] = pool[scene().looksRandom().range(0, static_cast<int>(pool.size()))];
  }
  return picks;
}

// Overwrites the three stored bot names, typed ones included. picks[0] goes to
// "localBotname_Player1", the key behind the settings row "Bot2_Username".
void MenuController::setBotNames_onePlayerGames() {
  const std::array<std::string, 3> picks = drawBotNames();
  eng::Store& store = *scene().services().store;
  for (std::size_t i = 0; i < picks.size(); ++i)
    store.set(fmt::format("localBotname_Player{}", i + 1), picks[i]);
}

}  // namespace game
