#pragma once
// The persistent key-value store of the installation: typed values (32-bit
// integer, 32-bit float, text) under text keys, kept in an SQLite file.
//
// Every value is read into memory when the store opens; reads never touch
// the file. Writes change memory and are remembered as pending; only flush()
// writes them, as one transaction, so a process killed at any moment leaves
// the file as it was after the last completed flush. The destructor does not
// flush: unflushed writes are lost with the process, by design.
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

class SqliteDatabase;

class PrefsStore {
 public:
  using Value = std::variant<int, float, std::string>;

  // Opens the store file. A file that does not exist yet is made, with its
  // parent folders, by the first flush that has something to write: a
  // launch that writes nothing leaves no file behind and does not wait for
  // the disk (making the file syncs it several times, tens of milliseconds
  // on a busy disk). When the file cannot be opened, made or is not a
  // readable store, one error line naming the file is logged (channel
  // "prefs") and the store works in memory only: nothing is lost while the
  // process runs, flush() then returns false and the file is left untouched. The file is ours to write when it is new or
  // empty, or holds the preference table with the columns we write; any
  // other file (another program's database, a text) is only read, never
  // changed, byte for byte. An empty path asks for a store in memory only,
  // without a log line (tests).
  explicit PrefsStore(std::filesystem::path file);
  ~PrefsStore();
  PrefsStore(const PrefsStore&) = delete;
  PrefsStore& operator=(const PrefsStore&) = delete;

  // $XDG_DATA_HOME/ashwood/prefs.sqlite when that variable holds an absolute
  // path, else $HOME/.local/share/ashwood/prefs.sqlite, else (no home at all)
  // ashwood/prefs.sqlite below the working folder.
  static std::filesystem::path defaultPath();

  // A key holds one typed value. Reading an absent key, or a key that holds
  // a value of another type, gives the default.
  int getInt(std::string_view key, int defaultValue = 0) const;
  float getFloat(std::string_view key, float defaultValue = 0) const;
  std::string getString(std::string_view key, std::string_view defaultValue = "") const;
  bool hasKey(std::string_view key) const;
  // The key's value with its type, or nothing when absent.
  std::optional<Value> value(std::string_view key) const;

  // Writing a key replaces its value and its type.
  void setInt(std::string_view key, int value);
  void setFloat(std::string_view key, float value);
  void setString(std::string_view key, std::string_view value);
  void deleteKey(std::string_view key);
  void deleteAll();

  // Writes the pending changes in one transaction. True on success (also
  // when nothing was pending). On failure the transaction is rolled back,
  // the changes stay pending for the next flush, an error is logged and the
  // result is false. Always false for a store that works in memory only.
  bool flush();

  // True when the store has a usable file behind it, or is to make one at
  // its first write.
  bool isPersistent() const { return db_ != nullptr || toMake_; }
  const std::filesystem::path& file() const { return file_; }

 private:
  // A pending change: the key's new value, or nothing for a deleted key.
  using Change = std::optional<Value>;

  bool openDatabase();
  // Makes the file that was missing at the start; false (logged) when it
  // cannot be made or used.
  bool makeDatabase();
  // Makes an empty store at the file's path; false (logged) on failure.
  bool makeEmptyStore();
  // Why an existing file is not ours to write, or nothing when it is.
  std::optional<std::string> foreignFileProblem() const;
  bool loadRows();
  bool writePending();
  void writeValue(std::string_view key, Value value);
  const Value* find(std::string_view key) const;

  std::filesystem::path file_;
  std::unique_ptr<SqliteDatabase> db_;
  std::map<std::string, Value, std::less<>> values_;
  std::map<std::string, Change, std::less<>> pending_;
  bool pendingDeleteAll_ = false;
  bool toMake_ = false;  // the file did not exist: the first write makes it
};

}  // namespace engine
