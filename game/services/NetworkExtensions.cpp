/*
 * Runs web requests as routines that wait frame by frame for an answer and then hand it to a
 * callback. The text and picture calls are wrappers around SendRequest, which builds a GET and
 * starts scFetch; they differ in how they turn the finished request into a result. The size calls
 * take another path: they return a routine that the caller must start, and it sends one HEAD
 * request after another, adding to a shared total. Both paths release their request through
 * ReleaseOnExit.
 */
#include "game/services/NetworkExtensions.h"

#include <charconv>
#include <cstdint>
#include <span>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/WebClient.h"
#include "engine/platform/WebRequest.h"
#include "engine/render/SdlPictureDecoder.h"
#include "engine/time/Scheduler.h"
#include "game/app/GameSettings.h"

namespace game {

namespace {
constexpr std::string_view kChannel = "network";

// Releases the request however the step that holds it ends (a callback
// that throws included).
struct ReleaseOnExit {
  engine::WebRequest& request;
  ~ReleaseOnExit() { request.release(); }
};

// Gives the decoder a hint of the picture's format. The query is cut off first, so
// "a/pic.jpg?v=1.2" gives "jpg" and not "2". A dot before the last slash belongs to a folder:
// "dir.v2/pic" has no extension and falls back to "png".
std::string_view extensionOf(std::string_view address) {
  const size_t query = address.find_first_of("?#");
  if (query != std::string_view::npos) address = address.substr(0, query);
  const size_t slash = address.rfind('/');
  const size_t dot = address.rfind('.');
  if (dot == std::string_view::npos || (slash != std::string_view::npos && dot < slash)) return "png";
  return address.substr(dot + 1);
}
}  // namespace

NetworkExtensions::NetworkExtensions() : client_(engine::WebClient::make()) {}
NetworkExtensions::~NetworkExtensions() = default;

void NetworkExtensions::awake() {
  const std::string value = GameSettings::load(engine().resources()).value(kHeadWaitSetting);
  // Without the setting, headWaitSeconds keeps the value it already has.
  if (value.empty()) return;
  double seconds = 0;
  const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), seconds);
  // The whole text must be a number: "30s" stops the parser before the end and is refused. Writing
  // the test as !(seconds > 0) also refuses NaN, which "seconds <= 0" would let through.
  if (error != std::errc() || end != value.data() + value.size() || !(seconds > 0)) {
    engine::Log::error(kChannel, std::string(GameSettings::kResourcePath) + ": " + std::string(kHeadWaitSetting) +
                                     " \"" + value + "\" must be a number of seconds above 0; " +
                                     std::to_string(static_cast<int>(kDefaultHeadWaitSeconds)) + " s are used");
    return;
  }
  headWaitSeconds = seconds;
}

// Only prepares the request; it is sent when scFetch runs.
std::shared_ptr<engine::WebRequest> NetworkExtensions::makeGet(std::string address, double timeoutSeconds) {
  auto request = engine::WebRequest::make(client_, std::move(address), engine::WebRequest::Method::Get);
  request->setTimeoutSeconds(timeoutSeconds);
  return request;
}

void NetworkExtensions::startRoutine(engine::Routine routine) { scheduler().start(std::move(routine)); }

void NetworkExtensions::SendRequest(std::string address, RequestCallback callback, double timeoutSeconds) {
  startRoutine(scFetch(makeGet(std::move(address), timeoutSeconds), std::move(callback)));
}

void NetworkExtensions::SendRequestGetText(std::string address, TextCallback callback, double timeoutSeconds) {
  SendRequest(
      std::move(address),
      [callback = std::move(callback)](engine::WebRequest& request) {
        if (request.isNetworkError()) {
          engine::Log::error(kChannel, request.error());
          if (callback) callback(std::nullopt);
          return;
        }
        if (callback) callback(request.text());
      },
      timeoutSeconds);
}

void NetworkExtensions::SendRequestGetTexture(std::string address, PictureCallback callback, double timeoutSeconds) {
  SendRequest(
      std::move(address),
      [callback = std::move(callback)](engine::WebRequest& request) {
        if (request.isNetworkError()) {
          engine::Log::error(kChannel, request.error());
          if (callback) callback(nullptr);
          return;
        }
        const std::string& body = request.text();
        // A view of the body, not a copy. It stays valid because scFetch holds the request until
        // this callback has returned, and the decoder is called within it.
        const auto bytes = std::span(reinterpret_cast<const uint8_t*>(body.data()), body.size());
        std::shared_ptr<engine::PictureData> picture =
            engine::makeSdlPictureDecoder()(request.address(), bytes, extensionOf(request.address()));
        // A failed decode still reaches the callback, as a null picture, so the caller is not left
        // waiting.
        if (!picture) engine::Log::error(kChannel, "the answer of " + request.address() + " is not a picture");
        if (callback) callback(std::move(picture));
      },
      timeoutSeconds);
}

// The parameters are taken by value because the routine outlives the call that created it; its
// frame keeps the request alive across the wait. The request is released once the callback
// returns, so a callback must copy what it needs and not keep the reference.
engine::Routine NetworkExtensions::scFetch(std::shared_ptr<engine::WebRequest> request, RequestCallback callback) {
  ReleaseOnExit release{*request};
  request->send();
  co_await engine::until([&request] { return request->isDone(); });
  if (callback) callback(*request);
}

double NetworkExtensions::megabytesOf(const std::optional<std::string>& contentLength) {
  int64_t bytes = 0;
  if (contentLength) {
    const std::string& text = *contentLength;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), bytes);
    // Trailing text or a number too large for 64 bits counts as 0. The reset matters for input
    // such as "12 bytes", where the parser has already stored 12. A good value such as "1572864"
    // gives 1.5.
    if (error != std::errc() || end != text.data() + text.size()) bytes = 0;
  }
  const float megabytes = static_cast<float>(bytes) / 1024.0f / 1024.0f;
  return static_cast<double>(megabytes);
}

engine::Routine NetworkExtensions::scFileSize(std::string address, std::shared_ptr<double> total) {
  auto request = engine::WebRequest::make(client_, address, engine::WebRequest::Method::Head);
  ReleaseOnExit release{*request};
  request->send();
  const engine::Clock& clock = engine().clock();
  const double started = clock.time();
  // The limit is read once, so changing headWaitSeconds affects later requests and not the one
  // being waited for.
  const double limit = headWaitSeconds;
  co_await engine::until([&] { return request->isDone() || clock.time() - started >= limit; });
  if (!request->isDone()) {
    engine::Log::warning(kChannel, "no answer from " + address + " within " + std::to_string(limit) +
                                       " s; its size counts as 0");
    // Leaving here releases the unanswered request and adds nothing to the total.
    co_return;
  }
  // A network error is logged but does not end the routine; without a "Content-Length" header the
  // file adds 0.
  if (request->isNetworkError()) engine::Log::error(kChannel, request->error());
  *total += megabytesOf(request->header("Content-Length"));
}

engine::Routine NetworkExtensions::scFileSizes(std::vector<std::string> addresses, SizeCallback callback) {
  auto total = std::make_shared<double>(0);
  // The next request starts when the previous one has ended, so the waits add up: three silent
  // addresses at 30 s take about 90 s before the callback runs, once, with the sum.
  for (std::string& address : addresses) co_await scFileSize(std::move(address), total);
  if (callback) callback(*total);
}

engine::Routine NetworkExtensions::_SendRequestGetFileSize(std::string address, SizeCallback callback) {
  return scFileSizes({std::move(address)}, std::move(callback));
}

engine::Routine NetworkExtensions::_SendRequestGetFileSize(std::vector<std::string> addresses, SizeCallback callback) {
  return scFileSizes(std::move(addresses), std::move(callback));
}

}  // namespace game
