// The older restaurant's rules, played in its scene: the chefs' orders and their countdown, the
// verdicts on a served meal, the stalls' refill, which chefs order for how many people, the chefs'
// words by the device language, and what stops once the game is over.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/object.h"
#include "engine/ui/floating_text.h"
#include "engine/ui/label.h"
#include "games/carry/steal_controller.h"
#include "match/badge_pop.h"
#include "match/game_controller.h"
#include "scenes/maps/map_play.h"

namespace scenes {
namespace {

using game::StealController;
using test::MapPlay;

StealController& player(MapPlay& play, int i) {
  return dynamic_cast<StealController&>(*play.match().older.slots[std::size_t(i)]);
}
int score(MapPlay& play, int i) { return play.match().older.steal_Score[std::size_t(i)]; }
float gameTime(MapPlay& play) { return float(play.scene().clock().gameTime); }
void frames(MapPlay& play, int n) { test::ok(*play.play, {{"cmd", "run"}, {"frames", n}}); }
/// Puts a player into a volume at once, as a walk would.
void placeIn(MapPlay& play, int i, std::string_view volume) {
  const glm::vec3 at = play.scene().find(volume)->position();
  test::ok(*play.play,
           {{"cmd", "place"}, {"name", fmt::format("Steal_{}", i + 1)}, {"position", {at.x, 0, at.z}}});
}

/// What a chef has said: each text over its boat, in the frame it appeared.
struct Said {
  std::string text;
  glm::vec4 colour;
  float at;
};

/// Runs frame by frame for `seconds` of game time, noting every new text of a colour's chef.
std::vector<Said> listen(MapPlay& play, const std::string& colour, float seconds) {
  std::vector<Said> said;
  std::vector<eng::Ref<eng::Object>> seen;  // what it said before
  for (eng::Object* o : play.scene().findAll("ChefText_" + colour)) seen.push_back(o->ref());
  for (const float end = gameTime(play) + seconds; gameTime(play) < end;) {
    frames(play, 1);
    for (eng::Object* o : play.scene().findAll("ChefText_" + colour)) {
      if (std::ranges::any_of(seen, [o](const eng::Ref<eng::Object>& r) { return r.get() == o; })) continue;
      seen.push_back(o->ref());
      const auto* label = o->get<eng::FloatingText>();
      said.push_back({label->text(), label->colour, gameTime(play)});
    }
  }
  return said;
}

/// The countdown number of an order's text, "Pizza, Please -> 7 Second"; none for a verdict.
std::optional<int> countdownOf(const std::string& text) {
  for (const char* meal : {"HotDog", "Hamburger", "Pizza"})
    for (int n = 0; n <= 11; ++n)
      if (text == fmt::format("{}, Please -> {} Second", meal, n)) return n;
  return std::nullopt;
}

// An order counts down from 5 to 11 seconds, a number every 1.4 s, and times out 1 s after the 0:
// a point off, the chef's "Bad !" in red, and the next order 3 s later.
TEST(Restaurant, AnOrderCountsDownAndTimesOutIntoTheNext) {
  MapPlay play("Restaurant", 2, 3);
  const float loaded = gameTime(play);
  const std::vector<Said> said = listen(play, "Blue", 40);
  ASSERT_GE(said.size(), 3u);
  EXPECT_NEAR(said[0].at - loaded, 3, 0.05f);  // the first order waits its 3 s too
  const std::optional<int> first = countdownOf(said[0].text);
  ASSERT_TRUE(first) << said[0].text;
  EXPECT_GE(*first, 5);
  EXPECT_LE(*first, 11);
  ASSERT_GE(said.size(), std::size_t(*first) + 3);
  for (int k = 1; k <= *first; ++k) {
    EXPECT_EQ(countdownOf(said[std::size_t(k)].text), *first - k) << said[std::size_t(k)].text;
    EXPECT_NEAR(said[std::size_t(k)].at - said[std::size_t(k) - 1].at, 1.4f, 0.05f);
  }
  const Said& verdict = said[std::size_t(*first) + 1];
  EXPECT_EQ(verdict.text, "Bad !");
  EXPECT_EQ(verdict.colour, glm::vec4(1, 0, 0, 1));
  EXPECT_NEAR(verdict.at - said[std::size_t(*first)].at, 1.4f + 1, 0.05f);
  const Said& next = said[std::size_t(*first) + 2];
  EXPECT_TRUE(countdownOf(next.text)) << next.text;
  EXPECT_NEAR(next.at - verdict.at, 3, 0.05f);
  EXPECT_LE(score(play, 0), -1);
}

// The chef judges the meal by his last order: the right one is a point and "Good !" in green, any
// other a point off and "Bad !" in red, as a timeout; either way a new order follows 3 s later.
// Another colour's boat takes no meal.
TEST(Restaurant, AServedMealIsJudgedByTheLastOrder) {
  struct Case {
    int offset;  // the meal served, from the one ordered
    int points;
    const char* word;
  };
  for (const Case c : {Case{0, 1, "Good !"}, Case{1, -1, "Bad !"}, Case{2, -1, "Bad !"}}) {
    MapPlay play("Restaurant", 2, 5);
    play.run(4);  // the first orders are out
    StealController& blue = player(play, 0);
    const int ordered = blue.chefMealType[0];
    blue.takeMeal((ordered + c.offset) % StealController::kMeals);
    ASSERT_TRUE(blue.isStealGotMoney);
    ASSERT_TRUE(blue.thisMoneyBag->activeSelf());

    placeIn(play, 0, "boatTrigger_Red");  // Red's boat: nothing
    frames(play, 3);
    EXPECT_TRUE(blue.isStealGotMoney) << c.offset;
    EXPECT_EQ(score(play, 0), 0);

    placeIn(play, 0, "boatTrigger_Blue");
    const std::vector<Said> said = listen(play, "Blue", 2.8f);
    EXPECT_EQ(score(play, 0), c.points) << c.offset;
    EXPECT_FALSE(blue.isStealGotMoney);
    EXPECT_FALSE(blue.thisMoneyBag->activeSelf());
    EXPECT_EQ(blue.thisPlayerCurrentMealType, StealController::kNoMeal);
    for (const eng::Ref<eng::Object>& shown : blue.thisDummyMeals) EXPECT_FALSE(shown->activeSelf());
    ASSERT_FALSE(said.empty());
    EXPECT_EQ(said[0].text, c.word);
    EXPECT_EQ(said[0].colour, c.points > 0 ? glm::vec4(0, 1, 0, 1) : glm::vec4(1, 0, 0, 1));
    EXPECT_EQ(said.size(), 1u) << "no new order within 3 s";
    frames(play, 20);
    EXPECT_TRUE(play.scene().find("ChefText_Blue")) << "the next order";
  }
}

// A lost point flashes its badge green like a point, and shows no taunt; the loser's chef says
// the bad word, and the device shakes.
TEST(Restaurant, ALostPointFlashesGreenAndTauntsNobody) {
  MapPlay play("Restaurant", 2, 7);
  play.run(4);
  test::set(*play.play, "currentSelectedHaptic_Status", 0);  // vibration on
  test::ok(*play.play, {{"cmd", "events"}});
  player(play, 1).startCooking_Chef_Neg();
  EXPECT_EQ(score(play, 1), -1);
  EXPECT_EQ(play.match().round.sumoScoreUIObects[1]->get<eng::Label>()->colour, game::kPointFlash);
  EXPECT_EQ(play.match().round.sumoScoreUIObects[1]->get<eng::Label>()->text(), "-1");
  frames(play, 2);
  EXPECT_FALSE(play.scene().find("HudText_Red"));
  const nlohmann::json events = test::ok(*play.play, {{"cmd", "events"}});
  EXPECT_FALSE(events["vibrations"].empty());
  EXPECT_NE(std::ranges::find(events["sounds"], "hurtSound"), events["sounds"].end());
}

// A stall is empty for 3 s after a take, whoever comes next: its meal gives way to a countdown
// of three chalkboards, one a second, and comes back with the flag.
TEST(Restaurant, AStallRefillsForThreeSecondsAfterATake) {
  MapPlay play("Restaurant", 2, 9);
  play.run(4);
  StealController& blue = player(play, 0);
  StealController& red = player(play, 1);
  blue.takeMeal(1);
  ASSERT_EQ(blue.thisPlayerCurrentMealType, 1);
  EXPECT_FALSE(blue.Big_Meals[1]->activeSelf());
  for (int step = 0; step < 3; ++step) {
    for (int k = 0; k < 3; ++k)
      EXPECT_EQ(blue.Big_MealNumbers[1][std::size_t(k)]->activeSelf(), k == step) << step;
    red.takeMeal(1);
    EXPECT_FALSE(red.isStealGotMoney) << step;
    test::ok(*play.play, {{"cmd", "run"}, {"seconds", 1.0 / 1.4}});
  }
  frames(play, 2);
  EXPECT_TRUE(blue.Big_Meals[1]->activeSelf());
  red.takeMeal(1);
  EXPECT_TRUE(red.isStealGotMoney);
  EXPECT_EQ(red.thisPlayerCurrentMealType, 1);
  // Carrying, a player takes no second meal.
  red.takeMeal(2);
  EXPECT_EQ(red.thisPlayerCurrentMealType, 1);
  EXPECT_TRUE(blue.Big_Meals[2]->activeSelf());
}

// Walking into a stall takes its meal, and walking into the player's own boat serves it.
TEST(Restaurant, APlayerWalksAMealFromAStallToItsBoat) {
  MapPlay play("Restaurant", 1, 11);
  play.run(4);
  StealController& blue = player(play, 0);
  auto walk = [&](std::string_view to, auto done) {
    for (int k = 0; k < 240 && !done(); ++k) {
      const glm::vec3 d = play.scene().find(to)->position() - blue.object().position();
      const glm::vec2 stick = glm::normalize(glm::vec2(d.x, d.z));
      test::ok(*play.play, {{"cmd", "stick"}, {"colour", "Blue"}, {"x", stick.x}, {"y", stick.y}});
      frames(play, 5);
    }
  };
  walk("Desk_3", [&] { return blue.isStealGotMoney; });
  ASSERT_TRUE(blue.isStealGotMoney);
  EXPECT_EQ(blue.thisPlayerCurrentMealType, 2);
  EXPECT_TRUE(blue.thisMoneyBagMeals[2]->activeSelf());
  const int before = score(play, 0);
  walk("boatTrigger_Blue", [&] { return !blue.isStealGotMoney; });
  EXPECT_FALSE(blue.isStealGotMoney);
  EXPECT_NE(score(play, 0), before);
}

// One person has all four chefs ordering, for the bots too; two or three people only theirs.
TEST(Restaurant, TheChefsOfThePlayingColoursOrder) {
  for (int people = 1; people <= 4; ++people) {
    MapPlay play("Restaurant", people, 13);
    play.run(4);
    const int chefs = people == 1 ? 4 : people;
    for (int i = 0; i < 4; ++i) {
      const StealController& p = player(play, i);
      EXPECT_EQ(p.isRunning(p.chefSequence()), i < chefs) << people << " people, slot " << i;
      EXPECT_EQ(play.scene().find("Chef_" + p.thisPlayerColor) != nullptr, i < chefs) << people << ", " << i;
    }
  }
}

// The chefs speak the device's language, in the words the game has always used; the Chinese
// variants and any language without a row of its own keep the English ones.
TEST(Restaurant, TheChefsSpeakTheDeviceLanguage) {
  struct Case {
    const char* language;
    const char* hamburger;
    const char* hotDog;
    const char* please;
  };
  for (const Case c :
       {Case{"es", "Hamburguesa", "Perros calientes", ", Por favor"},
        Case{"pt-BR", "Hamburger", "Cachorro quente", ", Por favor"}, Case{"zh", "汉堡包", "热狗", ", 请"},
        Case{"zh-Hans", "Hamburger", "HotDog", ", Please"}, Case{"ja", "Hamburger", "HotDog", ", Please"}}) {
    playtest::Options options;
    options.scene = "Restaurant";
    options.language = c.language;
    playtest::Playtest play(options);
    test::ok(play, {{"cmd", "run"}, {"frames", 2}});
    const auto& p =
        dynamic_cast<const StealController&>(*game::gameControllerOf(play.engine().scene())->older.slots[0]);
    EXPECT_EQ(p.hamburgerText, c.hamburger) << c.language;
    EXPECT_EQ(p.hotDogText, c.hotDog) << c.language;
    EXPECT_EQ(p.pleaseText, c.please) << c.language;
  }
}

// Once the game is over nothing is judged: a served meal stays carried (its number alone goes),
// a running countdown ends without a verdict, and no chef orders again.
TEST(Restaurant, AfterTheEndNothingIsJudged) {
  MapPlay play("Restaurant", 4, 15);
  play.run(4);
  StealController& blue = player(play, 0);
  blue.takeMeal(0);
  play.match().gameOver.stealGameOver = true;
  placeIn(play, 0, "boatTrigger_Blue");
  frames(play, 3);
  EXPECT_TRUE(blue.isStealGotMoney);
  EXPECT_EQ(blue.thisPlayerCurrentMealType, StealController::kNoMeal);
  const std::array<int, 4> before = play.match().older.steal_Score;
  const std::vector<Said> said = listen(play, "Red", 25);
  EXPECT_EQ(play.match().older.steal_Score, before);
  for (const Said& s : said) EXPECT_TRUE(countdownOf(s.text)) << s.text;
  for (int i = 0; i < 4; ++i) EXPECT_FALSE(player(play, i).isRunning(player(play, i).chefSequence())) << i;
}

}  // namespace
}  // namespace scenes
