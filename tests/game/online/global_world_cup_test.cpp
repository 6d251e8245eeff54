// The world-cup league's client in the soccer scene, against a league server stubbed on the
// loopback address: the countries and the table it reads, the codes it refuses, replies that fail
// or stop short, the chosen country's match, the score report as a form, and the panel's controls
// and Back rows.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <fstream>
#include <functional>
#include <memory>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>

#include <fmt/format.h>
#include <spdlog/sinks/ostream_sink.h>
#include <spdlog/spdlog.h>

#include "engine/platform/http.h"
#include "engine/platform/local_http_server.h"
#include "engine/platform/store.h"
#include "engine/platform/temp_folder.h"
#include "engine/scene/object.h"
#include "engine/ui/controls.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "online/global_world_cup.h"
#include "online/league_countries.h"
#include "playtest/playtest.h"
#include "soccer/main_script.h"

namespace online {
namespace {

using namespace std::chrono;
using nlohmann::json;
using test::LocalHttpServer;

/// What the stub answers to one league request; `nullopt` asks the default.
using Route = std::function<std::optional<LocalHttpServer::Answer>(const test::SeenRequest&)>;

// A braced list becomes a JSON array, so jsonReply({"recorded"}) sends ["recorded"], the array
// form the league uses in its replies.
LocalHttpServer::Answer jsonReply(const json& body) { return {LocalHttpServer::reply(200, body.dump())}; }

// Gives [name, code] pairs in the league's own order. Starting from an array matters: push_back
// with two strings then adds a pair, where on an object it would set a key.
json allCountries() {
  json out = json::array();
  for (const LeagueCountry& c : leagueCountries()) out.push_back({std::string(c.name), std::string(c.code)});
  return out;
}

// Gives [code, points] pairs with points falling from 100, so three rows have 100, 99 and 98. The
// codes come from the league's list, so rows must not exceed its length.
json table(std::size_t rows) {
  json out = json::array();
  for (std::size_t i = 0; i < rows; ++i)
    out.push_back({std::string(leagueCountries()[i].code), int(100 - i)});
  return out;
}

/// The league as the stand-in keeps it: every request answered, unless `route` answers first.
LocalHttpServer::Answer leagueServer(const test::SeenRequest& r, const Route& route) {
  // A route that returns nullopt passes the request on, so a test can replace one reply and keep
  // the others.
  if (route)
    if (std::optional<LocalHttpServer::Answer> a = route(r)) return *a;
  if (r.target == "/export.php?countries") return jsonReply(allCountries());
  if (r.target == "/export.php?league") return jsonReply(table(48));
  if (r.target == "/export.php?start_match") return jsonReply({"sess-7f3a"});
  // The order is opponent, own team, time and a number: 0 when the match is today, 1 when the next
  // one is tomorrow. The client refuses other values.
  if (r.target.starts_with("/export.php?now_playing&team=")) return jsonReply({"BRA", "TUR", "20:00", 0});
  if (r.target.starts_with("/export.php?my_matches&team=")) {
    json fixture = json::array();
    // Seven opponents, taken from indexes 20 to 26 of the country list.
    for (int i = 0; i < 7; ++i)
      fixture.push_back({std::string(leagueCountries()[i + 20].code), "TUR", "20:00"});
    return jsonReply(fixture);
  }
  if (r.target == "/import.php?send_score") return jsonReply({"recorded"});
  // The reachability probe of "/" ends here too, as no branch above matches it.
  return {LocalHttpServer::reply(404, "")};
}

class League {
 public:
  explicit League(Route route = {}, bool addressed = true)
      : server_([this](const test::SeenRequest& r) {
          // Held while the reply is made, so route() cannot replace the function in the middle of
          // a call.
          std::lock_guard lock(mutex_);
          return leagueServer(r, route_);
        }) {
    // The server is already listening, but its client is made further down, so no request can meet
    // a route half set.
    route_ = std::move(route);
    const std::string base = addressed ? server_.url("") : std::string();
    // The stream is a temporary and closes at the end of this statement, so the file is complete
    // before the playtest below reads it. Without an address both servers count as not set.
    std::ofstream(folder_ / "config.json") << json{{"leagueServer", base}, {"gameServer", base}}.dump();
    playtest::Options options;
    options.config = folder_ / "config.json";
    play = std::make_unique<playtest::Playtest>(std::move(options));
  }
  /// The soccer scene, with the store as a save left it.
  void load(const json& keys = json::object()) {
    // Not the scene's first start, whose daily reward would cover the menu.
    play->handle({{"cmd", "set"}, {"key", "firstStartStatus"}, {"value", 1}});
    // Written before the scene loads, because the scene reads them as it starts. Keys not named
    // here keep their values, so a second load() acts as a restart with the same save.
    for (const auto& [key, value] : keys.items())
      play->handle({{"cmd", "set"}, {"key", key}, {"value", value}});
    play->handle({{"cmd", "load"}, {"scene", "soccer_2v2"}});
    run(0.5);
  }
  void route(Route route) {
    std::lock_guard lock(mutex_);
    route_ = std::move(route);
  }
  void run(double seconds) { play->handle({{"cmd", "run"}, {"seconds", seconds}}); }
  /// Plays on until `done` holds, or 10 s of real time have gone.
  void playUntil(const std::function<bool()>& done) {
    // The limit is in real time because the server answers in real time, however fast the game
    // runs. Running out is not reported here; the checks after the call fail instead.
    const auto until = steady_clock::now() + seconds(10);
    while (!done() && steady_clock::now() < until) {
      run(0.05);
      // Leaves the server's thread real time to answer between the short steps of the game.
      std::this_thread::sleep_for(milliseconds(5));
    }
  }
  /// Plays until every request asked for so far has been answered and handled.
  void settle() {
    // The first run lets the game send what it is about to ask for, or the count in flight could
    // be 0 too early. The last one lets it act on the replies.
    run(0.1);
    playUntil([&] { return play->engine().http().inFlight() == 0; });
    run(0.1);
  }
  std::size_t asked(std::string_view prefix) const {
    std::size_t n = 0;
    for (const test::SeenRequest& r : server_.requests()) n += r.target.starts_with(prefix);
    return n;
  }
  /// What the league asked; the online client's reachability probe of the same address ("/") is
  /// not the league's.
  std::vector<test::SeenRequest> requests() const {
    // A copy, so dropping the probe's requests leaves the server's own list as it was.
    std::vector<test::SeenRequest> seen = server_.requests();
    std::erase_if(seen, [](const test::SeenRequest& r) { return r.target == "/"; });
    return seen;
  }
  json press(const std::string& calls, const std::string& argument = {}) {
    json command{{"cmd", "press"}, {"calls", calls}};
    if (!argument.empty()) command["argument"] = argument;
    json answer = play->handle(command);
    EXPECT_TRUE(answer.value("ok", false)) << command.dump() << " -> " << answer.dump();
    // Half a second for panels to move and for buttons to change before the caller looks at them.
    run(0.5);
    return answer;
  }
  bool pressable(const std::string& calls) {
    const json all = play->handle({{"cmd", "buttons"}});
    // A button may have several calls, so each list is searched, and one match is enough.
    for (const json& b : all["buttons"])
      for (const json& c : b["calls"])
        if (c == calls) return true;
    return false;
  }
  globalWorldCup& cup() { return *globalWorldCup::of(play->engine().scene()); }
  game::MainScript& hub() { return *game::MainScript::of(play->engine().scene()); }
  eng::Store& store() { return play->engine().store(); }
  std::string text(const eng::Ref<eng::Object>& label) { return label->get<eng::Label>()->text(); }
  std::string sprite(const eng::Ref<eng::Object>& o) { return o->get<eng::Sprite>()->spriteName; }
  // The buttons stand in rows of eight: k = 9 is row 1, column 1, and k = 47 is row 5, column 7.
  eng::Object& button(int k) { return *cup().countryButtons[std::size_t(k / 8)][std::size_t(k % 8)]; }
  std::string fixtureText(const char* child) {
    return cup().fullFixtureWidget->findChild(child)->get<eng::Label>()->text();
  }

  std::unique_ptr<playtest::Playtest> play;

 private:
  ::test::TempFolder folder_;
  std::mutex mutex_;
  Route route_;
  // Declared last, so it is built after the mutex and route that its handler uses and destroyed
  // before them.
  LocalHttpServer server_;
};

// Counts line ends, not rows: ten rows that each end in a newline give 10, and so do eleven rows
// with none after the last.
int lines(const std::string& text) { return int(std::count(text.begin(), text.end(), '\n')); }

TEST(WorldCupLeague, TheCountriesAndTheTableFillThePanelWhenTheSceneStarts) {
  League l;
  l.load();
  l.settle();
  globalWorldCup& cup = l.cup();
  ASSERT_EQ(cup.countriesIOC.size(), 48u);
  EXPECT_EQ(cup.countries[2], "Turkey");
  // The first button, one from the second row, and the last of the 48.
  for (int k : {0, 9, 47}) {
    SCOPED_TRACE(k);
    const std::string code(leagueCountries()[std::size_t(k)].code);
    EXPECT_TRUE(l.button(k).activeSelf());
    EXPECT_EQ(l.button(k).findChild("CountryName")->get<eng::Label>()->text(), code);
    EXPECT_EQ(l.button(k).findChild("Sprite")->get<eng::Sprite>()->spriteName, leagueFlagSprite(code));
    EXPECT_EQ(l.button(k).name(), fmt::format("countryButton{}", k + 1));  // the code is kept, not named
    EXPECT_NE(leagueFlagSprite(code), "flag_unknown");
  }
  ASSERT_EQ(cup.scoreBoardCountryNames.size(), 48u);
  // The points arrive as a number and are kept as text.
  EXPECT_EQ(cup.scoreBoardCountryScores[1], "99");
  const std::string top = l.text(cup.top10List);
  EXPECT_EQ(lines(top), 10);
  EXPECT_TRUE(top.starts_with("1. NED\n2. GER\n"));
  EXPECT_TRUE(top.ends_with("10. CHN\n"));
  // This list has eleven rows and no newline at the end, unlike the top ten, which ends with one.
  EXPECT_EQ(l.fixtureText("Table"),
            "1. NED\n2. GER\n3. TUR\n4. FRA\n5. GBR\n6. ESP\n7. POR\n8. RUS\n9. ITA\n"
            "10. CHN\n11. KOR");
  EXPECT_EQ(lines(l.fixtureText("Points")), 10);
  // The eleventh row is index 10, so its points are 100 - 10 = 90.
  EXPECT_TRUE(l.fixtureText("Points").ends_with("90"));
  // Out of the league, only these two are asked.
  EXPECT_EQ(l.requests().size(), 2u);
}

TEST(WorldCupLeague, OnlyLeagueCodesAreTakenAndTheyNameNoObject) {
  League l([](const test::SeenRequest& r) -> std::optional<LocalHttpServer::Answer> {
    if (r.target != "/export.php?countries") return std::nullopt;
    return jsonReply(json::array({{"Hub", "MainObj"},
                                  {"Lower", "tur"},
                                  {"Markup", "[ff0000]X[-]"},
                                  {"Long", "TURK"},
                                  {"Unknown", "XYZ"},
                                  {"Turkey", "TUR"},
                                  {"Path", "../"},
                                  {"Brazil", "BRA"}}));
  });
  l.load();
  l.settle();
  // The two valid codes close up to indexes 0 and 1, and the names are dropped with their codes,
  // so both lists stay in step.
  EXPECT_EQ(l.cup().countriesIOC, (std::vector<std::string>{"TUR", "BRA"}));
  EXPECT_EQ(l.cup().countries, (std::vector<std::string>{"Turkey", "Brazil"}));
  EXPECT_EQ(l.button(0).findChild("CountryName")->get<eng::Label>()->text(), "TUR");
  EXPECT_FALSE(l.button(2).activeSelf());
  // The hub is still the one object of its name, and still found.
  EXPECT_EQ(l.play->engine().scene().find("MainObj"), &l.hub().object());
  // A refused code cannot be chosen either.
  l.cup().chooseCountry("MainObj");
  l.cup().joinLeague("[ff0000]");
  EXPECT_EQ(l.store().getString("currentCountryIOC"), "");
}

TEST(WorldCupLeague, AFailedReplyChangesNothingAndAShortOneIsUsedAsFarAsItGoes) {
  struct Case {
    const char* what;
    LocalHttpServer::Answer answer;
  };
  // One of each way a reply can fail: by status, by syntax, by being empty, by shape, by the kind
  // of its values, and by the connection closing without a reply.
  const Case failures[] = {
      {"an error", {LocalHttpServer::reply(500, "[]")}},
      {"not JSON", {LocalHttpServer::reply(200, "<html>busy</html>")}},
      {"an empty array", jsonReply(json::array())},
      {"an object", jsonReply(json{{"status", 1}})},
      {"the wrong kinds", jsonReply(json::array({json::array({1.5, json::object()}), json::array({"x"})}))},
      {"a closed connection", {""}},
  };
  for (const Case& c : failures) {
    SCOPED_TRACE(c.what);
    League l;
    // Being in the league makes the client fetch the match, the fixture and the session as well,
    // so each of these replies can be tested.
    l.load({{"isInTheCup", 1}, {"currentCountryIOC", "TUR"}});
    l.settle();
    ASSERT_EQ(l.cup().countriesIOC.size(), 48u);
    // Taken after a good load, so the checks below compare with real values and not with blanks.
    const std::string status = l.text(l.cup().yourStatusBar), top = l.text(l.cup().top10List);
    const std::string session = l.store().getString("sessionID");
    // Answers every request from here on, whichever one it is. Holding c by reference works
    // because the case list outlives this League.
    l.route([&c](const test::SeenRequest&) { return c.answer; });
    l.cup().getAllData();
    l.settle();
    EXPECT_EQ(l.cup().scoreBoardCountryNames.size(), 48u);
    EXPECT_EQ(l.cup().todayFixtureMyOpponents.size(), 7u);
    EXPECT_EQ(l.text(l.cup().top10List), top);
    EXPECT_EQ(l.text(l.cup().yourStatusBar), status);
    EXPECT_EQ(l.store().getString("sessionID"), session);
    EXPECT_EQ(l.cup().currentMatchInfo.size(), 3u);
  }

  // Short: five countries, three rows of the table, two matches of the fixture.
  League l([](const test::SeenRequest& r) -> std::optional<LocalHttpServer::Answer> {
    json countries = allCountries();
    // Building from two iterators gives a new array of the first five pairs.
    if (r.target == "/export.php?countries") return jsonReply(json(countries.begin(), countries.begin() + 5));
    if (r.target == "/export.php?league") {
      // Three good rows come before the one without points. The POR row after it is well formed,
      // yet it must not appear, since reading stops at the first bad row.
      json t = table(3);
      t.push_back(json::array({"ESP"}));  // stops the reading here
      t.push_back(json::array({"POR", 1}));
      return jsonReply(t);
    }
    if (r.target.starts_with("/export.php?my_matches"))
      return jsonReply(json::array({{"BRA", "TUR", "20:00"}, {"ARG", "TUR", "21:00"}}));
    return std::nullopt;
  });
  l.load({{"isInTheCup", 1}, {"currentCountryIOC", "TUR"}});
  l.settle();
  EXPECT_EQ(l.cup().countriesIOC.size(), 5u);
  EXPECT_TRUE(l.button(4).activeSelf());
  EXPECT_FALSE(l.button(5).activeSelf());
  EXPECT_EQ(l.text(l.cup().top10List), "1. NED\n2. GER\n3. TUR\n");
  EXPECT_EQ(l.fixtureText("Points"), "100\n99\n98");
  EXPECT_EQ(l.cup().todayFixtureMyTeam, (std::vector<std::string>{"TUR", "TUR"}));
  EXPECT_EQ(l.cup().todayFixtureMyMatchTimes, (std::vector<std::string>{"20:00", "21:00"}));
}

/// Everything the game logs while it lives, at every level.
class LogListener {
 public:
  // The old level is kept before everything is let through, so the destructor can put it back for
  // the tests that follow.
  LogListener() : level_(spdlog::default_logger()->level()) {
    spdlog::default_logger()->sinks().push_back(std::make_shared<spdlog::sinks::ostream_sink_mt>(log_));
    spdlog::set_level(spdlog::level::trace);
  }
  ~LogListener() {
    // Takes off the last sink, which is this one as long as nothing added another after it. It
    // must go before log_ does, since the sink writes into that stream.
    spdlog::default_logger()->sinks().pop_back();
    spdlog::set_level(level_);
  }
  std::string text() const { return log_.str(); }

 private:
  std::ostringstream log_;
  spdlog::level::level_enum level_;
};

TEST(WorldCupLeague, TheChosenCountrysMatchShowsItsFlagsAndTheSessionIsKeptOutOfTheLog) {
  // Made before the League and so destroyed after it, which lets it hear loading, joining and
  // every refresh.
  LogListener log;

  League l;
  l.load();
  l.settle();
  l.press("openWorldCupPanel");
  ASSERT_TRUE(l.pressable("chooseCountry"));  // the first opening offers the choice
  l.press("chooseCountry", "TUR");
  EXPECT_EQ(l.store().getString("currentCountryIOC"), "TUR");
  EXPECT_EQ(l.sprite(l.cup().yourCountryButton->findChild("Sprite")->ref()), "flag_TUR");
  l.press("joinToCup");
  l.settle();
  EXPECT_EQ(l.store().getInt("isInTheCup"), 1);
  // Joining asks for the match once; the loading before it did not, as the player was not yet in
  // the league.
  EXPECT_EQ(l.asked("/export.php?now_playing&team=TUR"), 1u);
  EXPECT_EQ(l.asked("/export.php?my_matches&team=TUR"), 1u);
  globalWorldCup& cup = l.cup();
  // The reply names the opponent first, but the panel shows the player's own team first.
  EXPECT_EQ(l.text(cup.yourStatusBar), "TUR Vs. BRA\n20:00");
  EXPECT_EQ(l.text(cup.currentCountryName), "TUR");
  EXPECT_EQ(l.text(cup.opponentCountryName), "BRA");
  EXPECT_EQ(l.text(cup.currentMatchTimeonMenu), "20:00");
  EXPECT_EQ(l.sprite(cup.currentCountryFlag), "flag_TUR");
  EXPECT_EQ(l.sprite(cup.opponentCountryFlag), "flag_BRA");
  EXPECT_EQ(cup.getOpponentTeam(), "BRA");
  // The number in the reply is turned round: 0, a match today, is stored as 1.
  EXPECT_EQ(l.store().getInt("isTodayMatchAvailable"), 1);
  EXPECT_EQ(l.store().getString("sessionID"), "sess-7f3a");
  EXPECT_EQ(cup.todayFixtureMyOpponents.size(), 7u);

  // No match left today; then an opponent that names no flag, and a flag of another kind.
  l.route([](const test::SeenRequest& r) -> std::optional<LocalHttpServer::Answer> {
    if (r.target.starts_with("/export.php?now_playing")) return jsonReply({"ARG", "TUR", "18:30", 1});
    return std::nullopt;
  });
  cup.getAllData();
  l.settle();
  EXPECT_EQ(l.text(cup.yourStatusBar), "You're next match is tomorrow Vs. ARG");
  EXPECT_EQ(l.text(cup.currentMatchTimeonMenu), "You have not more match today. Your next match is : 18:30");
  EXPECT_EQ(l.store().getInt("isTodayMatchAvailable"), 0);
  // The first reply is a match with an odd opponent. The second has 0.0 where a whole number is
  // needed and the third a 2, so both must leave the first one showing; had either been taken, the
  // opponent would read KOR.
  for (const json& reply : {json{"[ff0000]Hub", "TUR", "19:00", 0}, json{"KOR", "TUR", "19:00", 0.0},
                            json{"KOR", "TUR", "19:00", 2}}) {
    SCOPED_TRACE(reply.dump());
    // The reply is captured by copy because the route stays set after the loop and its list have
    // gone.
    l.route([reply](const test::SeenRequest& r) -> std::optional<LocalHttpServer::Answer> {
      if (r.target.starts_with("/export.php?now_playing")) return jsonReply(reply);
      return std::nullopt;
    });
    cup.getAllData();
    l.settle();
  }
  // Only the first was a match: its opponent shown as sent, with the plain flag.
  EXPECT_EQ(l.text(cup.opponentCountryName), "[ff0000]Hub");
  EXPECT_FALSE(cup.opponentCountryName->get<eng::Label>()->markup);
  EXPECT_EQ(l.sprite(cup.opponentCountryFlag), "flag_unknown");
  EXPECT_EQ(l.text(cup.currentMatchTimeonMenu), "19:00");

  // Shows that the listener really received the game's messages, without which the next check
  // would pass on an empty log.
  EXPECT_NE(log.text().find("u r in bro"), std::string::npos);  // the log was listened to
  EXPECT_EQ(log.text().find("sess-7f3a"), std::string::npos);
}

TEST(WorldCupLeague, TheScoreIsReportedAsAForm) {
  League l;
  l.load({{"isInTheCup", 1}, {"currentCountryIOC", "TUR"}});
  // The session id must have arrived before the score is sent, since the report carries it.
  l.settle();
  l.cup().sendScore(2, 3);
  l.settle();
  const std::vector<test::SeenRequest> seen = l.requests();
  const auto report = std::find_if(seen.begin(), seen.end(), [](const test::SeenRequest& r) {
    return r.target == "/import.php?send_score";
  });
  ASSERT_NE(report, seen.end());
  EXPECT_EQ(report->method, "POST");
  EXPECT_NE(report->head.find("application/x-www-form-urlencoded"), std::string::npos);
  // The score is the two numbers in the order they were given, and the team is the chosen
  // country's code.
  EXPECT_EQ(report->body, "score=2-3&sess_id=sess-7f3a&team=TUR");
}

TEST(WorldCupLeague, JoiningLeavingAndRefreshingLockTheirControlsAndTheEndlessSwitch) {
  League l;
  // Starts with a country chosen and the first opening already used, but outside the league and
  // with the endless mode on.
  l.load({{"endlessToggleStatus", 1}, {"firstTimeChoose", 1}, {"currentCountryIOC", "BRA"}});
  l.settle();
  l.press("openWorldCupPanel");
  EXPECT_FALSE(l.pressable("chooseCountry"));  // offered on the first opening only
  EXPECT_FALSE(l.pressable("leaveToCup"));
  EXPECT_FALSE(l.pressable("refreshAllLists"));
  l.press("joinToCup");
  l.settle();
  // Joining turns the endless mode off, in the store as well as in the running scene.
  EXPECT_EQ(l.store().getInt("endlessToggleStatus"), 0);
  EXPECT_FALSE(l.hub().mode.endlessMode);
  EXPECT_FALSE(l.pressable("joinToCup"));
  EXPECT_FALSE(l.pressable("chooseCountryPanelOpen"));
  const std::size_t asked = l.requests().size();
  l.cup().joinToCup();  // a second join does nothing
  l.settle();
  EXPECT_EQ(l.requests().size(), asked);

  l.press("refreshAllLists");
  EXPECT_FALSE(l.pressable("refreshAllLists"));
  // The press has already run 0.5 s, so this looks at 5.5 s, with the button still locked, and the
  // next at 11.5 s, when it must be free again.
  l.run(5);
  EXPECT_FALSE(l.pressable("refreshAllLists"));
  l.run(6);
  EXPECT_TRUE(l.pressable("refreshAllLists"));
  l.settle();
  EXPECT_EQ(l.requests().size(), asked);  // refreshing fetches nothing

  l.press("leaveToCup");
  EXPECT_EQ(l.store().getInt("isInTheCup"), 0);
  EXPECT_EQ(l.text(l.cup().yourStatusBar), "Choose Your Team !");
  EXPECT_TRUE(l.pressable("joinToCup"));
  EXPECT_TRUE(l.pressable("chooseCountryPanelOpen"));
  l.press("joinToCup");  // joining again fetches the match data again
  l.settle();
  // One from each join; the second join before leaving added none.
  EXPECT_EQ(l.asked("/export.php?now_playing&team=BRA"), 2u);
  // The endless switch is locked while in the league: after a restart too.
  l.load();
  l.settle();
  l.press("settingsMenuIn");
  EXPECT_FALSE(l.pressable("endlessToggleFunction"));
  // Shows that the settings menu is open, so the missing endless switch is locked and not merely
  // out of sight.
  EXPECT_TRUE(l.pressable("musicToggleFunction"));
}

TEST(WorldCupLeague, BackClosesTheChoiceThenThePanelAndJoiningWithoutACountryAsksForOne) {
  League l;
  l.load();
  l.settle();
  l.press("openWorldCupPanel");
  EXPECT_TRUE(l.hub().panels.worldCupOpenFlag && l.hub().panels.chooseTeamOpenFlag);
  l.press("chooseCountryPanelClose");
  // Joining leads back to the choice, so the Back presses below have two layers to close.
  l.press("joinToCup");  // no country yet: the choice again, and nothing joined
  EXPECT_EQ(l.store().getInt("isInTheCup"), 0);
  EXPECT_TRUE(l.pressable("chooseCountry"));
  l.play->handle({{"cmd", "key"}, {"name", "Back"}});
  l.run(0.5);
  EXPECT_FALSE(l.hub().panels.chooseTeamOpenFlag);
  // The first Back closed the choice alone: the panel under it still takes presses.
  EXPECT_TRUE(l.pressable("joinToCup"));
  l.play->handle({{"cmd", "key"}, {"name", "Back"}});
  l.run(0.5);
  EXPECT_FALSE(l.hub().panels.worldCupOpenFlag);
  // The main menu can be pressed again, so the panel has really gone.
  EXPECT_TRUE(l.pressable("onePlayerStart"));
  EXPECT_FALSE(l.hub().panels.quitFlag);  // the panel took both presses, not the quit panel
}

TEST(WorldCupLeague, WithNoAddressNothingIsSentAndThePanelSaysSo) {
  League l({}, /*addressed=*/false);
  l.load({{"isInTheCup", 1}, {"currentCountryIOC", "TUR"}});
  l.settle();
  // Called directly, since the panel offers no way to them here: they must send nothing even for a
  // player already in the league.
  l.cup().getAllData();
  l.cup().sendScore(1, 0);
  l.settle();
  EXPECT_TRUE(l.requests().empty());
  EXPECT_EQ(l.text(l.cup().yourStatusBar), "The league is off: no league server is set.");
  l.press("openWorldCupPanel");
  EXPECT_FALSE(l.pressable("joinToCup"));
  EXPECT_FALSE(l.hub().panels.chooseTeamOpenFlag);  // no countries to choose from
  // The first opening is not used up, so the choice is still offered once a league server is set.
  EXPECT_EQ(l.store().getInt("firstTimeChoose"), 0);
}

}  // namespace
}  // namespace online
