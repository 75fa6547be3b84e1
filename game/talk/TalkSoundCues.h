#pragma once
// The sound cues of talk rows: cell 9 (a sound effect) and cell 10 (a music
// change). Collects the sound names a game scene's talk tables use, registers
// them with the audio manager before the first talk, and plays the cues of
// each row shown.
//
// TalkManager owns one of these (by value) and uses it like this:
//   - Load_AdvCsvData: after both command indexes are built,
//     `collectSoundNames(scenario)` (or `clearSoundNames()` and then
//     `AddSoundDataNames(table)` / `AddSoundDataName(music, effect)` per row).
//   - game scene start, after the tables are read:
//     `setAudio(AppManager mode, [this] { vir_setAudio(); })`.
//   - setFirstBGM: `setBGM(row 0's cell 10 of the script)`.
//   - every row shown, at the cue hand-over: `setAdvTalkParam_Sound(AdvCsvData, row)`.
//   - whenever its own `emAutoMode` changes: `setAutoMode(mode)` (no sound
//     effect cue plays in Skip; music cues still do).
// Every operation reaches the audio manager through AudioManager::instance();
// without one it writes one log line and does nothing.
//
// Cue vocabulary:
//   sound effect: "" and "select" nothing; "no" fades every sound effect out
//     over 0.3 s; any other text is a sound name, played with a 0.2 s fade-in.
//   music: "" nothing; a music name switches to it at once (a cue naming the
//     music playing now does nothing); a cue beginning "no" fades the playing
//     music out over 0.5 s first, then switches to the cue's music ("no" and
//     "no*" mean silence). A cue ending "*" after "no" is carried out once:
//     the same cue later is ignored.
#include <array>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "game/app/AppManager.h"
#include "game/talk/TalkEnums.h"

namespace game {

class AudioManager;
class CsvGrid;
class TalkScenario;
class TalkTable;

class TalkSoundCues {
 public:
  // Sound effects every main-story stage uses beside those of its script.
  static constexpr std::array<std::string_view, 4> kMainStorySE{"tansaku_start", "tukitukeru", "koukando_up",
                                                                "koukando_max"};
  static constexpr float kSEFadeIn = 0.2f;
  static constexpr float kSEFadeOut = 0.3f;
  static constexpr float kBGMFadeOut = 0.5f;

  // --- the TalkManager fields of the sound cues ---
  // Names collected from the talk tables, each once, in the order first met;
  // emptied by setAudio once registered.
  std::vector<std::string> listSoundBGM;
  std::vector<std::string> listSoundSE;
  // The last "no...*" music cue carried out; the same cue again is ignored.
  std::string strBGMNameTmp;
  enumTextAutoMode emAutoMode = enumTextAutoMode::None;

  void setAutoMode(enumTextAutoMode mode) { emAutoMode = mode; }

  // --- name tables ---
  // Music that comes in two parts (an intro and a loop).
  static bool chkLoopBGM(std::string_view name);
  // The part names of a two-part music joined by "-" ("tansaku" gives
  // "tansaku_1-tansaku_2"); "" for any other name.
  static std::string changeBGMName(std::string_view name);

  // --- collection ---
  // Collects the music and sound effect names of one row. `origin` names the
  // table, row and cell for the log line of a clip that fails to register.
  void AddSoundDataName(std::string_view musicCue, std::string_view seCue, std::string_view musicOrigin = {},
                        std::string_view seOrigin = {});
  // Collects every row of a talk table. A row too short to hold a cue cell
  // gets the table's fault line and gives no name for that cell.
  void AddSoundDataNames(const TalkTable& table);
  // Empties both lists, then collects the stage's script and "TalkCommon".
  void collectSoundNames(const TalkScenario& scenario);
  void clearSoundNames();

  // --- registration ---
  // Destroys every sound that is not common, registers the fixed sound
  // effects in the main story, then every collected name (emptying the
  // lists), and calls `vir_setAudio` last.
  void setAudio(enumGameMode mode, const std::function<void()>& vir_setAudio = {});
  void setUseSE();
  // Registers a music: volume 1, looping, not common.
  void setUseBGM(const std::string& name);

  // --- cues ---
  void setSE(std::string_view cue);
  void setBGM(std::string_view cue);
  // setSE(cell 9) then setBGM(cell 10) of a row of `table`.
  void setAdvTalkParam_Sound(const TalkTable& table, int row);

 private:
  // Where a cue cell is, for the log line of a clip that fails to register:
  // a given text, or a cell of a table, formatted only for a name met the
  // first time (a scene start builds no text for the rows it passes over).
  struct CuePlace {
    std::string_view text;
    const CsvGrid* grid = nullptr;
    int row = -1, column = -1;
    std::string format() const;
  };

  static AudioManager* audio();
  void addNames(std::string_view musicCue, std::string_view seCue, const CuePlace& musicPlace,
                const CuePlace& sePlace);
  void addMusic(const std::string& name, const CuePlace& place, std::string_view logPrefix);
  void remember(const std::string& name, const CuePlace& place);
  void registerSE(const std::string& name, std::string_view origin);
  void playSE(std::string_view cue, std::string_view place);
  std::string originOf(const std::string& name) const;

  // Where each collected name was first met ("table X, row R, cell C").
  std::map<std::string, std::string, std::less<>> origins_;
};

}  // namespace game
