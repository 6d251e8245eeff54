// The board's flow: the order of turns, keys for a mini game's places, what each tile does, and a
// party that goes round from the opening roll to a mini game and back.
#include "party/adventure_game_controller.h"

#include <gtest/gtest.h>

#include <memory>

#include "common/keys.h"
#include "engine/physics/collider.h"
#include "engine/platform/store.h"
#include "engine/scene/object.h"
#include "engine/ui/label.h"
#include "game/ragdoll/rokav_fixture.h"
#include "party/adventure_game_data.h"
#include "party/adventure_player_controller.h"
#include "party/board_dice.h"
#include "party/board_screen.h"

namespace game {
namespace {

using testing::RokavFloor;

/// A board of one path of five tiles and a last path of one, its screen, dice fixed at 1 and four
/// seats without ragdolls; the tests walk the players by reporting their tiles.
class Flow : public ::testing::Test {
 protected:
  // Created inactive, so a test that finds it active knows that the board switched it on.
  eng::Ref<eng::Object> panel(const char* name) {
    eng::Object& o = t.scene->create(name);
    o.setActive(false);
    return o.ref();
  }
  eng::Ref<eng::Label> label() {
    return t.scene->create("Text").add<eng::Label>().object().getRef<eng::Label>();
  }
  // The event trigger sits on a child object of the tile and has an isTriggered of its own, apart
  // from the tile's.
  eng::Ref<MapTile> tile(TileType type, float z) {
    eng::Object& o = t.scene->create("Tile");
    o.setPosition({0, 0, z});
    auto& tile = o.add<MapTile>();
    tile.type = type;
    tile.TriggerScript =
        t.scene->create("Event", &o).add<MapTileEventTrigger>().object().getRef<MapTileEventTrigger>();
    return o.getRef<MapTile>();
  }

  /// Builds the board for a party of `people` (already started when `launch`) and runs its start.
  void build(int people, std::vector<TileType> types, bool launch = true) {
    t.store.set(keys::playerCount, people);
    // Has to come before the board's first frame at the end of build(), where the board decides
    // from this record whether to start or resume. Without launch the test prepares the record
    // itself.
    if (launch) adventureGameData(*t.scene).initialize(people);
    eng::Object& root = t.scene->create("_Board");
    board = &root.add<AdventureGameController>();
    auto& paths = t.scene->create("Paths").add<PathwayController>();
    auto& first = t.scene->create("Path").add<Pathway>();
    auto& second = t.scene->create("Path").add<Pathway>();
    auto& last = t.scene->create("Path").add<Pathway>();
    // The last type goes to the last path and all others to the first, 2 units apart: three types
    // give tiles (0, 0) and (0, 1) and one tile on the last path. The middle path stays empty.
    for (std::size_t k = 0; k < types.size(); ++k)
      (k + 1 < types.size() ? first.tileList : last.tileList).push_back(tile(types[k], -2.0f * float(k)));
    (void)second;
    paths.pathList = {first.object().getRef<Pathway>(), second.object().getRef<Pathway>(),
                      last.object().getRef<Pathway>()};
    board->_pathwayController = paths.object().getRef<PathwayController>();

    auto& screen = t.scene->create("Screen").add<UIController>();
    // All four seats are wired even for a party of two, so no slot is left without its labels and
    // panels.
    for (std::size_t i = 0; i < 4; ++i) {
      screen.playerKeys[i] = label();
      screen.playerTrophies[i] = label();
      screen.playerMoves[i] = label();
      screen.playerTurns[i] = panel("Turn");
      screen.playerWins[i] = panel("Winner");
      screen.resultTexts[i] = label();
      screen.keys[i] = label();
    }
    screen.darken = panel("darken");
    screen.startPanel = panel("start");
    screen.minigamePopup = panel("minigame");
    screen.needMoreKeys = panel("needMoreKeys");
    board->_UIController = screen.object().getRef<UIController>();

    auto& dice = t.scene->create("Dice").add<DiceController>();
    // With both limits at 1 every throw gives 1, so moves are predictable and each opening roll is
    // a tie.
    dice.minDiceValue = dice.maxDiceValue = 1;
    for (std::size_t i = 0; i < 4; ++i) {
      // Two sets of dice: the corner ones are thrown in the opening roll, the centre ones in the
      // turns.
      for (auto* set : {&dice.playerDicesCorner, &dice.playerDicesCenter}) {
        eng::Object& die = t.scene->create("Die");
        die.setActive(false);
        (*set)[i] = die.add<Dice>().object().getRef<Dice>();
      }
      dice.playerDicesCenter[i]->isCenter = true;
    }
    board->_diceController = dice.object().getRef<DiceController>();
    board->_botController = t.scene->create("Bots").add<BotController>().object().getRef<BotController>();
    for (int slot = 0; slot < 4; ++slot) {
      auto& player = t.scene->create("Player").add<AdventurePlayerController>();
      // playerNumber counts from 1, while slots and the arrays here count from 0.
      player.playerNumber = slot + 1;
      board->_playerControllers[static_cast<std::size_t>(slot)] =
          player.object().getRef<AdventurePlayerController>();
    }
    board->playableScenes = {1};  // the only loadable game: this test's own scene, as course 1
    // Runs the start of everything built above. A record changed after build() comes too late for
    // it.
    t.frame();
  }

  AdventureGameData& record() { return adventureGameData(*t.scene); }
  UIController& screen() { return *board->_UIController; }
  Dice& centre(int slot) {
    return *board->_diceController->playerDicesCenter[static_cast<std::size_t>(slot)];
  }
  MapTile& tileAt(int list, int k) { return *board->_pathwayController->getMapTile(pathCode{list, 0, k}); }
  // Steps whole frames until their summed time reaches the target, so it may overshoot by part of
  // a frame. The scene's clock must be running, as a frame time of 0 would never end the loop.
  void wait(float seconds) {
    for (float waited = 0; waited < seconds; waited += t.scene->clock().deltaTime()) t.frame();
  }
  /// Waits for the current player's turn banner and throws its centre die for it.
  int rollTurn() {
    wait(4.5f);
    // Read before the throw, so the caller gets the slot that threw even if the turn has moved on
    // by then.
    const int slot = board->current()->getPlayerIndex();
    centre(slot).diceClick();
    wait(1.5f);
    return slot;
  }
  /// The current player starts its turn on the start area and goes down the path.
  void walkTo(int k) {
    // Reports tiles 0 to k inclusive, which takes k + 1 moves: walkTo(1) needs a moveCount of 2 to
    // end on tile 1.
    for (int i = 0; i <= k; ++i) board->tileTrigger(tileAt(0, i));
  }

  RokavFloor t;
  // Not owned here: the component belongs to the scene in t, and each build() points this at the
  // new board.
  AdventureGameController* board = nullptr;
};

TEST_F(Flow, TheOpeningRollOrdersTheTurnsHighestFirstTiesToTheLowerSlot) {
  build(4, {TileType::standart, TileType::standart});
  std::vector<int> values{4, 6, 6, 2};
  board->sortPlayers(values, 4);
  std::vector<int> order;
  for (auto& player : board->playerSort) order.push_back(player->getPlayerIndex());
  // Slots 1 and 2 both threw 6, so the lower goes first; then slot 0 with 4 and slot 3 with 2.
  EXPECT_EQ(order, (std::vector<int>{1, 2, 0, 3}));
  // Sorting uses the values up and leaves every entry at 0.
  EXPECT_EQ(values, (std::vector<int>{0, 0, 0, 0}));
}

TEST_F(Flow, AMiniGamesPlacesArePaidTenSevenFourAndOne) {
  build(4, {TileType::standart, TileType::standart});
  struct Case {
    std::vector<int> order;
    std::vector<int> gains;
  };
  // order lists slots by place, gains lists keys by slot. For {2, 0, 1}, slot 2 came first and
  // gets 10, slot 0 gets 7 and slot 1 gets 4, which reads {7, 4, 10}. A party of three has no
  // payment of 1.
  for (const Case& c :
       {Case{{2, 0, 1}, {7, 4, 10}}, Case{{3, 0, 1, 2}, {7, 4, 1, 10}}, Case{{0, 1, 2, 3}, {10, 7, 4, 1}}}) {
    std::vector<eng::Ref<AdventurePlayerController>> players;
    for (int slot : c.order) players.push_back(board->_playerControllers[static_cast<std::size_t>(slot)]);
    EXPECT_EQ(board->calculateKeys(players), c.gains);
  }
}

TEST_F(Flow, ATrophyNeedsThirtyKeysAndWinsTheParty) {
  for (int keys : {29, 30}) {
    SCOPED_TRACE(keys);
    build(2, {TileType::standart, TileType::trophy, TileType::standart});
    // Set by hand so that the opening roll can be skipped.
    board->playerSort = {board->_playerControllers[0], board->_playerControllers[1]};
    board->playerIndex = 0;
    (*record().playerKeys)[0] = keys;
    board->current()->moveCount = 2;
    walkTo(1);
    wait(4);
    if (keys == 30) {
      // The trophy costs all thirty keys; one key fewer buys nothing and the turn simply passes
      // on.
      EXPECT_EQ(record().playerKeys->at(0), 0);
      EXPECT_EQ(record().playerTropies->at(0), 1);
      EXPECT_TRUE(screen().playerWins[0]->activeSelf());
      EXPECT_EQ(screen().playerTrophies[0]->text(), "1");  // the seat panel shows the purchase
      EXPECT_EQ(screen().playerKeys[0]->text(), "0");
      EXPECT_EQ(board->playerIndex, 0);  // the party is over: no further turn
    } else {
      EXPECT_EQ(record().playerKeys->at(0), 29);
      EXPECT_FALSE(screen().playerWins[0]->activeSelf());
      EXPECT_EQ(board->playerIndex, 1);
    }
    // Both passes build into the same scene, so the finished board and its screen are switched off
    // before the next ones are made.
    board->object().setActive(false);
    board->_UIController->object().setActive(false);
  }
}

TEST_F(Flow, KeyKillAndRollAgainTiles) {
  build(2, {TileType::key, TileType::kill, TileType::doubleRoll, TileType::standart});
  board->playerSort = {board->_playerControllers[0], board->_playerControllers[1]};
  board->playerIndex = 0;
  board->current()->moveCount = 1;
  walkTo(0);
  EXPECT_EQ(record().playerKeys->at(0), 8);
  // The record keeps the tile and position reached, because it outlasts the board while a mini
  // game is played.
  EXPECT_EQ(record().playerPathCodes->at(0), tileAt(0, 0).tileCode);
  EXPECT_EQ(record().playerCoords->at(0), tileAt(0, 0).object().position());
  wait(4);
  // Must hold before going on: current() is used below as the second player.
  ASSERT_EQ(board->playerIndex, 1);

  board->current()->moveCount = 2;
  walkTo(1);
  EXPECT_EQ(record().playerPathCodes->at(1), nullptr);  // back to the start after a death
  wait(5);
  // An index equal to the number of players means that everyone has had a turn, and that opens the
  // mini game.
  EXPECT_EQ(board->playerIndex, 2);
  EXPECT_TRUE(screen().minigamePopup->activeSelf());
}

TEST_F(Flow, ARollAgainTileMakesTheSamePlayerThrowAgainWithoutABanner) {
  build(2, {TileType::doubleRoll, TileType::standart, TileType::standart});
  // Slot 1 plays first here, so index 0 of the order and slot 1 of the dice mean the same player.
  board->playerSort = {board->_playerControllers[1], board->_playerControllers[0]};
  board->playerIndex = 0;
  board->current()->moveCount = 1;
  walkTo(0);
  wait(4);
  EXPECT_EQ(board->playerIndex, 0);
  EXPECT_TRUE(centre(1).canThrow);
  EXPECT_FALSE(screen().playerTurns[1]->activeSelf());
  centre(1).diceClick();
  wait(1.5f);
  EXPECT_EQ(board->current()->moveCount, 1);
  // Reported directly, because walkTo() would begin again at tile 0 and not at the tile after this
  // one.
  board->tileTrigger(tileAt(0, 1));
  wait(2);
  EXPECT_EQ(board->playerIndex, 1);
}

// The second move starts from the roll-again tile as a turn would: the tile behind is closed, though
// the body that entered this one had not yet left it, and this one does not report again.
TEST_F(Flow, ARollAgainClosesWhatLiesBehindAsATurnStartWould) {
  build(2, {TileType::standart, TileType::doubleRoll, TileType::standart, TileType::standart});
  board->playerSort = {board->_playerControllers[0], board->_playerControllers[1]};
  board->playerIndex = 0;
  board->current()->moveCount = 2;
  walkTo(1);
  EXPECT_TRUE(tileAt(0, 0).isTriggered);
  EXPECT_TRUE(tileAt(0, 1).TriggerScript->isTriggered);
  // The tile ahead stays open, or the second move could not be counted.
  EXPECT_FALSE(tileAt(0, 2).isTriggered);
}

TEST_F(Flow, AReturnFromAMiniGamePaysTheKeysAndPlaysInItsOrder) {
  AdventureGameData& data = adventureGameData(*t.scene);
  data.initialize(3);
  // Marks a party coming back from a mini game; playerOrder then holds the slots by the place they
  // finished in.
  data.isNewGame = false;
  data.playerOrder = std::vector<int>{2, 0, 1};
  build(3, {TileType::standart, TileType::standart, TileType::standart}, false);
  // The places pay 7, 4 and 10 by slot on top of the five keys each already had: 5 + 7 = 12, 5 + 4
  // = 9 and 5 + 10 = 15.
  EXPECT_EQ(data.playerKeys, (std::vector<int>{12, 9, 15}));
  std::vector<int> order;
  for (auto& player : board->playerSort) order.push_back(player->getPlayerIndex());
  EXPECT_EQ(order, (std::vector<int>{2, 0, 1}));
  // The result texts are indexed by slot, not by place: slot 2 won and slot 1 came third.
  EXPECT_EQ(screen().resultTexts[2]->text(), "1st");
  EXPECT_EQ(screen().resultTexts[1]->text(), "3rd");
  wait(4.5f);
  EXPECT_EQ(board->current()->getPlayerIndex(), 2);
}

TEST_F(Flow, ABoardLoadedWithoutAPartyStartsOneForTheStoredCount) {
  record().resetData();
  build(1, {TileType::standart, TileType::standart}, false);
  // One person alone is joined by bots until all four seats are filled.
  EXPECT_TRUE(record().hasBots);
  EXPECT_EQ(record().playerCount, 4);
  EXPECT_EQ(board->playerSort.size(), 4u);
  EXPECT_EQ(t.store.getString("PlayerSelect32"), "3");
}

TEST_F(Flow, APartyGoesFromTheOpeningRollThroughEveryTurnToAMiniGame) {
  build(2, {TileType::standart, TileType::key, TileType::standart});
  EXPECT_TRUE(screen().startPanel->activeSelf());
  // Cleared by the start itself, so the next load of the board counts as a return and not as
  // another new party.
  EXPECT_FALSE(record().isNewGame);
  wait(4.5f);
  EXPECT_TRUE(screen().darken->activeSelf());
  // The opening roll is done with the corner dice, one for each person, and closes the darkened
  // screen once all have thrown.
  for (std::size_t i = 0; i < 2; ++i) board->_diceController->playerDicesCorner[i]->diceClick();
  wait(1.5f);
  EXPECT_FALSE(screen().darken->activeSelf());
  ASSERT_EQ(board->playerSort.size(), 2u);
  EXPECT_EQ(board->playerSort[0]->getPlayerIndex(), 0);  // a tie at 1: the lower slot first

  for (int turn = 0; turn < 2; ++turn) {
    const int slot = rollTurn();
    EXPECT_EQ(board->current()->moveCount, 1);
    EXPECT_EQ(screen().playerMoves[static_cast<std::size_t>(slot)]->text(), "1");
    // Each player's single move ends on the plain first tile, so nothing but the turn order is at
    // work here.
    board->tileTrigger(tileAt(0, 0));
    wait(1.5f);
  }
  EXPECT_EQ(board->playerIndex, 2);
  // The popup stays up for a while before the chosen course is stored and its scene loaded.
  wait(4.5f);
  t.frame();
  EXPECT_EQ(t.store.get(keys::gameType), "_1Player_Map_1");
  EXPECT_EQ(t.scene->index(), 1);
}

}  // namespace
}  // namespace game
