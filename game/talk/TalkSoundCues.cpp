/*
 * Carries the cues of talk rows through three stages: collecting names, registering their clips,
 * then playing them row by row. Collection walks the talk tables and keeps each sound name once,
 * together with the place it was first met. Registration hands the collected names to the audio
 * manager and then empties the lists, so a name collected later stays unregistered until setAudio
 * runs again. Playback checks each effect cue with the audio manager and logs the row of one that
 * is not registered. Between cues the only state is the text mode and the last once-only silence
 * cue.
 */
#include "game/talk/TalkSoundCues.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "engine/core/Log.h"
#include "game/audio/AudioManager.h"
#include "game/scenario/CsvGrid.h"
#include "game/scenario/TableError.h"
#include "game/scenario/TalkColumns.h"
#include "game/scenario/TalkScenario.h"
#include "game/scenario/TalkTable.h"
#include "game/util/StringUtil.h"

namespace game {

namespace {

constexpr std::string_view kChannel = "talk";
// Matched whole for effects but as a prefix for music, so a music whose own name begins with "no"
// takes the fade-out path in setBGM.
constexpr std::string_view kSilence = "no";
constexpr std::string_view kNoEffect = "select";

bool contains(const std::vector<std::string>& list, std::string_view name) {
  return std::find(list.begin(), list.end(), name) != list.end();
}

// The music a cue beginning "no" switches to: the cue without its trailing
// once-only mark, so "no*" means the same silence as "no".
std::string_view musicOfSilenceCue(std::string_view cue) {
  if (cue.ends_with('*')) cue.remove_suffix(1);
  return cue;
}

// A cue cell, or nothing when the row is too short to hold it (the table has
// written its fault line).
std::optional<std::string_view> cueCell(const TalkTable& table, int row, int column) {
  // Catching the fault here costs a short row just the one cell; the row's other cue is still read
  // by its own call.
  try {
    return table.cell(row, column);
  } catch (const TableError&) {
    return std::nullopt;
  }
}

}  // namespace

bool TalkSoundCues::chkLoopBGM(std::string_view name) { return name == "otome" || name == "robot"; }

std::string TalkSoundCues::changeBGMName(std::string_view name) {
  static constexpr std::array<std::string_view, 6> kTwoPart{"ayashi", "gallery", "osyare",
                                                            "suiri1", "suiri2",  "tansaku"};
  if (std::find(kTwoPart.begin(), kTwoPart.end(), name) == kTwoPart.end()) return "";
  std::string base(name);
  return base + "_1-" + base + "_2";
}

// ---- collection ---------------------------------------------------------

void TalkSoundCues::AddSoundDataName(std::string_view musicCue, std::string_view seCue, std::string_view musicOrigin,
                                     std::string_view seOrigin) {
  // A place built from text alone has a null grid, which is how format() knows to return the text.
  addNames(musicCue, seCue, CuePlace{musicOrigin}, CuePlace{seOrigin});
}

void TalkSoundCues::addNames(std::string_view musicCue, std::string_view seCue, const CuePlace& musicPlace,
                             const CuePlace& sePlace) {
  // A "no" cue plays the name after the silence mark; "no" itself and "no*"
  // name no music to get ready.
  std::string_view music = musicCue.starts_with(kSilence) ? musicOfSilenceCue(musicCue) : musicCue;
  // The once-only mark is already gone, so one comparison drops both "no" and "no*". A cue such as
  // "noX*" is listed as "noX", the same name setBGM later asks the audio manager to play.
  if (!music.empty() && music != kSilence && !contains(listSoundBGM, music)) {
    std::vector<std::string> parts;
    if (chkLoopBGM(music)) {
      for (std::string& part : util::split<std::string>(changeBGMName(music), '-')) {
        if (!part.empty()) parts.push_back(std::move(part));
      }
    }
    if (parts.empty()) {
      // A two-part music without known part names is got ready whole.
      addMusic(std::string(music), musicPlace, "AddBGM >> ");
    } else {
      for (const std::string& part : parts) addMusic(part, musicPlace, "AddBGMAry >> ");
    }
  }
  // "select" is a cue that plays nothing, not a sound to get ready.
  if (!seCue.empty() && seCue != kSilence && seCue != kNoEffect && !contains(listSoundSE, seCue)) {
    std::string name(seCue);
    engine::Log::debug(kChannel, "AddSE >> " + name);
    // Must come before the push, because the move leaves `name` without its text.
    remember(name, sePlace);
    listSoundSE.push_back(std::move(name));
  }
}

void TalkSoundCues::addMusic(const std::string& name, const CuePlace& place, std::string_view logPrefix) {
  if (contains(listSoundBGM, name)) return;
  engine::Log::debug(kChannel, std::string(logPrefix) + name);
  remember(name, place);
  listSoundBGM.push_back(name);
}

// Music and effects share this map, so a name used as both keeps the place met first. Within a row
// the music cell is handled before the effect cell.
void TalkSoundCues::remember(const std::string& name, const CuePlace& place) {
  if (!origins_.contains(name)) origins_.emplace(name, place.format());
}

std::string TalkSoundCues::CuePlace::format() const {
  return grid ? grid->where(row, column) : std::string(text);
}

void TalkSoundCues::AddSoundDataNames(const TalkTable& table) {
  for (int row = 0; row < table.rows(); ++row) {
    // A missing cell becomes "", so from here on a short row is treated like one with an empty
    // cue.
    std::string_view music = cueCell(table, row, TalkColumns::Index_BGM).value_or("");
    std::string_view effect = cueCell(table, row, TalkColumns::Index_SE).value_or("");
    if (music.empty() && effect.empty()) continue;
    addNames(music, effect, CuePlace{{}, &table.grid(), row, TalkColumns::Index_BGM},
             CuePlace{{}, &table.grid(), row, TalkColumns::Index_SE});
  }
}

// The lists are emptied first, so a second call replaces the names instead of adding to them. The
// script is read before the shared talks, so a name used in both is reported at its place in the
// script.
void TalkSoundCues::collectSoundNames(const TalkScenario& scenario) {
  clearSoundNames();
  AddSoundDataNames(scenario.script);
  // Shared talks play their cues too; their sound effects are never
  // registered on demand, so they are got ready here as well.
  AddSoundDataNames(scenario.common);
}

void TalkSoundCues::clearSoundNames() {
  listSoundBGM.clear();
  listSoundSE.clear();
  origins_.clear();
}

// ---- registration -------------------------------------------------------

void TalkSoundCues::setAudio(enumGameMode mode, const std::function<void()>& vir_setAudio) {
  if (AudioManager* manager = audio()) {
    // Has to run before the registrations below: they are made as not common, so destroying
    // afterwards would remove them again.
    manager->_ALLSoundDestroy(false);
    if (mode == enumGameMode::MainStory) setUseSE();
    for (const std::string& name : listSoundBGM) setUseBGM(name);
    for (const std::string& name : listSoundSE) registerSE(name, originOf(name));
  }
  // Comes after the loops because originOf reads the places that this clears. It also runs without
  // an audio manager, so no names are carried over into the next scene.
  clearSoundNames();
  if (vir_setAudio) vir_setAudio();
}

void TalkSoundCues::setUseSE() {
  // These names come from no table, so their origin is given as text instead of being looked up.
  for (std::string_view name : kMainStorySE) registerSE(std::string(name), "the main story's fixed sound effects");
}

void TalkSoundCues::setUseBGM(const std::string& name) {
  AudioManager* manager = audio();
  if (!manager) return;
  manager->_SetData_BGM(name, 1, true, false);
  // Registration is judged by asking for the data afterwards; a missing clip costs one warning and
  // the remaining names are still registered.
  if (!manager->ReturnSoundDataCheck(name)) {
    engine::Log::warning(kChannel, "music \"" + name + "\" of " + originOf(name) + " ::: no clip \"BGM/" + name + "\"");
  }
}

void TalkSoundCues::registerSE(const std::string& name, std::string_view origin) {
  AudioManager* manager = audio();
  if (!manager) return;
  manager->_SetData_SE(name, 1, false, false);
  if (!manager->ReturnSoundDataCheck(name)) {
    engine::Log::warning(kChannel, "sound effect \"" + name + "\" of " + std::string(origin) + " ::: no clip \"SE/" +
                                       name + "\"");
  }
}

std::string TalkSoundCues::originOf(const std::string& name) const {
  auto found = origins_.find(name);
  // The general text covers a name that was never collected, as when setUseBGM is called directly,
  // and one collected without an origin.
  return found == origins_.end() || found->second.empty() ? "a talk row" : found->second;
}

// ---- cues ---------------------------------------------------------------

void TalkSoundCues::setSE(std::string_view cue) { playSE(cue, {}); }

void TalkSoundCues::playSE(std::string_view cue, std::string_view place) {
  // Skip mode is tested before the cue itself, so "no" does not fade effects out in that mode
  // either.
  if (emAutoMode == enumTextAutoMode::Skip || cue.empty() || cue == kNoEffect) return;
  AudioManager* manager = audio();
  if (!manager) return;
  if (cue == kSilence) {
    manager->_Stop(enumSoundType::SE, kSEFadeOut, false);
    return;
  }
  if (!manager->_Play_Check(std::string(cue), kSEFadeIn)) {
    std::string where = place.empty() ? "a talk row" : std::string(place);
    engine::Log::warning(kChannel, where + " ::: sound effect \"" + std::string(cue) + "\" is not registered");
  }
}

void TalkSoundCues::setBGM(std::string_view cue) {
  // The stored cue keeps its mark: after "no*" has been carried out, another "no*" stops here
  // while a plain "no" still goes through.
  if (cue.empty() || cue == strBGMNameTmp) return;
  AudioManager* manager = audio();
  if (!manager || cue == manager->PlayBGMName()) return;
  if (!cue.starts_with(kSilence)) {
    manager->_PlayBGM(std::string(cue), std::string(kSilence), 0, 1);
    return;
  }
  // Fade the playing music out; the switch below then finds no current
  // music to cut, so the fade is heard.
  if (!manager->PlayBGMName().empty()) manager->_Stop(manager->PlayBGMName(), kBGMFadeOut, false);
  manager->_PlayBGM(std::string(musicOfSilenceCue(cue)), std::string(kSilence), 0, 1);
  if (cue.ends_with('*')) strBGMNameTmp = std::string(cue);
}

void TalkSoundCues::setAdvTalkParam_Sound(const TalkTable& table, int row) {
  if (auto effect = cueCell(table, row, TalkColumns::Index_SE)) {
    // Calls playSE instead of setSE so that a warning can name the cell. The music below goes
    // through setBGM, which does not look at the text mode.
    playSE(*effect, table.grid().where(row, TalkColumns::Index_SE));
  }
  if (auto music = cueCell(table, row, TalkColumns::Index_BGM)) setBGM(*music);
}

AudioManager* TalkSoundCues::audio() {
  AudioManager* manager = AudioManager::instance();
  if (!manager) engine::Log::error(kChannel, "sound cue ::: no AudioManager");
  return manager;
}

}  // namespace game
