#pragma once
// Debug output helpers: log texts that vanish when logging is off, a list
// of lines exported to a text file, timings, and a debug screenshot.
#include <chrono>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Engine;
}

namespace game::util {

struct MyLibDebug {
  // Log texts are produced while this is set.
  static inline bool ViewLogFlg = true;
  // Set after the first DataExport_Text of the run: later exports append.
  static inline bool FileOverride = false;
  static inline std::vector<std::string> ListData;
  static inline std::chrono::steady_clock::time_point startTime;
};

// The value's text while ViewLogFlg is set, else "" (no colour markup).
struct LogColor {
  static std::string Red(std::string_view value) { return text(value); }
  static std::string Yellow(std::string_view value) { return text(value); }
  static std::string Green(std::string_view value) { return text(value); }
  static std::string Blue(std::string_view value) { return text(value); }
  static std::string White(std::string_view value) { return text(value); }

 private:
  static std::string text(std::string_view value) { return MyLibDebug::ViewLogFlg ? std::string(value) : std::string(); }
};

struct OutputDebugFile {
  static void AddLogData(std::string_view text) { MyLibDebug::ListData.emplace_back(text); }
  static void ClearLogData() { MyLibDebug::ListData.clear(); }
  static void Push_OutputLogData(std::string_view /*fileName*/) { MyLibDebug::ListData.clear(); }
  // The path without its last "/" and what follows.
  static std::string GetFolderName(std::string_view path);
  // Writes the lines in UTF-8, one a line: the first export of the run
  // replaces the file, later ones append. False (logged) when the file
  // cannot be written.
  static bool DataExport_Text(const std::filesystem::path& file, const std::vector<std::string>& lines);
};

struct Examine {
  // Logs "Elapsed Starttime[ label ]" and remembers the time.
  static void Start(std::string_view label);
  // Logs "Elapsed Endtime[ label ] >> N ms" with the milliseconds since
  // Start (with fraction); returns them.
  static double End(std::string_view label);
  // Captures the screen to "Screenshot_<date time>.jpg" ("/" and ":"
  // removed, blanks as "_") in the folder above the game's data folder;
  // the path written, or "" when the capture failed.
  static std::filesystem::path DebugCaptureScreenshot(engine::Engine& engine);
  // The file name for a capture at the given local date and time text.
  static std::string ScreenshotName(std::string_view dateTime);
};

}  // namespace game::util
