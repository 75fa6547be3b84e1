/*
 * Converts between walkthrough text and the int, float or text values of the store. Writing and
 * comparing pick the type differently: parsePrefValue goes by the form of the text, prefEquals by
 * the type already stored. So "3" is written as an int, yet it also equals a stored float 3 or a
 * stored text "3".
 */
#include "apps/player/PrefValue.h"

#include <charconv>
#include <cmath>

#include "engine/prefs/PrefsStore.h"

namespace player {

namespace {

template <class T>
std::optional<T> parseWhole(std::string_view text) {
  T value{};
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, value);
  // The number must use up the whole text: "12a" stops early and is refused, as are a leading
  // space or plus sign and a value out of range.
  if (ec != std::errc() || ptr != end || text.empty()) return std::nullopt;
  return value;
}

// Exact, with no tolerance. NaN is unequal to itself, so two NaNs need their own test.
bool sameFloat(float a, float b) { return a == b || (std::isnan(a) && std::isnan(b)); }

std::string floatText(float value) {
  char buffer[32];
  // Gives the shortest text that reads back as the same float, so 0.1f prints as 0.1.
  auto [ptr, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
  return ec == std::errc() ? std::string(buffer, ptr) : std::string("?");
}

}  // namespace

// "7" becomes an int and "7.0" a float. "1e5" has no point and "3000000000" overflows an int, so
// both stay text, as does "1.2.3".
PrefValue parsePrefValue(std::string_view text) {
  if (auto i = parseWhole<int>(text)) return *i;
  if (text.find('.') != std::string_view::npos) {
    if (auto f = parseWhole<float>(text)) return *f;
  }
  return std::string(text);
}

std::optional<PrefValue> storedPref(const engine::PrefsStore& prefs, std::string_view key) {
  return prefs.value(key);
}

void writePref(engine::PrefsStore& prefs, std::string_view key, const PrefValue& value) {
  if (const int* i = std::get_if<int>(&value)) {
    prefs.setInt(key, *i);
  } else if (const float* f = std::get_if<float>(&value)) {
    prefs.setFloat(key, *f);
  } else {
    prefs.setString(key, std::get<std::string>(value));
  }
}

bool prefEquals(const PrefValue& stored, std::string_view text) {
  if (const int* i = std::get_if<int>(&stored)) {
    // Text that is not a whole number is simply unequal: "3.0" does not match a stored int 3.
    auto parsed = parseWhole<int>(text);
    return parsed && *parsed == *i;
  }
  if (const float* f = std::get_if<float>(&stored)) {
    auto parsed = parseWhole<float>(text);
    return parsed && sameFloat(*parsed, *f);
  }
  return std::get<std::string>(stored) == text;
}

std::string describePref(const PrefValue& value) {
  if (const int* i = std::get_if<int>(&value)) return "int " + std::to_string(*i);
  if (const float* f = std::get_if<float>(&value)) return "float " + floatText(*f);
  return "text \"" + std::get<std::string>(value) + "\"";
}

}  // namespace player
