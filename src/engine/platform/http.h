#pragma once
// HTTP without blocking a frame: requests run on a worker thread; replies are handed to their
// callbacks on the game thread by poll(), once a frame.
#include <functional>
#include <map>
#include <memory>
#include <string>

namespace eng {

struct HttpReply {
  long status = 0;           // 0 when no reply came (refused, timed out, cancelled)
  std::string body;
  std::string error;         // empty on a reply
  bool ok() const { return error.empty() && status >= 200 && status < 300; }
};

class Http {
 public:
  Http();
  ~Http();
  using Callback = std::function<void(const HttpReply&)>;
  /// An empty URL is refused at once with an error (a service whose address is not set).
  void get(std::string url, float timeoutSeconds, Callback done);
  void postForm(std::string url, std::map<std::string, std::string> fields, float timeoutSeconds, Callback done);
  /// Delivers finished replies; call once a frame on the game thread.
  void poll();
  /// Waits for every request in flight (exit, tests).
  void drain();
  std::size_t inFlight() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace eng
