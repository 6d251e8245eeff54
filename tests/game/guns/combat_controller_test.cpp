// The gun: the person's trigger loop, the magazine and its reload, and the bot loop's timing.
#include <gtest/gtest.h>

#include "game/guns/gun_fixture.h"
#include "games/guns/wheel_spin.h"

namespace game::testing {
namespace {

int pipsShown(const CombatController& gun) {
  int n = 0;
  for (const auto& pip : gun.ammoUIs) n += pip->activeSelf();
  return n;
}

TEST(CombatGun, HoldingFiresAtOnceThenEverySecondAndReleasingStops) {
  GunFloor f(guns::kCombatMap, 2);
  f.arm(Slot::Blue, {0, 0, 0});
  f.t.run(1);
  f.t.audio.takePlayed();
  int shots = 0;
  // The tally has to run on every frame of a wait and take the sounds played since its last call,
  // so each shot is added once.
  auto tally = [&] { shots += count(f.t.audio.takePlayed(), "shot"); };
  f.t.stick(Slot::Blue, 0, 1);
  f.t.frame();
  tally();
  EXPECT_EQ(shots, 1) << "the first shot leaves at the press";
  EXPECT_EQ(f.flying().size(), 1u) << "and lets one bullet go";
  // The shots fall at the press, at 1 s and at 2 s, which makes three. The wait ends well before
  // the fourth at 3 s.
  f.t.run(2.5f, tally);
  EXPECT_EQ(shots, 3);
  f.t.stick(Slot::Blue, 0, 0);
  f.t.run(2, tally);
  EXPECT_EQ(shots, 3) << "released, it stops at once";
  f.t.stick(Slot::Blue, 0, 1);
  f.t.frame();
  tally();
  EXPECT_EQ(shots, 4) << "pressed again, it fires at once";
}

TEST(CombatGun, FiveShotsEmptyTheMagazineWhichRefillsOncePaused) {
  GunFloor f;
  CombatController& gun = f.arm(Slot::Blue, {0, 0, 0});
  f.t.run(1);
  f.t.audio.takePlayed();
  // Five calls within one frame all fire: the one-second pace belongs to the held trigger, not to
  // autoShoot() itself.
  for (int k = 0; k < 5; ++k) gun.autoShoot();
  EXPECT_EQ(gun.currentAmmoCount, 0);
  EXPECT_EQ(pipsShown(gun), 0);
  gun.autoShoot();
  const auto sounds = f.t.audio.takePlayed();
  EXPECT_EQ(count(sounds, "shot"), 5);
  EXPECT_EQ(count(sounds, "empty"), 1) << "an empty magazine refuses with a click";
  EXPECT_EQ(f.flying().size(), 5u);
  // Two waits of 0.25 s come to 0.5 s, longer than the 0.35 s a round takes. The magazine is still
  // empty after them only because the shot between them restarted the wait, which moves the first
  // round to 0.25 + 0.35 = 0.6 s.
  f.t.run(0.25f);
  gun.currentAmmoCount = 1;  // one round back: the next shot restarts the wait
  gun.autoShoot();
  f.t.run(0.25f);
  EXPECT_EQ(gun.currentAmmoCount, 0) << "a shot restarts the reload's wait";
  f.t.run(0.2f);
  EXPECT_EQ(gun.currentAmmoCount, 1);
  // The four rounds still to come need 4 * 0.35 = 1.4 s.
  f.t.run(1.5f);
  EXPECT_EQ(gun.currentAmmoCount, 5) << "one round per 0.35 s";
  EXPECT_EQ(pipsShown(gun), 5);
}

TEST(CombatGun, GuardedShotsAreRefusedWhenDeadOrOver) {
  GunFloor f;
  CombatController& gun = f.arm(Slot::Blue, {0, 0, 0});
  f.t.run(1);
  f.match->flags.gameController_GameOver = true;
  gun.autoShoot();
  // The flag is cleared before the player dies, so that each guard is tested without the other.
  f.match->flags.gameController_GameOver = false;
  gun.thisRootRokavController->isPlayerAlive = false;
  gun.autoShoot();
  gun.rapidAutoShoot(3);
  // The wait gives any shot of the burst that was put off to a later frame time to appear.
  f.t.run(1.5f);
  EXPECT_TRUE(f.flying().empty());
  EXPECT_EQ(gun.currentAmmoCount, 5);
}

TEST(CombatGun, ABotFiresAfterTheCountdownThenEveryOneToOneAndThreeQuarterSeconds) {
  for (std::string_view map : {guns::kCombatMap, guns::kTanksMap}) {
    GunFloor f(map);
    CombatController& gun = f.arm(Slot::Red, {0, 0, 0});
    gun.thisRootRokavController->botMode_234Players = true;
    gun.tankAmmoReloadSpeed = 0.01f;  // a full magazine for every shot: only the loop's pace shows
    std::vector<float> shotTimes;
    float clock = 0;
    f.t.run(14, [&] {
      // The clock adds up scaled game time, the time in which the bounds below are given.
      clock += eng::Clock::kFrameTime * RokavFloor::kTimeScale;
      for (int k = count(f.t.audio.takePlayed(), "shot"); k > 0; --k) shotTimes.push_back(clock);
    });
    ASSERT_GE(shotTimes.size(), 5u) << map;
    EXPECT_GE(shotTimes[0], 4.0f);
    EXPECT_LE(shotTimes[0], 5.6f);
    for (std::size_t k = 1; k < shotTimes.size(); ++k) {
      // The bounds are a little wider than 1 and 1.75 s, since a shot can only be noticed on a
      // whole frame.
      EXPECT_GE(shotTimes[k] - shotTimes[k - 1], 0.98f);
      EXPECT_LE(shotTimes[k] - shotTimes[k - 1], 1.8f);
    }
    // The loop wanders the walk target over the arena.
    const glm::vec3 target = gun.thisRootRokavController->thisPlayer_nextTarget->position();
    // The waypoint was placed at the player's feet, at x = 0, so a value in this range shows that
    // the loop has moved it.
    EXPECT_GE(target.x, -58);
    EXPECT_LE(target.x, -18);
    EXPECT_FLOAT_EQ(target.y, 6.69f);
  }
}

TEST(CombatGun, NoBotLoopForPeopleOrOnOtherMaps) {
  struct Case {
    std::string_view map;
    int people;
  };
  // Each row fails one condition only: the first has the right map but a second person to play
  // Red, the second leaves Red without a person but on a map without guns.
  for (const Case& c : {Case{guns::kCombatMap, 2}, Case{"_234Players_Map_10_KnockOut", 1}}) {
    GunFloor f(c.map, c.people);
    f.arm(Slot::Red, {0, 0, 0});
    // Eight seconds is well past the 5.6 s by which a bot has fired its first shot.
    f.t.run(8);
    EXPECT_TRUE(f.flying().empty()) << c.map;
  }
}

TEST(CombatGun, OnlyBluesTankSpinsItsWheelsWhileFiring) {
  GunFloor f(guns::kTanksMap, 2);
  for (Slot slot : {Slot::Blue, Slot::Red}) {
    CombatController& gun = f.arm(slot, {slot == Slot::Blue ? 3.0f : -3.0f, 0, 0}, true);
    eng::Object& wheel = f.t.scene->create("Wheel", gun.tankBarrel->parent());
    // The wheel starts switched off, so finding it enabled later means that the gun turned it on.
    wheel.add<guns::WheelSpin>().setEnabled(false);
    gun.tank.tankWheel_Front_Left = wheel.ref();
    EXPECT_EQ(gun.tankBulletScale, glm::vec3(3)) << "a tank's bullets are bigger";
  }
  f.t.run(1);
  f.t.stick(Slot::Blue, 0, 1);
  f.t.stick(Slot::Red, 0, 1);
  f.t.frame();
  for (Slot slot : {Slot::Blue, Slot::Red})
    EXPECT_EQ(f.t.scene->find(guns::kGunNames[index(slot)])->get<CombatController>()->currentAmmoCount, 4)
        << "both fired";
  auto spinning = [&](Slot slot) {
    const eng::Object* gunObject = f.t.scene->find(guns::kGunNames[index(slot)]);
    return gunObject->get<CombatController>()->tank.tankWheel_Front_Left->get<guns::WheelSpin>()->enabled();
  };
  EXPECT_TRUE(spinning(Slot::Blue));
  EXPECT_FALSE(spinning(Slot::Red));
  f.t.stick(Slot::Blue, 0, 0);
  // One frame after the release is enough for the wheels to stop.
  f.t.frame();
  EXPECT_FALSE(spinning(Slot::Blue));
}

}  // namespace
}  // namespace game::testing
