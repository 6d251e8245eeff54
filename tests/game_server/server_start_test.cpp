// Starting the stand-in: its store kept across starts, and one clear message for a store it cannot
// use, a port it cannot have or flags it does not take.
#include <cstdio>
#include <fstream>

#include "game_server/server_db.h"
#include "stand_in.h"

namespace {

using test::Json;

game_server::Settings settingsFor(const std::filesystem::path& store, int window) {
  game_server::Settings settings;
  settings.storePath = store.string();
  settings.hashWindowStart = window;
  return settings;
}

Json ask(game_server::GameService& service, const std::string& target) {
  return Json::parse(service.answer({"GET", target, "", "127.0.0.1:1"}).body);
}

TEST(ServerStart, TheStoreKeepsItsUsersAcrossStartsAndAChangeOfWindow) {
  test::TempFolder folder;
  const auto store = folder / "kept.db";
  std::string userId;
  {
    game_server::GameService service(settingsFor(store, 3));
    ASSERT_EQ(
        ask(service, test::gameAddress("openGame", {{"phone_id", "111111"},
                                                    {"hash", online::requestHash("111111", 3)}}))["status"],
        1);
    userId =
        ask(service, test::gameAddress("saveName", {{"username", "Ada"},
                                                    {"hash", online::requestHash("111111", 3)}}))["user_id"];
  }
  game_server::GameService service(settingsFor(store, 20));
  const auto infoWith = [&](int window) {
    return ask(service,
               test::gameAddress("getMyInfo", {{"user_id", userId},
                                               {"phone_id", "111111"},
                                               {"hash", online::requestHash(userId + "_111111", window)}}));
  };
  EXPECT_EQ(infoWith(20)["status"], 1);
  EXPECT_EQ(infoWith(3)["code"], "bad hash");
}

TEST(ServerStart, AStoreThatCannotServeIsNamedWithItsReason) {
  test::TempFolder folder;
  std::ofstream(folder / "notes.txt") << "not a database, though long enough to look like a file of one\n";
  {
    game_server::Db other((folder / "other.db").string());  // another program's SQLite file
    other.exec("CREATE TABLE settings(key TEXT, value TEXT)");
  }
  struct Case {
    std::filesystem::path store;
    const char* says;
  };
  const Case cases[] = {
      {folder.path(), "cannot"},
      {folder / "notes.txt", "not a database"},
      {folder / "other.db", "holds something else"},
      {folder / "missing" / "server.db", "cannot be opened"},
  };
  for (const Case& c : cases) {
    try {
      game_server::GameService service(settingsFor(c.store, 0));
      ADD_FAILURE() << c.store << " was taken";
    } catch (const game_server::StoreError& error) {
      const std::string message = error.what();
      EXPECT_NE(message.find(c.store.string()), std::string::npos) << message;
      EXPECT_NE(message.find(c.says), std::string::npos) << message;
    }
  }
}

TEST(ServerStart, APortInUseIsRefused) {
  test::TempFolder folder;
  game_server::GameServer first(settingsFor(folder / "a.db", 0), 0);
  try {
    game_server::GameServer second(settingsFor(folder / "b.db", 0), first.port());
    ADD_FAILURE() << "two servers on one port";
  } catch (const game_server::ListenError& error) {
    EXPECT_NE(std::string(error.what()).find(std::to_string(first.port())), std::string::npos)
        << error.what();
  }
}

/// What the program writes, standard error included, and its exit code.
std::pair<std::string, int> run(const std::string& arguments) {
  std::string output;
  FILE* pipe = popen((std::string(GAME_SERVER_PROGRAM) + " " + arguments + " 2>&1").c_str(), "r");
  if (!pipe) return {"cannot start", -1};
  char buffer[512];
  while (std::fgets(buffer, sizeof buffer, pipe)) output += buffer;
  const int status = pclose(pipe);
  return {output, WIFEXITED(status) ? WEXITSTATUS(status) : -1};
}

TEST(ServerStart, TheProgramSaysWhatIsWrongInOneLine) {
  test::TempFolder folder;
  struct Case {
    std::string arguments;
    int exit;
    const char* says;
  };
  const std::string store = (folder / "s.db").string();
  const Case cases[] = {
      {"--port 8787", 2, "--store is required"},
      {"--port eighty --store " + store, 2, "--port"},
      {"--port 0 --store " + store + " --hash-window-start 33", 2, "--hash-window-start"},
      {"--port 0 --store " + folder.path().string(), 1, "cannot"},
  };
  for (const Case& c : cases) {
    const auto [output, exit] = run(c.arguments);
    EXPECT_EQ(exit, c.exit) << c.arguments << ": " << output;
    EXPECT_NE(output.find(c.says), std::string::npos) << output;
    EXPECT_EQ(std::count(output.begin(), output.end(), '\n'), 1) << output;
    EXPECT_TRUE(output.starts_with("game_server: ")) << output;
  }
  const auto [help, exit] = run("--help");
  EXPECT_EQ(exit, 0);
  for (const char* flag : {"--port", "--store", "--hash-window-start", "--seed", "--season-days"}) {
    EXPECT_NE(help.find(flag), std::string::npos) << flag;
  }
}

}  // namespace
