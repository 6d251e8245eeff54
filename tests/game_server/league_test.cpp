// The world-cup league's requests and the cross-promotion request, answered by the same stand-in.
#include <set>

#include "stand_in.h"

namespace {

using test::Json;
using test::StandIn;

// Each test starts its own server, sends it requests over HTTP and checks the JSON that comes
// back. League replies are arrays read by position: a country is name then code, a table row is
// name then points, and the points are text that must be converted. This lookup therefore goes by
// country name, not code, and gives -1 when no row matches. The match tests depend on the server's
// clock, which they move on with passTime(), so the order of requests matters there.
int pointsOf(const Json& table, std::string_view name) {
  for (const Json& row : table) {
    if (row[0] == name) return std::stoi(row[1].get<std::string>());
  }
  return -1;
}

TEST(League, FortyEightCountriesByCodeAndTheirTable) {
  StandIn server;
  const Json countries = server.get("/export.php?countries");
  ASSERT_EQ(countries.size(), 48u);
  std::set<std::string> codes;
  for (const Json& country : countries) {
    ASSERT_TRUE(country[0].is_string() && country[1].is_string()) << country;
    const std::string code = country[1];
    EXPECT_TRUE(code.size() == 3 &&
                std::all_of(code.begin(), code.end(), [](char c) { return c >= 'A' && c <= 'Z'; }))
        << code;
    codes.insert(code);
  }
  EXPECT_EQ(codes.size(), 48u);
  for (const char* party : {"NED", "GER", "TUR", "FRA", "GBR", "ESP", "POR", "RUS", "ITA", "CHN", "KOR",
                            "MAR", "BRA", "JPN", "ARG", "SWE"}) {
    EXPECT_TRUE(codes.count(party)) << party << ": the party game's flags serve these";
  }

  const Json table = server.get("/export.php?league");
  ASSERT_EQ(table.size(), 48u);
  for (std::size_t i = 1; i < table.size(); ++i) {
    // Compared as numbers, since as text "9" would rank above "10". Equal points may stand next to
    // each other.
    EXPECT_GE(std::stoi(table[i - 1][1].get<std::string>()), std::stoi(table[i][1].get<std::string>()));
  }
  EXPECT_EQ(server.get("/export.php?nothing_of_the_sort"), Json::array({"unknown request"}));
}

TEST(League, ASessionsScoreIsRecordedOnce) {
  StandIn server;
  const Json session = server.get("/export.php?start_match");
  ASSERT_EQ(session.size(), 1u);
  ASSERT_TRUE(session[0].is_string());
  EXPECT_NE(server.get("/export.php?start_match"), session) << "each match its own session";
  const std::string id = session[0];
  // The table may already hold points for the team, so the result is checked as a difference from
  // this value.
  const int before = pointsOf(server.get("/export.php?league"), "Brazil");

  struct Case {
    std::string form;
    const char* answer;
  };
  // The order matters: the first three reports are refused and must leave the session open, so the
  // fourth can still be saved. The fifth repeats it exactly and is refused because the session is
  // used up.
  const Case cases[] = {
      {"team=XYZ&score=1-3&sess_id=" + id, "unknown team"},
      {"team=BRA&score=three&sess_id=" + id, "bad score"},
      {"team=BRA&score=1-3&sess_id=nope", "unknown session"},
      {"team=BRA&score=1-3&sess_id=" + id, "score saved"},  // the computer 1, the player 3: a win
      {"team=BRA&score=1-3&sess_id=" + id, "session already reported"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(server.postForm("/import.php?send_score", c.form)[0], c.answer) << c.form;
  EXPECT_EQ(pointsOf(server.get("/export.php?league"), "Brazil"), before + 3);
  EXPECT_EQ(server.get("/import.php?send_score")[0], "send_score is a form POST");
}

TEST(League, TheMatchOfTheDayFollowsTheClock) {
  StandIn server;  // 10:00, before the day's first kick-off at 12:00
  // The reply holds the opponent, the team, the kick-off time and a flag that turns from 0 to 1
  // once the match is over.
  const Json now = server.get("/export.php?now_playing&team=BRA");
  ASSERT_EQ(now.size(), 4u);
  EXPECT_EQ(now[1], "BRA");
  EXPECT_EQ(now[3], 0);
  EXPECT_TRUE(now[3].is_number_integer());
  EXPECT_EQ(now[2].get<std::string>().substr(0, 10), "2026-05-04");

  const Json coming = server.get("/export.php?my_matches&team=BRA");
  ASSERT_EQ(coming.size(), 7u);
  EXPECT_EQ(coming[0][0], now[0]);
  for (std::size_t i = 0; i < coming.size(); ++i) {
    EXPECT_EQ(coming[i][1], "BRA");
    EXPECT_NE(coming[i][0], "BRA");
    if (i > 0) {
      // The times start with year, month and day at fixed width, so comparing them as text also
      // orders them in time.
      EXPECT_LT(coming[i - 1][2].get<std::string>(), coming[i][2].get<std::string>());
    }
  }

  server.passTime(std::chrono::hours(13));  // 23:00: every match of the day is over
  const Json later = server.get("/export.php?now_playing&team=BRA");
  EXPECT_EQ(later[3], 1);
  // The list was fetched before the clock moved, so its second entry is now the next match.
  EXPECT_EQ(later[0], coming[1][0]) << "tomorrow's opponent";
  EXPECT_EQ(later[2], coming[1][2]);
  EXPECT_EQ(server.get("/export.php?now_playing&team=MainObj"), Json::array());

  // A day at a time, the team meets each of the 47 others once.
  std::set<std::string> met;
  for (int day = 0; day < 47; ++day) {
    server.passTime(std::chrono::days(1));
    met.insert(server.get("/export.php?my_matches&team=BRA")[0][0].get<std::string>());
  }
  // The set drops repeats, so 47 names from 47 days means that no opponent came twice.
  EXPECT_EQ(met.size(), 47u);
}

TEST(Promotion, AGameOfOursWithAPictureThatTheServerServes) {
  StandIn server;
  for (const char* device : {"android", "ios"}) {
    const Json reply = server.get(std::string("/games/Ormalune/export/oyun_reklam?device=") + device);
    EXPECT_EQ(reply["status"], "1");
    EXPECT_TRUE(reply["game_name"].is_string());
    EXPECT_TRUE(reply["link"].get<std::string>().starts_with("https://")) << reply;
    const std::string picture = reply["img_land"];
    const std::string here = "http://127.0.0.1:" + std::to_string(server.port());
    ASSERT_TRUE(picture.starts_with(here + "/")) << picture;

    std::string type;
    const std::string png = server.fetch(picture.substr(here.size()), &type);
    EXPECT_EQ(type, "image/png");
    // The height is read from bytes 20 to 23, so a shorter file would be read past its end.
    ASSERT_GT(png.size(), 24u);
    EXPECT_EQ(png.substr(0, 8), "\x89PNG\r\n\x1a\n");
    // Joins four bytes, highest first. Each goes through uint8_t because a plain char may be
    // signed: 640 is stored as 00 00 02 80, and 80 taken as negative would spoil the sum 512 +
    // 128.
    const auto big = [&](std::size_t at) {
      return (unsigned(std::uint8_t(png[at])) << 24) | (unsigned(std::uint8_t(png[at + 1])) << 16) |
             (unsigned(std::uint8_t(png[at + 2])) << 8) | unsigned(std::uint8_t(png[at + 3]));
    };
    EXPECT_EQ(big(16), 640u);  // the header's width and height: a landscape banner
    EXPECT_EQ(big(20), 320u);
  }
  // An unknown device and a missing one are both answered with status "0", as text like the "1"
  // above.
  EXPECT_EQ(server.get("/games/Ormalune/export/oyun_reklam?device=linux")["status"], "0");
  EXPECT_EQ(server.get("/games/Ormalune/export/oyun_reklam")["status"], "0");
}

}  // namespace
