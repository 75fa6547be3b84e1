#pragma once
// The store of resources below the assets root. (Filled in by the resources
// module.)
#include <filesystem>

namespace engine {
class AudioBackend;

class ResourceStore {
 public:
  explicit ResourceStore(std::filesystem::path root);
  ~ResourceStore();
  const std::filesystem::path& root() const { return root_; }
  // Sound clips are decoded by the audio backend.
  void setAudioBackend(AudioBackend* audio) { audio_ = audio; }

 private:
  std::filesystem::path root_;
  AudioBackend* audio_ = nullptr;
};
}  // namespace engine
