#pragma once
// The stand-in game server's rules without HTTP: what it answers to each request, with its state
// in one SQLite file. It serves the game server's account, board, room and match requests, the
// world-cup league's requests and the cross-promotion request, all from one address.
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>

namespace game_server {

using Clock = std::function<std::chrono::system_clock::time_point()>;

struct Settings {
  std::string storePath;
  /// Where the 32 characters of the request hash start in the two digests (0 to 32); the game's
  /// `hashWindowStart` must say the same.
  int hashWindowStart = 0;
  /// Fixes the order of the opponents offered, the rooms' counts and the league's first table.
  std::uint64_t seed = 1;
  int seasonDays = 30;
  Clock clock;  // the system clock when empty
};

/// One request as it came: its raw target (still percent-encoded), its body and the Host header,
/// which names the server in the addresses that replies carry.
struct Incoming {
  std::string method;
  std::string target;
  std::string body;
  std::string host;
};

struct Outgoing {
  std::string contentType;
  std::string body;
  std::string refusal;  // why a request was refused, for the log; empty when it was served
};

class GameService {
 public:
  /// Opens the store, making and seeding it when new. Throws StoreError.
  explicit GameService(Settings settings);
  ~GameService();
  GameService(const GameService&) = delete;
  GameService& operator=(const GameService&) = delete;

  /// Every answer is one that the server sends with HTTP 200: a refusal is in the body. Requests
  /// are served one at a time.
  Outgoing answer(const Incoming& request);

 private:
  struct State;
  std::mutex mutex_;
  std::unique_ptr<State> state_;
};

}  // namespace game_server
