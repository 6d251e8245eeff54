#pragma once
// A small HTTP server on 127.0.0.1 for tests, on cpp-httplib: each request is answered as the
// test's handler says. Every wait is bounded, and the destructor stops everything.
#include <atomic>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace httplib {
class Server;
struct Request;
struct Response;
}  // namespace httplib

namespace test {

struct SeenRequest {
  std::string method;
  std::string target;
  std::string head;  // the request line and the headers
  std::string body;
};

class LocalHttpServer {
 public:
  /// What to send back: a reply as reply() writes it, or any other bytes, which go out as they are
  /// before the connection closes (a server that does not speak HTTP). A held answer waits for
  /// release() first, and is never sent if the client hangs up meanwhile.
  struct Answer {
    std::string bytes;
    bool held = false;
  };
  using Handler = std::function<Answer(const SeenRequest&)>;

  explicit LocalHttpServer(Handler handler);
  ~LocalHttpServer();
  LocalHttpServer(const LocalHttpServer&) = delete;
  LocalHttpServer& operator=(const LocalHttpServer&) = delete;

  std::string url(std::string_view target) const;
  void release();
  std::vector<SeenRequest> requests() const;
  /// Held answers whose client hung up before release().
  int hangUps() const { return hangUps_; }

  /// A plain reply with a body.
  static std::string reply(int status, std::string_view body, std::string_view extraHeaders = {});

 private:
  void serve(const httplib::Request& request, httplib::Response& response);
  /// Waits for release(); false when the client hangs up, the server stops or the wait runs out.
  bool holdUntilReleased(int connection);

  Handler handler_;
  std::unique_ptr<httplib::Server> http_;
  int port_ = 0;
  std::atomic<bool> stopping_ = false;
  std::atomic<bool> listenerEnded_ = false;
  std::atomic<int> hangUps_ = 0;
  mutable std::mutex mutex_;
  std::condition_variable released_;
  bool release_ = false;
  std::vector<SeenRequest> requests_;
  std::thread listener_;
};

/// A port on 127.0.0.1 that refuses connections while this lives: bound, never listening.
class RefusingPort {
 public:
  RefusingPort();
  ~RefusingPort();
  RefusingPort(const RefusingPort&) = delete;
  RefusingPort& operator=(const RefusingPort&) = delete;
  int port() const { return port_; }

 private:
  int socket_ = -1;
  int port_ = 0;
};

}  // namespace test
