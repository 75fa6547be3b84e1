#pragma once
// What the talk engine needs of the game scene controller. The talk engine
// sits below the game scene, so it reaches the controller through this
// interface instead of its header: `SM_Game` implements it, and the talk
// manager finds it among the components of its own object when it starts.
#include <string>

namespace engine {
class GameObject;
class Image;
}  // namespace engine

namespace game {

class CsvGrid;
class EventImageManager;
class TalkManager;
class TalkStageHost;

class TalkSceneHost {
 public:
  virtual ~TalkSceneHost() = default;

  // The talk manager of the scene, remembered when the scene has none yet.
  virtual void TalkAttach(TalkManager& talk) = 0;
  // The stage script of the scene; null when none is attached.
  virtual TalkStageHost* TalkStage() const = 0;

  // --- the scene's objects ---
  // The middle interface layer, under which title cards, the question menu
  // and the penalty picture are placed; null when not set.
  virtual engine::GameObject* TalkMiddlePanel() const = 0;
  // The scene's talk window, used when the talk manager has none of its own.
  virtual engine::GameObject* TalkWindow() const = 0;
  // The menu opened by the menu button; null while it is closed.
  virtual engine::GameObject* TalkMenu() const = 0;
  // The visible and the hidden damage gauge.
  virtual engine::Image* TalkGaugeEXP() const = 0;
  virtual engine::Image* TalkGaugeEXPhide() const = 0;
  // The still viewer.
  virtual EventImageManager* TalkStillViewer() const = 0;
  // The item text table ("ItemExplain": item id, text).
  virtual const CsvGrid& TalkItemTexts() const = 0;

  // --- taps ---
  // The ray block over the whole scene (on from scene start to the first talk).
  virtual void TalkShowRayBlock(bool shown) = 0;
  // The masks over the game and the header while a talk runs.
  virtual void TalkShowTapMasks(bool shown) = 0;
  // Exploration mode: the player walks the house between talks.
  virtual bool TalkExploring() const = 0;
};

}  // namespace game
