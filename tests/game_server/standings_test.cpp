// The board, the own record, the season, the rooms' counts and the users a room is offered.
#include <set>

#include "stand_in.h"

namespace {

using test::Json;
using test::Phone;
using test::StandIn;

constexpr int kComputerUsers = 30;

int number(const Json& text) { return std::stoi(text.get<std::string>()); }

/// `count` devices registered in turn, numbered from `first` and named "Player0", "Player1", ...
std::vector<Phone> registered(StandIn& server, int count, int first) {
  std::vector<Phone> phones;
  for (int i = 0; i < count; ++i) {
    phones.push_back({server, std::to_string(first + i)});
    EXPECT_EQ(phones.back().registerAs("Player" + std::to_string(i))["status"], 1);
  }
  return phones;
}

TEST(Standings, TheBoardPagesByScoreAndMarksTheAsker) {
  StandIn server;
  std::vector<Phone> phones = registered(server, 3, 600000);
  Phone& me = phones[1];
  const Json first = me.board(1);
  ASSERT_EQ(first["status"], 1);
  EXPECT_EQ(first["page_count"], "4");  // 33 users, ten a page

  std::vector<Json> everyone;
  for (int page = 1; page <= 4; ++page) {
    const Json reply = me.board(page);
    EXPECT_EQ(reply["users"].size(), page < 4 ? 10u : 3u) << page;
    for (const Json& row : reply["users"]) {
      for (const char* text : {"username", "score", "win", "loss"}) EXPECT_TRUE(row[text].is_string()) << row;
      EXPECT_TRUE(row["is_me"].is_number_integer()) << row;
      everyone.push_back(row);
    }
  }
  int marked = 0;
  for (std::size_t i = 0; i < everyone.size(); ++i) {
    marked += everyone[i]["is_me"].get<int>();
    if (i > 0) {
      EXPECT_GE(number(everyone[i - 1]["score"]), number(everyone[i]["score"])) << i;
    }
    if (everyone[i]["is_me"] == 1) {
      EXPECT_EQ(everyone[i]["username"], "Player1");
      EXPECT_EQ(number(me.myInfo()["position"]), int(i) + 1) << "the record's rank is the board's";
    }
  }
  EXPECT_EQ(marked, 1);
  // The three new players share a score: the one who came first is ranked first.
  EXPECT_LT(phones[0].ownRow().rank, phones[1].ownRow().rank);
  EXPECT_LT(phones[1].ownRow().rank, phones[2].ownRow().rank);

  const Json past = me.board(5);
  EXPECT_EQ(past["status"], 1);
  EXPECT_TRUE(past["users"].empty());
  EXPECT_EQ(me.board(0)["code"], "bad page");
  EXPECT_EQ(server.game("getBoard", {{"user_id", me.userId}, {"page", "1"}, {"hash", "0123"}})["code"],
            "bad hash");
}

TEST(Standings, ANewPlayersRecordAndTheSeasonsThatFollow) {
  StandIn server(/*seasonDays=*/30);
  Phone phone{server, "700001"};
  ASSERT_EQ(phone.registerAs("Ada")["status"], 1);
  const Json record = phone.myInfo();
  EXPECT_EQ(record["status"], 1);
  EXPECT_EQ(record["user_status"], 0);
  EXPECT_TRUE(record["user_status"].is_number_integer());
  EXPECT_EQ(record["score"], "1000");
  EXPECT_EQ(record["win"], "0");
  EXPECT_EQ(record["loss"], "0");

  const auto season = [&] {
    return phone.ask("getSeasonInfo", {{"user_id", phone.userId}, {"phone_id", "700001"}});
  };
  struct Step {
    int daysLater;
    const char* name;
    int daysLeft;
  };
  // A 30-day season from the store's first day; the game shows days_left + 1.
  const Step steps[] = {{0, "1", 29}, {29, "1", 0}, {1, "2", 29}, {75, "4", 14}};
  for (const Step& step : steps) {
    server.passTime(std::chrono::days(step.daysLater));
    const Json reply = season();
    EXPECT_EQ(reply["status"], 1);
    EXPECT_EQ(reply["season"], step.name) << step.daysLater;
    EXPECT_TRUE(reply["days_left"].is_number_integer());
    EXPECT_EQ(reply["days_left"], step.daysLeft) << step.name;
  }
  EXPECT_EQ(phone.myInfo()["score"], "1000") << "a new season keeps the scores";
}

TEST(Standings, RoomsCountAtLeastOneOnline) {
  StandIn server;
  Phone phone{server, "700002"};
  ASSERT_EQ(phone.registerAs("Ada")["status"], 1);
  for (int room = 1; room <= 3; ++room) {
    const auto count = [&] {
      return phone.ask("getOnlineCount", {{"room_id", std::to_string(room)}, {"phone_id", "700002"}});
    };
    const Json reply = count();
    ASSERT_EQ(reply["status"], 1);
    EXPECT_GE(number(reply["online_count"]), 1);
    EXPECT_EQ(count()["online_count"], reply["online_count"]) << "the same within the hour";
  }
  EXPECT_EQ(phone.ask("getOnlineCount", {{"room_id", "4"}, {"phone_id", "700002"}})["code"], "unknown room");
  EXPECT_EQ(phone.ask("getOnlineCount", {{"room_id", "1"}, {"phone_id", "700003"}})["code"], "bad hash");
}

/// The users that getUsers2 offers `phone`, as [id, name, score].
Json offered(Phone& phone) {
  const Json reply = phone.ask("getUsers2", {{"user_id", phone.userId}, {"score_limit", "200"}});
  EXPECT_EQ(reply["status"], 1);
  return reply["users"];
}

TEST(Standings, ARoomOffersOthersNearTheScoreToppedUpFromTheComputers) {
  std::vector<Json> lists;
  for (int run = 0; run < 2; ++run) {
    StandIn server;
    Phone me{server, "800000"};
    ASSERT_EQ(me.registerAs("Ada")["status"], 1);
    const Json users = offered(me);
    // The computer's 16 within 200 of 1000, then the 8 nearest beyond: a search takes up to 24.
    ASSERT_EQ(users.size(), 24u);
    int near = 0;
    std::set<std::string> ids;
    for (const Json& user : users) {
      ASSERT_EQ(user.size(), 3u);
      for (const Json& part : user) EXPECT_TRUE(part.is_string()) << user;
      EXPECT_NE(user[0], me.userId);
      ids.insert(user[0].get<std::string>());
      near += std::abs(number(user[2]) - 1000) <= 200;
    }
    EXPECT_EQ(near, 16);
    EXPECT_EQ(ids.size(), users.size()) << "no one twice";
    lists.push_back(users);
  }
  EXPECT_EQ(lists[0], lists[1]) << "a seed fixes the order";
}

TEST(Standings, AFullRoomOffersFiftyAndNeverTheAsker) {
  StandIn server;
  std::vector<Phone> phones = registered(server, 40, 810000);
  Phone& me = phones.front();
  const Json users = offered(me);
  EXPECT_EQ(users.size(), 50u);  // 16 computers and 39 players are near
  for (const Json& user : users) EXPECT_NE(user[0], me.userId);
  const Json everyone = me.ask("getUsers", {})["users"];
  EXPECT_EQ(everyone.size(), 50u);
  for (const Json& user : everyone) EXPECT_NE(user[0], me.userId);
  EXPECT_NE(offered(me), users) << "each search draws its own order";
}

}  // namespace
