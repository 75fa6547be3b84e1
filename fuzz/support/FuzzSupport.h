#pragma once
// Shared by the fuzz targets: the fuzzer's bytes as text, a quiet log, the
// parts of one input that stand for several files, and a scratch content
// pack that lives as long as the fuzzing process.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace fuzzing {

inline std::string_view asText(const std::uint8_t* data, std::size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

// Silences the log once and keeps its history from growing with the run:
// every fault a target provokes is a log line by design. Called at the start
// of every run.
void quietLog();

// One input stands for several files: the parts between lines that hold
// only kPartSeparator. An input without it is one part.
inline constexpr std::string_view kPartSeparator = "\n--8<--\n";
std::vector<std::string_view> splitParts(std::string_view input, size_t maxParts);

// A folder of its own below the temporary folder, removed when the process
// ends, that stands for a content pack.
class ScratchPack {
 public:
  ScratchPack();
  ~ScratchPack();
  ScratchPack(const ScratchPack&) = delete;
  ScratchPack& operator=(const ScratchPack&) = delete;

  const std::filesystem::path& root() const { return root_; }
  // Writes `text` to root/relative, making its folders.
  void write(std::string_view relative, std::string_view text) const;
  // Copies the files below `from` whose names end in one of `extensions`
  // ("" copies every file) and that are at most `maxBytes` long, keeping
  // their paths relative to `from`.
  void copyFrom(const std::filesystem::path& from, const std::vector<std::string>& extensions = {""},
                std::uintmax_t maxBytes = UINTMAX_MAX) const;

 private:
  std::filesystem::path root_;
};

// The repository's own folders (the fixture packs and the shipped pack).
std::filesystem::path sourcePath(std::string_view relative);

}  // namespace fuzzing
