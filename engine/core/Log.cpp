/*
 * Keeps one process-wide log state that all the static methods share. Each level's method funnels
 * into write(), which stores the line first and then decides whether to print it. Marks count
 * every line ever stored, so a caller takes historyMark(), runs something, and passes the mark to
 * containsSince() or linesSince() to look at only what followed.
 */
#include "engine/core/Log.h"

#include <iostream>

namespace engine {

namespace {

struct LogState {
  std::deque<LogLine> lines;
  size_t dropped = 0;  // lines pushed out of the history, so marks stay valid
  bool printDiagnostics = false;
  bool quiet = false;
};

// Built on first use, so logging works even from another file's static initialisers.
LogState& state() {
  static LogState s;
  return s;
}

const char* levelName(LogLevel level) {
  switch (level) {
    case LogLevel::Debug: return "debug";
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
  }
  return "";
}

}  // namespace

void Log::debug(std::string_view channel, std::string_view text) { write(LogLevel::Debug, channel, text); }
void Log::info(std::string_view channel, std::string_view text) { write(LogLevel::Info, channel, text); }
void Log::warning(std::string_view channel, std::string_view text) { write(LogLevel::Warning, channel, text); }
void Log::error(std::string_view channel, std::string_view text) { write(LogLevel::Error, channel, text); }

void Log::write(LogLevel level, std::string_view channel, std::string_view text) {
  LogState& s = state();
  s.lines.push_back({level, std::string(channel), std::string(text)});
  // The counter must rise with each line removed, or older marks would point at the wrong lines.
  if (s.lines.size() > kHistoryLimit) {
    s.lines.pop_front();
    ++s.dropped;
  }
  bool diagnostic = level == LogLevel::Debug || level == LogLevel::Info;
  if ((diagnostic && s.printDiagnostics) || (!diagnostic && !s.quiet)) {
    std::cerr << "[" << channel << "] " << levelName(level) << ": " << text << "\n";
  }
}

void Log::setDiagnosticsPrinted(bool on) { state().printDiagnostics = on; }
void Log::setQuiet(bool quiet) { state().quiet = quiet; }
const std::deque<LogLine>& Log::history() { return state().lines; }
size_t Log::historyMark() { return state().dropped + state().lines.size(); }

bool Log::containsSince(size_t mark, std::string_view needle) {
  const LogState& s = state();
  // Turns a mark into an index. With mark 20005, three further lines leave dropped at 8 and 20000
  // lines kept, so first is 19997. A mark older than the kept lines starts at 0, since the
  // unsigned subtraction would wrap.
  size_t first = mark > s.dropped ? mark - s.dropped : 0;
  for (size_t i = first; i < s.lines.size(); ++i) {
    if (s.lines[i].text.find(needle) != std::string::npos) return true;
  }
  return false;
}

std::vector<LogLine> Log::linesSince(size_t mark) {
  const LogState& s = state();
  size_t first = mark > s.dropped ? mark - s.dropped : 0;
  if (first >= s.lines.size()) return {};
  return {s.lines.begin() + static_cast<std::ptrdiff_t>(first), s.lines.end()};
}

void Log::clearHistory() {
  // Counts the lines as dropped before they go, so earlier marks still hold.
  state().dropped += state().lines.size();
  state().lines.clear();
}

}  // namespace engine
