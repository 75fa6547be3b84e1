#pragma once
// One cell of a CsvGrid: a view of its text, or absent (a cell beyond the end
// of a short line). Absent differs from empty: it equals no text, not even
// "", but hasText() is false for both.
#include <string>
#include <string_view>

namespace game {

class CsvCell {
 public:
  constexpr CsvCell() = default;  // absent
  constexpr explicit CsvCell(std::string_view text) : text_(text), absent_(false) {}

  constexpr bool isAbsent() const { return absent_; }
  // False for an absent or an empty cell.
  constexpr bool hasText() const { return !absent_ && !text_.empty(); }
  // The text; "" for an absent cell.
  constexpr std::string_view text() const { return text_; }
  std::string str() const { return std::string(text_); }

  // Absent equals absent; an absent cell equals no text.
  friend constexpr bool operator==(const CsvCell& a, const CsvCell& b) {
    return a.absent_ == b.absent_ && a.text_ == b.text_;
  }
  friend constexpr bool operator==(const CsvCell& cell, std::string_view text) {
    return !cell.absent_ && cell.text_ == text;
  }

 private:
  std::string_view text_;
  bool absent_ = true;
};

}  // namespace game
