// The rescue helicopter's rotors and its crash, on the simulated clock.
#include <gtest/gtest.h>

#include "engine/physics/rigid_body.h"
#include "game/ragdoll/rokav_fixture.h"
#include "games/carry/helicopter.h"

namespace game {
namespace {

using testing::RokavFloor;

/// A player object turned a quarter, with a model that hovers over it and its two rotors, each a
/// kinematic trigger as the scene builds them.
struct Heli : RokavFloor {
  Heli() {
    player = &scene->create("Steal_1");
    player->setPosition({3, 0, 4});
    player->setEuler({0, 90, 0});
    eng::Object& model = scene->create(std::string(helicopter::kModel), player);
    model.setLocalPosition(helicopter::kHover);
    part(model);
    for (std::string_view name : {helicopter::kMainRotor, helicopter::kTailRotor}) {
      eng::Object& rotor = scene->create(std::string(name), &model);
      rotor.setLocalPosition({0, 1.5f, 0});
      part(rotor);
      rotor.add<RotorSpin>();
    }
    run(0.05f);
  }
  static void part(eng::Object& o) {
    o.add<eng::RigidBody>().setKinematic(true);
    o.add<eng::BoxCollider>(glm::vec3(1)).setTrigger(true);
  }
  eng::Object* rotor(eng::Object& model) const { return model.findChild(helicopter::kMainRotor); }
  eng::Object* player = nullptr;
};

TEST(Helicopter, RotorsTurnUntilStopped) {
  Heli h;
  eng::Object& rotor = *h.rotor(*h.player->findChild(helicopter::kModel));
  int changes = 0;
  glm::quat last = rotor.localRotation();
  h.run(1, [&] {
    if (glm::abs(glm::dot(rotor.localRotation(), last)) < 0.99999f) ++changes;
    last = rotor.localRotation();
  });
  EXPECT_GT(changes, 30);
  rotor.get<RotorSpin>()->stopSpin();
  const glm::quat stopped = rotor.localRotation();
  h.run(1);
  EXPECT_EQ(rotor.localRotation(), stopped);
}

TEST(Helicopter, ACrashDropsAWreckAndItsRotorsThatGoInThreeSecondsAndTheRespawnBringsTheModelBack) {
  Heli h;
  eng::Object& model = *h.player->findChild(helicopter::kModel);
  const glm::vec3 hovering = model.position();
  helicopter::crash(*h.player);
  EXPECT_EQ(model.localPosition(), helicopter::kHover + glm::vec3(0, helicopter::kOutOfSight, 0));

  // The wreck and the two rotors, free of the player and solid, falling from where it hovered.
  std::vector<eng::Ref<eng::Object>> pieces;
  for (const char* name : {"small_heli_Model(Clone)", "rotor_main", "rotor_tail"})
    for (eng::Object* o : h.scene->findAll(name))
      if (!o->parent() && o != &model) pieces.push_back(o->ref());
  ASSERT_EQ(pieces.size(), 3u);
  eng::Object& wreck = *pieces[0];
  EXPECT_NEAR(glm::length(wreck.position() - hovering), 0, 1e-3f);
  EXPECT_NEAR(std::fmod(wreck.euler().y + 360, 360.0f), 90, 0.5f);
  EXPECT_NEAR(wreck.localScale().x, helicopter::kWreckScale, 1e-5f);
  for (const eng::Ref<eng::Object>& piece : pieces) {
    EXPECT_FALSE(piece->get<eng::RigidBody>()->isKinematic());
    EXPECT_FALSE(piece->get<eng::BoxCollider>()->isTrigger());
  }
  const glm::quat rotorTurn = pieces[1]->rotation();
  h.run(0.5f);
  EXPECT_LT(wreck.position().y, hovering.y - 0.5f);
  EXPECT_GT(glm::abs(glm::dot(pieces[1]->rotation(), rotorTurn)), 0.9999f);  // its spin stopped
  h.run(2.6f);
  for (const eng::Ref<eng::Object>& piece : pieces) EXPECT_FALSE(piece) << "gone after 3 s";

  helicopter::restore(*h.player);
  EXPECT_EQ(model.localPosition(), helicopter::kHover);
}

}  // namespace
}  // namespace game
