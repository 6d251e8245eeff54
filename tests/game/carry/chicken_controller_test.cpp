// The carry games on the simulated clock: hens counted in pens and taken back, a hen bolting from
// a chaser who faces it, the hands telling the carry game what they took, and a cash bundle's
// delivery, return and the hands it frees.
#include <gtest/gtest.h>

#include <string>

#include "game/ragdoll/rokav_fixture.h"
#include "games/carry/chicken_controller.h"
#include "games/carry/release_trigger_script.h"
#include "match/game_controller.h"
#include "ragdoll/hand_contact.h"

namespace game {
namespace {

using testing::RokavFloor;

/// A match on a floor with four ragdolls, their trackers, and loose items made on demand.
struct CarryFloor : RokavFloor {
  CarryFloor(std::string_view gameType, int people, bool bundles) {
    store.set(keys::gameType, std::string(gameType));
    store.set(keys::playerCount, people);
    eng::Object& host = scene->create(std::string(GameController::kObjectName));
    match = &host.add<GameController>();
    match->handOver.playerCount = people;
    for (Slot slot : kSlots) {
      RokavController& p = add(slot, {6.0f * index(slot), 0, 0});
      match->players[index(slot)] = p.object().getRef<RokavController>();
      eng::Object& tracker = scene->create(carry::trackerName(index(slot)), &p.part(Root));
      auto& t = tracker.add<ChickenController>();
      t.classicGrabblingMode = bundles;
      t.GM = host.getRef<GameController>();
      t.thisReleasePoint = scene->create("drop").ref();
      p.thisChickenPlayerObject = tracker.ref();
      match->chicken.Chicken_C[index(slot)] = tracker.getRef<ChickenController>();
    }
  }
  ChickenController& item(std::string_view name, std::string_view tag, glm::vec3 at, bool bundle) {
    eng::Object& o = scene->create(std::string(name));
    o.setTag(std::string(tag));
    o.setLayer(layers::kGrabbableItem);
    o.setPosition(at);
    o.add<eng::BoxCollider>(glm::vec3(1));
    auto& body = o.add<eng::RigidBody>();
    eng::Object& model = scene->create("ChickenModel_", &o);
    scene->create(bundle ? "Items_Cash_03" : "ChickenMesh", &model);
    auto& c = o.add<ChickenController>();
    c.isThisChicken = true;
    c.classicGrabblingMode = bundle;
    c.GM = match->object().getRef<GameController>();
    c.m_Rigidbody = o.getRef<eng::RigidBody>();
    (void)body;
    return c;
  }
  eng::Collider& volume(const std::string& name) {
    eng::Object& o = scene->create(name);
    return o.add<eng::BoxCollider>(glm::vec3(4)).setTrigger(true), *o.get<eng::Collider>();
  }
  ChickenController& tracker(Slot slot) { return *match->chicken.Chicken_C[index(slot)]; }
  RokavController& player(Slot slot) { return *match->players[index(slot)]; }
  int score(Slot slot) const { return match->scores.player[index(slot)]; }
  GameController* match = nullptr;
};

constexpr std::string_view kChicken = "_234Players_Map_4_Chicken";
constexpr std::string_view kSteal = "_234Players_Map_11_Steal";

TEST(ChickenPens, AHenCountsWhileInAPenAndOnlyItsOwnPenTakesThePointBack) {
  CarryFloor floor(kChicken, 4, false);
  ChickenController& hen = floor.item("Chicken_", "Chickens_", {0, 1, 10}, false);
  eng::Collider& blue = floor.volume("Release_Trigger_Blue");
  eng::Collider& red = floor.volume("Release_Trigger_Red");

  hen.onTriggerEnter(blue);
  EXPECT_EQ(floor.score(Slot::Blue), 1);
  EXPECT_EQ(hen.chickenCurrentReleasedPoint, "Blue");
  // Counted already: another pen gives nothing, and passing out of that pen takes nothing.
  hen.onTriggerEnter(red);
  hen.onTriggerExit(red);
  EXPECT_EQ(floor.score(Slot::Red), 0);
  EXPECT_EQ(floor.score(Slot::Blue), 1);
  EXPECT_TRUE(hen.isThisChickenScorePlussed);
  // Leaving the pen that counted it takes the point back; then another pen may count it.
  hen.object().setLayer(layers::player(Slot::Red));
  hen.onTriggerExit(blue);
  EXPECT_EQ(floor.score(Slot::Blue), 0);
  EXPECT_EQ(hen.object().layer(), layers::kGrabbableItem);
  EXPECT_TRUE(hen.chickenCurrentReleasedPoint.empty());
  hen.onTriggerEnter(red);
  EXPECT_EQ(floor.score(Slot::Red), 1);
}

TEST(ChickenPens, AHenInAPenOpensBothHandsOfItsLastGrabber) {
  CarryFloor floor(kChicken, 4, false);
  ChickenController& hen = floor.item("Chicken_", "Chickens_", {0, 1, 10}, false);
  RokavController& red = floor.player(Slot::Red);
  HandContact& left = *red.LeftHand->object().get<HandContact>();
  HandContact& right = *red.RightHand->object().get<HandContact>();
  floor.tracker(Slot::Red).chickenCatched("Left", left, hen.object());
  floor.tracker(Slot::Red).chickenCatched("Right", right, hen.object());
  left.hasJoint = right.hasJoint = true;
  hen.thisChicken_OwnerPlayerColor = "Red";
  hen.onTriggerEnter(floor.volume("Release_Trigger_Green"));
  EXPECT_EQ(floor.score(Slot::Green), 1);
  EXPECT_FALSE(left.hasJoint);
  EXPECT_FALSE(right.hasJoint);
}

TEST(ChickenFlight, AChaserFacingWithinTheBoundMakesItRunAlongMinusItsStick) {
  struct Case {
    float distance, facingOff;  // degrees between the chaser's facing and the hen
    bool bolts;
  };
  // Two people: the bound is 14 and the chaser must press; the field of view ends where the
  // cosine is 1/3, about 70.5 degrees off.
  const Case cases[] = {{13.9f, 0, true}, {14.0f, 0, false}, {10, 60, true}, {10, 80, false}};
  for (const Case& c : cases) {
    CarryFloor floor(kChicken, 2, false);
    floor.match->flags.GAMESTARTED_ = true;
    const glm::vec3 blue = floor.player(Slot::Blue).part(Root).position();
    const float a = glm::radians(c.facingOff);
    ChickenController& hen = floor.item("Chicken_", "Chickens_",
                                        blue + c.distance * glm::vec3(std::sin(a), 0, std::cos(a)), false);
    floor.stick(Slot::Blue, 0.4f, 0.9f);
    // The body still faces +z, as built; only the keys say where it runs.
    floor.player(Slot::Blue).useControls = false;
    hen.update();
    EXPECT_EQ(!hen.flight.chickenAvailableForNextRoamTarget, c.bolts) << c.distance << " " << c.facingOff;
    if (!c.bolts) continue;
    const glm::vec2 d = hen.flight.lastDirectionsOfLastPlayer;
    EXPECT_NEAR(d.x, -0.4f, 0.1f);
    EXPECT_NEAR(d.y, -0.9f, 0.1f);
  }
}

TEST(ChickenHands, ATakenHenTakesItsCatchersColourAndLayerUnlessItLiesInTheirOwnPen) {
  for (bool inOwnPen : {false, true}) {
    CarryFloor floor(kChicken, 1, false);
    RokavController& red = floor.player(Slot::Red);
    red.botMode_234Players = true;  // a bot's hands are always open to a grab
    ChickenController& hen = floor.item("Chicken_", "Chickens_", red.RightHand->object().position(), false);
    hen.redChicken.colour = {1, 0, 0, 1};
    hen.object().findChild("ChickenModel_/ChickenMesh")->add<eng::MeshRenderer>();
    if (inOwnPen) hen.chickenCurrentReleasedPoint = "Red";
    HandContact& hand = *red.RightHand->object().get<HandContact>();
    eng::Collision touch;
    touch.object = &hen.object();
    touch.body = hen.m_Rigidbody.get();
    hand.onCollisionEnter(touch);

    EXPECT_EQ(hen.thisChicken_OwnerPlayerColor, "Red");
    EXPECT_EQ(hen.object().layer(), layers::player(Slot::Red));
    EXPECT_TRUE(hen.flight.bypassChickenAI);
    EXPECT_EQ(hen.object().findChild("ChickenModel_/ChickenMesh")->get<eng::MeshRenderer>()->material.colour,
              glm::vec4(1, 0, 0, 1));
    ChickenController& tracker = floor.tracker(Slot::Red);
    EXPECT_TRUE(tracker.isThisPlayer_GotChicken_Right);
    // The bot heads for its pen once it has hold of a hen.
    EXPECT_EQ(red.thisPlayer_nextTarget.get(), tracker.thisReleasePoint.get());
    EXPECT_EQ(hand.hasJoint, !inOwnPen) << inOwnPen;

    // Letting go reports back: the hen is loose again and the bot is sent after another.
    hand.releaseObject();
    EXPECT_FALSE(tracker.isThisPlayer_GotChicken_Right);
    EXPECT_FALSE(tracker._handContact_Right);
    EXPECT_EQ(hen.object().layer(), layers::kGrabbableItem);
  }
}

TEST(CashBundles, ADeliveryScoresForThePenHidesTheBundleAndFreesEveryHandOnIt) {
  CarryFloor floor(kSteal, 4, true);
  ChickenController& bundle = floor.item("Grabble_", "CanBeGrabbed", {3, 0.5f, 8}, true);
  bundle.awake();  // the start place is taken at creation, on this map only
  ASSERT_EQ(bundle.cashStartPos, glm::vec3(3, 0.5f, 8));
  eng::Object& pen = floor.scene->create("Release_Trigger_Yellow");
  auto& pens = pen.add<releaseTriggerScript>();
  pens.start();
  ASSERT_EQ(pens.thisReleaseColor, "Yellow");

  // Blue carried it last; Red's hand still hangs on to it too.
  bundle.thisChicken_OwnerPlayerColor = "Blue";
  HandContact& blue = *floor.player(Slot::Blue).LeftHand->object().get<HandContact>();
  HandContact& red = *floor.player(Slot::Red).RightHand->object().get<HandContact>();
  floor.tracker(Slot::Blue).chickenCatched("Left", blue, bundle.object());
  for (HandContact* h : {&blue, &red}) {
    h->hasJoint = true;
    h->lastGrabbedObject = bundle.object().ref();
    h->lastGrabbedLayer = layers::kGrabbableItem;
  }
  bundle.object().setPosition({5, 2, 5});
  pens.onTriggerEnter(*bundle.object().get<eng::Collider>());

  EXPECT_EQ(floor.score(Slot::Yellow), 1);
  EXPECT_FALSE(blue.hasJoint);
  EXPECT_FALSE(red.hasJoint);
  EXPECT_FALSE(bundle.object().get<eng::BoxCollider>()->enabled());
  EXPECT_TRUE(bundle.m_Rigidbody->isKinematic());
  EXPECT_FALSE(bundle.object().findChild("ChickenModel_/Items_Cash_03")->activeSelf());

  floor.run(1.9f);
  EXPECT_FALSE(bundle.object().get<eng::BoxCollider>()->enabled());
  floor.run(0.2f);
  EXPECT_TRUE(bundle.object().get<eng::BoxCollider>()->enabled());
  EXPECT_FALSE(bundle.m_Rigidbody->isKinematic());
  EXPECT_TRUE(bundle.object().findChild("ChickenModel_/Items_Cash_03")->activeSelf());
  EXPECT_GT(bundle.object().position().y, 40);
  EXPECT_NEAR(bundle.object().position().x, 3, 0.01f);
}

TEST(CashBundles, APenIgnoresAnythingButABundleAndTheTrackersFindEveryBundle) {
  CarryFloor floor(kSteal, 4, true);
  for (int k = 0; k < 3; ++k) floor.item("Grabble_", "CanBeGrabbed", {2.0f * k, 0.5f, 8}, true);
  ChickenController& hen = floor.item("Chicken_", "Chickens_", {0, 1, 12}, false);
  eng::Object& pen = floor.scene->create("Release_Trigger_Red");
  auto& pens = pen.add<releaseTriggerScript>();
  pens.start();
  pens.onTriggerEnter(*hen.object().get<eng::Collider>());
  pens.onTriggerEnter(*floor.player(Slot::Blue).part(Root).get<eng::Collider>());
  EXPECT_EQ(floor.score(Slot::Red), 0);

  floor.frame();  // the trackers start and search
  for (Slot slot : {Slot::Blue, Slot::Yellow}) EXPECT_EQ(floor.tracker(slot).Grabbles_.size(), 3u);
  EXPECT_EQ(floor.scene->findAll("Grabble_").size(), 3u);
}

}  // namespace
}  // namespace game
