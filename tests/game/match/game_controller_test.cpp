// The match controller from the hand-over to the end: set-up, the countdown in game time, the
// timer and the end tests, on the simulated clock.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "common/keys.h"
#include "engine/platform/store.h"
#include "engine/scene/object.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "match/game_controller.h"
#include "playtest/playtest.h"
#include "ragdoll/joystick.h"
#include "ragdoll/rokav_rig.h"

namespace game {
namespace {

// About 0.0233 game seconds. The time limits below are multiples of this, because a wait can only
// end on a frame and so runs up to one frame late.
constexpr float kFrame = 1.0f / 60 * 1.4f;  // game seconds a frame at the match speed

/// Remembers the game time at which the scene started.
class StartStamp : public eng::Cloneable<StartStamp> {
 public:
  // Stays at -1 until start() runs, so a reading from sinceStart() means nothing before the
  // scene's first frame.
  double at = -1;
  void start() override { at = scene().clock().gameTime; }
};

struct MatchScene {
  // Goes into the match timer as its starting count. One count lasts 1.4 game seconds, not one,
  // because the match runs at a time scale of 1.4.
  int steps = 60;
  bool countdown = true;
};

void buildMatch(eng::Scene& scene, MatchScene how) {
  eng::Object& host = scene.create(std::string(GameController::kObjectName));
  auto& match = host.add<GameController>();
  host.add<StartStamp>();
  match.settings._321Mode = how.countdown;
  match.settings.isThisGameContainsTimeEnd = true;
  match.timer.gameTime = how.steps;
  for (Slot slot : kSlots) {
    match.players[index(slot)] =
        buildRokavPlayer(scene, slot, {4.0f * index(slot), 0, 0}).object().getRef<RokavController>();
    eng::Object& stick = scene.create(joystickName(slot));
    stick.add<VeskelJoystick>();
    scene.create("Visual", &stick);
  }
  // The labels begin with alpha 0. Only the first digit and the GO label are handed over by
  // reference below; the two underscored ones can be reached by name alone.
  for (const char* name : {"StarterTimer", "StarterTimer_", "StarterTimer__", "StarterTimerGO"}) {
    eng::Object& o = scene.create(name);
    o.add<eng::Label>(name).alpha = 0;
  }
  match.countdown.StarterTimer = scene.find("StarterTimer")->ref();
  match.countdown.StarterTimerGO = scene.find("StarterTimerGO")->ref();
  // The label starts empty, so an empty timerText() later shows that the timer never wrote to it.
  eng::Object& timer = scene.create("gameTimer");
  timer.add<eng::Label>("");
  // Built switched off, so finding it enabled later proves that the start of the match switched it
  // on.
  scene.create("Sprite", &timer).add<eng::Sprite>("pill").setEnabled(false);
}

class Match : public ::testing::Test {
 protected:
  // Each call replaces the whole playtest, so a test can call it once per case in a loop. The two
  // keys must be in the store before the load, since set-up reads them, and the closing frame lets
  // the scene start so that tests can query it at once.
  void start(const std::string& gameType, int people, MatchScene how = {}) {
    playtest::Options o;
    // The builder is kept and run later by the load, so it holds its own copy of `how`.
    o.scenes = {{"menu", [](eng::Scene&) {}}, {"match", [how](eng::Scene& s) { buildMatch(s, how); }}};
    play = std::make_unique<playtest::Playtest>(o);
    store().set(keys::gameType, gameType);
    store().set(keys::playerCount, people);
    play->engine().scene().load("match");
    frame();
  }
  void frame() { play->engine().runFrame(false); }
  /// Runs until `seconds` of game time after set-up, calling `each` after every frame.
  template <class Each>
  void runTo(double seconds, Each each) {
    // The half frame of slack makes the run stop on the frame nearest to the target, so rounding
    // in the summed clock cannot add an extra frame.
    while (sinceStart() < seconds - kFrame / 2) {
      frame();
      each();
    }
  }
  void runTo(double seconds) {
    runTo(seconds, [] {});
  }
  double sinceStart() {
    eng::Scene& s = play->engine().scene();
    // Finds the stamp by the literal name "_Scene", so this has to match
    // GameController::kObjectName, under which buildMatch creates the host.
    return s.clock().gameTime - s.find("_Scene")->get<StartStamp>()->at;
  }
  eng::Store& store() { return play->engine().store(); }
  GameController& match() { return *gameControllerOf(play->engine().scene()); }
  RokavController& player(Slot slot) { return *match().players[index(slot)].get(); }
  std::string timerText() { return play->engine().scene().find("gameTimer")->get<eng::Label>()->text(); }

  std::unique_ptr<playtest::Playtest> play;
};

TEST_F(Match, OnePersonCountsDownThenStartsAndSwitchesOnTheBotsHalfASecondAfterGo) {
  start("_234Players_Map_10_KnockOut", 1);
  EXPECT_TRUE(match().flags.isAI);  // the countdown's first step runs inside set-up
  EXPECT_EQ(match().handOver.playerCount, 1);
  EXPECT_FLOAT_EQ(play->engine().scene().clock().timeScale, 1.4f);
  for (Slot slot : kSlots)
    EXPECT_EQ(findJoystick(play->engine().scene(), slot)->interactable, slot == Slot::Blue);

  // -1 means not seen yet, so each condition below records only the first frame on which it holds.
  double started = -1, bots = -1;
  std::string labelAtGo;
  runTo(4.5, [&] {
    if (started < 0 && match().flags.GAMESTARTED_) {
      started = sinceStart();
      // The text is caught at the moment of GO because the first count falls about 1.4 s later,
      // near 4.4 s, and the label may have moved on by the end of the run.
      labelAtGo = timerText();
    }
    if (bots < 0 && player(Slot::Red).botMode_234Players) bots = sinceStart();
  });
  // Each of the six waits before GO ends on the first frame past it.
  EXPECT_GE(started, 3.0 - 1e-4);
  // Six waits that are each up to one frame late add at most 0.14 s, so GO falls between 3.0 and
  // about 3.14 s.
  EXPECT_LE(started, 3.0 + 6 * kFrame);
  EXPECT_NEAR(bots - started, 0.5, 2 * kFrame);
  EXPECT_TRUE(player(Slot::Green).botMode_234Players && player(Slot::Yellow).botMode_234Players);
  EXPECT_FALSE(player(Slot::Blue).botMode_234Players);
  EXPECT_EQ(labelAtGo, "1:00");
  EXPECT_TRUE(play->engine().scene().findPath("gameTimer/Sprite")->get<eng::Sprite>()->enabled());
  EXPECT_EQ(play->engine().scene().find("StarterTimer"), nullptr);  // the digits are gone
}

TEST_F(Match, PeopleKeepTheirSticksAndGetNoBots) {
  struct Case {
    int people;
    std::array<bool, 4> sticks;
  };
  for (const Case& c : {Case{2, {true, true, false, false}}, Case{3, {true, true, true, false}},
                        Case{4, {true, true, true, true}}}) {
    start("_234Players_Map_10_KnockOut", c.people);
    // GO comes by about 3.14 s and bots would follow half a second later, so at 4.5 s a missing
    // bot is a real result and not just an early look.
    runTo(4.5);
    EXPECT_FALSE(match().flags.isAI) << c.people;
    EXPECT_TRUE(match().flags.GAMESTARTED_);
    for (Slot slot : kSlots) {
      EXPECT_EQ(findJoystick(play->engine().scene(), slot)->interactable, c.sticks[index(slot)]) << c.people;
      EXPECT_FALSE(player(slot).botMode_234Players) << c.people;
    }
  }
}

TEST_F(Match, WithoutTheCountdownNothingStartsButTheLooksStillGo) {
  start("_234Players_Map_10_KnockOut", 1, {.countdown = false});
  runTo(5);
  // One person is playing, yet isAI stays false: that flag comes from the countdown and not from
  // the head count alone.
  EXPECT_FALSE(match().flags.isAI || match().flags.GAMESTARTED_ || player(Slot::Red).botMode_234Players);
  EXPECT_EQ(play->engine().scene().find("StarterTimer"), nullptr);
  EXPECT_EQ(play->engine().scene().find("StarterTimerGO"), nullptr);
  EXPECT_EQ(timerText(), "");
}

TEST_F(Match, AMatchEndedDuringTheCountdownStartsNoTimerAndNoBotsAndIsNotEndedAgain) {
  start("_234Players_Map_10_KnockOut", 1, {.steps = 3});
  runTo(1.5);
  // Ends the match halfway to GO, while the countdown is still waiting.
  match()._GameController_GameEndFunction("Blue");
  // Covers the bots' moment at 3.5 s, three timer counts of 1.4 s and a second to spare, 8.7 s in
  // all. A timer that had started would have run out by then and shown up as a second end call.
  runTo(3.5 + 3 * 1.4 + 1);
  // The countdown still runs to its end after the match is over; only what follows it is held
  // back.
  EXPECT_TRUE(match().flags.GAMESTARTED_);
  EXPECT_FALSE(player(Slot::Red).botMode_234Players);
  EXPECT_EQ(match().timer.gameTime, 3);
  EXPECT_EQ(timerText(), "");
  EXPECT_EQ(match().outcome.winner, "Blue");
  EXPECT_EQ(match().outcome.endCalls, 1);
}

TEST_F(Match, TheTimerCountsDownWarnsAndTimesOutOnce) {
  start("_234Players_Map_10_KnockOut", 2, {.steps = 6});
  const GameController& m = match();
  // Taken before the run, because find() no longer returns the timer once the time-out has hidden
  // it, while the last count is still checked through this reference.
  const auto& label = *play->engine().scene().find("gameTimer")->get<eng::Label>();
  std::vector<double> steps;
  int left = m.timer.gameTime;
  runTo(30, [&] {
    // Skips the frames on which the count stands still, so `steps` gets one entry for each change.
    if (m.timer.gameTime == left) return;
    left = m.timer.gameTime;
    steps.push_back(sinceStart());
    EXPECT_EQ(label.text(), fmt::format("00:0{}", left));
    if (left >= 1) {
      // Five counts left reads colour 0 and one left reads colour 4. Zero is kept out by the
      // condition above, as it would ask for index 5.
      EXPECT_EQ(label.colour, m.timer.colorInfoBars[5 - left]) << left;
      EXPECT_TRUE(m.outcome.winner.empty());
    }
  });
  ASSERT_EQ(steps.size(), 6u);
  // Starts at the second entry because only gaps between counts are compared; when the first one
  // falls depends on the countdown.
  for (std::size_t i = 1; i < steps.size(); ++i) EXPECT_NEAR(steps[i] - steps[i - 1], 1.4, 2 * kFrame);

  EXPECT_EQ(m.outcome.winner, "Draw");
  EXPECT_EQ(m.outcome.endCalls, 1);  // and no more in the 20 s after
  EXPECT_TRUE(m.flags.gameController_GameOver);
  eng::Object* banner = play->engine().scene().find("gameTimer(Clone)");
  ASSERT_NE(banner, nullptr);
  EXPECT_EQ(banner->get<eng::Label>()->text(), "TIME IS UP!");
  EXPECT_EQ(play->engine().scene().find("gameTimer"), nullptr);  // the original is hidden
  EXPECT_EQ(m.timer.gameTime, 0);
}

TEST_F(Match, TheTimeOutJudgesTheScoresOfThePeoplePlaying) {
  struct Case {
    const char* gameType;
    int people;
    std::array<int, 4> scores;
    const char* winner;
  };
  // Scores are in the order Blue, Red, Green, Yellow. A shared top score is a draw, as with 4, 4,
  // 1, and on the racing map Blue's 2 to 0 still gives a draw.
  const Case cases[] = {
      {"_234Players_Map_1_Soccer", 2, {3, 2, 0, 0}, "Blue"},
      {"_234Players_Map_1_Soccer", 2, {2, 2, 0, 0}, "Draw"},
      {"_234Players_Map_1_Soccer", 2, {0, 1, 5, 0}, "Red"},  // Green's score is not compared
      {"_234Players_Map_1_Soccer", 1, {0, 0, 0, 0}, "Draw"},
      {"_234Players_Map_4_Chicken", 3, {4, 4, 1, 0}, "Draw"},
      {"_234Players_Map_4_Chicken", 4, {1, 0, 2, 3}, "Yellow"},
      {"_234Players_Map_7_Racing", 2, {2, 0, 0, 0}, "Draw"},
  };
  for (const Case& c : cases) {
    start(c.gameType, c.people, {.steps = 1});
    // Set right after set-up, well before the single count runs out at about 3.0 + 1.4 = 4.4 s.
    match().scores.player = c.scores;
    runTo(3.0 + 1.4 + 0.1);
    EXPECT_EQ(match().outcome.winner, c.winner) << c.gameType << " with " << c.people;
  }
}

TEST_F(Match, TheLastPlayerAliveWinsOnTheLastAliveMaps) {
  struct Case {
    int people;
    std::array<bool, 4> alive;
    const char* winner;  // "" for no end
  };
  // Flags past the number of people must not count: with two playing, Blue wins although Green and
  // Yellow are still marked alive.
  const Case cases[] = {
      {2, {true, false, true, true}, "Blue"},
      {2, {false, false, true, true}, "Red"},  // dying together: Red wins
      {3, {false, false, false, true}, ""},    // all three dead: the timer decides
      {4, {false, false, true, false}, "Green"},
  };
  for (const Case& c : cases) {
    start("_234Players_Map_10_KnockOut", c.people);
    // Just past the latest possible GO at about 3.14 s, so the timer is already running when the
    // players die.
    runTo(3.2);
    for (Slot slot : kSlots) player(slot).isPlayerAlive = c.alive[index(slot)];
    frame();
    EXPECT_EQ(match().outcome.winner, c.winner) << c.people;
    if (*c.winner) {
      // A win has to stop the running timer as well, or it would go on to a time-out after the
      // match has ended.
      EXPECT_FALSE(match().isRunning("gameTimeNumerator"));
    }
  }
}

}  // namespace
}  // namespace game
