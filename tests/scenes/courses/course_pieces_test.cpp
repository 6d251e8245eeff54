// The placed pieces carry what other parts of the game know them by: the named hazards on the
// hazard layer under the very names the ragdoll reacts to, what is walked on on the ground layer,
// the cannon's template inactive under its name, and every clip they name in the sound table.
#include "scenes/courses/course_pieces.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/audio/audio.h"
#include "engine/physics/collider.h"
#include "game/ragdoll/rokav_fixture.h"
#include "games/course/ball_cannon.h"
#include "ragdoll/impact_contact.h"
#include "ragdoll/ragdoll_layers.h"
#include "scenes/courses/course_piece_sounds.h"
#include "scenes/kit/sound_table.h"

namespace scenes::courses {
namespace {

using game::testing::RokavFloor;

/// The first object of that name below a piece, or null.
eng::Object* below(eng::Object& root, const std::string& name) {
  // The root itself is tested before its children, so a piece whose own object bears the name is
  // found too. The search goes depth first, and with duplicate names the first one met wins.
  if (root.name() == name) return &root;
  for (const auto& child : root.children())
    if (eng::Object* found = below(*child, name)) return found;
  return nullptr;
}

TEST(CoursePieces, NamedHazardsLieOnTheHazardLayerUnderTheNamesTheRagdollKnows) {
  RokavFloor t;
  struct Case {
    eng::Object& root;
    std::vector<const char*> names;
  };
  // Building the array places all the pieces in one scene at the same default placement. Each
  // lookup starts from its own piece's root, so the two pendulums can share the name
  // PendulumCollider without being mixed up.
  const Case cases[] = {
      {placeBoxer(*t.scene, {}), {"SM_Prop_BoxingGlove_01"}},
      {placeSlidingBar(*t.scene, {}, 9), {"SlidingObjectColliderTop", "SlidingObjectColliderBottom"}},
      {placePendulum(*t.scene, {}, true), {"PendulumCollider"}},
      {placePendulum(*t.scene, {}, false), {"PendulumCollider"}},
  };
  for (const Case& c : cases)
    for (const char* name : c.names) {
      SCOPED_TRACE(name);
      eng::Object* o = below(c.root, name);
      // A fatal check, because the lines after it dereference the object.
      ASSERT_NE(o, nullptr);
      EXPECT_EQ(o->layer(), game::layers::kHazard);
      EXPECT_NE(o->get<eng::Collider>(), nullptr);
    }
}

// The template is reached through the cannon's own reference, so both names, passed in as an
// argument, must end up on the object the cannon really uses.
TEST(CoursePieces, TheCannonsBallTemplateIsInactiveOnTheHazardLayerUnderItsName) {
  RokavFloor t;
  for (const char* name : {"BallPrefab", "BallPrefab_2"}) {
    eng::Object& root = placeBallCannon(*t.scene, {}, name);
    const game::BallCannon* cannon = root.get<game::BallCannon>();
    ASSERT_NE(cannon, nullptr);
    const eng::Object* ball = cannon->ballPrefab.get();
    ASSERT_NE(ball, nullptr);
    EXPECT_EQ(ball->name(), name);
    EXPECT_FALSE(ball->activeSelf());
    EXPECT_EQ(ball->layer(), game::layers::kHazard);
    // The ball is out of the barrel at its largest.
    const float radius = ball->get<eng::SphereCollider>()->radius() * cannon->maxScale;
    // The rear of the ball, measured along the cannon's local z, must lie beyond 1.9. With a
    // scaled radius of 1, for example, the spawn point has to sit past 2.9.
    EXPECT_GT(cannon->spawnPoint->localPosition().z - radius, 1.9f);
  }
}

TEST(CoursePieces, WhatIsWalkedOnLiesOnTheGroundLayer) {
  RokavFloor t;
  struct Case {
    eng::Object& root;
    const char* surface;
  };
  const Case cases[] = {
      {placeLift(*t.scene, {}, 2), "LiftPlatform"},
      {placeBobber(*t.scene, {}), "BobberPlatform"},
      {placeSpinningDisc(*t.scene, {}, 3), "SpinningDiscTop"},
      {placeWheel(*t.scene, {}, 0.5f), "WheelDrum"},
      {placeHugeWheel(*t.scene, {}, 2), "HugeWheelDrum"},
      {placeConveyor(*t.scene, {}, {6, 6}), "ConveyorFrame"},
      {placeJumpZone(*t.scene, {}, {4, 3}), "JumpPad"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.surface);
    eng::Object* o = below(c.root, c.surface);
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(o->layer(), game::layers::kGround);
    const eng::Collider* shape = o->get<eng::Collider>();
    ASSERT_NE(shape, nullptr);
    // A trigger reports overlaps but holds nothing up, so a surface to stand on needs a solid
    // collider, the jump pad included.
    EXPECT_FALSE(shape->isTrigger());
  }
}

TEST(CoursePieces, EveryClipThePiecesNameIsInTheSoundTable) {
  RokavFloor t;
  std::set<std::string> known;
  for (const auto& [name, recipe] : kit::soundRecipes()) known.insert(name);
  t.audio.setRecipes(kit::soundRecipes());
  const Placement at{};
  placePiston(*t.scene, at, 3);
  placeBoxer(*t.scene, at);
  placeLift(*t.scene, at, 2);
  placeSlidingBar(*t.scene, at, 9);
  placePendulum(*t.scene, at, true);
  placeSpinner(*t.scene, at, 3);
  placeSpinningDisc(*t.scene, at, 3);
  placeWheel(*t.scene, at, 0.5f);
  placeHugeWheel(*t.scene, at, 2);
  placeConveyor(*t.scene, at, {6, 6});
  placeBallCannon(*t.scene, at);
  // A set, so a clip shared by several pieces counts once: the eleven pieces placed above give
  // seven names.
  std::set<std::string> named;
  // Clip names are held in three kinds of component, and each needs its own loop; a piece that
  // keeps its clip elsewhere would go unchecked here.
  for (const StrokeSound* s : t.scene->findComponents<StrokeSound>()) named.insert(s->clip);
  for (const eng::AudioSource* s : t.scene->findComponents<eng::AudioSource>(true))
    if (s->clip) named.insert(s->clip->name);
  for (const game::BallCannon* c : t.scene->findComponents<game::BallCannon>())
    named.insert(c->generateSound);
  // The exact count guards the loop below, which would pass on an empty set. A piece that brings a
  // new clip changes this number.
  EXPECT_EQ(named.size(), 7u) << "a hiss, a whoosh, a whirr, a swoosh, two hums and the cannon";
  for (const std::string& clip : named) EXPECT_TRUE(known.count(clip)) << clip;
}

}  // namespace
}  // namespace scenes::courses
