#pragma once
// The opened SDL2_mixer output (44100 Hz stereo) and its pool of mixing
// channels, one per playing voice. Shared by the backend, its sources and
// its clips, so the device stays open until the last of them is gone.
// SDL2_mixer has one output per process: open at most one device at a time.
#include <cstdint>
#include <vector>

namespace engine {

class SdlMixerDevice {
 public:
  // Opens the output; isOpen() tells whether that worked (a warning naming
  // the reason is logged when it did not).
  SdlMixerDevice();
  ~SdlMixerDevice();
  SdlMixerDevice(const SdlMixerDevice&) = delete;
  SdlMixerDevice& operator=(const SdlMixerDevice&) = delete;

  bool isOpen() const { return open_; }
  int rate() const { return rate_; }
  int bytesPerFrame() const { return bytesPerFrame_; }

  // Byte offset of the whole frame at `seconds` in a buffer of
  // `bufferBytes` bytes in the device format (at most the buffer's end).
  std::uint32_t frameOffset(double seconds, std::uint32_t bufferBytes) const;

  // A mixing channel for one voice, allocating more channels as needed.
  int acquireChannel();
  void releaseChannel(int channel);

 private:
  bool openOutput();

  bool sdlAudioStarted_ = false;
  bool open_ = false;
  int rate_ = 0;
  int bytesPerFrame_ = 0;
  int allocatedChannels_ = 0;
  std::vector<int> freeChannels_;
};

}  // namespace engine
