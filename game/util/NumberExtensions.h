#pragma once
// Number helpers: parity, mapping between ranges, percentages, digits and
// the numeric kinds.
#include <cmath>
#include <cstdint>
#include <string>
#include <type_traits>

namespace game::util {

constexpr bool IsEven(long long n) { return n % 2 == 0; }
constexpr bool IsOdd(long long n) { return n % 2 != 0; }

// v mapped linearly from a1...b1 to a2...b2; clamped to the target range
// (either direction) unless asked otherwise.
inline float MapToRange(float v, float a1, float b1, float a2, float b2, bool clamp = true) {
  const float mapped = a2 + (v - a1) * (b2 - a2) / (b1 - a1);
  if (!clamp) return mapped;
  const float low = std::fmin(a2, b2);
  const float high = std::fmax(a2, b2);
  return std::fmin(std::fmax(mapped, low), high);
}

// v * 100 rounded to the nearest whole number, halves to even.
inline int ToPercent(float v) { return static_cast<int>(std::nearbyint(static_cast<double>(v) * 100.0)); }

// The character's code - 48 ('7' -> 7).
constexpr int ToInt(char digit) { return static_cast<int>(digit) - 48; }

// True for signed 8-bit, signed and unsigned 16-, 32- and 64-bit whole
// numbers and the two floating-point kinds.
template <class T>
constexpr bool IsNumericExt() {
  using U = std::remove_cv_t<T>;
  return std::is_same_v<U, int8_t> || std::is_same_v<U, int16_t> || std::is_same_v<U, uint16_t> ||
         std::is_same_v<U, int32_t> || std::is_same_v<U, uint32_t> || std::is_same_v<U, int64_t> ||
         std::is_same_v<U, uint64_t> || std::is_same_v<U, float> || std::is_same_v<U, double>;
}

// The platform family the game reports itself as: store links and shares
// treat this build as the Android one.
inline std::string GetOSName() { return "Android"; }

}  // namespace game::util
