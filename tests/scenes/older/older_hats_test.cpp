// The older types' hats in their own scenes: after the first frame every one of the four players
// wears its slot's hat on its head, hidden players too, as do their figures on the podium; and
// the end panel is down in every older scene, whether a placer serves it or not.
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <memory>
#include <string>

#include <fmt/format.h>

#include "common/keys.h"
#include "customization/customization_keys.h"
#include "engine/engine.h"
#include "engine/platform/store.h"
#include "engine/render/components.h"
#include "engine/scene/object.h"
#include "games/arena/mini_game_player.h"
#include "log_capture.h"
#include "match/game_controller.h"
#include "playtest/playtest.h"

namespace scenes {
namespace {

namespace cz = game::customization;

/// Loads `scene` with two people, so that two players are hidden, and runs its first frames.
struct OlderMatch {
  OlderMatch(const std::string& scene, const std::array<int, 4>& hats) {
    playtest::Options o;
    o.seed = 4;
    play = std::make_unique<playtest::Playtest>(o);
    eng::Store& s = play->engine().store();
    s.set(game::keys::playerCount, 2);
    for (game::Slot slot : game::kSlots)
      s.setInt(cz::equippedKey(cz::Wear::Hat, slot), hats[game::index(slot)]);
    play->handle({{"cmd", "load"}, {"scene", scene}});
    play->handle({{"cmd", "run"}, {"frames", 2}});
  }
  eng::Scene& scene() { return play->engine().scene(); }
  game::GameController& match() { return *game::gameControllerOf(scene()); }
  std::unique_ptr<playtest::Playtest> play;
};

/// The figure's neck under a player or a podium place: its "SumoGuy", or a rider's figure on its bike.
eng::Object* neckUnder(eng::Object* at, std::string_view colour) {
  if (eng::Object* bike = at->findChild(fmt::format("Moto_{}", colour)))
    at = bike->findChild("SumoMotoCrossPlayer");
  else
    at = at->findChild("SumoGuy");
  for (const char* name : {"Hips_jnt", "Spine_jnt", "Spine_jnt 1", "Chest_jnt", "Neck_jnt"})
    at = at ? at->findChild(name) : nullptr;
  return at;
}

/// How hat `hat` sits on a hood of `radius` at `centre` whose up is `up`, in words; empty when it
/// rests on the crown: its lowest point near the top of the hood and its middle over it.
std::string seatFault(const eng::Object& hat, glm::vec3 centre, float radius, glm::vec3 up) {
  const eng::MeshRenderer* look = hat.get<eng::MeshRenderer>();
  if (!look || !look->mesh) return "no look";
  float low = std::numeric_limits<float>::max();
  glm::vec3 sum{0};
  for (const eng::Vertex& v : look->mesh->vertices) {
    const glm::vec3 p = hat.transformPoint(v.position) - centre;
    low = std::min(low, glm::dot(p, up));
    sum += p;
  }
  const glm::vec3 middle = sum / float(look->mesh->vertices.size());
  const float aside = glm::length(middle - glm::dot(middle, up) * up);
  if (low < 0.5f * radius) return fmt::format("sunk: its foot {:.2f} hoods above the centre", low / radius);
  if (low > 1.15f * radius)
    return fmt::format("floating: its foot {:.2f} hoods above the centre", low / radius);
  if (aside > 0.4f * radius) return fmt::format("off the head by {:.2f} hoods", aside / radius);
  return {};
}

TEST(OlderHats, EveryPlayerOfAServedSceneWearsItsHatOnItsHeadAndOnThePodium) {
  // Hats that rest on the crown: a party hat, a cowboy hat, a wizard's and a fez.
  const std::array<int, 4> hats{1, 4, 12, 16};
  for (const char* name :
       {"Chicken", "Basketball", "KnockOut", "MonsterTrucks", "Derby", "PushCars", "PumpUp", "PullTheRope",
        "Reflex", "Run", "RunAway", "Soccer", "Hockey", "MotoCross", "Racing", "Parking", "Taxi"}) {
    SCOPED_TRACE(name);
    testing_support::LogCapture log;
    OlderMatch m(name, hats);
    EXPECT_EQ(log.text().find("Hats:"), std::string::npos) << log.text();
    EXPECT_EQ(m.scene().find("EndGamePanel"), nullptr);
    eng::Object* podium = m.scene().findPath("UI Root/EndGamePanel/championShipEndGame");
    ASSERT_NE(podium, nullptr);
    for (game::Slot slot : game::kSlots) {
      const std::size_t i = std::size_t(game::index(slot));
      SCOPED_TRACE(game::colourWord(slot));
      game::MiniGamePlayer* player = m.match().older.slots[i].get();
      ASSERT_NE(player, nullptr);
      EXPECT_EQ(player->object().activeSelf(), i < 2);
      eng::Object* neck = neckUnder(&player->object(), game::colourWord(slot));
      ASSERT_NE(neck, nullptr);
      ASSERT_EQ(neck->childCount(), 1u);
      const eng::Object& worn = *neck->child(0);
      EXPECT_EQ(worn.name(), fmt::format("NeckHat_{}(Clone)", hats[i]));
      const eng::Object& head = *neck->parent()->parent()->parent()->parent()->findChild("Head");
      EXPECT_EQ(seatFault(worn, head.transformPoint({0, 0, -0.01f}), 0.22f * head.lossyScale().y,
                          head.rotation() * glm::vec3(0, 1, 0)),
                "");
      eng::Object* podiumNeck = neckUnder(podium->findChild(fmt::format("Player_{}", i + 1)), "");
      ASSERT_NE(podiumNeck, nullptr);
      ASSERT_EQ(podiumNeck->childCount(), 1u);
      const eng::Object& turn = *podium->findChild(fmt::format("Player_{}/SumoGuy/Figure/HeadTurn", i + 1));
      EXPECT_EQ(seatFault(*podiumNeck->child(0), turn.transformPoint({0, 0.08f, -0.02f}),
                          0.66f * turn.lossyScale().y, turn.rotation() * glm::vec3(0, 1, 0)),
                "");
    }
  }
}

TEST(OlderHats, ASceneNoPlacerServesStillHidesTheEndPanel) {
  for (const char* name : {"Sumo", "Tanks", "WarShips", "_234Players_Map_5_ShootingRange", "TapReflex",
                           "Steal", "Restaurant", "Camping"}) {
    SCOPED_TRACE(name);
    OlderMatch m(name, {1, 2, 3, 4});
    EXPECT_EQ(m.scene().find("EndGamePanel"), nullptr);
    EXPECT_EQ(m.scene().findPath("NeckHatTemplates"), nullptr);
  }
}

}  // namespace
}  // namespace scenes
