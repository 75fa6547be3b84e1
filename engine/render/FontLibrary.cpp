/*
 * Picks a regular and a bold face through fontconfig, opens them with SDL_ttf on demand and
 * measures text with them. The first query triggers start(), which runs once and settles whether a
 * real font is in use. Measuring then goes through font(), which returns either a font cached by
 * style or null. On null the metrics come from the fixed-advance fallback.
 */
#include "engine/render/FontLibrary.h"

#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <optional>

#include "engine/core/Log.h"

namespace engine {

namespace {

constexpr char32_t kHiragana = 0x3042;  // あ: a font for Japanese has it

struct FontMatch {
  std::string file;
  int index = 0;
  int weight = FC_WEIGHT_REGULAR;
  bool japanese = false;
};

// Asks fontconfig for the installed font closest to a pattern. The closest font can lack the
// requested family, language or weight, so the result carries the weight and the Japanese coverage
// actually found, for the callers to judge.
std::optional<FontMatch> matchFont(const char* pattern, bool bold) {
  FcPattern* wanted = FcNameParse(reinterpret_cast<const FcChar8*>(pattern));
  if (!wanted) return std::nullopt;
  if (bold) FcPatternAddInteger(wanted, FC_WEIGHT, FC_WEIGHT_BOLD);
  // Both substitutions must precede FcFontMatch: the first applies the configuration's rules, the
  // second fills in properties the pattern leaves unset.
  FcConfigSubstitute(nullptr, wanted, FcMatchPattern);
  FcDefaultSubstitute(wanted);
  FcResult result = FcResultNoMatch;
  FcPattern* match = FcFontMatch(nullptr, wanted, &result);
  FcPatternDestroy(wanted);
  if (!match) return std::nullopt;
  FontMatch out;
  FcChar8* file = nullptr;
  // The string belongs to the match, so it is copied before the pattern is destroyed.
  if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch && file) {
    out.file = reinterpret_cast<const char*>(file);
  }
  FcPatternGetInteger(match, FC_INDEX, 0, &out.index);
  FcPatternGetInteger(match, FC_WEIGHT, 0, &out.weight);
  FcCharSet* charset = nullptr;
  if (FcPatternGetCharSet(match, FC_CHARSET, 0, &charset) == FcResultMatch && charset) {
    out.japanese = FcCharSetHasChar(charset, kHiragana);
  }
  FcPatternDestroy(match);
  if (out.file.empty()) return std::nullopt;
  return out;
}

// The first face for Japanese text among the preferred patterns, else any
// sans face.
std::optional<FontMatch> findFace(bool bold) {
  // A pattern whose family is not installed still matches some other font, so a candidate is
  // accepted only when its character set really contains the test character.
  for (const char* pattern : {"Noto Sans CJK JP", ":lang=ja"}) {
    auto m = matchFont(pattern, bold);
    if (m && m->japanese) return m;
  }
  return matchFont("sans-serif", bold);
}

}  // namespace

FontLibrary& FontLibrary::shared() {
  static FontLibrary library;
  return library;
}

// Fonts are closed before TTF_Quit, which would pull the library from under them. Styles that
// failed to open are stored as null and skipped.
FontLibrary::~FontLibrary() {
  for (auto& [style, font] : fonts_) {
    if (font) TTF_CloseFont(font);
  }
  fonts_.clear();
  if (ttfStarted_) TTF_Quit();
}

void FontLibrary::start() {
  if (started_) return;
  // Set before any work, so a failed start is neither repeated nor logged again by later queries.
  started_ = true;
  if (TTF_Init() != 0) {
    Log::error("ui", std::string("text falls back to fixed-width measuring: SDL_ttf did not start: ") + TTF_GetError());
    return;
  }
  ttfStarted_ = true;
  auto regular = FcInit() ? findFace(false) : std::nullopt;
  if (!regular) {
    Log::error("ui", "text falls back to fixed-width measuring: fontconfig found no font");
    return;
  }
  regular_ = {regular->file, regular->index};
  auto bold = findFace(true);
  // The bold request can come back with a regular face. Only a weight of demibold or more counts;
  // otherwise bold_ stays empty and open() emboldens the regular face.
  if (bold && bold->weight >= FC_WEIGHT_DEMIBOLD) bold_ = {bold->file, bold->index};
  Log::info("ui", "font: " + regular_.file + " face " + std::to_string(regular_.index) +
                      (bold_.file.empty() ? "" : ", bold: " + bold_.file));
  // A font that cannot be opened at all counts as no font.
  if (!open(FontStyle{})) {
    Log::error("ui", "text falls back to fixed-width measuring: " + regular_.file + " cannot be opened: " + TTF_GetError());
    // An empty file name makes available() false, so font() returns null from now on and all
    // measuring uses the fallback.
    regular_ = {};
  }
}

bool FontLibrary::available() {
  start();
  return !regular_.file.empty();
}

const std::string& FontLibrary::fontFile() {
  start();
  return regular_.file;
}

// Opens a style on first request and remembers the result. A null is remembered too, so a style
// that fails is logged once and not tried again.
_TTF_Font* FontLibrary::open(const FontStyle& style) {
  auto it = fonts_.find(style);
  if (it != fonts_.end()) return it->second;
  bool boldFace = style.bold && !bold_.file.empty();
  const Face& face = boldFace ? bold_ : regular_;
  TTF_Font* font = TTF_OpenFontIndex(face.file.c_str(), style.size, face.index);
  if (font) {
    int synthetic = TTF_STYLE_NORMAL;
    // Emboldening is for the regular face only; a real bold face would be thickened twice.
    if (style.bold && !boldFace) synthetic |= TTF_STYLE_BOLD;
    if (style.italic) synthetic |= TTF_STYLE_ITALIC;
    TTF_SetFontStyle(font, synthetic);
    // Layout adds plain advances; drawing must not move glyphs by kerning.
    TTF_SetFontKerning(font, 0);
  } else {
    Log::warning("ui", "font " + face.file + " at size " + std::to_string(style.size) +
                           " cannot be opened: " + TTF_GetError());
  }
  fonts_[style] = font;
  return font;
}

_TTF_Font* FontLibrary::font(const FontStyle& style) {
  if (!available() || style.size <= 0) return nullptr;
  return open(style);
}

// Measures a character once per style and then answers from the cache. A line break takes no
// width.
float FontLibrary::advance(char32_t codePoint, const FontStyle& style) {
  if (codePoint == U'\n') return 0;
  TTF_Font* f = font(style);
  if (!f) return fallback_.advance(codePoint, style);
  auto& cache = advances_[style];
  auto it = cache.find(codePoint);
  if (it != cache.end()) return it->second;
  int minX = 0, maxX = 0, minY = 0, maxY = 0, adv = 0;
  float value = 0;
  if (TTF_GlyphMetrics32(f, static_cast<Uint32>(codePoint), &minX, &maxX, &minY, &maxY, &adv) == 0) {
    value = static_cast<float>(adv);
  } else {
    // A glyph SDL_ttf cannot measure gets the fixed advance, cached like a measured one.
    value = fallback_.advance(codePoint, style);
  }
  cache.emplace(codePoint, value);
  return value;
}

float FontLibrary::ascent(const FontStyle& style) {
  TTF_Font* f = font(style);
  return f ? static_cast<float>(TTF_FontAscent(f)) : fallback_.ascent(style);
}

float FontLibrary::height(const FontStyle& style) {
  TTF_Font* f = font(style);
  return f ? static_cast<float>(TTF_FontHeight(f)) : fallback_.height(style);
}

float FontLibrary::lineHeight(const FontStyle& style) {
  TTF_Font* f = font(style);
  return f ? static_cast<float>(TTF_FontLineSkip(f)) : fallback_.lineHeight(style);
}

FontMetrics& textMetrics() { return FontLibrary::shared(); }

}  // namespace engine
