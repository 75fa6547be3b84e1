/*
 * Gives the fuzz targets a quiet log, a splitter for inputs that stand for several files, and a
 * folder on disk that serves as a content pack. Targets call quietLog first in a run, then write
 * their parts into a ScratchPack they keep between runs, so a write replaces what an earlier run
 * left.
 */
#include "fuzz/support/FuzzSupport.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <stdexcept>
#include <system_error>

#include "engine/core/Log.h"

namespace fuzzing {

// Since this runs at the start of a run, the errors it prints are those of the run before.
void quietLog() {
  // ASHWOOD_FUZZ_SHOW_ERRORS=1 prints the error lines each run logged, to
  // see which faults the fuzzer reaches.
  static const bool showErrors = [] {
    engine::Log::setQuiet(true);
    const char* show = std::getenv("ASHWOOD_FUZZ_SHOW_ERRORS");
    return show && *show == '1';
  }();
  if (showErrors) {
    for (const engine::LogLine& line : engine::Log::history()) {
      if (line.level == engine::LogLevel::Error) std::fprintf(stderr, "[%s] %s\n", line.channel.c_str(), line.text.c_str());
    }
  }
  engine::Log::clearHistory();
}

std::vector<std::string_view> splitParts(std::string_view input, size_t maxParts) {
  std::vector<std::string_view> parts;
  // Stops one part short of maxParts and leaves the rest whole: with maxParts 2, "a", "b" and "c"
  // joined by separators give "a", then "b" and "c" with their separator. The parts are views into
  // the input.
  while (parts.size() + 1 < maxParts) {
    size_t at = input.find(kPartSeparator);
    if (at == std::string_view::npos) break;
    parts.push_back(input.substr(0, at));
    input.remove_prefix(at + kPartSeparator.size());
  }
  parts.push_back(input);
  return parts;
}

ScratchPack::ScratchPack() {
  const char* tmp = std::getenv("TMPDIR");
  std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/ashwood-fuzz-XXXXXX";
  // mkdtemp fills in the X's in place, so pattern then holds the real folder name.
  if (!mkdtemp(pattern.data())) throw std::runtime_error("fuzz: cannot make a scratch folder " + pattern);
  root_ = pattern;
}

ScratchPack::~ScratchPack() {
  // The error_code overload keeps a failed removal from throwing out of the destructor.
  std::error_code ignored;
  std::filesystem::remove_all(root_, ignored);
}

void ScratchPack::write(std::string_view relative, std::string_view text) const {
  std::filesystem::path file = root_ / relative;
  std::filesystem::create_directories(file.parent_path());
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(text.data(), static_cast<std::streamsize>(text.size()));
}

void ScratchPack::copyFrom(const std::filesystem::path& from, const std::vector<std::string>& extensions,
                           std::uintmax_t maxBytes) const {
  for (const auto& entry : std::filesystem::recursive_directory_iterator(from)) {
    if (!entry.is_regular_file() || entry.file_size() > maxBytes) continue;
    std::string name = entry.path().filename().string();
    bool wanted = false;
    for (const std::string& extension : extensions) wanted = wanted || name.ends_with(extension);
    if (!wanted) continue;
    std::filesystem::path target = root_ / std::filesystem::relative(entry.path(), from);
    std::filesystem::create_directories(target.parent_path());
    std::filesystem::copy_file(entry.path(), target, std::filesystem::copy_options::overwrite_existing);
  }
}

std::filesystem::path sourcePath(std::string_view relative) {
  return std::filesystem::path(ASHWOOD_SOURCE_DIR) / relative;
}

}  // namespace fuzzing
