// The party: its panel marks the party and its kind of mini games, its start runs the usual count
// and customization steps with the board's id, and the launch starts a new party record and loads
// the board.
#include <string>

#include <spdlog/spdlog.h>

#include "app/menu_controller.h"
#include "app/menu_keys.h"
#include "common/game_table.h"
#include "common/keys.h"
#include "engine/platform/store.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "party/adventure_game_data.h"

namespace game {
namespace {

namespace mk = menu::keys;

constexpr float kPanelFade = 0.1f;
/// The kinds of party, by the mini games that the board draws.
constexpr std::string_view kCoursesParty = "1", kGamesParty = "234";
constexpr int kMinPeople = 1, kMaxPeople = 4;

}  // namespace

void MenuController::homeMenu_homeParty_234Go() { partyModePanelIn(); }

void MenuController::partyModePanelIn() {
  eng::Store& store = *scene().services().store;
  store.set(keys::partyMode, 1);
  // Only the open list of courses makes a party of courses; the home screen makes one of games.
  const bool courses = store.get(mk::_1PlayerGameMode) == 1 && store.get(mk::_234PlayersGameMode) == 0;
  store.set(keys::partyMode_Type, std::string(courses ? kCoursesParty : kGamesParty));
  flags.partyModePanelOpenFlag = true;
  openPanel(party.partyModePanel.get(), kPanelFade);
}

void MenuController::partyModePanelOut() {
  eng::Store& store = *scene().services().store;
  store.set(keys::partyMode, 0);
  store.set(keys::partyMode_Type, std::string());
  flags.partyModePanelOpenFlag = false;
  closePanel(party.partyModePanel.get(), kPanelFade);
}

void MenuController::preStartPartyMode() {
  // The board's id goes the way of a tile: the count panel opens at the end of this frame.
  chooseGame(kPartyGameId);
  eng::Store& store = *scene().services().store;
  if (store.get(mk::_1PlayerGameMode) == 1 && store.get(mk::_234PlayersGameMode) == 0)
    startSequence("preStartPartyMode_1PlayerStarter", preStartPartyMode_1PlayerStarter());
}

eng::Sequence MenuController::preStartPartyMode_1PlayerStarter() {
  // Waits behind the tile choice's own wait, which opens the count panel first.
  co_await eng::endOfFrame();
  SelectPlayerCount("1");
}

void MenuController::partyLaunch() {
  eng::Scene& sc = scene();
  eng::Store& store = *sc.services().store;
  // The item chosen on the panel last is worn, although the party commits nothing of its own.
  formakontrolOpenPanels();
  spdlog::info("Party Mode Starting - Scene Loading");
  auto valid = [](int people) { return people >= kMinPeople && people <= kMaxPeople; };
  int people = store.get(keys::playerCount);
  if (!valid(people)) {
    const int stored = people;
    people = valid(playerCount) ? playerCount : kMinPeople;
    spdlog::warn("the stored number of people ({}) is not 1 to 4; the party starts for {}", stored, people);
    store.set(keys::playerCount, people);
  }
  adventureGameData(sc).initialize(people);
  store.set(keys::gameType, std::string(kPartySceneName));
  sc.load(kPartySceneName);
}

}  // namespace game
