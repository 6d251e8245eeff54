// The hub's online panels that the client's connection opens: the online multiplayer menu, the
// server-error panel, the no-internet panel, the register screen and the full leaderboard. Each
// raises its flag while open, for the Back key.
#include "engine/scene/object.h"
#include "online/api_class.h"
#include "soccer/main_script.h"

namespace game {

namespace {
constexpr float kOnlineFade = 0.3f, kLeaderBoardFade = 0.2f;
}  // namespace

// Writes the wanted state into the caller's flag first, then shows or hides the panel and fades
// the object called `faded`. The panel reference and the fade name are separate arguments, so each
// open/close pair must keep both pointing at the same screen: the multiplayer menu is held as
// MuliplayerMenuPanel but faded as "MultiplayerPanel".
void MainScript::showOnlinePanel(eng::Object* panel, bool& flag, std::string_view faded, float seconds,
                                 bool open) {
  flag = open;
  if (open) {
    panelActivate(panel);
  } else {
    panelDeaktif(panel);
  }
  fadeNamed(faded, open ? 1.0f : 0.0f, seconds);
}

void MainScript::MuliplayerMenuIn() {
  showOnlinePanel(objects.MuliplayerMenuPanel.get(), panels.multiplayerOpenFlag, "MultiplayerPanel",
                  kOnlineFade, true);
}

void MainScript::MuliplayerMenuOut() {
  showOnlinePanel(objects.MuliplayerMenuPanel.get(), panels.multiplayerOpenFlag, "MultiplayerPanel",
                  kOnlineFade, false);
}

void MainScript::serverErrorOccurredFirstIn() {
  showOnlinePanel(objects.ServerErrorOccurredObj.get(), panels.serverErrorOccurred, "ServerErrorOccurred",
                  kOnlineFade, true);
}

void MainScript::serverErrorOccurredFirstOut() {
  showOnlinePanel(objects.ServerErrorOccurredObj.get(), panels.serverErrorOccurred, "ServerErrorOccurred",
                  kOnlineFade, false);
}

void MainScript::firstconnectionErrorFirstIn() {
  showOnlinePanel(objects.firstnetworkErrorPanelObj.get(), panels.firstconnectionErrorOpenFlag,
                  "firstnetworkErrorPanel", kOnlineFade, true);
}

void MainScript::firstconnectionErrorFirstOut() {
  showOnlinePanel(objects.firstnetworkErrorPanelObj.get(), panels.firstconnectionErrorOpenFlag,
                  "firstnetworkErrorPanel", kOnlineFade, false);
}

void MainScript::firstRegisterOpen() {
  eng::Object* panel = objects.firstRegisterScreenPanel.get();
  // The fade name is taken from the panel object instead of a literal. The null check keeps a
  // missing panel from being dereferenced, and the flag is raised either way.
  showOnlinePanel(panel, panels.firstRegistertoMultiplayer, panel ? panel->name() : "", kOnlineFade, true);
}

void MainScript::firstRegisterClose() {
  eng::Object* panel = objects.firstRegisterScreenPanel.get();
  showOnlinePanel(panel, panels.firstRegistertoMultiplayer, panel ? panel->name() : "", kOnlineFade, false);
  // Of the closes here, only this one also raises escCanClickable. The matching open leaves it
  // alone, so a caller that lowered it gets it back at this point.
  panels.escCanClickable = true;
}

void MainScript::leaderBoardFullMenuIn() {
  showOnlinePanel(objects.leaderBoardFullPanel.get(), panels.leaderBoardFullFlag, "LeaderBoardFull",
                  kLeaderBoardFade, true);
  // Runs after the panel has been opened. Without a client in the scene the panel still opens, and
  // only the board's start is skipped.
  if (online::ApiClass_* api = online::ApiClass_::of(scene())) api->LeaderBoardFullStart();
}

void MainScript::leaderBoardFullMenuOut() {
  showOnlinePanel(objects.leaderBoardFullPanel.get(), panels.leaderBoardFullFlag, "LeaderBoardFull",
                  kLeaderBoardFade, false);
}

}  // namespace game
