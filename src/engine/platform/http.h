#pragma once
// HTTP without blocking a frame: requests run on a worker thread, started with the first one;
// replies are handed to their callbacks on the game thread by poll(), once a frame. Only http and
// https addresses are fetched, and redirects are followed only to those.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace eng {

struct HttpReply {
  long status = 0;  // 0 when no reply came (refused, timed out, cancelled)
  std::string body;
  std::string error;  // empty on a reply
  bool ok() const { return error.empty() && status >= 200 && status < 300; }
};

/// Percent-encodes every byte but the unreserved characters of RFC 3986 (letters, digits, "-", ".",
/// "_" and "~"), as upper-case "%XX", so that any server reads the text back as it was: a form's
/// fields, and a value placed into an address.
std::string percentEncode(std::string_view text);

class Http {
 public:
  Http();
  /// Cancels the requests in flight at once; their callbacks are not called.
  ~Http();
  using Callback = std::function<void(const HttpReply&)>;
  /// An empty URL is refused with the error "no address set" (a service whose address is not set),
  /// delivered by the next poll like any reply. The time-out covers the whole request; one that is
  /// not positive or not finite means 10 s. Callbacks never run inside get or postForm.
  void get(std::string url, float timeoutSeconds, Callback done);
  /// A POST of the fields, URL-encoded, as application/x-www-form-urlencoded.
  void postForm(std::string url, const std::map<std::string, std::string>& fields, float timeoutSeconds,
                Callback done);
  /// Delivers finished replies in the order they finished; call once a frame on the game thread.
  /// Never waits for the network.
  void poll();
  /// Waits for every request in flight and delivers its reply, requests made by those callbacks
  /// too (exit, tests).
  void drain();
  /// Requests asked for whose replies are not yet delivered.
  std::size_t inFlight() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace eng
