#include "engine/resources/TextBuffer.h"

#include <fstream>
#include <system_error>

#if defined(__unix__) || defined(__APPLE__)
#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>
#define ASHWOOD_MAPS_FILES 1
#endif

namespace engine {

namespace {

#if ASHWOOD_MAPS_FILES
// Files from this size on are mapped instead of copied: filling fresh memory
// costs far more than reading the bytes (several times a pass over them),
// while a mapping shares the pages the system already holds. Small files are
// copied, so that nearly every table owns its bytes outright; a mapped file
// must not be cut shorter while the game holds it (the pack's files are not
// rewritten while it runs).
constexpr std::uintmax_t kMapFrom = std::uintmax_t{16} << 20;

struct Mapping {
  void* address = MAP_FAILED;
  size_t size = 0;
  ~Mapping() {
    if (address != MAP_FAILED) ::munmap(address, size);
  }
};

// The file mapped read-only with its pages loaded, or nothing when it cannot
// be mapped (then it is read instead).
std::shared_ptr<const Mapping> mapFile(const std::filesystem::path& file, size_t size) {
  const int descriptor = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
  if (descriptor < 0) return nullptr;
  int flags = MAP_PRIVATE;
#ifdef MAP_POPULATE
  flags |= MAP_POPULATE;
#endif
  auto mapping = std::make_shared<Mapping>();
  mapping->address = ::mmap(nullptr, size, PROT_READ, flags, descriptor, 0);
  mapping->size = size;
  ::close(descriptor);
  if (mapping->address == MAP_FAILED) return nullptr;
  return mapping;
}
#endif

}  // namespace

TextBuffer::TextBuffer(std::string text) {
  auto holder = std::make_shared<const std::string>(std::move(text));
  text_ = *holder;
  owner_ = std::move(holder);
}

std::optional<TextBuffer> TextBuffer::readFile(const std::filesystem::path& file, std::string& error) {
  std::error_code code;
  const std::uintmax_t size = std::filesystem::file_size(file, code);
  if (code) {
    error = code.message();
    return std::nullopt;
  }
#if ASHWOOD_MAPS_FILES
  if (size >= kMapFrom) {
    if (auto mapping = mapFile(file, static_cast<size_t>(size))) {
      const std::string_view text(static_cast<const char*>(mapping->address), mapping->size);
      return TextBuffer(std::move(mapping), text);
    }
  }
#endif
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    error = "cannot open the file";
    return std::nullopt;
  }
  // Left uninitialised: the read writes every byte (a short read fails).
  std::shared_ptr<char[]> bytes = std::make_shared_for_overwrite<char[]>(static_cast<size_t>(size));
  in.read(bytes.get(), static_cast<std::streamsize>(size));
  if (static_cast<std::uintmax_t>(in.gcount()) != size) {
    error = "the file ended after " + std::to_string(in.gcount()) + " of its " + std::to_string(size) + " bytes";
    return std::nullopt;
  }
  const std::string_view text(bytes.get(), static_cast<size_t>(size));
  return TextBuffer(std::move(bytes), text);
}

TextBuffer TextBuffer::withoutByteOrderMark() const {
  if (!text_.starts_with("\xEF\xBB\xBF")) return *this;
  return TextBuffer(owner_, text_.substr(3));
}

}  // namespace engine
