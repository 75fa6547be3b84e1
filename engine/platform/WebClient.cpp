/*
 * Drives transfers through one curl multi handle, made by the first add(). perform() moves them on
 * and gives finished ones their result, while remove() detaches a handle. inFlight_ counts
 * attached requests that are not done; at zero, perform() and waitForActivity() leave curl alone.
 * Nothing here locks, so a client and its requests belong to one thread.
 */
#include "engine/platform/WebClient.h"

#include <algorithm>

#include "engine/platform/CurlLibrary.h"
#include "engine/platform/WebRequest.h"

namespace engine {

namespace {
CURLM* multiOf(void* handle) { return static_cast<CURLM*>(handle); }
}  // namespace

std::shared_ptr<WebClient> WebClient::make() { return std::shared_ptr<WebClient>(new WebClient()); }

// The library and the multi handle come with the first request.
WebClient::WebClient() = default;

WebClient::~WebClient() {
  // A multi handle exists only if the library loaded, so get() is not null here.
  if (multi_) CurlLibrary::get()->multi_cleanup(multiOf(multi_));
}

void WebClient::add(WebRequest& request) {
  const CurlLibrary* curl = CurlLibrary::get();
  if (curl && !multi_) multi_ = curl->multi_init();
  if (!curl || !multi_ || curl->multi_add_handle(multiOf(multi_), static_cast<CURL*>(request.easy_)) != CURLM_OK) {
    request.fail("the request could not be started");
    return;
  }
  request.attached_ = true;
  ++inFlight_;
}

void WebClient::remove(WebRequest& request) {
  if (!request.attached_) return;
  CurlLibrary::get()->multi_remove_handle(multiOf(multi_), static_cast<CURL*>(request.easy_));
  request.attached_ = false;
  // perform() has already subtracted a finished request, although its handle stays attached until
  // now.
  if (!request.done_) --inFlight_;
}

void WebClient::perform() {
  if (inFlight_ == 0) return;
  const CurlLibrary* curl = CurlLibrary::get();
  int running = 0;
  curl->multi_perform(multiOf(multi_), &running);
  int left = 0;
  while (CURLMsg* message = curl->multi_info_read(multiOf(multi_), &left)) {
    if (message->msg != CURLMSG_DONE) continue;
    WebRequest* request = nullptr;
    // send() stored the request's address as the private pointer, which leads from curl's handle
    // back to the object.
    curl->easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, reinterpret_cast<char**>(&request));
    if (!request || request->done_) continue;
    request->finish(message->data.result);
    --inFlight_;
  }
}

void WebClient::waitForActivity(double maxSeconds) {
  if (inFlight_ > 0) {
    // The clamp keeps the product within int: 3600 seconds become 3600000 ms, and a negative wait
    // becomes 0.
    const int ms = static_cast<int>(std::clamp(maxSeconds, 0.0, 3600.0) * 1000.0);
    CurlLibrary::get()->multi_poll(multiOf(multi_), nullptr, 0, ms, nullptr);
  }
  perform();
}

}  // namespace engine
