#pragma once
// Percent-encoding of texts that go into an address as data (a mail's
// subject and body): every byte of the UTF-8 text other than the unreserved
// characters A-Z, a-z, 0-9, "-", ".", "_" and "~" becomes "%XX" (upper-case
// hexadecimal), so that blanks, "&", "?", "#", line breaks and any script
// arrive intact.
#include <optional>
#include <string>
#include <string_view>

namespace game::util {

std::string escapeUriData(std::string_view text);
// The text an escaped one stands for; nothing when a "%" is not followed by
// two hexadecimal digits.
std::optional<std::string> unescapeUriData(std::string_view escaped);

}  // namespace game::util
