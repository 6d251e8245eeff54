// Creation and start: the values written at every start, the install detector, the first-run
// defaults, the upgrade steps in their fixed order, and the home screen in its stored state.
#include <string>
#include <utility>
#include <vector>

#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include "app/menu_controller.h"
#include "app/menu_keys.h"
#include "common/keys.h"
#include "engine/platform/device.h"
#include "engine/platform/store.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/ui/widget.h"
#include "match/tournament_mode.h"

namespace game {
namespace {

namespace mk = menu::keys;
using Value = eng::Store::Value;
using Writes = std::vector<std::pair<std::string_view, Value>>;

constexpr float kMenuTimeScale = 1.4f;
constexpr int kFirstGold = 50;
constexpr int kTestMarketGold = 50000;
constexpr int kFallbackPlayerCount = 2;
/// The length of a vibration on a desktop (the phones have their own).
constexpr float kDesktopHapticFactor = 5;

const std::vector<float> kHalves{0.5f, 0.5f, 0.5f, 0.5f};

void write(eng::Store& store, const Writes& writes) {
  for (const auto& [key, value] : writes) store.set(key, value);
}

/// The default match settings and locks of the tank, sumo and combat games.
Writes matchSettingDefaults() {
  return {
      {"tankMap_1LockStatus", 0},        {"tankMap_2LockStatus", 1},
      {"tankMap_3LockStatus", 1},        {"tankSettings_1LockStatus", 1},
      {"tankSettings_2LockStatus", 1},   {"tankSettings_3LockStatus", 1},
      {"tankSettings_4LockStatus", 1},   {"tankForwardSpeed", kHalves},
      {"tankRotateSpeed", kHalves},      {"tankSize", kHalves},
      {"tankReloadTime", kHalves},       {"sumoMap_1LockStatus", 0},
      {"sumoSettings_1LockStatus", 1},   {"sumoSettings_2LockStatus", 1},
      {"sumoSettings_3LockStatus", 1},   {"sumoForwardSpeed", kHalves},
      {"sumoRotateSpeed", kHalves},      {"sumoSize", kHalves},
      {"combatMap_1LockStatus", 0},      {"combatMap_2LockStatus", 1},
      {"combatMap_3LockStatus", 1},      {"combatSettings_1LockStatus", 1},
      {"combatSettings_2LockStatus", 1}, {"combatSettings_3LockStatus", 1},
      {"combatSettings_4LockStatus", 1}, {"combatForwardSpeed", kHalves},
      {"combatRotateSpeed", kHalves},    {"combatSize", kHalves},
      {"combatReloadTime", kHalves},
  };
}

/// One upgrade step: it runs while its marker reads 0 and writes its keys in order (the marker
/// among them, where the old version wrote it).
struct UpgradeStep {
  std::string_view marker;
  Writes writes;
};

std::vector<UpgradeStep> upgradeTable() {
  return {
      {"ver_1_0_1",
       {{"multiplayerPlayerCount", 2}, {"ver_1_0_1", 1}, {"gameVersion", std::string("V1_0_1")}}},
      {"ver_1_2",
       {{"racingGameMap", std::string("1")},
        {"racingMap_1LockStatus", 0},
        {"racingMap_2LockStatus", 1},
        {"racingMap_3LockStatus", 1},
        {"racingMap_4LockStatus", 1},
        {"multiplayerPlayerCount", 2},
        {"ver_1_2", 1},
        {"gameVersion", std::string("ver_1_2")}}},
      {"ver_1_8",
       {{"ver_1_8", 1},
        {"localBotname_Player1", std::string("Alex")},
        {"localBotname_Player2", std::string("Angel")},
        {"localBotname_Player3", std::string("George")}}},
      {"ver_1_9_7",
       {{"ver_1_9_7", 1},
        {"tankMap_4LockStatus", 1},
        {"tankMap_5LockStatus", 1},
        {"tankMap_6LockStatus", 1},
        {"combatMap_4LockStatus", 1},
        {"combatMap_5LockStatus", 1},
        {"combatMap_6LockStatus", 1}}},
      {"ver_1_9_9", {{"ver_1_9_9", 1}, {"localPlayer_RematchAvailableCount", 2}}},
      {"ver_1_9_9_5",
       {{"ver_1_9_9_5", 1},
        {"currentSelectedBots_Status", 1},
        {"const_Bot_RandomFactor_0_1", 0.1f},
        {"const_Bot_RandomFactor_0_05", 0.05f},
        {"const_Bot_RandomFactor_0_5", 0.5f},
        {"const_Bot_RandomFactor_0_15", 0.15f},
        {"const_Bot_RandomFactor_0_25", 0.25f},
        {"const_Bot_RandomFactor_1", 1.0f},
        {"const_Bot_RandomFactor_1_25", 1.25f},
        {"tournament_1_Fee", 250},
        {"tournament_2_Fee", 500},
        {"tournament_3_Fee", 1000},
        {"tournament_1_WinningAward", 400},
        {"tournament_2_WinningAward", 800},
        {"tournament_3_WinningAward", 2000},
        {"tournament_1_RunnerUp", 100},
        {"tournament_2_RunnerUp", 200},
        {"tournament_3_RunnerUp", 350}}},
      {"ver_1_9_9_7", {{"currentSelectedHaptic_Status", 1}, {"ver_1_9_9_7", 1}}},
      // The match reads the vibration length as a float.
      {"ver_1_9_9_9", {{"currentHaptic_Factor", kDesktopHapticFactor}, {"ver_1_9_9_9", 1}}},
  };
}

}  // namespace

MenuController* menuControllerOf(eng::Scene& scene) {
  eng::Object* host = scene.find(MenuController::kObjectName);
  return host ? host->get<MenuController>() : nullptr;
}

void MenuController::awake() {
  // The logic runs at a fixed 60 frames a second already; the menu's waits are in this game time.
  scene().clock().timeScale = kMenuTimeScale;
}

void MenuController::start() {
  eng::Scene& sc = scene();
  eng::Store& store = *sc.services().store;
  store.set(mk::globalSound_sumoHitObjectPlayFactor, 0.25f);
  store.set(mk::globalSound_playerWalkSoundPlayFactor, 0.65f);
  if (eng::Device* device = sc.services().device) device->keepScreenAwake(true);
  flags = PanelFlags{};
  store.set(mk::cameLocalGamePlay, 1);

  if (store.get(mk::firstAlreadyInstalledDetector) == 0) {
    if (store.get(keys::firstOpenforDailyRew) == 1) {
      store.set(mk::firstAlreadyInstalled, 1);
      spdlog::debug("an earlier install ran before the detector");
    } else {
      spdlog::debug("no earlier install");
    }
    store.set(mk::firstAlreadyInstalledDetector, 1);
  }
  if (store.get(keys::firstOpenforDailyRew) == 0) firstRun();
  // Gold below zero is no amount anyone could have come to: a damaged save. It counts as none.
  if (store.get(keys::currentGold_) < 0) store.set(keys::currentGold_, 0);
  upgradeSteps();
  startInit();
}

void MenuController::firstRun() {
  eng::Store& store = *scene().services().store;
  // Every platform starts with the same gold.
  store.set(keys::currentGold_, settings.testMarketMode ? kTestMarketGold : kFirstGold);
  write(store, {{"currentGameId", 1},
                {"playerCount", 2},
                {"_1Player_Id_Map", std::string("1")},
                {"_234Player_Id_Map", std::string("1")},
                {"combatGameMap", std::string("1")}});
  for (int player = 1; player <= 4; ++player)
    store.set(fmt::format("localUsername_Player{}", player), fmt::format("Player-{}", player));
  const std::array<std::string, 3> picks = drawBotNames();
  for (std::size_t i = 0; i < picks.size(); ++i)
    store.set(fmt::format("localBotname_Player{}", i + 1), picks[i]);
  write(store, matchSettingDefaults());
  store.set(keys::firstOpenforDailyRew, 1);
}

void MenuController::upgradeSteps() {
  eng::Store& store = *scene().services().store;
  for (const UpgradeStep& step : upgradeTable())
    if (store.getInt(step.marker) == 0) write(store, step.writes);
}

void MenuController::startInit() {
  eng::Scene& sc = scene();
  eng::Store& store = *sc.services().store;
  startSequence("diceTextureAnim", diceTextureAnim());
  store.set(mk::_1PlayerGameMode, 0);
  store.set(mk::_234PlayersGameMode, 0);
  store.set(keys::partyMode, 0);
  store.set(keys::partyMode_Type, std::string());

  // A count outside 1-4 (the older soccer scene can leave 0) would point past the count buttons.
  playerCount = store.get(keys::playerCount);
  if (playerCount < 1 || playerCount > 4) {
    playerCount = kFallbackPlayerCount;
    store.set(keys::playerCount, playerCount);
  }
  choice.gameType = store.get(keys::gameType);
  choice.gameMap = store.get(keys::gameMap);

  if (store.get(keys::adsFree) == 1)
    if (eng::Object* button = screens.removeAdsUIButton.get()) button->setActive(false);
  // Rate-us asks at starts after an even number of matches, until it is answered.
  const int played = store.get(keys::playedGameCount), rate = store.get(mk::rateUs_Call);
  if (played != 0 && played % 2 == 0 && (rate == 0 || rate == 2)) rateUsPanelOpen();
  // Muted sound shows the sound switch's muted look at once: transparent, twice the size.
  if (store.get(keys::effectToggleStatus) != 0)
    if (eng::Object* toggle = sc.find("effectsToggleSprite")) {
      if (auto* widget = toggle->get<eng::Widget>()) widget->alpha = 0;
      toggle->setLocalScale(toggle->localScale() + glm::vec3(1));
    }
  UpdatePlayerCount(std::to_string(playerCount));
  checkBotModeStatus();
  checkHapticModeStatus();
  // The tournament in progress shows on its markers; after one of its matches its fixture opens.
  if (auto* cup = object().get<TournamentMode>()) cup->tournamentCheck();
  if (store.get(mk::isItAlreadyDone_aTournamentModeGame) == 1) {
    FixturStarting();
    store.set(mk::isItAlreadyDone_aTournamentModeGame, 0);
  }
  if (tournament.menuRunRunnerObj) startSequence("menuRunRunnerNum", menuRunRunnerNum());
  startShop();
}

}  // namespace game
