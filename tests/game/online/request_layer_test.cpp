// The request layer against a stub on the loopback address: the address form, the three tries with
// their time-outs on the game clock, the replies that are not JSON or not readable, the final
// failure told to the caller, and the one client that outlives a scene load.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/scene/scene.h"
#include "game/online/online_play.h"
#include "online/api_class.h"
#include "soccer/main_script.h"
#include "soccer/soccer_names.h"

namespace online {
namespace {

using test::Asked;
using test::OnlinePlay;
using test::StubAnswer;

/// The hub with its server-error panel, and the client with one object of its own.
void buildLab(eng::Scene& scene) {
  auto& hub = scene.create(std::string(game::soccer::kHubObject)).add<game::MainScript>();
  eng::Object& panel = scene.create("ServerErrorOccurred");
  panel.setActive(false);
  hub.objects.ServerErrorOccurredObj = panel.ref();
  auto& api = scene.create("Online Root").add<ApiClass_>();
  api.objects.validLabel = scene.create("validLabel").ref();
}

/// A client in the lab whose handler "probe" records what it reads, and whose caller counts the
/// final failures.
struct Lab {
  explicit Lab(test::Stub stub) : play(std::move(stub), {{"empty", [](eng::Scene&) {}}, {"lab", buildLab}}) {
    play.load("lab");
    play.run(0.1);
    play.api().onReply("probe", [this](ApiClass_&, const ReplyValue& reply) {
      ++handled;
      status = reply["status"].integer();
    });
  }
  void ask() {
    play.api().request("probe", {{"hash", "h"}}, "probe", [this] { ++failures; });
  }
  bool serverErrorShown() { return game::MainScript::of(play.scene())->panels.serverErrorOccurred; }

  OnlinePlay play;
  int handled = 0, failures = 0, status = -1;
};

TEST(RequestLayer, WritesTheAddressWithoutAQuestionMark) {
  struct Case {
    std::string action;
    std::vector<Param> params;
    std::string address;
  };
  const std::vector<Case> cases{
      {"getUsers", {{"hash", "0a1b"}}, "http://s/games/Ormalune/import/getUsers&hash=0a1b"},
      {"saveName",
       {{"username", "Ay & Su=1 ~ü"}, {"hash", "h"}},
       "http://s/games/Ormalune/import/saveName&username=Ay%20%26%20Su%3D1%20~%C3%BC&hash=h"},
      {"gameData",
       {{"user_ids", std::vector<std::string>{"12", "a,b"}}, {"baskets", std::vector<std::string>{"5", "3"}}},
       "http://s/games/Ormalune/import/gameData&user_ids=12,a%2Cb&baskets=5,3"},
  };
  for (const Case& c : cases) EXPECT_EQ(requestAddress("http://s", c.action, c.params), c.address);
}

TEST(RequestLayer, TheRegisterButtonTakesNicknamesOfOneToSixteenCharacters) {
  struct Case {
    std::string nickname;
    bool acceptable;
  };
  for (const Case& c :
       {Case{"", false}, Case{"Enter a Nickname", false}, Case{"a", true}, Case{std::string(16, 'x'), true},
        Case{std::string(17, 'x'), false}, Case{"üüüüüüüüüüüüüüüü", true}, Case{"üüüüüüüüüüüüüüüüü", false}})
    EXPECT_EQ(ApiClass_::nicknameAcceptable(c.nickname), c.acceptable) << c.nickname;
}

TEST(RequestLayer, HandsAParsedReplyToItsHandlerOnce) {
  Lab lab([](const Asked&) { return StubAnswer{R"({"status": 1})"}; });
  lab.ask();
  ASSERT_TRUE(lab.play.playUntil([&] { return lab.handled > 0; }));
  lab.play.run(1);
  EXPECT_EQ(lab.handled, 1);
  EXPECT_EQ(lab.status, 1);
  EXPECT_EQ(lab.failures, 0);
  EXPECT_EQ(lab.play.requestCount(), 1u);
  const Asked asked = lab.play.asked().front();
  EXPECT_EQ(asked.action, "probe");
  EXPECT_EQ(asked.params.at("hash"), "h");
}

TEST(RequestLayer, TriesThreeTimesAndThenTellsTheCaller) {
  struct Case {
    const char* what;
    StubAnswer answer;
    bool serverErrorPanel;
  };
  for (const Case& c : {Case{"an HTTP error", {R"({"status": 1})", 500}, false},
                        Case{"an empty body", {""}, false}, Case{"garbage", {"<html>oops"}, true}}) {
    SCOPED_TRACE(c.what);
    Lab lab([&](const Asked&) { return c.answer; });
    lab.ask();
    ASSERT_TRUE(lab.play.playUntil([&] { return lab.failures > 0; }));
    lab.play.run(2);
    EXPECT_EQ(lab.play.requestCount(), 3u);
    EXPECT_EQ(lab.failures, 1);
    EXPECT_EQ(lab.handled, 0);
    EXPECT_EQ(lab.serverErrorShown(), c.serverErrorPanel);
  }
}

TEST(RequestLayer, AnUnreadableReplyStopsItsHandlerWithoutARetry) {
  // "{}" and a status sent as text are JSON: they reach the handler, which cannot read them.
  for (const char* body : {"{}", R"({"status": "1"})", R"({"status": 1.0})", "[1]"}) {
    SCOPED_TRACE(body);
    Lab lab([&](const Asked&) { return StubAnswer{body}; });
    lab.ask();
    ASSERT_TRUE(lab.play.playUntil([&] { return lab.failures > 0; }));
    lab.play.run(2);
    EXPECT_EQ(lab.play.requestCount(), 1u);
    EXPECT_EQ(lab.handled, 1);  // it began, and stopped at `status`
    EXPECT_EQ(lab.status, -1);
    EXPECT_FALSE(lab.serverErrorShown());
  }
}

TEST(RequestLayer, TimesOutOnTheGameClockThreeTimes) {
  Lab lab([](const Asked&) { return StubAnswer{R"({"status": 1})", 200, true}; });
  lab.play.scene().clock().timeScale = 2;
  lab.ask();
  ASSERT_TRUE(lab.play.waitForRequests(1));
  lab.play.run(14.9);  // 29.8 s of game time
  EXPECT_EQ(lab.play.requestCount(), 1u);
  lab.play.run(0.2);
  ASSERT_TRUE(lab.play.waitForRequests(2));
  // A paused game never times out.
  lab.play.scene().clock().timeScale = 0;
  lab.play.run(60);
  EXPECT_EQ(lab.play.requestCount(), 2u);
  lab.play.scene().clock().timeScale = 2;
  lab.play.run(15.1);
  ASSERT_TRUE(lab.play.waitForRequests(3));
  EXPECT_EQ(lab.failures, 0);
  lab.play.run(15.1);
  EXPECT_EQ(lab.failures, 1);
  lab.play.run(40);
  EXPECT_EQ(lab.play.requestCount(), 3u);
  lab.play.release();  // the answers come too late for anyone
  lab.play.run(1);
  EXPECT_EQ(lab.handled, 0);
  EXPECT_EQ(lab.failures, 1);
}

TEST(RequestLayer, OneClientOutlivesASceneLoadAndFinishesItsRequest) {
  Lab lab([](const Asked&) { return StubAnswer{R"({"status": 1})", 200, true}; });
  ApiClass_* kept = &lab.play.api();
  lab.ask();
  ASSERT_TRUE(lab.play.waitForRequests(1));
  lab.play.load("lab");
  lab.play.run(0.2);
  const auto clients = lab.play.scene().allComponents<ApiClass_>();
  ASSERT_EQ(clients.size(), 1u);
  EXPECT_EQ(clients.front(), kept);
  EXPECT_EQ(lab.play.scene().findAll("Online Root").size(), 1u);
  // It drives the new scene's objects.
  EXPECT_EQ(kept->objects.validLabel.get(), lab.play.scene().find("validLabel"));
  lab.play.release();
  ASSERT_TRUE(lab.play.playUntil([&] { return lab.handled > 0; }));
  EXPECT_EQ(lab.status, 1);
  EXPECT_EQ(lab.play.requestCount(), 1u);
}

}  // namespace
}  // namespace online
