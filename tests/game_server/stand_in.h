#pragma once
// The stand-in game server started by a test on 127.0.0.1 (a free port), with a fresh store, a
// fixed seed and a clock the test moves; and a device that talks to it as the game does.
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/platform/temp_folder.h"
#include "game_server/game_server.h"
#include "online/request_hash.h"

namespace test {

using Json = nlohmann::json;
using Pieces = std::vector<std::pair<std::string, std::string>>;

/// 2026-05-04 10:00 UTC.
inline constexpr std::chrono::sys_seconds kFirstMorning{std::chrono::seconds(1777888800)};
inline constexpr int kWindow = 7;  // not 0, so that a server ignoring the window shows
inline constexpr std::uint64_t kSeed = 42;

/// The client's encoding of a value: letters, digits and "-._~" stay, every other byte is %XX.
inline std::string encoded(std::string_view value) {
  std::string out;
  for (unsigned char c : value) {
    if (std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~') {
      out.push_back(char(c));
    } else {
      static constexpr char kHex[] = "0123456789ABCDEF";
      out += {'%', kHex[c >> 4], kHex[c & 15]};
    }
  }
  return out;
}

/// A game-server address as the client writes it: the action word, then "&key=value" pieces.
inline std::string gameAddress(std::string_view action, const Pieces& pieces) {
  std::string out = "/games/Ormalune/import/" + std::string(action);
  for (const auto& [key, value] : pieces) out += "&" + key + "=" + encoded(value);
  return out;
}

class StandIn {
 public:
  explicit StandIn(int seasonDays = 30) {
    game_server::Settings settings;
    settings.storePath = (folder_ / "server.db").string();
    settings.hashWindowStart = kWindow;
    settings.seed = kSeed;
    settings.seasonDays = seasonDays;
    settings.clock = [this] { return std::chrono::system_clock::time_point(now_.load()); };
    settings_ = settings;
    server_ = std::make_unique<game_server::GameServer>(std::move(settings), 0);
    server_->start();
    client_ = std::make_unique<httplib::Client>("127.0.0.1", server_->port());
    client_->set_url_encode(false);  // targets go as the game writes them
  }

  /// The body of a GET, which must come with HTTP 200.
  std::string fetch(const std::string& target, std::string* contentType = nullptr) {
    const auto reply = client_->Get(target);
    if (!reply) {
      ADD_FAILURE() << "no reply to " << target;
      return {};
    }
    EXPECT_EQ(reply->status, 200) << target;
    if (contentType) *contentType = reply->get_header_value("Content-Type");
    return reply->body;
  }
  Json get(const std::string& target) { return parsed(fetch(target), target); }
  Json postForm(const std::string& target, const std::string& form) {
    const auto reply = client_->Post(target, form, "application/x-www-form-urlencoded");
    if (!reply) {
      ADD_FAILURE() << "no reply to " << target;
      return {};
    }
    EXPECT_EQ(reply->status, 200) << target;
    return parsed(reply->body, target);
  }
  Json game(std::string_view action, const Pieces& pieces) { return get(gameAddress(action, pieces)); }

  void passTime(std::chrono::seconds span) { now_ = now_.load() + span; }
  /// Stops answering: a client then finds nobody at the address.
  void stop() { server_->stop(); }
  /// Answers again at the same address, from the same store.
  void restart() {
    const int port = server_->port();
    server_.reset();
    server_ = std::make_unique<game_server::GameServer>(settings_, port);
    server_->start();
  }
  int port() const { return server_->port(); }
  std::string base() const { return "http://127.0.0.1:" + std::to_string(port()); }
  const std::filesystem::path& folder() const { return folder_.path(); }

 private:
  static Json parsed(const std::string& body, const std::string& target) {
    Json json = Json::parse(body, nullptr, /*allow_exceptions=*/false);
    EXPECT_FALSE(json.is_discarded()) << target << " answered " << body;
    return json;
  }

  TempFolder folder_;
  game_server::Settings settings_;
  std::atomic<std::chrono::sys_seconds> now_ = kFirstMorning;
  std::unique_ptr<game_server::GameServer> server_;
  std::unique_ptr<httplib::Client> client_;
};

inline std::string hashOf(std::string_view text) { return online::requestHash(text, kWindow); }

/// One device as the game's client drives it: its number, then its user once registered.
struct Phone {
  StandIn& server;
  std::string phoneId;
  std::string userId;  // empty until registered

  std::string hash() const { return hashOf(userId.empty() ? phoneId : userId + "_" + phoneId); }
  Json openGame() {
    return server.game("openGame",
                       {{"phone_id", userId.empty() ? phoneId : userId + "_" + phoneId}, {"hash", hash()}});
  }
  /// The first start and the nickname; the reply of saveName.
  Json registerAs(std::string_view nickname) {
    EXPECT_EQ(openGame()["status"], 1);
    Json reply = server.game("saveName", {{"username", std::string(nickname)}, {"hash", hash()}});
    if (reply["status"] == 1) userId = reply["user_id"].get<std::string>();
    return reply;
  }
  Json ask(std::string_view action, Pieces pieces) {
    pieces.emplace_back("hash", hash());
    return server.game(action, pieces);
  }
  Json myInfo() { return ask("getMyInfo", {{"user_id", userId}, {"phone_id", phoneId}}); }
  Json board(int page) { return ask("getBoard", {{"user_id", userId}, {"page", std::to_string(page)}}); }

  /// The own row of the board and its rank, found by walking the pages; rank 0 when absent.
  struct Ranked {
    int rank = 0;
    Json row;
  };
  Ranked ownRow() {
    const int pages = std::stoi(board(1)["page_count"].get<std::string>());
    for (int page = 1; page <= pages; ++page) {
      const Json rows = board(page)["users"];
      for (std::size_t i = 0; i < rows.size(); ++i) {
        if (rows[i]["is_me"] == 1) return {(page - 1) * 10 + int(i) + 1, rows[i]};
      }
    }
    return {};
  }
};

}  // namespace test
