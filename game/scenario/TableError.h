#pragma once
// A fault in a table: a missing or non-text resource, an empty table, a line
// longer than the first one, a table beyond the bound, a lookup of a tag that
// no row holds. The message names the table, and the row and cell where
// there is one, and says what is wrong. The engine catches it at the
// component call boundary and abandons only the step that met it.
//
// Most faults are thrown without a log line: whoever catches one writes it,
// with what it does instead (reportTableFault). A fault whose thrower has
// already written its line (the resource store's "missing" line, a talk
// table's cell fault) says so, and is not written twice.
#include <stdexcept>
#include <string>
#include <string_view>

namespace game {

class TableError : public std::runtime_error {
 public:
  explicit TableError(const std::string& what, bool logged = false) : std::runtime_error(what), logged_(logged) {}
  // Whether the line naming this fault has been written.
  bool logged() const { return logged_; }

 private:
  bool logged_;
};

// The one error line of a table fault that a caller survives: the fault (when
// its thrower has not written it) followed by what the caller does instead.
void reportTableFault(std::string_view channel, const TableError& error, std::string_view consequence);

}  // namespace game
