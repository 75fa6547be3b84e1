/*
 * Rasterises SVG text with SDL_image, cutting large pictures into bands that are drawn on several
 * threads. plan reads the root element through findRoot and settles the scale, the size and the
 * number of bands; bandText writes one document per band, load draws each, and rasteriseSvg copies
 * their rows into one surface. When the root cannot be read, the picture is small or a band comes
 * out wrong, the whole picture goes through load instead.
 */
#include "engine/render/SvgRaster.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "engine/render/SurfaceFormat.h"

namespace engine {

namespace {

// Pictures of fewer pixels than this are rasterised in one piece.
constexpr long kBandedFrom = 512L * 512L;
constexpr unsigned kMostBands = 4;

SDL_Surface* load(std::span<const uint8_t> svg, int width, int height) {
  SDL_RWops* rw = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
  if (!rw) return nullptr;
  SDL_Surface* surface = width > 0 || height > 0 ? IMG_LoadSizedSVG_RW(rw, width, height) : IMG_LoadSVG_RW(rw);
  // The loaders do not close the stream. It also reads svg in place, so the bytes have to last
  // until here.
  SDL_RWclose(rw);
  return toRgba(surface);
}

std::optional<double> number(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == ',')) text.remove_prefix(1);
  double value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // All of the text has to be a number: "100px", "50%" and an empty value give nothing, and the
  // picture is then rasterised in one piece.
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// The root element: where it lies in the text, its size and viewBox, and
// its other attributes as written.
struct Root {
  size_t begin = 0, end = 0;  // "<svg" up to and with its ">"
  double width = 0, height = 0;
  double view[4]{};
  std::string others;
};

std::optional<Root> findRoot(std::string_view text) {
  Root root;
  root.begin = text.find("<svg");
  if (root.begin == std::string_view::npos) return std::nullopt;
  size_t at = root.begin + 4;
  bool sized = false, high = false, viewed = false;
  while (at < text.size()) {
    while (at < text.size() && std::strchr(" \t\r\n", text[at])) ++at;
    if (at >= text.size()) return std::nullopt;
    // Tested only between attributes, so a ">" inside a quoted value does not end the tag.
    if (text[at] == '>') break;
    const size_t nameEnd = text.find('=', at);
    if (nameEnd == std::string_view::npos || nameEnd + 1 >= text.size()) return std::nullopt;
    const char quote = text[nameEnd + 1];
    if (quote != '"' && quote != '\'') return std::nullopt;
    const size_t valueEnd = text.find(quote, nameEnd + 2);
    if (valueEnd == std::string_view::npos) return std::nullopt;
    const std::string_view name = text.substr(at, nameEnd - at);
    const std::string_view value = text.substr(nameEnd + 2, valueEnd - nameEnd - 2);
    if (name == "width" || name == "height") {
      std::optional<double> v = number(value);
      if (!v || *v <= 0) return std::nullopt;
      (name == "width" ? root.width : root.height) = *v;
      (name == "width" ? sized : high) = true;
    } else if (name == "viewBox") {
      std::string_view rest = value;
      for (double& v : root.view) {
        while (!rest.empty() && (rest.front() == ' ' || rest.front() == ',')) rest.remove_prefix(1);
        const size_t cut = rest.find_first_of(" ,");
        std::optional<double> parsed = number(rest.substr(0, cut));
        if (!parsed) return std::nullopt;
        v = *parsed;
        rest = cut == std::string_view::npos ? std::string_view() : rest.substr(cut);
      }
      viewed = root.view[2] > 0 && root.view[3] > 0;
    } else if (name != "preserveAspectRatio") {
      // preserveAspectRatio is left out because bandText writes its own, and an attribute given
      // twice is not well-formed XML.
      root.others += ' ';
      root.others += text.substr(at, valueEnd + 1 - at);
    }
    at = valueEnd + 1;
  }
  if (at >= text.size() || !sized || !high || !viewed) return std::nullopt;
  root.end = at + 1;
  return root;
}

std::string written(double v) {
  char buffer[32];
  auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, v);
  return error == std::errc() ? std::string(buffer, end) : std::to_string(v);
}

struct Band {
  int top = 0, rows = 0;
  std::string svg;
  SDL_Surface* pixels = nullptr;
};

// The text of the picture seen through rows [top, top + rows) of its
// raster at `scale`.
std::string bandText(std::string_view text, const Root& root, double scale, int top, int rows) {
  // For a 1280 x 720 picture with viewBox "0 0 640 360" at scale 1.5 this is 720 * 1.5 / 360 = 3.
  // The band of 270 rows from row 270 then gets a viewBox that starts at 90 and is 90 high.
  const double perUnit = root.height * scale / root.view[3];  // pixels per user unit, down
  std::string tag = "<svg" + root.others + " width=\"" + written(root.width * scale) + "\" height=\"" +
                    std::to_string(rows) + "\" viewBox=\"" + written(root.view[0]) + ' ' +
                    written(root.view[1] + top / perUnit) + ' ' + written(root.view[2]) + ' ' +
                    written(rows / perUnit) + "\" preserveAspectRatio=\"none\">";
  // The rest of the document goes in unchanged, so gradients and other definitions are there for
  // each band.
  std::string out(text.substr(0, root.begin));
  out += tag;
  out += text.substr(root.end);
  return out;
}

// How the picture is cut: its root element, scale, size and bands (fewer
// than two: in one piece).
struct Plan {
  Root root;
  float scale = 1;
  int width = 0, height = 0;
  int bands = 1;
};

std::optional<Plan> plan(std::string_view text, int width, int height) {
  std::optional<Root> root = findRoot(text);
  // Banding needs the viewBox to fill the picture exactly (no letterbox).
  if (!root) return std::nullopt;
  const double across = root->width / root->view[2], down = root->height / root->view[3];
  // 1280 x 720 with a 640 x 360 viewBox gives 2 and 2 and passes; with 100 x 100 it gives 12.8 and
  // 7.2 and is not cut.
  if (std::fabs(across - down) > 1e-6 * across) return std::nullopt;
  Plan p{*root};
  // The size IMG_LoadSizedSVG_RW gives: scaled uniformly to fit.
  const auto w0 = static_cast<float>(root->width), h0 = static_cast<float>(root->height);
  if (width > 0 && height > 0) {
    // 1280 x 720 asked for at 1920 x 1200 takes the smaller of 1.5 and 1.67 and comes out as 1920
    // x 1080.
    p.scale = std::min(static_cast<float>(width) / w0, static_cast<float>(height) / h0);
  } else if (width > 0) {
    p.scale = static_cast<float>(width) / w0;
  } else if (height > 0) {
    p.scale = static_cast<float>(height) / h0;
  }
  p.width = static_cast<int>(std::ceil(w0 * p.scale));
  p.height = static_cast<int>(std::ceil(h0 * p.scale));
  const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
  if (static_cast<long>(p.width) * p.height >= kBandedFrom) {
    // Each band gets at least 64 rows: on eight cores 1920 x 1080 is cut in four, 2000 x 150 in
    // two.
    p.bands = static_cast<int>(std::min({kMostBands, cores, static_cast<unsigned>(std::max(1, p.height / 64))}));
  }
  return p;
}

}  // namespace

int svgBands(std::span<const uint8_t> svg, int width, int height) {
  std::optional<Plan> p = plan(std::string_view(reinterpret_cast<const char*>(svg.data()), svg.size()), width, height);
  // This is the planned count; it does not tell when rasteriseSvg falls back to one piece.
  return p ? p->bands : 1;
}

SDL_Surface* rasteriseSvgWhole(std::span<const uint8_t> svg, int width, int height) { return load(svg, width, height); }

SDL_Surface* rasteriseSvg(std::span<const uint8_t> svg, int width, int height) {
  const std::string_view text(reinterpret_cast<const char*>(svg.data()), svg.size());
  std::optional<Plan> p = plan(text, width, height);
  if (!p || p->bands < 2) return load(svg, width, height);
  const int w = p->width, h = p->height, count = p->bands;
  std::vector<Band> bands(static_cast<size_t>(count));
  for (int k = 0; k < count; ++k) {
    Band& band = bands[static_cast<size_t>(k)];
    band.top = h * k / count;
    // Each band ends where the next begins, whatever the division leaves over: 1081 rows in four
    // give 270, 270, 270 and 271.
    band.rows = h * (k + 1) / count - band.top;
    band.svg = bandText(text, p->root, p->scale, band.top, band.rows);
  }
  auto rasterise = [](Band& band) {
    band.pixels = load(std::span(reinterpret_cast<const uint8_t*>(band.svg.data()), band.svg.size()), 0, 0);
  };
  {
    // Leaving this block joins the workers, so the pixels below are read only once all are
    // written. bands keeps its size meanwhile, since the workers hold references into it.
    std::vector<std::jthread> workers;
    for (size_t k = 1; k < bands.size(); ++k) workers.emplace_back(rasterise, std::ref(bands[k]));
    rasterise(bands[0]);
  }

  SDL_Surface* out = nullptr;
  // The copy below relies on these sizes to stay inside both surfaces.
  const bool complete = std::all_of(bands.begin(), bands.end(), [&](const Band& b) {
    return b.pixels && b.pixels->w == w && b.pixels->h == b.rows;
  });
  if (complete) out = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
  // Runs without out as well, because the band surfaces still have to be freed.
  for (Band& band : bands) {
    if (out) {
      for (int y = 0; y < band.rows; ++y) {
        std::memcpy(static_cast<uint8_t*>(out->pixels) + static_cast<ptrdiff_t>(band.top + y) * out->pitch,
                    static_cast<const uint8_t*>(band.pixels->pixels) + static_cast<ptrdiff_t>(y) * band.pixels->pitch,
                    static_cast<size_t>(w) * 4);
      }
    }
    if (band.pixels) SDL_FreeSurface(band.pixels);
  }
  // A band that did not come out as planned: the whole picture at once.
  return out ? out : load(svg, width, height);
}

}  // namespace engine
