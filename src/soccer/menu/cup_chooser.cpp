// The soccer menu's cup chooser: opened over the menu with the level bar faded away, its cup
// buttons set from the cup in progress; the cups' rules are the hub's.
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "soccer/main_script.h"
#include "soccer/menu/main_menu_script.h"

namespace game {
namespace {

constexpr float kScreenFade = 0.1f;
constexpr const char* kChooser = "chooseTournamentPanel";

}  // namespace

void MainMenuScript::playerTournamentMode() {
  if (!m) return;
  fadeNamed("levelPanel", 0, kScreenFade);
  m->panelActivate(tournamentPanel.get());
  fadeNamed(kChooser, 1, kScreenFade);
  m->panels.tournamentOpenFlag = true;
  m->setCupButtons();
}

void MainMenuScript::closeTournamentModeScreen() {
  if (!m) return;
  panelDeaktif(tournamentPanel.get());
  fadeNamed(kChooser, 0, kScreenFade);
  m->panels.tournamentOpenFlag = false;
  fadeNamed("levelPanel", 1, kScreenFade);
}

}  // namespace game
