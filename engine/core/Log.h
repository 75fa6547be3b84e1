#pragma once
// Logging through named channels ("core", "talk", "stage", "audio", "prefs",
// "ui", ...). Every line is kept in a bounded history so that tests and the
// walkthrough player can look for it; printing to stderr is separate:
// errors always print, diagnostic lines print only when diagnostics are on.
#include <cstddef>
#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Debug, Info, Warning, Error };

struct LogLine {
  LogLevel level;
  std::string channel;
  std::string text;
};

class Log {
 public:
  static void debug(std::string_view channel, std::string_view text);
  static void info(std::string_view channel, std::string_view text);
  static void warning(std::string_view channel, std::string_view text);
  static void error(std::string_view channel, std::string_view text);
  static void write(LogLevel level, std::string_view channel, std::string_view text);

  // Diagnostic (debug and info) lines are printed only while this is on.
  static void setDiagnosticsPrinted(bool on);
  // Errors and warnings print unless quiet (tests that provoke faults).
  static void setQuiet(bool quiet);

  static const std::deque<LogLine>& history();
  // Lines written since the given mark (a value of historyMark()).
  static size_t historyMark();
  static bool containsSince(size_t mark, std::string_view needle);
  // The lines written since the mark that are still in the history.
  static std::vector<LogLine> linesSince(size_t mark);
  static bool contains(std::string_view needle) { return containsSince(0, needle); }
  static void clearHistory();

 private:
  static constexpr size_t kHistoryLimit = 20000;
};

}  // namespace engine
