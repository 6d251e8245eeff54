// The rooms, the simulated opponent search and the online match's end, in the soccer scene against
// a stub game server on the loopback address: a room entered and its fee paid once, the candidates
// and the match played to the result reported against the chosen user, the forfeit of a left
// match, the late and failed replies that take no fee and turn no match online, the rematch that
// is always refused, and the watchdog with its network-problem countdown.
#include <gtest/gtest.h>

#include <mutex>

#include <fmt/format.h>

#include "engine/scene/scene.h"
#include "engine/ui/controls.h"
#include "engine/ui/label.h"
#include "game/online/online_play.h"
#include "online/api_class.h"
#include "online/api_match_end.h"
#include "online/api_rooms.h"
#include "online/net_probe.h"
#include "scenes/play_commands.h"
#include "scenes/soccer/soccer_scene.h"
#include "soccer/main_script.h"

namespace online {
namespace {

using game::MainScript;
using test::Asked;
using test::StubAnswer;

/// What the stub answers; the test changes it between requests.
struct Answers {
  // Held by both answer() and change(), so a request is answered from one consistent set of values
  // even when the test alters them while it is on its way.
  std::mutex mutex;
  // Indexed by room number minus one. They are strings because the stub sends the count as JSON
  // text, as in "online_count": "9".
  std::array<std::string, 3> counts{"9", "30", "5"};
  std::optional<StubAnswer> firstCount;  // room 1's count answered otherwise
  // Length of the generated candidate list; ignored once usersSet is true.
  int users = 30;
  StubAnswer users2{}, startGame{R"({"status": 1})"}, gameData{R"({"status": 1})"};
  // usersSet replaces the generated list with users2. The hold flags keep a reply back until the
  // test calls play.release(), which is how a late reply is staged.
  bool usersSet = false, holdUsers = false, holdProbe = false;

  // Picks the reply by action name; an action not listed here falls through to the plain success
  // at the end, so a new endpoint that needs other data must be added above it.
  StubAnswer answer(const Asked& asked) {
    std::lock_guard lock(mutex);
    if (asked.action == "getOnlineCount") {
      const int room = std::stoi(asked.params.at("room_id"));
      if (room == 1 && firstCount) return *firstCount;
      return {fmt::format(R"({{"status": 1, "online_count": "{}"}})", counts[std::size_t(room - 1)])};
    }
    if (asked.action == "getUsers2") {
      if (usersSet) return users2;
      std::string list;
      // Each entry is an id, a name and a score, all as text: i = 2 gives ["102", "Rival2",
      // "202"]. The separator goes before every entry but the first, so a list of no users stays
      // an empty array.
      for (int i = 0; i < users; ++i)
        list += fmt::format(R"({}["{}", "Rival{}", "{}"])", i ? ", " : "", 100 + i, i, 200 + i);
      return {fmt::format(R"({{"status": 1, "users": [{}]}})", list), 200, holdUsers};
    }
    if (asked.action == "startGame") return startGame;
    if (asked.action == "gameData") return gameData;
    return {R"({"status": 1})", 200, holdProbe};  // the reachability probe
  }
  // Runs the change under the same lock as answer(). The mutex is not recursive, so the callable
  // must not call change() or answer() itself.
  template <class Change>
  void change(Change c) {
    std::lock_guard lock(mutex);
    c(*this);
  }
};

/// The soccer scene, logged in, on the room list.
struct Rooms {
  // The handler captures a copy of the shared pointer, so the answers live as long as the handler
  // does, and a change made through `answers` shows in the next request.
  explicit Rooms(int gold = 2000)
      : answers(std::make_shared<Answers>()),
        play([a = answers](const Asked& asked) { return a->answer(asked); }, {}) {
    play.load(scenes::soccer2v2::kSceneName);
    play.run(0.3);
    // The network's state is the test's: the reachability probe stands aside.
    if (auto* probe = api().object().get<NetProbe>()) probe->stopAllSequences();
    // The values a logged-in client would hold. The user id 7 comes back in the requests the tests
    // check, and the nickname carries a colour tag on purpose, to show whether the label
    // interprets it.
    eng::Store& s = play.store();
    s.setString("netStatus_", "NetVerified");
    s.setString("myUserID", "7");
    s.setString("phone_id", "123456");
    s.setString("currentHash", "hash7");
    s.setString("myUserNickName", "[ff0000]Ada");
    s.setString("myCurrentMultiplayerScore", "300");
    s.setInt("currentGold_", gold);
  }
  // Looked up on each call and not kept, so that it follows whichever scene is loaded; one test
  // loads the scene again.
  MainScript& hub() { return *MainScript::of(play.scene()); }
  ApiClass_& api() { return play.api(); }
  eng::Store& store() { return play.store(); }
  /// Waits (in real time) until the stub has been asked `action` `count` times.
  bool waitFor(const std::string& action, std::size_t count) {
    // The deadline is real time and the game is not stepped here, so no timer of the scene moves
    // on while a request travels to the stub. Use playUntil() where the game itself has to
    // advance.
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (asked(action).size() < count && std::chrono::steady_clock::now() < until)
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    // Asks once more, so a request that arrives just as the deadline passes still counts.
    return asked(action).size() >= count;
  }
  // Returns copies in the order the requests are listed. The vector is a temporary at the call, so
  // an entry needed beyond one expression has to be copied out.
  std::vector<Asked> asked(const std::string& action) {
    std::vector<Asked> out;
    for (const Asked& a : play.asked())
      if (a.action == action) out.push_back(a);
    return out;
  }
  // A failed ASSERT leaves only this helper, not the test that called it; the caller goes on and
  // fails at its own checks.
  void openRooms() {
    hub().openRoomsButtonIn();
    // Waits for exactly three count requests, one for each room, so it fits the first opening of
    // the rooms in a fixture. Room 3's number stays 0 until its reply is read, and a count of 0
    // for that room would never satisfy this.
    ASSERT_TRUE(
        play.playUntil([&] { return asked("getOnlineCount").size() == 3 && api().ONLINECOUNT_3int != 0; }));
    play.run(0.1);
  }
  void press(const std::string& name) {
    scenes::test::press(play.playtest(), {{"cmd", "press"}, {"name", name}});
  }
  void enter(int room) { press(fmt::format("mpRoom_{}", room)); }
  bool searching() { return hub().panels.inMultiOppSearching; }
  // Both halves are needed: _1player is also true in a local match, and isMultiplayer_ alone does
  // not say that play has begun.
  bool matchRuns() { return hub().mode._1player && store().getInt("isMultiplayer_") == 1; }
  /// Into a running online match from the room list.
  void playRoom(int room) {
    openRooms();
    enter(room);
    ASSERT_TRUE(play.playUntil([&] { return matchRuns(); }));
    play.run(0.5);
  }
  /// The winning goal of a side, its score one short before.
  void winningGoal(bool blue, int otherScore = 0) {
    // The score is set directly to 4 for the scoring side, so one goal ends the match at 5: blue
    // with otherScore 2 goes from 4-2 to 5-2.
    MainScript& h = hub();
    h.score.blueTeamScore = blue ? 4 : otherScore;
    h.score.redTeamScore = blue ? otherScore : 4;
    // Takes canGoal down first, as a goal in play would, and only then starts the scoring side's
    // sequence, which adds the goal.
    h.goalFlagChangerTrigger();
    h.startSequence(blue ? "blueGoal_InFunction" : "redGoal_InFunction",
                    blue ? h.blueGoal_InFunction() : h.redGoal_InFunction());
    // Time for the goal sequence to run through to the end panel, which the tests read straight
    // after this helper.
    play.run(4);
  }
  /// Plays on a little, in real time too, so that replies on their way arrive.
  void settle() {
    // Twenty rounds of 0.05 give one second of play and at least 0.2 s of real time. Checks that
    // something was not sent need both, or they could pass before the request had a chance to
    // arrive.
    for (int k = 0; k < 20; ++k) {
      play.run(0.05);
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
  }
  // Prefers the translation key, so tests compare "rooms.victory" and not a sentence in some
  // language. A label that is missing or hidden reads "(none)", and the rematch and network tests
  // use that to check that one is not shown.
  std::string text(const char* name) {
    eng::Object* o = play.scene().find(name);
    eng::Label* l = o ? o->get<eng::Label>() : nullptr;
    return l ? (l->key().empty() ? l->text() : l->key()) : "(none)";
  }

  // Must stay declared before play: members are built in declaration order, and play's handler
  // copies this pointer.
  std::shared_ptr<Answers> answers;
  test::OnlinePlay play;
};

TEST(OnlineRooms, ARoomEnteredPaysOnceAndItsMatchIsReportedAgainstTheChosenUser) {
  Rooms r(1000);
  r.openRooms();
  EXPECT_EQ(r.text("ONLINECOUNT_1"), "9 Online");
  EXPECT_EQ(r.api().ONLINECOUNT_2int, 30);
  // Pressed twice before the reply: one request, one fee.
  r.answers->change([](Answers& a) { a.holdUsers = true; });
  r.enter(1);
  r.enter(1);
  ASSERT_TRUE(r.waitFor("getUsers2", 1));
  r.play.release();
  ASSERT_TRUE(r.play.playUntil([&] { return r.searching(); }));
  EXPECT_EQ(r.asked("getUsers2").size(), 1u);
  EXPECT_EQ(r.asked("getUsers2")[0].params.at("score_limit"), "200");
  EXPECT_EQ(r.store().getInt("currentGold_"), 900);
  EXPECT_EQ(r.store().getString("lastJoinedRoomId"), "1");
  EXPECT_EQ(r.api().oppCount, 9);  // a count of 9 gives 9 candidates
  // The stored value follows the number of candidates, not the index of the chosen one.
  EXPECT_EQ(r.store().getInt("WhichOppFound_"), 9);
  EXPECT_FALSE(r.hub().panels.joinRoomFlag);
  // rfind from position 0 tests for a prefix, since the search text may be any of the keys under
  // rooms.searching.
  EXPECT_EQ(r.text("searchingPlayer_mp").rfind("rooms.searching.", 0), 0u);
  // Index into the parallel arrays opponentId, opponentName and opponentScores. Everything later,
  // from the start request to the end panel, must refer to this same entry.
  const int chosen = r.api().selectedOpponentHomeArrayId;
  ASSERT_TRUE(chosen >= 0 && chosen < 9);
  const std::string opponent = r.api().opponentId[std::size_t(chosen)];
  ASSERT_TRUE(r.play.playUntil([&] { return !r.asked("startGame").empty(); }));
  EXPECT_EQ(r.asked("startGame")[0].params.at("other_user"), opponent);
  EXPECT_EQ(r.asked("startGame")[0].params.at("user_id"), "7");

  // The found step names the chosen user; the nickname is drawn as typed.
  const bool blue = r.store().getInt("currentSide") == 1;
  const char* theirs = blue ? "RedNickSearchingPlayer_mp" : "BlueNickSearchingPlayer_mp";
  const char* mine = blue ? "BlueNickSearchingPlayer_mp" : "RedNickSearchingPlayer_mp";
  ASSERT_TRUE(r.play.playUntil([&] { return r.text("searchingPlayer_mp") == "rooms.found"; }));
  EXPECT_EQ(r.text(theirs), r.api().opponentName[std::size_t(chosen)]);
  EXPECT_EQ(r.text(mine), "[ff0000]Ada");
  EXPECT_FALSE(r.play.scene().find(mine)->get<eng::Label>()->markup);
  ASSERT_TRUE(r.play.playUntil([&] { return r.matchRuns(); }));
  EXPECT_FALSE(r.searching());
  EXPECT_TRUE(r.api().isRunning(kWatchdog));
  // The person's own side's controls: the online panels 5 to 8.
  const int panel = (blue ? 7 : 5) + (r.hub().mode.oneButtonMode ? 0 : 1);
  EXPECT_TRUE(r.hub().objects.controlButtons[std::size_t(panel)]->activeSelf());

  // The person's side wins 5-2.
  r.play.run(1);
  r.winningGoal(blue, 2);
  ASSERT_TRUE(r.play.playUntil([&] { return !r.asked("gameData").empty(); }));
  const Asked result = r.asked("gameData")[0];
  // The person's own score comes first whichever side they played, in the same order as the ids
  // below.
  EXPECT_EQ(result.params.at("baskets"), "5,2");
  EXPECT_EQ(result.params.at("user_ids"), "7," + opponent);
  EXPECT_EQ(r.text("MpEndStatusText_"), "rooms.victory");
  // Blue's figures stand on the left and red's on the right, so the opponent's rank is looked for
  // on the opposite side.
  EXPECT_EQ(r.text(blue ? "LeftLastStatusEndMatch" : "RightLastStatusEndMatch"), "5");
  EXPECT_EQ(r.text(blue ? "EndMultiRightRank_mp" : "EndMultiLeftRank_mp"),
            r.api().opponentScores[std::size_t(chosen)] + "[ff0000] - 25[-]");
  // The good reply stops the watchdog; no gold is paid for an online win.
  ASSERT_TRUE(r.play.playUntil([&] { return !r.api().isRunning(kWatchdog); }));
  EXPECT_EQ(r.store().getInt("currentGold_"), 900);
  r.play.run(3);
  // Three more seconds of play must bring no repeat of a report that was already accepted.
  EXPECT_EQ(r.asked("gameData").size(), 1u);
}

TEST(OnlineRooms, AfterASceneReloadTheKeptClientServesTheNewRooms) {
  Rooms r;
  // The address is compared after the reload to show that the client object itself outlives the
  // scene.
  ApiClass_* kept = &r.api();
  // Closing the network-error panel loads the scene again.
  r.hub().connectionErrorFirstIn();
  r.hub().connectionErrorFirstOut();
  r.play.run(0.5);
  ASSERT_EQ(&r.api(), kept);
  // The same preparation as in the fixture's constructor, needed again because the scene has been
  // loaded anew.
  if (auto* probe = r.api().object().get<NetProbe>()) probe->stopAllSequences();
  r.store().setString("netStatus_", "NetVerified");
  r.openRooms();
  EXPECT_EQ(r.text("ONLINECOUNT_1"), "9 Online");
  r.enter(1);
  ASSERT_TRUE(r.play.playUntil([&] { return r.searching(); }));
  EXPECT_EQ(r.api().objects.dummiesForMP.size(), 4u);
  // Tests the reference before using it: a client still pointing at the old scene's figures should
  // fail this check and not crash on it.
  for (const eng::Ref<eng::Object>& f : r.api().objects.dummiesForMP) EXPECT_TRUE(f && f->activeSelf());
}

TEST(OnlineRooms, TheGoldGateAndTheFeeOfEachRoom) {
  struct Case {
    int room, gold;
    bool entered;
    int left;
  };
  // Each case compares the gold needed with the gold taken. Room 2 takes 300 (350 leaves 50) yet
  // turns away 320, so its gate lies above its fee; rooms 1 and 3 let in exactly their fee of 100
  // and 1000.
  for (const Case& c : {Case{2, 320, false, 320}, Case{2, 350, true, 50}, Case{1, 100, true, 0},
                        Case{1, 90, false, 90}, Case{3, 1000, true, 0}, Case{3, 999, false, 999}}) {
    SCOPED_TRACE(fmt::format("room {} with {} gold", c.room, c.gold));
    Rooms r(c.gold);
    r.openRooms();
    r.enter(c.room);
    // A second of play before the refused cases are checked, so that "no request" is not merely
    // "no request yet".
    r.play.run(1);
    if (c.entered) {
      ASSERT_TRUE(r.play.playUntil([&] { return r.searching(); }));
    }
    EXPECT_EQ(r.asked("getUsers2").size(), c.entered ? 1u : 0u);
    EXPECT_EQ(r.hub().panels.insufficientGoldOpenFlag, !c.entered);
    EXPECT_EQ(r.store().getInt("currentGold_"), c.left);
  }
}

TEST(OnlineRooms, TheCandidatesFollowTheRoomsCountAndTheUsersSent) {
  struct Case {
    const char* count;
    int users;
    int fewest, most;  // candidates; 0: no search at all
  };
  // Up to 20 the count is used as it is; above that the number of candidates lies between 20 and
  // 24, however large the count. The list sent caps it too: a count of 9 with 4 users gives 4.
  // Zero of either means no search.
  for (const Case& c :
       {Case{"20", 30, 20, 20}, Case{"7", 30, 7, 7}, Case{"21", 30, 20, 24}, Case{"500", 30, 20, 24},
        Case{"9", 4, 4, 4}, Case{"0", 30, 0, 0}, Case{"9", 0, 0, 0}}) {
    SCOPED_TRACE(fmt::format("count {} with {} users", c.count, c.users));
    Rooms r;
    // Done before the rooms are opened, because the count is fetched at the opening and the users
    // only when a room is entered.
    r.answers->change([&](Answers& a) {
      a.counts[0] = c.count;
      a.users = c.users;
    });
    r.openRooms();
    r.enter(1);
    // Either outcome ends the wait: a search begins, or mpRoomEnterSpamFlag is up again, which
    // means that a room can be entered.
    ASSERT_TRUE(r.play.playUntil([&] { return r.searching() || r.hub().panels.mpRoomEnterSpamFlag; }));
    r.play.run(0.2);
    if (c.most == 0) {
      // Nobody to play against: no fee, no search, and the rooms work again.
      EXPECT_FALSE(r.searching());
      EXPECT_TRUE(r.hub().panels.mpRoomEnterSpamFlag);
      EXPECT_EQ(r.store().getInt("currentGold_"), 2000);
      EXPECT_EQ(r.store().getInt("isMultiplayer_"), 0);
      EXPECT_TRUE(r.asked("startGame").empty());
      continue;
    }
    EXPECT_GE(r.api().oppCount, c.fewest);
    EXPECT_LE(r.api().oppCount, c.most);
    EXPECT_LT(r.api().selectedOpponentHomeArrayId, r.api().oppCount);
  }
}

TEST(OnlineRooms, ALateUsersReplyTakesNoFeeAndTurnsNoMatchOnline) {
  // What can happen between the request and its reply. Each of these must make the reply
  // worthless, whatever it carries.
  enum class Meanwhile { LeftTheRooms, StartedALocalMatch, SpentTheGold, LostTheNetwork };
  for (Meanwhile m : {Meanwhile::LeftTheRooms, Meanwhile::StartedALocalMatch, Meanwhile::SpentTheGold,
                      Meanwhile::LostTheNetwork}) {
    SCOPED_TRACE(int(m));
    Rooms r(500);
    r.openRooms();
    // The reply is a valid list of two users, so nothing but the changed situation can be the
    // reason for dropping it.
    r.answers->change([](Answers& a) {
      a.usersSet = true;
      a.users2 = {R"({"status": 1, "users": [["101", "Cem", "310"], ["102", "Su", "290"]]})", 200, true};
    });
    r.enter(1);
    // The request has to be out before the situation changes; otherwise the test would check the
    // gate at the door and not the handling of a late reply.
    ASSERT_TRUE(r.waitFor("getUsers2", 1));
    switch (m) {
      case Meanwhile::LeftTheRooms:
        r.hub().openRoomsButtonOut();
        break;
      case Meanwhile::StartedALocalMatch:
        r.hub().openRoomsButtonOut();
        r.hub().MuliplayerMenuOut();
        r.play.run(0.5);
        r.press("onePlayerStart");
        r.play.run(0.5);
        scenes::test::press(r.play.playtest(), {{"cmd", "press"}, {"calls", "readyToGoMatchSettingsScreen"}});
        r.play.run(0.5);
        scenes::test::press(r.play.playtest(), {{"cmd", "press"}, {"calls", "StartAfterMatchSettings"}});
        // The case that matters most: a match is running, so a reply that still set isMultiplayer_
        // would turn a local match into an online one.
        ASSERT_TRUE(r.hub().mode._1player);
        break;
      case Meanwhile::SpentTheGold:
        // Below the 100 that room 1 asks, although the gate was passed with 500 when the room was
        // pressed.
        r.store().setInt("currentGold_", 40);
        break;
      case Meanwhile::LostTheNetwork:
        r.store().setString("netStatus_", "");
        break;
    }
    r.play.release();
    // The flag coming back up is the sign that the reply has been handled; settle() then gives a
    // wrongly sent startGame time to reach the stub.
    ASSERT_TRUE(r.play.playUntil([&] { return r.hub().panels.mpRoomEnterSpamFlag; }));
    r.settle();
    EXPECT_EQ(r.store().getInt("isMultiplayer_"), 0);
    EXPECT_FALSE(r.searching());
    EXPECT_TRUE(r.asked("startGame").empty());
    // The gold spent meanwhile stays at 40: the fee is neither taken from it nor does it restore
    // the earlier 500.
    EXPECT_EQ(r.store().getInt("currentGold_"), m == Meanwhile::SpentTheGold ? 40 : 500);
    EXPECT_EQ(r.hub().panels.insufficientGoldOpenFlag, m == Meanwhile::SpentTheGold);
    EXPECT_EQ(r.hub().panels.connectionErrorOpenFlag, m == Meanwhile::LostTheNetwork);
  }
}

TEST(OnlineRooms, AFailedUsersRequestLeavesTheRoomsFreeAndTakesNothing) {
  struct Case {
    const char* what;
    StubAnswer answer;
    bool serverError;
  };
  // Of these failures, only a body that is not JSON raises the server error panel. The wrong types
  // are a number for the id and an entry with no score.
  for (const Case& c : {Case{"500", {"", 500}, false}, Case{"garbage", {"<html>"}, true},
                        Case{"a refusal", {R"({"status": 0, "code": 3})"}, false},
                        Case{"wrong types", {R"({"status": 1, "users": [[101, "Cem"]]})"}, false},
                        Case{"silence", {"", 200, true}, false}}) {
    SCOPED_TRACE(c.what);
    Rooms r(500);
    r.openRooms();
    r.answers->change([&](Answers& a) {
      a.usersSet = true;
      a.users2 = c.answer;
    });
    r.enter(1);
    ASSERT_TRUE(r.waitFor("getUsers2", 1));
    // Silence is given up after three tries of 30 s of game time.
    for (int k = 0; k < 100 && !r.hub().panels.mpRoomEnterSpamFlag; ++k) r.play.run(1);
    ASSERT_TRUE(r.play.playUntil([&] { return r.hub().panels.mpRoomEnterSpamFlag; }));
    EXPECT_EQ(r.store().getInt("currentGold_"), 500);
    EXPECT_EQ(r.store().getInt("isMultiplayer_"), 0);
    // Still true because the room was never joined; a successful entry sets it to false.
    EXPECT_TRUE(r.hub().panels.joinRoomFlag);
    EXPECT_EQ(r.hub().panels.serverErrorOccurred, c.serverError);
    // Lets go of the silent case's held replies before the stub is switched back to its generated
    // list.
    r.play.release();
    // The rooms can be entered again.
    r.answers->change([](Answers& a) { a.usersSet = false; });
    r.hub().serverErrorOccurredFirstOut();
    r.play.run(0.5);
    r.enter(1);
    ASSERT_TRUE(r.play.playUntil([&] { return r.searching(); }));
    // One fee of 100 for two attempts: the failed one cost nothing.
    EXPECT_EQ(r.store().getInt("currentGold_"), 400);
  }
}

TEST(OnlineRooms, AFailedMatchStartGivesTheFeeBackAndEndsTheSearch) {
  for (const StubAnswer& answer :
       {StubAnswer{R"({"status": 0, "code": 9})"}, StubAnswer{"", 500}, StubAnswer{"not json"},
        StubAnswer{R"({"status": "1"})"}, StubAnswer{"", 200, true}}) {
    SCOPED_TRACE(answer.held ? "silence" : answer.body);
    // Read from the case itself, because the stub's copy is marked held for every case below.
    const bool silent = answer.held;
    Rooms r(500);
    // Every answer is held at first, so the test can see the fee taken (500 - 300 = 200) before
    // the failure gives it back.
    r.answers->change([&](Answers& a) {
      a.startGame = answer;
      a.startGame.held = true;
    });
    r.openRooms();
    r.enter(2);
    ASSERT_TRUE(r.play.playUntil([&] { return r.searching(); }));
    EXPECT_EQ(r.store().getInt("currentGold_"), 200);
    ASSERT_TRUE(r.waitFor("startGame", 1));
    if (!silent) {
      // Cleared before the release, so that any further try is answered at once and not held
      // again.
      r.answers->change([](Answers& a) { a.startGame.held = false; });
      r.play.release();
    }
    // Silence is given up after three tries of 30 s of game time.
    for (int k = 0; k < 100 && r.searching(); ++k) r.play.run(1);
    ASSERT_TRUE(r.play.playUntil([&] { return !r.searching(); }));
    r.play.run(8);
    EXPECT_EQ(r.store().getInt("currentGold_"), 500);
    EXPECT_EQ(r.store().getInt("isMultiplayer_"), 0);
    EXPECT_FALSE(r.api().isRunning(kSearchingText));
    EXPECT_TRUE(r.hub().panels.serverErrorOccurred);
    // The replies to the abandoned tries arrive only now; the checks after this expect the rooms
    // free and no match running.
    if (silent) r.play.release();
    EXPECT_TRUE(r.hub().panels.mpRoomEnterSpamFlag);
    EXPECT_FALSE(r.hub().mode._1player);
    for (const eng::Ref<eng::Object>& f : r.api().objects.dummiesForMP) EXPECT_FALSE(f->activeSelf());
  }
}

TEST(OnlineRooms, AResultThatIsNotTakenLeavesTheEndPanelAndPaysNothing) {
  struct Case {
    const char* what;
    StubAnswer answer;
    // How many requests the result takes in all. A failed transfer, an unreadable body or silence
    // is tried three times; a readable reply without a numeric status of 1 is final after one.
    std::size_t tries;
    bool serverError;
  };
  for (const Case& c : {Case{"HTTP 500", {"", 500}, 3, false}, Case{"garbage", {"<html>"}, 3, true},
                        Case{"a refusal", {R"({"status": 0, "code": "no open match"})"}, 1, false},
                        Case{"a status of text", {R"({"status": "1"})"}, 1, false},
                        Case{"silence", {"", 200, true}, 3, false}}) {
    SCOPED_TRACE(c.what);
    Rooms r(500);
    r.playRoom(1);
    // Set only once the match runs, since playRoom() needs the stub's good answers to get there.
    r.answers->change([&](Answers& a) { a.gameData = c.answer; });
    const bool blue = r.store().getInt("currentSide") == 1;
    r.winningGoal(blue, 3);
    ASSERT_TRUE(r.waitFor("gameData", 1));
    // Every try of it, silent ones too.
    for (int k = 0; k < 100; ++k) r.play.run(1);
    r.settle();
    // Counted after the whole retry time and settle(), so a fourth try would show up here.
    EXPECT_EQ(r.asked("gameData").size(), c.tries);
    EXPECT_EQ(r.asked("gameData").back().params.at("baskets"), "5,3");
    // The panel stands with its outcome; the watchdog was not stopped, and no gold moved.
    EXPECT_EQ(r.text("MpEndStatusText_"), "rooms.victory");
    EXPECT_TRUE(r.api().isRunning(kWatchdog));
    EXPECT_EQ(r.store().getInt("currentGold_"), 400);
    EXPECT_EQ(r.hub().panels.serverErrorOccurred, c.serverError);
    r.play.release();
  }
}

TEST(OnlineRooms, AFailedOnlineCountLeavesItsRoomUncountedAndFree) {
  for (const StubAnswer& answer :
       {StubAnswer{"", 500}, StubAnswer{R"({"status": 1, "online_count": [7]})"}}) {
    SCOPED_TRACE(answer.body);
    Rooms r;
    r.answers->change([&](Answers& a) { a.firstCount = answer; });
    // Opened directly and not through openRooms(), so the wait rests on the two rooms that do get
    // a number and not on how many requests were made.
    r.hub().openRoomsButtonIn();
    // Room 1's count fails; rooms 2 and 3 are counted.
    ASSERT_TRUE(
        r.play.playUntil([&] { return r.api().ONLINECOUNT_3int != 0 && r.api().ONLINECOUNT_2int != 0; }));
    r.play.run(1);
    // An uncounted room holds 0, the same as a room with nobody in it, which is why entering it
    // below finds no search.
    EXPECT_EQ(r.api().ONLINECOUNT_1int, 0);
    EXPECT_EQ(r.text("ONLINECOUNT_1"), "rooms.noCount");
    // Nobody counted there: no search and no fee, and the rooms stay free.
    r.enter(1);
    ASSERT_TRUE(r.play.playUntil([&] { return r.hub().panels.mpRoomEnterSpamFlag; }));
    r.play.run(0.5);
    EXPECT_FALSE(r.searching());
    EXPECT_EQ(r.store().getInt("currentGold_"), 2000);
  }
}

TEST(OnlineRooms, ALeftMatchReportsItsForfeitOnce) {
  Rooms r;
  r.playRoom(1);
  // Copied now, because leaving the match clears the candidate ids, as the last check of this test
  // shows.
  const std::string opponent = r.api().opponentId[std::size_t(r.api().selectedOpponentHomeArrayId)];
  // While a goal's banner holds `canGoal` down, the confirm does nothing.
  r.hub().goalFlagChangerTrigger();
  r.hub().quitInMultiplayerGame();
  r.play.run(6);
  EXPECT_TRUE(r.asked("gameData").empty());
  EXPECT_TRUE(r.matchRuns());
  // The pause button asks first; the match goes on meanwhile.
  scenes::test::press(r.play.playtest(), {{"cmd", "press"}, {"calls", "stopFunction"}});
  EXPECT_TRUE(r.hub().panels.areyousureexitPanel);
  // The question does not pause an online match: the clock keeps running behind it.
  EXPECT_GT(r.play.scene().clock().timeScale, 0);
  // Not while a goal of the match played on meanwhile holds its banner up.
  ASSERT_TRUE(r.play.playUntil([&] { return r.hub().flow.canGoal; }));
  // A match that had already ended would send its real result and no forfeit, so the checks below
  // need one still being played.
  ASSERT_FALSE(r.hub().flow.macBittimi);
  // Confirmed twice, once by the button and once by a direct call, to show that the second sends
  // nothing.
  r.press("quitInMultiplayerGame");
  r.hub().quitInMultiplayerGame();
  ASSERT_TRUE(r.play.playUntil([&] { return !r.asked("gameData").empty(); }));
  r.play.run(2);
  ASSERT_EQ(r.asked("gameData").size(), 1u);
  // A forfeit is reported as 0 to 5 whatever the score stood at, the person's own figure first.
  EXPECT_EQ(r.asked("gameData")[0].params.at("baskets"), "0,5");
  EXPECT_EQ(r.asked("gameData")[0].params.at("user_ids"), "7," + opponent);
  EXPECT_EQ(r.store().getInt("isMultiplayer_"), 0);
  EXPECT_FALSE(r.hub().mode._1player);
  EXPECT_TRUE(r.api().opponentId[0].empty());
}

TEST(OnlineRooms, TheLeaveQuestionClosesAtTheEndAndSendsNoForfeitAfterIt) {
  Rooms r;
  r.playRoom(1);
  r.hub().areyousureexitButtonIn();
  const bool blue = r.store().getInt("currentSide") == 1;
  r.winningGoal(!blue, 1);  // the opponent wins 5-1
  EXPECT_FALSE(r.hub().panels.areyousureexitPanel);
  // The confirm comes after the end, so the single report must carry the played score 1,5 and not
  // the forfeit's 0,5.
  r.hub().quitInMultiplayerGame();
  ASSERT_TRUE(r.play.playUntil([&] { return !r.asked("gameData").empty(); }));
  r.play.run(2);
  ASSERT_EQ(r.asked("gameData").size(), 1u);
  EXPECT_EQ(r.asked("gameData")[0].params.at("baskets"), "1,5");
  EXPECT_EQ(r.text("MpEndStatusText_"), "rooms.defeat");
}

TEST(OnlineRooms, TheRematchIsAlwaysRefusedAfterThreeToNineSeconds) {
  Rooms r;
  r.playRoom(1);
  r.winningGoal(true);
  r.press("RematchRequestButton");  // and a second of play (1.4 s of game time)
  EXPECT_TRUE(r.hub().panels.multiRematchRequestFlag);
  EXPECT_EQ(r.text("RematchRequestLabel"), "rooms.rematch.pending");
  EXPECT_EQ(r.text("RematchRequestCounter"), "9.");
  r.hub().RematchRequestMenuIn();  // a second request while one waits does nothing
  EXPECT_EQ(r.text("RematchRequestCounter"), "9.");
  // Starts at 1 because the press above has already played 1.4 s. An answer at 3 s is seen after
  // two more steps (3.4 s), with seconds at 3; one at 9 s after eight (9.4 s), with seconds at 9,
  // so the limit of 10 leaves one step to spare.
  int seconds = 1;
  // The bound of 20 makes a missing answer fail the checks below instead of looping for ever.
  while (r.text("RematchResultLabel") != "rooms.rematch.declined" && seconds < 20) {
    r.play.run(1 / 1.4);  // a second of game time
    ++seconds;
  }
  EXPECT_GE(seconds, 3);
  EXPECT_LE(seconds, 10);
  EXPECT_EQ(r.text("RematchRequestCounter"), "(none)");  // hidden with the answer
  EXPECT_FALSE(r.api().objects.RematchRequestButton->get<eng::Button>()->clickArea);
  r.press("RematchRequestBackButton");
  EXPECT_FALSE(r.hub().panels.multiRematchRequestFlag);
  for (const eng::Ref<eng::Object>& f : r.hub().objects.dummiesForMPEnd) EXPECT_TRUE(f->activeSelf());
  // No request about a rematch goes to the server.
  for (const Asked& a : r.play.asked()) EXPECT_EQ(a.action.find("ematch"), std::string::npos);
}

TEST(OnlineRooms, ALostConnectionFreezesTheMatchBehindItsCountdown) {
  Rooms r;
  r.playRoom(1);
  // Kept because a match need not run at a time scale of 1, and the freeze has to give back
  // exactly this value.
  const float speed = r.play.scene().clock().timeScale;
  r.store().setString("netStatus_", "");
  r.play.run(0.2);
  EXPECT_TRUE(r.hub().panels.netProblemDetectFlag);
  EXPECT_EQ(r.play.scene().clock().timeScale, 0);
  EXPECT_EQ(r.text("netProblemDetectedLabel"), "rooms.net.problem");
  EXPECT_EQ(r.text("netProblemDetectedCounter"), "10.");
  // Back does nothing meanwhile.
  scenes::test::back(r.play.playtest(), 0.2);
  EXPECT_TRUE(r.hub().panels.netProblemDetectFlag);
  // The time scale is 0 here, yet the counter goes from 10 to 6 in four seconds: the countdown
  // must not depend on scaled time.
  r.play.run(4);
  EXPECT_EQ(r.text("netProblemDetectedCounter"), "6.");
  r.store().setString("netStatus_", "NetVerified");
  // Slightly more than one step of the countdown, enough for the returned network to be noticed.
  r.play.run(1.1);
  EXPECT_FALSE(r.hub().panels.netProblemDetectFlag);
  EXPECT_FLOAT_EQ(r.play.scene().clock().timeScale, speed);
  // Watched again: a second drop in the same match is seen, and eleven seconds give up.
  r.store().setString("netStatus_", "");
  r.play.run(0.3);
  ASSERT_TRUE(r.hub().panels.netProblemDetectFlag);
  // With the 0.3 s above this makes 10.8 s, just short of the eleven; the next second passes them
  // and brings the result.
  r.play.run(10.5);
  EXPECT_EQ(r.text("netProblemDetectedCounter"), "0.");
  EXPECT_EQ(r.text("netProblemResultLabel"), "(none)");
  r.play.run(1);
  EXPECT_EQ(r.text("netProblemResultLabel"), "rooms.net.lost");
  EXPECT_EQ(r.play.scene().clock().timeScale, 0);
  r.press("netProblemDetectedBackButton");
  r.play.run(0.5);
  EXPECT_FALSE(r.hub().mode._1player);
  EXPECT_GT(r.play.scene().clock().timeScale, 0);
}

TEST(OnlineRooms, AServerThatStopsAnsweringTheProbeStopsTheMatch) {
  Rooms r;
  r.playRoom(1);
  // Set before the probe is started again, so that its first request already goes unanswered.
  r.answers->change([](Answers& a) { a.holdProbe = true; });
  r.api().object().get<NetProbe>()->start();
  ASSERT_TRUE(r.play.playUntil([&] { return r.hub().panels.netProblemDetectFlag; }));
  EXPECT_EQ(r.play.scene().clock().timeScale, 0);
  EXPECT_EQ(r.store().getString("netStatus_"), NetProbe::kUnverified);
  r.answers->change([](Answers& a) { a.holdProbe = false; });
  r.play.release();
}

TEST(OnlineRooms, ASlowResultStopsNoWatchdogButItsOwnMatchs) {
  Rooms r;
  r.playRoom(1);
  // The result is accepted but its reply is kept back, so it can arrive while a later match is
  // running.
  r.answers->change([](Answers& a) { a.gameData = {R"({"status": 1})", 200, true}; });
  r.winningGoal(true);
  ASSERT_TRUE(r.play.playUntil([&] { return !r.asked("gameData").empty(); }));
  // The next match in the same room starts before the result's reply comes.
  r.press("MultiGoNextMatch");
  ASSERT_TRUE(r.play.playUntil([&] { return r.matchRuns(); }));
  // The first match's good reply lands now. It would normally stop a watchdog, but the one running
  // belongs to the second match.
  r.play.release();
  r.settle();
  EXPECT_TRUE(r.api().isRunning(kWatchdog));
  // A drop of the network shows that the watchdog still reacts, beyond merely being listed as
  // running.
  r.store().setString("netStatus_", "");
  r.play.run(0.3);
  EXPECT_TRUE(r.hub().panels.netProblemDetectFlag);
}

}  // namespace
}  // namespace online
