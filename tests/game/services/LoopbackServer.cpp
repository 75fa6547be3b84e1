/*
 * Runs one accepting thread and one worker thread for each connection, all sharing the answers,
 * the request list and the flags under one mutex. The test sets answers and reads requests from
 * its own thread while workers look paths up. A worker with a held answer sleeps on the condition
 * variable until release() or stop() wakes it. stop() ends the threads first and closes the served
 * connections last, so no descriptor number is reused while a worker still has it.
 */
#include "LoopbackServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>

namespace testing_support {

LoopbackServer::LoopbackServer() {
  listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
  if (listener_ < 0) throw std::runtime_error("no socket");
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  address.sin_port = 0;
  if (::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || ::listen(listener_, 16) != 0) {
    ::close(listener_);
    throw std::runtime_error("cannot listen on 127.0.0.1");
  }
  // Binding to port 0 let the system pick a free port; url() needs the real number, so it is read
  // back.
  socklen_t length = sizeof address;
  ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
  port_ = ntohs(address.sin_port);
  // Started last, since the thread uses the listener at once.
  acceptor_ = std::thread([this] { acceptLoop(); });
}

LoopbackServer::~LoopbackServer() { stop(); }

void LoopbackServer::answer(const std::string& path, Answer answer) {
  std::lock_guard lock(mutex_);
  answers_[path] = std::move(answer);
}

std::string LoopbackServer::url(const std::string& path) const {
  return "http://127.0.0.1:" + std::to_string(port_) + path;
}

void LoopbackServer::release() {
  {
    std::lock_guard lock(mutex_);
    // The flag stays set, so answers held after this call go out at once too.
    releaseHeld_ = true;
  }
  released_.notify_all();
}

std::vector<std::string> LoopbackServer::requests() const {
  std::lock_guard lock(mutex_);
  return requests_;
}

void LoopbackServer::stop() {
  {
    std::lock_guard lock(mutex_);
    if (stopping_) return;
    stopping_ = true;
    // Wakes workers blocked in recv.
    for (int connection : connections_) ::shutdown(connection, SHUT_RDWR);
  }
  released_.notify_all();
  ::shutdown(listener_, SHUT_RDWR);
  // The acceptor is joined before the workers, because it alone adds to `workers_`.
  if (acceptor_.joinable()) acceptor_.join();
  for (std::thread& worker : workers_) worker.join();
  for (int connection : connections_) ::close(connection);
  ::close(listener_);
}

void LoopbackServer::acceptLoop() {
  for (;;) {
    const int connection = ::accept(listener_, nullptr, nullptr);
    if (connection < 0) return;
    std::lock_guard lock(mutex_);
    // A connection accepted while stop() began would miss its shutdown, so it is dropped here.
    if (stopping_) {
      ::close(connection);
      return;
    }
    connections_.push_back(connection);
    workers_.emplace_back([this, connection] { serve(connection); });
  }
}

void LoopbackServer::serve(int connection) {
  std::string request;
  char buffer[2048];
  while (request.find("\r\n\r\n") == std::string::npos) {
    const ssize_t got = ::recv(connection, buffer, sizeof buffer, 0);
    if (got <= 0) break;
    request.append(buffer, static_cast<size_t>(got));
  }
  const std::string line = request.substr(0, request.find("\r\n"));
  const std::string method = line.substr(0, line.find(' '));
  const size_t pathStart = line.find(' ') + 1;
  const std::string path = line.substr(pathStart, line.find(' ', pathStart) - pathStart);

  // Used for a path with no answer set.
  Answer answer{404, "no such page", {}, std::string("body"), false, false};
  {
    std::unique_lock lock(mutex_);
    requests_.push_back(method + " " + path);
    if (auto found = answers_.find(path); found != answers_.end()) answer = found->second;
    if (answer.never) released_.wait(lock, [this] { return stopping_; });
    if (answer.held) released_.wait(lock, [this] { return stopping_ || releaseHeld_; });
    if (stopping_) return;
  }
  std::string reply = "HTTP/1.1 " + std::to_string(answer.status) + (answer.status < 400 ? " OK" : " Error") + "\r\n";
  for (const std::string& header : answer.headers) reply += header + "\r\n";
  if (answer.contentLength) {
    // The word "body" stands for the real size; other text is sent unchanged, so a test can
    // announce a different length.
    reply += "Content-Length: " + (*answer.contentLength == "body" ? std::to_string(answer.body.size()) : *answer.contentLength) + "\r\n";
  }
  reply += "Connection: close\r\n\r\n";
  if (method != "HEAD") reply += answer.body;
  ::send(connection, reply.data(), reply.size(), MSG_NOSIGNAL);
  ::shutdown(connection, SHUT_WR);
}

}  // namespace testing_support
