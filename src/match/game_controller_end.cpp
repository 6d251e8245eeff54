// The end of a match: one operation, told the outcome, that stops the bots and the timer and takes
// the road that the mode keys choose. The plain road plays the slow motion on the winner, brings in
// the end panel, pays, counts the game and may show an ad; a party then hands back to its board. A
// tournament match shows the same slow motion, banner and menu button, and pays and counts nothing.
// A championship game has a road of its own (game_controller_championship.cpp).
#include <spdlog/spdlog.h>

#include "common/keys.h"
#include "engine/platform/store.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/ui/widget.h"
#include "match/end_tables.h"
#include "match/game_controller.h"
#include "match/widget_tweens.h"

namespace game {
namespace {

constexpr float kSlowMotion = 0.25f;  // of the match's time scale
constexpr float kSlowMotionTime = 1;  // game seconds, about 2.9 s of real time
constexpr float kPanelFadeTime = 0.7f;
constexpr float kBannerSlideTime = 1, kButtonSlideTime = 0.9f;
constexpr int kEndGold = 25;
constexpr float kEndXp = 0.05f;

// Where the end panel's pieces come to rest.
constexpr glm::vec3 kBannerPlace{0, 224, 0};
constexpr glm::vec3 kMenuButtonPlace{0, -20, 0};
constexpr glm::vec3 kRematchButtonPlace{0, -120, 0};
constexpr glm::vec3 kGoldPlace{60, -232, 0};

std::string bannerName(std::string_view winner) {
  if (winner == kDraw) return "DrawWins";
  if (slotOf(winner)) return std::string(winner) + "Wins";
  return {};
}

}  // namespace

void GameController::_GameController_GameEndFunction(std::string_view word) {
  ++outcome.endCalls;
  // The first outcome is final, in every mode: a later call (a second test, a tournament frame, a
  // finish after a bot's) neither changes it nor ends the match again.
  if (!outcome.winner.empty()) return;
  outcome.winner = std::string(word);
  spdlog::info("Match over: {}", word);

  for (Slot slot : {Slot::Red, Slot::Green, Slot::Yellow})
    if (RokavController* p = players[index(slot)].get()) p->botMode = p->botMode_234Players = false;
  turnOffGameTimerCounter();

  eng::Store& store = *scene().services().store;
  if (store.get(keys::tournamentMode) == 1) {
    setCompletedTournamentGameMenuFlag(word);
    // The result stands and the player is told: the match is over, and the way out is the menu.
    flags.gameController_GameOver = true;
    startSequence("_GameController_GameEndFunctionNum",
                  _GameController_GameEndFunctionNum(std::string(word), EndRoad::Tournament));
    return;
  }
  const int championship = store.get(keys::championshipMode);
  if (championship == 0) {
    startSequence("_GameController_GameEndFunctionNum",
                  _GameController_GameEndFunctionNum(std::string(word), EndRoad::Plain));
  } else if (championship == 1 || championship == 2) {
    flags.gameController_GameOver = true;
    championShipGameEnd(word);
  }
}

eng::Sequence GameController::_GameController_GameEndFunctionNum(std::string winner, EndRoad road) {
  eng::Scene& sc = scene();
  startSequence("endSparklePlayNum", endSparklePlayNum());
  turnCameraToWinner(winner);
  flags.gameController_GameOver = true;
  sc.clock().timeScale = settings.timeScale * kSlowMotion;
  playEndGame();
  co_await eng::seconds(kSlowMotionTime);

  playerControlButtonsOut();
  sc.clock().timeScale = settings.timeScale;
  if (eng::Object* panel = end.endgamePanel.get()) {
    panel->setActive(true);
    // In front of whatever the match put on the canvas since (the time-up banner, a taunt).
    if (eng::Object* parent = panel->parent()) panel->setSiblingIndex(parent->childCount() - 1);
    if (eng::Object* shown = sc.find("EndGamePanel")) fadeObject(sc, *shown, 1, kPanelFadeTime);
  }
  setWinnerName(winner);
  slideInEndPanel(bannerName(winner), road);
  if (road == EndRoad::Plain) {
    endGameGoldAndXp(kEndGold, kEndXp);
    countPlayedGame();
  }
  backButtonOutFunction();
  if (road != EndRoad::Plain) co_return;
  checkAdAvailable();
  if (sc.services().store->get(keys::partyMode) == 1) partyModeContinue(winner);
}

void GameController::turnCameraToWinner(std::string_view winner) {
  const std::optional<Slot> slot = slotOf(winner);
  CameraController* camera = camController.get();
  if (!slot || !camera) return;  // a draw keeps the camera where it is
  if (const RokavController* p = players[index(*slot)].get()) camera->RokavRoot = p->Rokav_Parts[Root];
  if (eng::Object* ref = scene().find(std::string(lowerWord(*slot)) + "Player_Pos_Ref"))
    camera->followZRef = ref->ref();
}

void GameController::slideInEndPanel(const std::string& banner, EndRoad road) {
  eng::Scene& sc = scene();
  auto slide = [&](const std::string& name, glm::vec3 to, float time) {
    if (eng::Object* o = sc.find(name)) slideObject(sc, *o, to, time, end.easeCurveIn);
  };
  if (!banner.empty()) slide(banner, kBannerPlace, kBannerSlideTime);
  slide("menuButtonEndGame", kMenuButtonPlace, kButtonSlideTime);
  // Only a plain end offers a rematch and shows the gold it paid.
  if (road != EndRoad::Plain) return;
  slide("rematchButtonEndGame", kRematchButtonPlace, kButtonSlideTime);
  slide("goldEndGame", kGoldPlace, kButtonSlideTime);
}

void GameController::countPlayedGame() {
  eng::Store& store = *scene().services().store;
  const std::string type = store.get(keys::gameType);
  store.add(keys::playedGameCount, match::playedGameIncrement(type));
  if (const std::optional<std::string> key = match::playedCountKey(type)) store.add(eng::Key<int>{*key}, 1);
}

void GameController::setCompletedTournamentGameMenuFlag(std::string_view Winner) {
  eng::Store& store = *scene().services().store;
  if (store.get(keys::tournamentMode) != 1 || Winner != colourWord(Slot::Blue)) return;
  if (store.get(keys::turnuvaReadymatch1Start) == 1) {
    store.set(keys::tournament_firstMatch_Status, 1);
    store.set(keys::tournament_secondMatch_Status, 0);
  }
  if (store.get(keys::turnuvaReadymatch2Start) == 1) {
    store.set(keys::tournament_secondMatch_Status, 1);
    store.set(keys::tournament_firstMatch_Status, 0);
  }
}

}  // namespace game
