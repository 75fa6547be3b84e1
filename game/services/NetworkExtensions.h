#pragma once
// Web requests for the game: fetch a text, a picture or a raw answer, and
// ask the size of files before downloading them. Each runs as a routine on
// this component and reports through its callback on the game's frame; the
// transfers themselves are moved on by polling the transport every frame,
// so nothing reaches the scene from another thread.
//
// Time-outs are seconds for the whole request; 0 means none. The size
// requests (HEAD) have no time-out of their own; their wait is bounded by
// `headWaitSeconds` of game time (the setting "webHeadWaitSeconds", 30 s
// when unset), after which the size reported is 0.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/time/Routine.h"
#include "game/app/ui/ExtendedBehaviour.h"

namespace engine {
class PictureData;
class WebClient;
class WebRequest;
}  // namespace engine

namespace game {

class NetworkExtensions : public ExtendedBehaviour {
 public:
  static constexpr std::string_view kTypeName = "NetworkExtensions";
  static constexpr std::string_view kHeadWaitSetting = "webHeadWaitSeconds";
  static constexpr double kDefaultHeadWaitSeconds = 30;

  using TextCallback = std::function<void(std::optional<std::string>)>;
  using PictureCallback = std::function<void(std::shared_ptr<engine::PictureData>)>;
  using RequestCallback = std::function<void(engine::WebRequest&)>;
  using SizeCallback = std::function<void(double megabytes)>;

  NetworkExtensions();
  ~NetworkExtensions() override;
  std::string_view typeName() const override { return kTypeName; }

  // The body of the answer as text (an error page too); nothing on a
  // network error, which is logged.
  void SendRequestGetText(std::string address, TextCallback callback, double timeoutSeconds);
  // The decoded picture; nothing on a network error or an undecodable body.
  void SendRequestGetTexture(std::string address, PictureCallback callback, double timeoutSeconds);
  // The finished request, whatever its outcome.
  void SendRequest(std::string address, RequestCallback callback, double timeoutSeconds);

  // Routines the caller starts (scheduler().start(...)): the size of one
  // file, or the summed size of several asked one after another, in
  // megabytes from their "Content-Length" (missing or malformed: 0).
  engine::Routine _SendRequestGetFileSize(std::string address, SizeCallback callback);
  engine::Routine _SendRequestGetFileSize(std::vector<std::string> addresses, SizeCallback callback);

  // Megabytes of a "Content-Length" value: bytes / 1024 / 1024 in single
  // precision; 0 for a missing or malformed value.
  static double megabytesOf(const std::optional<std::string>& contentLength);

  double headWaitSeconds = kDefaultHeadWaitSeconds;
  // The transport; loops that wait on answers may block on it.
  engine::WebClient& client() { return *client_; }

 protected:
  void awake() override;

 private:
  engine::Routine scFetch(std::shared_ptr<engine::WebRequest> request, RequestCallback callback);
  engine::Routine scFileSize(std::string address, std::shared_ptr<double> total);
  engine::Routine scFileSizes(std::vector<std::string> addresses, SizeCallback callback);
  void startRoutine(engine::Routine routine);
  std::shared_ptr<engine::WebRequest> makeGet(std::string address, double timeoutSeconds);

  std::shared_ptr<engine::WebClient> client_;
};

}  // namespace game
