#pragma once
// The peak memory of a step of the process, for the memory benchmarks:
// the growth of the peak resident size (VmHWM) over the resident size
// (VmRSS) before the step, on Linux.
#include <cstddef>
#include <cstring>
#include <fstream>
#include <string>

namespace bench {

// A field of /proc/self/status in bytes (0 when absent).
inline size_t statusField(const char* field) {
  std::ifstream status("/proc/self/status");
  std::string line;
  const size_t length = std::strlen(field);
  while (std::getline(status, line)) {
    if (line.compare(0, length, field) == 0 && line.size() > length && line[length] == ':') {
      return std::stoull(line.substr(length + 1)) * 1024;
    }
  }
  return 0;
}

// How far the peak resident size rose above the resident size at the
// start while `step` ran; false when the peak cannot be reset.
template <typename Step>
bool peakGrowth(Step&& step, double& bytes) {
  const size_t before = statusField("VmRSS");
  // Writing 5 resets the peak resident size to the current one.
  if (!(std::ofstream("/proc/self/clear_refs") << "5")) return false;
  step();
  bytes = static_cast<double>(statusField("VmHWM") - before);
  return true;
}

}  // namespace bench
