// The soccer game's online part played by touch against the stand-in game server, which the test
// starts on 127.0.0.1 with a store of its own: a first start that registers the device after a
// nickname taken, the boards and the season; a room, its fee, the match and the result that the
// server counts once; a left match's forfeit; a lost connection's countdown, and the penalty of
// the match it left without a result; and the league panel.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <thread>

#include <fmt/format.h>

#include "customization/jersey_panel.h"
#include "engine/render/components.h"
#include "engine/ui/controls.h"
#include "engine/ui/label.h"
#include "game_server/server_db.h"
#include "game_server/stand_in.h"
#include "online/api_class.h"
#include "online/api_match_end.h"
#include "online/global_world_cup.h"
#include "online/league_countries.h"
#include "scenes/soccer/soccer_play.h"
#include "soccer/menu/main_menu_script.h"

namespace scenes {
namespace {

using game::MainScript;
using nlohmann::json;
using online::ApiClass_;

/// The soccer scene with its config pointing both servers at the stand-in.
class Roads {
 public:
  Roads() : play_(options(folder_, server)) {
    // The store is the server's: the test reads it as a second connection.
    db_ = std::make_unique<game_server::Db>((server.folder() / "server.db").string());
  }

  ::test::StandIn server;

  // Playing.
  json command(const json& c) { return test::ok(*play_.play, c); }
  void press(const std::string& calls) { command({{"cmd", "press"}, {"calls", calls}}); }
  void pressNamed(const std::string& name) { command({{"cmd", "press"}, {"name", name}}); }
  void run(double seconds) { command({{"cmd", "run"}, {"seconds", seconds}}); }
  /// Plays on in small steps, the replies coming in real time, until `done` or 30 real seconds.
  bool until(const std::function<bool()>& done) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!done() && std::chrono::steady_clock::now() < end) {
      run(0.05);
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return done();
  }
  void type(const std::string& text) {
    pressNamed("nicknameField");
    api().objects.nicknameField->get<eng::TextInput>()->text.clear();
    command({{"cmd", "type"}, {"text", text}});
    run(0.1);
  }
  /// The ONLINE button, once the reachability probe has found the server.
  void goOnline() {
    ASSERT_TRUE(until([&] { return store().getString("netStatus_") == "NetVerified"; }));
    press("startFake");
  }
  /// A device that registered as `nickname` on an earlier start, as its save holds it.
  void registeredAs(const std::string& nickname, const std::string& phoneId = "246810") {
    ::test::Phone phone{server, phoneId};
    ASSERT_EQ(phone.registerAs(nickname)["status"], 1);
    eng::Store& s = store();
    s.setInt("firstTimeOpen", 1);
    s.setInt("alreadyRegisteredAsUser", 1);
    s.setString("phone_id", phoneId);
    s.setString("myUserID", phone.userId);
    s.setString("myRUserID", phone.userId + "_" + phoneId);
    s.setString("myUserNickName", nickname);
    s.setString("currentHash", phone.hash());
  }
  /// Logged in, on the online menu with the record filled.
  void loggedIn() {
    goOnline();
    ASSERT_TRUE(until([&] { return hub().panels.multiplayerOpenFlag && api().myCurrentlyRank > 0; }));
  }
  bool matchRuns() { return hub().mode._1player && store().getInt("isMultiplayer_") == 1; }
  /// From the online menu into a running match of `room`.
  void playRoom(int room) {
    press("openRoomsButtonIn");
    ASSERT_TRUE(until([&] { return api().ONLINECOUNT_3int > 0; }));
    press(fmt::format("mpRoom_{}", room));
    ASSERT_TRUE(until([&] { return matchRuns(); }));
    run(0.5);
  }
  /// The person's side scores its fifth goal against `against`.
  void personWins(int against) {
    const bool blue = store().getInt("currentSide") == 1;
    MainScript& h = hub();
    (blue ? h.score.blueTeamScore : h.score.redTeamScore) = 4;
    (blue ? h.score.redTeamScore : h.score.blueTeamScore) = against;
    play_.goal(blue);
  }

  // What the game shows and keeps.
  MainScript& hub() { return play_.hub(); }
  ApiClass_& api() { return *ApiClass_::of(play_.scene()); }
  eng::Store& store() { return play_.store(); }
  eng::Scene& scene() { return play_.scene(); }
  std::string text(const eng::Ref<eng::Object>& o) { return o ? o->get<eng::Label>()->text() : "(none)"; }
  std::string text(const char* name) {
    eng::Object* o = scene().find(name);
    eng::Label* l = o ? o->getInChildren<eng::Label>() : nullptr;
    return l ? l->text() : "(none)";
  }

  // What the server keeps.
  game_server::Db& db() { return *db_; }
  std::int64_t userId() { return std::stoll(store().getString("myUserID")); }
  std::int64_t scoreOf(std::int64_t user) {
    return db().integer("SELECT score FROM users WHERE id = ?1", {user}).value_or(-1);
  }

 private:
  static playtest::Options options(const ::test::TempFolder& folder, const ::test::StandIn& server) {
    std::ofstream(folder / "config.json") << json{
        {"gameServer", server.base()},
        {"leagueServer", server.base()},
        {"hashWindowStart",
         std::to_string(::test::kWindow)}}.dump();
    playtest::Options o = SoccerPlay::options(7);
    o.config = folder / "config.json";
    return o;
  }

  ::test::TempFolder folder_;
  SoccerPlay play_;
  std::unique_ptr<game_server::Db> db_;
};

TEST(SoccerStandIn, AFirstStartRegistersTheDeviceAndShowsTheBoardsAndTheSeason) {
  Roads r;
  r.goOnline();
  ASSERT_TRUE(r.until([&] { return r.hub().panels.firstRegistertoMultiplayer; }));
  const std::string phone = r.store().getString("phone_id");
  EXPECT_EQ(r.db().integer("SELECT count(*) FROM devices WHERE phone_id = ?1 AND user_id IS NULL", {phone}),
            1);

  // One of the computer's users has the name already.
  r.type("Pebble");
  r.press("tryRegisterUsername");
  ASSERT_TRUE(r.until([&] { return r.api().permissionFlag; }));
  EXPECT_EQ(r.text(r.api().objects.validLabel), "ERROR");
  EXPECT_TRUE(r.hub().panels.firstRegistertoMultiplayer);

  r.type("Ayla & Co");
  r.press("tryRegisterUsername");
  ASSERT_TRUE(r.until([&] { return r.hub().panels.multiplayerOpenFlag; }));
  const auto user = r.db().integer("SELECT id FROM users WHERE name = 'Ayla & Co'");
  ASSERT_TRUE(user);
  EXPECT_EQ(r.store().getString("myUserID"), std::to_string(*user));
  EXPECT_EQ(r.db().integer("SELECT user_id FROM devices WHERE phone_id = ?1", {phone}), user);

  // The record, the season and the short board, as the server keeps them: a new player's 1000
  // points stand sixteenth among the computer's thirty.
  ASSERT_TRUE(r.until([&] { return !r.text(r.api().objects.howManyDaysLeft).empty(); }));
  EXPECT_EQ(r.text(r.api().objects.myNick), "Ayla & Co");
  EXPECT_EQ(r.text(r.api().objects.myinfoPoint), "POINT: [ffcc00]1000[-]");
  EXPECT_EQ(r.text(r.api().objects.myinfoRanking), "RANK: [ffcc00]16[-]");
  EXPECT_EQ(r.text(r.api().objects.whichSeason), "SEASON [ffcc00]1[-]");
  EXPECT_EQ(r.text(r.api().objects.howManyDaysLeft), "[ffcc00]30[-]");  // its first of 30 days
  ASSERT_TRUE(r.until([&] { return r.api().lastPage == 4; }));          // 31 users, ten a page
  int row = 0;
  for (game_server::Query top(r.db(), "SELECT name, score FROM users ORDER BY score DESC, id LIMIT 7");
       top.next(); ++row) {
    EXPECT_EQ(r.text(r.api().objects.nick_[std::size_t(row)]), top.text(0)) << row;
    EXPECT_EQ(r.text(r.api().objects.puan_[std::size_t(row)]), std::to_string(top.integer(1))) << row;
  }
  EXPECT_EQ(row, 7);

  // The full board opens on the player's page, 11 to 20, and pages to the last, which holds one.
  r.press("leaderBoardFullMenuIn");
  const auto page = [&](int n) {
    return r.text(r.api().objects.LPage) == fmt::format("PAGE [FBC000FF]{}.[-]", n);
  };
  ASSERT_TRUE(r.until([&] { return page(2); }));
  EXPECT_EQ(r.text(r.api().objects.Lobjs[0]), "[ffffff]11.[-]");
  EXPECT_EQ(r.text(r.api().objects.Lobjs[5]), "[00ff00]16.[-]");
  EXPECT_EQ(r.text(r.api().objects.LNobjs[5]), "Ayla & Co");  // drawn as typed, in green
  EXPECT_EQ(r.api().objects.LNobjs[5]->get<eng::Label>()->colour, glm::vec4(0, 1, 0, 1));
  EXPECT_TRUE(r.api().objects.LNobjs[9]->activeSelf());
  r.press("LeaderBoardFullStartNext");
  ASSERT_TRUE(r.until([&] { return page(3); }));
  r.press("LeaderBoardFullStartNext");
  ASSERT_TRUE(r.until([&] { return page(4); }));
  EXPECT_TRUE(r.api().objects.LNobjs[0]->activeSelf());
  EXPECT_FALSE(r.api().objects.LNobjs[1]->activeSelf());
  r.press("LeaderBoardFullStartNext");  // past the last page: nothing is asked
  EXPECT_EQ(r.api().currentPage, 4);
  r.press("LeaderBoardFullStartPrev");
  ASSERT_TRUE(r.until([&] { return page(3); }));
  r.command({{"cmd", "key"}, {"name", "Back"}});
  r.run(0.5);
  EXPECT_FALSE(r.hub().panels.leaderBoardFullFlag);
  EXPECT_TRUE(r.hub().panels.multiplayerOpenFlag);
}

TEST(SoccerStandIn, AfterTheNetworkErrorPanelsReloadTheAccountButtonsStillWork) {
  Roads r;
  ApiClass_* kept = &r.api();
  // Its OK button loads the scene again; the client of the run takes the new scene's screens.
  r.hub().connectionErrorFirstIn();
  r.run(0.5);
  r.press("connectionErrorFirstOut");
  r.run(1);
  ASSERT_EQ(&r.api(), kept);
  if (r.hub().panels.dailyRewardOpenFlag) r.command({{"cmd", "key"}, {"name", "Back"}});
  r.run(0.5);
  r.goOnline();
  ASSERT_TRUE(r.until([&] { return r.hub().panels.firstRegistertoMultiplayer; }));
  r.type("Nova");
  r.press("tryRegisterUsername");
  ASSERT_TRUE(r.until([&] { return r.hub().panels.multiplayerOpenFlag; }));
  EXPECT_TRUE(r.db().integer("SELECT id FROM users WHERE name = 'Nova'"));
  ASSERT_TRUE(r.until([&] { return r.api().lastPage == 4; }));
  r.press("leaderBoardFullMenuIn");
  ASSERT_TRUE(r.until([&] { return r.text(r.api().objects.LPage) == "PAGE [FBC000FF]2.[-]"; }));
  r.press("LeaderBoardFullStartNext");
  ASSERT_TRUE(r.until([&] { return r.text(r.api().objects.LPage) == "PAGE [FBC000FF]3.[-]"; }));
}

TEST(SoccerStandIn, ARoomsMatchIsCountedOnceAndALeftOneAsAForfeit) {
  Roads r;
  r.registeredAs("Ayla");
  r.store().setInt("currentGold_", 2000);
  r.loggedIn();
  r.press("openRoomsButtonIn");
  ASSERT_TRUE(r.until([&] { return r.api().ONLINECOUNT_3int > 0; }));
  ::test::Phone phone{r.server, r.store().getString("phone_id"), r.store().getString("myUserID")};
  const json count =
      phone.ask("getOnlineCount", {{"room_id", "1"}, {"phone_id", phone.phoneId}})["online_count"];
  EXPECT_EQ(r.text("ONLINECOUNT_1"), count.get<std::string>() + " Online");

  // The jerseys the footballers wear, each the texture of its shirt.
  const auto jerseys = [&] {
    std::vector<eng::TexturePtr> worn;
    for (const game::soccer::FootballerInfo& f : game::soccer::kFootballerInfo) {
      eng::Object* shirt = game::customization::jerseyWearer(r.scene().find(f.name));
      const auto* look = shirt ? shirt->get<eng::MeshRenderer>() : nullptr;
      worn.push_back(look ? look->material.texture : nullptr);
    }
    return worn;
  };
  r.press("mpRoom_1");
  ASSERT_TRUE(r.until([&] { return r.matchRuns(); }));
  EXPECT_EQ(r.store().getInt("currentGold_"), 1900);
  const std::vector<eng::TexturePtr> inTheMatch = jerseys();
  const std::string opponent = r.api().opponentId[std::size_t(r.api().selectedOpponentHomeArrayId)];
  const std::int64_t other = std::stoll(opponent);
  const std::int64_t otherBefore = r.scoreOf(other);
  EXPECT_EQ(
      r.db().integer("SELECT other_user FROM matches WHERE user_id = ?1 AND outcome IS NULL", {r.userId()}),
      other);

  // Won 5-2: the server closes the match and moves 25 points, once.
  r.run(1);
  r.personWins(2);
  ASSERT_TRUE(r.until([&] { return !r.api().isRunning(online::kWatchdog); }));
  EXPECT_EQ(r.text("MpEndStatusText_"), "VICTORY");
  EXPECT_EQ(r.db().text("SELECT outcome FROM matches WHERE user_id = ?1", {r.userId()}), "5,2");
  EXPECT_EQ(r.scoreOf(r.userId()), 1025);
  EXPECT_EQ(r.scoreOf(other), otherBefore - 25);
  EXPECT_EQ(r.db().integer("SELECT win FROM users WHERE id = ?1", {r.userId()}), 1);

  // The next match in the same room, then left: the forfeit is a loss.
  r.press("MultiGoNextMatch");
  ASSERT_TRUE(r.until([&] { return r.matchRuns() && r.hub().flow.canGoal; }));
  EXPECT_EQ(r.store().getInt("currentGold_"), 1800);
  r.run(1);
  r.press("stopFunction");
  EXPECT_TRUE(r.hub().panels.areyousureexitPanel);
  r.press("quitInMultiplayerGame");
  ASSERT_TRUE(r.until([&] {
    return r.db().integer("SELECT count(*) FROM matches WHERE user_id = ?1 AND outcome = '0,5'",
                          {r.userId()}) == 1;
  }));
  EXPECT_FALSE(r.matchRuns());
  // Back on the menu the footballers wear the player's jerseys, as the menu dresses them, and no
  // longer the opponent's.
  const std::vector<eng::TexturePtr> onTheMenu = jerseys();
  r.hub().mms->dressFootballers();
  EXPECT_EQ(onTheMenu, jerseys());
  EXPECT_NE(onTheMenu, inTheMatch);
  EXPECT_EQ(r.scoreOf(r.userId()), 1000);
  EXPECT_EQ(r.db().integer("SELECT loss FROM users WHERE id = ?1", {r.userId()}), 1);
  EXPECT_EQ(r.db().integer("SELECT count(*) FROM matches WHERE user_id = ?1", {r.userId()}), 2);

  // Back online, the record shows the server's score, and no penalty is owed.
  r.run(2);
  r.goOnline();
  ASSERT_TRUE(r.until([&] { return r.text(r.api().objects.myinfoPoint) == "POINT: [ffcc00]1000[-]"; }));
  r.run(2);
  EXPECT_EQ(r.scoreOf(r.userId()), 1000);
}

TEST(SoccerStandIn, AServerGoneMidMatchStandsTheMatchStillBehindItsCountdown) {
  Roads r;
  r.registeredAs("Ayla");
  r.store().setInt("currentGold_", 500);
  r.loggedIn();
  r.playRoom(1);
  const float speed = r.scene().clock().timeScale;
  ASSERT_GT(speed, 0);

  // Gone for a few seconds: the countdown runs with the match standing still, and the match goes
  // on once the server answers again.
  r.server.stop();
  ASSERT_TRUE(r.until([&] { return r.hub().panels.netProblemDetectFlag; }));
  EXPECT_EQ(r.scene().clock().timeScale, 0);
  EXPECT_EQ(r.text("netProblemDetectedCounter"), "10.");
  r.run(3.05);
  EXPECT_EQ(r.text("netProblemDetectedCounter"), "7.");
  r.server.restart();
  ASSERT_TRUE(r.until([&] { return !r.hub().panels.netProblemDetectFlag; }));
  r.run(0.5);
  EXPECT_FLOAT_EQ(r.scene().clock().timeScale, speed);
  EXPECT_TRUE(r.matchRuns());

  // Gone for good: the match is watched again, and eleven seconds later it is given up.
  r.server.stop();
  ASSERT_TRUE(r.until([&] { return r.hub().panels.netProblemDetectFlag; }));
  r.run(11.05);
  EXPECT_EQ(r.text("netProblemResultLabel"), "You have been disconnected from server.");
  EXPECT_EQ(r.scene().clock().timeScale, 0);
  r.pressNamed("netProblemDetectedBackButton");
  r.run(0.5);
  EXPECT_FALSE(r.matchRuns());
  EXPECT_FLOAT_EQ(r.scene().clock().timeScale, speed);

  // The match the server opened has no result: the next log-in pays for it, once.
  const std::int64_t before = r.scoreOf(r.userId());
  r.server.restart();
  r.goOnline();
  ASSERT_TRUE(r.until([&] {
    return r.text(r.api().objects.myinfoPoint) == fmt::format("POINT: [ffcc00]{}[-]", before - 25);
  }));
  EXPECT_EQ(r.db().text("SELECT outcome FROM matches WHERE user_id = ?1", {r.userId()}), "penalty");
  r.run(6);
  r.command({{"cmd", "key"}, {"name", "Back"}});  // off the online menu, and on again
  r.run(1);
  ASSERT_FALSE(r.hub().panels.multiplayerOpenFlag);
  r.goOnline();
  ASSERT_TRUE(r.until([&] { return r.hub().panels.multiplayerOpenFlag; }));
  r.run(2);
  EXPECT_EQ(r.scoreOf(r.userId()), before - 25);
}

TEST(SoccerStandIn, TheLeaguePanelShowsTheTableAndTheChosenCountrysMatch) {
  Roads r;
  online::globalWorldCup& league = *r.scene().find("globalWorldCup")->get<online::globalWorldCup>();
  ASSERT_TRUE(
      r.until([&] { return league.countries.size() == 48 && league.scoreBoardCountryNames.size() == 48; }));
  r.press("openWorldCupPanel");
  // The first opening offers the countries, in the server's order.
  const auto& all = online::leagueCountries();
  const auto turkey = std::find_if(all.begin(), all.end(), [](const auto& c) { return c.code == "TUR"; });
  ASSERT_NE(turkey, all.end());
  r.pressNamed(fmt::format("countryButton{}", turkey - all.begin() + 1));
  EXPECT_EQ(r.store().getString("currentCountryIOC"), "TUR");
  r.run(0.5);
  r.press("joinToCup");
  const json match = r.server.get("/export.php?now_playing&team=TUR");
  ASSERT_TRUE(r.until([&] {
    return r.text("opponentCountryName") == match[0].get<std::string>() &&
           league.todayFixtureMyTeam.size() == 7 && !r.store().getString("sessionID").empty();
  }));
  EXPECT_EQ(r.text("currentCountryName"), "TUR");
  ASSERT_EQ(match[3], 0);  // a match today: the first kick-off is at noon
  EXPECT_EQ(r.text("currentMatchTimeonMenu"), match[2].get<std::string>());
  EXPECT_EQ(r.text("yourStatusBar"),
            "TUR Vs. " + match[0].get<std::string>() + "\n" + match[2].get<std::string>());
  EXPECT_EQ(league.todayFixtureMyOpponents[0], match[0]);

  // The table as the server ranks it: the first ten on the board, eleven with their points.
  const json table = r.server.get("/export.php?league");
  std::string top, names, points;
  for (std::size_t i = 0; i < 11; ++i) {
    const std::string name = table[i][0], pts = table[i][1];
    if (i < 10) top += fmt::format("{}. {}\n", i + 1, name);
    names += fmt::format("{}{}. {}", i ? "\n" : "", i + 1, name);
    points += fmt::format("{}{}", i ? "\n" : "", pts);
  }
  EXPECT_EQ(r.text("top10List"), top);
  EXPECT_EQ(r.text("Table"), names);
  EXPECT_EQ(r.text("Points"), points);
}

}  // namespace
}  // namespace scenes
