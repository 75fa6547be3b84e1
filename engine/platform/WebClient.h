#pragma once
// The transport under the game's web requests: one libcurl multi handle
// that drives every request made through it, on the thread that asks. No
// thread of its own: perform() moves every transfer on as far as its
// sockets allow without blocking, so requests progress when the frame loop
// polls them and their results arrive on the game's frame.
#include <memory>

namespace engine {

class WebRequest;

class WebClient : public std::enable_shared_from_this<WebClient> {
 public:
  static std::shared_ptr<WebClient> make();
  ~WebClient();
  WebClient(const WebClient&) = delete;
  WebClient& operator=(const WebClient&) = delete;

  // Moves every request on without blocking and marks the finished ones.
  void perform();
  // Blocks until a request's socket is ready or a transfer's own time-out
  // falls due, at most `maxSeconds`; then performs. For loops that wait on
  // answers (tests, tools) instead of sleeping.
  void waitForActivity(double maxSeconds);
  // The number of requests sent and not yet finished or released.
  int inFlight() const { return inFlight_; }

 private:
  friend class WebRequest;
  WebClient();
  void add(WebRequest& request);
  void remove(WebRequest& request);

  void* multi_ = nullptr;  // CURLM*
  int inFlight_ = 0;
};

}  // namespace engine
