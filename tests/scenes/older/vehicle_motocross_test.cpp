// The rules of the older motocross, tried on its own track: the checkpoints in order and the lap
// at the finish, the match's lap count and its end at the win score (once), the bike that falls
// out of the course, and a person who rides the flags winning against the bots.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "common/keys.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/components.h"
#include "engine/scene/object.h"
#include "engine/tween/animator.h"
#include "engine/ui/label.h"
#include "games/vehicles/moto_cross_controller.h"
#include "match/game_controller.h"
#include "scenes/maps/map_play.h"

namespace scenes {
namespace {

using game::MotoCrossController;
using test::MapPlay;

MotoCrossController& bike(MapPlay& play, int i) {
  return dynamic_cast<MotoCrossController&>(*play.match().older.slots[std::size_t(i)]);
}

void enter(MapPlay& play, MotoCrossController& rider, const std::string& gate) {
  rider.onTriggerEnter(*play.scene().find(gate)->get<eng::Collider>());
}

/// Every checkpoint in order, then the finish.
void rideALap(MapPlay& play, MotoCrossController& rider) {
  for (int k = 1; k <= MotoCrossController::kCheckpoints; ++k)
    enter(play, rider, "CheckPoint_" + std::to_string(k));
  enter(play, rider, "FinishLine");
}

int countHeard(MapPlay& play, std::string_view clip) {
  const auto sounds = test::ok(*play.play, {{"cmd", "events"}})["sounds"].get<std::vector<std::string>>();
  return int(std::ranges::count_if(sounds, [&](const std::string& c) { return c.starts_with(clip); }));
}

int taken(const MotoCrossController& rider) { return int(std::ranges::count(rider.checkPoints, true)); }

// The checkpoints count only in order, the first always; the finish takes a lap only after all
// ten, and the lap is the match's: the count, the label, two point sounds and one on the bike,
// the blink, and a fresh lap aimed at the first checkpoint again.
TEST(OlderMotoCross, TheCheckpointsCountInOrderAndTheFinishTakesOnlyAFullLap) {
  MapPlay play("MotoCross", 2, 1);
  play.run(4);
  MotoCrossController& blue = bike(play, 0);
  auto target = [&](std::size_t k) { return blue.checkpointObjList[k].get(); };
  ASSERT_EQ(blue.checkPoints.size(), 10u);
  ASSERT_EQ(blue.checkpointObjList.size(), 11u);
  EXPECT_EQ(target(10)->name(), "FinishLine");
  EXPECT_EQ(blue.nextCheckpointObj.get(), target(0));

  for (int k = 1; k <= 3; ++k) enter(play, blue, "CheckPoint_" + std::to_string(k));
  enter(play, blue, "CheckPoint_5");
  EXPECT_EQ(taken(blue), 3);
  enter(play, blue, "CheckPoint_1");  // again, mid-lap: the later flags stay, a bot turns back
  EXPECT_EQ(taken(blue), 3);
  EXPECT_EQ(blue.nextCheckpointObj.get(), target(1));
  for (int k = 4; k <= 9; ++k) enter(play, blue, "CheckPoint_" + std::to_string(k));
  enter(play, blue, "FinishLine");  // the tenth is missing
  EXPECT_EQ(taken(blue), 9);
  EXPECT_EQ(play.match().motoCross.motoCross_Score[0], 0);

  enter(play, blue, "CheckPoint_10");
  EXPECT_EQ(blue.nextCheckpointObj.get(), target(10));
  countHeard(play, "");
  enter(play, blue, "FinishLine");
  EXPECT_EQ(play.match().motoCross.motoCross_Score, (std::array<int, 4>{1, 0, 0, 0}));
  EXPECT_EQ(taken(blue), 0);
  EXPECT_EQ(blue.nextCheckpointObj.get(), target(0));
  EXPECT_FALSE(blue.object().findChild("Car_")->get<eng::MeshRenderer>()->enabled());
  EXPECT_EQ(countHeard(play, "scoreSumoSound"), 3);
  EXPECT_EQ(play.match().motoCross.racingScoreUIObects[0]->get<eng::Label>()->text(), "1");
  play.run(1);
  EXPECT_TRUE(blue.object().findChild("Car_")->get<eng::MeshRenderer>()->enabled());
  EXPECT_TRUE(play.match().outcome.winner.empty());
}

// Three laps alone end the match for that rider, once: another bike over the line afterwards
// takes no lap and ends nothing again. Two riders at three at once are no winner, until one of
// them goes past.
TEST(OlderMotoCross, ThreeLapsAloneWinOnceAndATieAtThreeWaits) {
  MapPlay play("MotoCross", 2, 1);
  play.run(4);
  game::GameController& match = play.match();
  MotoCrossController& blue = bike(play, 0);
  MotoCrossController& red = bike(play, 1);
  for (int lap = 0; lap < 3; ++lap) rideALap(play, red);
  EXPECT_EQ(match.outcome.winner, "Red");
  EXPECT_TRUE(match.gameOver.motoCrossGameOver);
  for (int lap = 0; lap < 3; ++lap) rideALap(play, blue);
  rideALap(play, red);
  EXPECT_EQ(match.motoCross.motoCross_Score, (std::array<int, 4>{0, 3, 0, 0}));
  EXPECT_EQ(taken(blue), 10);  // the line took nothing
  EXPECT_EQ(match.outcome.endCalls, 1);
  play.run(6);
  EXPECT_EQ(play.store().getInt("motoCrossPlayedCount"), 1);

  MapPlay tie("MotoCross", 2, 1);
  tie.run(4);
  game::GameController& m = tie.match();
  m.motoCross.motoCross_Score = {2, 3, 0, 0};
  m.motoCrossGameRound("Blue");
  EXPECT_TRUE(m.outcome.winner.empty());
  m.motoCrossGameRound("Red");
  EXPECT_EQ(m.outcome.winner, "Blue");
}

// At time-out the most laps win, and a tie at the top is a draw.
TEST(OlderMotoCross, AtTimeOutTheMostLapsWin) {
  struct Case {
    std::array<int, 4> laps;
    const char* winner;
  };
  for (const Case& c : {Case{{1, 2, 0, 0}, "Red"}, Case{{2, 2, 0, 0}, "Draw"}}) {
    MapPlay play("MotoCross", 2, 1);
    play.run(4);
    play.match().motoCross.motoCross_Score = c.laps;
    play.match().timer.gameTime = 0.5f;
    play.run(1);
    EXPECT_EQ(play.match().outcome.winner, c.winner);
  }
}

// A bike that leaves the course falls where it is and stays down, its partial lap kept.
TEST(OlderMotoCross, ABikeOutOfTheCourseStaysDownWhereItFell) {
  MapPlay play("MotoCross", 1, 1);
  play.run(4.5);
  MotoCrossController& red = bike(play, 1);
  enter(play, red, "CheckPoint_1");
  const int flags = taken(red);
  const glm::vec3 at = red.object().position();
  red.onTriggerExit(*play.scene().find("ColSphere")->get<eng::Collider>());
  EXPECT_FALSE(red.sumoActive);
  EXPECT_TRUE(red.a->getBool("Death_b"));
  EXPECT_TRUE(red.m_Rigidbody->isKinematic());
  play.run(4);
  EXPECT_FALSE(red.sumoActive);
  EXPECT_LT(glm::distance(red.object().position(), at), 0.01f);
  EXPECT_EQ(taken(red), flags);
  EXPECT_GT(flags, 0);
}

// Blue can win: a person who rides the flags in order, stick towards the next one, beats the bots
// of normal strength to three laps, over the jumps and all.
TEST(OlderMotoCross, APersonRidingTheFlagsBeatsTheBots) {
  MapPlay play("MotoCross", 1, 3);
  MotoCrossController& blue = bike(play, 0);
  const bool over = play.runUntilOver(150, 0.05, [&] {
    const eng::Object* next = blue.nextCheckpointObj.get();
    if (!next) return;
    const glm::vec3 to = next->position() - blue.object().position();
    const glm::vec2 d = glm::normalize(glm::vec2(to.x, to.z));
    test::ok(*play.play, {{"cmd", "stick"}, {"colour", "Blue"}, {"x", d.x}, {"y", d.y}});
  });
  ASSERT_TRUE(over);
  EXPECT_EQ(play.match().outcome.winner, "Blue");
  EXPECT_EQ(play.match().motoCross.motoCross_Score[0], 3);
  EXPECT_TRUE(std::ranges::all_of(play.match().older.slots, [](const auto& p) { return p->sumoActive; }));
}

}  // namespace
}  // namespace scenes
