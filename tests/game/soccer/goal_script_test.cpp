// The soccer ball's goals and bounces, on a small pitch of a trigger, a wall and a post.
#include "games/soccer/goal_script.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/physics/rigid_body.h"
#include "game/ragdoll/rokav_fixture.h"
#include "games/soccer/mini_game_controller.h"
#include "match/game_controller.h"

namespace game {
namespace {

using testing::RokavFloor;

// Clear of the goal volume round kInGoal, 20 away along x, so putting the ball back here ends its
// overlap and the next shot enters afresh.
constexpr glm::vec3 kKickOff{0, 3, 0};
constexpr glm::vec3 kInGoal{20, 3, 0};
constexpr float kStep = 0.02f;  // the physics step, in game seconds
// Not 1, so that a push which forgot the mass would show: a force of 1000 over one step gives 1000
// * 0.02 / 2 = 10 of speed.
constexpr float kMass = 2;

class SoccerBall : public ::testing::Test {
 protected:
  // The clips registered here are the ones build() hands to the ball. The gate's controller is
  // created for every test, even one without a match, because gate() dereferences it unchecked.
  void SetUp() override {
    t.audio.setRecipes({{"goal", {}}, {"kick", {}}, {"post", {}}});
    t.scene->create(std::string(MiniGameController::kObjectName)).add<MiniGameController>();
  }

  /// A goal volume with `tag` round `at`.
  void addGoal(const std::string& tag, glm::vec3 at = kInGoal) {
    eng::Object& goal = t.scene->create("goal");
    goal.setTag(tag);
    goal.setStatic(true);
    goal.setPosition(at);
    goal.add<eng::BoxCollider>(glm::vec3(3)).setTrigger(true);
  }

  /// The match, a goal volume with `tag` round kInGoal, and the ball at the kick-off spot.
  goalScript& build(const std::string& tag, bool withMatch = true) {
    if (withMatch) t.scene->create(std::string(GameController::kObjectName)).add<GameController>();
    addGoal(tag);
    eng::Object& ball = t.scene->create(std::string(goalScript::kBallName));
    ball.setPosition(kKickOff);
    ball.add<eng::SphereCollider>(0.5f);
    auto& body = ball.add<eng::RigidBody>();
    body.setMass(kMass);
    // With no gravity, a change of speed can only come from a contact, which lets the tests
    // compare velocities exactly.
    body.setUseGravity(false);
    auto& rules = ball.add<goalScript>();
    rules.hitSounds = {"kick"};
    rules.poleHitSound = "post";
    rules.goalSound = "goal";
    rules.s = ball.add<eng::AudioSource>().object().getRef<eng::AudioSource>();
    // Goals land in a list in scoring order instead of reaching a real scoreboard. The scorer
    // arrives as a view, so it is copied into a string that outlives the call.
    rules.reportGoal = [this](std::string_view scorer) { goals.emplace_back(scorer); };
    t.frame();
    return rules;
  }

  // Finds the ball by name on each call and dereferences the result unchecked, so build() must
  // have run first.
  eng::RigidBody& body() { return *t.scene->find(goalScript::kBallName)->get<eng::RigidBody>(); }
  MiniGameController& gate() { return *miniGameControllerOf(*t.scene); }
  // Moves the newly played clips into `heard` and counts there, so the answer is a running total
  // for the test. Asking about one clip does not lose the others; a test that wants a fresh count
  // clears `heard` itself.
  int played(const std::string& clip) {
    for (const std::string& name : t.audio.takePlayed()) heard.push_back(name);
    return static_cast<int>(std::count(heard.begin(), heard.end(), clip));
  }
  /// Into the goal and out again, a few frames each.
  void shoot(glm::vec3 goal = kInGoal) {
    // The ball is placed, not kicked, so a shot does not depend on speed or aim. A whole shot
    // takes 0.2 s of game time.
    body().setPosition(goal);
    t.run(0.1f);
    body().setPosition(kKickOff);
    t.run(0.1f);
  }

  RokavFloor t;
  std::vector<std::string> goals, heard;
};

// The scorer is the side opposite the goal's colour: a ball in red's goal counts for Blue. The
// expected lists are cumulative, so a row that must not score repeats the list of the row before.
TEST_F(SoccerBall, TheGoalVolumesTagNamesTheScorer) {
  struct Case {
    std::string tag;
    std::vector<std::string> scorers;
  };
  // The volume at kInGoal gets a tag that scores nothing; each case shoots at a volume of its own,
  // 10 further along z than the last, so earlier volumes stay out of the way.
  build("Untagged");
  const std::vector<Case> cases{{"redGoalTrigger", {"Blue"}},
                                {"blueGoalTrigger", {"Blue", "Red"}},
                                {"redGoal", {"Blue", "Red"}},  // the tag counts, not the name
                                {"Untagged", {"Blue", "Red"}}};
  for (std::size_t i = 0; i < cases.size(); ++i) {
    const Case& c = cases[i];
    const glm::vec3 at{-20, 3, 10.0f * static_cast<float>(i)};
    addGoal(c.tag, at);
    // Taken before the shot, since the gate must be shut only if this very shot scored; the list
    // also holds the earlier goals.
    const std::size_t before = goals.size();
    shoot(at);
    EXPECT_EQ(goals, c.scorers) << c.tag;
    const bool scored = goals.size() > before;
    EXPECT_EQ(gate().canGoal, !scored) << c.tag << ": a goal shuts the gate";
    EXPECT_EQ(played("goal"), static_cast<int>(goals.size())) << c.tag;
    // Lets the gate reopen, or a goal in one case would block the next.
    t.run(MiniGameController::kGoalGateTime);
  }
}

TEST_F(SoccerBall, TheGateCountsOneGoalInTwoSeconds) {
  build("redGoalTrigger");
  shoot();
  shoot();  // 0.2 s after the first
  EXPECT_EQ(goals.size(), 1u);
  t.run(MiniGameController::kGoalGateTime);
  EXPECT_TRUE(gate().canGoal);
  shoot();
  EXPECT_EQ(goals.size(), 2u);
}

TEST_F(SoccerBall, NoGoalCountsOnceTheMatchIsOverAndTheGateStaysOpen) {
  build("blueGoalTrigger");
  // The volume carries a scoring tag and the gate is open, so only this flag can hold the goal
  // back.
  gameControllerOf(*t.scene)->flags.gameController_GameOver = true;
  shoot();
  EXPECT_TRUE(goals.empty());
  EXPECT_TRUE(gate().canGoal);
}

TEST_F(SoccerBall, WithEffectsOffAGoalCountsSilentlyAndLeavesTheSoundLockOpen) {
  goalScript& rules = build("redGoalTrigger");
  // A stored 1 turns effects off and 0 leaves them on.
  t.store.set(keys::effectToggleStatus, 1);
  shoot();
  EXPECT_EQ(goals.size(), 1u);
  EXPECT_EQ(played("goal"), 0);
  EXPECT_TRUE(rules.canGoalSound);
}

TEST_F(SoccerBall, WithoutAMatchTheBallIsInert) {
  goalScript& rules = build("redGoalTrigger", /*withMatch=*/false);
  shoot();
  eng::Object& wall = t.scene->create("wallColliderLeft");
  // The contact is handed over directly, with no physics needed. Together with the shot above, it
  // covers both ways the ball can react: triggers and collisions.
  rules.onCollisionEnter({.object = &wall});
  t.frame();
  EXPECT_TRUE(goals.empty());
  // Still open, so the contact was dropped before it took the wall lock, not merely left without a
  // push.
  EXPECT_TRUE(rules.canAddWallForce);
  EXPECT_EQ(body().velocity(), glm::vec3(0));
}

/// What one contact does to a ball moving at (4, 1, -2): its speed at once, and after the next
/// step, when the contact's force has acted.
TEST_F(SoccerBall, EachContactShapesTheBallByTheTouchedObjectsNameAndLayer) {
  struct Case {
    const char* name;
    int layer;
    glm::vec3 atOnce;
    glm::vec3 push;  // the force added for the step
  };
  constexpr glm::vec3 v{4, 1, -2};
  // A pole doubles x and z and a player multiplies them by 1.5, both leaving y alone: (4, 1, -2)
  // becomes (8, 1, -4) or (6, 1, -3). Right and left ropes push the opposite way to the walls of
  // those names, while forward and backward agree with theirs.
  const std::vector<Case> cases{
      {"wallColliderForward", 0, v, {0, 0, -1000}},
      {"wallColliderBackward", 17, v, {0, 0, 1000}},
      {"wallColliderRight", 0, v, {-1000, 0, 0}},
      {"wallColliderLeft", 0, v, {1000, 0, 0}},
      {"wallColliderLeft", 9, v, {0, 0, 0}},  // the ground's layer: no push
      {"Pole", 0, {8, 1, -4}, {0, 0, 0}},
      {"Pole", 22, v, {0, 0, 0}},
      {"Rokav_Root", 25, {6, 1, -3}, {0, 250, 0}},
      {"RopeBoneRight", 9, v, {1000, 0, 0}},  // ropes push from any layer
      {"RopeBoneLeft", 22, v, {-1000, 0, 0}},
      {"RopeBoneForward", 0, v, {0, 0, -1000}},
      {"RopeBoneBackward", 0, v, {0, 0, 1000}},
  };
  goalScript& rules = build("redGoalTrigger");
  for (const Case& c : cases) {
    t.run(goalScript::kLockTime + 0.05f);  // every lock open again
    eng::Object& other = t.scene->create(c.name);
    other.setLayer(c.layer);
    // Position and speed are set after the wait, because the ball drifts on from the previous case
    // while the locks reopen.
    body().setPosition(kKickOff);
    body().setVelocity(v);
    rules.onCollisionEnter({.object = &other});
    EXPECT_EQ(body().velocity(), c.atOnce) << c.name << " on " << c.layer;
    // One step only, so the force acts once: the player's 250 upward gives 250 * 0.02 / 2 = 2.5.
    t.scene->fixedUpdate();
    t.world.step(*t.scene);
    const glm::vec3 gained = body().velocity() - c.atOnce;
    const glm::vec3 want = c.push * kStep / kMass;
    EXPECT_NEAR(glm::distance(gained, want), 0, 1e-3f) << c.name << " on " << c.layer;
    t.scene->destroy(other);
  }
}

TEST_F(SoccerBall, OneWallLockServesAllFourWallsWhateverTheSoundSetting) {
  goalScript& rules = build("redGoalTrigger");
  for (int effects : {0, 1}) {
    t.store.set(keys::effectToggleStatus, effects);
    t.run(goalScript::kLockTime + 0.05f);
    eng::Object& right = t.scene->create("wallColliderRight");
    eng::Object& left = t.scene->create("wallColliderLeft");
    body().setVelocity(glm::vec3(0));
    rules.onCollisionEnter({.object = &right});
    rules.onCollisionEnter({.object = &left});  // within the lock: ignored
    EXPECT_FALSE(rules.canAddWallForce) << effects;
    t.scene->fixedUpdate();
    t.world.step(*t.scene);
    // Had the left wall counted too, its +1000 would have cancelled the right's -1000 and left 0
    // instead of -10.
    EXPECT_NEAR(body().velocity().x, -1000 * kStep / kMass, 1e-3f) << effects;
    EXPECT_EQ(played("post"), effects == 0 ? 1 : 0) << effects;
    // Without this the first round's sound would still be counted in the silent second round.
    heard.clear();
    t.run(goalScript::kLockTime + 0.05f);
    EXPECT_TRUE(rules.canAddWallForce) << effects;
  }
}

TEST_F(SoccerBall, ThePlayerBounceAndTheContactSoundLockApart) {
  goalScript& rules = build("redGoalTrigger");
  eng::Object& player = t.scene->create("Rokav_Root");
  player.setLayer(26);
  // Takes the sound lock alone, so the contact below meets one lock shut and the other open.
  rules.canHitSoundFlagChanger();  // as if a wall had just sounded
  body().setVelocity({2, 0, 2});
  rules.onCollisionEnter({.object = &player});
  EXPECT_EQ(body().velocity(), glm::vec3(3, 0, 3)) << "the bounce lock was open";
  EXPECT_EQ(played("kick"), 0);
  EXPECT_FALSE(rules.canAddForceY);
  t.run(goalScript::kLockTime + 0.05f);
  rules.onCollisionEnter({.object = &player});
  EXPECT_EQ(played("kick"), 1);
}

}  // namespace
}  // namespace game
