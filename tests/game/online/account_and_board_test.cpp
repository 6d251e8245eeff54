// The account, the boards and the season in the soccer scene, played by touch against a stub game
// server on the loopback address: a first start registers the device, a nickname is refused and
// then accepted, a registered device logs in, the boards page, and each failure leaves the player
// a way on.
#include <gtest/gtest.h>

#include <mutex>
#include <set>

#include <nlohmann/json.hpp>

#include "engine/scene/scene.h"
#include "engine/ui/controls.h"
#include "engine/ui/label.h"
#include "game/online/online_play.h"
#include "online/api_class.h"
#include "online/net_probe.h"
#include "online/request_hash.h"
#include "soccer/main_script.h"

namespace online {
namespace {

using nlohmann::json;
using test::Asked;
using test::OnlinePlay;
using test::StubAnswer;

/// The stub's game server: a few users, a refused nickname, and answers a test may replace.
struct Server {
  // answer() is called by the stub's server while the test runs, so it, set() and seen() take this
  // lock. The tests write users and userStatus directly, which is why they do so before goOnline()
  // starts the requests that read them.
  std::mutex mutex;
  std::set<std::string> taken{"taken"};
  std::vector<json> users;  // the board, in order
  // Sent as user_status with the next getMyInfo. A value of 1 makes the client send a penalty
  // request before it shows the player's record.
  int userStatus = 0;
  // An entry stays in force for every later request of its action and replaces the default reply
  // whole, so none of the default's state changes happen for it.
  std::map<std::string, StubAnswer> override;  // by action word
  std::vector<std::string> actions;

  // Builds a board of 25, which gives three pages with five rows on the last. Scores fall from
  // 2000 to 2000 - 240 = 1760, so the last user, marked is_me, agrees with the score 1760 and
  // position 25 that getMyInfo reports. The user at index 2 has a name that looks like colour
  // markup, to show that names are drawn literally. Scores, wins and losses travel as text, is_me
  // as a number.
  Server() {
    for (int i = 0; i < 25; ++i)
      users.push_back({{"username", i == 2 ? "[ff0000]Red" : fmt::format("user{}", i)},
                       {"score", std::to_string(2000 - 10 * i)},
                       {"win", std::to_string(30 - i)},
                       {"loss", std::to_string(i)},
                       {"is_me", i == 24 ? 1 : 0}});
  }
  StubAnswer answer(const Asked& asked) {
    std::lock_guard lock(mutex);
    // Recorded before the override is looked up, so seen() also lists requests that get a replaced
    // answer.
    actions.push_back(asked.action);
    if (const auto found = override.find(asked.action); found != override.end()) return found->second;
    // Actions without a branch below, such as openGame and penalty, are answered with this bare
    // success.
    json reply{{"status", 1}};
    if (asked.action == "saveName") {
      const std::string name = asked.params.at("username");
      // A refusal carries status 0 and no user_id. An accepted name joins the taken ones, so
      // asking for it a second time is refused.
      if (taken.contains(name)) return {R"({"status": 0, "code": "taken"})"};
      taken.insert(name);
      reply["user_id"] = "31";
    } else if (asked.action == "getBoard") {
      const int page = std::stoi(asked.params.at("page"));
      json rows = json::array();
      // Pages count from 1: page 3 runs from index 20 up to 29 but ends at the last user, 24. Page
      // 0 would start at -10 and give an empty list, and so does a page past the end.
      for (int i = (page - 1) * 10; i >= 0 && i < page * 10 && i < int(users.size()); ++i)
        rows.push_back(users[i]);
      reply["users"] = rows;
      // Rounds up: 25 users give 34 / 10 = 3 pages and 4 users give 13 / 10 = 1. The count is sent
      // as text, like the scores.
      reply["page_count"] = std::to_string((users.size() + 9) / 10);
    } else if (asked.action == "getMyInfo") {
      reply.update(
          {{"user_status", userStatus}, {"win", "6"}, {"loss", "2"}, {"score", "1760"}, {"position", "25"}});
      // Reset by the reading itself, so the first getMyInfo reports the leaver and the one that
      // follows the penalty reports 0.
      userStatus = 0;  // the penalty clears it
    } else if (asked.action == "getSeasonInfo") {
      // Zero days left is the edge the client shows as 1.
      reply.update({{"season", "Spring"}, {"days_left", 0}});
    }
    return {reply.dump()};
  }
  void set(const std::string& action, StubAnswer a) {
    std::lock_guard lock(mutex);
    override[action] = std::move(a);
  }
  // Returns a copy made under the lock, so a test can search it while further requests are being
  // recorded.
  std::vector<std::string> seen() {
    std::lock_guard lock(mutex);
    return actions;
  }
};

/// The soccer scene with its client, against the stub.
struct Online {
  explicit Online(bool server = true) : play([this](const Asked& a) { return stub.answer(a); }, {}, server) {
    // The scene is loaded and has run before a test can fill the store or replace an answer, so
    // those changes must come before goOnline() to affect the login.
    play.load("soccer_2v2");
    play.run(0.2);
  }
  /// A device that registered earlier.
  void registered() {
    // These are the keys that a successful registration leaves behind. The long id joins the user
    // id and the phone id, "31" and "123456" giving "31_123456", and the hash is made from that
    // long id, not from the phone id alone. The nickname holds brackets to check that it is shown
    // without being read as markup.
    play.store().setInt("firstTimeOpen", 1);
    play.store().setInt("alreadyRegisteredAsUser", 1);
    play.store().setString("phone_id", "123456");
    play.store().setString("myUserID", "31");
    play.store().setString("myRUserID", "31_123456");
    play.store().setString("myUserNickName", "Ayla [00ff00]G");
    play.store().setString("currentHash", requestHash("31_123456", OnlinePlay::kHashWindow));
  }
  json command(const json& c) {
    json answer = play.playtest().handle(c);
    // A reply without "ok" counts as a failure. The check does not stop the test, but its message
    // shows the command beside the reply.
    EXPECT_TRUE(answer.value("ok", false)) << c.dump() << " -> " << answer.dump();
    return answer;
  }
  void press(const std::string& calls) { command({{"cmd", "press"}, {"calls", calls}}); }
  void type(const std::string& text) {
    // The press gives the field the focus that the typing needs. The old text is then cleared, or
    // a second call would add to the nickname typed before.
    command({{"cmd", "press"}, {"name", "nicknameField"}});
    eng::TextInput* field = api().objects.nicknameField->get<eng::TextInput>();
    field->text.clear();
    command({{"cmd", "type"}, {"text", text}});
  }
  /// The online button, once the probe has found the server.
  void goOnline() {
    // A failed wait leaves this helper before the press, but not the test that called it, whose
    // own next wait then fails as well.
    ASSERT_TRUE(play.playUntil([&] { return play.store().getString("netStatus_") == "NetVerified"; }));
    press("startFake");
  }
  bool until(const std::function<bool()>& done) { return play.playUntil(done); }
  std::string text(const eng::Ref<eng::Object>& o) { return o->get<eng::Label>()->text(); }
  std::string text(const char* name) { return play.scene().find(name)->getInChildren<eng::Label>()->text(); }
  std::vector<Asked> asked(const std::string& action) {
    std::vector<Asked> out;
    // Keeps the order of play.asked(), so front() is the first request of that action and back()
    // the latest.
    for (Asked& a : play.asked())
      if (a.action == action) out.push_back(std::move(a));
    return out;
  }
  game::MainScript& hub() { return *game::MainScript::of(play.scene()); }
  ApiClass_& api() { return play.api(); }

  // Declared before play, so it is built first and destroyed last: the callback given to play
  // reads it for as long as play lives.
  Server stub;
  OnlinePlay play;
};

TEST(OnlineAccount, AFirstStartRegistersTheDeviceAndANicknameAfterARefusal) {
  Online online;
  online.goOnline();
  ASSERT_TRUE(online.until([&] { return !online.asked("openGame").empty(); }));
  const std::string phone = online.play.store().getString("phone_id");
  // The device makes its own id of six digits, from 100000 to 999998.
  ASSERT_EQ(phone.size(), 6u);
  EXPECT_GE(std::stoi(phone), 100000);
  EXPECT_LT(std::stoi(phone), 999999);
  EXPECT_EQ(online.play.store().getInt("firstTimeOpen"), 1);
  // With no user id yet, the first login sends the bare phone id and a hash made from it. After
  // registration both are made from the long id instead.
  const Asked first = online.asked("openGame").front();
  EXPECT_EQ(first.params.at("phone_id"), phone);
  EXPECT_EQ(first.params.at("hash"), requestHash(phone, OnlinePlay::kHashWindow));
  // Back is locked from here until the account exists or the attempt has failed.
  EXPECT_FALSE(online.hub().panels.escCanClickable);

  // The register screen, its button disabled until a nickname is typed.
  ASSERT_TRUE(online.until([&] { return online.hub().panels.firstRegistertoMultiplayer; }));
  online.play.run(0.5);
  EXPECT_TRUE(online.api().objects.okButtonRed->activeSelf());
  EXPECT_FALSE(online.api().objects.okButtonGreen->activeSelf());

  online.type("taken");
  online.play.run(0.1);
  ASSERT_TRUE(online.api().objects.okButtonGreen->activeSelf());
  online.press("tryRegisterUsername");
  online.press("tryRegisterUsername");  // a second press during the attempt does nothing
  // permissionFlag comes back when the attempt has ended, so by now a request from the second
  // press would have been counted below.
  ASSERT_TRUE(online.until([&] { return online.api().permissionFlag; }));
  EXPECT_EQ(online.asked("saveName").size(), 1u);
  EXPECT_EQ(online.text(online.api().objects.validLabel), "ERROR");
  EXPECT_EQ(online.text("statusregLabel_"), "An error occurred. Please try again.");

  // The nickname sent and kept is the one pressed, whatever is typed while the server decides.
  online.type("Ay & Su=1");
  online.play.run(0.8);
  online.press("tryRegisterUsername");
  online.api().setNickname("changed meanwhile");
  ASSERT_TRUE(online.until([&] { return online.hub().panels.multiplayerOpenFlag; }));
  // The space, "&" and "=" would break a form body if they were not encoded, so the name arriving
  // whole shows that they were.
  EXPECT_EQ(online.asked("saveName").back().params.at("username"), "Ay & Su=1");
  EXPECT_EQ(online.play.store().getString("myUserNickName"), "Ay & Su=1");
  // The stub gave user id 31, and the client joins it to the phone id it had made before.
  EXPECT_EQ(online.play.store().getString("myRUserID"), "31_" + phone);
  EXPECT_EQ(online.play.store().getInt("alreadyRegisteredAsUser"), 1);
  const std::string hash = requestHash("31_" + phone, OnlinePlay::kHashWindow);
  EXPECT_EQ(online.play.store().getString("currentHash"), hash);
  // Registering is followed by a second openGame, this time with the long id.
  const Asked login = online.asked("openGame").back();
  EXPECT_EQ(login.params.at("phone_id"), "31_" + phone);
  // Back may quit again, and every later request carries the new hash.
  EXPECT_TRUE(online.hub().panels.escCanClickable);
  EXPECT_FALSE(online.hub().panels.firstRegistertoMultiplayer);
  ASSERT_TRUE(online.until([&] { return !online.asked("getSeasonInfo").empty(); }));
  for (const char* action : {"getBoard", "getMyInfo", "getSeasonInfo"})
    EXPECT_EQ(online.asked(action).back().params.at("hash"), hash) << action;
}

TEST(OnlineAccount, ARegisteredDeviceLogsInToTheBoardsAndTheSeason) {
  Online online;
  online.registered();
  // Cut before going online. The player's own row goes with it, so the rank checked below can come
  // only from getMyInfo.
  online.stub.users.resize(4);  // a short board of four
  online.goOnline();
  ASSERT_TRUE(online.until([&] { return online.hub().panels.multiplayerOpenFlag; }));
  EXPECT_EQ(online.asked("openGame").front().params.at("phone_id"), "31_123456");
  EXPECT_TRUE(online.hub().panels.escCanClickable);
  // The season is asked for only after the record has arrived, so once this label is filled the
  // record's labels are filled too.
  ASSERT_TRUE(online.until([&] { return !online.text(online.api().objects.howManyDaysLeft).empty(); }));

  ApiClass_& api = online.api();
  EXPECT_EQ(online.text(api.objects.myNick), "Ayla [00ff00]G");
  // With markup off the brackets in the nickname are drawn as characters and colour nothing.
  EXPECT_FALSE(api.objects.myNick->get<eng::Label>()->markup);
  EXPECT_EQ(online.text(api.objects.myinfoRanking), "RANK: [ffcc00]25[-]");
  EXPECT_EQ(online.text(api.objects.whichSeason), "SEASON [ffcc00]Spring[-]");
  EXPECT_EQ(online.text(api.objects.howManyDaysLeft), "[ffcc00]1[-]");  // 0 days left shows 1
  EXPECT_EQ(api.myCurrentlyRank, 25);
  EXPECT_EQ(online.play.store().getString("myCurrentMultiplayerScore"), "1760");
  // The short board: four rows, the others blank, a name shown as it is.
  EXPECT_EQ(online.text(api.objects.nick_[2]), "[ff0000]Red");
  EXPECT_FALSE(api.objects.nick_[2]->get<eng::Label>()->markup);
  EXPECT_TRUE(api.objects.nick_[3]->activeSelf());
  // Four users fill indexes 0 to 3, so rows 4 to 6 must be hidden and their scores emptied.
  for (std::size_t i = 4; i < 7; ++i) {
    EXPECT_FALSE(api.objects.nick_[i]->activeSelf()) << i;
    EXPECT_EQ(online.text(api.objects.puan_[i]), "") << i;
  }
  EXPECT_EQ(api.lastPage, 1);

  // Going online again (as from an online match's end) shows the connecting text, not the
  // connected one of the first time.
  api.startFake();
  online.play.run(0.3);
  EXPECT_EQ(api.objects.connectServerLabel->get<eng::Label>()->alpha, 1);
  EXPECT_EQ(api.objects.connecttedServerLabel->get<eng::Label>()->alpha, 0);
}

TEST(OnlineAccount, ALeaverIsPenalisedBeforeTheRecordIsShown) {
  Online online;
  online.registered();
  online.stub.userStatus = 1;
  online.goOnline();
  // Both getMyInfo replies carry position 25, so the rank alone does not tell which of them was
  // shown. The counts below do.
  ASSERT_TRUE(online.until([&] { return online.api().myCurrentlyRank == 25; }));
  // The record comes from the follow-up that the penalty's reply sends, so it is seen after it;
  // the season is asked at once beside the penalty.
  const auto seen = online.stub.seen();
  const auto penalty = std::find(seen.begin(), seen.end(), "penalty");
  ASSERT_NE(penalty, seen.end());
  EXPECT_EQ(std::count(seen.begin(), seen.end(), "getMyInfo"), 2);
  // Of the two, one comes after the penalty and so the other before it. The order is getMyInfo
  // with status 1, penalty, then getMyInfo with status 0, and that second record does not ask for
  // the season again.
  EXPECT_EQ(std::count(penalty, seen.end(), "getMyInfo"), 1);
  EXPECT_EQ(std::count(seen.begin(), seen.end(), "getSeasonInfo"), 1);
}

TEST(OnlineAccount, AFailedOpenGameLeavesTheServerErrorPanelAndBackFree) {
  struct Case {
    const char* what;
    // The fields are the body, the HTTP status and whether the answer is held back. Nothing
    // releases the held one here, so the client has to give up by itself.
    StubAnswer answer;
  };
  for (const Case& c :
       {Case{"refused", {R"({"status": 0})"}}, Case{"garbage", {"<html>"}}, Case{"HTTP 500", {"", 500}},
        Case{"a status of text", {R"({"status": "1"})"}}, Case{"silence", {"", 200, true}}}) {
    SCOPED_TRACE(c.what);
    Online online;
    // Each case has its own scene and stub, so no flag or stored key carries over from the case
    // before.
    online.stub.set("openGame", c.answer);
    online.goOnline();
    ASSERT_TRUE(online.until([&] { return !online.api().objects.ConnectingToserverPanel->activeSelf(); }));
    EXPECT_TRUE(online.hub().panels.serverErrorOccurred);
    EXPECT_TRUE(online.hub().panels.escCanClickable);
    EXPECT_FALSE(online.api().isRunning("connectLabelChanger"));
    // Back closes the message.
    online.command({{"cmd", "key"}, {"name", "Back"}});
    EXPECT_FALSE(online.hub().panels.serverErrorOccurred);
  }
}

TEST(OnlineAccount, ASlowServerIsWaitedForAndAskedOnce) {
  Online online;
  online.stub.set("openGame", {R"({"status": 1})", 200, true});
  online.goOnline();
  // The request must have reached the stub before game time runs on, or the wait below would not
  // measure the held answer.
  ASSERT_TRUE(online.play.waitForRequests(1));
  // run() takes seconds before the time scale is applied, hence the division: at a scale of 2 it
  // would run 12.5 seconds to pass 25 of game time.
  online.play.run(25 / online.play.scene().clock().timeScale);  // within a try's 30 s of game time
  EXPECT_TRUE(online.api().isRunning("connectLabelChanger"));
  online.play.release();
  ASSERT_TRUE(online.until([&] { return online.hub().panels.firstRegistertoMultiplayer; }));
  // The answer came before the try ran out, so no second request was sent.
  EXPECT_EQ(online.asked("openGame").size(), 1u);
  EXPECT_FALSE(online.hub().panels.serverErrorOccurred);
}

TEST(OnlineAccount, ALostOrUnreadableSaveNameLetsThePlayerTryAgain) {
  struct Case {
    const char* what;
    StubAnswer answer;
    // Requests expected before the client gives up. An HTTP error, an unreadable body and silence
    // are tried three times; a readable reply with the wrong contents ends the attempt after one.
    std::size_t tries;
    // Whether the server error panel opens over the register screen, which happens for the
    // unreadable body alone.
    bool serverError;
  };
  for (const Case& c :
       {Case{"HTTP 500", {"", 500}, 3, false}, Case{"garbage", {"<html>"}, 3, true},
        Case{"a status of text", {R"({"status": "1"})"}, 1, false},
        Case{"no user id", {R"({"status": 1})"}, 1, false}, Case{"silence", {"", 200, true}, 3, false}}) {
    SCOPED_TRACE(c.what);
    Online online;
    online.stub.set("saveName", c.answer);
    online.goOnline();
    ASSERT_TRUE(online.until([&] { return online.hub().panels.firstRegistertoMultiplayer; }));
    online.type("Nova");
    online.play.run(0.1);
    online.press("tryRegisterUsername");
    ASSERT_TRUE(online.until([&] { return online.api().permissionFlag; }));
    // Gives a further try time to show before the requests are counted.
    online.play.run(0.5);
    EXPECT_EQ(online.asked("saveName").size(), c.tries);
    EXPECT_EQ(online.text(online.api().objects.validLabel), "ERROR");
    // Nothing of an account is kept.
    EXPECT_EQ(online.play.store().getString("myUserID"), "");
    EXPECT_EQ(online.play.store().getInt("alreadyRegisteredAsUser"), 0);
    EXPECT_EQ(online.hub().panels.serverErrorOccurred, c.serverError);
    // The error panel lies on top and takes the first Back, so this case needs two presses to
    // leave the register screen.
    if (c.serverError) online.command({{"cmd", "key"}, {"name", "Back"}});
    // Back closes the register screen and may then quit.
    online.command({{"cmd", "key"}, {"name", "Back"}});
    EXPECT_FALSE(online.hub().panels.firstRegistertoMultiplayer);
    EXPECT_TRUE(online.hub().panels.escCanClickable);
  }
}

TEST(OnlineBoards, AFailedBoardRecordOrSeasonLeavesItsLabelsAndTheMenuOpens) {
  struct Case {
    const char* action;
    const char* what;
    StubAnswer answer;
  };
  for (const Case& c : {Case{"getBoard", "HTTP 500", {"", 500}},
                        Case{"getBoard", "a list of text", {R"({"status": 1, "users": "none"})"}},
                        Case{"getMyInfo", "garbage", {"<html>"}},
                        Case{"getMyInfo", "a user status of text", {R"({"status": 1, "user_status": "0"})"}},
                        Case{"getSeasonInfo", "silence", {"", 200, true}},
                        Case{"getSeasonInfo",
                             "days left as text",
                             {R"({"status": 1, "season": "Spring", "days_left": "3"})"}}}) {
    SCOPED_TRACE(fmt::format("{}: {}", c.action, c.what));
    Online online;
    online.registered();
    online.stub.set(c.action, c.answer);
    online.goOnline();
    // The menu opens whichever of the three replies fails, since it does not wait for them.
    ASSERT_TRUE(online.until([&] { return online.hub().panels.multiplayerOpenFlag; }));
    // Long enough for every try of every request.
    for (int k = 0; k < 100; ++k) online.play.run(1);
    online.play.run(0.5);
    ApiClass_& api = online.api();
    const std::string action = c.action;
    EXPECT_EQ(online.text(api.objects.nick_[0]), action == "getBoard" ? "" : "user0");
    // The default board of 25 gives 3 pages; a failed one leaves the count at 0.
    EXPECT_EQ(api.lastPage, action == "getBoard" ? 0 : 3);
    EXPECT_EQ(api.myCurrentlyRank, action == "getMyInfo" ? 0 : 25);
    EXPECT_EQ(online.text(api.objects.myinfoRanking), action == "getMyInfo" ? "" : "RANK: [ffcc00]25[-]");
    // The season is asked only once the record came.
    EXPECT_EQ(online.asked("getSeasonInfo").empty(), action == "getMyInfo");
    // Filled in the getBoard cases alone: without the record the season is never asked for, and in
    // the last two cases its own reply is missing or refused.
    EXPECT_EQ(online.text(api.objects.howManyDaysLeft), action == "getBoard" ? "[ffcc00]1[-]" : "");
    EXPECT_TRUE(online.hub().panels.multiplayerOpenFlag);
  }
}

TEST(OnlineAccount, WithoutAServerTheOnlineButtonSaysSoAndSendsNothing) {
  Online online(false);
  online.play.store().setString("netStatus_", "NetVerified");  // an old answer counts for nothing
  // Longer than one probe interval, so the probe has replaced the old answer by the time it is
  // checked.
  online.play.run(NetProbe::kInterval + 0.5);
  EXPECT_EQ(online.play.store().getString("netStatus_"), "NetUnverified");
  // Pressed directly, because goOnline() would wait for a verified server that never comes.
  online.press("startFake");
  online.play.run(1);
  EXPECT_TRUE(online.hub().panels.firstconnectionErrorOpenFlag);
  EXPECT_EQ(online.text("firstnetworkErrorPanel"),
            "Online play is off: no game server is set in the config file.");
  EXPECT_EQ(online.play.requestCount(), 0u);
  // The first start is not used up, so the device can still register once a server is set.
  EXPECT_EQ(online.play.store().getInt("firstTimeOpen"), 0);
  online.command({{"cmd", "key"}, {"name", "Back"}});
  EXPECT_FALSE(online.hub().panels.firstconnectionErrorOpenFlag);
}

TEST(OnlineBoards, TheFullBoardPagesWithinItsBounds) {
  Online online;
  online.registered();
  online.goOnline();
  ApiClass_& api = online.api();
  // Both values are needed first: the rank chooses the page that opens and lastPage bounds the
  // Next button.
  ASSERT_TRUE(online.until([&] { return api.myCurrentlyRank == 25 && api.lastPage == 3; }));
  const auto pages = [&] {
    std::vector<std::string> out;
    for (const Asked& a : online.asked("getBoard")) out.push_back(a.params.at("page"));
    return out;
  };
  // Logging in has already asked for the board, so the check at the end compares just the requests
  // made from here on.
  const std::size_t before = pages().size();
  online.play.run(6);
  online.press("leaderBoardFullMenuIn");  // rank 25 is on page 3
  ASSERT_TRUE(online.until([&] { return online.text(api.objects.LPage) == "PAGE [FBC000FF]3.[-]"; }));
  EXPECT_EQ(pages().back(), "3");
  // Page 3 holds five: rows 21 to 25, the player's own in green, the others hidden.
  EXPECT_EQ(online.text(api.objects.Lobjs[0]), "[ffffff]21.[-]");
  EXPECT_EQ(online.text(api.objects.Lobjs[4]), "[00ff00]25.[-]");
  // The name has markup off, so its green is the label's own colour, while the row number is
  // coloured by markup.
  EXPECT_EQ(api.objects.LNobjs[4]->get<eng::Label>()->colour, glm::vec4(0, 1, 0, 1));
  EXPECT_FALSE(api.objects.LLobjs[5]->activeSelf());
  // Next at the last page sends nothing; back to page 1, and no further.
  online.press("LeaderBoardFullStartNext");
  online.press("LeaderBoardFullStartPrev");
  ASSERT_TRUE(online.until([&] { return online.text(api.objects.LPage) == "PAGE [FBC000FF]2.[-]"; }));
  online.press("LeaderBoardFullStartPrev");
  ASSERT_TRUE(online.until([&] { return online.text(api.objects.LPage) == "PAGE [FBC000FF]1.[-]"; }));
  online.press("LeaderBoardFullStartPrev");
  // Time for a wrong request to arrive before the pages are counted. Next on page 3 and Prev on
  // page 1 must add nothing to 3, 2, 1.
  online.play.run(0.5);
  const std::vector<std::string> all = pages();
  EXPECT_EQ(std::vector<std::string>(all.begin() + std::ptrdiff_t(before), all.end()),
            (std::vector<std::string>{"3", "2", "1"}));
  EXPECT_EQ(online.text(api.objects.LNobjs[2]), "[ff0000]Red");
  EXPECT_FALSE(api.objects.LNobjs[2]->get<eng::Label>()->markup);
  online.command({{"cmd", "key"}, {"name", "Back"}});
  // Back closes one layer at a time: the full board first, then the menu under it.
  EXPECT_FALSE(online.hub().panels.leaderBoardFullFlag);
  EXPECT_TRUE(online.hub().panels.multiplayerOpenFlag);
  online.command({{"cmd", "key"}, {"name", "Back"}});
  EXPECT_FALSE(online.hub().panels.multiplayerOpenFlag);
}

TEST(OnlineBoards, ABoardOpenedBeforeAnyRecordAsksForTheFirstPageAndShowsTenAtMost) {
  Online online;
  online.registered();
  ApiClass_& api = online.api();
  // Twelve users on a page: ten rows show.
  json users = json::array();
  for (int i = 0; i < 12; ++i)
    users.push_back(
        {{"username", fmt::format("u{}", i)}, {"score", "1"}, {"win", "1"}, {"loss", "1"}, {"is_me", 0}});
  // This reply has no page_count, and the page must show all the same.
  online.stub.set("getBoard", {json{{"status", 1}, {"users", users}}.dump()});
  ASSERT_TRUE(online.until([&] { return online.play.store().getString("netStatus_") == "NetVerified"; }));
  // Called without logging in, so the rank is still 0 and cannot choose a page; page 1 is asked
  // for instead.
  online.hub().leaderBoardFullMenuIn();
  ASSERT_TRUE(online.until([&] { return online.text(api.objects.LPage) == "PAGE [FBC000FF]1.[-]"; }));
  EXPECT_EQ(online.asked("getBoard").back().params.at("page"), "1");
  // Index 9 is the tenth and last row, so u10 and u11 have no place.
  EXPECT_EQ(online.text(api.objects.LNobjs[9]), "u9");
  EXPECT_TRUE(api.objects.LNobjs[9]->activeSelf());
}

}  // namespace
}  // namespace online
