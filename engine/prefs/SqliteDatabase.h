#pragma once
// An open SQLite connection (closed on destruction). Statements made from it
// must be destroyed before it.
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "engine/prefs/SqliteStatement.h"

struct sqlite3;

namespace engine {

class SqliteDatabase {
 public:
  enum class Mode { ReadWriteCreate, ReadOnly };

  // Opens the file for reading and writing, creating it when absent, or
  // only for reading (never creating or changing it). isOpen() tells
  // whether that worked; errorMessage() says why not.
  explicit SqliteDatabase(const std::filesystem::path& file, Mode mode = Mode::ReadWriteCreate);

  bool isOpen() const { return db_ != nullptr; }
  SqliteStatement prepare(std::string_view sql);
  // Runs a fixed statement that takes no parameters, ignoring any rows.
  bool execute(std::string_view sql);
  // Runs a fixed statement and returns the first column of its first row
  // ("" when it gives none or fails).
  std::string queryText(std::string_view sql);
  std::string errorMessage() const;

 private:
  struct Closer {
    void operator()(sqlite3* db) const;
  };
  std::unique_ptr<sqlite3, Closer> db_;
  std::string openError_;
};

}  // namespace engine
