// Falling off the field, respawning and its sound, resets, teleports, hiding and reruns, on a floor
// 200 wide with the kill volume below it.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/render/components.h"
#include "game/ragdoll/rokav_fixture.h"
#include "ragdoll/joystick.h"
#include "ragdoll/player_out_of_bounds.h"

namespace game::testing {
namespace {

constexpr float kStandingHead = 3.0f;         // the head's centre of a standing character is at 3.4
constexpr glm::vec3 kOverTheEdge{103, 0, 0};  // the floor ends at x = 100

/// The floor with its volume and a reset point for Blue at the origin; players join through add().
struct Arena {
  // The store is filled before any player exists, so code that reads the game type or head count
  // on creation finds them set. One person is the default; a test that needs more overwrites
  // playerCount before it calls add().
  explicit Arena(std::string gameType) {
    t.store.set(keys::gameType, std::move(gameType));
    t.store.set(keys::playerCount, 1);
    t.scene->create("ResetPointBlue").setPosition({0, 0, 0});
  }
  // Remembers the player as well as creating it, so that volume() can link it later. A player
  // added after volume() gets no link to the volume.
  RokavController& add(Slot slot, glm::vec3 feet) {
    RokavController& c = t.add(slot, feet);
    players.push_back(&c);
    return c;
  }
  /// Made after the players, since it finds them by name when it is created.
  PlayerOutOfBounds& volume(bool instantDeath) {
    eng::Object& o = t.scene->create(std::string(PlayerOutOfBounds::kObjectName));
    o.setPosition({0, -8, 0});
    // The size is the full extent: centred at y = -8 and 10 tall, the box spans -13 to -3. It
    // reaches x = 200, 100 beyond the floor's edge, so a body dropped at x = 103 falls into it. As
    // a trigger it reports the body without holding it up.
    o.add<eng::BoxCollider>(glm::vec3(400, 10, 400)).setTrigger(true);
    auto& bounds = o.add<PlayerOutOfBounds>();
    bounds.instantDeadMode = instantDeath;
    bounds.workModeType = instantDeath ? "KnockOut" : "";
    for (RokavController* c : players) c->death._outOffBounds = o.getRef<PlayerOutOfBounds>();
    return bounds;
  }
  // Owns the scene, store and audio. The pointers in players lead into that scene, so they are
  // good only as long as this member lives.
  RokavFloor t;
  std::vector<RokavController*> players;
};

float headY(const RokavController& c) { return c.part(Head).position().y; }

// Takes the largest speed over the rig's parts, so a result of exactly 0 means that each of them
// is at rest. RightHand and LeftHand are bodies of their own and are not looked at.
float fastestPart(const RokavController& c) {
  float fastest = 0;
  for (int i = 0; i < kPartCount; ++i) fastest = std::max(fastest, glm::length(c.body(i).velocity()));
  return fastest;
}

TEST(RokavOutOfBounds, AFallKillsOnKnockOutAndRespawnsStandingElsewhere) {
  struct Case {
    const char* gameType;
    bool instantDeath;
  };
  // One fall, two outcomes. The feet start 3 units past the edge, so the character drops without
  // any input, and only the game type and the volume's mode differ between the cases.
  for (const Case& k : {Case{"_234Players_Map_10_KnockOut", true}, Case{"_234Players_Map_1_Soccer", false}}) {
    SCOPED_TRACE(k.gameType);
    Arena a(k.gameType);
    RokavController& blue = a.add(Slot::Blue, kOverTheEdge);
    a.volume(k.instantDeath);
    a.t.run(4);
    if (k.instantDeath) {
      EXPECT_FALSE(blue.isPlayerAlive);
      // The volume's top lies at -3, so a root below that has sunk into it and was not brought
      // back.
      EXPECT_LT(blue.part(Root).position().y, -3) << "no respawn follows a knock-out";
      for (auto* r : blue.object().getAllInChildren<eng::MeshRenderer>(true)) EXPECT_FALSE(r->enabled());
    } else {
      EXPECT_TRUE(blue.isPlayerAlive);
      EXPECT_GT(headY(blue), kStandingHead);
      EXPECT_LT(glm::length(flat(blue.part(Root).position())), 1.5f) << "back at the reset point";
    }
  }
}

TEST(RokavOutOfBounds, PartsEnteringOneAfterAnotherRespawnOnceAndALaterFallAgain) {
  Arena a("_234Players_Map_1_Soccer");
  RokavController& blue = a.add(Slot::Blue, kOverTheEdge);
  a.volume(false);
  int respawns = 0;
  bool wasReady = true;
  // Counts the frames on which canRespawnFlag goes from up to down. Several parts entering while
  // it is already down add nothing. wasReady lives outside the lambda, so the second run carries
  // on from the state the first one left.
  auto count = [&] {
    if (wasReady && !blue.canRespawnFlag) ++respawns;
    wasReady = blue.canRespawnFlag;
  };
  a.t.run(3, count);
  EXPECT_EQ(respawns, 1);
  // The first respawn put Blue back at the origin, so it has to be moved over the edge to fall
  // again. The 3 s already run also give the flag time to come back up; otherwise no second drop
  // of it could be counted.
  blue.teleportPlayer(kOverTheEdge.x, kOverTheEdge.y, kOverTheEdge.z);
  a.t.run(3, count);
  EXPECT_EQ(respawns, 2);
  EXPECT_GT(headY(blue), kStandingHead);
}

TEST(RokavReset, PutsADriftedPlayerBackStillAndStanding) {
  Arena a("_234Players_Map_1_Soccer");
  RokavController& blue = a.add(Slot::Blue, {0, 0, 0});
  a.volume(false);
  a.t.run(1);
  // Taken after a second of settling, so the later comparison is with a standing pose and not with
  // the pose at creation.
  const glm::vec3 restRoot = blue.part(Root).position();
  a.t.stick(Slot::Blue, 1, 0);
  a.t.run(2);
  a.t.stick(Slot::Blue, 0, 0);
  // Stops the test here if the run went nowhere: a reset that did nothing would then pass the
  // distance check below.
  ASSERT_GT(glm::length(flat(blue.part(Root).position() - restRoot)), 5) << "the run must drift the root";
  blue.resetPlayer();
  // Read before any frame runs, while gravity and the joints have had no chance to add speed, so
  // exact zero can be asked for.
  EXPECT_EQ(fastestPart(blue), 0);
  EXPECT_FALSE(blue.canRespawnFlag);
  blue.resetPlayer();  // within the guard: ignored
  a.t.frame();
  EXPECT_LT(glm::length(flat(blue.part(Root).position() - restRoot)), 0.3f);
  a.t.run(2);
  EXPECT_TRUE(blue.canRespawnFlag);
  EXPECT_GT(headY(blue), kStandingHead);
  EXPECT_LT(fastestPart(blue), 1);
}

TEST(RokavTeleport, MovesTheWholeBodyWithItsShapeAndNoSpeed) {
  Arena a("_234Players_Map_1_Soccer");
  RokavController& red = a.add(Slot::Red, {0, 0, 0});
  a.volume(false);
  // Running first bends the limbs and carries the root away from the player object, so the
  // teleport has a real pose to keep and a real drift to remove.
  a.t.stick(Slot::Red, 0, 1);
  a.t.run(1.5f);
  auto offsets = [&] {
    std::vector<glm::vec3> out;
    for (int i = 1; i < kPartCount; ++i) out.push_back(red.part(i).position() - red.part(Root).position());
    return out;
  };
  // No frame runs between the two samples, so any difference comes from the teleport itself; the
  // 1e-3 leaves room for float rounding at the new place.
  const std::vector<glm::vec3> before = offsets();
  red.teleportPlayer(30, 5, -20);
  EXPECT_EQ(fastestPart(red), 0);
  const std::vector<glm::vec3> after = offsets();
  for (std::size_t i = 0; i < before.size(); ++i) EXPECT_LT(glm::length(after[i] - before[i]), 1e-3f) << i;
  EXPECT_EQ(red.object().position(), glm::vec3(30, 5, -20));
  // The drift is gone: the player object stands exactly on the target and the root sits on its
  // parent again.
  EXPECT_EQ(red.part(Root).localPosition(), glm::vec3(0));
}

TEST(RokavFreeze, HoldsEveryBodyStillUntilLetGo) {
  Arena a("_234Players_Map_1_Soccer");
  RokavController& yellow = a.add(Slot::Yellow, {0, 4, 0});  // in the air: unfrozen, it would drop
  a.volume(false);
  yellow.kinematePlayer();
  const glm::vec3 held = yellow.part(Root).position();
  a.t.run(1);
  // Exact equality holds because a kinematic body ignores gravity and joint forces; even a tiny
  // sag would fail.
  EXPECT_EQ(yellow.part(Root).position(), held);
  for (int i = 0; i < kPartCount; ++i) EXPECT_TRUE(yellow.body(i).isKinematic()) << i;
  yellow.unkinematePlayer();
  a.t.run(1);
  EXPECT_LT(yellow.part(Root).position().y, held.y - 2);
}

TEST(RokavHide, AHiddenPlayerIsNeitherSeenNorTouched) {
  Arena a("_234Players_Map_99_Party");
  RokavController& green = a.add(Slot::Green, {0, 0, 0});
  a.t.run(0.5f);
  green.hideThisPlayerInPartyMode();
  eng::Object& box = a.t.scene->create("Crate");
  box.setPosition({0, 6, 0});
  box.add<eng::BoxCollider>(glm::vec3(0.6f));
  box.add<eng::RigidBody>();
  a.t.run(2);
  // A crate 0.6 high lying on the floor has its centre at 0.3. One caught by the standing body,
  // whose head is at 3.4, would be held well above that.
  EXPECT_NEAR(box.position().y, 0.3f, 0.1f) << "the crate falls through where the player stood";
  // Hiding switches objects off in the hierarchy, so that is what is checked here, unlike the
  // knock-out, which clears enabled on each renderer.
  for (auto* r : green.object().getAllInChildren<eng::MeshRenderer>(true))
    EXPECT_FALSE(r->object().activeInHierarchy());

  // Another name: nothing happens.
  RokavController& blue = a.add(Slot::Blue, {5, 0, 0});
  // Renamed before the call, so the player no longer carries the name that hiding goes by and must
  // stay active.
  blue.object().setName("Somebody");
  blue.hideThisPlayerInPartyMode();
  EXPECT_TRUE(blue.object().activeSelf());
}

TEST(RokavDeath, KindAndGameDecideFinalityAndTheStick) {
  // The last three fields are the expected results: whether this kind of death counts in this
  // game, whether it turns the stick off, and whether the player is alive again after 1.5 s.
  struct Case {
    const char* gameType;
    Slot slot;
    int people;
    const char* kind;
    bool diesAtAll, stickOffWhileDead, backAfterWait;
  };
  // The second and third rows differ only in head count. With one person Red is a bot and its
  // stick stays on; with two, Red is a person and loses the stick until it is back.
  const Case cases[] = {
      {"_234Players_Map_1_Soccer", Slot::Blue, 1, "playerDestroyedByCar_", true, true, true},
      {"_234Players_Map_1_Soccer", Slot::Red, 1, "playerDestroyedByCar_", true, false,
       true},  // a bot's stick
      {"_234Players_Map_1_Soccer", Slot::Red, 2, "playerDestroyedByCar_", true, true, true},
      {"_234Players_Map_99_Party", Slot::Blue, 2, "partyMode", true, false,
       false},  // the board owns the stick
      {"_234Players_Map_6_RunAway", Slot::Green, 3, "", true, true, false},
      {"_234Players_Map_1_Soccer", Slot::Green, 3, "", false, false, false},  // no rule for it here
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(std::string(k.gameType) + " " + k.kind + " " + std::string(colourWord(k.slot)));
    Arena a(k.gameType);
    a.t.store.set(keys::playerCount, k.people);
    // The stick is found by its object's name, and switching it off also hides its Visual and
    // Handle children, so all three are built here.
    eng::Object& stickObject = a.t.scene->create(joystickName(k.slot));
    a.t.scene->create("Visual", &stickObject);
    a.t.scene->create("Handle", &stickObject);
    VeskelJoystick& stick = stickObject.add<VeskelJoystick>();
    RokavController& c = a.add(k.slot, {0, 0, 0});
    a.volume(false);
    a.t.run(0.5f);
    c.PlayerDead(k.kind);
    EXPECT_EQ(c.isPlayerAlive, !k.diesAtAll);
    // Checked straight after PlayerDead, with no frame in between: the stick has to go off within
    // the call.
    EXPECT_EQ(stick.interactable, !k.stickOffWhileDead);
    a.t.run(1.5f);
    EXPECT_EQ(c.isPlayerAlive, !k.diesAtAll || k.backAfterWait);
    // Asks for a working stick only from a player who came back. After a final death, or none, it
    // passes either way.
    EXPECT_TRUE(stick.interactable || !k.backAfterWait);
    if (k.diesAtAll && !k.backAfterWait) {
      EXPECT_LT(headY(c), kStandingHead) << "a final death stays limp";
    }
  }
}

TEST(RokavOutOfBounds, TheCameraJumpsWithBlueOnlyWhenAskedAndAlone) {
  struct Case {
    bool instantCameraUpdate;
    int people;
    bool follows;
  };
  for (const Case& k : {Case{true, 1, true}, Case{false, 1, false}, Case{true, 2, false}}) {
    SCOPED_TRACE(k.people);
    Arena a("_234Players_Map_1_Soccer");
    a.t.store.set(keys::playerCount, k.people);
    RokavController& blue = a.add(Slot::Blue, kOverTheEdge);
    eng::Object& camera = a.t.scene->create("Main Camera");
    camera.add<eng::Camera>();
    const glm::vec3 start = kOverTheEdge + glm::vec3(0, 10, 12);
    camera.setPosition(start);
    // Set before the first frame, so it is in place when the falling body reaches the volume.
    a.volume(false).instantCameraUpdate = k.instantCameraUpdate;
    a.t.run(3);
    if (k.follows) {
      // The offset was noted when the body entered the volume, below the floor, so the camera ends
      // higher than it started.
      EXPECT_LT(
          glm::length(flat(camera.position() - blue.part(Root).position()) - flat(start - kOverTheEdge)),
          1.5f);
      EXPECT_GT(camera.position().y, start.y + 2);
    } else {
      // Exact, since the camera must not be moved at all. In the third case the option is on and
      // the second person alone prevents the jump.
      EXPECT_EQ(camera.position(), start);
    }
  }
}

TEST(RokavOutOfBounds, OnlyAFallAndTheCallsThatAskForItSoundTheRespawn) {
  struct Case {
    const char* what;
    std::function<void(Arena&, RokavController&, PlayerOutOfBounds&)> act;
    bool effectsOn;
    int respawns;  // times the clip plays
  };
  const glm::vec3 out = kOverTheEdge;
  const Case cases[] = {
      {"a fall",
       [&](Arena&, RokavController& c, PlayerOutOfBounds&) { c.teleportPlayer(out.x, out.y, out.z); }, true,
       1},
      {"a fall with effects off",
       [&](Arena&, RokavController& c, PlayerOutOfBounds&) { c.teleportPlayer(out.x, out.y, out.z); }, false,
       0},
      {"the ragdoll's own reset and teleport",
       [](Arena&, RokavController& c, PlayerOutOfBounds&) {
         c.resetPlayer();
         c.teleportPlayer(0, 0, 5);
       },
       true, 0},
      {"the volume's, asked to sound",
       [](Arena& a, RokavController&, PlayerOutOfBounds& v) {
         v.resetPlayer("Red", true);
         a.t.run(1);  // past the respawn guard
         v.teleportPlayer(0, 0, 5, "Red", true);
         // No player has this colour, so the call must add no sound: one reset and one teleport of
         // Red make the expected 2.
         v.teleportPlayer(0, 0, 5, "Purple", true);
       },
       true, 2},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    Arena a("_234Players_Map_1_Soccer");
    a.t.audio.setRecipes({{"respawn", eng::Recipe{}}});
    // The stored value is inverted: 0 means effects on, 1 means off.
    a.t.store.set(keys::effectToggleStatus, k.effectsOn ? 0 : 1);
    a.t.scene->create("ResetPointRed").setPosition({4, 0, 0});
    RokavController& red = a.add(Slot::Red, {4, 0, 0});
    PlayerOutOfBounds& volume = a.volume(false);
    a.t.run(0.5f);
    // Empties the list of played clips, so that only sounds from the action onwards are counted.
    a.t.audio.takePlayed();
    k.act(a, red, volume);
    // The fall cases only place Red over the edge; these 3 s let it drop into the volume and set
    // off the respawn.
    a.t.run(3);
    const std::vector<std::string> played = a.t.audio.takePlayed();
    EXPECT_EQ(std::count(played.begin(), played.end(), "respawn"), k.respawns);
  }
}

TEST(RokavOutOfBounds, RerunsAreIdentical) {
  // Builds a whole new arena each time, so nothing carries over between runs, and covers both the
  // fall and the respawn. The head position is returned by value, as the arena is gone by the time
  // the two are compared, float for float.
  auto run = [] {
    Arena a("_234Players_Map_1_Soccer");
    RokavController& blue = a.add(Slot::Blue, kOverTheEdge);
    a.volume(false);
    a.t.run(3);
    return blue.part(Head).position();
  };
  EXPECT_EQ(run(), run());
}

}  // namespace
}  // namespace game::testing
