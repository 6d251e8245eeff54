// Every game a party can draw, loaded by the board as it loads its mini game and played to its end
// while the people stand idle: the people get sticks, the other seats play as bots, and the game
// hands the party back with its finishing order, which pays the keys.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <iostream>
#include <set>

#include "common/game_table.h"
#include "common/keys.h"
#include "common/slots.h"
#include "engine/platform/store.h"
#include "match/game_controller.h"
#include "ragdoll/joystick.h"
#include "scenes/party/board_play.h"

namespace scenes::test {
namespace {

struct Draw {
  int people;
  game::GameInfo game;
};

void PrintTo(const Draw& d, std::ostream* out) { *out << d.people << " people, " << d.game.sceneName; }

/// Every game of both kinds of party for one person among bots; the games party also for four
/// people, and its first two games for two and three. Under the sanitizers the four-person half
/// keeps every third game.
std::vector<Draw> draws() {
  std::vector<Draw> out;
  int games = 0;
  for (const game::GameInfo& g : game::gameTable()) {
    if (g.id == game::kPartyGameId) continue;
    out.push_back({1, g});
    if (game::isCourse(g.id)) continue;
    if (games < 2) out.insert(out.end(), {{2, g}, {3, g}});
    if (!kSanitized || games % 3 == 0) out.push_back({4, g});
    ++games;
  }
  return out;
}

class PartyGames : public ::testing::TestWithParam<Draw> {};

TEST_P(PartyGames, PlaysToItsEndAndHandsTheKeysBack) {
  const Draw& d = GetParam();
  BoardPlay party(d.people, 7, game::isCourse(d.game.id) ? "1" : "234");
  ok(*party.play, {{"cmd", "run"}, {"seconds", 0.5}});
  ASSERT_NE(party.board(), nullptr);
  // The board's own draw, held to this one game.
  party.board()->playableScenes = {d.game.sceneIndex};
  party.board()->startMinigame();
  ok(*party.play, {{"cmd", "run"}, {"seconds", 0.5}});
  ASSERT_EQ(party.scene().index(), d.game.sceneIndex);
  const int seats = party.record().playerCount;
  const std::vector<int> before = *party.record().playerKeys;

  // Just past the countdown: a stick for each person, bots in the other seats. The push race has
  // no flag for its bots (their Steal objects drive), and one-person soccer is one against one.
  game::GameController* match = game::gameControllerOf(party.scene());
  ASSERT_NE(match, nullptr);
  double t = 1;
  for (; t < 10 && !match->flags.GAMESTARTED_; t += 0.25)
    ok(*party.play, {{"cmd", "run"}, {"seconds", 0.25}});
  ok(*party.play, {{"cmd", "run"}, {"seconds", 0.5}});
  std::array<glm::vec3, 4> from{};
  for (game::Slot slot : game::kSlots) {
    const int i = game::index(slot);
    if (game::VeskelJoystick* stick = game::findJoystick(party.scene(), slot)) {
      EXPECT_EQ(stick->interactable, i < d.people) << "the stick of seat " << i;
    }
    game::RokavController* p = match->players[static_cast<std::size_t>(i)].get();
    if (!p || i >= seats || !p->object().activeInHierarchy()) continue;
    from[static_cast<std::size_t>(i)] = p->part(game::Root).position();
    if (d.game.sceneName != "_234Players_Map_5_PushCars") {
      EXPECT_EQ(p->botMode || p->botMode_234Players, i >= d.people) << "seat " << i;
    }
  }

  std::vector<std::string> warnings;
  float furthest = 0;  // the longest way a bot has gone from where it stood
  for (; t < 400 && !party.onBoard(); t += 1) {
    const nlohmann::json state = ok(*party.play, {{"cmd", "run"}, {"seconds", 1}});
    for (const auto& w : state["warnings"]) warnings.push_back(w.get<std::string>());
    if (party.onBoard()) break;
    if (game::GameController* m = game::gameControllerOf(party.scene()))
      for (int i = d.people; i < seats; ++i)
        if (game::RokavController* p = m->players[static_cast<std::size_t>(i)].get())
          furthest = std::max(furthest, glm::distance(p->part(game::Root).position(), from[i]));
  }
  ASSERT_TRUE(party.onBoard()) << "the game never handed back";
  EXPECT_TRUE(warnings.empty()) << warnings.size() << " warnings, the first: " << warnings.front();
  if (d.people < seats) {
    EXPECT_GT(furthest, 3) << "the bots stood still";
  }

  ok(*party.play, {{"cmd", "run"}, {"seconds", 0.5}});
  const std::vector<int> order = *party.record().playerOrder;
  ASSERT_EQ(static_cast<int>(order.size()), seats);
  constexpr std::array<int, 4> kGain{10, 7, 4, 1};
  const std::vector<int>& keys = *party.record().playerKeys;
  for (std::size_t k = 0; k < order.size(); ++k)
    EXPECT_EQ(keys[order[k]] - before[order[k]], kGain[k]) << "finishing position " << k;
  EXPECT_NE(party.scene().find("Results"), nullptr);
}

INSTANTIATE_TEST_SUITE_P(EveryDraw, PartyGames, ::testing::ValuesIn(draws()),
                         [](const ::testing::TestParamInfo<Draw>& info) {
                           return fmt::format("{}_{}", info.param.people,
                                              info.param.game.sceneName.substr(1));
                         });

struct Party {
  int people;
  const char* list;     // the game list whose party button starts it
  const char* opening;  // the home screen's way to it
};

void PrintTo(const Party& p, std::ostream* out) { *out << p.people << " people"; }

class PartyFromTheMenu : public ::testing::TestWithParam<Party> {};

// A whole party, begun from the menu as players begin it: one person among bots plays courses,
// two to four people play mini games; on the board the people are steered tile by tile, in each
// game they stand idle while the bots or the clock finish it, until somebody buys a trophy; the
// winner's banner leads home.
TEST_P(PartyFromTheMenu, EndsWithATrophyAndGoesHome) {
  if (kSanitized) GTEST_SKIP() << "several minutes of real games: the plain build plays it";
  const Party& p = GetParam();
  BoardPlay party(p.people, 3, p.list);
  ok(*party.play, {{"cmd", "load"}, {"scene", game::kMenuSceneIndex}});
  ok(*party.play, {{"cmd", "run"}, {"seconds", 2}});
  press(*party.play, {{"calls", p.opening}});
  if (p.people == 1) press(*party.play, {{"calls", "partyModePanelIn"}});
  press(*party.play, {{"calls", "preStartPartyMode"}});
  if (p.people > 1)
    press(*party.play, {{"calls", "SelectPlayerCount"}, {"argument", std::to_string(p.people)}});
  press(*party.play, {{"calls", "startGameFULL3"}});
  ASSERT_TRUE(party.onBoard());
  ASSERT_EQ(party.record().hasBots, p.people == 1);
  ASSERT_EQ(party.people(), p.people);

  int games = 0;
  bool wasOnBoard = true;
  auto winner = [&] {
    for (const char* name : {"Winner_0", "Winner_1", "Winner_2", "Winner_3"})
      if (party.onBoard() && party.scene().find(name)) return true;
    return false;
  };
  for (double t = 0; t < 6000 && !winner(); t += 0.25) {
    party.step();
    if (party.onBoard() == wasOnBoard) continue;
    wasOnBoard = party.onBoard();
    if (!wasOnBoard) {
      ++games;
      EXPECT_EQ(game::isCourseScene(party.scene().name()), p.people == 1) << party.scene().name();
    }
  }
  ASSERT_TRUE(winner()) << "no winner after " << games << " games";
  EXPECT_GE(games, 2);
  EXPECT_TRUE(party.warnings.empty())
      << party.warnings.size() << " warnings, the first: " << party.warnings.front();
  press(*party.play, {{"calls", "ReturnMenuFunction"}});
  ok(*party.play, {{"cmd", "run"}, {"seconds", 2}});
  EXPECT_EQ(party.scene().index(), game::kMenuSceneIndex);
}

INSTANTIATE_TEST_SUITE_P(EveryCount, PartyFromTheMenu,
                         ::testing::Values(Party{1, "1", "homeMenu_1PlayerGo"},
                                           Party{2, "234", "homeMenu_homeParty_234Go"},
                                           Party{3, "234", "homeMenu_homeParty_234Go"},
                                           Party{4, "234", "homeMenu_homeParty_234Go"}),
                         [](const ::testing::TestParamInfo<Party>& info) {
                           return fmt::format("{}People", info.param.people);
                         });

}  // namespace
}  // namespace scenes::test
