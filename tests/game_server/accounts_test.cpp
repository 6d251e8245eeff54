// The stand-in's accounts over HTTP: a device's first start, its nickname, and the hash that
// every request is checked by, before and after the registration.
#include "stand_in.h"

namespace {

using test::Json;
using test::Phone;
using test::StandIn;

void expectRefused(const Json& reply, std::string_view code, std::string_view what) {
  EXPECT_EQ(reply["status"], 0) << what << ": " << reply.dump();
  EXPECT_EQ(reply.value("code", ""), code) << what;
}

TEST(Accounts, RegistrationThenLogInChangeTheHashThatCounts) {
  StandIn server;
  Phone phone{server, "314159"};
  expectRefused(server.game("openGame", {{"phone_id", "314159"}, {"hash", online::requestHash("314159", 0)}}),
                "bad hash", "a hash from another window");
  EXPECT_EQ(phone.openGame()["status"], 1);
  EXPECT_EQ(phone.openGame()["status"], 1);  // every start of a known device

  const Json registered = phone.registerAs("Ada");
  ASSERT_EQ(registered["status"], 1);
  ASSERT_TRUE(registered["user_id"].is_string());
  EXPECT_EQ(registered["user_id"].get<std::string>().find_first_not_of("0123456789"), std::string::npos);
  const std::string registeredName = phone.userId + "_314159";

  // From now on the device is H(user id "_" number), and H(number) no longer serves it.
  EXPECT_EQ(phone.openGame()["status"], 1);
  EXPECT_EQ(phone.myInfo()["status"], 1);
  expectRefused(
      server.game("getMyInfo",
                  {{"user_id", phone.userId}, {"phone_id", "314159"}, {"hash", test::hashOf("314159")}}),
      "bad hash", "the number's hash after the registration");
  expectRefused(server.game("openGame", {{"phone_id", registeredName}, {"hash", test::hashOf("314159")}}),
                "bad hash", "the registered name with the number's hash");
  expectRefused(server.game("openGame", {{"phone_id", "1_314159"}, {"hash", test::hashOf("1_314159")}}),
                "unknown device", "another user's id with this number");

  // Another device cannot speak for this user, nor this one for another.
  Phone other{server, "271828"};
  ASSERT_EQ(other.registerAs("Bea")["status"], 1);
  expectRefused(other.ask("getMyInfo", {{"user_id", phone.userId}, {"phone_id", "271828"}}), "bad hash",
                "another user's id");
  expectRefused(other.ask("getMyInfo", {{"user_id", other.userId}, {"phone_id", "314159"}}), "bad hash",
                "another device's number");
  expectRefused(other.ask("getMyInfo", {{"user_id", "99999"}, {"phone_id", "271828"}}), "unknown user",
                "a user who does not exist");
  expectRefused(server.game("openGame", {{"phone_id", "12ab"}, {"hash", test::hashOf("12ab")}}),
                "bad phone_id", "a device number that is not a number");
}

TEST(Accounts, NicknamesAreTakenLiterallyOrRefusedWithTheirReason) {
  StandIn server;
  struct Case {
    std::string name;
    const char* refusal;  // none: accepted
  };
  const Case cases[] = {
      {"Pebble", "name taken"},  // one of the computer's users
      {"pEBBLE", "name taken"},
      {"", "name empty"},
      {std::string(17, 'x'), "name too long"},
      {"tab\there", "name has control characters"},
      {"del\x7f", "name has control characters"},
      {"c1\xc2\x85", "name has control characters"},
      {"\xff\xfe", "name not UTF-8"},
      {std::string(16, 'x'), nullptr},
      {"a&b=c d+e%", nullptr},  // "&" and "=" arrive as %26 and %3D inside one value
      {"[ff0000]Zoë[-]", nullptr},
      {"ÇÇÇÇÇÇÇÇÇÇÇÇÇÇÇÇ", nullptr},  // 16 characters, 32 bytes
  };
  int number = 500000;
  for (const Case& c : cases) {
    Phone phone{server, std::to_string(number++)};
    const Json reply = phone.registerAs(c.name);
    if (c.refusal) {
      expectRefused(reply, c.refusal, c.name);
      continue;
    }
    ASSERT_EQ(reply["status"], 1) << c.name << ": " << reply.dump();
    // The board shows exactly the name typed.
    EXPECT_EQ(phone.ownRow().row["username"], c.name);
  }
  // A refused name leaves the device free to try another.
  Phone phone{server, "123456"};
  expectRefused(phone.registerAs("Kestrel"), "name taken", "taken");
  EXPECT_EQ(phone.registerAs("Kestrel2")["status"], 1);
}

TEST(Accounts, ASecondRegistrationOfADeviceKeepsItsUser) {
  StandIn server;
  Phone phone{server, "424242"};
  ASSERT_EQ(phone.registerAs("Ada")["status"], 1);
  const std::string first = phone.userId;
  // The reply was lost: the game still sends H(number), with the same name or another.
  const auto again = [&](const std::string& name) {
    return server.game("saveName", {{"username", name}, {"hash", test::hashOf("424242")}});
  };
  EXPECT_EQ(again("Ada")["user_id"], first);
  EXPECT_EQ(again("Ada Two")["user_id"], first);
  EXPECT_EQ(phone.myInfo()["status"], 1);  // the registered hash still serves
  Phone other{server, "434343"};
  EXPECT_EQ(other.registerAs("Ada")["status"], 1) << "the first name is free again";
  expectRefused(again("Ada"), "name taken", "now someone else's");
}

TEST(Accounts, ActionWordsMatchExactlyAndEveryReplyIsJson) {
  StandIn server;
  Phone phone{server, "565656"};
  ASSERT_EQ(phone.registerAs("Ada")["status"], 1);
  struct Case {
    std::string target;
    const char* refusal;
  };
  const std::string hash = phone.hash();
  const Case cases[] = {
      {test::gameAddress("getUsers", {{"hash", hash}}), nullptr},
      {test::gameAddress("getUsers2", {{"hash", hash}}), "missing user_id"},
      {test::gameAddress("getusers", {{"hash", hash}}), "unknown action"},
      {"/games/Ormalune/import/getUsers?hash=" + hash, "unknown action"},
      {"/games/Ormalune/import/getUsers&hash=%zz", "bad percent-encoding"},
      {"/games/Ormalune/import/", "unknown action"},
      {"/somewhere/else", "unknown address"},
      {"/", nullptr},  // the game's reachability probe
  };
  for (const Case& c : cases) {
    const Json reply = server.get(c.target);  // HTTP 200 and JSON, whatever was asked
    ASSERT_TRUE(reply["status"].is_number_integer()) << c.target;
    if (c.refusal) {
      expectRefused(reply, c.refusal, c.target);
    } else {
      EXPECT_EQ(reply["status"], 1) << c.target;
    }
  }
}

}  // namespace
