#pragma once
// UTF-8 helpers for text layout: labels count and place code points, not
// bytes.
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The code points of a UTF-8 text. A malformed byte yields U+FFFD and
// decoding goes on with the next byte.
std::u32string decodeUtf8(std::string_view text);
void appendUtf8(std::string& out, char32_t codePoint);
std::string encodeUtf8(std::u32string_view text);
size_t countCodePoints(std::string_view text);

// Scripts written without spaces between words (kana, CJK ideographs, full
// width forms): a line may break between any two of them.
bool breaksAnywhere(char32_t codePoint);
// Characters drawn twice as wide as Latin letters by fixed-advance metrics.
bool isWideCharacter(char32_t codePoint);

}  // namespace engine
