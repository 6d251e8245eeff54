// The nine courses as they are raced: a bot gets round each in time while Blue stands idle, Blue
// can win by the stick, and holding the stick up is not enough from the third course on.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "scenes/courses/course_fixture.h"

namespace scenes {
namespace {

using test::CourseRace;
using test::ok;

#if defined(__SANITIZE_ADDRESS__) || !defined(NDEBUG)
// Unoptimised or under the sanitizers every race is slow: the first course and the last, once.
constexpr int kSeeds = 1;
constexpr int kEnoughOf = 1;
const std::vector<int> kCourses{1, 9};
#else
constexpr int kSeeds = 10;
constexpr int kEnoughOf = 9;
const std::vector<int> kCourses{1, 2, 3, 4, 5, 6, 7, 8, 9};
#endif

constexpr double kQuickest = 25, kSlowest = 70;  // real seconds a bot takes, from GO

// One test a course, so that the courses race side by side.
class Courses : public ::testing::TestWithParam<int> {};

TEST_P(Courses, ABotFinishesInTimeWhileBlueStandsIdle) {
  const int course = GetParam();
  int inTime = 0;
  std::vector<std::string> times;
  for (int seed = 1; seed <= kSeeds; ++seed) {
    CourseRace race(course, seed);
    const double t = race.raceUntilWon(kSlowest + 1);
    const bool botWon = !race.winner().empty() && race.winner() != "Blue";
    if (botWon && t >= kQuickest && t <= kSlowest) ++inTime;
    times.push_back(fmt::format("{}:{}", race.winner().empty() ? "none" : race.winner(), t));
    // Cannon balls and effects come and go; the count stays bounded.
    EXPECT_LT(race.mostObjects, race.objectsAtGo + 150) << course << " " << seed;
    EXPECT_TRUE(race.warnings.empty()) << course << " " << seed << " " << race.warnings.front();
  }
  EXPECT_GE(inTime, kEnoughOf) << "course " << course << ": " << fmt::format("{}", fmt::join(times, " "));
}

TEST_P(Courses, BlueCanWinByTheStickAlone) {
  const int course = GetParam();
  // Hazards and bots knock Blue about by chance: one win in three races shows it can be done.
  std::vector<std::string> results;
  for (int seed = 1; seed <= 3; ++seed) {
    CourseRace race(course, seed);
    // The bots crowd the start and grab at whoever is near: Blue lets them run off first.
    race.steerBlueAlongThePath();
    race.steerFrom = 1.5;
    const double t = race.raceUntilWon(90, 0.2);
    results.push_back(fmt::format("{}:{}", race.winner(), t));
    if (race.winner() == "Blue") break;
  }
  EXPECT_EQ(results.back().substr(0, 4), "Blue")
      << "course " << course << ": " << fmt::format("{}", fmt::join(results, " "));
}

TEST_P(Courses, HoldingTheStickUpWinsNoneFromTheThirdOn) {
  const int course = GetParam();
  if (course < 3) GTEST_SKIP() << "the first two may be won so";
  CourseRace race(course, 1);
  ok(*race.play, {{"cmd", "stick"}, {"colour", "Blue"}, {"x", 0}, {"y", 1}});
  race.raceUntilWon(90);
  EXPECT_NE(race.winner(), "Blue") << "course " << course;
}

INSTANTIATE_TEST_SUITE_P(EachCourse, Courses, ::testing::ValuesIn(kCourses),
                         [](const ::testing::TestParamInfo<int>& info) {
                           return fmt::format("Course{}", info.param);
                         });

}  // namespace
}  // namespace scenes
