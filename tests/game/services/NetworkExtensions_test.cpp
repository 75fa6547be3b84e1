// Web requests against a server on 127.0.0.1 that each test starts and
// stops: texts, error pages, time-outs, file sizes from "Content-Length"
// and the bound on a size request that is never answered. Loops wait on
// the transport's sockets and step the engine's frame clock; each is
// bounded in frames.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "LoopbackServer.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/platform/WebClient.h"
#include "engine/platform/WebRequest.h"
#include "engine/resources/Sprite.h"
#include "engine/time/Scheduler.h"
#include "game/GameComponents.h"
#include "game/services/NetworkExtensions.h"

namespace game {
namespace {

using testing_support::LoopbackServer;
// The tests set prepared answers on the server by path, start a request through the component and
// step frames until a callback has stored its result in local variables. The waiting loop
// therefore watches a flag or an optional that the callback fills, and the values are checked once
// it ends. Texts and pictures report failure as an empty result, file sizes as 0. The engine owns
// the component under test, so the fixture's pointer to it is good only while the engine and its
// object live. The table of megabyte values needs neither server nor engine.
constexpr double kFrame = 1.0 / 60;
// At 1/60 s a frame, 900 frames make 15 s of game time, well above the 5 s limits passed to the
// requests, so a limit can run out before the loop gives up.
constexpr int kFrameBound = 900;

class NetworkExtensionsTest : public ::testing::Test {
 protected:
  NetworkExtensionsTest() {
    engine::Log::setQuiet(true);
    engine::EngineConfig config;
    config.assetsRoot = std::string(ASHWOOD_SOURCE_DIR) + "/assets";
    engine_ = std::make_unique<engine::Engine>(std::move(config));
    // Registration comes before the component is added, and one frame runs after it, so a test
    // body starts with an engine that has already stepped.
    registerGameComponents(engine_->registry());
    network = engine_->createObject("Network")->addComponent<NetworkExtensions>();
    engine_->stepFrames(1, kFrame);
  }
  // The server stops before the engine goes. The quiet switch is shared by the whole process, so
  // it is put back for the tests that follow.
  ~NetworkExtensionsTest() override {
    server.stop();
    engine_.reset();
    engine::Log::setQuiet(false);
  }

  // Steps frames, each after waiting (at most a frame's time) for the
  // server's answer, until `done` holds; false when the bound runs out.
  template <class Done>
  bool runUntil(Done done) {
    // The condition is checked before the wait, so one that already holds costs no frame. The
    // check after the loop catches a result that arrived in the last step.
    for (int frame = 0; frame < kFrameBound; ++frame) {
      if (done()) return true;
      // Without this wait the frames would run through in far less real time than their clock
      // shows, and the bound could be used up before the server had answered.
      network->client().waitForActivity(kFrame);
      // The game clock moves by exactly kFrame however long the wait took, so game time measures
      // frames and not the speed of the machine.
      engine_->stepFrames(1, kFrame);
    }
    return done();
  }
  double gameTime() const { return engine_->clock().time(); }

  LoopbackServer server;
  // Not owned: the object made in the constructor holds it, and destroying that object leaves this
  // pointer dangling.
  NetworkExtensions* network = nullptr;

  std::unique_ptr<engine::Engine> engine_;
};

// An answered fetch: whether it was, and what it gave.
struct TextResult {
  // Kept apart from the text because a failed fetch also calls back, with nullopt. Without the
  // flag, "failed" and "not answered yet" would look the same.
  bool called = false;
  std::optional<std::string> text;
};

TEST_F(NetworkExtensionsTest, TextFetchPassesOnTheBodyOfGoodAndErrorAnswers) {
  server.answer("/greeting", {200, "good evening", {}, std::string("body"), false, false});
  // A 404 is still an answer, so its page must arrive as text; nullopt is kept for requests that
  // got no usable answer.
  server.answer("/missing", {404, "<h1>nothing here</h1>", {}, std::string("body"), false, false});
  TextResult good, error;
  network->SendRequestGetText(server.url("/greeting"), [&](std::optional<std::string> t) { good = {true, t}; }, 5);
  network->SendRequestGetText(server.url("/missing"), [&](std::optional<std::string> t) { error = {true, t}; }, 5);
  // The two requests run side by side and may finish in either order, so the loop waits for both.
  ASSERT_TRUE(runUntil([&] { return good.called && error.called; }));
  EXPECT_EQ(good.text, "good evening");
  EXPECT_EQ(error.text, "<h1>nothing here</h1>");
  EXPECT_EQ(network->client().inFlight(), 0);
}

TEST_F(NetworkExtensionsTest, RawRequestReportsStatusAndHeaders) {
  server.answer("/raw", {503, "busy", {"X-Reason: maintenance"}, std::string("body"), false, false});
  // Zero doubles as "not called yet", which works because the answer's status is 503.
  long status = 0;
  std::optional<std::string> reason;
  // Starts at the wrong value, so the final check passes only if the callback really wrote it.
  bool networkError = true;
  network->SendRequest(server.url("/raw"), [&](engine::WebRequest& request) {
    status = request.responseCode();
    // Asked for in lower case although the server sends "X-Reason": header names match without
    // regard to case.
    reason = request.header("x-reason");
    networkError = request.isNetworkError();
  }, 5);
  ASSERT_TRUE(runUntil([&] { return status != 0; }));
  EXPECT_EQ(status, 503);
  EXPECT_EQ(reason, "maintenance");
  EXPECT_FALSE(networkError);
}

TEST_F(NetworkExtensionsTest, NetworkErrorGivesNothingAndLogsTheError) {
  // A port of the loopback address that nothing listens on any more.
  LoopbackServer closed;
  const std::string address = closed.url("/gone");
  // The server was started just to get an address with a real port; stopping it before the
  // requests makes the connection fail.
  closed.stop();
  TextResult result;
  bool pictureCalled = false;
  // Starts as a real 1x1 picture, so the later null can only have come from the callback.
  std::shared_ptr<engine::PictureData> picture = std::make_shared<engine::PictureData>(1, 1);
  // Taken before the requests, so that the log check looks only at lines they wrote.
  const size_t mark = engine::Log::historyMark();
  network->SendRequestGetText(address, [&](std::optional<std::string> t) { result = {true, t}; }, 5);
  network->SendRequestGetTexture(address, [&](std::shared_ptr<engine::PictureData> p) {
    pictureCalled = true;
    picture = std::move(p);
  }, 5);
  ASSERT_TRUE(runUntil([&] { return result.called && pictureCalled; }));
  EXPECT_EQ(result.text, std::nullopt);
  EXPECT_EQ(picture, nullptr);
  EXPECT_TRUE(engine::Log::containsSince(mark, "127.0.0.1"));
}

TEST_F(NetworkExtensionsTest, PictureFetchDecodesThePicture) {
  // A 1x1 PNG.
  const unsigned char png[] = {0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x48,
                               0x44, 0x52, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x01, 0x08, 0x06, 0x00, 0x00,
                               0x00, 0x1f, 0x15, 0xc4, 0x89, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x44, 0x41, 0x54, 0x78,
                               0x9c, 0x63, 0xf8, 0xcf, 0xc0, 0xf0, 0x1f, 0x00, 0x05, 0x00, 0x01, 0xff, 0x89, 0x99,
                               0x3d, 0x1d, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4e, 0x44, 0xae, 0x42, 0x60, 0x82};
  // The size is passed because the picture contains zero bytes; built from the pointer alone, the
  // string would end after the first 8.
  server.answer("/dot.png", {200, std::string(reinterpret_cast<const char*>(png), sizeof png), {"Content-Type: image/png"},
                             std::string("body"), false, false});
  bool called = false;
  std::shared_ptr<engine::PictureData> picture;
  network->SendRequestGetTexture(server.url("/dot.png"), [&](std::shared_ptr<engine::PictureData> p) {
    called = true;
    picture = std::move(p);
  }, 5);
  ASSERT_TRUE(runUntil([&] { return called; }));
  // Stops the test here on a failed decode, before the null pointer is used for the sizes.
  ASSERT_NE(picture, nullptr);
  EXPECT_EQ(picture->width(), 1);
  EXPECT_EQ(picture->height(), 1);
}

TEST_F(NetworkExtensionsTest, TimeOutEndsAHeldRequestWhileZeroWaitsForTheAnswer) {
  // The fifth value holds the answer back until release() is called, so neither request can be
  // answered early.
  server.answer("/slow", {200, "late but here", {}, std::string("body"), true, false});
  TextResult limited, unlimited;
  network->SendRequestGetText(server.url("/slow"), [&](std::optional<std::string> t) { limited = {true, t}; }, 0.2);
  // A limit of 0 means no limit, not an immediate time-out.
  network->SendRequestGetText(server.url("/slow"), [&](std::optional<std::string> t) { unlimited = {true, t}; }, 0);
  ASSERT_TRUE(runUntil([&] { return limited.called; }));
  EXPECT_EQ(limited.text, std::nullopt);
  // The request without a limit is still waiting after the other timed out.
  runUntil([&] { return unlimited.called || server.requests().size() == 2; });
  EXPECT_FALSE(unlimited.called);
  // Must follow the check above: once released, the answer would reach the unlimited request and
  // prove nothing about its waiting.
  server.release();
  ASSERT_TRUE(runUntil([&] { return unlimited.called; }));
  EXPECT_EQ(unlimited.text, "late but here");
}

TEST(NetworkMegabytes, ContentLengthIsReadAsMegabytes) {
  struct Case {
    std::optional<std::string> header;
    double megabytes;
  };
  // A megabyte is 1024 * 1024 bytes, so 1572864 / 1048576 gives 1.5. The whole text must be a
  // number: "12ab" counts as 0, not 12. A negative number is passed through with its sign.
  const Case cases[] = {{"1048576", 1.0}, {"1572864", 1.5}, {"0", 0}, {std::nullopt, 0},
                        {"12ab", 0},      {"", 0},          {"-1048576", -1.0}};
  for (const Case& c : cases) {
    EXPECT_DOUBLE_EQ(NetworkExtensions::megabytesOf(c.header), c.megabytes) << c.header.value_or("(none)");
  }
}

TEST_F(NetworkExtensionsTest, FileSizesAreAskedWithHeadAndSummed) {
  server.answer("/a.bin", {200, "", {}, std::string("1048576"), false, false});
  server.answer("/b.bin", {200, "", {}, std::string("1572864"), false, false});
  // Sent without a "Content-Length", so this file adds 0 to the sum and does not spoil it.
  server.answer("/c.bin", {200, "", {}, std::nullopt, false, false});
  std::optional<double> one, sum;
  // The call returns a routine, which is handed to the scheduler to be run over the following
  // frames.
  network->scheduler().start(network->_SendRequestGetFileSize(server.url("/b.bin"), [&](double mb) { one = mb; }));
  ASSERT_TRUE(runUntil([&] { return one.has_value(); }));
  EXPECT_DOUBLE_EQ(*one, 1.5);

  network->scheduler().start(network->_SendRequestGetFileSize(
      std::vector<std::string>{server.url("/a.bin"), server.url("/c.bin"), server.url("/b.bin")},
      [&](double mb) { sum = mb; }));
  ASSERT_TRUE(runUntil([&] { return sum.has_value(); }));
  // In the order asked: 1.0 for a.bin, 0 for c.bin and 1.5 for b.bin.
  EXPECT_DOUBLE_EQ(*sum, 2.5);
  // One after another, each a HEAD request.
  const std::vector<std::string> expected = {"HEAD /b.bin", "HEAD /a.bin", "HEAD /c.bin", "HEAD /b.bin"};
  EXPECT_EQ(server.requests(), expected);
}

TEST_F(NetworkExtensionsTest, UnansweredSizeRequestEndsAtTheBoundWithZero) {
  // The sixth value leaves the request unanswered, so the length given here must not show up in
  // the result.
  server.answer("/silent.bin", {200, "", {}, std::string("1048576"), false, true});
  // Shortened so that the test ends after a few frames' worth of waiting.
  network->headWaitSeconds = 0.3;
  std::optional<double> size;
  const double started = gameTime();
  const size_t mark = engine::Log::historyMark();
  network->scheduler().start(network->_SendRequestGetFileSize(server.url("/silent.bin"), [&](double mb) { size = mb; }));
  ASSERT_TRUE(runUntil([&] { return size.has_value(); }));
  EXPECT_EQ(*size, 0);
  // 0.3 s is 18 frames; the small margin absorbs the rounding of adding 1/60 again and again.
  EXPECT_GE(gameTime() - started, 0.3 - 1e-9);
  // The routine may take a little longer to notice the bound and report, but must finish in fewer
  // than 21 frames.
  EXPECT_LT(gameTime() - started, 0.3 + 3 * kFrame);
  EXPECT_TRUE(engine::Log::containsSince(mark, "no answer from"));
}

TEST_F(NetworkExtensionsTest, OnlyWebAddressesAreFetchedEvenThroughARedirect) {
  const std::string file = "file://" + std::string(ASHWOOD_SOURCE_DIR) + "/README.md";
  // The first address is a permitted web address and only its target is a file, so checking the
  // address the caller passed would not be enough.
  server.answer("/hop", {302, "", {"Location: " + file}, std::string("body"), false, false});
  TextResult direct, redirected;
  network->SendRequestGetText(file, [&](std::optional<std::string> t) { direct = {true, t}; }, 5);
  network->SendRequestGetText(server.url("/hop"), [&](std::optional<std::string> t) { redirected = {true, t}; }, 5);
  ASSERT_TRUE(runUntil([&] { return direct.called && redirected.called; }));
  EXPECT_EQ(direct.text, std::nullopt);
  EXPECT_EQ(redirected.text, std::nullopt);
}

TEST_F(NetworkExtensionsTest, DestroyingTheComponentReleasesItsRequests) {
  // Held back and requested without a limit, the request cannot end by itself; if it leaves the
  // client, the destruction did it.
  server.answer("/held", {200, "x", {}, std::string("body"), true, false});
  bool called = false;
  network->SendRequestGetText(server.url("/held"), [&](std::optional<std::string>) { called = true; }, 0);
  // Waits until the server has seen the request, so that it is truly under way when the component
  // goes.
  ASSERT_TRUE(runUntil([&] { return server.requests().size() == 1; }));
  // Shares ownership of the client so its count can still be read after the component, and with it
  // `network`, is gone.
  std::shared_ptr<engine::WebClient> keep = network->client().shared_from_this();
  EXPECT_EQ(keep->inFlight(), 1);
  network->gameObject().destroy();
  // The destruction takes effect during this step.
  engine_->stepFrames(1, kFrame);
  EXPECT_EQ(keep->inFlight(), 0);
  // A released request must not call back, since whatever its callback refers to may have gone
  // with the component.
  EXPECT_FALSE(called);
}

}  // namespace
}  // namespace game
