#pragma once
// The play-state logic every backend shares: the main voice and the one-shot
// voices of a source, their positions advanced by the frame time x pitch,
// ends, wraps and volumes. A backend derives from it and turns the voice
// hooks into output; positions never come from the output device.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"

namespace engine {

class TrackedAudioSource : public AudioSource {
 public:
  // The live sources of one backend, so that its update() reaches them. A
  // source adds itself on construction and removes itself on destruction;
  // the backend closes the list when it goes, which stops and detaches every
  // source that is left.
  class Registry {
   public:
    void add(TrackedAudioSource* source);
    void remove(TrackedAudioSource* source);
    void advanceAll(double dt);
    void close();
    bool closed() const { return closed_; }
    const std::vector<TrackedAudioSource*>& sources() const { return sources_; }

   private:
    std::vector<TrackedAudioSource*> sources_;  // not owned
    bool closed_ = false;
  };

  // What a voice is doing, as the null backend reports it.
  struct VoiceState {
    std::string clip;
    float volume;  // output volume (source volume x one-shot scale)
    bool loop;
    double time;   // position in seconds
  };

  explicit TrackedAudioSource(std::shared_ptr<Registry> registry);
  ~TrackedAudioSource() override;

  void setClip(std::shared_ptr<AudioClip> clip) override;
  std::shared_ptr<AudioClip> clip() const override { return clip_; }
  void setVolume(float volume) override;
  float volume() const override { return volume_; }
  void setLoop(bool loop) override { loop_ = loop; }
  bool loop() const override { return loop_; }
  void setPitch(float pitch) override;
  float pitch() const override { return pitch_; }
  void setTime(double seconds) override;
  double time() const override { return main_ ? main_->time : startTime_; }
  void play() override;
  void playOneShot(std::shared_ptr<AudioClip> clip, float volumeScale = 1) override;
  void stop() override;
  bool isPlaying() const override { return main_ || !oneShots_.empty(); }

  // Moves every voice on by dt x pitch. Called by the backend's update().
  void advance(double dt);
  // The voices playing now: the main voice first, then the one-shots.
  std::vector<VoiceState> voiceStates() const;

 protected:
  struct Voice {
    std::uint64_t id;  // unique within the source
    std::shared_ptr<AudioClip> clip;
    double time = 0;
    float scale = 1;  // one-shot volume scale; 1 for the main voice
  };

  // Output hooks, called only while the source is attached to a backend.
  // Started: begin output of `voice` at voice.time. Stopped: end its output
  // (on stop, on reaching its end, on a clip change). Wrapped: a looping
  // main voice went back to its start. Volume: its output volume changed.
  virtual void voiceStarted(const Voice& voice, bool loop, float outputVolume);
  virtual void voiceStopped(const Voice& voice);
  virtual void voiceWrapped(const Voice& voice);
  virtual void voiceVolumeChanged(const Voice& voice, float outputVolume);

  float outputVolume(const Voice& voice) const;

 private:
  bool attached() const { return registry_ && !registry_->closed(); }
  Voice startVoice(std::shared_ptr<AudioClip> clip, double at, float scale, bool loop);
  void stopVoice(const Voice& voice);
  void stopMain();
  void advanceMain(double step);
  void advanceOneShots(double step);

  std::shared_ptr<Registry> registry_;
  std::shared_ptr<AudioClip> clip_;
  float volume_ = 1;
  bool loop_ = false;
  float pitch_ = 1;
  double startTime_ = 0;  // where the next play() starts
  std::optional<Voice> main_;
  std::vector<Voice> oneShots_;
  std::uint64_t nextVoiceId_ = 1;
};

}  // namespace engine
