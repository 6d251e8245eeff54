// The hub's cups, their entry: the three cup buttons with their fees and the cups won before,
// the flag picker with the draw of the three opponents, the menu's in-progress markers, the
// question before a cup match is left, and the messages an entry or a cup match shows. The cup's
// state is the party game's tournament keys: a cup begun in either game runs in both.
#include <array>

#include "common/keys.h"
#include "common/tournament.h"
#include "engine/platform/store.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/ui/controls.h"
#include "engine/ui/sprite.h"
#include "match/gold_animation.h"
#include "soccer/ads_manager.h"
#include "soccer/main_script.h"
#include "soccer/menu/main_menu_script.h"
#include "soccer/soccer_names.h"

namespace game {
namespace {

namespace tk = tournament;

constexpr std::array<int, tk::kTournaments> kFee{100, 300, 800};
constexpr float kFade = 0.3f;
/// The chooser's cups: a pale, a red and a golden one; a cup that cannot be pressed is faded.
constexpr std::array<glm::vec3, tk::kTournaments> kCupColour{
    glm::vec3{206, 206, 206} / 255.0f, glm::vec3{229, 44, 44} / 255.0f, glm::vec3{255, 206, 0} / 255.0f};
constexpr float kShut = 0.3f;

void setShown(const eng::Ref<eng::Object>& o, bool shown) {
  if (o) o->setActive(shown);
}

}  // namespace

void MainScript::enterCup(int n) {
  eng::Store& store = *scene().services().store;
  const auto k = static_cast<std::size_t>(n - 1);
  const int running = store.get(tk::is_in_tournament);
  // Only the cup just below counts: cup 3 needs cup 2 won once, not cup 1 as well. A cup already
  // paid for (the party game's cups have no such need) goes on without it.
  if (running == 0 && n == 2 && store.get(tk::tournament_completed_1time[0]) != 1) return amateurNeedOpen();
  if (running == 0 && n == 3 && store.get(tk::tournament_completed_1time[1]) != 1) return seniorNeedOpen();
  if (running == 0) {
    if (store.get(keys::currentGold_) < kFee[k]) return insuffGoldOpen();
    CoinSpendingPlay();
    if (mms) mms->closeTournamentModeScreen();
    chooseCountryOpen();
    store.set(keys::currentGold_, store.get(keys::currentGold_) - kFee[k]);
    if (ga) ga->GoldTextUpdate();
    store.set(tk::is_in_tournament, 1);
    store.set(tk::whichTournament, n);
    tournamentCheck();
  } else if (running == 1) {
    // The cup in progress goes on where it was, with no second fee; the chooser lets only its
    // own button be pressed.
    if (mms) mms->closeTournamentModeScreen();
    if (store.get(tk::CountrySelected) != 1) return chooseCountryOpen();
    if (n == 1) fadeNamed("levelPanel", 0, kFade);
    FixturStarting();
  }
}

void MainScript::tournamentCheck() {
  const eng::Store& store = *scene().services().store;
  auto& markers = objects.inProgressTournament;
  if (store.get(tk::is_in_tournament) == 0) {
    for (const auto& marker : markers) setShown(marker, false);
  } else if (const int n = store.get(tk::whichTournament); tk::isTournament(n)) {
    for (std::size_t i = 0; i < markers.size(); ++i) setShown(markers[i], i == std::size_t(n - 1) || i == 3);
  }
  setCupButtons();
}

void MainScript::setCupButtons() {
  const eng::Store& store = *scene().services().store;
  const bool running = store.get(tk::is_in_tournament) != 0;
  const int n = store.get(tk::whichTournament);
  if (running && !tk::isTournament(n)) return;
  const std::array<eng::Ref<eng::Object>, tk::kTournaments> buttons{cups.cup1, cups.cup2, cups.cup3};
  for (std::size_t i = 0; i < buttons.size(); ++i) {
    eng::Object* cup = buttons[i].get();
    if (!cup) continue;
    const bool open = !running || int(i) == n - 1;
    if (auto* button = cup->get<eng::Button>()) button->clickArea = open;
    // The cup's picture and all that is on it fade together.
    if (auto* look = cup->get<eng::Sprite>()) {
      look->colour = glm::vec4(kCupColour[i], 1);
      look->alpha = open ? 1 : kShut;
    }
  }
}

void MainScript::chooseCountryOpen() {
  fadeNamed("levelPanel", 0, kFade);
  panels.inSelectCountryOpenFlag = true;
  if (eng::Object* picker = cups.countrypickPanel.get()) {
    panelActivate(picker);
    fadeNamed(picker->name(), 1, kFade);
  }
}

void MainScript::chooseCountryClose() {
  eng::Object* picker = cups.countrypickPanel.get();
  panelDeaktif(picker);
  panels.inSelectCountryOpenFlag = false;
  if (picker) fadeNamed(picker->name(), 0, kFade);
  // The level bar that the picker put away comes back with the menu.
  fadeNamed("levelPanel", 1, kFade);
}

void MainScript::pickCountry(eng::Object* c_ioc) {
  if (!c_ioc) return;
  eng::Store& store = *scene().services().store;
  store.set(tk::currentCountry, c_ioc->name());
  store.set(tk::CountrySelected, 1);
  chooseCountryClose();
  // A code twice in the list counts at its last place; one not in it keeps the id stored before.
  for (std::size_t i = 0; i < countriesIOC.size(); ++i)
    if (countriesIOC[i] == c_ioc->name()) store.set(tk::currentCountry_id, int(i));
  const std::array<int, 3> opponents = tk::drawOpponents(store.get(tk::currentCountry_id), scene().random());
  for (std::size_t i = 0; i < opponents.size(); ++i) store.set(tk::oppCountry_id[i], opponents[i]);
  FixturStarting();
}

void MainScript::showMessage(const eng::Ref<eng::Object>& panel, bool& flag, bool open) {
  flag = open;
  eng::Object* p = panel.get();
  if (!p) return;
  open ? panelActivate(p) : panelDeaktif(p);
  fadeNamed(p->name(), open ? 1.0f : 0.0f, kFade);
}

void MainScript::tournamentSureQuitOpen() {
  showMessage(cups.tournamentSurePanel, panels.tournamentSureQuitFlag, true);
}

void MainScript::tournamentSureQuitClose() {
  showMessage(cups.tournamentSurePanel, panels.tournamentSureQuitFlag, false);
}

void MainScript::tournamentSureQuitCloseLEAVEGAME() {
  tournamentSureQuitClose();
  fadeNamed("levelPanel", 1, kFade);
  panelDeaktif(objects.ingamePanel.get());
  if (auto* ads = soccer::findOn<adsManager>(scene(), soccer::kPluginObject)) ads->showIntAd();
  fadeNamed(soccer::kMenuPanelObject, 1, 0.55f);
  returnMenu_inGameWidgetsOutFunction();
  allControlPanelsOut();
  // The cup stays in progress: the match left counts as lost at the fixture's next opening.
  resetAllVariablesForQuit();
}

}  // namespace game
