#include "engine/platform/WebClient.h"

#include <curl/curl.h>

#include <algorithm>
#include <mutex>

#include "engine/core/Log.h"
#include "engine/platform/WebRequest.h"

namespace engine {

namespace {
CURLM* multiOf(void* handle) { return static_cast<CURLM*>(handle); }

void initCurlOnce() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}
}  // namespace

std::shared_ptr<WebClient> WebClient::make() { return std::shared_ptr<WebClient>(new WebClient()); }

WebClient::WebClient() {
  initCurlOnce();
  multi_ = curl_multi_init();
}

WebClient::~WebClient() {
  if (multi_) curl_multi_cleanup(multiOf(multi_));
}

void WebClient::add(WebRequest& request) {
  if (curl_multi_add_handle(multiOf(multi_), static_cast<CURL*>(request.easy_)) != CURLM_OK) {
    request.fail("the request could not be started");
    return;
  }
  request.attached_ = true;
  ++inFlight_;
}

void WebClient::remove(WebRequest& request) {
  if (!request.attached_) return;
  curl_multi_remove_handle(multiOf(multi_), static_cast<CURL*>(request.easy_));
  request.attached_ = false;
  if (!request.done_) --inFlight_;
}

void WebClient::perform() {
  if (inFlight_ == 0) return;
  int running = 0;
  curl_multi_perform(multiOf(multi_), &running);
  int left = 0;
  while (CURLMsg* message = curl_multi_info_read(multiOf(multi_), &left)) {
    if (message->msg != CURLMSG_DONE) continue;
    WebRequest* request = nullptr;
    curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, reinterpret_cast<char**>(&request));
    if (!request || request->done_) continue;
    request->finish(message->data.result);
    --inFlight_;
  }
}

void WebClient::waitForActivity(double maxSeconds) {
  if (inFlight_ > 0) {
    const int ms = static_cast<int>(std::clamp(maxSeconds, 0.0, 3600.0) * 1000.0);
    curl_multi_poll(multiOf(multi_), nullptr, 0, ms, nullptr);
  }
  perform();
}

}  // namespace engine
