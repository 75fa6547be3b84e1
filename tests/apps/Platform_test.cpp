/*
 * Tests the platform layer without a window: the headless platform's record of opened addresses
 * and its clipboard, the system description read from the machine, and a screen capture of a
 * rendered frame. The first tests work on plain values and small files. The last one runs an
 * engine, which has to be attached to its platform and stepped once before the capture is taken
 * and read back from disk.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/platform/HeadlessPlatform.h"
#include "engine/platform/SystemInfo.h"
#include "engine/ui/Image.h"

namespace fs = std::filesystem;

namespace {

// Only builds a path; the caller creates the file and removes it. The process id keeps parallel
// runs from sharing one.
fs::path scratchFile(const std::string& name) {
  return fs::temp_directory_path() / ("ashwood-platform-" + std::to_string(::getpid()) + "-" + name);
}

TEST(HeadlessPlatform, RecordsAddressesAndKeepsTheClipboard) {
  engine::HeadlessPlatform platform;
  EXPECT_TRUE(platform.openUrl("https://example.org/terms"));
  EXPECT_TRUE(platform.openUrl("mailto:support@example.org?subject=Hello"));
  EXPECT_EQ(platform.openedAddresses(),
            (std::vector<std::string>{"https://example.org/terms", "mailto:support@example.org?subject=Hello"}));
  EXPECT_EQ(platform.clipboardText(), "");
  EXPECT_TRUE(platform.setClipboardText("森の家"));
  EXPECT_EQ(platform.clipboardText(), "森の家");
  EXPECT_EQ(platform.productName(), "Ashwood");
  EXPECT_EQ(platform.version(), ASHWOOD_VERSION);
  platform.setDeviceModel("Test Box");
  EXPECT_EQ(platform.deviceModel(), "Test Box");
}

TEST(SystemInfo, DeviceModelFallsBackForMissingOrPlaceholderNames) {
  fs::path file = scratchFile("product_name");
  struct Case {
    const char* content;
    const char* model;
  };
  for (const Case& c : {Case{"ThinkPad X1\n", "ThinkPad X1"}, Case{"  \n", "Linux PC"},
                        Case{"To Be Filled By O.E.M.\n", "Linux PC"}, Case{"System Product Name", "Linux PC"}}) {
    // The temporary stream closes at the end of this statement, so the text is on disk before
    // deviceModel reads it. Opening truncates, so no earlier case's content remains.
    std::ofstream(file) << c.content;
    EXPECT_EQ(engine::system_info::deviceModel(file), c.model) << c.content;
  }
  fs::remove(file);
  // With the file gone, the answer is the same as for a blank or placeholder name.
  EXPECT_EQ(engine::system_info::deviceModel(file), "Linux PC");
}

TEST(SystemInfo, OsTextNamesKernelReleaseAndMachine) {
  std::string text = engine::system_info::osText();
  EXPECT_EQ(text.rfind("Linux ", 0), 0u) << text;
  // Two spaces mean three words, for example "Linux", a release and a machine name.
  EXPECT_EQ(std::count(text.begin(), text.end(), ' '), 2) << text;
}

TEST(Platform, CaptureScreenWritesThePngOfTheEnginesFrame) {
  engine::Engine engine;
  engine.platform().attach(engine);
  engine::GameObject* picture = engine.createObject("Picture");
  picture->rect().stretchToParent();
  picture->addComponent<engine::Image>()->setColor(engine::Color::rgba8(200, 40, 40));
  engine.step(1.0 / 60);
  fs::path png = scratchFile("capture.png");
  ASSERT_TRUE(engine.platform().captureScreen(png));
  std::ifstream in(png, std::ios::binary);
  // A PNG file begins with the byte 0x89 and then the letters "PNG", hence the comparison from the
  // second byte. The zero fill makes a short or failed read compare unequal.
  char magic[4] = {};
  in.read(magic, 4);
  EXPECT_EQ(std::string(magic + 1, 3), "PNG");
  fs::remove(png);
}

}  // namespace
