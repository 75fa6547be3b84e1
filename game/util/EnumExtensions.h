#pragma once
// Enumerations by name. An enumeration takes part by giving its names in
// declaration order, its values counting from 0:
//
//   template <> struct game::util::EnumNames<Colour> {
//     static constexpr std::array<std::string_view, 3> names{"Red", "Green", "Blue"};
//   };
#include <cctype>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace game::util {

template <class E>
struct EnumNames;

namespace detail {
inline bool sameName(std::string_view a, std::string_view b, bool ignoreCase) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    const auto ca = static_cast<unsigned char>(a[i]);
    const auto cb = static_cast<unsigned char>(b[i]);
    if (ignoreCase ? std::tolower(ca) != std::tolower(cb) : ca != cb) return false;
  }
  return true;
}
}  // namespace detail

// True and the value of that name, or false and the default value.
template <class E>
bool TryParse(std::string_view text, bool ignoreCase, E& value) {
  const auto& names = EnumNames<E>::names;
  for (size_t i = 0; i < names.size(); ++i) {
    if (detail::sameName(names[i], text, ignoreCase)) {
      value = static_cast<E>(i);
      return true;
    }
  }
  value = E{};
  return false;
}

// The value of that name (case ignored unless asked otherwise); a name the
// enumeration lacks fails.
template <class E>
E Parse(std::string_view text, bool ignoreCase = true) {
  E value{};
  if (!TryParse(text, ignoreCase, value)) {
    throw std::invalid_argument("Requested value '" + std::string(text) + "' was not found.");
  }
  return value;
}

// The value of that name, case mattering unless asked.
template <class E>
E ToEnum(std::string_view text, bool ignoreCase = false) {
  return Parse<E>(text, ignoreCase);
}

// The next or previous value in declaration order, wrapping at either end.
template <class E>
E Next(E value) {
  const size_t count = EnumNames<E>::names.size();
  return static_cast<E>((static_cast<size_t>(value) + 1) % count);
}
template <class E>
E Previous(E value) {
  const size_t count = EnumNames<E>::names.size();
  return static_cast<E>((static_cast<size_t>(value) + count - 1) % count);
}

}  // namespace game::util
