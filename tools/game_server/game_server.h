#pragma once
// The stand-in game server over HTTP, on 127.0.0.1 only: every request goes to its GameService,
// and every reply is HTTP 200.
#include <atomic>
#include <iosfwd>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <thread>

#include "game_server/game_service.h"

namespace httplib {
class Server;
}

namespace game_server {

/// The port cannot be listened on.
struct ListenError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

class GameServer {
 public:
  /// Opens the store (StoreError) and binds 127.0.0.1:port, any free port for 0 (ListenError).
  /// `log`, when given, gets one line a request.
  GameServer(Settings settings, int port, std::ostream* log = nullptr);
  ~GameServer();
  GameServer(const GameServer&) = delete;
  GameServer& operator=(const GameServer&) = delete;

  int port() const { return port_; }
  /// Serves on a thread of its own; returns once requests are taken.
  void start();
  /// Stops serving and waits for the requests under way.
  void stop();

 private:
  GameService service_;
  std::unique_ptr<httplib::Server> http_;
  int port_ = 0;
  std::ostream* log_;
  std::mutex logMutex_;
  std::thread listener_;
  std::atomic<bool> listenerEnded_ = false;
};

}  // namespace game_server
