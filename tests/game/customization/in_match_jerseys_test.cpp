// The rescue characters' random jerseys, on a body of one mesh and on a figure of parts.
#include <gtest/gtest.h>

#include <algorithm>

#include "customization/in_match_jerseys.h"
#include "customization/jersey_panel.h"
#include "engine/render/components.h"
#include "game/ragdoll/rokav_fixture.h"

namespace game::customization {
namespace {

using game::testing::RokavFloor;

TEST(RescueJerseys, EachCharacterWearsOneOfBluesJerseysOnItsBodyOrItsShirt) {
  RokavFloor floor;
  auto& jerseys = floor.scene->create("IGCustomization").add<inGameCustomization>();
  for (int j = 0; j < 40; ++j) jerseys.formalar[0].push_back(std::make_shared<eng::Texture>());
  const auto isJersey = [&](const eng::TexturePtr& t) {
    return t && std::ranges::find(jerseys.formalar[0], t) != jerseys.formalar[0].end();
  };

  // One mesh: the body itself.
  eng::Object& plain = floor.scene->create("RescueGuy");
  floor.scene->create("SC_Character_WeightLifter", &plain).add<eng::MeshRenderer>();
  // A figure of parts: its shirt, deep below, and not its other parts.
  eng::Object& toy = floor.scene->create("RescueGuy");
  eng::Object& figure = floor.scene->create("SC_Character_WeightLifter", &toy);
  eng::Object& body = floor.scene->create("Body", &floor.scene->create("Pose", &figure));
  body.add<eng::MeshRenderer>();
  floor.scene->create("Base_mesh", &body).add<eng::MeshRenderer>();

  jerseys.rescueFormChanger(&plain);
  jerseys.rescueFormChanger(&toy);
  EXPECT_TRUE(
      isJersey(plain.findChild("SC_Character_WeightLifter")->get<eng::MeshRenderer>()->material.texture));
  EXPECT_TRUE(isJersey(figure.findChild("Pose/Body/Base_mesh")->get<eng::MeshRenderer>()->material.texture));
  EXPECT_FALSE(body.get<eng::MeshRenderer>()->material.texture);
  EXPECT_EQ(jerseyWearer(&figure), figure.findChild("Pose/Body/Base_mesh"));
  EXPECT_EQ(jerseyWearer(nullptr), nullptr);
}

}  // namespace
}  // namespace game::customization
