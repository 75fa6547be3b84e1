/*
 * Exports debug lines to a text file, times stretches of code and saves screenshots, reporting
 * through one log channel. The working state sits in static members of MyLibDebug: Start stores
 * the time that End subtracts, so Start has to run first, and a flag decides whether an export
 * replaces or extends its file.
 */
#include "game/util/MyLibDebug.h"

#include <ctime>
#include <fstream>
#include <iomanip>
#include <sstream>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "engine/prefs/PrefsStore.h"

namespace game::util {

namespace {
constexpr std::string_view kChannel = "debug";
}

std::string OutputDebugFile::GetFolderName(std::string_view path) {
  // "a/b/c.txt" gives "a/b" and "/c.txt" gives ""; a path without a slash comes back whole.
  const size_t slash = path.rfind('/');
  return std::string(slash == std::string_view::npos ? path : path.substr(0, slash));
}

bool OutputDebugFile::DataExport_Text(const std::filesystem::path& file, const std::vector<std::string>& lines) {
  const auto mode = MyLibDebug::FileOverride ? std::ios::app : std::ios::trunc;
  std::ofstream out(file, std::ios::out | std::ios::binary | mode);
  if (!out) {
    engine::Log::error(kChannel, "the debug export to " + file.string() + " cannot be written");
    return false;
  }
  for (const std::string& line : lines) out << line << '\n';
  // Reached only once the file has opened, so after a failed first attempt the next export still
  // truncates. The flag is shared by all target files, not kept per file.
  MyLibDebug::FileOverride = true;
  return static_cast<bool>(out);
}

void Examine::Start(std::string_view label) {
  engine::Log::debug(kChannel, "Elapsed Starttime[ " + std::string(label) + " ]");
  // The clock is read after logging, so the log call is not counted in the measured time.
  MyLibDebug::startTime = std::chrono::steady_clock::now();
}

double Examine::End(std::string_view label) {
  const std::chrono::duration<double, std::milli> elapsed = std::chrono::steady_clock::now() - MyLibDebug::startTime;
  std::ostringstream ms;
  ms << elapsed.count();
  engine::Log::debug(kChannel, "Elapsed Endtime[ " + std::string(label) + " ] >> " + ms.str() + " ms");
  return elapsed.count();
}

std::string Examine::ScreenshotName(std::string_view dateTime) {
  std::string name = "Screenshot_";
  for (char c : dateTime) {
    // "2024/01/02 03:04:05" becomes "Screenshot_20240102_030405.jpg".
    if (c == '/' || c == ':') continue;
    name += c == ' ' ? '_' : c;
  }
  return name + ".jpg";
}

std::filesystem::path Examine::DebugCaptureScreenshot(engine::Engine& engine) {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  std::ostringstream stamp;
  stamp << std::put_time(&local, "%Y/%m/%d %H:%M:%S");
  const std::filesystem::path folder = engine::PrefsStore::defaultPath().parent_path().parent_path();
  const std::filesystem::path file = folder / ScreenshotName(stamp.str());
  if (!engine.platform().captureScreen(file)) return {};
  engine::Log::debug(kChannel, "DebugCaptureScreenshot Path : " + file.string());
  return file;
}

}  // namespace game::util
