#pragma once
// Steps that several stage scripts share: sounds, the ray block, the
// pre-authored tweens of view objects, the move bar's buttons, the locked
// doors and standard furniture of the house, item uses and the game-over
// screen. Each takes the stage script it acts for.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {
class GameObject;
}

namespace game {

class StageBase;
class TalkManager;

namespace kit {

// Registers a sound effect for this stage (volume 1, no loop).
void registerSE(const std::string& name);
void playSE(const std::string& name);
void registerAndPlaySE(const std::string& name);

void showRayBlock(StageBase& stage, bool shown);
// Restarts the pre-authored tween `id` on the object or below it.
void restartTween(engine::GameObject* object, const std::string& id);
// The first object named `name` at any depth below `root` (inactive ones too).
engine::GameObject* findBelow(engine::GameObject* root, const std::string& name);
// An object of the current view by name (a path below the view).
engine::GameObject* viewChild(StageBase& stage, const std::string& name);
// Whether the current view's object is shown.
bool viewChildShown(StageBase& stage, const std::string& name);

// The object below the move bar (TalkManager.goMove), e.g. "button_inside1".
engine::GameObject* moveBarChild(StageBase& stage, const std::string& name);
// Replaces every action of the button on `object` by `action`.
void setOnlyAction(engine::GameObject* object, std::function<void()> action);

// The passage buttons of the move bar between floors ("button_inside2" ..
// "button_inside7"): hides them all, then shows the one of the current view
// when its number is in `open`, its only action the move through it.
void showPassages(StageBase& stage, const std::vector<int>& open);

// A locked door or drawer: its sound, the ray block, the "doorshake" tween,
// and 0.6 s later the talk `talkTag`.
void lockedDoor(StageBase& stage, const std::string& object, const std::string& sound, const std::string& talkTag);
// The locked doors of the house in chapters 1 and 2 with their examine
// talks; true when `name` is one of them.
bool houseLockedDoor(StageBase& stage, const std::string& name);
// The standard furniture (drawers, the clock's base door); true when handled.
bool standardFurniture(StageBase& stage, const std::string& name);

// The next command ("q1") of the picked answer ("1" is the first) of a
// question row; null without the commands or for an answer out of range.
const std::string* answerCommand(const std::string& answer, const std::vector<std::string>* nextCommands);

// From chapter 3 on: the front door and Sayo's door (locked), the living
// room's chest and front drawer (no longer locked) and the organ room's
// locker, then the standard furniture; true when handled.
bool laterFurniture(StageBase& stage, const std::string& name);

// From chapter 4 on: the organ room's locker (its broom went to the kitchen
// in 4-1) and the kitchen table's drawer (its lid-lifter went to the floor
// trap) open and shut on nothing; true when handled.
bool emptiedFurniture(StageBase& stage, const std::string& name);

// A door opened with a key item, in two taps. The first, with the key
// selected: the key is used up, "unlock" plays and `talkTag` starts.
void unlockWithKey(StageBase& stage, const std::string& keyItem, const std::string& talkTag);
// The second: "tobira", the door fades out in 0.5 s behind the ray block,
// and 1 s later the block goes and `behind` runs (what the door opened on).
void swingDoorOpen(StageBase& stage, const std::string& door, std::function<void()> behind);

// Whether `itemId` has ever been taken in this stage (held or used up).
bool everTaken(StageBase& stage, const std::string& itemId);
// A deduction chain of three questions scored together at the end. Each
// answer of the first two goes on to the next question's talk and sets
// that question's flag when it is the right one; the right last answer
// with both flags set solves the chain: its talk starts under its own
// name and the pending damage is cancelled. Any other last answer clears
// the flags and, after the damage, starts the retry talk, where a continue
// after a game over also resumes; a chain whose retry talk carries its own
// cost (`retryCosts` false) starts that talk at once under its own name.
struct ThreeQuestionChain {
  struct Question {
    std::vector<std::string> commands;  // the answers' next commands ("q1", "q2", "q3")
    std::string right;
    std::string nextTalk;               // the next question's talk
  };
  Question first, second;
  std::vector<std::string> lastCommands;
  std::string lastRight;
  std::string solvedTalk;
  std::string retryTalk;
  bool retryCosts = true;
};
enum class ChainStep { NotInChain, Asked, Solved, Failed };
// Scores the answer command of one question of `chain`; `firstRight` and
// `secondRight` are the stage's flags of the first two questions.
ChainStep scoreChain(StageBase& stage, const ThreeQuestionChain& chain, const std::string& command, bool& firstRight,
                     bool& secondRight);

// Whether the item whose icon is `icon` is the selected one.
bool selected(StageBase& stage, const std::string& icon);
// Uses up `itemId`: ray block, move bar hidden, "gimikku", and after
// `seconds` the talk `talkTag` with the ray block gone.
void useItem(StageBase& stage, const std::string& itemId, double seconds, const std::string& talkTag);

// The first look at a newly taken item: when the item window of `itemId`
// opens and the item was never taken before, its close button starts the
// talk "s-" + id and closes the close-up without sound, once.
void firstLookTalk(StageBase& stage, const std::string& itemId);
// The same close-button action without the check: for an item a talk has
// just handed over, which is recorded by the time the stage hears of it.
void talkOnItemClose(StageBase& stage, const std::string& itemId);

// Puts up the event still `path` ("event/still_event_16") over the view as
// the stage's event object, the move bar kept away until its talk is over.
void showStill(StageBase& stage, const std::string& path);

// The end of the game-over talk "s99": the move bar stays hidden and the
// game-over screen opens; true when `talkTag` is "s99".
bool gameOverAfter(StageBase& stage, const std::string& talkTag);

// The south room's hanger dragged against the wardrobe, and the mop hooked
// on it tipped over the wardrobe's top (about the view axis): where stage
// 3-3 moves them, and where they stay.
inline constexpr engine::Vec2 kHangerAtWardrobe{110.0f, -40.0f};
inline constexpr float kMopTipped = -72.0f;
// The south room rebuilt after stage 3-3: the hanger at the wardrobe and
// the mop tipped over it, its hook fallen to the floor.
void southRoomAfterTheBundle(StageBase& stage);

// The burning house of chapter 6: the effect "Effect/fireEffect" (firelight
// and smoke over the views, below the portraits) in the middle layer and the looping sound
// "fire". Returns `current` when a fire is already shown, else the new one
// (null without the middle layer).
engine::GameObject* showFire(StageBase& stage, engine::GameObject* current);
// Stops the fire's sound and removes its effect (if any).
void removeFire(engine::GameObject* fire);

// Hides the header group (the prologue explores nothing).
void hideHeader(StageBase& stage);

// The start of a side story: nothing to explore, so the header group is
// hidden, the talk engine leaves the move bar and the move menu's button
// alone, and the hint button (the side stories have no walkthrough page,
// so its pop-up's only button would do nothing) is put away.
void sideStoryStart(StageBase& stage);

// The game scene's middle layer panel (views, portraits, stills, endings).
engine::GameObject* middlePanel(StageBase& stage);
// Puts away the interface layers above and below the middle one (the
// header, the move bar and the talk window), as an ending does.
void hideUpperAndLowerLayers(StageBase& stage);

// A white fade of the whole screen out and back in, `seconds` each way,
// with `atMiddle` run while the screen is white and `atEnd` (if given) once
// it is uncovered; the move bar is locked. Without the whole-screen fade
// both run at once (logged).
void whiteFadeOutIn(StageBase& stage, float seconds, std::function<void()> atMiddle,
                    std::function<void()> atEnd = {});

// Fades the still viewer's picture layer ("Img2" or "Img3") in from clear
// or out, over 0.4 s: the prologue's apparitions.
void fadeStillLayer(StageBase& stage, const std::string& layer, bool in);
// The prologue's custom tags "event06_zuduze1_ON" / "_OFF" (layer Img2) and,
// when `withSecond`, "event06_zuduze2_ON" / "_OFF" (layer Img3).
void prologueTag(StageBase& stage, const std::string& tag, bool withSecond);

}  // namespace kit
}  // namespace game
