// The Steal objects' bots on the simulated clock: the knock-out pick, the run-away waypoint walk
// and the push-cars run bursts.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "game/ragdoll/rokav_fixture.h"
#include "games/carry/steal_controller.h"
#include "match/game_controller.h"

namespace game {
namespace {

using testing::RokavFloor;

/// Four ragdolls and a match on a floor, with the hand-over of a game for some people.
struct BotFloor : RokavFloor {
  BotFloor(const std::string& gameType, int people, int strength = 1) {
    store.set(keys::gameType, gameType);
    store.set(keys::playerCount, people);
    store.set(keys::currentSelectedBots_Status, strength);
    eng::Object& host = scene->create(std::string(GameController::kObjectName));
    match = &host.add<GameController>();
    for (Slot slot : kSlots) {
      RokavController& p = add(slot, {4.0f * index(slot), 0, 0});
      p.thisPlayer_nextTarget = scene->create("Target_" + p.thisPlayerColor).ref();
      match->players[index(slot)] = p.object().getRef<RokavController>();
      match->steal.Steal_C[index(slot)] = p.stealController;
      p.stealController->GM = host.getRef<GameController>();
    }
    scene->create(std::string(StealController::kFallbackTarget));
    match->handOver.playerCount = people;
  }
  RokavController& player(Slot slot) { return *match->players[index(slot)]; }
  StealController& steal(Slot slot) { return *match->steal.Steal_C[index(slot)]; }
  /// The name of what a colour's bot chases: a colour, or the fallback's name.
  std::string chased(Slot slot) {
    const eng::Object* target = player(slot).thisPlayer_nextTarget.get();
    for (Slot s : kSlots)
      if (target == player(s).Rokav_Parts[Root].get()) return std::string(colourWord(s));
    return target ? target->name() : "";
  }
  GameController* match = nullptr;
};

constexpr const char* kKnockOut = "_234Players_Map_10_KnockOut";

TEST(KnockOutPick, ChasesTheLivingOpponentsPelvisesFromARandomStartWithoutWrapping) {
  struct Case {
    std::set<Slot> dead;
    std::set<std::string> expected;  // every target that Red picks over many draws
  };
  // Red's candidates are Blue, Green, Yellow in that order.
  const Case cases[] = {
      {{}, {"Blue", "Green", "Yellow"}},
      {{Slot::Green}, {"Blue", "Yellow"}},
      // The last candidate dead: a draw that starts there finds nobody, though Blue lives.
      {{Slot::Yellow}, {"Blue", "Green", "BoxBarMidKnockOut"}},
      {{Slot::Blue, Slot::Green, Slot::Yellow}, {"BoxBarMidKnockOut"}},
  };
  for (const Case& c : cases) {
    BotFloor floor(kKnockOut, 1);
    for (Slot s : c.dead) floor.player(s).isPlayerAlive = false;
    std::set<std::string> seen;
    for (int k = 0; k < 60; ++k) {
      floor.steal(Slot::Red).knockOut_AI_FindNewTarget();
      seen.insert(floor.chased(Slot::Red));
    }
    EXPECT_EQ(seen, c.expected) << c.dead.size() << " dead";
  }
}

TEST(KnockOutPick, OnlyTheBotsOfAOnePersonMatchChangeTargets) {
  for (int people : {1, 2, 4}) {
    BotFloor floor(kKnockOut, people);
    std::map<Slot, eng::Object*> before;
    for (Slot s : kSlots) before[s] = floor.player(s).thisPlayer_nextTarget.get();
    floor.run(2);  // the loop started at start-up has picked once more
    for (Slot s : kSlots) {
      // Every colour runs the loop, whatever the number of people.
      EXPECT_TRUE(floor.steal(s).isRunning("knockOut_AI_FindNewTargetNum")) << people;
      const bool changes = people == 1 && s != Slot::Blue;
      EXPECT_EQ(floor.player(s).thisPlayer_nextTarget.get() != before[s], changes) << people << " " << int(s);
    }
  }
}

TEST(KnockOutPick, DoesNothingOnOtherMaps) {
  BotFloor floor("_234Players_Map_6_RunAway", 1);
  eng::Object* before = floor.player(Slot::Red).thisPlayer_nextTarget.get();
  floor.steal(Slot::Red).knockOut_AI_FindNewTarget();
  EXPECT_EQ(floor.player(Slot::Red).thisPlayer_nextTarget.get(), before);
  EXPECT_FALSE(floor.steal(Slot::Red).isRunning("knockOut_AI_FindNewTargetNum"));
}

TEST(RunAwayBot, WaitsOutTheCountdownThenWandersTheField) {
  BotFloor floor("_234Players_Map_6_RunAway", 1);
  // The bots start when their objects are made; a fresh floor has made them live.
  for (Slot s : kSlots) floor.steal(s).startSequence("AI__", floor.steal(s).AI__(0));
  floor.steal(Slot::Blue).stopSequence("AI__");
  eng::Object& waypoint = *floor.player(Slot::Red).thisPlayer_nextTarget;
  const glm::vec3 start = waypoint.position();
  floor.run(4.9f);
  EXPECT_EQ(waypoint.position(), start) << "the first run never moves it";
  int moves = 0;
  glm::vec3 last = start;
  floor.run(30, [&] {
    const glm::vec3 p = waypoint.position();
    if (p == last) return;
    ++moves;
    last = p;
    EXPECT_FLOAT_EQ(p.y, 6);
    EXPECT_GE(p.x, -54);
    EXPECT_LE(p.x, -24);
    EXPECT_GE(p.z, 80);
    EXPECT_LE(p.z, 100);
  });
  // A run lasts 1 to 1.75 s and moves it in about half of them.
  EXPECT_GT(moves, 4);
  EXPECT_LT(moves, 25);
  floor.player(Slot::Red).isPlayerAlive = false;
  floor.run(2);
  EXPECT_FALSE(floor.steal(Slot::Red).isRunning("AI__")) << "a dead bot walks no more";
}

TEST(RunAwayBot, StartsOnlyForTheBotsOfAOnePersonMatch) {
  for (int people : {1, 2}) {
    BotFloor floor("_234Players_Map_6_RunAway", people);
    // The ragdolls were built before the match could say so; build the awake call again.
    for (Slot s : kSlots) floor.steal(s).awake();
    for (Slot s : kSlots)
      EXPECT_EQ(floor.steal(s).isRunning("AI__"), people == 1 && s != Slot::Blue) << people << int(s);
  }
}

/// The lengths, in game seconds, of the presses of Red's run key over a stretch of play.
std::vector<float> presses(BotFloor& floor, float seconds) {
  std::vector<float> out;
  float held = 0;
  const auto key = keys::of(Slot::Red).pressedType3();
  floor.run(seconds, [&] {
    if (floor.store.get(key) == 1) {
      held += eng::Clock::kFrameTime * RokavFloor::kTimeScale;
    } else if (held > 0) {
      out.push_back(held);
      held = 0;
    }
  });
  return out;
}

TEST(PushCarsBot, PressesOnlyAfterGoAndLetsGoAtTheEnd) {
  BotFloor floor("_234Players_Map_5_PushCars", 1);
  StealController& red = floor.steal(Slot::Red);
  red.startSequence("_234Players_AI_", red._234Players_AI_());
  EXPECT_TRUE(presses(floor, 5).empty()) << "before GO";
  floor.match->flags.GAMESTARTED_ = true;
  EXPECT_GT(presses(floor, 10).size(), 5u);
  floor.match->flags.gameController_GameOver = true;
  floor.run(3);
  EXPECT_FALSE(red.isRunning("_234Players_AI_"));
  EXPECT_EQ(floor.store.get(keys::of(Slot::Red).pressedType3()), 0) << "no input left held";
}

TEST(PushCarsBot, AHardBotsStrengthBurstsAreAFlick) {
  BotFloor floor("_234Players_Map_5_PushCars", 1, /*strength=*/2);
  floor.match->flags.GAMESTARTED_ = true;
  StealController& red = floor.steal(Slot::Red);
  red.startSequence("_234Players_AI_", red._234Players_AI_());
  int flicks = 0, taps = 0;
  for (float held : presses(floor, 40)) {
    if (held < 0.06f)
      ++flicks;  // a frame or two
    else if (held > 0.5f && held < 0.8f)
      ++taps;  // the short bursts, the same at every strength
    else
      ADD_FAILURE() << "a press of " << held << " s";
  }
  EXPECT_GT(flicks, 5);
  EXPECT_GT(taps, 5);
}

}  // namespace
}  // namespace game
