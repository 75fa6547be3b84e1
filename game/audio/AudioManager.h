#pragma once
// All sound of the game: music (BGM), effects (SE) and voices, registered
// once by name and then played, stopped, faded and destroyed by that name.
// A long-lived single object: the first manager becomes the instance and
// survives scene changes; a later one destroys its own object.
//
// Levels: a sound's output volume is DefaultVolume x level. Registration
// sets the level with the master volume squared (SE 0.128, BGM 0.096); plays
// and fades use the maximum level (SE 0.16, BGM 0.12); voices use 1.
// Fades are per-frame routines on game time; each sound has at most one
// tracked fade, and every play, stop or destroy cancels it first.
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/resources/ResourceNaming.h"
#include "game/audio/SoundClass.h"

namespace game {

struct SoundFade;

// A plain scene-component base of the audio manager.
class AudioMasterClass : public engine::Component {};

class AudioManager : public AudioMasterClass {
 public:
  AudioManager();
  ~AudioManager() override;

  static AudioManager* instance() { return AudioManagerInstance; }

  // Where the clip of a registered sound is read from: an effect's below
  // "SE/", music below "BGM/".
  static constexpr engine::ResourceNaming kEffectNaming{engine::NamedKind::Sound, "SE/"};
  static constexpr engine::ResourceNaming kMusicNaming{engine::NamedKind::Sound, "BGM/"};

  // --- fields ---
  std::string strBGMName;
  std::string strVoiceName;
  std::string CommonBGMName;
  float fBaseVolme_BGM = 0.15f;
  float fBaseVolme_SE = 0.2f;
  std::array<float, 2> fBasseVolmeS{0.15f, 0.2f};
  float fSEVolme = 0.8f;
  float fBGMVolme = 0.8f;
  std::vector<std::shared_ptr<SoundClass>> C_SoundClass;
  bool pPlayVoiceChangeVolumeFlg = true;
  bool NextVoice = false;
  std::string VoiceChangeBGM;
  bool FlgSoundDestroy = false;

  const std::string& PlayBGMName() const { return strBGMName; }
  void PlayBGMName(std::string name) { strBGMName = std::move(name); }
  const std::string& PlayVoiceName() const { return strVoiceName; }
  void PlayVoiceName(std::string name) { strVoiceName = std::move(name); }
  float Max_SE_Volme() const { return fSEVolme; }
  void Max_SE_Volme(float v) { fSEVolme = v; }
  float Max_BGM_Volme() const { return fBGMVolme; }
  void Max_BGM_Volme(float v) { fBGMVolme = v; }
  void Set_PlayVoiceChangeVolume(bool on) { pPlayVoiceChangeVolumeFlg = on; }

  // --- registration ---
  void SetSoundData(const std::string& name, enumSoundType type, float volume, bool loop, bool common);
  void _SetData_SE(const std::string& name, float volume = 1, bool loop = false, bool common = false);
  void _SetData_SE(const std::vector<std::string>& names, float volume = 1, bool loop = false, bool common = false);
  void _SetData_BGM(const std::string& name, float volume = 1, bool loop = true, bool common = false);
  void _SetData_BGM(const std::vector<std::string>& names, float volume = 1, bool loop = true, bool common = false);
  void _SetData_VOICE(const std::string& name, float volume = 1, bool loop = false, bool common = false);
  void _SetData_VOICE(const std::vector<std::string>& names, float volume = 1, bool loop = false,
                      bool common = false);
  void _SetData_Custom(enumSoundType type, const std::string& name, float volume = 1, bool loop = false,
                       bool common = false);
  void _SetData_Custom(enumSoundType type, const std::vector<std::string>& names, float volume = 1,
                       bool loop = false, bool common = false);
  void _SetData(const std::string& name, enumSoundType type, bool common, float volume, bool loop);

  // --- play and stop ---
  void _Play(const std::string& name, float fadeSeconds = 0, float position = 0);
  bool _Play_Check(const std::string& name, float fadeSeconds = 0);
  void _PlayWithDelay(const std::string& name, float delay);
  void _PlayBGM(const std::string& name, const std::string& skipName, float fadeSeconds, float volume);
  void _Stop(const std::string& name);
  void _Stop(const std::vector<std::string>& names);
  void _Stop(const std::string& name, float fadeSeconds, bool BGMFadeON);
  void _Stop(enumSoundType type, float fadeSeconds, bool BGMFadeON);
  void _StopBGM(float fadeSeconds);
  void _StopVoice(float fadeSeconds);
  void _ALLSoundStop(bool all);
  void _ALLSoundDestroy(bool all);
  void _Destroy(const std::string& name);
  void _Destroy(const std::vector<std::string>& names);
  void _Destroy(enumSoundType type);
  void PlayCommonBGM();
  void NotPlayCommonBGM();

  // --- queries and adjustments ---
  bool isPlaySound(const std::string& name) const;
  bool ReturnSoundDataCheck(const std::string& name) const;
  float ReturnSoundLength(const std::string& name) const;
  void SetAudioVolume(enumSoundType type, float factor);
  void SetAudioVolume(const std::string& name, float factor);
  void SetAudioDefultVolume(const std::string& name, float volume);
  void ChangeSoundLoopFlg(const std::string& name, bool loop);
  void ChangeSoundPitch(const std::string& name, float pitch);
  void ChangeSound_PlayPosition(const std::string& name, float seconds);
  void setVolumeDirect(float volume);
  float getVolumeDirect() const;
  float chkNowSettingBGMVolume(const std::string& name) const;
  void IE_PlayingChangeVolume(const std::string& name, float seconds, float amount);
  bool chkLoopBGM(const std::string& name) const;
  void CheckingHub(const std::string& name, std::function<void()> callback);
  void StopChkHub();
  void changePlayBaseVolme(enumSoundType type, float volume);
  void changePlayBaseVolmeReset();
  // The voice return: brings the BGM back after a voice stopped.
  void Invoke_PlayVoice_ChangeVolume();

  // The level a play or fade of this sound reaches, and the registration one.
  float maxLevel(const SoundClass& sound) const;
  float registrationLevel(enumSoundType type) const;
  // The registered sound of that name, or null.
  SoundClass* find(std::string_view name) const;

  std::string_view typeName() const override { return "AudioManager"; }
  // Also checks that the template's CommonBGMName names a clip.
  void awake() override;
  void update() override;
  void fixedUpdate() override;
  void onDestroy() override;

  // Forgets the instance (tests start each case without a manager).
  static void resetInstance() { AudioManagerInstance = nullptr; }

 private:
  static inline AudioManager* AudioManagerInstance = nullptr;

  int indexOf(std::string_view name) const;
  void play(const std::shared_ptr<SoundClass>& sound, float fadeSeconds, float position);
  void stop(const std::shared_ptr<SoundClass>& sound, float fadeSeconds, bool BGMFadeON);
  void destroySound(const std::shared_ptr<SoundClass>& sound, bool all);
  void cancelAllFades();
  void releaseUnused();
  void startFadeIn(const std::shared_ptr<SoundClass>& sound, float seconds);
  void startFadeOut(const std::shared_ptr<SoundClass>& sound, float seconds, bool destroyAfter);
  // One step of a routine; returns false when it has ended.
  bool stepFade(const std::shared_ptr<SoundClass>& sound, SoundFade& fade);
  bool stepLowering(const std::shared_ptr<SoundClass>& sound, SoundFade& fade);
  void voiceReturn();
  double frameTime() const;
  int64_t frame() const;

  struct Lowering {
    std::shared_ptr<SoundClass> sound;
    std::unique_ptr<SoundFade> fade;
  };
  std::vector<Lowering> lowerings_;
  struct EndWatch {
    std::shared_ptr<SoundClass> sound;
    double length = 0;
    std::function<void()> callback;
  };
  std::unique_ptr<EndWatch> ChkHub;
};

}  // namespace game
