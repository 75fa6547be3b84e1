#pragma once
// A prepared SQLite statement with bound parameters. The store never builds
// SQL from keys or values: everything variable goes through bind().
#include <cstdint>
#include <memory>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class SqliteStatement {
 public:
  enum class Step { Row, Done, Error };

  SqliteStatement() = default;
  SqliteStatement(sqlite3* db, std::string_view sql);

  bool valid() const { return statement_ != nullptr; }

  // Parameters are numbered from 1, as SQLite numbers them.
  bool bind(int index, std::int64_t value);
  bool bind(int index, double value);
  bool bind(int index, std::string_view text);

  Step step();
  // Clears bindings and makes the statement ready to run again.
  void reset();

  // Columns are numbered from 0.
  bool isNull(int column) const;
  std::int64_t columnInt(int column) const;
  double columnDouble(int column) const;
  std::string_view columnText(int column) const;

 private:
  struct Finalizer {
    void operator()(sqlite3_stmt* statement) const;
  };
  std::unique_ptr<sqlite3_stmt, Finalizer> statement_;
};

}  // namespace engine
