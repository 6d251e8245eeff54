// The rescue character on the simulated clock: its hops while it waits, its pick-up and its run
// from the release line.
#include <gtest/gtest.h>

#include "engine/render/components.h"
#include "engine/tween/animator.h"
#include "game/ragdoll/rokav_fixture.h"
#include "games/carry/rescue_guy_controller.h"

namespace game {
namespace {

using testing::RokavFloor;

/// One character facing `yaw`, with a pick-up volume and a body of two parts that carries its
/// animator, as the scenes build it.
struct Castaway : RokavFloor {
  explicit Castaway(float yaw = 0) {
    eng::Object& o = scene->create("RescueGuy");
    o.setPosition({5, 1, 7});
    o.setEuler({0, yaw, 0});
    o.add<eng::BoxCollider>(glm::vec3(1, 2, 1)).setTrigger(true);
    eng::Object& body = scene->create(std::string(rescueGuyController::kBodyName), &o);
    body.add<eng::Animator>();
    body.add<eng::MeshRenderer>();
    scene->create("Head", &body).add<eng::MeshRenderer>();
    guy = &o.add<rescueGuyController>();
    run(0.05f);
  }
  bool hopping() const { return guy->a->getBool("Jump_b"); }
  int shownParts() const {
    int n = 0;
    for (const eng::MeshRenderer* r : guy->object().getAllInChildren<eng::MeshRenderer>(true))
      n += r->enabled();
    return n;
  }
  bool volumeOn() const { return guy->object().get<eng::BoxCollider>()->enabled(); }
  rescueGuyController* guy = nullptr;
};

TEST(RescueCharacter, HopsNowAndThenWhileItWaits) {
  Castaway c;
  ASSERT_TRUE(c.guy->a);
  // A hop comes within 2.5 s and lasts 1 to 1.5 s; the next comes 2 to 6.5 s after it ends.
  int hops = 0;
  bool last = false;
  float held = 0, longest = 0, shortest = 100;
  c.run(30, [&] {
    const bool now = c.hopping();
    if (now) held += eng::Clock::kFrameTime * RokavFloor::kTimeScale;
    if (now && !last) ++hops;
    if (!now && last) {
      longest = std::max(longest, held);
      shortest = std::min(shortest, held);
      held = 0;
    }
    last = now;
  });
  EXPECT_GE(hops, 4);
  EXPECT_LE(hops, 12);
  EXPECT_GE(shortest, 1 - 0.05f);
  EXPECT_LE(longest, 1.5f + 0.05f);
}

TEST(RescueCharacter, APickedUpCharacterVanishesAndStaysGoneUntilDelivered) {
  Castaway c;
  c.run(1.2f);
  c.guy->rescueThis();
  EXPECT_FALSE(c.hopping());
  EXPECT_EQ(c.shownParts(), 0);
  EXPECT_FALSE(c.volumeOn());
  EXPECT_FALSE(c.guy->canPickable);
  const glm::vec3 where = c.guy->object().position();
  bool hopped = false;
  c.run(20, [&] { hopped |= c.hopping(); });
  EXPECT_FALSE(hopped);
  EXPECT_EQ(c.shownParts(), 0);
  EXPECT_EQ(c.guy->object().position(), where);
}

TEST(RescueCharacter, ADeliveredCharacterRunsFromTheReleaseLineTheWayItFaces) {
  Castaway c(/*yaw=*/90);  // faces +x
  c.guy->rescueThis();
  c.guy->rescuedThis(-42.5f);
  const glm::vec3 released = c.guy->object().position();
  EXPECT_EQ(released, glm::vec3(-119.1f, 26.3f, -42.5f));
  EXPECT_EQ(c.shownParts(), 2);
  EXPECT_FLOAT_EQ(c.guy->a->getFloat("Speed_f"), 1);
  // One unit a game second along its forward axis, and never pickable again.
  c.run(10);
  const glm::vec3 moved = c.guy->object().position() - released;
  EXPECT_NEAR(moved.x, 10, 0.1f);
  EXPECT_NEAR(moved.y, 0, 1e-3f);
  EXPECT_NEAR(moved.z, 0, 1e-3f);
  EXPECT_FALSE(c.volumeOn());
  EXPECT_FALSE(c.hopping());
}

}  // namespace
}  // namespace game
