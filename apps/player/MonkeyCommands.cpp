// The walkthrough's monkey: random taps, drags and pauses anywhere on the
// canvas for a stretch of game time, as a restless player would make them.
// After every action it checks that no error line was logged (a step the
// engine abandoned, a content fault, a failed check), and it samples the
// process's resident memory so that a long run shows whether memory stays
// flat.
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <map>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <vector>
#include <unistd.h>

#include "apps/player/PointerAim.h"
#include "apps/player/WalkHelpers.h"
#include "apps/player/WalkNumbers.h"
#include "apps/player/Walkthrough.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/RectTransform.h"
#include "engine/input/InputSystem.h"

namespace player {

namespace {

constexpr int kFramesPerSecond = 60;
constexpr int kDragFrames = 10;
// Resident memory is sampled once per this many frames of game time.
constexpr long kMemorySampleFrames = 60L * kFramesPerSecond;

// The resident set of this process in KiB, 0 where /proc is not readable.
long residentKiB() {
  std::ifstream statm("/proc/self/statm");
  long pages = 0, resident = 0;
  if (!(statm >> pages >> resident)) return 0;
  return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

std::string mebibytes(long kib) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f MB", static_cast<double>(kib) / 1024.0);
  return text;
}

// Error lines the monkey counts instead of failing (`monkey allow`): faults
// the game is meant to meet and pass over, such as an album page whose
// picture comes with a later chapter. Each allowed line met, with its count.
struct AllowedLines {
  std::vector<std::string> texts;
  std::map<std::string, long> met;

  bool allows(const std::string& line) const {
    return std::any_of(texts.begin(), texts.end(), [&](const std::string& t) { return line.find(t) != std::string::npos; });
  }
};

// The first error line logged since `mark` that is not allowed, or "" when
// there is none; allowed ones are counted.
std::string firstErrorSince(size_t mark, AllowedLines& allowed) {
  const auto& history = engine::Log::history();
  size_t written = engine::Log::historyMark() - mark;
  size_t first = history.size() > written ? history.size() - written : 0;
  for (size_t i = first; i < history.size(); ++i) {
    if (history[i].level != engine::LogLevel::Error) continue;
    std::string line = "[" + history[i].channel + "] " + history[i].text;
    if (!allowed.allows(line)) return line;
    ++allowed.met[line];
  }
  return "";
}

class Monkey {
 public:
  Monkey(Walkthrough& w, unsigned seed) : w_(w), random_(seed) {}

  // One random action; returns what it did, for a failure message.
  std::string act() {
    int kind = pick(0, 9);
    engine::Vec2 at = randomPoint();
    if (kind < 6) {
      tapAt(w_, at);
      frames_ += 2;
      return "tap at " + pointText(at);
    }
    if (kind < 8) {
      engine::Vec2 to = randomPoint();
      drag(at, to);
      return "drag from " + pointText(at) + " to " + pointText(to);
    }
    int pause = pick(6, 3 * kFramesPerSecond);
    w_.stepFrames(pause);
    frames_ += pause;
    return "pause of " + std::to_string(pause) + " frames";
  }

  long frames() const { return frames_; }

 private:
  int pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }

  engine::Vec2 randomPoint() {
    std::uniform_real_distribution<float> x(0.0f, engine::kCanvasWidth);
    std::uniform_real_distribution<float> y(0.0f, engine::kCanvasHeight);
    return {x(random_), y(random_)};
  }

  void drag(engine::Vec2 from, engine::Vec2 to) {
    engine::InputSystem& input = w_.engine().input();
    input.pointerDown(from);
    w_.stepFrames(1);
    for (int i = 1; i <= kDragFrames; ++i) {
      input.pointerMove(from + (to - from) * (static_cast<float>(i) / kDragFrames));
      w_.stepFrames(1);
    }
    input.pointerUp(to);
    w_.stepFrames(1);
    frames_ += kDragFrames + 2;
  }

  Walkthrough& w_;
  std::mt19937 random_;
  long frames_ = 0;
};

// monkey SECONDS [SEED]
StepResult monkey(Walkthrough& w, const WalkCommand& c, AllowedLines& allowed) {
  auto seconds = parseWalkNumber<double>(c.arg(0));
  if (!seconds || *seconds <= 0) return StepResult::fail("SECONDS must be a positive number of game seconds");
  unsigned seed = 1;
  if (c.args.size() > 1) {
    auto parsed = parseWalkNumber<unsigned>(c.arg(1));
    if (!parsed) return StepResult::fail("SEED must be a whole number");
    seed = *parsed;
  }
  const long totalFrames = static_cast<long>(*seconds * kFramesPerSecond + 0.5);
  Monkey m(w, seed);
  long steps = 0;
  // The first sample is taken a tenth of the way in, once the screens the
  // monkey wandered into have loaded their pictures; later samples every
  // minute of game time show whether memory stays where it was then.
  long nextSample = totalFrames / 10;
  long firstKiB = 0, peakKiB = 0, endKiB = 0;
  while (m.frames() < totalFrames) {
    size_t mark = engine::Log::historyMark();
    std::string action = m.act();
    ++steps;
    std::string error = firstErrorSince(mark, allowed);
    if (!error.empty()) {
      return StepResult::fail("step " + std::to_string(steps) + " (" + action + ", " +
                              std::to_string(m.frames() / kFramesPerSecond) + " s in) logged " + error);
    }
    if (m.frames() >= nextSample) {
      endKiB = residentKiB();
      if (firstKiB == 0) firstKiB = endKiB;
      peakKiB = std::max(peakKiB, endKiB);
      nextSample += kMemorySampleFrames;
    }
  }
  endKiB = residentKiB();
  if (firstKiB == 0) firstKiB = endKiB;
  peakKiB = std::max(peakKiB, endKiB);
  std::ostringstream note;
  note << steps << " steps, " << m.frames() << " frames; resident memory first " << mebibytes(firstKiB) << ", peak "
       << mebibytes(peakKiB) << ", end " << mebibytes(endKiB);
  long allowedCount = 0;
  for (const auto& [line, count] : allowed.met) allowedCount += count;
  note << "; " << allowedCount << " allowed lines";
  for (const auto& [line, count] : allowed.met) note << "; " << count << " x " << line;
  allowed.met.clear();
  return StepResult::pass(note.str());
}

}  // namespace

void addMonkeyCommands(Walkthrough& w) {
  auto allowed = std::make_shared<AllowedLines>();
  w.addCommand(
      "monkey", [allowed](Walkthrough& walk, const WalkCommand& c) { return monkey(walk, c, *allowed); },
      takesBetween(1, 2, "monkey SECONDS [SEED]"));
  w.addCommand(
      "monkey allow",
      [allowed](Walkthrough&, const WalkCommand& c) {
        if (c.arg(0).empty()) return StepResult::fail("TEXT must not be empty");
        allowed->texts.push_back(c.arg(0));
        return StepResult::pass();
      },
      takesBetween(1, 1, "monkey allow \"TEXT\""));
}

}  // namespace player
