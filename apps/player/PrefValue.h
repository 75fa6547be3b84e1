#pragma once
// Typed values of the persistent store as walkthroughs write and compare
// them. A written text becomes an int when it is a whole number that fits 32
// bits, a float when it is a number with a '.', and a text otherwise.
// Comparisons follow the type the store holds for the key.
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace engine {
class PrefsStore;
}

namespace player {

using PrefValue = std::variant<int, float, std::string>;

PrefValue parsePrefValue(std::string_view text);
// The value and type the store holds for the key, or nullopt when absent.
std::optional<PrefValue> storedPref(const engine::PrefsStore& prefs, std::string_view key);
void writePref(engine::PrefsStore& prefs, std::string_view key, const PrefValue& value);
// Whether `text` read as the stored value's type equals it.
bool prefEquals(const PrefValue& stored, std::string_view text);
// "int 3", "float 0.5", "text \"abc\"".
std::string describePref(const PrefValue& value);

}  // namespace player
