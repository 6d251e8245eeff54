// The hub's online panels (the multiplayer menu, the room list, the match-starting panel, the
// leave question, the rematch, network-problem, network-error and server-error panels) and the
// online match's end panel with its two ways on.
#include <fmt/format.h>

#include "engine/platform/store.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "engine/ui/texts.h"
#include "online/api_class.h"
#include "online/api_match_end.h"
#include "online/api_rooms.h"
#include "online/online_widgets.h"
#include "soccer/effect_controller.h"
#include "soccer/main_script.h"
#include "soccer/soccer_names.h"

namespace game {
namespace {

constexpr float kPanelFade = 0.3f, kEndPanelFade = 0.7f;
constexpr glm::vec4 kWinText{0, 1, 0, 1}, kLossText{1, 0, 0, 1};
constexpr glm::vec4 kWinBackground{39 / 255.0f, 236 / 255.0f, 23 / 255.0f, 1};
constexpr glm::vec4 kLossBackground{233 / 255.0f, 22 / 255.0f, 22 / 255.0f, 1};
/// The rank change the end panel shows; the server keeps the real one.
constexpr const char* kPlusRank = "[00ff00] + 25[-]";
constexpr const char* kMinusRank = "[ff0000] - 25[-]";

eng::Label* labelNamed(const eng::Scene& scene, std::string_view name) {
  eng::Object* o = scene.find(name);
  return o ? o->get<eng::Label>() : nullptr;
}

/// Both labels of a pair ("…" and "…S") show `text`; names are drawn as they are.
void setPair(const eng::Scene& scene, const std::string& name, const std::string& text,
             bool literal = false) {
  // Writes to the named object and to its twin with an S added, as in EndMultiLeftRank_mp and
  // EndMultiLeftRank_mpS, so the two cannot show different text.
  for (const std::string& n : {name, name + "S"}) online::setText(scene.find(n), text, literal);
}

online::ApiClass_* client(const eng::Scene& scene) { return online::ApiClass_::of(scene); }

}  // namespace

// Besides answering, this opens the network error panel when the stored status is anything but
// NetVerified, an unset one included. Callers therefore just return on false, and findMatchRoom1
// calls it for that effect alone.
bool MainScript::netGate() {
  if (scene().services().store->getString("netStatus_") == "NetVerified") return true;
  connectionErrorFirstIn();
  return false;
}

void MainScript::openRoomsButtonIn() {
  if (!netGate()) return;
  panelActivate(objects.joinRoomPanelObj.get());
  MuliplayerMenuOut();
  showOnlinePanel(objects.joinRoomPanelObj.get(), panels.joinRoomFlag, "joinRoomPanel", kPanelFade, true);
  if (online::ApiClass_* api = client(scene())) online::getHourlyOnlineCount(*api);
}

void MainScript::openRoomsButtonOut() {
  // A room entry still waiting for its users is given up: its reply, when it comes, is dropped.
  panels.mpRoomEnterSpamFlag = true;
  panelActivate(objects.joinRoomPanelObj.get());
  MuliplayerMenuIn();
  showOnlinePanel(objects.joinRoomPanelObj.get(), panels.joinRoomFlag, "joinRoomPanel", kPanelFade, false);
}

// Closes the room list without bringing back the multiplayer menu and without touching
// mpRoomEnterSpamFlag, unlike openRoomsButtonOut.
void MainScript::openRoomsButtonOutMulti() {
  panelActivate(objects.joinRoomPanelObj.get());
  showOnlinePanel(objects.joinRoomPanelObj.get(), panels.joinRoomFlag, "joinRoomPanel", kPanelFade, false);
}

void MainScript::openStartMatchButtonIn() {
  if (!netGate()) return;
  showOnlinePanel(objects.startingMultiplayerMatchObj.get(), panels.inMultiOppSearching,
                  "startingMultiplayerMatch", kPanelFade, true);
}

void MainScript::openStartMatchButtonOut() {
  showOnlinePanel(objects.startingMultiplayerMatchObj.get(), panels.inMultiOppSearching,
                  "startingMultiplayerMatch", kPanelFade, false);
}

// Shows the same panel object as openStartMatchButtonIn but records it in inBigLeaderBoardFlag.
// Each opening must be closed by its own partner, or its flag stays up.
void MainScript::openBigLeaderBoardButtonIn() {
  if (!netGate()) return;
  showOnlinePanel(objects.startingMultiplayerMatchObj.get(), panels.inBigLeaderBoardFlag,
                  "startingMultiplayerMatch", kPanelFade, true);
}

void MainScript::openBigLeaderBoardButtonOut() {
  showOnlinePanel(objects.startingMultiplayerMatchObj.get(), panels.inBigLeaderBoardFlag,
                  "startingMultiplayerMatch", kPanelFade, false);
}

void MainScript::connectionErrorFirstIn() {
  showOnlinePanel(objects.networkErrorPanelObj.get(), panels.connectionErrorOpenFlag, "networkErrorPanel",
                  kPanelFade, true);
}

// Leaving the error starts the scene afresh, so the panel is neither faded out nor its flag
// lowered here.
void MainScript::connectionErrorFirstOut() { scene().reload(); }

void MainScript::findMatchRoom1() { netGate(); }

void MainScript::areyousureexitButtonIn() {
  showOnlinePanel(objects.areyousureexitPanelObj.get(), panels.areyousureexitPanel, "areyousureexit",
                  kPanelFade, true);
}

void MainScript::areyousureexitButtonOut() {
  showOnlinePanel(objects.areyousureexitPanelObj.get(), panels.areyousureexitPanel, "areyousureexit",
                  kPanelFade, false);
}

void MainScript::RematchRequestMenuIn() {
  // One request is shown until the flag is raised again, which resetAllVariablesForStart does for
  // a new match. Further requests before that are dropped before the client hears of them.
  if (!panels.multiRematchSpamFlag) return;
  showOnlinePanel(objects.MultiRematchRequestPanel.get(), panels.multiRematchRequestFlag,
                  "RematchRequestPanel", 0.2f, true);
  if (online::ApiClass_* api = client(scene())) online::MultiRematchRequestIncoming(*api);
  panels.multiRematchSpamFlag = false;
  for (const eng::Ref<eng::Object>& figure : objects.dummiesForMPEnd)
    if (figure) figure->setActive(false);
}

void MainScript::RematchRequestMenuOut() {
  showOnlinePanel(objects.MultiRematchRequestPanel.get(), panels.multiRematchRequestFlag,
                  "RematchRequestPanel", 0.2f, false);
}

void MainScript::netProblemMenuIn() {
  showOnlinePanel(objects.netProblemDetectedPanel.get(), panels.netProblemDetectFlag, "netProblemDetected",
                  0.2f, true);
}

void MainScript::netProblemMenuOut() {
  showOnlinePanel(objects.netProblemDetectedPanel.get(), panels.netProblemDetectFlag, "netProblemDetected",
                  0.2f, false);
}

// Reports the finished match, opens the end panel and fills it from this player's side. winnerTeam
// uses the same numbering as the stored currentSide, 0 or 1. The report goes out first, even when
// the winner is out of range and no panel follows.
void MainScript::MultiEnds_InFunction(int winnerTeam) {
  online::ApiClass_* api = client(scene());
  if (api) online::endGameFunction(*api, 0);
  if (winnerTeam != 0 && winnerTeam != 1) return;
  // A leave question still open would send a forfeit on top of this result.
  if (panels.areyousureexitPanel) areyousureexitButtonOut();
  panelActivate(objects.MultiEndGamePanel.get());
  for (const eng::Ref<eng::Object>& figure : objects.dummiesForMPEnd)
    if (figure) figure->setActive(true);
  fadeNamed("MultiEndGamePanel", 1, kEndPanelFade);
  backButtonOutFunction();

  const eng::Store& store = *scene().services().store;
  const int side = store.getInt("currentSide");
  // With no valid side the panel is already open and the pause buttons are gone; only the result
  // texts are left as they were.
  if (side != 0 && side != 1) return;
  // For example, winner 1 and side 1 is a victory, while winner 1 and side 0 is a defeat.
  const bool won = winnerTeam == side;
  if (eng::Label* status = labelNamed(scene(), "MpEndStatusText_"))
    status->colour = won ? kWinText : kLossText;
  // Both labels of the pair get the text, but only the first was given the win or loss colour
  // above.
  for (const char* name : {"MpEndStatusText_", "MpEndStatusText_S"})
    if (eng::Label* l = labelNamed(scene(), name)) l->setKey(won ? "rooms.victory" : "rooms.defeat");
  if (eng::Object* bg = scene().find("EndMultiplayerMatchBackground_"))
    if (auto* sprite = bg->get<eng::Sprite>()) sprite->colour = won ? kWinBackground : kLossBackground;
  if (eng::Label* l = labelNamed(scene(), "LeftLastStatusEndMatch"))
    l->setText(std::to_string(score.blueTeamScore));
  if (eng::Label* l = labelNamed(scene(), "RightLastStatusEndMatch"))
    l->setText(std::to_string(score.redTeamScore));

  // Side 1 is shown on the left, where the blue score stands, and side 0 on the right. A player on
  // side 1 thus fills EndMultiLeft names, and the opponent fills EndMultiRight.
  const std::string own = side == 1 ? "Left" : "Right", other = side == 1 ? "Right" : "Left";
  setPair(scene(), "EndMulti" + own + "NickSearchingPlayer_mp", store.getString("myUserNickName"), true);
  const std::string ownScore = api ? std::to_string(api->myCurrentlyScore) : "0";
  // The change is appended as text and not added up: a score of 100 after a win reads 100 + 25,
  // with the second part in green. Without a client the score shown is 0.
  setPair(scene(), "EndMulti" + own + "Rank_mp", ownScore + (won ? kPlusRank : kMinusRank));
  if (api) {
    // A negative index turns into a huge unsigned number here, so the one size check below catches
    // it as well as an index past the end. In both cases the text is empty.
    const auto s = std::size_t(api->selectedOpponentHomeArrayId);
    const auto at = [s](const std::vector<std::string>& list) {
      return s < list.size() ? list[s] : std::string();
    };
    setPair(scene(), "EndMulti" + other + "NickSearchingPlayer_mp", at(api->opponentName), true);
    // The opponent's change is the opposite of this player's, so a win here shows them the minus
    // text.
    setPair(scene(), "EndMulti" + other + "Rank_mp",
            at(api->opponentScores) + (won ? kMinusRank : kPlusRank));
  }
}

// Goes from the end panel straight into another match in the room last joined. An unknown room id
// ends the call before anything is closed.
void MainScript::MultiGoNextMatch() {
  panelActivate(objects.OnlinePanel.get());
  const std::string room = scene().services().store->getString("lastJoinedRoomId");
  int needed = 0;
  if (room == "1")
    needed = 100;
  else if (room == "2")
    needed = 300;
  else if (room == "3")
    needed = 1000;
  else
    return;
  // Checked before the match is left, so a player who is short stays on the end panel with the
  // gold panel over it. The limit itself is enough: in room 2, 299 gold opens the gold panel and
  // 300 goes on. Nothing is deducted here.
  if (scene().services().store->getInt("currentGold_") < needed) {
    inGoldPanelOpen();
    return;
  }
  for (const eng::Ref<eng::Object>& figure : objects.dummiesForMPEnd)
    if (figure) figure->setActive(false);
  returnMenuinGame();
  backButtonInFunction();
  online::ApiClass_* api = client(scene());
  if (api) api->updateLastInfoStatus();
  fadeNamed("MultiEndGamePanel", 0, 0.3f);
  panelDeaktif(objects.MultiEndGamePanel.get());
  // Only the ids 1, 2 and 3 get this far, so the first character is the whole id and its distance
  // from the digit zero is the room number.
  if (api) online::mpRoom(*api, room[0] - '0');
}

// The other way on from the end panel, back to the menu. Where MultiGoNextMatch enters a room,
// this calls startFake on the client and raises escCanClickable.
void MainScript::MultiEnds_OutFunction() {
  for (const eng::Ref<eng::Object>& figure : objects.dummiesForMPEnd)
    if (figure) figure->setActive(false);
  panels.escCanClickable = true;
  returnMenuinGame();
  backButtonInFunction();
  fadeNamed("MultiEndGamePanel", 0, 0.3f);
  if (online::ApiClass_* api = client(scene())) api->startFake();
  panelDeaktif(objects.MultiEndGamePanel.get());
}

void MainScript::quitInMultiplayerGame() {
  // Only while the match is in play: after the winning goal the result is already on its way.
  if (!flow.canGoal || flow.macBittimi || scene().services().store->getInt("isMultiplayer_") != 1) return;
  // The 1 marks a match this player walks out of; MultiEnds_InFunction passes 0 for one played to
  // its end. It is sent before returnMenuinGame takes the match down.
  if (online::ApiClass_* api = client(scene())) online::endGameFunction(*api, 1);
  returnMenuinGame();
  areyousureexitButtonOut();
  if (auto* sounds = soccer::findOnTag<effectController>(scene(), soccer::kEffectSourceTag))
    sounds->PlayClick();
}

}  // namespace game
