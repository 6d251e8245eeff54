#include "engine/platform/http.h"

#include <curl/curl.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <thread>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include <spdlog/spdlog.h>

namespace eng {

namespace {

constexpr long kDefaultTimeoutMs = 10'000;
constexpr long kLongestTimeoutMs = 3'600'000;
constexpr std::size_t kLargestBody = 8 << 20;  // more than any service of the game answers
constexpr long kMostRedirects = 5;
constexpr int kIdleWaitMs = 1000;  // the worker's longest sleep; a new request or stop wakes it at once

long timeoutMs(float seconds) {
  if (!std::isfinite(seconds) || seconds <= 0) return kDefaultTimeoutMs;
  return std::clamp(std::lround(seconds * 1000.0), 1L, kLongestTimeoutMs);
}

std::string formBody(const std::map<std::string, std::string>& fields) {
  std::string body;
  for (const auto& [name, value] : fields) {
    if (!body.empty()) body += '&';
    body += percentEncode(name) + '=' + percentEncode(value);
  }
  return body;
}

/// Empty when curl is ready; else why not.
std::string initialiseCurlOnce() {
  // curl_global_init must run once before any other curl call and is not safe to race.
  static const CURLcode result = curl_global_init(CURL_GLOBAL_DEFAULT);
  return result == CURLE_OK ? std::string() : curl_easy_strerror(result);
}

struct Request {
  std::uint64_t id = 0;
  std::string url;
  std::optional<std::string> form;  // a POST of this body when set
  long timeoutMs = kDefaultTimeoutMs;
  Http::Callback done;
};

struct Finished {
  std::uint64_t id = 0;
  HttpReply reply;
  Http::Callback done;
};

struct EasyCleanup {
  void operator()(CURL* easy) const { curl_easy_cleanup(easy); }
};

/// One request on the worker thread, from its start to its reply.
struct Transfer {
  std::unique_ptr<CURL, EasyCleanup> easy;
  Request request;
  std::string body;
  bool tooLarge = false;
  std::array<char, CURL_ERROR_SIZE> error{};
};

std::size_t receive(char* data, std::size_t size, std::size_t count, void* user) {
  auto& transfer = *static_cast<Transfer*>(user);
  const std::size_t bytes = size * count;
  if (transfer.body.size() + bytes > kLargestBody) {
    transfer.tooLarge = true;
    return 0;  // curl stops the transfer with a write error
  }
  transfer.body.append(data, bytes);
  return bytes;
}

}  // namespace

std::string percentEncode(std::string_view text) {
  constexpr std::string_view kHex = "0123456789ABCDEF";
  std::string encoded;
  encoded.reserve(text.size());
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    const bool unreserved = (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') ||
                            (byte >= '0' && byte <= '9') || c == '-' || c == '.' || c == '_' || c == '~';
    if (unreserved) {
      encoded += c;
    } else {
      encoded += '%';
      encoded += kHex[byte >> 4];
      encoded += kHex[byte & 0xf];
    }
  }
  return encoded;
}

struct Http::Impl {
  struct MultiCleanup {
    void operator()(CURLM* multi) const { curl_multi_cleanup(multi); }
  };
  std::unique_ptr<CURLM, MultiCleanup> multi;

  std::mutex mutex;
  std::condition_variable replied;
  std::vector<Request> incoming;
  std::vector<std::uint64_t> cancelling;  // asked to stop; the worker ends them
  std::deque<Finished> finished;          // in completion order
  bool stopping = false;
  // Game thread only: the ids asked for and not yet delivered, and those of them cancelled.
  std::uint64_t lastId = 0;
  std::unordered_set<std::uint64_t> pending, cancelled;

  std::size_t inFlight = 0;  // game thread only: asked for and not yet delivered
  std::thread worker;

  /// Curl, its multi handle and the worker are made with the first request: a game whose
  /// services are all switched off never pays for the TLS library or a thread. Empty when running;
  /// else why it cannot.
  std::string ensureRunning();
  void run();
  bool start(std::unordered_map<CURL*, std::unique_ptr<Transfer>>& active, Request request);
  void complete(std::unique_ptr<Transfer> transfer, CURLcode result);
  void deliverLater(std::uint64_t id, HttpReply reply, Callback done) {
    {
      std::lock_guard lock(mutex);
      finished.push_back({id, std::move(reply), std::move(done)});
    }
    replied.notify_all();
  }
  std::uint64_t submit(Request request);
  /// Ends the transfers asked to stop; each is delivered with no callback, so that it still
  /// counts as delivered.
  void endCancelled(std::unordered_map<CURL*, std::unique_ptr<Transfer>>& active,
                    const std::vector<std::uint64_t>& ids);
};

std::string Http::Impl::ensureRunning() {
  if (worker.joinable()) return {};
  if (std::string why = initialiseCurlOnce(); !why.empty()) return "cannot start HTTP: " + why;
  multi.reset(curl_multi_init());
  if (!multi) return "cannot start HTTP: out of memory";
  worker = std::thread([this] { run(); });
  return {};
}

std::uint64_t Http::Impl::submit(Request request) {
  ++inFlight;
  request.id = ++lastId;
  const std::uint64_t id = request.id;
  pending.insert(id);
  if (request.url.empty()) {
    deliverLater(request.id, {.status = 0, .body = {}, .error = "no address set"}, std::move(request.done));
    return id;
  }
  if (std::string why = ensureRunning(); !why.empty()) {
    deliverLater(request.id, {.status = 0, .body = {}, .error = std::move(why)}, std::move(request.done));
    return id;
  }
  {
    std::lock_guard lock(mutex);
    incoming.push_back(std::move(request));
  }
  curl_multi_wakeup(multi.get());
  return id;
}

bool Http::Impl::start(std::unordered_map<CURL*, std::unique_ptr<Transfer>>& active, Request request) {
  auto transfer = std::make_unique<Transfer>();
  transfer->easy.reset(curl_easy_init());
  transfer->request = std::move(request);
  CURL* easy = transfer->easy.get();
  if (!easy) {
    deliverLater(transfer->request.id, {.status = 0, .body = {}, .error = "out of memory"},
                 std::move(transfer->request.done));
    return false;
  }
  const Request& r = transfer->request;
  curl_easy_setopt(easy, CURLOPT_URL, r.url.c_str());
  curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);  // signals belong to the game, not to a worker thread
  // A cancelled name lookup is left to finish on its own rather than waited for: no hang at exit.
  curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);
  curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, r.timeoutMs);
  curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, r.timeoutMs);
  // The web and nothing else: no file, no ftp, and no redirect that leads to either.
  curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(easy, CURLOPT_MAXREDIRS, kMostRedirects);
  curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(kLargestBody));
  curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");
  curl_easy_setopt(easy, CURLOPT_USERAGENT, "Ormalune/" ORMALUNE_VERSION);
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, receive);
  curl_easy_setopt(easy, CURLOPT_WRITEDATA, transfer.get());
  curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer->error.data());
  if (r.form) {
    curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(r.form->size()));
    curl_easy_setopt(easy, CURLOPT_POSTFIELDS, r.form->c_str());
  }
  if (const CURLMcode added = curl_multi_add_handle(multi.get(), easy); added != CURLM_OK) {
    deliverLater(transfer->request.id, {.status = 0, .body = {}, .error = curl_multi_strerror(added)},
                 std::move(transfer->request.done));
    return false;
  }
  active.emplace(easy, std::move(transfer));
  return true;
}

void Http::Impl::complete(std::unique_ptr<Transfer> transfer, CURLcode result) {
  HttpReply reply;
  if (result == CURLE_OK) {
    curl_easy_getinfo(transfer->easy.get(), CURLINFO_RESPONSE_CODE, &reply.status);
    reply.body = std::move(transfer->body);
  } else if (transfer->tooLarge || result == CURLE_FILESIZE_EXCEEDED) {
    reply.error = "the reply is larger than the game accepts";
  } else {
    reply.error = transfer->error[0] ? transfer->error.data() : curl_easy_strerror(result);
  }
  deliverLater(transfer->request.id, std::move(reply), std::move(transfer->request.done));
}

void Http::Impl::endCancelled(std::unordered_map<CURL*, std::unique_ptr<Transfer>>& active,
                              const std::vector<std::uint64_t>& ids) {
  for (const std::uint64_t id : ids) {
    const auto found = std::find_if(active.begin(), active.end(),
                                    [id](const auto& entry) { return entry.second->request.id == id; });
    if (found == active.end()) continue;  // finished already, or never started
    curl_multi_remove_handle(multi.get(), found->first);
    deliverLater(id, {.status = 0, .body = {}, .error = "cancelled"}, nullptr);
    active.erase(found);
  }
}

void Http::Impl::run() {
  std::unordered_map<CURL*, std::unique_ptr<Transfer>> active;
  for (;;) {
    std::vector<Request> starting;
    std::vector<std::uint64_t> ending;
    {
      std::lock_guard lock(mutex);
      if (stopping) break;
      starting.swap(incoming);
      ending.swap(cancelling);
    }
    for (Request& request : starting) start(active, std::move(request));
    endCancelled(active, ending);

    int running = 0;
    curl_multi_perform(multi.get(), &running);
    int queued = 0;
    while (CURLMsg* message = curl_multi_info_read(multi.get(), &queued)) {
      if (message->msg != CURLMSG_DONE) continue;
      CURL* easy = message->easy_handle;
      const CURLcode result = message->data.result;
      curl_multi_remove_handle(multi.get(), easy);
      auto node = active.extract(easy);
      if (!node.empty()) complete(std::move(node.mapped()), result);
    }
    curl_multi_poll(multi.get(), nullptr, 0, kIdleWaitMs, nullptr);
  }
  // Cancelled: their callbacks are not called, since their owner is going away.
  for (auto& [easy, transfer] : active) curl_multi_remove_handle(multi.get(), easy);
}

Http::Http() : impl_(std::make_unique<Impl>()) {}

Http::~Http() {
  if (!impl_->worker.joinable()) return;
  {
    std::lock_guard lock(impl_->mutex);
    impl_->stopping = true;
  }
  curl_multi_wakeup(impl_->multi.get());
  impl_->worker.join();
}

std::uint64_t Http::get(std::string url, float timeoutSeconds, Callback done) {
  return impl_->submit({0, std::move(url), std::nullopt, timeoutMs(timeoutSeconds), std::move(done)});
}

std::uint64_t Http::postForm(std::string url, const std::map<std::string, std::string>& fields,
                             float timeoutSeconds, Callback done) {
  return impl_->submit({0, std::move(url), formBody(fields), timeoutMs(timeoutSeconds), std::move(done)});
}

void Http::cancel(std::uint64_t id) {
  if (!impl_->pending.contains(id) || !impl_->cancelled.insert(id).second) return;
  // Its callback is dropped at delivery, whenever that comes; the worker ends its transfer.
  if (!impl_->worker.joinable()) return;
  {
    std::lock_guard lock(impl_->mutex);
    impl_->cancelling.push_back(id);
  }
  curl_multi_wakeup(impl_->multi.get());
}

void Http::poll() {
  std::deque<Finished> ready;
  {
    std::lock_guard lock(impl_->mutex);
    ready.swap(impl_->finished);
  }
  for (Finished& reply : ready) {
    --impl_->inFlight;
    impl_->pending.erase(reply.id);
    if (impl_->cancelled.erase(reply.id) > 0) continue;
    if (reply.done) reply.done(reply.reply);
  }
}

void Http::drain() {
  // Replies whose callbacks ask for more are waited for too.
  while (impl_->inFlight > 0) {
    {
      std::unique_lock lock(impl_->mutex);
      impl_->replied.wait(lock, [&] { return !impl_->finished.empty(); });
    }
    poll();
  }
}

std::size_t Http::inFlight() const { return impl_->inFlight; }

}  // namespace eng
