#pragma once
// One web request (GET or HEAD) over libcurl, driven by its WebClient.
//
//   auto request = WebRequest::make(client, "http://127.0.0.1:8080/a", WebRequest::Method::Get);
//   request->setTimeoutSeconds(5);      // 0: no time limit
//   request->send();
//   ... every frame: if (request->isDone()) read text(), header(), ...
//
// A network error (no connection, refused, time-out, name resolution) is
// reported by isNetworkError() with error(); an answer with an error status
// from the server is not a network error: its body is in text().
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class WebClient;

class WebRequest {
 public:
  enum class Method { Get, Head };

  static std::shared_ptr<WebRequest> make(std::shared_ptr<WebClient> client, std::string address, Method method);
  ~WebRequest();
  WebRequest(const WebRequest&) = delete;
  WebRequest& operator=(const WebRequest&) = delete;

  const std::string& address() const { return address_; }
  Method method() const { return method_; }
  // The whole request's time limit; 0 (the default) means none.
  void setTimeoutSeconds(double seconds) { timeoutSeconds_ = seconds < 0 ? 0 : seconds; }
  double timeoutSeconds() const { return timeoutSeconds_; }

  // Starts the transfer. A request that cannot start finishes at once with
  // a network error.
  void send();
  // Completed, failed or timed out (moves the client's transfers on first).
  bool isDone();
  bool isNetworkError() const { return done_ && !error_.empty(); }
  const std::string& error() const { return error_; }
  // The status of the answer (200, 404); 0 when none arrived.
  long responseCode() const { return responseCode_; }
  // The body as received (text or bytes).
  const std::string& text() const { return body_; }
  // A response header by name, case ignored; nothing when it is missing.
  std::optional<std::string> header(std::string_view name) const;
  // Stops the transfer if it still runs and frees its connection.
  void release();

 private:
  friend class WebClient;
  WebRequest(std::shared_ptr<WebClient> client, std::string address, Method method);
  void finish(int curlCode);
  void fail(std::string error);
  void addHeaderLine(std::string_view line);
  static size_t onBody(char* data, size_t size, size_t count, void* self);
  static size_t onHeader(char* data, size_t size, size_t count, void* self);

  std::shared_ptr<WebClient> client_;
  std::string address_;
  Method method_;
  double timeoutSeconds_ = 0;
  void* easy_ = nullptr;  // CURL*
  bool sent_ = false;
  bool done_ = false;
  bool attached_ = false;
  std::string error_;
  char errorBuffer_[256] = {};
  long responseCode_ = 0;
  std::string body_;
  std::map<std::string, std::string> headers_;  // lower-cased names
};

}  // namespace engine
