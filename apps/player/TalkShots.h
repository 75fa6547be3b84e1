#pragma once
// Screenshots for paging through a walkthrough as a player sees it
// (`--shot-every-talk`): one of every talk row once its line is shown in
// full, and one at every change of scene, numbered in the order taken:
//   0001-scene-Title.png, 0002-scene-Game.png, 0003-talk-MainStory_1-1-row4.png, ...
#include <filesystem>
#include <string>

namespace player {

class Walkthrough;

class TalkShots {
 public:
  explicit TalkShots(std::filesystem::path folder) : folder_(std::move(folder)) {}

  // Looks at the game after a frame; takes the shots that are due.
  void afterFrame(Walkthrough& w);
  int taken() const { return count_; }

 private:
  void take(Walkthrough& w, const std::string& what);

  std::filesystem::path folder_;
  int count_ = 0;
  std::string scene_;
  std::string row_;  // the talk row last taken ("" when none runs)
};

// Takes the shots of `shots` after every frame of the walkthrough.
void addTalkShots(Walkthrough& w, TalkShots& shots);

}  // namespace player
