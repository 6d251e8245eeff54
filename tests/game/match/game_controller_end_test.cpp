// The end of a match on each road: what is slowed, shown, counted, recorded and handed back, on the
// simulated clock with a small scene that carries the end panel's named pieces.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "common/game_table.h"
#include "common/keys.h"
#include "engine/platform/store.h"
#include "engine/scene/object.h"
#include "engine/ui/controls.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "match/ad_manager_video.h"
#include "match/game_controller.h"
#include "party/adventure_game_data.h"
#include "playtest/playtest.h"
#include "ragdoll/rokav_rig.h"

namespace game {
namespace {

using nlohmann::json;

// Banners wait above the panel's visible part, and buttons and gold below it. A piece still at its
// parked place is how the tests tell that the end never slid it in.
constexpr glm::vec3 kParkedHigh{0, 600, 0}, kParkedLow{0, -600, 0};
// 1 / 0.35 is about 2.86 real seconds, needed because the tests step real frames while the slow
// motion is measured in game time.
constexpr float kSlowMotionReal = 1 / (1.4f * 0.25f);  // one game second at a quarter of 1.4

eng::Object& parked(eng::Scene& scene, const std::string& name, eng::Object* parent, glm::vec3 at) {
  eng::Object& o = scene.create(name, parent);
  o.setLocalPosition(at);
  return o;
}

// Builds the smallest scene that the end can play in. The object names matter as much as the
// references, because the tests look up the same banners, labels, buttons and camera anchors by
// name or path.
void buildEndScene(eng::Scene& scene) {
  eng::Object& host = scene.create(std::string(GameController::kObjectName));
  auto& match = host.add<GameController>();
  host.add<AdManager_Video>();
  for (Slot slot : kSlots) {
    match.players[index(slot)] =
        buildRokavPlayer(scene, slot, {4.0f * index(slot), 0, 0}).object().getRef<RokavController>();
    scene.create(fmt::format("{}Player_Pos_Ref", lowerWord(slot))).setPosition({4.0f * index(slot), 2, 0});
  }
  eng::Object& camera = scene.create("Main Camera");
  auto& follower = camera.add<CameraController>();
  // The camera starts on Blue's anchor, so a turn to another winner shows as a changed reference,
  // and an end without a turn leaves Blue's in place.
  follower.followZRef = scene.find("bluePlayer_Pos_Ref")->ref();
  match.camController = camera.getRef<CameraController>();

  eng::Object& panel = scene.create("EndGamePanel");
  panel.add<eng::Panel>().alpha = 0;
  match.end.endgamePanel = panel.ref();
  for (const char* banner : {"BlueWins", "RedWins", "GreenWins", "YellowWins", "DrawWins"}) {
    eng::Object& b = parked(scene, banner, &panel, kParkedHigh);
    b.add<eng::Sprite>("white");
  }
  // Each banner carries its winner's name twice, as text and as shadow. Both labels start empty,
  // so a name found there later was written by the match.
  for (Slot slot : kSlots)
    for (const char* suffix : {"WinsText_", "WinsTextShad_"})
      scene
          .create(fmt::format("{}{}", colourWord(slot), suffix),
                  scene.find(fmt::format("{}Wins", colourWord(slot))))
          .add<eng::Label>("");
  for (const char* button : {"menuButtonEndGame", "rematchButtonEndGame"}) {
    eng::Object& b = parked(scene, button, &panel, kParkedLow);
    b.add<eng::Sprite>("white");
    b.add<eng::Button>();
  }
  parked(scene, "goldEndGame", &panel, kParkedLow);
  scene.create("HUDText");
  // The sparkles start inactive and their order in the list counts: the first is expected as soon
  // as the end begins, the second once the slow motion is over.
  for (int i = 0; i < 2; ++i) {
    eng::Object& sparkle = scene.create(fmt::format("Sparkle_{}", i));
    sparkle.setActive(false);
    match.end.thisMap_EndSparkles.push_back(sparkle.ref());
  }
}

class MatchEnd : public ::testing::Test {
 protected:
  /// Opens the end scene with these keys written first, as the menu or the board would.
  void open(const std::vector<std::pair<std::string, int>>& ints = {}, const std::string& gameType = kCombat,
            std::string language = "en") {
    // The order matters: the keys go into the store before the match scene loads, so that the
    // controller finds them when it starts. Each call builds a new playtest, so nothing carries
    // over between the cases of a loop; two cases in a row with the same game type both expect a
    // counter of 1.
    playtest::Options o;
    o.language = std::move(language);
    o.scenes = {{"menu", [](eng::Scene&) {}},
                {"match", buildEndScene},
                {std::string(kPartySceneName), [](eng::Scene&) {}}};
    play = std::make_unique<playtest::Playtest>(o);
    store().set(keys::gameType, gameType);
    store().set(keys::playerCount, 2);
    store().set(keys::of(Slot::Red).username(), std::string("Rita"));
    // Written last, so a caller's value wins over the defaults set just above.
    for (const auto& [key, value] : ints) store().set(eng::Key<int>{key}, value);
    play->engine().scene().load("match");
    frame();
  }
  void frame() { play->engine().runFrame(false); }
  void runReal(float seconds) {
    // Assumes 60 frames to a real second and rounds to whole frames, so 0.1 s is 6 frames.
    for (int i = 0; i < int(std::lround(seconds * 60)); ++i) frame();
  }
  /// The end, told `winner`, played until its panel has settled.
  void endWith(std::string_view winner) {
    match()._GameController_GameEndFunction(winner);
    // The slow motion takes about 2.86 real seconds, and the further 1.2 s lets the panel fade in
    // and its pieces slide home. Tests that go on waiting afterwards must subtract those 1.2 s.
    runReal(kSlowMotionReal + 1.2f);
  }
  eng::Store& store() { return play->engine().store(); }
  eng::Scene& scene() { return play->engine().scene(); }
  GameController& match() { return *gameControllerOf(scene()); }
  glm::vec3 at(const char* name) { return scene().findPath(path(name))->localPosition(); }
  // HUDText stands at the scene's root, while the other pieces looked up here are children of the
  // end panel.
  std::string path(const char* name) {
    const std::string n(name);
    return n == "HUDText" ? n : "EndGamePanel/" + n;
  }
  json events() { return play->handle({{"cmd", "events"}}); }
  int count(const json& list, const std::string& what) {
    return int(std::count(list.begin(), list.end(), json(what)));
  }

  // Doubles as the stem of the per-scene counter key, which is this word followed by PlayedCount.
  static constexpr const char* kCombat = "_234Players_Map_2_Combat";
  std::unique_ptr<playtest::Playtest> play;
};

TEST_F(MatchEnd, PlainRoadSlowsOnTheWinnerThenShowsThePanelCountsAndShowsAnAd) {
  open();
  match()._GameController_GameEndFunction("Red");
  // At once: the bots stop, the match is over, slow motion on Red.
  EXPECT_TRUE(match().flags.gameController_GameOver);
  // Normal play runs at 1.4, so a quarter of it is 0.35.
  EXPECT_FLOAT_EQ(scene().clock().timeScale, 1.4f * 0.25f);
  EXPECT_FALSE(match().players[1]->botMode_234Players);
  EXPECT_EQ(match().camController->RokavRoot.get(), match().players[1]->Rokav_Parts[Root].get());
  EXPECT_EQ(match().camController->followZRef.get(), scene().find("redPlayer_Pos_Ref"));
  EXPECT_TRUE(scene().find("Sparkle_0"));

  // Stops 0.1 real seconds before the slow motion ends, to show that the count waits for it. The
  // next stretch of 1.3 s then reaches 1.2 s past it, the same point that endWith stops at.
  runReal(kSlowMotionReal - 0.1f);
  EXPECT_FLOAT_EQ(scene().clock().timeScale, 0.35f);  // still slow just before the game second is up
  EXPECT_EQ(store().get(keys::playedGameCount), 0);
  runReal(1.3f);
  EXPECT_FLOAT_EQ(scene().clock().timeScale, 1.4f);
  EXPECT_TRUE(scene().find("Sparkle_1"));
  EXPECT_FLOAT_EQ(scene().find("EndGamePanel")->get<eng::Panel>()->alpha, 1);
  // Only the winner's banner slides to its shown height of 224; Blue's staying at 600 shows that
  // the others were left alone.
  EXPECT_EQ(at("RedWins"), glm::vec3(0, 224, 0));
  EXPECT_EQ(at("BlueWins"), kParkedHigh);
  EXPECT_EQ(at("menuButtonEndGame"), glm::vec3(0, -20, 0));
  EXPECT_EQ(at("rematchButtonEndGame"), glm::vec3(0, -120, 0));
  EXPECT_EQ(at("goldEndGame"), glm::vec3(60, -232, 0));
  for (const char* label : {"RedWins/RedWinsText_", "RedWins/RedWinsTextShad_"})
    EXPECT_EQ(scene().findPath(std::string("EndGamePanel/") + label)->get<eng::Label>()->text(), "Rita");
  EXPECT_FALSE(scene().findPath("HUDText")->activeSelf());

  // Two for a game of the twelve, one for its own counter; 2 is even, so an interstitial.
  EXPECT_EQ(store().get(keys::playedGameCount), 2);
  EXPECT_EQ(store().get(eng::Key<int>{"_234Players_Map_2_CombatPlayedCount"}), 1);
  EXPECT_EQ(count(events()["ads"], "interstitial"), 1);
  EXPECT_EQ(store().get(keys::adsDrovik), 1);

  // A later outcome changes nothing.
  match()._GameController_GameEndFunction("Blue");
  // Four real seconds are longer than a full slow motion and panel, so a second end would have had
  // time to show its banner or count again.
  runReal(4);
  EXPECT_EQ(match().outcome.winner, "Red");
  // The late call is still tallied, though the winner it names is ignored.
  EXPECT_EQ(match().outcome.endCalls, 2);
  EXPECT_EQ(store().get(keys::playedGameCount), 2);
  EXPECT_EQ(at("BlueWins"), kParkedHigh);
}

TEST_F(MatchEnd, CountersAndTheInterstitialFollowTheGameAndTheParityAfterTheCount) {
  struct Case {
    std::string gameType;
    int before;
    int after;
    const char* ownCounter;  // null: no per-scene counter
    int adsFree;
    bool ad;
    const char* outcome = "Draw";
  };
  // A _1Player game adds 1 to the played count and a _234Players game adds 2; the party scene and
  // an unlisted word such as Sumo add 1 and have no counter of their own. The ad depends on the
  // sum, not on the value before: 3 + 2 = 5 is odd and shows none, while 1 + 1 = 2 is even and
  // shows one. With ads removed, an even sum still shows none.
  const Case cases[] = {
      {"_1Player_Map_4", 0, 1, "_1Player_Map_4PlayedCount", 0, false},
      {"_1Player_Map_4", 1, 2, "_1Player_Map_4PlayedCount", 0, true},
      {"_234Players_Map_4_Chicken", 3, 5, "_234Players_Map_4_ChickenPlayedCount", 0, false},
      {"_234Players_Map_12_MonsterTrucks", 0, 2, "_234Players_Map_12_MonsterTrucksPlayedCount", 0, true},
      {std::string(kPartySceneName), 1, 2, nullptr, 0, true},
      {"Sumo", 0, 1, nullptr, 0, false},
      {"_234Players_Map_1_Soccer", 0, 2, "_234Players_Map_1_SoccerPlayedCount", 1, false},  // ads removed
      // A word that is no outcome: no banner and no camera turn, but the rest of the end.
      {"_234Players_Map_6_RunAway", 0, 2, "_234Players_Map_6_RunAwayPlayedCount", 0, true, "Purple"},
  };
  for (const Case& c : cases) {
    open({{"playedGameCount", c.before}, {"adsFree", c.adsFree}}, c.gameType);
    // With adsFree set the ad component is never initialised, which is settled at load, before the
    // match ends.
    EXPECT_EQ(match().object().get<AdManager_Video>()->initialized(), c.adsFree == 0) << c.gameType;
    events();
    endWith(c.outcome);
    EXPECT_EQ(store().get(keys::playedGameCount), c.after) << c.gameType;
    if (c.ownCounter) {
      EXPECT_EQ(store().get(eng::Key<int>{c.ownCounter}), 1) << c.gameType;
    }
    EXPECT_EQ(count(events()["ads"], "interstitial"), c.ad ? 1 : 0) << c.gameType << " " << c.before;
    EXPECT_EQ(store().get(keys::adsDrovik), c.ad ? 1 : 0) << c.gameType;
    // A draw slides in its own banner; neither turns the camera.
    EXPECT_EQ(at("DrawWins").y, std::string(c.outcome) == "Draw" ? 224 : 600) << c.outcome;
    EXPECT_EQ(at("menuButtonEndGame"), glm::vec3(0, -20, 0));
    EXPECT_EQ(match().camController->followZRef.get(), scene().find("bluePlayer_Pos_Ref"));
    EXPECT_FALSE(scene().findPath("HUDText")->activeSelf());
  }
}

TEST_F(MatchEnd, AnInterstitialThatIsNotReadyIsNotCounted) {
  open();
  // The count still reaches 2, which is even, so an ad is due here; only its readiness keeps
  // adsDrovik at 0.
  play->handle({{"cmd", "services"}, {"ad", "unready"}});
  endWith("Blue");
  EXPECT_EQ(store().get(keys::playedGameCount), 2);
  EXPECT_EQ(store().get(keys::adsDrovik), 0);
}

TEST_F(MatchEnd, ATournamentMatchEndsForGoodButPaysAndCountsNothing) {
  struct Case {
    const char* mode;
    const char* winner;
    int firstStatus, secondStatus;  // after the end; both start at 7
  };
  // Seven is a marker that no recorded result uses here, so an untouched status can be told from a
  // written 0 or 1. With the second match started, a Blue win writes 0 to the first status and 1
  // to the second.
  const Case cases[] = {
      {"tournamentMode", "Blue", 0, 1},  // the second match won
      {"tournamentMode", "Red", 7, 7},   // lost: nothing recorded
      {"tournamentMode", "Draw", 7, 7},
  };
  for (const Case& c : cases) {
    open({{c.mode, 1},
          {"turnuvaReadymatch2Start", 1},
          {"tournament_firstMatch_Status", 7},
          {"tournament_secondMatch_Status", 7}});
    const bool tournament = std::string(c.mode) == "tournamentMode";
    // The tournament's rematch button is grey and dead from the start.
    EXPECT_EQ(scene().findPath("EndGamePanel/rematchButtonEndGame")->get<eng::Button>() == nullptr,
              tournament);
    events();
    match()._GameController_GameEndFunction(c.winner);
    EXPECT_TRUE(match().flags.gameController_GameOver) << c.mode;
    EXPECT_FLOAT_EQ(scene().clock().timeScale, 0.35f);
    runReal(kSlowMotionReal + 1.2f);
    // A finish after the first outcome is not a win.
    match()._GameController_GameEndFunction("Blue");
    EXPECT_EQ(store().get(keys::tournament_firstMatch_Status), c.firstStatus) << c.mode << c.winner;
    EXPECT_EQ(store().get(keys::tournament_secondMatch_Status), c.secondStatus) << c.mode << c.winner;
    EXPECT_EQ(at((std::string(c.winner) + "Wins").c_str()).y, 224) << c.winner;
    EXPECT_EQ(at("menuButtonEndGame"), glm::vec3(0, -20, 0));
    // The menu button slides in, but the rematch button and the gold stay parked, the visible half
    // of paying nothing.
    EXPECT_EQ(at("rematchButtonEndGame"), kParkedLow);
    EXPECT_EQ(at("goldEndGame"), kParkedLow);
    EXPECT_EQ(store().get(keys::playedGameCount), 0);
    EXPECT_TRUE(events()["ads"].empty());
    EXPECT_FLOAT_EQ(scene().clock().timeScale, 1.4f);
  }
}

TEST_F(MatchEnd, APartyHandsTheFinishingOrderBackToTheBoardFiveSecondsAfterThePanel) {
  struct Case {
    int people;
    const char* winner;
    std::vector<int> order;
  };
  // The winner comes first and the rest follow in slot order, cut to the number of people: Green
  // among three gives 2, 0, 1. With two people only slots 0 and 1 are seated, so a Green win
  // changes nothing in the order.
  const Case cases[] = {
      {3, "Green", {2, 0, 1}},
      {1, "Yellow", {3, 0, 1, 2}},
      {2, "Green", {0, 1}},  // no seat for Green: slot order, as for a draw
      {4, "Draw", {0, 1, 2, 3}},
  };
  for (const Case& c : cases) {
    open({{"partyMode", 1}});
    // Replaces the 2 that open wrote, and the board's data is set up for the same number, so the
    // order handed back has one entry for each person.
    store().set(keys::playerCount, c.people);
    adventureGameData(scene()).initialize(c.people);
    endWith(c.winner);
    // Neither a rematch nor the menu may cut the hand-back short.
    for (const char* name : {"menuButtonEndGame", "rematchButtonEndGame"}) {
      // A dead button has lost its Button component but keeps its sprite, dimmed to an alpha of
      // 120 out of 255.
      const eng::Object& button = *scene().findPath(std::string("EndGamePanel/") + name);
      EXPECT_EQ(button.get<eng::Button>(), nullptr);
      EXPECT_NEAR(button.get<eng::Sprite>()->colour.w, 120 / 255.0f, 1e-6f);
    }
    // The wait is five game seconds, about 3.57 real ones at 1.4, and endWith has already used 1.2
    // of them. Taking off 1.3 stops about 0.1 s before the scene change, and the 0.3 s that follow
    // pass it by 0.2.
    runReal(5 / 1.4f - 1.3f);
    EXPECT_EQ(scene().name(), "match");
    runReal(0.3f);
    EXPECT_EQ(scene().name(), kPartySceneName) << c.people << c.winner;
    EXPECT_EQ(store().get(keys::gameType), kPartySceneName);
    // Read through the board's scene, so this also shows that the order survives the change of
    // scene.
    EXPECT_EQ(adventureGameData(scene()).playerOrder, c.order) << c.people << c.winner;
  }
}

TEST_F(MatchEnd, APartyLeftDuringTheWaitStaysInTheMatch) {
  open({{"partyMode", 1}});
  endWith("Blue");
  // Cleared after the panel has settled but inside the wait. Five real seconds are seven game
  // seconds, longer than the whole wait, so a hand-back that was still pending would have happened
  // by now.
  store().set(keys::partyMode, 0);
  runReal(5);
  EXPECT_EQ(scene().name(), "match");
  EXPECT_EQ(store().get(keys::gameType), kCombat);
}

TEST_F(MatchEnd, TheEndWordsFollowTheDeviceLanguage) {
  struct Case {
    const char* language;
    const char* wins;
    const char* draw;
  };
  // The regional code pt-BR gets the Portuguese words, and ja, which has no words of its own here,
  // falls back to the English ones.
  const Case cases[] = {
      {"fr", "gagner", "égal"}, {"ar", "يفوز", "مساو"}, {"pt-BR", "ganhar", "igual"}, {"ja", "Wins", "Draw"}};
  for (const Case& c : cases) {
    open({}, kCombat, c.language);
    // No end is played: the words are already in place after the first frame.
    EXPECT_EQ(match().end._Wins, c.wins) << c.language;
    EXPECT_EQ(match().end._Draw, c.draw) << c.language;
  }
}

}  // namespace
}  // namespace game
