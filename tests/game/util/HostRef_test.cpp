// The weak reference a lower room holds to the component implementing its
// host interface: bound in a template by the object's path, it finds the
// implementing component among others, refuses an object without one, and
// reads as empty once the host is destroyed.
#include "game/util/HostRef.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/resources/Instantiate.h"

namespace game {
namespace {

namespace fs = std::filesystem;

class Greeter {
 public:
  virtual ~Greeter() = default;
  virtual std::string greet() const = 0;
};

class Plain : public engine::Component {};

class Server : public engine::Component, public Greeter {
 public:
  std::string greet() const override { return "hello"; }
};

class Client : public engine::Component {
 public:
  HostRef<Greeter> host;
};

class HostRefTest : public ::testing::Test {
 protected:
  HostRefTest() : pack_(fs::temp_directory_path() / ("ashwood-hostref-" + std::to_string(::getpid()))) {
    fs::create_directories(pack_);
    // The host's object carries another component first; "Lost" names an
    // object that serves no host.
    std::ofstream(pack_ / "scene.json") << R"({"name": "Scene", "children": [
      {"name": "Host", "components": [{"type": "Plain"}, {"type": "Server"}]},
      {"name": "Other", "components": [{"type": "Plain"}]},
      {"name": "Client", "components": [{"type": "Client", "host": "/Scene/Host"}]},
      {"name": "Lost", "components": [{"type": "Client", "host": "/Scene/Other"}]}]})";
    engine::EngineConfig config;
    config.assetsRoot = pack_.string();
    engine_ = std::make_unique<engine::Engine>(std::move(config));
    engine_->registry().add<Plain>("Plain", [](engine::Fields<Plain>&) {});
    engine_->registry().add<Server>("Server", [](engine::Fields<Server>&) {});
    engine_->registry().add<Client>("Client", [](engine::Fields<Client>& f) { f.field("host", &Client::host); });
  }
  ~HostRefTest() override {
    engine_.reset();
    fs::remove_all(pack_);
  }

  fs::path pack_;
  std::unique_ptr<engine::Engine> engine_;
};

TEST_F(HostRefTest, ATemplateBindsTheImplementingComponentUntilItIsDestroyed) {
  const size_t mark = engine::Log::historyMark();
  engine::GameObject* scene = engine::instantiate(*engine_, "scene");
  ASSERT_NE(scene, nullptr);

  Client* client = scene->find("Client")->getComponent<Client>();
  Server* server = scene->find("Host")->getComponent<Server>();
  ASSERT_NE(client->host.get(), nullptr);
  EXPECT_EQ(client->host.get(), static_cast<Greeter*>(server));
  EXPECT_EQ(client->host->greet(), "hello");

  // An object without a host is a binding fault of that field.
  EXPECT_FALSE(scene->find("Lost")->getComponent<Client>()->host);
  EXPECT_TRUE(engine::Log::containsSince(mark, "/children/3/components/0/host"));

  server->destroy();
  EXPECT_FALSE(client->host);
  HostRef<Greeter> again;
  EXPECT_FALSE(again.bind(scene->find("Host")));
}

}  // namespace
}  // namespace game
