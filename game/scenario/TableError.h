#pragma once
// A fault in a table: a missing or non-text resource, an empty table, a line
// longer than the first one, a lookup of a tag that no row holds. Thrown
// after the diagnostic lines the reader owes; the engine catches it at the
// component call boundary and abandons only the step that met it. The
// message names the table, and the row and cell where there is one.
#include <stdexcept>
#include <string>

namespace game {

class TableError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace game
