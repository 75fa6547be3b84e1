// The desktop platform hands an address to the system's opener (xdg-open)
// as one argument, with no shell between. A stand-in opener placed first on
// PATH writes the arguments it received into a pipe the test reads.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/Platform.h"

namespace fs = std::filesystem;

namespace {

// What the stand-in wrote: the argument count, then each argument ended by
// a NUL. Waits for the writer at most `seconds`.
std::optional<std::string> readPipe(const fs::path& fifo, int seconds) {
  const int fd = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
  if (fd < 0) return std::nullopt;
  std::string data;
  for (;;) {
    pollfd ready{fd, POLLIN, 0};
    if (::poll(&ready, 1, seconds * 1000) <= 0) break;
    char buffer[512];
    const ssize_t got = ::read(fd, buffer, sizeof buffer);
    if (got <= 0) break;  // the writer closed its end
    data.append(buffer, static_cast<size_t>(got));
  }
  ::close(fd);
  if (data.empty()) return std::nullopt;
  return data;
}

TEST(SystemOpener, AddressReachesTheOpenerAsOneArgumentAndRunsNothing) {
  const fs::path scratch = fs::temp_directory_path() / ("ashwood-opener-" + std::to_string(::getpid()));
  fs::create_directories(scratch / "bin");
  const fs::path fifo = scratch / "opened";
  const fs::path marker = scratch / "ran";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  {
    std::ofstream script(scratch / "bin" / "xdg-open");
    script << "#!/bin/sh\n{ printf '%s\\000' \"$#\"; printf '%s\\000' \"$@\"; } > '" << fifo.string() << "'\n";
  }
  fs::permissions(scratch / "bin" / "xdg-open", fs::perms::owner_all);
  const std::string oldPath = std::getenv("PATH") ? std::getenv("PATH") : "";
  ::setenv("PATH", ((scratch / "bin").string() + ":" + oldPath).c_str(), 1);

  const std::string address = "https://127.0.0.1/a;touch " + marker.string() + ";$(touch " + marker.string() +
                              ")`touch " + marker.string() + "` \"q\" 'r' & | > x";
  const bool opened = engine::makeDesktopPlatform()->openUrl(address);
  const std::optional<std::string> received = readPipe(fifo, 10);
  ::setenv("PATH", oldPath.c_str(), 1);

  EXPECT_TRUE(opened);
  ASSERT_TRUE(received.has_value());
  EXPECT_EQ(*received, std::string("1") + '\0' + address + '\0');
  EXPECT_FALSE(fs::exists(marker));
  fs::remove_all(scratch);
}

}  // namespace
