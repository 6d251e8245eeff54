// The hats on the knock-out map's ragdolls as a match starts, and the podium's hats and jerseys.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <fmt/format.h>

#include "customization/customization_keys.h"
#include "customization/in_match_hats.h"
#include "customization/in_match_jerseys.h"
#include "engine/platform/store.h"
#include "engine/render/components.h"
#include "engine/scene/object.h"
#include "match/game_controller.h"
#include "playtest/playtest.h"
#include "scenes/customization/figures.h"

namespace scenes {
namespace {

namespace cz = game::customization;
using nlohmann::json;

// Drives scenes through the playtest and reads the scene graph and the store back. Match writes
// the game type, the number of people and the hat choices before it loads the map, then runs two
// frames, so its tests see a match already dressed. They judge hats by what hangs under each head
// point. The podium test builds a small scene of its own with stand-alone templates and textures,
// and calls the dressing methods directly.
constexpr const char* kKnockOut = "_234Players_Map_10_KnockOut";

// The hats vector is indexed by slot for every entry of kSlots, absent players included, so it
// needs a value for each of them even when fewer people play.
struct Match {
  explicit Match(int people, const std::vector<int>& hats, std::uint64_t seed = 5) {
    playtest::Options o;
    o.seed = seed;
    play = std::make_unique<playtest::Playtest>(o);
    eng::Store& s = play->engine().store();
    s.set(game::keys::gameType, std::string(kKnockOut));  // as the menu hands a game over
    s.set(game::keys::playerCount, people);
    for (game::Slot slot : game::kSlots)
      s.setInt(cz::equippedKey(cz::Wear::Hat, slot), hats[game::index(slot)]);
    play->handle({{"cmd", "load"}, {"scene", kKnockOut}});
    // The tests look at heads and store right after construction, so the frames in which the match
    // starts have to run here.
    play->handle({{"cmd", "run"}, {"frames", 2}});
  }
  eng::Scene& scene() { return play->engine().scene(); }
  /// The hats under a slot's head point.
  std::vector<eng::Object*> hatsOn(game::Slot slot) {
    // The pointers handed out are borrowed from the head point's child list, so they must not be
    // used after the Match, which owns the engine.
    game::GameController* gc = game::gameControllerOf(scene());
    std::vector<eng::Object*> out;
    for (const auto& c : gc->players[game::index(slot)]->part(game::Head).findChild("Head")->children())
      out.push_back(c.get());
    return out;
  }
  std::unique_ptr<playtest::Playtest> play;
};

TEST(MatchHats, EachSlotWearsItsOwnHatAtItsSeat) {
  // The vector reads Blue, Red, Green, Yellow. With two people, Green and Yellow are the absent
  // slots.
  Match m(2, {2, 9, 0, 18});
  ASSERT_EQ(m.hatsOn(game::Slot::Blue).size(), 1u);
  EXPECT_EQ(m.hatsOn(game::Slot::Blue)[0]->name(), "Hat_2(Clone)");
  EXPECT_NEAR(m.hatsOn(game::Slot::Blue)[0]->localPosition().y, 0.0148f, 1e-6);
  // Hat 9 alone is scaled, mirrored in x; the others keep their world size.
  const eng::Object* red = m.hatsOn(game::Slot::Red).at(0);
  EXPECT_FLOAT_EQ(red->localScale().x, -0.02f);
  // World scale is checked rather than local: the head's own scale multiplies in, and the product
  // has to come back to 1.
  EXPECT_NEAR(m.hatsOn(game::Slot::Blue)[0]->lossyScale().y, 1.0f, 1e-4);
  EXPECT_TRUE(m.hatsOn(game::Slot::Green).empty());  // hat 0 is no hat
  // The absent slots still wear theirs, at the head point itself for hat 18.
  ASSERT_EQ(m.hatsOn(game::Slot::Yellow).size(), 1u);
  EXPECT_EQ(m.hatsOn(game::Slot::Yellow)[0]->localPosition(), glm::vec3(0));
  // The hat worn is also stored under the slot's match key, the key from which the next test reads
  // the bots' draws.
  EXPECT_EQ(m.play->engine().store().getInt(cz::matchHatKey(game::Slot::Red)), 9);
  // The templates are put away once the hats are on.
  EXPECT_FALSE(m.scene().findPath("HatTemplates/Hat_2")->activeSelf());
}

TEST(MatchHats, BotsDrawTheirHatsAfreshAndHatsFollowTheHeads) {
  bool someDiffer = false;
  for (std::uint64_t seed : {1, 2, 3, 4}) {
    Match m(1, {5, 19, 19, 19}, seed);
    EXPECT_EQ(m.hatsOn(game::Slot::Blue).at(0)->name(), "Hat_5(Clone)");
    for (game::Slot slot : {game::Slot::Red, game::Slot::Green, game::Slot::Yellow}) {
      const int drawn = m.play->engine().store().getInt(cz::matchHatKey(slot));
      EXPECT_GE(drawn, 0);
      EXPECT_LT(drawn, cz::kHatCount);
      EXPECT_EQ(m.hatsOn(slot).size(), drawn >= 1 ? 1u : 0u);
      // One draw of 19 would prove nothing, so the twelve draws (four seeds, three bots) share one
      // flag, and a single different hat sets it.
      someDiffer |= drawn != 19;
    }
  }
  EXPECT_TRUE(someDiffer);

  // A tumbling head carries its hat along.
  Match m(4, {1, 1, 1, 1});
  // The first step up reaches the head point that the hat hangs on, the second the object carrying
  // that point.
  eng::Object& head = *m.hatsOn(game::Slot::Blue)[0]->parent()->parent();
  eng::Object* hat = m.hatsOn(game::Slot::Blue)[0];
  const glm::vec3 start = hat->position();
  const float seat = glm::distance(hat->position(), head.position());
  m.play->handle({{"cmd", "run"}, {"seconds", 3.5}});
  m.play->handle({{"cmd", "stick"}, {"colour", "Blue"}, {"x", 1}, {"y", 0}});
  m.play->handle({{"cmd", "run"}, {"seconds", 2}});
  EXPECT_GT(glm::distance(hat->position(), start), 1.0f);
  // Distance does not change with rotation, so the head may tumble freely while a hat that slips
  // from its seat still shows.
  EXPECT_NEAR(glm::distance(hat->position(), head.position()), seat, 1e-3);
}

TEST(Podium, FiguresWearTheHatsAndJerseysOfTheirSlots) {
  playtest::Options o;
  o.scenes = {{"menu", [](eng::Scene&) {}},
              {"podium", [](eng::Scene& scene) {
                 // The lookups further down ask for "_Scene", so the constant has to hold that
                 // name.
                 eng::Object& host = scene.create(std::string(game::GameController::kObjectName));
                 auto& hats = host.add<cz::inGameCustomizationHats_4>();
                 eng::Object& hat = scene.create("Template");
                 // All hat numbers share one template here, so only the seat height can tell which
                 // hat was chosen.
                 hats.hatsSource.assign(cz::kHatCount, hat.ref());
                 auto& jerseys = host.add<cz::inGameCustomization>();
                 for (int j = 0; j < cz::kJerseyCount; ++j)
                   jerseys.formalar[0].push_back(std::make_shared<eng::Texture>(1, 1));
                 jerseys.Red_forma1 = std::make_shared<eng::Texture>(2, 2);
                 eng::Object& podium = scene.create("championShipEndGame");
                 for (game::Slot slot : game::kSlots) customization::podiumPlace(scene, &podium, slot);
               }}};
  playtest::Playtest play(o);
  eng::Store& s = play.engine().store();
  s.set(game::keys::playerCount, 2);
  // Key names do not match the figures' colours: the blueguard values dress Player_2, redpivot
  // dresses Player_3 and redguard Player_4.
  s.setInt("sira2_blueguard", 4);
  s.setInt("sira_blueguard", 0);
  s.setInt("sira_redpivot", 7);
  s.setInt("sira_redguard", 77);  // out of range: the first jersey, not a crash
  play.engine().scene().load("podium");
  play.engine().runFrame(false);
  eng::Scene& scene = play.engine().scene();
  auto& hats = *scene.find("_Scene")->get<cz::inGameCustomizationHats_4>();
  hats.checkHats();
  eng::Object* point =
      scene.findPath("championShipEndGame/Player_2/Red_Wembel_Dummy")
          ->findChild("Onesie/Armature/Rokav_Root/Root/Rokav_Body/Body/Spine/Rokav_Head/Head");
  ASSERT_NE(point, nullptr);
  ASSERT_EQ(point->childCount(), 1u);
  EXPECT_NEAR(point->child(0)->localPosition().y, 0.0143f, 1e-6);

  auto& jerseys = *scene.find("_Scene")->get<cz::inGameCustomization>();
  auto shirt = [&](int n) {
    return scene.findPath(fmt::format("championShipEndGame/Player_{}/SumoGuy/SC_Character_WeightLifter", n));
  };
  jerseys.checkForms(shirt(1), shirt(2), shirt(3), shirt(4));
  // Reads the material anew on each call, so it also serves after the second checkForms. The
  // comparisons are of shared pointers, not pixels.
  auto texture = [&](int n) { return shirt(n)->get<eng::MeshRenderer>()->material.texture; };
  EXPECT_EQ(texture(1), jerseys.formalar[0][0]);
  EXPECT_EQ(texture(2), jerseys.Red_forma1);  // Red's own jersey 0
  EXPECT_EQ(texture(3), jerseys.formalar[0][7]);
  EXPECT_EQ(texture(4), jerseys.formalar[3][0]);
  // With this flag set, a bluepivot of 3 still leaves Player_1 in jersey 0, not in formalar[0][3].
  s.set(game::keys::isMultiplayer_, 1);
  s.setInt("sira_bluepivot", 3);
  jerseys.checkForms(shirt(1), shirt(2), shirt(3), shirt(4));
  EXPECT_EQ(texture(1), jerseys.formalar[0][0]);
}

}  // namespace
}  // namespace scenes
