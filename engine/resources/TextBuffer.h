#pragma once
// The bytes of a text file, read once and shared without copying. A buffer
// is immutable once made, so copies share the same bytes, and a view into
// it (the text without its byte order mark) is an offset, not a copy.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace engine {

class TextBuffer {
 public:
  TextBuffer() = default;
  // Takes the string over (no copy).
  explicit TextBuffer(std::string text);

  // The whole file, read in one call into a buffer of its size. Nothing
  // when it cannot be read; `error` then says why.
  static std::optional<TextBuffer> readFile(const std::filesystem::path& file, std::string& error);

  std::string_view text() const { return text_; }
  std::span<const uint8_t> bytes() const {
    return {reinterpret_cast<const uint8_t*>(text_.data()), text_.size()};
  }
  size_t size() const { return text_.size(); }
  bool empty() const { return text_.empty(); }

  // The same bytes without a leading UTF-8 byte order mark, which tables
  // saved by spreadsheet programs often start with.
  TextBuffer withoutByteOrderMark() const;

 private:
  TextBuffer(std::shared_ptr<const void> owner, std::string_view text) : owner_(std::move(owner)), text_(text) {}

  std::shared_ptr<const void> owner_;
  std::string_view text_;
};

}  // namespace engine
