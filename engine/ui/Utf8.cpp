/*
 * Converts between UTF-8 and code points and classifies characters for line breaking and width.
 * decodeUtf8 takes a length from the lead byte, gathers the continuation bytes and then checks the
 * result, putting U+FFFD in place of what it rejects. encodeUtf8 builds on appendUtf8, and
 * countCodePoints on decodeUtf8.
 */
#include "engine/ui/Utf8.h"

namespace engine {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

// The length of the sequence a lead byte starts, 0 for a byte that cannot
// start one.
int sequenceLength(unsigned char lead) {
  if (lead < 0x80) return 1;
  // 0xC0 and 0xC1 are left out because they could only start overlong two-byte forms, so the
  // overlong check in decodeUtf8 needs just lengths 3 and 4.
  if (lead >= 0xC2 && lead <= 0xDF) return 2;
  if (lead >= 0xE0 && lead <= 0xEF) return 3;
  if (lead >= 0xF0 && lead <= 0xF4) return 4;
  return 0;
}

}  // namespace

std::u32string decodeUtf8(std::string_view text) {
  std::u32string out;
  // Every step consumes at least one byte per code point, so the byte count is an upper bound.
  out.reserve(text.size());
  size_t i = 0;
  while (i < text.size()) {
    auto lead = static_cast<unsigned char>(text[i]);
    int length = sequenceLength(lead);
    // Tested before any continuation byte is read, which keeps the loop below inside the text.
    if (length == 0 || i + static_cast<size_t>(length) > text.size()) {
      out.push_back(kReplacement);
      ++i;
      continue;
    }
    if (length == 1) {
      out.push_back(lead);
      ++i;
      continue;
    }
    // Keeps the payload bits of the lead byte. For E3 81 82 the mask is 0x0F and cp starts at 3;
    // the next bytes make it 0xC1, then 0x3042.
    char32_t cp = lead & (0xFF >> (length + 1));
    bool valid = true;
    for (int k = 1; k < length; ++k) {
      auto next = static_cast<unsigned char>(text[i + static_cast<size_t>(k)]);
      if ((next & 0xC0) != 0x80) {
        valid = false;
        break;
      }
      cp = (cp << 6) | (next & 0x3F);
    }
    bool overlong = (length == 3 && cp < 0x800) || (length == 4 && cp < 0x10000);
    bool surrogate = cp >= 0xD800 && cp <= 0xDFFF;
    if (!valid || overlong || surrogate || cp > 0x10FFFF) {
      out.push_back(kReplacement);
      // Skips one byte, not the whole sequence, so E3 41 42 gives U+FFFD, then "A" and "B".
      ++i;
      continue;
    }
    out.push_back(cp);
    i += static_cast<size_t>(length);
  }
  return out;
}

void appendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out.push_back(static_cast<char>(cp));
  } else if (cp < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else if (cp < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  }
}

std::string encodeUtf8(std::u32string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char32_t cp : text) appendUtf8(out, cp);
  return out;
}

// Each rejected byte counts as one, matching what decodeUtf8 returns.
size_t countCodePoints(std::string_view text) { return decodeUtf8(text).size(); }

bool breaksAnywhere(char32_t cp) {
  return (cp >= 0x2E80 && cp <= 0x9FFF)     // CJK radicals, kana, ideographs
         || (cp >= 0xAC00 && cp <= 0xD7AF)  // Hangul syllables
         || (cp >= 0xF900 && cp <= 0xFAFF)  // compatibility ideographs
         || (cp >= 0xFF00 && cp <= 0xFFEF)  // full- and half-width forms
         || (cp >= 0x20000 && cp <= 0x2FFFF);
}

bool isWideCharacter(char32_t cp) {
  // Half-width forms still break anywhere but take a narrow advance.
  bool halfWidthForm = cp >= 0xFF61 && cp <= 0xFFDC;
  return breaksAnywhere(cp) && !halfWidthForm;
}

}  // namespace engine
