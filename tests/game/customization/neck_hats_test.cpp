// The older types' hats: on each player's neck and on its podium figure, by the row of its
// family's table that the match's game type names, and the faults that cost one player its hat.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "customization/customization_keys.h"
#include "customization/hats/neck_hats.h"
#include "game/ragdoll/rokav_fixture.h"
#include "games/arena/sumo_controller.h"
#include "log_capture.h"
#include "match/game_controller.h"

namespace game::customization {
namespace {

using game::testing::RokavFloor;
using testing_support::LogCapture;

// Builds a whole match scene in HatYard, lets the placer's checkHats run once, and inspects what
// hangs under each neck joint. The store feeds the placer: the game type, the number of people and
// the equipped hats must be written before checkHats is called. Each player has two joints to
// check, its own and its podium figure's, and the yard keeps pointers to both, so a test can
// damage one joint or count its children without searching the scene. The log is captured as well,
// since a fault shows up as an error line and not as a failed call.
constexpr std::array<const char*, 5> kChain{"Hips_jnt", "Spine_jnt", "Spine_jnt 1", "Chest_jnt", "Neck_jnt"};
// The three scales differ so that the result shows which were used: a hat fitted to the player's
// neck gets 1.5 / 2 = 0.75, while one fitted to the podium neck would get 1.5 / 3 = 0.5.
constexpr float kTemplateScale = 1.5f, kNeckScale = 2, kPodiumNeckScale = 3;

// Where the joint chain hangs below a player: under SumoGuy, under a SumoGuy inside another
// SumoGuy, or under SumoMotoCrossPlayer inside the Moto_ object of the slot's colour.
enum class Rig { Plain, TwoLevels, Rider };

/// A match scene as the placers expect it: "_Scene" with its controller and a placer, the four
/// players' rigs, the podium inside the end panel and the twenty templates.
struct HatYard {
  // The game type picks the placer to add, and any type outside the vehicle and arena families
  // gets the first one. Nothing is dressed here: a test calls equip and then checkHats.
  HatYard(std::string_view gameType, int people, Rig rig, int templates = kHatCount) {
    eng::Store& store = floor.store;
    store.set(keys::gameType, std::string(gameType));
    store.set(keys::playerCount, people);
    eng::Object& host = floor.scene->create(std::string(GameController::kObjectName));
    match = &host.add<GameController>();
    const NeckHatFamily* family = neckHatFamilyOf(gameType);
    // The three placers are different classes, so the casts to the base give the conditional a
    // common type.
    placer = family == &vehicleHats() ? static_cast<NeckHatPlacer*>(&host.add<inGameCustomizationHats_2>())
             : family == &arenaHats() ? static_cast<NeckHatPlacer*>(&host.add<inGameCustomizationHats_3>())
                                      : &host.add<inGameCustomizationHats>();
    panel = &floor.scene->create("EndGamePanel");
    eng::Object& podium = floor.scene->create("championShipEndGame", panel);
    for (Slot slot : kSlots) {
      const int n = index(slot) + 1;
      eng::Object& player = floor.scene->create(fmt::format("Player{}", n));
      player.setPosition({float(n) * 5, 0, 0});
      match->older.slots[std::size_t(n - 1)] = player.add<SumoController>().object().getRef<MiniGamePlayer>();
      eng::Object* top = &player;
      if (rig == Rig::Rider)
        top = &floor.scene->create("SumoMotoCrossPlayer",
                                   &floor.scene->create(fmt::format("Moto_{}", colourWord(slot)), &player));
      else
        top = &floor.scene->create(
            "SumoGuy", rig == Rig::TwoLevels ? &floor.scene->create("SumoGuy", &player) : &player);
      top->setLocalScale(glm::vec3(kNeckScale));
      // Keeps the last joint, Neck_jnt, where the hat is expected; its parents can be reached from
      // it.
      necks[std::size_t(n - 1)] = &chain(*top);
      eng::Object& figure =
          floor.scene->create("SumoGuy", &floor.scene->create(fmt::format("Player_{}", n), &podium));
      figure.setLocalScale(glm::vec3(kPodiumNeckScale));
      podiumNecks[std::size_t(n - 1)] = &chain(figure);
    }
    for (int i = 0; i < templates; ++i) {
      eng::Object& hat = floor.scene->create(fmt::format("Hat_{}", i));
      // Templates are found by this tag, so clearing it takes one out of the placer's reach, as
      // the missing template case does.
      hat.setTag("Hats_");
      hat.setPosition({0, -50, 0});
      hat.setLocalScale(glm::vec3(kTemplateScale));
    }
  }
  // Creates each joint as a child of the one before and returns the deepest.
  eng::Object& chain(eng::Object& top) {
    eng::Object* at = &top;
    for (const char* name : kChain) at = &floor.scene->create(name, at);
    return *at;
  }
  // Hats are given in slot order, Blue first; 0 means no hat.
  void equip(std::array<int, 4> hats) {
    for (Slot slot : kSlots) floor.store.setInt(equippedKey(Wear::Hat, slot), hats[std::size_t(index(slot))]);
  }
  /// The one hat under a joint, or none; more than one is a fault.
  static const eng::Object* hatOn(const eng::Object& joint) {
    EXPECT_LE(joint.childCount(), 1u) << joint.name();
    return joint.childCount() ? joint.child(0) : nullptr;
  }
  RokavFloor floor;
  GameController* match = nullptr;
  NeckHatPlacer* placer = nullptr;
  eng::Object* panel = nullptr;
  std::array<eng::Object*, 4> necks{}, podiumNecks{};
};

/// Hat k's seat on the joint, as the table gives it, and the turn every hat takes.
void expectSeated(const eng::Object* hat, int k, glm::vec3 at) {
  // A failed ASSERT leaves only this helper, not the calling test, so callers must still guard the
  // pointer before using it.
  ASSERT_TRUE(hat) << "hat " << k;
  EXPECT_EQ(hat->name(), fmt::format("Hat_{}(Clone)", k));
  EXPECT_NEAR(glm::distance(hat->localPosition(), at), 0, 1e-6f) << "hat " << k;
  EXPECT_NEAR(glm::degrees(glm::eulerAngles(hat->localRotation()).z), 90, 1e-3f) << "hat " << k;
}

TEST(NeckHats, EveryServedTypeDressesAllFourPlayersAndTheirPodiumFigures) {
  struct Case {
    const char* gameType;
    const char* keyPrefix;
    Rig rig;
  };
  const Case cases[] = {
      {"Chicken", "HeadCust_1_", Rig::Plain},     {"Basketball", "HeadCust_1_", Rig::Plain},
      {"Combat", "HeadCust_1_", Rig::TwoLevels},  {"ShootingRange", "HeadCust_1_", Rig::TwoLevels},
      {"KnockOut", "HeadCust_1_", Rig::Plain},    {"MonsterTrucks", "HeadCust_2_", Rig::Plain},
      {"Derby", "HeadCust_2_", Rig::Plain},       {"MotoCross", "HeadCust_2_", Rig::Rider},
      {"PushCars", "HeadCust_2_", Rig::Plain},    {"PumpUp", "HeadCust_2_", Rig::Plain},
      {"PullTheRope", "HeadCust_2_", Rig::Plain}, {"Racing", "HeadCust_2_", Rig::Plain},
      {"Parking", "HeadCust_2_", Rig::Plain},     {"Taxi", "HeadCust_2_", Rig::Plain},
      {"Trucks", "HeadCust_2_", Rig::Plain},      {"Reflex", "HeadCust_3_", Rig::Plain},
      {"Run", "HeadCust_3_", Rig::Plain},         {"RunAway", "HeadCust_3_", Rig::Plain},
      {"Soccer", "HeadCust_3_", Rig::Plain},      {"Hockey", "HeadCust_3_", Rig::Plain},
  };
  // Hat 5 sits below the joint, hat 9 is mirrored, hat 17 high and hat 19 to the front.
  const std::array<glm::vec3, 4> seats{glm::vec3{1.697f, -0.049f, -0.066f},
                                       glm::vec3{-0.037f, 0.011f, 0.007f}, glm::vec3{-1.538f, 0, 0},
                                       glm::vec3{-0.746f, 0, 0.359f}};
  // Lined up by slot with the seats above. Those are written out as numbers, so these four hats
  // test the table itself, while a drawn hat is compared with the table's own entry.
  const std::array<int, 4> equipped{5, 9, 17, 19};
  for (const Case& c : cases) {
    for (int people : {1, 3}) {
      SCOPED_TRACE(fmt::format("{} with {} people", c.gameType, people));
      // Captured before the yard is built, so a complaint during setup fails the test too.
      LogCapture log;
      HatYard yard(c.gameType, people, c.rig);
      yard.equip(equipped);
      yard.placer->checkHats();
      EXPECT_EQ(log.lines(), 0u) << log.text();
      EXPECT_FALSE(yard.panel->activeSelf());
      EXPECT_EQ(yard.placer->GC.get(), yard.match);
      EXPECT_EQ(yard.placer->hatsSource.size(), 20u);
      for (Slot slot : kSlots) {
        const std::size_t i = std::size_t(index(slot));
        // Alone, the bots wear what they drew, 0 (none) among the draws; with people, their own.
        int hat = equipped[i];
        if (slot != Slot::Blue) {
          const std::string key = fmt::format("{}Player_sira2_{}", c.keyPrefix, kSlotWords[i]);
          // The stored value replaces the expected hat, so the seat and scale checks below follow
          // whatever a bot drew.
          hat = yard.floor.store.getInt(key);
          if (people == 1) {
            EXPECT_TRUE(hat >= 0 && hat < 20) << key << " " << hat;
          } else {
            // With 3 people the fourth player is expected to keep its equipped hat too; only a
            // lone person makes the others draw.
            EXPECT_EQ(hat, equipped[i]) << key;
          }
        }
        const eng::Object* worn = HatYard::hatOn(*yard.necks[i]);
        const eng::Object* copy = HatYard::hatOn(*yard.podiumNecks[i]);
        if (hat == 0) {
          EXPECT_FALSE(worn || copy);
          continue;
        }
        const glm::vec3 seat = hat == equipped[i] ? seats[i] : hatNeckOffsets[std::size_t(hat)];
        expectSeated(worn, hat, seat);
        expectSeated(copy, hat, seat);
        // The worn hat keeps its world size, except hat 9; the podium's takes the worn one's scale.
        const glm::vec3 scale =
            hat == 9 ? glm::vec3(-0.9799442f, 0.979945f, 0.979945f) : glm::vec3(kTemplateScale / kNeckScale);
        // An ordinary hat is 0.75 on both joints, so it keeps its world size of 1.5 on the player
        // but appears at 2.25 under the podium neck's scale of 3.
        if (worn && copy) {
          EXPECT_NEAR(glm::distance(worn->localScale(), scale), 0, 1e-5f);
          EXPECT_EQ(copy->localScale(), worn->localScale());
        }
      }
    }
  }
}

TEST(NeckHats, ATypeNoRowServesOnlyWritesTheKeysAndHidesThePanel) {
  // Names must match whole and in case: neither "knockout" nor a longer name ending in "KnockOut"
  // is served as KnockOut.
  for (const char* gameType : {"", "knockout", "_234Players_Map_10_KnockOut", "Sumo", "Moto"}) {
    SCOPED_TRACE(gameType);
    HatYard yard(gameType, 2, Rig::Plain);
    yard.equip({1, 2, 3, 4});
    yard.placer->checkHats();
    // The 4 is the fourth slot's hat, copied to its key although no row serves the type.
    EXPECT_EQ(yard.floor.store.getInt("HeadCust_1_Player_sira2_redguard"), 4);
    // The controller reference and the template list stay empty, so the placer stops before
    // gathering either.
    EXPECT_FALSE(yard.placer->GC);
    EXPECT_TRUE(yard.placer->hatsSource.empty());
    for (const eng::Object* neck : yard.necks) EXPECT_EQ(neck->childCount(), 0u);
    EXPECT_FALSE(yard.panel->activeSelf());
  }
}

TEST(NeckHats, AMissingPieceCostsOnePlayerItsHatAndTheRestGoOn) {
  struct Case {
    const char* fault;
    // Damages a yard that is already complete, so each case differs from a working scene by one
    // thing.
    std::function<void(HatYard&)> make;
    const char* message;  // what the one error says
    int bare;             // the player (1-4) left without a hat
  };
  const Case cases[] = {
      {"a joint", [](HatYard& y) { y.necks[1]->parent()->setName("Chest"); }, "no \"Chest_jnt\"", 2},
      {"a controller", [](HatYard& y) { y.match->older.slots[2] = {}; }, "KnockOut_3C holds no controller",
       3},
      {"a podium joint", [](HatYard& y) { y.podiumNecks[3]->setName("Neck"); }, "Player_4/SumoGuy", 4},
      // Hat 19 needs the twentieth template; Yellow wears it.
      {"a template", [](HatYard& y) { y.floor.scene->find("Hat_19")->setTag(""); }, "hat 19", 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fault);
    HatYard yard("KnockOut", 4, Rig::Plain);
    // Blue wears none, which is why the loop below starts at player 2. With 4 people no bot draws,
    // so the hats are fixed and hat 19 is surely Yellow's.
    yard.equip({0, 1, 2, 19});
    c.make(yard);
    // Captured after the damage is done, so the single line counted comes from checkHats.
    LogCapture log;
    yard.placer->checkHats();
    EXPECT_EQ(log.lines(), 1u) << log.text();
    EXPECT_NE(log.text().find(c.message), std::string::npos) << log.text();
    for (int n = 2; n <= 4; ++n) {
      if (n == c.bare) continue;
      ASSERT_NE(yard.necks[std::size_t(n - 1)], nullptr);
      EXPECT_EQ(yard.necks[std::size_t(n - 1)]->childCount(), 1u) << "player " << n;
      EXPECT_EQ(yard.podiumNecks[std::size_t(n - 1)]->childCount(), 1u) << "player " << n;
    }
    EXPECT_FALSE(yard.panel->activeSelf()) << "the last step runs whatever went before";
  }
}

TEST(NeckHats, APanelAlreadyHiddenIsNoFault) {
  HatYard yard("Soccer", 4, Rig::Plain);
  yard.equip({1, 1, 1, 1});
  // The podium is moved out of the panel first; as its child it would be hidden along with it, and
  // the figures could not be dressed as checked below.
  yard.floor.scene->find("championShipEndGame")->setParent(nullptr);
  yard.panel->setActive(false);
  LogCapture log;
  yard.placer->checkHats();
  EXPECT_EQ(log.lines(), 0u) << log.text();
  EXPECT_EQ(yard.podiumNecks[3]->childCount(), 1u);
  EXPECT_FALSE(yard.panel->activeSelf());
}

}  // namespace
}  // namespace game::customization
