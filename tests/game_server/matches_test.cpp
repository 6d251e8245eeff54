// Matches against a user that a room offered: started once, reported once, and the penalty of a
// player who left without a result.
#include "stand_in.h"

namespace {

using test::Json;
using test::Phone;
using test::StandIn;

/// A registered player and the first user that a room offers it.
struct Pairing {
  explicit Pairing(StandIn& server, std::string phoneId = "900000") : me{server, std::move(phoneId)} {
    EXPECT_EQ(me.registerAs("Ada" + me.phoneId)["status"], 1);
    const Json users = me.ask("getUsers2", {{"user_id", me.userId}, {"score_limit", "200"}})["users"];
    opponent = users[0][0].get<std::string>();
    opponentScore = std::stoi(users[0][2].get<std::string>());
  }
  Json start(const std::string& other) {
    return me.ask("startGame", {{"user_id", me.userId}, {"other_user", other}, {"phone_id", me.phoneId}});
  }
  Json report(const std::string& baskets, const std::string& other = {}) {
    return me.ask("gameData", {{"user_ids", me.userId + "," + (other.empty() ? opponent : other)},
                               {"baskets", baskets},
                               {"phone_id", me.phoneId}});
  }
  /// A user's score as getUsers offers it, which lists everyone while there are no more than 50.
  int scoreOf(const std::string& id) {
    const Json users = me.ask("getUsers", {})["users"];
    for (const Json& user : users) {
      if (user[0] == id) return std::stoi(user[2].get<std::string>());
    }
    return -1;
  }
  Phone me;
  std::string opponent;
  int opponentScore = 0;
};

TEST(Matches, AStartIsRefusedForAnUnknownUserItselfABadHashOrAnOpenMatch) {
  StandIn server;
  Pairing pairing(server);
  Phone& me = pairing.me;
  struct Case {
    const char* what;
    test::Pieces pieces;
    const char* refusal;
  };
  const Case before[] = {
      {"unknown user",
       {{"user_id", "99999"},
        {"other_user", pairing.opponent},
        {"phone_id", me.phoneId},
        {"hash", me.hash()}},
       "unknown user"},
      {"unknown opponent",
       {{"user_id", me.userId}, {"other_user", "99999"}, {"phone_id", me.phoneId}, {"hash", me.hash()}},
       "unknown opponent"},
      {"itself",
       {{"user_id", me.userId}, {"other_user", me.userId}, {"phone_id", me.phoneId}, {"hash", me.hash()}},
       "own opponent"},
      {"bad hash",
       {{"user_id", me.userId},
        {"other_user", pairing.opponent},
        {"phone_id", me.phoneId},
        {"hash", test::hashOf(me.phoneId)}},
       "bad hash"},
      {"no opponent",
       {{"user_id", me.userId}, {"phone_id", me.phoneId}, {"hash", me.hash()}},
       "missing other_user"},
  };
  for (const Case& c : before) {
    const Json reply = server.game("startGame", c.pieces);
    EXPECT_EQ(reply["status"], 0) << c.what;
    EXPECT_EQ(reply["code"], c.refusal) << c.what;
  }
  EXPECT_EQ(me.myInfo()["user_status"], 0) << "nothing was opened";

  EXPECT_EQ(pairing.start(pairing.opponent)["status"], 1);
  EXPECT_EQ(me.myInfo()["user_status"], 1) << "a started match without its result";
  EXPECT_EQ(pairing.start(pairing.opponent)["status"], 1) << "the same start again: a retry";
  const std::string someoneElse = pairing.opponent == "1" ? "2" : "1";
  EXPECT_EQ(pairing.start(someoneElse)["code"], "match already open");
  // One match was opened: one result closes it.
  EXPECT_EQ(pairing.report("5,1")["status"], 1);
  EXPECT_EQ(me.myInfo()["user_status"], 0);
  EXPECT_EQ(pairing.start(someoneElse)["status"], 1);
}

TEST(Matches, AResultMovesBothScoresOnceDespiteARepeat) {
  StandIn server;
  Pairing pairing(server);
  ASSERT_EQ(pairing.start(pairing.opponent)["status"], 1);
  struct Case {
    std::string baskets, other;
    const char* refusal;
  };
  const Case wrong[] = {{"5,5", {}, "bad baskets"},
                        {"5", {}, "bad baskets"},
                        {"5,-1", {}, "bad baskets"},
                        {"a,b", {}, "bad baskets"},
                        {"5,3", "99999", "no open match"}};
  for (const Case& c : wrong) EXPECT_EQ(pairing.report(c.baskets, c.other)["code"], c.refusal) << c.baskets;

  EXPECT_EQ(pairing.report("5,3")["status"], 1);
  EXPECT_EQ(pairing.report("5,3")["status"], 1) << "a retry after a lost reply";
  EXPECT_EQ(pairing.report("5,2")["code"], "no open match");
  const Json record = pairing.me.myInfo();
  EXPECT_EQ(record["score"], "1025");
  EXPECT_EQ(record["win"], "1");
  EXPECT_EQ(record["loss"], "0");
  EXPECT_EQ(pairing.scoreOf(pairing.opponent), pairing.opponentScore - 25);
}

TEST(Matches, AForfeitIsALossAndALeaverPaysThePenaltyOnce) {
  StandIn server;
  Pairing pairing(server);
  Phone& me = pairing.me;
  ASSERT_EQ(pairing.start(pairing.opponent)["status"], 1);
  EXPECT_EQ(pairing.report("0,5")["status"], 1);  // left the match
  EXPECT_EQ(me.myInfo()["score"], "975");
  EXPECT_EQ(me.myInfo()["loss"], "1");
  EXPECT_EQ(pairing.scoreOf(pairing.opponent), pairing.opponentScore + 25);
  const auto penalty = [&] { return me.ask("penalty", {{"user_id", me.userId}, {"phone_id", me.phoneId}}); };
  EXPECT_EQ(penalty()["code"], "no penalty owed");

  // Started, then the game was closed before a result: the next start pays 25, once.
  ASSERT_EQ(pairing.start(pairing.opponent)["status"], 1);
  EXPECT_EQ(me.myInfo()["user_status"], 1);
  EXPECT_EQ(penalty()["status"], 1);
  EXPECT_EQ(penalty()["status"], 1) << "a retry after a lost reply";
  const Json record = me.myInfo();
  EXPECT_EQ(record["user_status"], 0);
  EXPECT_EQ(record["score"], "950");
  EXPECT_EQ(record["loss"], "1") << "the penalty is points, not a lost match";
  EXPECT_EQ(pairing.report("5,0")["code"], "no open match") << "the match the penalty closed";
  EXPECT_EQ(pairing.scoreOf(pairing.opponent), pairing.opponentScore + 25);
}

}  // namespace
