// The race car's rules on the simulated clock: checkpoints in order and the laps they open, the
// shared crash clock, the engine, the bots' next checkpoint and the wreck of a chainsawed car.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/physics/collider.h"
#include "game/ragdoll/rokav_fixture.h"
#include "games/vehicles/racing_controller.h"
#include "match/game_controller.h"

namespace game {
namespace {

using testing::RokavFloor;

// Each test builds its own RaceFloor, whose constructor stores the game type, makes the match and
// the gates, and ties a car to each driver. The test then passes triggers to a car by name through
// enter(), or calls the car or its driver directly, and moves the clock with frame() and run().
// Results are read back from the match's scores, the car's flags and engine level, the sounds
// played and the scene. The stored game type decides whether gates and the finish line count at
// all.
constexpr const char* kRacing = "_234Players_Map_7_Racing";
constexpr const char* kMonsterTrucks = "_234Players_Map_12_MonsterTrucks";

/// A match with Blue and Red in cars on a floor, and named triggers to drive through.
struct RaceFloor : RokavFloor {
  explicit RaceFloor(const std::string& gameType, int checkpoints = 6) {
    store.set(keys::gameType, gameType);
    store.set(keys::playerCount, 1);
    std::vector<std::pair<std::string, eng::Recipe>> recipes;
    for (const char* n : {"carCrash_1", "carCrash_2", "localScore", "score"})
      recipes.emplace_back(n, eng::Recipe{});
    audio.setRecipes(std::move(recipes));
    match = &scene->create(std::string(GameController::kObjectName)).add<GameController>();
    scene->create(std::string(RacingController::kSoundSource)).add<eng::AudioSource>();
    // Names count from 1 but the vectors from 0, so CheckPoint_3 is gates[2]. The gates get no
    // collider here; passing one is done through enter().
    for (int k = 1; k <= checkpoints; ++k) {
      eng::Object& cp = scene->create("CheckPoint_" + std::to_string(k));
      cp.setPosition({10.0f * k, 0, 0});
      gates.push_back(&cp);
    }
    for (Slot slot : {Slot::Blue, Slot::Red}) {
      RokavController& p = add(slot, {6.0f * index(slot), 0, 0});
      match->players[index(slot)] = p.object().getRef<RokavController>();
      // The car is a child of the driver's Root, so it moves and turns with the ragdoll; the wreck
      // test turns the Root to turn the car.
      eng::Object& car = scene->create("Car_" + p.thisPlayerColor, &p.part(Root));
      RacingController& r = car.add<RacingController>();
      r.GM = match->object().getRef<GameController>();
      r.thisPlayerColor = p.thisPlayerColor;
      r.carCrashSounds = {"carCrash_1", "carCrash_2"};
      for (eng::Object* cp : gates) r.checkPointsObj.push_back(cp->ref());
      // One flag for each entry of checkPointsObj, in the same order; the two must stay the same
      // length.
      r.checkPoints.assign(gates.size(), false);
      p.playerCarMode = true;
      p.thisCarPlayerObject = car.ref();
    }
    frame();
  }
  RacingController& car(Slot slot) {
    return *match->players[index(slot)]->thisCarPlayerObject->get<RacingController>();
  }
  /// Drives a car into a trigger of that name.
  void enter(Slot slot, const std::string& name) {
    eng::Object& o = scene->create(name);
    // The handler is called directly, so neither the car's position nor physics matters. The
    // object is a new one that only shares the gate's name, so a gate has to be recognised by that
    // name.
    car(slot).onTriggerEnter(o.add<eng::BoxCollider>());
    scene->destroy(o);
    // This frame also lets the car act on the new flags: the bot test reads its target right after
    // enter().
    frame();
  }
  std::vector<bool> flags(Slot slot) { return car(slot).checkPoints; }

  GameController* match = nullptr;
  std::vector<eng::Object*> gates;
};

std::vector<std::string> allGates(int n) {
  std::vector<std::string> names;
  for (int k = 1; k <= n; ++k) names.push_back("CheckPoint_" + std::to_string(k));
  return names;
}

TEST(RaceCheckpoints, CountInOrderAndOpenALapOnlyWhenTheFirstSixAreTaken) {
  struct Case {
    const char* what;
    const char* gameType;
    int checkpoints;
    std::vector<std::string> through;
    int laps;
    std::vector<bool> flagsAfter;
  };
  std::vector<std::string> six = allGates(6), five = allGates(5);
  six.emplace_back("FinishLine");
  five.emplace_back("FinishLine");
  std::vector<std::string> sixOfSeven = six;
  // In the second row the finish comes after five gates: no lap is scored, and the five flags stay
  // set because a refused finish clears nothing. The truck scores from the finish alone, while on
  // the soccer map neither gates nor finish leave a trace.
  const Case cases[] = {
      {"a full lap", kRacing, 6, six, 1, std::vector<bool>(6, false)},
      {"one gate short", kRacing, 6, five, 0, {true, true, true, true, true, false}},
      {"the seventh is never asked for", kRacing, 7, sixOfSeven, 1, std::vector<bool>(7, false)},
      {"a skipped gate does not count",
       kRacing,
       6,
       {"CheckPoint_1", "CheckPoint_2", "CheckPoint_4", "CheckPoint_3", "CheckPoint_4"},
       0,
       {true, true, true, true, false, false}},
      {"the motocross counts the same", "_234Players_Map_8_MotoCross", 6, six, 1,
       std::vector<bool>(6, false)},
      {"a truck needs no gate", kMonsterTrucks, 6, {"FinishLine"}, 1, std::vector<bool>(6, false)},
      {"another map counts nothing", "_234Players_Map_1_Soccer", 6, six, 0, std::vector<bool>(6, false)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    RaceFloor f(c.gameType, c.checkpoints);
    for (const std::string& gate : c.through) f.enter(Slot::Red, gate);
    f.run(0.1f);
    EXPECT_EQ(f.match->scores.player[index(Slot::Red)], c.laps);
    EXPECT_EQ(f.flags(Slot::Red), c.flagsAfter);
  }
}

// The sixth gate is taken after the end, so the finish finds all six flags set, just as for a full
// lap. Only the game-over flag can then keep the score at 0 and the flags uncleared.
TEST(RaceCheckpoints, AfterTheEndTheFinishScoresNothingWhileGatesStillCount) {
  RaceFloor f(kRacing);
  for (const std::string& gate : allGates(5)) f.enter(Slot::Blue, gate);
  f.match->flags.gameController_GameOver = true;
  f.enter(Slot::Blue, "CheckPoint_6");
  f.enter(Slot::Blue, "FinishLine");
  f.run(0.1f);
  EXPECT_EQ(f.match->scores.player[0], 0);
  EXPECT_EQ(f.flags(Slot::Blue), std::vector<bool>(6, true));
}

TEST(RaceCrashSounds, CarsAndWallsShareOneClockAndAMutedGameHearsNone) {
  RaceFloor f(kRacing);
  f.run(0.5f);
  // Drops whatever sounded during the first half second, so the counts below cover only this
  // test's hits.
  f.audio.takePlayed();
  RacingController& red = f.car(Slot::Red);
  red.carHitObjectPlay();
  f.run(0.1f);
  red.carHitObjectPlay();          // 0.1 s later: too soon
  red.carHitObjectPlayCollider();  // a wall on the same clock
  EXPECT_EQ(f.audio.takePlayed().size(), 1u);
  f.run(0.1f);
  // This is 0.2 s after the hit that sounded but only 0.1 s after the two refused ones. Since 0.1
  // s is too soon, refused hits must not restart the clock.
  red.carHitObjectPlayCollider();
  EXPECT_EQ(f.audio.takePlayed().size(), 1u);
  // A gap of 0.2 s was enough above, so the silence that follows comes from the toggle and not
  // from the clock.
  f.run(0.2f);
  f.store.set(keys::effectToggleStatus, 1);
  red.carHitObjectPlay();
  EXPECT_TRUE(f.audio.takePlayed().empty());
}

TEST(RaceEngine, SilentUntilGoThenBotsFloorItAndPeopleFollowTheirStick) {
  RaceFloor f(kRacing);
  eng::AudioSource& redEngine = f.scene->create("RedEngine").add<eng::AudioSource>();
  eng::AudioSource& blueEngine = f.scene->create("BlueEngine").add<eng::AudioSource>();
  f.car(Slot::Red).st = redEngine.object().getRef<eng::AudioSource>();
  f.car(Slot::Blue).st = blueEngine.object().getRef<eng::AudioSource>();
  f.match->players[1]->botMode_234Players = true;
  f.run(1);
  EXPECT_EQ(redEngine.volume, 0);
  EXPECT_EQ(f.car(Slot::Red).engineLevel, 0);

  f.match->flags.GAMESTARTED_ = true;
  f.stick(Slot::Blue, 0, 1);
  f.run(0.5f);
  // Full stick for 0.5 s gives 0.25, a rise of 0.5 a second; the tolerance leaves room for the
  // frame steps.
  EXPECT_NEAR(f.car(Slot::Blue).engineLevel, 0.25f, 0.02f);
  f.run(0.6f);
  // At that rate 1.1 s would give 0.55, so 0.5 is the ceiling; Red still reads 0.5 more than two
  // seconds later.
  EXPECT_FLOAT_EQ(f.car(Slot::Red).engineLevel, 0.5f);
  EXPECT_FLOAT_EQ(redEngine.volume, 0.1f);
  EXPECT_FLOAT_EQ(redEngine.pitch, 1.0f);
  f.stick(Slot::Blue, 0, 0);
  f.run(2);
  EXPECT_FLOAT_EQ(f.car(Slot::Blue).engineLevel, 0);
  // A started engine idles at 0.05 with its level at 0, unlike before GO, when the volume itself
  // is 0.
  EXPECT_FLOAT_EQ(blueEngine.volume, 0.05f);

  // Muted, the engine is silent too; its throttle runs on.
  f.store.set(keys::effectToggleStatus, 1);
  f.run(0.1f);
  EXPECT_EQ(redEngine.volume, 0);
  EXPECT_FLOAT_EQ(f.car(Slot::Red).engineLevel, 0.5f);
}

TEST(RaceBots, HeadForTheFirstClearGateAndAfterTheLastForTheFirst) {
  RaceFloor f(kRacing);
  RokavController& red = *f.match->players[1];
  red.botMode_234Players = true;
  auto target = [&] { return red.thisPlayer_nextTarget.get(); };
  f.frame();
  EXPECT_EQ(target(), f.gates[0]);  // before GO already
  for (const char* gate : {"CheckPoint_1", "CheckPoint_2"}) f.enter(Slot::Red, gate);
  EXPECT_EQ(target(), f.gates[2]);
  // The first two gates are entered a second time, which must not disturb their flags. With all
  // six set no clear gate is left, and the target wraps to the first.
  for (const std::string& gate : allGates(6)) f.enter(Slot::Red, gate);
  EXPECT_EQ(target(), f.gates[0]);
  f.enter(Slot::Red, "FinishLine");  // the lap clears them: the first gate again
  EXPECT_EQ(target(), f.gates[0]);
  // A person's target is left alone.
  RokavController& blue = *f.match->players[0];
  blue.thisPlayer_nextTarget = {};
  f.frame();
  EXPECT_EQ(blue.thisPlayer_nextTarget.get(), nullptr);
}

TEST(CarWreck, AChainsawLeavesAWreckInTheCarsPlaceAndTheCarComesBack) {
  RaceFloor f(kMonsterTrucks);
  RokavController& red = *f.match->players[1];
  eng::Object& car = *red.thisCarPlayerObject;
  eng::Object& source = f.scene->create("Wreck_Red");
  for (int k = 1; k <= 4; ++k) f.scene->create("Wheel_" + std::to_string(k), &source).setActive(false);
  source.setActive(false);
  car.get<RacingController>()->thisCarBlownModelSource_ = source.ref();
  // The driver faces -x, so a wreck turned twice by that heading would face +x.
  red.part(Root).setEuler({0, -90, 0});
  f.frame();
  // Taken before the death, as the place where the wreck must appear.
  const glm::vec3 carAt = car.position();

  red.PlayerDead("carDestroyedByChainsaw_");
  EXPECT_FALSE(red.isPlayerAlive);
  // The car is switched off, not destroyed, so the same object can come back at the end of the
  // test.
  EXPECT_FALSE(car.activeSelf());
  eng::Object* wreck = f.scene->find("Wreck_Red(Clone)");
  ASSERT_NE(wreck, nullptr);
  EXPECT_EQ(wreck->parent(), nullptr);
  EXPECT_LT(glm::distance(wreck->position(), carAt), 0.01f);
  // A dot product above 0.99 means the two headings differ by less than about 8 degrees.
  EXPECT_GT(glm::dot(wreck->forward(), car.forward()), 0.99f);
  EXPECT_EQ(f.scene->findAll("Wheel_1").size(), 1u);  // shown, off the wreck

  // The wreck is gone by 1.47 s while Red is still dead; the revival must fall between 1.47 and
  // 1.57 s.
  f.run(1.47f);
  EXPECT_EQ(f.scene->find("Wreck_Red(Clone)"), nullptr);
  EXPECT_FALSE(red.isPlayerAlive);
  f.run(0.1f);
  EXPECT_TRUE(red.isPlayerAlive);
  EXPECT_TRUE(car.activeSelf());
}

}  // namespace
}  // namespace game
