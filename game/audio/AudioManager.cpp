/*
 * Sounds are kept in C_SoundClass with a clip, a source and a level, and are found there by name.
 * Most public calls look the name up and hand the entry to the private play(), stop() or
 * destroySound(); an unknown name passes without an error. Fades take one step when they start and
 * further steps from update() in later frames, while fixedUpdate() polls the end-of-sound watch.
 * strBGMName marks the current music, which a stopping voice brings back through voiceReturn().
 * awake() has to run before instance() gives a manager.
 */
#include "game/audio/AudioManager.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioBackend.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/resources/ResourceStore.h"
#include "engine/time/Scheduler.h"
#include "game/audio/SoundFade.h"

namespace game {

namespace {

constexpr const char* kChannel = "audio";
constexpr const char* kVoiceReturnCall = "Invoke_PlayVoice_ChangeVolume";

// Voices and other types have no folder of their own: their name is used as the whole resource
// path.
std::string resourcePath(const std::string& name, enumSoundType type) {
  switch (type) {
    case enumSoundType::SE: return AudioManager::kEffectNaming.pathOf(name);
    case enumSoundType::BGM: return AudioManager::kMusicNaming.pathOf(name);
    default: return name;
  }
}

// Rounds half away from zero to the given number of decimals.
double roundAway(double value, int decimals) {
  // For example, 1.25 with one decimal becomes 12.5, rounds to 13 and gives 1.3; -1.25 gives -1.3.
  double scale = std::pow(10.0, decimals);
  return std::round(value * scale) / scale;
}

}  // namespace

// Constructor and destructor are defined here because the header only declares SoundFade, and
// destroying the unique_ptr in a Lowering needs the full type.
AudioManager::AudioManager() = default;
AudioManager::~AudioManager() = default;

void AudioManager::awake() {
  // A later manager leaves before it touches the instance or the saved base levels.
  if (AudioManagerInstance && AudioManagerInstance != this) {
    gameObject().destroy();
    return;
  }
  AudioManagerInstance = this;
  // Keeps the base levels as they stand on wake, music at 0 and effects at 1, for
  // changePlayBaseVolmeReset() to restore.
  fBasseVolmeS = {fBaseVolme_BGM, fBaseVolme_SE};
  engine().dontDestroyOnLoad(gameObject());
  engine::checkNamedResource(*this, "CommonBGMName", kMusicNaming, CommonBGMName);
}

void AudioManager::onDestroy() {
  // A duplicate that destroyed itself in awake() also comes through here and must not clear the
  // real instance.
  if (AudioManagerInstance != this) return;
  _ALLSoundDestroy(true);
  AudioManagerInstance = nullptr;
}

double AudioManager::frameTime() const { return engine().clock().deltaTime(); }
int64_t AudioManager::frame() const { return engine().clock().frameCount(); }

// --- lookup and levels ---

int AudioManager::indexOf(std::string_view name) const {
  // An empty name counts as "no sound", so callers can pass an unset strBGMName without checking
  // it first.
  if (name.empty()) return -1;
  for (size_t i = 0; i < C_SoundClass.size(); ++i) {
    if (C_SoundClass[i]->GetName() == name) return static_cast<int>(i);
  }
  return -1;
}

SoundClass* AudioManager::find(std::string_view name) const {
  int i = indexOf(name);
  return i < 0 ? nullptr : C_SoundClass[static_cast<size_t>(i)].get();
}

// Computed afresh from the current master and base levels. Changing those does not touch a sound
// that is already playing; the new value counts from the next play, fade or SetAudioVolume().
float AudioManager::maxLevel(const SoundClass& sound) const {
  switch (sound.enSoundType) {
    case enumSoundType::SE: return fSEVolme * fBaseVolme_SE;
    case enumSoundType::BGM: return fBGMVolme * fBaseVolme_BGM;
    default: return 1;
  }
}

float AudioManager::registrationLevel(enumSoundType type) const {
  switch (type) {
    case enumSoundType::SE: return fSEVolme * fSEVolme * fBaseVolme_SE;
    case enumSoundType::BGM: return fBGMVolme * fBGMVolme * fBaseVolme_BGM;
    default: return 1;
  }
}

// --- registration ---

void AudioManager::SetSoundData(const std::string& name, enumSoundType type, float volume, bool loop, bool common) {
  // The first registration of a name wins: a second one changes neither its volume nor its loop or
  // common flag.
  if (name.empty() || indexOf(name) >= 0) return;
  std::string path = resourcePath(name, type);
  engine::ResourceStore& store = engine().resources();
  // A missing clip drops the registration without a message; the load is
  // tried twice, as a slow first load may yield nothing.
  std::shared_ptr<engine::AudioClip> clip;
  if (store.exists(path, engine::ResourceKind::Clip)) {
    clip = store.loadClip(path);
    if (!clip) clip = store.loadClip(path);
  }
  if (!clip) return;
  auto sound = std::make_shared<SoundClass>();
  sound->enSoundType = type;
  sound->DefaultVolume = volume;
  sound->setRegisteredName(name);
  sound->ASource = engine().audio().createSource();
  sound->ASource->setClip(std::move(clip));
  sound->ASource->setLoop(loop);
  sound->CommonSound = common;
  sound->SoundVolume(registrationLevel(type));
  C_SoundClass.push_back(std::move(sound));
}

void AudioManager::_SetData_SE(const std::string& name, float volume, bool loop, bool common) {
  SetSoundData(name, enumSoundType::SE, volume, loop, common);
}
void AudioManager::_SetData_SE(const std::vector<std::string>& names, float volume, bool loop, bool common) {
  for (const auto& n : names) SetSoundData(n, enumSoundType::SE, volume, loop, common);
}
void AudioManager::_SetData_BGM(const std::string& name, float volume, bool loop, bool common) {
  SetSoundData(name, enumSoundType::BGM, volume, loop, common);
}
void AudioManager::_SetData_BGM(const std::vector<std::string>& names, float volume, bool loop, bool common) {
  for (const auto& n : names) SetSoundData(n, enumSoundType::BGM, volume, loop, common);
}
void AudioManager::_SetData_VOICE(const std::string& name, float volume, bool loop, bool common) {
  SetSoundData(name, enumSoundType::VOICE, volume, loop, common);
}
void AudioManager::_SetData_VOICE(const std::vector<std::string>& names, float volume, bool loop, bool common) {
  for (const auto& n : names) SetSoundData(n, enumSoundType::VOICE, volume, loop, common);
}
void AudioManager::_SetData_Custom(enumSoundType type, const std::string& name, float volume, bool loop,
                                   bool common) {
  SetSoundData(name, type, volume, loop, common);
}
void AudioManager::_SetData_Custom(enumSoundType type, const std::vector<std::string>& names, float volume,
                                   bool loop, bool common) {
  for (const auto& n : names) SetSoundData(n, type, volume, loop, common);
}
void AudioManager::_SetData(const std::string& name, enumSoundType type, bool common, float volume, bool loop) {
  // Here `common` comes right after the type, ahead of volume and loop. Bool and float convert
  // silently, so arguments in the wrong order would still compile.
  SetSoundData(name, type, volume, loop, common);
}

// --- play ---

void AudioManager::play(const std::shared_ptr<SoundClass>& sound, float fadeSeconds, float position) {
  // Cancels a running fade and ends the previous playback, so a play starts over instead of
  // joining one in progress.
  stop(sound, 0, false);
  if (!sound->ASource) return;
  // The fade path returns before setTime(), so `position` has no effect together with a fade.
  if (fadeSeconds > 0) {
    startFadeIn(sound, fadeSeconds);
    return;
  }
  // A source left at volume 0, for instance by a cancelled fade-out, would play without being
  // heard. A volume above 0 is kept as it is, including the registration level.
  if (sound->ASource->volume() <= 0) sound->Set_SoundVolume(maxLevel(*sound), false);
  sound->ASource->setTime(position);
  // Effects that do not loop are sent as a one-shot of the source's clip; looping effects, music
  // and voices use the source's own playback.
  if (sound->enSoundType == enumSoundType::SE && !sound->ASource->loop()) {
    sound->ASource->playOneShot(sound->ASource->clip(), 1);
  } else {
    sound->ASource->play();
  }
}

void AudioManager::_Play(const std::string& name, float fadeSeconds, float position) {
  int i = indexOf(name);
  if (i >= 0) play(C_SoundClass[static_cast<size_t>(i)], fadeSeconds, position);
}

// True means that the name is registered, not that the sound is heard.
bool AudioManager::_Play_Check(const std::string& name, float fadeSeconds) {
  int i = indexOf(name);
  if (i < 0) return false;
  play(C_SoundClass[static_cast<size_t>(i)], fadeSeconds, 0);
  return true;
}

void AudioManager::_PlayWithDelay(const std::string& name, float delay) {
  // The name is copied and looked up only when the delay ends, so a sound destroyed in the
  // meantime is skipped.
  scheduler().wait(delay, [this, name] { _Play(name); });
}

void AudioManager::_PlayBGM(const std::string& name, const std::string& skipName, float fadeSeconds, float volume) {
  if (name.empty()) return;
  // Asking for music that already plays leaves it running without a restart.
  if (SoundClass* current = find(name); current && current->ASource && current->ASource->isPlaying()) return;
  engine::Log::debug(kChannel, "PlaySound BGMName >> " + name);
  // The old music goes before the skip test, so with skipName equal to name the current music ends
  // and no new one starts. Music registered as common is only stopped and stays in the list.
  if (!strBGMName.empty()) _Destroy(strBGMName);
  if (!skipName.empty() && skipName == name) return;
  // Set before _Play(): the new music is not playing yet, so the stop() inside play() returns
  // early and does not clear this name.
  strBGMName = name;
  // The volume counts only if the music is not registered yet. It loops and is not common, so the
  // next change of music removes it.
  SetSoundData(name, enumSoundType::BGM, volume, true, false);
  _Play(name, fadeSeconds);
}

void AudioManager::PlayCommonBGM() {
  if (CommonBGMName.empty() || isPlaySound(CommonBGMName)) return;
  _PlayBGM(CommonBGMName, "no", 0, 1);
}

void AudioManager::NotPlayCommonBGM() {
  if (!CommonBGMName.empty() && CommonBGMName != strBGMName) _Destroy(enumSoundType::BGM);
}

// --- stop ---

void AudioManager::stop(const std::shared_ptr<SoundClass>& sound, float fadeSeconds, bool BGMFadeON) {
  // Dropped even if the source is silent, so a leftover fade cannot change the level later.
  sound->runningFade.reset();
  if (!sound->ASource || !sound->ASource->isPlaying()) return;
  if (sound->enSoundType == enumSoundType::VOICE) {
    // With NextVoice set, the pending return call is cancelled and the music keeps its present
    // level; otherwise the music is brought back now.
    if (NextVoice) {
      scheduler().cancelInvoke(kVoiceReturnCall);
    } else {
      voiceReturn();
    }
  }
  std::string name = sound->GetName();
  // Stopping the current music also forgets its name, at the start of a fade-out and not at its
  // end. BGMFadeON keeps the name, so the music can still be found through strBGMName.
  if (!BGMFadeON && sound->enSoundType == enumSoundType::BGM && name == strBGMName) {
    engine::Log::debug(kChannel, "Stop C_SoundClass[mIndex].GetName  > " + name);
    strBGMName.clear();
    VoiceChangeBGM.clear();
  }
  if (fadeSeconds <= 0) {
    sound->ASource->stop();
  } else {
    startFadeOut(sound, fadeSeconds, false);
  }
}

void AudioManager::_Stop(const std::string& name) { _Stop(name, 0, false); }

void AudioManager::_Stop(const std::vector<std::string>& names) {
  for (const auto& n : names) _Stop(n, 0, false);
}

void AudioManager::_Stop(const std::string& name, float fadeSeconds, bool BGMFadeON) {
  int i = indexOf(name);
  if (i >= 0) stop(C_SoundClass[static_cast<size_t>(i)], fadeSeconds, BGMFadeON);
}

void AudioManager::_Stop(enumSoundType type, float fadeSeconds, bool BGMFadeON) {
  auto sounds = C_SoundClass;
  for (auto it = sounds.rbegin(); it != sounds.rend(); ++it) {
    if ((*it)->enSoundType == type) stop(*it, fadeSeconds, BGMFadeON);
  }
}

void AudioManager::_StopBGM(float fadeSeconds) {
  // _Stop() receives strBGMName by reference although stop() may clear it; this works because the
  // index is looked up first.
  if (!strBGMName.empty() && isPlaySound(strBGMName)) _Stop(strBGMName, fadeSeconds, false);
}

void AudioManager::_StopVoice(float fadeSeconds) {
  if (strVoiceName.empty() || !isPlaySound(strVoiceName)) return;
  // Cleared so that stop() takes the branch that brings the music back.
  NextVoice = false;
  _Stop(strVoiceName, fadeSeconds, false);
}

void AudioManager::_ALLSoundStop(bool all) {
  auto sounds = C_SoundClass;
  for (auto it = sounds.rbegin(); it != sounds.rend(); ++it) {
    // Common sounds go on playing unless `all` is set.
    if ((*it)->CommonSound && !all) continue;
    stop(*it, 0, false);
  }
}

// --- destroy ---

void AudioManager::destroySound(const std::shared_ptr<SoundClass>& sound, bool all) {
  // The stop comes before the common test: a common sound falls silent but stays registered unless
  // `all` is set.
  stop(sound, 0, false);
  if (sound->CommonSound && !all) return;
  sound->runningFade.reset();
  // A lowering or the end watch may still hold this SoundClass. The null source tells
  // fixedUpdate() that the sound is gone.
  sound->ASource.reset();
  std::erase(C_SoundClass, sound);
}

// Ends running fades by jumping to ChangeVolume instead of leaving a level halfway; startFadeOut()
// sets that value to 0. Lowerings are kept apart in lowerings_ and go on.
void AudioManager::cancelAllFades() {
  auto sounds = C_SoundClass;
  for (auto it = sounds.rbegin(); it != sounds.rend(); ++it) {
    SoundClass& s = **it;
    if (!s.runningFade) continue;
    s.runningFade.reset();
    s.SoundVolume(s.ChangeVolume);
  }
}

void AudioManager::releaseUnused() { engine().resources().releaseUnused(); }

void AudioManager::_Destroy(const std::string& name) {
  // While this flag is set, voiceReturn() starts no fade-in, so destroying a playing voice does
  // not bring up music in the middle of the clean-up.
  FlgSoundDestroy = true;
  // Looked up before anything stops, because _PlayBGM() passes strBGMName itself and stop() may
  // clear it.
  int i = indexOf(name);
  if (i >= 0) {
    auto sound = C_SoundClass[static_cast<size_t>(i)];
    cancelAllFades();
    destroySound(sound, false);
  }
  FlgSoundDestroy = false;
  releaseUnused();
}

void AudioManager::_Destroy(const std::vector<std::string>& names) {
  FlgSoundDestroy = true;
  // Unlike the single-name form, this ends the fades even if none of the names is registered.
  cancelAllFades();
  for (const auto& n : names) {
    int i = indexOf(n);
    if (i >= 0) destroySound(C_SoundClass[static_cast<size_t>(i)], false);
  }
  FlgSoundDestroy = false;
  releaseUnused();
}

void AudioManager::_Destroy(enumSoundType type) {
  FlgSoundDestroy = true;
  cancelAllFades();
  // destroySound() erases from C_SoundClass, so the loop walks a copy, newest sound first.
  auto sounds = C_SoundClass;
  for (auto it = sounds.rbegin(); it != sounds.rend(); ++it) {
    if ((*it)->enSoundType == type) destroySound(*it, false);
  }
  FlgSoundDestroy = false;
  releaseUnused();
}

// Does not call releaseUnused(), unlike the _Destroy() forms.
void AudioManager::_ALLSoundDestroy(bool all) {
  FlgSoundDestroy = true;
  cancelAllFades();
  auto sounds = C_SoundClass;
  for (auto it = sounds.rbegin(); it != sounds.rend(); ++it) destroySound(*it, all);
  FlgSoundDestroy = false;
}

// --- queries and adjustments ---

bool AudioManager::isPlaySound(const std::string& name) const {
  SoundClass* s = find(name);
  return s && s->ASource && s->ASource->isPlaying();
}

bool AudioManager::ReturnSoundDataCheck(const std::string& name) const { return find(name) != nullptr; }

float AudioManager::ReturnSoundLength(const std::string& name) const {
  SoundClass* s = find(name);
  if (!s || !s->ASource) return 0;
  // Seconds to two decimals, so 3.456 gives 3.46. An unknown name gives 0, the same as an empty
  // clip.
  return static_cast<float>(roundAway(s->ASource->length(), 2));
}

void AudioManager::SetAudioVolume(enumSoundType type, float factor) {
  for (auto& s : C_SoundClass) {
    // The factor scales the maximum level: 0.5 on music with the default levels gives 0.12 x 0.5 =
    // 0.06. A fade still running overwrites this at its next step.
    if (s->enSoundType == type) s->SoundVolume(maxLevel(*s) * factor);
  }
}

void AudioManager::SetAudioVolume(const std::string& name, float factor) {
  if (SoundClass* s = find(name)) s->SoundVolume(maxLevel(*s) * factor);
}

void AudioManager::SetAudioDefultVolume(const std::string& name, float volume) {
  if (SoundClass* s = find(name)) s->DefaultVolume = volume;
}

void AudioManager::ChangeSoundLoopFlg(const std::string& name, bool loop) {
  if (SoundClass* s = find(name); s && s->ASource) s->ASource->setLoop(loop);
}

void AudioManager::ChangeSoundPitch(const std::string& name, float pitch) {
  if (SoundClass* s = find(name); s && s->ASource) s->ASource->setPitch(pitch);
}

void AudioManager::ChangeSound_PlayPosition(const std::string& name, float seconds) {
  SoundClass* s = find(name);
  if (!s || !s->ASource) return;
  // Keeps the position at least one second before the end: asking for 45 in a 30 second clip gives
  // 29.
  s->ASource->setTime(std::min<double>(seconds, s->ASource->length() - 1.0));
}

void AudioManager::setVolumeDirect(float volume) {
  // Goes straight to the source of the current music, without DefaultVolume or the maximum level.
  // With no current music nothing happens.
  if (SoundClass* s = find(strBGMName); s && s->ASource) s->ASource->setVolume(volume);
}

float AudioManager::getVolumeDirect() const {
  SoundClass* s = find(strBGMName);
  return s && s->ASource ? s->ASource->volume() : 0;
}

float AudioManager::chkNowSettingBGMVolume(const std::string& name) const {
  SoundClass* s = find(name);
  return s && s->ASource ? s->ASource->volume() : 0;
}

bool AudioManager::chkLoopBGM(const std::string& name) const {
  engine::Log::debug(kChannel, "chkLoopBGM:" + name);
  // Compares with one fixed name; the loop flag of a registered sound is not read.
  return name == "otome";
}

void AudioManager::changePlayBaseVolme(enumSoundType type, float volume) {
  // Voices and other types have no base level, so they are ignored here.
  if (type == enumSoundType::SE) fBaseVolme_SE = volume;
  if (type == enumSoundType::BGM) fBaseVolme_BGM = volume;
}

void AudioManager::changePlayBaseVolmeReset() {
  fBaseVolme_BGM = fBasseVolmeS[0];
  fBaseVolme_SE = fBasseVolmeS[1];
}

// --- fades ---

void AudioManager::startFadeIn(const std::shared_ptr<SoundClass>& sound, float seconds) {
  auto fade = std::make_unique<SoundFade>();
  fade->kind = SoundFade::Kind::In;
  fade->seconds = seconds;
  fade->max = maxLevel(*sound);
  // Music that is still sounding rises from where it is. From 0.03 to a maximum of 0.12 the range
  // is 0.09, so halfway through the level is 0.03 + 0.045 = 0.075. A silent sound is set to 0
  // before it starts, so no loud first moment is heard.
  if (sound->ASource->isPlaying()) {
    fade->base = sound->ASource->volume();
    fade->range = fade->max - fade->base;
  } else {
    sound->Set_SoundVolume(0, false);
    sound->ASource->play();
    fade->base = 0;
    fade->range = fade->max;
  }
  // This full level lasts only until the stepFade() call below, which sets the first faded one.
  sound->SoundVolume(fade->max);
  // Taken before the move, after which `fade` is null.
  SoundFade& running = *fade;
  sound->runningFade = std::move(fade);
  // The first step runs at once, with this frame's time.
  if (!stepFade(sound, running)) sound->runningFade.reset();
}

void AudioManager::startFadeOut(const std::shared_ptr<SoundClass>& sound, float seconds, bool destroyAfter) {
  auto fade = std::make_unique<SoundFade>();
  fade->kind = SoundFade::Kind::Out;
  fade->seconds = seconds;
  fade->remaining = seconds;
  fade->max = maxLevel(*sound);
  fade->destroyAfter = destroyAfter;
  sound->ChangeVolume = 0;
  SoundFade& running = *fade;
  sound->runningFade = std::move(fade);
  // A step that destroys the sound has already dropped the fade, so it is reset only if it is
  // still the one started here.
  if (!stepFade(sound, running) && sound->runningFade.get() == &running) sound->runningFade.reset();
}

bool AudioManager::stepFade(const std::shared_ptr<SoundClass>& sound, SoundFade& fade) {
  // Marks the fade as stepped, so update() leaves it alone for the rest of this frame.
  fade.lastFrame = frame();
  if (fade.kind == SoundFade::Kind::In) {
    fade.timer += frameTime();
    // Tested before the division below, so a length of 0 ends at once and never divides by zero.
    if (fade.timer >= fade.seconds) {
      sound->SoundVolume(fade.max);
      return false;
    }
    sound->Set_SoundVolume(static_cast<float>(fade.base + fade.timer * fade.range / fade.seconds), false);
    return true;
  }
  fade.remaining -= frameTime();
  if (fade.remaining > 0) {
    // Falls from the maximum level, not from the present one: with 0.12 over 2 seconds, 1.5
    // seconds remaining give 1.5 x 0.12 / 2 = 0.09.
    sound->Set_SoundVolume(static_cast<float>(fade.remaining * fade.max / fade.seconds), false);
    return true;
  }
  sound->SoundVolume(0);
  if (fade.destroyAfter) {
    // The fade belongs to sound->runningFade and is freed inside this call, so nothing may read
    // `fade` afterwards.
    destroySound(sound, false);
  } else if (sound->ASource) {
    sound->ASource->stop();
    // Raised again once the source is stopped, so that the next play does not begin at 0.
    sound->Set_SoundVolume(fade.max, false);
  }
  return false;
}

void AudioManager::IE_PlayingChangeVolume(const std::string& name, float seconds, float amount) {
  int i = indexOf(name);
  if (i < 0) return;
  auto sound = C_SoundClass[static_cast<size_t>(i)];
  auto fade = std::make_unique<SoundFade>();
  fade->kind = SoundFade::Kind::Lower;
  fade->seconds = seconds;
  // The drop is taken from the music base level whatever the type of the sound: an amount of 0.5
  // gives 0.15 x 0.5 = 0.075.
  fade->drop = fBaseVolme_BGM * amount;
  fade->max = maxLevel(*sound);
  sound->SoundVolume(fade->max);
  // Kept in lowerings_ and not in runningFade, so stop() does not end it. One that finishes in its
  // first step is not stored.
  if (stepLowering(sound, *fade)) lowerings_.push_back({sound, std::move(fade)});
}

bool AudioManager::stepLowering(const std::shared_ptr<SoundClass>& sound, SoundFade& fade) {
  fade.lastFrame = frame();
  fade.timer += frameTime();
  engine::Log::debug(kChannel, "IE_PlayingChangeVolume timer >> " + std::to_string(fade.timer) +
                                   " deltaTime >> " + std::to_string(frameTime()));
  if (fade.timer < fade.seconds) {
    // With a drop of 0.075 over 2 seconds, music at 0.12 stands at 0.12 - 1 x 0.075 / 2 = 0.0825
    // after one second.
    sound->Set_SoundVolume(static_cast<float>(fade.max - fade.timer * fade.drop / fade.seconds), false);
    return true;
  }
  sound->SoundVolume(sound->ASourcevolume);
  return false;
}

void AudioManager::update() {
  // Each routine steps once per frame after the frame that started it.
  auto sounds = C_SoundClass;
  // Walks a copy, as a step may destroy its sound and shorten C_SoundClass.
  for (auto& sound : sounds) {
    SoundFade* fade = sound->runningFade.get();
    if (!fade || fade->lastFrame >= frame()) continue;
    // The pointer is compared because the step may have removed the fade itself.
    if (!stepFade(sound, *fade) && sound->runningFade.get() == fade) sound->runningFade.reset();
  }
  for (size_t i = 0; i < lowerings_.size();) {
    Lowering& l = lowerings_[i];
    if (l.fade->lastFrame < frame() && !stepLowering(l.sound, *l.fade)) {
      // The index stays put after an erase, since the next entry has moved into this place.
      lowerings_.erase(lowerings_.begin() + static_cast<std::ptrdiff_t>(i));
    } else {
      ++i;
    }
  }
}

// --- voice return ---

void AudioManager::voiceReturn() {
  const std::string rule(45, '-');
  engine::Log::debug(kChannel, rule);
  engine::Log::debug(kChannel, "PlayVoice_ChangeVolume Mode > False");
  engine::Log::debug(kChannel, std::string("PlayVoice_ChangeVolume pPlayVoiceChangeVolumeFlg > ") +
                                   (pPlayVoiceChangeVolumeFlg ? "True" : "False"));
  engine::Log::debug(kChannel, "PlayVoice_ChangeVolume PlayBGMName > " + strBGMName);
  engine::Log::debug(kChannel, rule);
  // With the flag off, a stopping voice leaves the music alone and a pending return call is not
  // cancelled.
  if (!pPlayVoiceChangeVolumeFlg) return;
  scheduler().cancelInvoke(kVoiceReturnCall);
  if (strBGMName.empty()) return;
  int i = indexOf(strBGMName);
  if (i < 0) return;
  auto bgm = C_SoundClass[static_cast<size_t>(i)];
  // The first return for this music ends a fade in progress at its ChangeVolume and remembers the
  // name; later returns for the same name skip this.
  if (bgm->GetName() != VoiceChangeBGM && bgm->runningFade) {
    bgm->runningFade.reset();
    bgm->SoundVolume(bgm->ChangeVolume);
    VoiceChangeBGM = bgm->GetName();
  }
  engine::Log::debug(kChannel, "Audio C_SoundClass[mIndex].ChangeVolume >> " + std::to_string(bgm->ChangeVolume));
  engine::Log::debug(kChannel, "Audio mVaryingVolume >> 1");
  // Rises from the present volume over 0.8 seconds and replaces any fade left on the music. Music
  // that is not playing is started by it.
  if (!FlgSoundDestroy) startFadeIn(bgm, 0.8f);
}

void AudioManager::Invoke_PlayVoice_ChangeVolume() { voiceReturn(); }

// --- end-of-sound watch ---

void AudioManager::CheckingHub(const std::string& name, std::function<void()> callback) {
  int i = indexOf(name);
  // An unknown name leaves an earlier watch in place; a known one replaces it, as there is a
  // single watch at a time.
  if (i < 0) return;
  auto sound = C_SoundClass[static_cast<size_t>(i)];
  auto watch = std::make_unique<EndWatch>();
  watch->sound = sound;
  // Length and play time are both rounded to tenths, so the end is noticed slightly early: a 3.44
  // second clip counts as 3.4 and is reached from about 3.35 on.
  watch->length = roundAway(sound->ASource->length(), 1);
  watch->callback = std::move(callback);
  ChkHub = std::move(watch);
}

void AudioManager::StopChkHub() { ChkHub.reset(); }

void AudioManager::fixedUpdate() {
  if (!ChkHub) return;
  SoundClass& s = *ChkHub->sound;
  // The watch of a destroyed sound does not fire; it stays until it is replaced or StopChkHub() is
  // called.
  if (!s.ASource) return;
  if (roundAway(s.ASource->time(), 1) < ChkHub->length) return;
  // The callback is moved out and the watch cleared before the call, so the callback may set a new
  // watch through CheckingHub() without losing it.
  auto callback = std::move(ChkHub->callback);
  ChkHub.reset();
  if (callback) callback();
}

}  // namespace game
