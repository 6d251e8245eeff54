#include "local_http_server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <stdexcept>

#include <fmt/format.h>

namespace test {

namespace {

constexpr int kStepMs = 20;
constexpr int kReadSteps = 250;  // 5 s for a request to arrive
constexpr int kHoldSteps = 500;  // 10 s for a held answer's release
constexpr std::size_t kLargestRequest = 1 << 20;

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

bool readable(int fd, short events = POLLIN) {
  pollfd wait{fd, events, 0};
  return ::poll(&wait, 1, kStepMs) == 1;
}

std::size_t contentLength(std::string_view head) {
  std::string lower(head);
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
  const std::size_t at = lower.find("\r\ncontent-length:");
  if (at == std::string::npos) return 0;
  return std::stoul(lower.substr(at + 17));
}

void sendAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t sent = ::send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    if (sent <= 0) return;
    bytes.remove_prefix(static_cast<std::size_t>(sent));
  }
}

}  // namespace

LocalHttpServer::LocalHttpServer(Handler handler) : handler_(std::move(handler)) {
  listener_ = boundSocket(port_);
  if (::listen(listener_, 16) != 0) throw std::runtime_error("cannot listen");
  acceptor_ = std::thread([this] { accept(); });
}

LocalHttpServer::~LocalHttpServer() {
  stopping_ = true;
  release();
  acceptor_.join();
  for (std::thread& connection : connections_) connection.join();
  ::close(listener_);
}

std::string LocalHttpServer::url(std::string_view target) const {
  return fmt::format("http://127.0.0.1:{}{}", port_, target);
}

void LocalHttpServer::release() {
  {
    std::lock_guard lock(mutex_);
    release_ = true;
  }
  released_.notify_all();
}

std::vector<SeenRequest> LocalHttpServer::requests() const {
  std::lock_guard lock(mutex_);
  return requests_;
}

std::string LocalHttpServer::reply(int status, std::string_view body, std::string_view extraHeaders) {
  return fmt::format("HTTP/1.1 {} {}\r\nContent-Length: {}\r\nConnection: close\r\n{}\r\n{}", status,
                     status == 200 ? "OK" : "Other", body.size(), extraHeaders, body);
}

void LocalHttpServer::accept() {
  while (!stopping_) {
    if (!readable(listener_)) continue;
    const int connection = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
    if (connection >= 0) connections_.emplace_back([this, connection] { serve(connection); });
  }
}

void LocalHttpServer::serve(int connection) {
  std::string received;
  std::size_t headEnd = std::string::npos;
  std::size_t wanted = 0;
  for (int step = 0; step < kReadSteps && !stopping_ && received.size() < kLargestRequest; ++step) {
    if (headEnd != std::string::npos && received.size() >= headEnd + 4 + wanted) break;
    if (!readable(connection)) continue;
    char buffer[4096];
    const ssize_t got = ::recv(connection, buffer, sizeof buffer, 0);
    if (got <= 0) break;
    received.append(buffer, static_cast<std::size_t>(got));
    if (headEnd == std::string::npos && (headEnd = received.find("\r\n\r\n")) != std::string::npos) {
      wanted = contentLength(std::string_view(received).substr(0, headEnd));
    }
  }
  if (headEnd == std::string::npos) {
    ::close(connection);
    return;
  }
  SeenRequest request;
  request.head = received.substr(0, headEnd);
  request.body = received.substr(headEnd + 4);
  const std::size_t space = request.head.find(' ');
  request.method = request.head.substr(0, space);
  request.target = request.head.substr(space + 1, request.head.find(' ', space + 1) - space - 1);
  {
    std::lock_guard lock(mutex_);
    requests_.push_back(request);
  }
  const Answer answer = handler_(request);

  bool send = !answer.held;
  for (int step = 0; !send && step < kHoldSteps; ++step) {
    {
      std::unique_lock lock(mutex_);
      if (released_.wait_for(lock, std::chrono::milliseconds(kStepMs), [&] { return release_; })) send = true;
    }
    if (stopping_) break;
    char byte = 0;
    if (!send && readable(connection, POLLIN | POLLRDHUP) && ::recv(connection, &byte, 1, MSG_PEEK) <= 0) {
      ++hangUps_;
      break;
    }
  }
  if (send && !stopping_) sendAll(connection, answer.bytes);
  ::close(connection);
}

RefusingPort::RefusingPort() { socket_ = boundSocket(port_); }

RefusingPort::~RefusingPort() { ::close(socket_); }

}  // namespace test
