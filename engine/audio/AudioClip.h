#pragma once
// Decoded sound data under its resource name ("SE/door"), with its exact
// length in seconds (frames / sample rate of the file). Backends derive from
// it to carry their own sample data; the null backend uses it as it is.
#include <string>

namespace engine {

class AudioClip {
 public:
  AudioClip(std::string name, double length);
  virtual ~AudioClip();
  AudioClip(const AudioClip&) = delete;
  AudioClip& operator=(const AudioClip&) = delete;

  const std::string& name() const { return name_; }
  double length() const { return length_; }

 private:
  std::string name_;
  double length_;
};

}  // namespace engine
