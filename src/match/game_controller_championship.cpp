// The end of one game of a championship series and the hand-over to the next. The end shows the
// series table with the scores so far, pays the series' share, counts the game, then lets the
// series' scorer (ChampionshipInGameHandler) add this game's points; while games remain it calls
// back for the next, whose scene loads 3.5 s later.
#include <algorithm>
#include <array>
#include <string>

#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include "common/championship_keys.h"
#include "common/game_table.h"
#include "common/keys.h"
#include "customization/in_match_jerseys.h"
#include "engine/platform/store.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/ui/label.h"
#include "match/championship_in_game_handler.h"
#include "match/game_controller.h"
#include "match/widget_tweens.h"

namespace game {
namespace {

constexpr float kSlowMotion = 0.25f;
constexpr float kSlowMotionTime = 1;  // game seconds
constexpr float kPanelFadeTime = 0.7f;
constexpr int kSeriesGold = 20;
constexpr float kSeriesXp = 0.05f;
constexpr float kTableWait = 2;
constexpr float kNextGameWait = 3.5f;
constexpr glm::vec3 kTablePlace{0, -116, 0};
constexpr glm::vec3 kOutOfSight{10000, 10000, 10000};

/// Older game types whose podium is left undressed.
constexpr std::array<std::string_view, 9> kUndressedTypes{
    "Tanks", "Racing", "WarShips", "MotoCross", "MonsterTrucks", "Derby", "Parking", "Taxi", "Trucks"};

/// The series' row objects of player k.
std::array<std::string, 3> rowObjects(int k) {
  return {fmt::format("cs_Player{}_Name", k), fmt::format("cs_Player{}_Score", k),
          fmt::format("Player_{}", k)};
}

/// Players whose rows the table hides: 3 and 4 with two people, 4 with three.
int firstAbsentRow(int people) { return people == 2 ? 3 : people == 3 ? 4 : 5; }

void setLabel(eng::Object* o, const std::string& text) {
  if (auto* label = o ? o->get<eng::Label>() : nullptr) {
    label->markup = false;  // names are typed by people
    label->setText(text);
  }
}

}  // namespace

void GameController::championShipGameEnd(std::string_view Winner) {
  startSequence("championShipGameEnd", championShipGameEndNum(std::string(Winner)));
}

eng::Sequence GameController::championShipGameEndNum(std::string winner) {
  eng::Scene& sc = scene();
  eng::Store& store = *sc.services().store;
  sc.clock().timeScale = settings.timeScale * kSlowMotion;
  playEndGame();
  if (settings.isThisGameContainsTimeEnd) turnOffGameTimerCounter();
  co_await eng::seconds(kSlowMotionTime);

  sc.clock().timeScale = settings.timeScale;
  if (eng::Object* panel = end.endgamePanel.get()) {
    panel->setActive(true);
    if (eng::Object* parent = panel->parent()) panel->setSiblingIndex(parent->childCount() - 1);
    if (eng::Object* shown = sc.find("EndGamePanel")) fadeObject(sc, *shown, 1, kPanelFadeTime);
  }
  endGameGoldAndXp(kSeriesGold, kSeriesXp);
  championShipGamePlayedCountHandler();
  backButtonOutFunction();
  playerControlButtonsOut();
  checkAdAvailable();

  // The name tags and taunts would float over the table, and so would the time-up banner.
  if (eng::Object* hudText = sc.find("HUDText")) hudText->setActive(false);
  if (const eng::Object* clock = timer.gameTimeObject.get())
    if (eng::Object* banner = sc.find(clock->name() + "(Clone)")) banner->setActive(false);
  eng::Object* table = sc.find("championShipEndGame");
  if (table) table->setLocalPosition(kTablePlace);
  auto inTable = [table](const std::string& name) { return table ? table->findChild(name) : nullptr; };
  const bool undressed =
      std::find(kUndressedTypes.begin(), kUndressedTypes.end(), handOver.gameType) != kUndressedTypes.end();
  if (!undressed)
    if (auto* jerseys = dressing.IGCustomization.get()) {
      auto body = [&](int k) {
        return inTable(fmt::format("Player_{}/SumoGuy/SC_Character_WeightLifter", k));
      };
      jerseys->checkForms(body(1), body(2), body(3), body(4));
    }

  const int people = handOver.playerCount;
  for (int k = firstAbsentRow(people); k <= 4; ++k)
    for (const std::string& name : rowObjects(k))
      if (eng::Object* o = inTable(name)) o->setLocalPosition(kOutOfSight);

  // Names: one person plays against the three bots; otherwise each person present has a row.
  for (Slot slot : kSlots) {
    const int k = index(slot) + 1;
    const keys::SlotKeys& names = keys::of(slot);
    if (people == 1)
      setLabel(inTable(fmt::format("cs_Player{}_Name", k)),
               slot == Slot::Blue ? store.get(names.username()) : store.get(names.botname()));
    else if (k <= people)
      setLabel(inTable(fmt::format("cs_Player{}_Name", k)), store.get(names.username()));
  }
  // The scores before this game's points.
  const int rows = people == 1 ? 4 : std::min(people, 4);
  for (int k = 1; k <= rows; ++k)
    if (auto* label = inTable(fmt::format("cs_Player{}_Score", k)))
      if (auto* text = label->get<eng::Label>())
        text->setText(std::to_string(
            store.get(keys::championShip_Player_CurrentScore[static_cast<std::size_t>(k - 1)])));
  co_await eng::seconds(kTableWait);

  if (ChampionshipInGameHandler* handler = championship.CSH.get())
    handler->handleCsStatementStatus(winner, people);
  for (int k = firstAbsentRow(people); k <= 4; ++k)
    for (const std::string& name : rowObjects(k))
      if (eng::Object* o = inTable(name)) o->setActive(false);
}

void GameController::championShipGamePlayedCountHandler() {
  eng::Store& store = *scene().services().store;
  const std::string type = store.get(keys::gameType);
  const std::optional<GameInfo> game = gameBySceneName(type);
  if (!game) return;
  store.add(keys::playedGameCount, 1);
  store.add(eng::Key<int>{fmt::format("{}PlayedCount", game->sceneName)}, 1);
}

void GameController::checkAndSetChampionShipNextStage(int checkInt) {
  const std::optional<GameInfo> game = gameById(checkInt);
  if (!game || game->id == kPartyGameId) return;
  championship.lastChampionshipGameSceneName = std::string(game->sceneName);
  scene().services().store->set(keys::gameType, championship.lastChampionshipGameSceneName);
  handOver.gameType = championship.lastChampionshipGameSceneName;
}

void GameController::championShipNextGameStartingExecuter() {
  startSequence("championShipNextGameStarting", championShipNextGameStarting());
}

void GameController::championShipGameOverFlagHandler() { flags.gameController_GameOver = true; }

eng::Sequence GameController::championShipNextGameStarting() {
  co_await eng::seconds(kNextGameWait);
  eng::Scene& sc = scene();
  eng::Store& store = *sc.services().store;
  const int mode = store.get(keys::championshipMode);
  const int left = store.get(keys::championshipMode_GameCount);
  // Games in the series less those still to play: the index of the next game's id.
  const int total = mode == 1 ? 3 : mode == 2 ? 5 : 0;
  const int next = total - left;
  championship.lastChampionshipGameSceneName.clear();
  if (left >= 1 && next >= 1 && next < total)
    checkAndSetChampionShipNextStage(store.get(keys::championShip_Game_Id[static_cast<std::size_t>(next)]));
  // A damaged series (an id outside the table, a count that fits no series) has no game to go on
  // with: the player goes back to the menu rather than waiting at this panel for ever.
  if (championship.lastChampionshipGameSceneName.empty()) {
    spdlog::warn("Championship: no next game (mode {}, games left {}); back to the menu", mode, left);
    sc.load(kMenuSceneIndex);
    co_return;
  }
  sc.load(championship.lastChampionshipGameSceneName);
}

}  // namespace game
