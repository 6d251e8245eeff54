/*
 * Puts a GameService behind an HTTP server: the constructor binds the port and registers one
 * handler, start serves on a second thread, and stop ends that thread. Binding comes first, so the
 * port is known before anything is served, even when a free one was asked for.
 */
#include "game_server/game_server.h"

#include <httplib.h>

#include <sys/socket.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <ostream>

#include <fmt/format.h>

namespace game_server {

namespace {

constexpr std::size_t kLoggedTarget = 160;

/// The Host header when it names a host and port plainly, else this server's own address.
std::string hostOf(const httplib::Request& request, int port) {
  const std::string host = request.get_header_value("Host");
  // "localhost:8787" is kept; a missing Host, one of 256 characters or more, or one with a "/"
  // gives way to the loopback address, since replies carry this text in their addresses.
  const bool plain =
      !host.empty() && host.size() < 256 &&
      host.find_first_not_of("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789.-:[]") ==
          std::string::npos;
  return plain ? host : fmt::format("127.0.0.1:{}", port);
}

}  // namespace

GameServer::GameServer(Settings settings, int port, std::ostream* log)
    : service_(std::move(settings)), http_(std::make_unique<httplib::Server>()), log_(log) {
  const auto handle = [this](const httplib::Request& request, httplib::Response& response) {
    const Outgoing reply =
        service_.answer({request.method, request.target, request.body, hostOf(request, port_)});
    response.status = 200;
    response.set_content(reply.body, reply.contentType.c_str());
    if (log_) {
      // The library can run handlers on several threads at once; the lock keeps each log line
      // whole.
      std::lock_guard lock(logMutex_);
      const std::string target = request.target.substr(0, kLoggedTarget);
      *log_ << request.method << ' ' << target << (reply.refusal.empty() ? "" : "  -> refused: ")
            << reply.refusal << std::endl;
    }
  };
  http_->Get(".*", handle);
  http_->Post(".*", handle);
  // The library's default also shares the port (SO_REUSEPORT), which would let a second server
  // start on it and take half the requests.
  http_->set_socket_options([](int socket) {
    const int yes = 1;
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
  });
  // Cleared so that the message below cannot report an earlier call's error.
  errno = 0;
  if (port == 0) {
    port_ = http_->bind_to_any_port("127.0.0.1");
  } else if (http_->bind_to_port("127.0.0.1", port)) {
    port_ = port;
  }
  // A failed bind_to_any_port gives -1, and a failed bind_to_port leaves port_ at 0.
  if (port_ <= 0) {
    const std::string why = errno ? std::strerror(errno) : "the port is taken or not allowed";
    throw ListenError(fmt::format("cannot listen on 127.0.0.1:{}: {}", port, why));
  }
}

GameServer::~GameServer() { stop(); }

void GameServer::start() {
  if (listener_.joinable()) return;
  listener_ = std::thread([this] {
    http_->listen_after_bind();
    // Lets the wait in start end even when listening fails at once and is_running never turns
    // true.
    listenerEnded_ = true;
  });
  while (!http_->is_running() && !listenerEnded_) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

void GameServer::stop() {
  // Nothing to end before start or after an earlier stop, as when the destructor follows an
  // explicit one.
  if (!listener_.joinable()) return;
  http_->stop();
  listener_.join();
}

}  // namespace game_server
