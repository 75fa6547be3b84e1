#include "engine/prefs/PrefsStore.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <vector>
#include <cstdlib>
#include <system_error>

#include <fcntl.h>
#include <unistd.h>

#include "engine/core/Log.h"
#include "engine/prefs/SqliteDatabase.h"

namespace engine {

namespace {

constexpr std::string_view kChannel = "prefs";

// Value of the `type` column.
enum class StoredType : std::int64_t { Int = 1, Float = 2, Text = 3 };

// Floats are kept twice: as their bit pattern in `ivalue`, which is what is
// read back (exact for every float, NaN included, which SQLite would turn
// into NULL as a REAL), and as a REAL in `fvalue` for people who look into
// the file.
constexpr std::string_view kCreateTable =
    "CREATE TABLE IF NOT EXISTS prefs ("
    "key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, "
    "ivalue INTEGER, fvalue REAL, svalue TEXT)";
constexpr std::string_view kSelectAll = "SELECT key, type, ivalue, fvalue, svalue FROM prefs";
constexpr std::string_view kUpsert =
    "INSERT OR REPLACE INTO prefs (key, type, ivalue, fvalue, svalue) VALUES (?1, ?2, ?3, ?4, ?5)";
constexpr std::string_view kDeleteKey = "DELETE FROM prefs WHERE key = ?1";
constexpr std::string_view kDeleteAll = "DELETE FROM prefs";

std::string describe(const std::filesystem::path& file) { return "'" + file.string() + "'"; }

// The columns of the preference table that the store reads and writes.
constexpr std::array<std::string_view, 5> kColumns{"key", "type", "ivalue", "fvalue", "svalue"};

}  // namespace

PrefsStore::PrefsStore(std::filesystem::path file) : file_(std::move(file)) {
  if (file_.empty()) return;  // asked for a store in memory only
  std::error_code error;
  if (!std::filesystem::exists(file_, error) && !error) {
    toMake_ = true;
    return;
  }
  if (!openDatabase()) {
    db_.reset();
    values_.clear();
  }
}

PrefsStore::~PrefsStore() = default;

std::filesystem::path PrefsStore::defaultPath() {
  const std::filesystem::path leaf = std::filesystem::path("ashwood") / "prefs.sqlite";
  const char* dataHome = std::getenv("XDG_DATA_HOME");
  if (dataHome != nullptr && std::filesystem::path(dataHome).is_absolute()) {
    return std::filesystem::path(dataHome) / leaf;
  }
  const char* home = std::getenv("HOME");
  if (home != nullptr && *home != '\0') {
    return std::filesystem::path(home) / ".local" / "share" / leaf;
  }
  return leaf;
}

std::optional<std::string> PrefsStore::foreignFileProblem() const {
  std::error_code error;
  const std::uintmax_t size = std::filesystem::file_size(file_, error);
  if (error || size == 0) return std::nullopt;  // new or empty: ours to make
  SqliteDatabase reader(file_, SqliteDatabase::Mode::ReadOnly);
  if (!reader.isOpen()) return reader.errorMessage();
  // A file that is not a database is only noticed at its first statement.
  SqliteStatement columns = reader.prepare("SELECT name FROM pragma_table_info('prefs')");
  if (!columns.valid()) return reader.errorMessage();
  std::vector<std::string> found;
  SqliteStatement::Step step;
  while ((step = columns.step()) == SqliteStatement::Step::Row) found.emplace_back(columns.columnText(0));
  if (step != SqliteStatement::Step::Done) return reader.errorMessage();
  for (std::string_view column : kColumns) {
    if (std::find(found.begin(), found.end(), column) == found.end()) {
      return "not a preference store: no table \"prefs\" with the column \"" + std::string(column) + "\"";
    }
  }
  return std::nullopt;
}

bool PrefsStore::openDatabase() {
  std::error_code error;
  if (file_.has_parent_path()) std::filesystem::create_directories(file_.parent_path(), error);
  auto refuse = [this](const std::string& why) {
    Log::error(kChannel, "store file " + describe(file_) + " cannot be used (" + why +
                             "); preferences are kept in memory only and will not be saved");
    return false;
  };
  // Looked at read-only first: another program's file must stay as it is.
  if (auto problem = foreignFileProblem()) return refuse(*problem);
  db_ = std::make_unique<SqliteDatabase>(file_);
  // The table is made before the journal mode is set, so that a new file is
  // never left as a database without it.
  if (!db_->isOpen() || !db_->execute(kCreateTable) || db_->queryText("PRAGMA journal_mode=WAL").empty() ||
      !db_->execute("PRAGMA synchronous=FULL") || !loadRows()) {
    return refuse(db_->errorMessage());
  }
  return true;
}

bool PrefsStore::makeEmptyStore() {
  namespace fs = std::filesystem;
  std::error_code error;
  if (file_.has_parent_path()) fs::create_directories(file_.parent_path(), error);
  fs::path part = file_;
  part += ".part";
  for (const char* leftover : {"", "-journal", "-wal", "-shm"}) fs::remove(fs::path(part.string() + leftover), error);
  {
    SqliteDatabase made(part);
    if (!made.isOpen() || !made.execute(kCreateTable) || made.queryText("PRAGMA journal_mode=WAL").empty()) {
      Log::error(kChannel, "store file " + describe(file_) + " cannot be made (" + made.errorMessage() +
                               "); preferences are kept in memory only and will not be saved");
      return false;
    }
  }  // closed: its journal is gone, the file is whole
  fs::rename(part, file_, error);
  if (error) {
    Log::error(kChannel, "store file " + describe(file_) + " cannot be made (" + error.message() +
                             "); preferences are kept in memory only and will not be saved");
    fs::remove(part, error);
    return false;
  }
  // The new name is on the disk before anything is written under it.
  const fs::path folder = file_.has_parent_path() ? file_.parent_path() : fs::path(".");
  if (int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY); fd >= 0) {
    ::fsync(fd);
    ::close(fd);
  }
  return true;
}

bool PrefsStore::makeDatabase() {
  toMake_ = false;
  // What this process wrote wins over anything another one put in a file
  // made in the meantime.
  const auto mine = values_;
  // Made under a temporary name and renamed into place once whole, so that
  // a process killed while making it leaves no store or a complete one
  // (a half-made file with its hot journal would be refused at the next
  // start).
  std::error_code error;
  if (!std::filesystem::exists(file_, error) && !makeEmptyStore()) {
    values_ = mine;
    return false;
  }
  if (!openDatabase()) {
    db_.reset();
    values_ = mine;
    return false;
  }
  if (pendingDeleteAll_) values_.clear();
  for (const auto& [key, change] : pending_) {
    if (change) {
      values_.insert_or_assign(key, *change);
    } else {
      values_.erase(key);
    }
  }
  return true;
}

bool PrefsStore::loadRows() {
  SqliteStatement select = db_->prepare(kSelectAll);
  if (!select.valid()) return false;
  SqliteStatement::Step step;
  while ((step = select.step()) == SqliteStatement::Step::Row) {
    std::string key(select.columnText(0));
    switch (static_cast<StoredType>(select.columnInt(1))) {
      case StoredType::Int:
        values_[key] = static_cast<int>(select.columnInt(2));
        break;
      case StoredType::Float:
        values_[key] = select.isNull(2) ? static_cast<float>(select.columnDouble(3))
                                        : std::bit_cast<float>(static_cast<std::uint32_t>(select.columnInt(2)));
        break;
      case StoredType::Text:
        values_[key] = std::string(select.columnText(4));
        break;
      default:
        Log::warning(kChannel, "store file " + describe(file_) + ": key '" + key +
                                   "' has an unknown value type " + std::to_string(select.columnInt(1)) +
                                   "; the key is ignored");
    }
  }
  return step == SqliteStatement::Step::Done;
}

const PrefsStore::Value* PrefsStore::find(std::string_view key) const {
  auto it = values_.find(key);
  return it == values_.end() ? nullptr : &it->second;
}

std::optional<PrefsStore::Value> PrefsStore::value(std::string_view key) const {
  const Value* stored = find(key);
  if (!stored) return std::nullopt;
  return *stored;
}

int PrefsStore::getInt(std::string_view key, int defaultValue) const {
  const Value* value = find(key);
  const int* stored = value ? std::get_if<int>(value) : nullptr;
  return stored ? *stored : defaultValue;
}

float PrefsStore::getFloat(std::string_view key, float defaultValue) const {
  const Value* value = find(key);
  const float* stored = value ? std::get_if<float>(value) : nullptr;
  return stored ? *stored : defaultValue;
}

std::string PrefsStore::getString(std::string_view key, std::string_view defaultValue) const {
  const Value* value = find(key);
  const std::string* stored = value ? std::get_if<std::string>(value) : nullptr;
  return stored ? *stored : std::string(defaultValue);
}

bool PrefsStore::hasKey(std::string_view key) const { return find(key) != nullptr; }

void PrefsStore::writeValue(std::string_view key, Value value) {
  values_.insert_or_assign(std::string(key), value);
  pending_.insert_or_assign(std::string(key), std::move(value));
}

void PrefsStore::setInt(std::string_view key, int value) { writeValue(key, value); }
void PrefsStore::setFloat(std::string_view key, float value) { writeValue(key, value); }
void PrefsStore::setString(std::string_view key, std::string_view value) { writeValue(key, std::string(value)); }

void PrefsStore::deleteKey(std::string_view key) {
  auto it = values_.find(key);
  if (it != values_.end()) values_.erase(it);
  pending_.insert_or_assign(std::string(key), std::nullopt);
}

void PrefsStore::deleteAll() {
  values_.clear();
  pending_.clear();
  pendingDeleteAll_ = true;
}

bool PrefsStore::flush() {
  const bool nothingPending = pending_.empty() && !pendingDeleteAll_;
  if (toMake_ && nothingPending) return true;
  if (toMake_ && !makeDatabase()) return false;
  if (!db_) return false;
  if (nothingPending) return true;
  bool ok = db_->execute("BEGIN IMMEDIATE");
  if (ok) ok = writePending() && db_->execute("COMMIT");
  if (!ok) {
    Log::error(kChannel, "store file " + describe(file_) + ": flush failed (" + db_->errorMessage() +
                             "); the changes stay pending");
    db_->execute("ROLLBACK");
    return false;
  }
  pending_.clear();
  pendingDeleteAll_ = false;
  return true;
}

bool PrefsStore::writePending() {
  if (pendingDeleteAll_ && !db_->execute(kDeleteAll)) return false;
  SqliteStatement upsert = db_->prepare(kUpsert);
  SqliteStatement erase = db_->prepare(kDeleteKey);
  if (!upsert.valid() || !erase.valid()) return false;
  for (const auto& [key, change] : pending_) {
    SqliteStatement& statement = change ? upsert : erase;
    statement.reset();
    bool bound = statement.bind(1, std::string_view(key));
    if (change) {
      if (const int* i = std::get_if<int>(&*change)) {
        bound = bound && statement.bind(2, static_cast<std::int64_t>(StoredType::Int)) &&
                statement.bind(3, static_cast<std::int64_t>(*i));
      } else if (const float* f = std::get_if<float>(&*change)) {
        bound = bound && statement.bind(2, static_cast<std::int64_t>(StoredType::Float)) &&
                statement.bind(3, static_cast<std::int64_t>(std::bit_cast<std::uint32_t>(*f))) &&
                statement.bind(4, static_cast<double>(*f));
      } else {
        bound = bound && statement.bind(2, static_cast<std::int64_t>(StoredType::Text)) &&
                statement.bind(5, std::string_view(std::get<std::string>(*change)));
      }
    }
    if (!bound || statement.step() != SqliteStatement::Step::Done) return false;
  }
  return true;
}

}  // namespace engine
