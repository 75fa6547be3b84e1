/*
 * Measures from the font size alone: at size 14 a wide character advances 14, a line break 0 and
 * any other character 7.
 */
#include "engine/ui/TextMetrics.h"

#include "engine/ui/Utf8.h"

namespace engine {

float FixedAdvanceMetrics::advance(char32_t codePoint, const FontStyle& style) {
  float size = static_cast<float>(style.size);
  if (codePoint == U'\n') return 0;
  return isWideCharacter(codePoint) ? size : size / 2;
}

}  // namespace engine
