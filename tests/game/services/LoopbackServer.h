#pragma once
// A small HTTP/1.1 server on 127.0.0.1 for tests of web requests. It binds
// a free port of the loopback address only, answers each path with the
// answer set for it (one request a connection, "Connection: close"), and
// can hold answers back until the test releases them or stops the server.
#include <condition_variable>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace testing_support {

class LoopbackServer {
 public:
  struct Answer {
    int status = 200;
    std::string body;
    // Sent as is; a "Content-Length" of the body is added unless
    // `contentLength` says otherwise (nothing: no such header).
    std::vector<std::string> headers;
    std::optional<std::string> contentLength = std::string("body");
    // Held back until release() (or never answered while `never`).
    bool held = false;
    bool never = false;
  };

  LoopbackServer();
  ~LoopbackServer();
  LoopbackServer(const LoopbackServer&) = delete;
  LoopbackServer& operator=(const LoopbackServer&) = delete;

  void answer(const std::string& path, Answer answer);
  // The address of a path on this server ("http://127.0.0.1:PORT/path").
  std::string url(const std::string& path) const;
  // Lets every held answer go.
  void release();
  // The request lines received so far ("GET /a").
  std::vector<std::string> requests() const;
  void stop();

 private:
  void acceptLoop();
  void serve(int connection);

  int listener_ = -1;
  int port_ = 0;
  mutable std::mutex mutex_;
  std::condition_variable released_;
  bool releaseHeld_ = false;
  bool stopping_ = false;
  std::map<std::string, Answer> answers_;
  std::vector<std::string> requests_;
  std::vector<int> connections_;
  std::vector<std::thread> workers_;
  std::thread acceptor_;
};

}  // namespace testing_support
