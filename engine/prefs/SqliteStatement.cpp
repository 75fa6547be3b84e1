/*
 * Carries one SQLite statement through its cycle of binding, stepping, reading columns after a Row
 * and resetting for the next run. A failed preparation leaves the handle null, which valid()
 * reports, while the reason stays with the connection. Copies of column text are left to the
 * caller, since only views are returned.
 */
#include "engine/prefs/SqliteStatement.h"

#include <sqlite3.h>

namespace engine {

void SqliteStatement::Finalizer::operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }

SqliteStatement::SqliteStatement(sqlite3* db, std::string_view sql) {
  sqlite3_stmt* prepared = nullptr;
  if (sqlite3_prepare_v2(db, sql.data(), static_cast<int>(sql.size()), &prepared, nullptr) == SQLITE_OK) {
    statement_.reset(prepared);
  }
}

bool SqliteStatement::bind(int index, std::int64_t value) {
  return sqlite3_bind_int64(statement_.get(), index, value) == SQLITE_OK;
}

bool SqliteStatement::bind(int index, double value) {
  return sqlite3_bind_double(statement_.get(), index, value) == SQLITE_OK;
}

bool SqliteStatement::bind(int index, std::string_view text) {
  // An empty view may carry a null pointer, which SQLite would store as NULL.
  const char* data = text.empty() ? "" : text.data();
  // SQLITE_TRANSIENT makes SQLite copy the text, so the view has to live only until this call
  // returns.
  return sqlite3_bind_text64(statement_.get(), index, data, text.size(), SQLITE_TRANSIENT, SQLITE_UTF8) ==
         SQLITE_OK;
}

SqliteStatement::Step SqliteStatement::step() {
  switch (sqlite3_step(statement_.get())) {
    case SQLITE_ROW: return Step::Row;
    case SQLITE_DONE: return Step::Done;
    default: return Step::Error;
  }
}

// sqlite3_reset keeps the bound values, hence the second call: a parameter not bound again is then
// NULL instead of the previous run's value.
void SqliteStatement::reset() {
  sqlite3_reset(statement_.get());
  sqlite3_clear_bindings(statement_.get());
}

bool SqliteStatement::isNull(int column) const {
  return sqlite3_column_type(statement_.get(), column) == SQLITE_NULL;
}

std::int64_t SqliteStatement::columnInt(int column) const { return sqlite3_column_int64(statement_.get(), column); }

double SqliteStatement::columnDouble(int column) const { return sqlite3_column_double(statement_.get(), column); }

std::string_view SqliteStatement::columnText(int column) const {
  const unsigned char* text = sqlite3_column_text(statement_.get(), column);
  // Asked after the text, because fetching the text may convert the value and change its length.
  // The returned view points into SQLite's memory and ends with the next step, reset or finalize.
  int bytes = sqlite3_column_bytes(statement_.get(), column);
  if (text == nullptr) return {};
  return {reinterpret_cast<const char*>(text), static_cast<size_t>(bytes)};
}

}  // namespace engine
