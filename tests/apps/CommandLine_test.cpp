/*
 * Checks how the player reads its arguments and how it settles on an assets folder and a
 * preferences file. Parsing gives either options or an error text, so the tests look at options
 * before they read through it. The folder test builds its case on disk step by step, and the order
 * of those steps decides each answer.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>

#include "apps/player/CommandLine.h"

using player::parseCommandLine;

namespace {

TEST(CommandLine, ReadsTheHeadlessOptions) {
  auto parsed = parseCommandLine({"--headless", "--script", "a.walk", "--assets", "pack", "--prefs", "p.sqlite",
                                  "--lang", "ct", "--shots", "out"});
  ASSERT_TRUE(parsed.options) << parsed.error;
  const player::PlayerOptions& o = *parsed.options;
  EXPECT_TRUE(o.headless);
  EXPECT_EQ(o.script, std::filesystem::path("a.walk"));
  EXPECT_EQ(o.assets, std::filesystem::path("pack"));
  EXPECT_EQ(o.prefs, std::filesystem::path("p.sqlite"));
  EXPECT_EQ(o.shots, std::filesystem::path("out"));
  EXPECT_EQ(o.language, 3);
  // A script alone asks for the headless player too.
  EXPECT_TRUE(parseCommandLine({"--script", "a.walk"}).options->headless);
  EXPECT_FALSE(parseCommandLine({"--lang", "jp"}).options->headless);
}

TEST(CommandLine, RefusesBadArguments) {
  // In turn: an option without its value, an unknown language, an unknown option, a word that
  // belongs to no option, and an empty value.
  const std::vector<std::vector<std::string>> cases{
      {"--script"}, {"--lang", "fr"}, {"--frobnicate"}, {"a.walk"}, {"--assets", ""}};
  for (const auto& args : cases) {
    auto parsed = parseCommandLine(args);
    EXPECT_FALSE(parsed.options) << args[0];
    EXPECT_FALSE(parsed.error.empty());
  }
}

TEST(CommandLine, FindsTheAssetsInOrder) {
  namespace fs = std::filesystem;
  // The process id keeps test runs at the same time out of each other's folder.
  fs::path exe = fs::temp_directory_path() / ("ashwood-cl-" + std::to_string(::getpid()));
  fs::create_directories(exe);
  player::PlayerOptions none;
  // With nothing given, nothing beside the executable and no environment value, the relative
  // folder is the last resort.
  EXPECT_EQ(player::resolveAssetsFolder(none, exe, nullptr), fs::path("assets"));
  EXPECT_EQ(player::resolveAssetsFolder(none, exe, "/from/env"), fs::path("/from/env"));
  // From here on the folder beside the executable exists and goes before the environment value,
  // which won a line earlier.
  fs::create_directories(exe / "assets");
  EXPECT_EQ(player::resolveAssetsFolder(none, exe, "/from/env"), exe / "assets");
  player::PlayerOptions given;
  given.assets = "mine";
  EXPECT_EQ(player::resolveAssetsFolder(given, exe, "/from/env"), fs::path("mine"));
  fs::remove_all(exe);

  EXPECT_EQ(player::resolvePrefsFile(none, "/env/p.sqlite"), fs::path("/env/p.sqlite"));
  given.prefs = "x.sqlite";
  EXPECT_EQ(player::resolvePrefsFile(given, "/env/p.sqlite"), fs::path("x.sqlite"));
}

}  // namespace
