#pragma once
// The outcome of parsing one table cell: a value, or the reason the cell does
// not parse. Parsers stay pure; whoever knows the table, row and cell turns a
// failure into the table fault (see TalkTable::parse).
#include <optional>
#include <string>
#include <utility>

namespace game {

template <class T>
class CellParse {
 public:
  static CellParse ok(T value) {
    CellParse result;
    result.value_ = std::move(value);
    return result;
  }
  static CellParse fail(std::string reason) {
    CellParse result;
    result.reason_ = std::move(reason);
    return result;
  }

  bool isOk() const { return value_.has_value(); }
  explicit operator bool() const { return isOk(); }
  const T& value() const { return *value_; }
  T& value() { return *value_; }
  const T* operator->() const { return &*value_; }
  // Why the cell did not parse; "" on success.
  const std::string& reason() const { return reason_; }

 private:
  std::optional<T> value_;
  std::string reason_;
};

}  // namespace game
