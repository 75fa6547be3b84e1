/*
 * Carries one request from send() to its answer. send() configures an easy handle and gives it to
 * the client; while the client performs, curl calls onHeader() and onBody(), and the client then
 * calls finish(). fail() ends a request without a curl result. Curl holds raw pointers to this
 * object, so the destructor releases the handle first, and the shared client_ keeps the client
 * alive until then.
 */
#include "engine/platform/WebRequest.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "engine/platform/CurlLibrary.h"
#include "engine/platform/WebClient.h"

namespace engine {

namespace {
CURL* easyOf(void* handle) { return static_cast<CURL*>(handle); }

std::string lowerCase(std::string_view text) {
  std::string out(text);
  // The unsigned char parameter keeps bytes above 127 from reaching std::tolower as negative
  // values, which would be undefined.
  std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return out;
}

std::string_view trimmed(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\r\n";
  const size_t first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}
}  // namespace

std::shared_ptr<WebRequest> WebRequest::make(std::shared_ptr<WebClient> client, std::string address, Method method) {
  return std::shared_ptr<WebRequest>(new WebRequest(std::move(client), std::move(address), method));
}

WebRequest::WebRequest(std::shared_ptr<WebClient> client, std::string address, Method method)
    : client_(std::move(client)), address_(std::move(address)), method_(method) {}

WebRequest::~WebRequest() { release(); }

void WebRequest::send() {
  // A request is sent at most once, even after a failure; another try needs a new object.
  if (sent_) return;
  sent_ = true;
  const CurlLibrary* curl = CurlLibrary::get();
  easy_ = curl ? curl->easy_init() : nullptr;
  if (!easy_) {
    fail(curl ? "the request could not be made" : "web requests are unavailable (libcurl could not be loaded)");
    return;
  }
  CURL* easy = easyOf(easy_);
  auto set = curl->easy_setopt;
  set(easy, CURLOPT_URL, address_.c_str());
  set(easy, CURLOPT_PRIVATE, this);
  set(easy, CURLOPT_ERRORBUFFER, errorBuffer_);
  set(easy, CURLOPT_NOSIGNAL, 1L);
  set(easy, CURLOPT_FOLLOWLOCATION, 1L);
  set(easy, CURLOPT_MAXREDIRS, 10L);
  // Web addresses only: no file:, no other scheme a redirect might name.
  set(easy, CURLOPT_PROTOCOLS_STR, "http,https");
  set(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  set(easy, CURLOPT_WRITEFUNCTION, &WebRequest::onBody);
  set(easy, CURLOPT_WRITEDATA, this);
  set(easy, CURLOPT_HEADERFUNCTION, &WebRequest::onHeader);
  set(easy, CURLOPT_HEADERDATA, this);
  if (method_ == Method::Head) set(easy, CURLOPT_NOBODY, 1L);
  // A tiny limit would round to 0, which curl takes as no limit, so it is raised to 1 ms: 0.0002 s
  // gives lround(0.2) = 0, then 1.
  if (timeoutSeconds_ > 0) {
    set(easy, CURLOPT_TIMEOUT_MS, std::max(1L, std::lround(timeoutSeconds_ * 1000.0)));
  }
  client_->add(*this);
  client_->perform();
}

bool WebRequest::isDone() {
  // One poll moves all of the client's transfers, not just this one.
  if (!done_ && attached_) client_->perform();
  return done_;
}

std::optional<std::string> WebRequest::header(std::string_view name) const {
  const auto found = headers_.find(lowerCase(name));
  if (found == headers_.end()) return std::nullopt;
  return found->second;
}

void WebRequest::release() {
  if (!easy_) return;
  // The order matters: the handle leaves the multi handle before it is cleaned up, and remove()
  // must see done_ before fail() sets it, or inFlight_ would stay too high.
  client_->remove(*this);
  CurlLibrary::get()->easy_cleanup(easyOf(easy_));
  easy_ = nullptr;
  if (!done_) fail("the request was released before it finished");
}

void WebRequest::finish(int curlCode) {
  done_ = true;
  const CurlLibrary* curl = CurlLibrary::get();
  // Read for failures too, since a transfer that broke off midway may already have a status.
  curl->easy_getinfo(easyOf(easy_), CURLINFO_RESPONSE_CODE, &responseCode_);
  if (curlCode != CURLE_OK) {
    // Curl's detailed message is preferred; the general text for the code fills in when the buffer
    // is empty, as isNetworkError() relies on a non-empty error_.
    error_ = errorBuffer_[0] ? std::string(errorBuffer_) : std::string(curl->easy_strerror(static_cast<CURLcode>(curlCode)));
  }
}

void WebRequest::fail(std::string error) {
  done_ = true;
  error_ = std::move(error);
}

void WebRequest::addHeaderLine(std::string_view line) {
  // A new status line (after a redirect) starts a new set of headers.
  if (line.starts_with("HTTP/")) {
    headers_.clear();
    return;
  }
  const size_t colon = line.find(':');
  // This also skips the blank line that ends the headers.
  if (colon == std::string_view::npos) return;
  // "Content-Type: text/html\r\n" splits at index 12 and is stored as "content-type" with
  // "text/html". Later colons stay in the value, and a repeated name keeps its last value.
  headers_[lowerCase(trimmed(line.substr(0, colon)))] = std::string(trimmed(line.substr(colon + 1)));
}

// Curl may deliver a body in several pieces, so each is appended. Returning another count than it
// passed would abort the transfer.
size_t WebRequest::onBody(char* data, size_t size, size_t count, void* self) {
  static_cast<WebRequest*>(self)->body_.append(data, size * count);
  return size * count;
}

size_t WebRequest::onHeader(char* data, size_t size, size_t count, void* self) {
  static_cast<WebRequest*>(self)->addHeaderLine(std::string_view(data, size * count));
  return size * count;
}

}  // namespace engine
