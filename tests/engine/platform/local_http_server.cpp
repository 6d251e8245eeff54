/*
 * Serves HTTP on loopback from a listener thread and lets a test decide each answer, hold it back
 * or send bytes that are not HTTP. A request is recorded first, then given to the test's handler,
 * then held if the answer says so, and finally either parsed into the library's response or
 * written raw to the socket. Requests are served off the test's thread, so the request list and
 * the release flag share one mutex, while the stop flag and the hang-up count are atomic.
 */
#include "local_http_server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <strings.h>
#include <sys/socket.h>
#include <unistd.h>

#include <httplib.h>

#include <charconv>
#include <chrono>
#include <filesystem>
#include <stdexcept>

#include <fmt/format.h>

namespace test {

namespace {

// The pause between two looks at a held connection, and so roughly the delay before a hang-up or a
// stop is noticed.
constexpr int kStepMs = 20;
constexpr int kHoldSteps = 500;  // 10 s for a held answer's release

// Binds to port 0, so the kernel picks a free port, and reads the choice back with getsockname().
// It does not listen: connections are refused while the open socket keeps the port taken. The
// caller owns the descriptor.
int boundSocket(int& port) {
  const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) throw std::runtime_error("no socket");
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  address.sin_port = 0;
  socklen_t size = sizeof address;
  if (::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
      ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &size) != 0) {
    ::close(fd);
    throw std::runtime_error("cannot bind to 127.0.0.1");
  }
  port = ntohs(address.sin_port);
  return fd;
}

/// The server's end of the request's connection. The library hands a handler no socket, so it is
/// found among this process's sockets by the two ports.
int connectionOf(const httplib::Request& request) {
  std::error_code error;
  // With the error code passed in, a folder that cannot be opened gives an empty loop and the
  // result -1 instead of an exception.
  for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd", error)) {
    int fd = -1;
    const std::string name = entry.path().filename().string();
    if (std::from_chars(name.data(), name.data() + name.size(), fd).ec != std::errc()) continue;
    // A client in this process has a socket with the same two ports swapped, so local and remote
    // must each match their own side. Descriptors that are not sockets fail getsockname(), and a
    // listening socket fails getpeername().
    sockaddr_in local{}, peer{};
    socklen_t localSize = sizeof local, peerSize = sizeof peer;
    if (::getsockname(fd, reinterpret_cast<sockaddr*>(&local), &localSize) == 0 &&
        ::getpeername(fd, reinterpret_cast<sockaddr*>(&peer), &peerSize) == 0 &&
        local.sin_family == AF_INET && ntohs(local.sin_port) == request.local_port &&
        ntohs(peer.sin_port) == request.remote_port) {
      return fd;
    }
  }
  return -1;
}

// Looks without blocking and without consuming anything. A readable socket whose peek gives 0
// bytes was closed by the client, and an error means it broke; waiting data gives 1 and counts as
// still connected.
bool hungUp(int connection) {
  pollfd wait{connection, POLLIN | POLLRDHUP, 0};
  char byte = 0;
  return ::poll(&wait, 1, 0) == 1 && ::recv(connection, &byte, 1, MSG_PEEK | MSG_DONTWAIT) <= 0;
}

/// Sends `bytes` as they are and closes the connection for writing, so that nothing of the
/// library's own reply follows them.
void sendRaw(int connection, std::string_view bytes) {
  while (!bytes.empty()) {
    // send() may take just part of the bytes, hence the loop. MSG_NOSIGNAL turns a client that has
    // gone into an error return, where SIGPIPE would end the whole test process.
    const ssize_t sent = ::send(connection, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    if (sent <= 0) break;
    bytes.remove_prefix(static_cast<std::size_t>(sent));
  }
  ::shutdown(connection, SHUT_RDWR);
}

/// An answer in the form reply() writes: status line, headers, a blank line and the body.
bool fillReply(std::string_view bytes, httplib::Response& response) {
  const std::size_t headEnd = bytes.find("\r\n\r\n");
  if (!bytes.starts_with("HTTP/1.") || headEnd == std::string_view::npos) return false;
  std::string_view head = bytes.substr(0, headEnd);
  // The status is the number after the first space: in "HTTP/1.1 404 Other" parsing starts at the
  // 4 and stops at the next space, giving 404.
  const std::size_t space = head.find(' ');
  if (space == std::string_view::npos ||
      std::from_chars(head.data() + space + 1, head.data() + head.size(), response.status).ec !=
          std::errc()) {
    return false;
  }
  std::string type = "text/plain";
  for (std::size_t line = head.find("\r\n"); line != std::string_view::npos;) {
    head.remove_prefix(line + 2);
    // On the last header this is npos, so the substr() below takes all that remains and the loop
    // ends after it.
    line = head.find("\r\n");
    const std::string_view field = head.substr(0, line);
    const std::size_t colon = field.find(':');
    if (colon == std::string_view::npos) continue;
    const std::string key(field.substr(0, colon));
    std::string_view value = field.substr(colon + 1);
    while (value.starts_with(' ')) value.remove_prefix(1);
    if (::strcasecmp(key.c_str(), "Content-Length") == 0 || ::strcasecmp(key.c_str(), "Connection") == 0) {
      continue;  // the library writes its own
    }
    // Kept apart from the other headers because set_content() takes the type as an argument and
    // sets that header itself.
    if (::strcasecmp(key.c_str(), "Content-Type") == 0) {
      type = value;
    } else {
      response.set_header(key, std::string(value));
    }
  }
  // The 4 skips the blank line's two line ends. The first blank line was searched for, so a body
  // may contain more of them.
  response.set_content(std::string(bytes.substr(headEnd + 4)), type);
  return true;
}

}  // namespace

LocalHttpServer::LocalHttpServer(Handler handler)
    : handler_(std::move(handler)), http_(std::make_unique<httplib::Server>()) {
  const auto serve = [this](const httplib::Request& request, httplib::Response& response) {
    this->serve(request, response);
  };
  http_->Get(".*", serve);
  http_->Post(".*", serve);
  http_->Put(".*", serve);
  http_->Delete(".*", serve);
  http_->set_keep_alive_max_count(1);  // one request a connection, which then closes
  // Binding happens before the thread starts, so the port is known to url() and a failure can
  // throw while there is no thread to join.
  port_ = http_->bind_to_any_port("127.0.0.1");
  if (port_ <= 0) throw std::runtime_error("cannot listen on 127.0.0.1");
  listener_ = std::thread([this] {
    http_->listen_after_bind();
    // Lets the constructor's wait end if listening stops at once, when is_running() might never be
    // seen as true.
    listenerEnded_ = true;
  });
  while (!http_->is_running() && !listenerEnded_) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

LocalHttpServer::~LocalHttpServer() {
  // Must come before release(): a held answer woken by it returns !stopping_, so it is dropped and
  // not sent. The join comes last because the listener thread uses http_ and this object.
  stopping_ = true;
  release();
  http_->stop();
  listener_.join();
}

std::string LocalHttpServer::url(std::string_view target) const {
  return fmt::format("http://127.0.0.1:{}{}", port_, target);
}

void LocalHttpServer::release() {
  {
    std::lock_guard lock(mutex_);
    // Stays set, so answers held after this call go out without waiting.
    release_ = true;
  }
  released_.notify_all();
}

std::vector<SeenRequest> LocalHttpServer::requests() const {
  std::lock_guard lock(mutex_);
  return requests_;
}

// Each extra header must bring its own line end, as "Location: /hello\r\n" does, because the
// format adds just the blank line after them.
std::string LocalHttpServer::reply(int status, std::string_view body, std::string_view extraHeaders) {
  return fmt::format("HTTP/1.1 {} {}\r\nContent-Length: {}\r\nConnection: close\r\n{}\r\n{}", status,
                     status == 200 ? "OK" : "Other", body.size(), extraHeaders, body);
}

void LocalHttpServer::serve(const httplib::Request& request, httplib::Response& response) {
  SeenRequest seen{request.method, request.target, {}, request.body};
  seen.head = fmt::format("{} {} {}", request.method, request.target, request.version);
  for (const auto& [key, value] : request.headers) seen.head += fmt::format("\r\n{}: {}", key, value);
  {
    // Recorded before the handler runs and before any hold, so a test can see through requests()
    // that a held request has arrived.
    std::lock_guard lock(mutex_);
    requests_.push_back(seen);
  }
  const Answer answer = handler_(seen);
  const int connection = connectionOf(request);
  if (answer.held && !holdUntilReleased(connection)) {
    // Returning makes the library write a response of its own; shutting the connection first keeps
    // that from reaching the client.
    if (connection >= 0) ::shutdown(connection, SHUT_RDWR);
    return;
  }
  if (!fillReply(answer.bytes, response) && connection >= 0) sendRaw(connection, answer.bytes);
}

bool LocalHttpServer::holdUntilReleased(int connection) {
  for (int step = 0; step < kHoldSteps; ++step) {
    {
      std::unique_lock lock(mutex_);
      // The wait checks release_ under the lock before sleeping, so a release that came earlier is
      // not missed.
      if (released_.wait_for(lock, std::chrono::milliseconds(kStepMs), [&] { return release_; })) {
        return !stopping_;
      }
    }
    if (stopping_) return false;
    // Without a known connection a hang-up cannot be seen, and the hold then ends by release, stop
    // or the step limit.
    if (connection >= 0 && hungUp(connection)) {
      ++hangUps_;
      return false;
    }
  }
  // Running out of steps drops the answer too, but does not count as a hang-up.
  return false;
}

RefusingPort::RefusingPort() { socket_ = boundSocket(port_); }

RefusingPort::~RefusingPort() { ::close(socket_); }

}  // namespace test
