#pragma once
// Numbers read from JSON content into the engine's int and float fields.
// JSON numbers reach 1.7e308 and 2^64: a cast of one that the field cannot
// hold is undefined, so these refuse it and the caller logs its fault.
#include <nlohmann/json_fwd.hpp>
#include <optional>

namespace engine {

// The number as a float, when it is finite and within the float range.
std::optional<float> jsonFloat(const nlohmann::json& value);

// The number as an int, when it is whole and an int holds it.
std::optional<int> jsonInt(const nlohmann::json& value);

}  // namespace engine
