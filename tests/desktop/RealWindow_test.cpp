// The desktop player in a real X window: Xvfb for the screen, a small
// window manager (openbox) so that a close is the request a player's close
// button makes, xdotool for real key and mouse events, xwd for screenshots
// of the window. Where a button is, is asked of the game itself (by object
// name, in a headless session of the same pack), not assumed.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "apps/player/GameSession.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/render/Letterbox.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

constexpr int kWindowWidth = 908;
constexpr int kWindowHeight = 512;

bool haveTool(const std::string& name) { return std::system(("command -v " + name + " > /dev/null").c_str()) == 0; }

// What a command prints on its standard output.
std::string output(const std::string& command) {
  std::string out;
  if (FILE* pipe = popen(command.c_str(), "r")) {
    char buffer[4096];
    size_t n = 0;
    while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) out.append(buffer, n);
    pclose(pipe);
  }
  return out;
}

// A child process with its own environment additions; ended (SIGTERM, then
// SIGKILL) when the object goes unless it has exited.
class Child {
 public:
  // `fd3`, when given, becomes the child's descriptor 3.
  Child(std::vector<std::string> argv, const std::vector<std::string>& extraEnv, const fs::path& log, int fd3 = -1) {
    // The additions replace variables of the same name.
    std::vector<std::string> env = extraEnv;
    for (char** e = environ; *e; ++e) {
      std::string_view entry(*e);
      std::string_view name = entry.substr(0, entry.find('=') + 1);
      bool replaced = std::any_of(extraEnv.begin(), extraEnv.end(), [&](const std::string& extra) {
        return std::string_view(extra).starts_with(name);
      });
      if (!replaced) env.emplace_back(entry);
    }
    std::vector<char*> args, envp;
    for (std::string& a : argv) args.push_back(a.data());
    args.push_back(nullptr);
    for (std::string& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, log.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    if (fd3 >= 0) posix_spawn_file_actions_adddup2(&actions, fd3, 3);
    if (posix_spawn(&pid_, args[0], &actions, nullptr, args.data(), envp.data()) != 0) pid_ = -1;
    posix_spawn_file_actions_destroy(&actions);
  }
  ~Child() {
    if (running()) {
      ::kill(pid_, SIGTERM);
      if (!waitFor(3s)) ::kill(pid_, SIGKILL);
    }
    if (pid_ > 0 && !exited_) ::waitpid(pid_, nullptr, 0);
  }
  Child(const Child&) = delete;
  Child& operator=(const Child&) = delete;

  bool started() const { return pid_ > 0; }
  bool running() {
    if (pid_ <= 0 || exited_) return false;
    int status = 0;
    if (::waitpid(pid_, &status, WNOHANG) == pid_) {
      exited_ = true;
      status_ = status;
      return false;
    }
    return true;
  }
  bool waitFor(std::chrono::milliseconds limit) {
    auto end = std::chrono::steady_clock::now() + limit;
    while (running() && std::chrono::steady_clock::now() < end) std::this_thread::sleep_for(50ms);
    return !running();
  }
  int exitCode() const { return exited_ && WIFEXITED(status_) ? WEXITSTATUS(status_) : -1; }

 private:
  pid_t pid_ = -1;
  bool exited_ = false;
  int status_ = 0;
};

// Polls `done` every 100 ms until it holds or the time is up.
template <class Done>
bool eventually(std::chrono::milliseconds limit, Done done) {
  auto end = std::chrono::steady_clock::now() + limit;
  while (std::chrono::steady_clock::now() < end) {
    if (done()) return true;
    std::this_thread::sleep_for(100ms);
  }
  return done();
}

// A screenshot of the window as xwd takes it (RGB, rows top-down).
struct Shot {
  int width = 0;
  int height = 0;
  std::string rgb;

  bool empty() const { return rgb.empty(); }
  // Whether the two differ inside the rectangle (window pixels).
  bool differsIn(const Shot& other, int x0, int y0, int x1, int y1) const {
    if (other.width != width || other.height != height) return true;
    for (int y = std::max(0, y0); y < std::min(height, y1); ++y) {
      size_t from = (static_cast<size_t>(y) * width + std::max(0, x0)) * 3;
      size_t length = static_cast<size_t>(std::min(width, x1) - std::max(0, x0)) * 3;
      if (rgb.compare(from, length, other.rgb, from, length) != 0) return true;
    }
    return false;
  }
  // How many distinct colours a coarse sample of the picture has.
  size_t sampledColours() const {
    std::vector<std::string> seen;
    for (int y = 0; y < height; y += 16) {
      for (int x = 0; x < width; x += 16) {
        std::string c = rgb.substr((static_cast<size_t>(y) * width + x) * 3, 3);
        if (std::find(seen.begin(), seen.end(), c) == seen.end()) seen.push_back(c);
      }
    }
    return seen.size();
  }
};

// Reads the binary PPM that xwdtopnm writes.
Shot readPpm(const std::string& data) {
  Shot shot;
  int maxValue = 0;
  int consumed = 0;
  if (std::sscanf(data.c_str(), "P6 %d %d %d%n", &shot.width, &shot.height, &maxValue, &consumed) != 3 ||
      maxValue != 255) {
    return {};
  }
  size_t start = static_cast<size_t>(consumed) + 1;
  size_t bytes = static_cast<size_t>(shot.width) * shot.height * 3;
  if (data.size() < start + bytes) return {};
  shot.rgb = data.substr(start, bytes);
  return shot;
}

// Where things are in the window, asked of a headless session of the same
// pack: the title's new-game button and the game scene's talk window.
struct Layout {
  engine::Vec2 newGame;           // window pixels
  engine::Vec2 talkTopLeft;       // window pixels of the dialogue label
  engine::Vec2 talkBottomRight;
};

engine::GameObject* findNamed(engine::Engine& engine, std::string_view name) {
  for (engine::GameObject* root : engine.activeScene().roots()) {
    for (engine::GameObject* object : root->descendants(true, true)) {
      if (object->name() == name) return object;
    }
  }
  return nullptr;
}

// The window rectangle of the object named `name`, or of the object at
// `inside` below it.
std::optional<std::pair<engine::Vec2, engine::Vec2>> windowRect(engine::Engine& engine, std::string_view name,
                                                                std::string_view inside = {}) {
  engine::GameObject* object = findNamed(engine, name);
  if (object && !inside.empty()) object = object->find(inside);
  if (!object) return std::nullopt;
  engine::Letterbox box = engine::Letterbox::fit({kWindowWidth, kWindowHeight});
  engine::Vec2 low{1e9f, 1e9f}, high{-1e9f, -1e9f};
  for (engine::Vec2 corner : object->worldCorners()) {
    engine::Vec2 p = box.canvasToOutput(corner);
    low = {std::min(low.x, p.x), std::min(low.y, p.y)};
    high = {std::max(high.x, p.x), std::max(high.y, p.y)};
  }
  return std::make_pair(low, high);
}

std::optional<Layout> askLayout(const fs::path& assets) {
  player::GameOptions options;
  options.assets = assets;
  options.startScene = "Title";
  player::GameSession session(std::move(options));
  engine::Engine& engine = session.engine();
  for (int i = 0; i < 180; ++i) engine.step(1.0 / 60.0);
  auto start = windowRect(engine, "Button_Start");
  engine.loadScene("Game");
  engine.step(1.0 / 60.0);
  // The dialogue label only: the window's "more" mark moves by itself.
  auto talk = windowRect(engine, "TalkWindow", "Label");
  if (!start || !talk) return std::nullopt;
  return Layout{(start->first + start->second) / 2.0f, talk->first, talk->second};
}

class RealWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* tool : {"Xvfb", "xdotool", "openbox", "xprop", "xwd", "xwdtopnm", "pnmdepth"}) {
      if (!haveTool(tool)) {
        if (std::getenv("CI")) FAIL() << tool << " is missing: tools/setup.sh installs it";
        GTEST_SKIP() << tool << " is missing (tools/setup.sh installs it)";
      }
    }
    scratch_ = fs::temp_directory_path() / ("ashwood-window-" + std::to_string(::getpid()));
    fs::create_directories(scratch_ / "home");
  }

  // Starts Xvfb on a display it picks itself; it writes the number to the
  // pipe once it accepts connections. Without -noreset the server resets
  // when its last client leaves: a probe that comes and goes before the
  // window manager has connected would make the manager's own connection
  // fail, and the manager would end without a word to wait for.
  void startScreen(const fs::path& log) {
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    screen_ = std::make_unique<Child>(std::vector<std::string>{"/usr/bin/Xvfb", "-displayfd", "3", "-screen", "0",
                                                               "1280x800x24", "-nolisten", "tcp", "-noreset"},
                                      std::vector<std::string>{}, log, ready[1]);
    ::close(ready[1]);
    std::string number;
    char c = 0;
    while (::read(ready[0], &c, 1) == 1 && c != '\n') number += c;
    ::close(ready[0]);
    ASSERT_FALSE(number.empty()) << "Xvfb did not start: " << output("cat " + log.string());
    display_ = ":" + number;
  }
  void TearDown() override {
    player_.reset();
    windowManager_.reset();
    screen_.reset();
    std::error_code ec;
    fs::remove_all(scratch_, ec);
  }

  std::vector<std::string> xEnv() const {
    return {"DISPLAY=" + display_, "HOME=" + (scratch_ / "home").string(),
            "XDG_CONFIG_HOME=" + (scratch_ / "home/.config").string(),
            "XDG_DATA_HOME=" + (scratch_ / "home/.local/share").string(), "SDL_VIDEODRIVER=x11",
            "SDL_AUDIODRIVER=dummy"};
  }
  std::string x(const std::string& command) const {
    return output("DISPLAY=" + display_ + " " + command + " 2>/dev/null");
  }
  Shot shot() const { return readPpm(x("sh -c 'xwd -silent -id " + window_ + " | xwdtopnm | pnmdepth 255'")); }
  std::string geometry() const {
    std::string text = x("xdotool getwindowgeometry " + window_);
    size_t at = text.find("Geometry: ");
    return at == std::string::npos ? "" : text.substr(at + 10, text.find('\n', at) - at - 10);
  }
  void key(const std::string& keys) const { x("xdotool key --window " + window_ + " " + keys); }

  fs::path scratch_;
  std::string display_;
  std::string window_;
  std::unique_ptr<Child> screen_, windowManager_, player_;
};

TEST_F(RealWindow, TitleClickSpaceFullScreenAndClose) {
  const fs::path assets = fs::path(ASHWOOD_SOURCE_DIR) / "assets";
  std::optional<Layout> layout = askLayout(assets);
  ASSERT_TRUE(layout) << "the pack's title has no Button_Start or its game scene no TalkWindow/Label";

  const fs::path log = scratch_ / "log.txt";
  startScreen(log);
  if (HasFatalFailure()) return;
  windowManager_ = std::make_unique<Child>(std::vector<std::string>{"/usr/bin/openbox"}, xEnv(), log);
  // A window made while the window manager is still taking over can wait
  // for its mapping forever: wait until the manager announces itself.
  ASSERT_TRUE(eventually(20s, [&] {
    return x("xprop -root _NET_SUPPORTING_WM_CHECK").find("window id") != std::string::npos;
  })) << "window manager " << (windowManager_->running() ? "running" : "ended") << "\n"
      << output("cat " + log.string());
  const fs::path prefs = scratch_ / "prefs.sqlite";
  player_ = std::make_unique<Child>(
      std::vector<std::string>{ASHWOOD_PLAYER_PATH, "--assets", assets.string(), "--prefs", prefs.string(), "--lang",
                               "eng"},
      xEnv(), log);

  // The title appears in a 908 x 512 window (generous limits: a loaded
  // machine starts the player slowly).
  ASSERT_TRUE(eventually(60s, [&] {
    window_ = x("xdotool search --onlyvisible --name '^Ashwood$'");
    window_ = window_.substr(0, window_.find('\n'));
    return !window_.empty();
  })) << "no window; player " << (player_->running() ? "running" : "ended") << "\n" << output("cat " + log.string());
  EXPECT_EQ(geometry(), "908x512");
  Shot title;
  ASSERT_TRUE(eventually(20s, [&] {
    title = shot();
    return !title.empty() && title.sampledColours() > 20;
  })) << "the title did not appear: a " << title.width << " x " << title.height << " shot of window " << window_
       << " with " << title.sampledColours() << " colours";

  // F12 saves a screenshot in the (scratch) home's pictures folder.
  key("F12");
  EXPECT_TRUE(eventually(5s, [&] {
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(scratch_ / "home/Pictures", ec)) {
      if (entry.path().extension() == ".png") return true;
    }
    return false;
  })) << output("cat " + log.string());

  // A click on "New game" starts the game. The title may still be taking
  // taps off for its opening, so a player clicks again after a while.
  auto said = [&](const std::string& line) { return output("cat " + log.string()).find(line) != std::string::npos; };
  ASSERT_TRUE(eventually(10s, [&] { return said("scene: Title"); })) << output("cat " + log.string());
  const std::string click = "xdotool mousemove --window " + window_ + " " +
                            std::to_string(static_cast<int>(layout->newGame.x)) + " " +
                            std::to_string(static_cast<int>(layout->newGame.y)) + " click 1";
  ASSERT_TRUE(eventually(30s, [&] {
    if (said("scene: Game")) return true;
    x(click);
    return eventually(3s, [&] { return said("scene: Game"); });
  })) << output("cat " + log.string());
  const Shot gameStart = shot();
  EXPECT_TRUE(gameStart.differsIn(title, 0, 0, kWindowWidth, kWindowHeight));

  // Space advances the talk: once the first talk has begun (4.5 s into the
  // stage) and its line is typed out, the dialogue holds still, and Space
  // changes what it shows.
  const int talkX0 = static_cast<int>(layout->talkTopLeft.x), talkY0 = static_cast<int>(layout->talkTopLeft.y);
  const int talkX1 = static_cast<int>(layout->talkBottomRight.x), talkY1 = static_cast<int>(layout->talkBottomRight.y);
  std::this_thread::sleep_for(6s);
  Shot before;
  ASSERT_TRUE(eventually(40s, [&] {
    Shot a = shot();
    std::this_thread::sleep_for(700ms);
    before = shot();
    return !a.empty() && !a.differsIn(before, talkX0, talkY0, talkX1, talkY1) &&
           before.differsIn(gameStart, talkX0, talkY0, talkX1, talkY1);
  })) << "the talk line never held still";
  key("space");
  EXPECT_TRUE(eventually(3s, [&] { return shot().differsIn(before, talkX0, talkY0, talkX1, talkY1); }))
      << "Space did not move the talk on";

  // F11 changes the window's size: full screen, and back.
  key("F11");
  EXPECT_TRUE(eventually(5s, [&] { return geometry() == "1280x800"; })) << geometry();
  key("F11");
  EXPECT_TRUE(eventually(5s, [&] { return geometry() == "908x512"; })) << geometry();

  // Closing the window (the window manager's close, Alt+F4) ends the player
  // cleanly with the saved data flushed: the new game's stage is stored.
  x("xdotool windowactivate --sync " + window_);
  x("xdotool key alt+F4");
  ASSERT_TRUE(player_->waitFor(10s)) << "the player did not end on close";
  EXPECT_EQ(player_->exitCode(), 0) << output("cat " + log.string());
  engine::PrefsStore stored(prefs);
  EXPECT_EQ(stored.getString("string_playingStage", "(none)"), "0-1");
}

}  // namespace
