/*
 * Narrows a parsed JSON number only after proving that the target type can hold it; text, null and
 * other kinds yield nullopt.
 */
#include "engine/core/JsonNumbers.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>

namespace engine {

std::optional<float> jsonFloat(const nlohmann::json& value) {
  if (!value.is_number()) return std::nullopt;
  double d = value.get<double>();
  if (!std::isfinite(d) || std::fabs(d) > std::numeric_limits<float>::max()) return std::nullopt;
  return static_cast<float>(d);
}

std::optional<int> jsonInt(const nlohmann::json& value) {
  constexpr std::int64_t kMin = std::numeric_limits<int>::min();
  constexpr std::int64_t kMax = std::numeric_limits<int>::max();
  // Must come before the signed test: is_number_integer() also accepts unsigned values, and 2^64-1
  // read as int64 would become -1.
  if (value.is_number_unsigned()) {
    std::uint64_t v = value.get<std::uint64_t>();
    if (v > static_cast<std::uint64_t>(kMax)) return std::nullopt;
    return static_cast<int>(v);
  }
  if (value.is_number_integer()) {
    std::int64_t v = value.get<std::int64_t>();
    if (v < kMin || v > kMax) return std::nullopt;
    return static_cast<int>(v);
  }
  if (value.is_number_float()) {
    double d = value.get<double>();
    // 3.0 passes and 2.5 does not; NaN fails the floor comparison, infinities fail the range test.
    if (std::floor(d) != d || d < static_cast<double>(kMin) || d > static_cast<double>(kMax)) return std::nullopt;
    return static_cast<int>(d);
  }
  return std::nullopt;
}

}  // namespace engine
