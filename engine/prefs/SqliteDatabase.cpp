/*
 * Keeps one SQLite connection and runs fixed SQL on it. The constructor ends with either an open
 * handle or a saved error text, and errorMessage() chooses between them by testing the handle.
 * execute() and queryText() both go through prepare(), so their statement is finalized when the
 * call returns.
 */
#include "engine/prefs/SqliteDatabase.h"

#include <sqlite3.h>

namespace engine {

namespace {
// Waits this long for another process that holds the write lock.
constexpr int kBusyTimeoutMs = 1000;
}  // namespace

void SqliteDatabase::Closer::operator()(sqlite3* db) const { sqlite3_close_v2(db); }

SqliteDatabase::SqliteDatabase(const std::filesystem::path& file, Mode mode) {
  sqlite3* db = nullptr;
  const int flags = mode == Mode::ReadOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
  int rc = sqlite3_open_v2(file.string().c_str(), &db, flags, nullptr);
  if (rc != SQLITE_OK) {
    // SQLite usually hands back a handle even when opening fails, so the message is copied from it
    // before the close. The handle is null only when it could not be allocated, which leaves just
    // the result code to explain.
    openError_ = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
    sqlite3_close_v2(db);
    return;
  }
  db_.reset(db);
  sqlite3_busy_timeout(db, kBusyTimeoutMs);
}

SqliteStatement SqliteDatabase::prepare(std::string_view sql) { return SqliteStatement(db_.get(), sql); }

bool SqliteDatabase::execute(std::string_view sql) {
  SqliteStatement statement = prepare(sql);
  if (!statement.valid()) return false;
  SqliteStatement::Step step = statement.step();
  while (step == SqliteStatement::Step::Row) step = statement.step();
  return step == SqliteStatement::Step::Done;
}

std::string SqliteDatabase::queryText(std::string_view sql) {
  SqliteStatement statement = prepare(sql);
  if (!statement.valid() || statement.step() != SqliteStatement::Step::Row) return "";
  return std::string(statement.columnText(0));
}

std::string SqliteDatabase::errorMessage() const {
  if (!db_) return openError_;
  return sqlite3_errmsg(db_.get());
}

}  // namespace engine
