// Round scoring in the match lab: points and lost points by game type, the badges' pop, the
// scorer's banner and the soccer kick-off.
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/ui/floating_text.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "match/badge_pop.h"
#include "scenes/match/match_fixture.h"

namespace scenes::test {
namespace {

constexpr const char* kKnockOut = "_234Players_Map_10_KnockOut";
constexpr const char* kSoccer = "_234Players_Map_1_Soccer";
constexpr const char* kChicken = "_234Players_Map_4_Chicken";

// Reads the round's state and UI straight from the match in the lab. The array of score objects
// holds the labels; a badge's face is the sprite on the label's parent, so hiding the parent hides
// the label too.
class RoundScoring : public LabMatch {
 protected:
  std::array<int, 4> scores() { return match().scores.player; }
  eng::Label& scoreLabel(game::Slot slot) {
    return *match().round.sumoScoreUIObects[game::index(slot)]->get<eng::Label>();
  }
  eng::Sprite& badge(game::Slot slot) {
    return *match().round.sumoScoreUIObects[game::index(slot)]->parent()->get<eng::Sprite>();
  }
  /// Taunts rise over the players; name tags stand still for the whole match.
  int taunts() {
    int n = 0;
    // Taunts and name tags are both FloatingText, so the depth tells them apart: those at depth 0
    // are counted. Taunts already standing count as well, so compare two readings.
    for (eng::FloatingText* t : scene().find("UI Root")->getAllInChildren<eng::FloatingText>())
      n += t->depth == 0;
    return n;
  }
  glm::vec3 bannerAt() { return match().round.scoredInfoLabel->localPosition(); }
};

TEST_F(RoundScoring, TheTwelveMapsCountEveryReportAndOtherGamesIgnoreThem) {
  struct Case {
    const char* gameType;
    bool counts, taunts;
  };
  // The last two must leave the scores alone: one is a single-player map, the other has the usual
  // prefix but a map number outside the twelve, so the prefix by itself must not be enough.
  for (const Case& c : {Case{kKnockOut, true, true}, Case{kChicken, true, false},
                        Case{"_234Players_Map_11_Steal", true, true}, Case{"_1Player_Map_3", false, false},
                        Case{"_234Players_Map_99_Party", false, false}}) {
    SCOPED_TRACE(c.gameType);
    start(c.gameType, 4, [](eng::Store& s) {
      s.set(game::keys::currentSelectedHaptic_Status, 0);  // vibration on: the menu starts it off
      s.set(game::keys::currentHaptic_Factor, 0.2f);
    });
    const int tauntsBefore = taunts();
    // The result is dropped: this reading takes away what the start has counted, so the one after
    // the reports sees theirs alone.
    vibrations();
    match().GameController_GameRound("Yellow");
    match().GameController_GameRound("Yellow");
    match().GameController_GameRoundNeg("Red");
    // The order is Blue, Red, Green, Yellow: two points for Yellow give 2 at index 3, one lost
    // point for Red gives -1 at index 1. A score may go below zero.
    const std::array<int, 4> want = c.counts ? std::array{0, -1, 0, 2} : std::array{0, 0, 0, 0};
    EXPECT_EQ(scores(), want);  // in the frame of the reports
    EXPECT_EQ(taunts() - tauntsBefore, c.taunts ? 2 : 0);
    EXPECT_EQ(vibrations(), c.counts ? 3u : 0u);
    EXPECT_EQ(scoreLabel(game::Slot::Yellow).text(), c.counts ? "2" : "0");
    EXPECT_EQ(scoreLabel(game::Slot::Red).text(), c.counts ? "-1" : "0");
  }
}

TEST_F(RoundScoring, AReportOfNoColourChangesNoScoreButRewritesTheLabels) {
  start(kKnockOut, 2, [](eng::Store& s) { s.set(game::keys::currentHaptic_Factor, 0.2f); });
  vibrations();
  // The label has not been told of this 4, so finding it there below proves that the colourless
  // reports rewrote the labels.
  match().scores.player[0] = 4;  // as if a handler had counted without writing
  match().GameController_GameRound("Draw");
  // Colour words are matched with their capital: "blue" is no colour, so Blue keeps its 4 and does
  // not drop to 3.
  match().GameController_GameRoundNeg("blue");
  EXPECT_EQ(scores(), (std::array{4, 0, 0, 0}));
  EXPECT_EQ(scoreLabel(game::Slot::Blue).text(), "4");
  EXPECT_FLOAT_EQ(scoreLabel(game::Slot::Blue).object().localScale().x, game::kScoreLabelScale);  // no pop
  EXPECT_EQ(vibrations(), 0u);
  // With vibration switched off in the settings a point does not vibrate either.
  store().set(game::keys::currentSelectedHaptic_Status, 1);
  // The status key holds 0 for on and 1 for off. Blue is a real colour, so this time the missing
  // vibration is down to the setting.
  match().GameController_GameRound("Blue");
  EXPECT_EQ(vibrations(), 0u);
}

TEST_F(RoundScoring, ABadgePopsAndFadesBackToItsOwnColoursEvenWhenPoppedAgainMidFade) {
  start(kKnockOut, 4);
  // Taken before the first pop. A second pop that read its colours during the fade would take a
  // half-flashed colour for the badge's own and leave it there.
  const glm::vec4 text = scoreLabel(game::Slot::Green).colour, face = badge(game::Slot::Green).colour;
  match().GameController_GameRound("Green");
  EXPECT_EQ(scoreLabel(game::Slot::Green).colour, game::kPointFlash);
  EXPECT_EQ(badge(game::Slot::Green).colour, glm::vec4(1));
  EXPECT_GT(scoreLabel(game::Slot::Green).object().localScale().x, 7);
  run(0.1);  // half-way back
  match().GameController_GameRoundNeg("Green");
  EXPECT_EQ(scoreLabel(game::Slot::Green).colour, game::kLostPointFlash);
  run(0.5);
  EXPECT_EQ(scoreLabel(game::Slot::Green).colour, text);
  EXPECT_EQ(badge(game::Slot::Green).colour, face);
  EXPECT_NEAR(scoreLabel(game::Slot::Green).object().localScale().x, game::kScoreLabelScale, 1e-5);
  // A pop after the fade reads the colours afresh.
  badge(game::Slot::Green).colour = glm::vec4(0.2f, 0.2f, 0.2f, 1);
  // The face was changed between the pops, so colours kept from the first pop would bring back the
  // old one here.
  match().GameController_GameRound("Green");
  run(0.5);
  EXPECT_EQ(badge(game::Slot::Green).colour, glm::vec4(0.2f, 0.2f, 0.2f, 1));
}

TEST_F(RoundScoring, AbsentColoursHaveNoBadge) {
  struct Case {
    const char* gameType;
    int people;
    std::array<bool, 4> shown;
  };
  for (const Case& c :
       {Case{kKnockOut, 1, {true, true, true, true}},  // bots play for one person
        Case{kKnockOut, 2, {true, true, false, false}}, Case{kKnockOut, 3, {true, true, true, false}},
        Case{kKnockOut, 4, {true, true, true, true}},
        Case{kSoccer, 1, {true, true, false, false}}}) {  // one against the Red bot
    SCOPED_TRACE(testing::Message() << c.gameType << ", " << c.people);
    start(c.gameType, c.people);
    frame();
    for (game::Slot slot : game::kSlots)
      EXPECT_EQ(scoreLabel(slot).object().activeInHierarchy(), c.shown[game::index(slot)])
          << game::colourWord(slot);
  }
}

TEST_F(RoundScoring, SoccerGoalsSlideTheBannerThroughAndOutToAlternateSides) {
  start(kSoccer, 1);
  const glm::vec3 parked = bannerAt();
  EXPECT_GT(std::abs(parked.x), 1280 / 2 + 300);  // out of sight at any window shape

  struct Goal {
    const char* scorer;
    const char* name;
    float leavesTo;
  };
  for (const Goal& g :
       {Goal{"Red", "Alex", -1500}, Goal{"Blue", "Player-1", 1500}, Goal{"Red", "Alex", -1500}}) {
    SCOPED_TRACE(g.scorer);
    match().GameController_GameRound(g.scorer);
    eng::Object& banner = *match().round.scoredInfoLabel;
    EXPECT_EQ(banner.get<eng::Label>()->text(), g.name);
    const glm::vec4 colour(game::screenColour(*game::slotOf(g.scorer)), 1);
    EXPECT_EQ(banner.get<eng::Label>()->colour, colour);
    EXPECT_EQ(banner.findChild("scoredInfoLabelScoredText")->get<eng::Label>()->colour, colour);
    // Game time runs 1.4 times as fast here, so this is 0.98 s and the banner rests at the centre.
    // After 1.5 s more, 3.08 s in all, it has reached its exit. The comparisons are exact, so it
    // has to land on both points without a remainder.
    run(0.7);
    EXPECT_EQ(bannerAt(), glm::vec3(0, 70, 0));
    run(1.5);
    EXPECT_EQ(bannerAt(), glm::vec3(g.leavesTo, 70, 0));
  }
  // With two people the others are people, and named so.
  start(kSoccer, 2);
  match().GameController_GameRound("Red");
  EXPECT_EQ(match().round.scoredInfoLabel->get<eng::Label>()->text(), "Player-2");
}

TEST_F(RoundScoring, AfterASoccerGoalThePlayersAndTheBallAreBackForTheKickOff) {
  start(kSoccer, 2);
  run(4);
  eng::Object& ball = scene().create("soccerBall_");
  ball.setPosition({3, 1, 3});
  ball.add<eng::SphereCollider>(0.5f);
  auto& body = ball.add<eng::RigidBody>();
  body.setUseGravity(false);  // the lab has no pitch under the kick-off spot
  frame();
  // The ball gets a speed as well as a wrong place, so that the reset has to undo both; a ball
  // moved but not stopped would roll off the spot.
  body.setVelocity({5, 0, 2});
  auto root = [&](game::Slot slot) {
    return match().players[game::index(slot)]->part(game::Root).position();
  };
  auto resetPoint = [&](game::Slot slot) {
    return scene().find(std::string("ResetPoint") + std::string(game::colourWord(slot)))->position();
  };
  for (game::Slot slot : {game::Slot::Blue, game::Slot::Red})
    scene()
        .findPath(std::string("Rokav_Player_") + std::string(game::colourWord(slot)))
        ->setPosition({8, 0, -8});
  // Two people play soccer as Blue and Red, so Green has no part in this game and its place must
  // survive the reset.
  const glm::vec3 greenBefore = root(game::Slot::Green);
  match().round.soccerGameCanGoal = false;  // as the ball leaves it after a goal

  match().GameController_GameRound("Blue");
  run(0.9);  // 1.26 s of game time: not yet
  EXPECT_FALSE(match().round.soccerGameCanGoal);
  // 1.2 s in all, or 1.68 s of game time, so the reset has to fall between 1.26 s and 1.68 s after
  // the goal.
  run(0.3);
  EXPECT_TRUE(match().round.soccerGameCanGoal);
  EXPECT_NEAR(glm::distance(ball.position(), glm::vec3(-38.83f, 5.63f, 88.3f)), 0, 0.5f);
  EXPECT_LT(glm::length(body.velocity()), 0.5f);
  // Compared on the ground plane, x and z, so the height of the body's root over the reset point
  // does not count.
  for (game::Slot slot : {game::Slot::Blue, game::Slot::Red})
    EXPECT_LT(glm::distance(glm::vec2(root(slot).x, root(slot).z),
                            glm::vec2(resetPoint(slot).x, resetPoint(slot).z)),
              2)
        << game::colourWord(slot);
  EXPECT_LT(glm::distance(root(game::Slot::Green), greenBefore), 2);  // Green was not reset
}

}  // namespace
}  // namespace scenes::test
