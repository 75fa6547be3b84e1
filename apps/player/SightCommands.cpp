// The walkthrough expectations of what a player sees of an object: the
// picture an Image shows, where the object stands on the canvas, the colour
// it is drawn in, its own switch, and how many objects answer to a path.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "apps/player/PointerAim.h"
#include "apps/player/WalkHelpers.h"
#include "apps/player/WalkNumbers.h"
#include "apps/player/Walkthrough.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/resources/Sprite.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"

namespace player {

namespace {

// --- pictures ---

// The name of the picture a sprite shows: the resource path of a whole
// picture ("Event/event01", also when it came through an atlas that lists
// pictures), or "atlas#cell" for a cell of a sheet.
std::string pictureName(const engine::Sprite& sprite) {
  const bool whole = sprite.picture && sprite.region.x == 0 && sprite.region.y == 0 &&
                     sprite.region.w == static_cast<float>(sprite.picture->width()) &&
                     sprite.region.h == static_cast<float>(sprite.picture->height());
  return whole ? sprite.path : sprite.path + "#" + sprite.name;
}

StepResult expectPicture(Walkthrough& w, const WalkCommand& c) {
  if (!hasEqualsSign(c)) return StepResult::fail("expected '=' after the path (usage: expect picture PATH = NAME)");
  engine::GameObject* o = w.find(c.arg(0));
  if (!o) return StepResult::fail("found no object at " + c.arg(0));
  auto* image = o->getComponent<engine::Image>();
  if (!image) return StepResult::fail("found no Image on " + o->path());
  const std::string& wanted = c.arg(2);
  const std::shared_ptr<const engine::Sprite> sprite = image->sprite();
  if (!sprite) {
    // A named picture that does not load draws nothing; no name at all is a
    // plain rectangle.
    if (!image->spritePath.empty()) {
      return StepResult::fail("found the picture " + inQuotes(image->spritePath) + ", which does not load");
    }
    return wanted.empty() ? StepResult::pass() : StepResult::fail("found no picture (a plain rectangle)");
  }
  // The name the template or the game gave ("atlas#cell") counts as well.
  const std::string shown = pictureName(*sprite);
  if (wanted == shown || wanted == image->spritePath) return StepResult::pass();
  std::string found = "found " + inQuotes(shown);
  if (image->spritePath != shown) found += " (named " + inQuotes(image->spritePath) + ")";
  return StepResult::fail(found);
}

// --- position ---

// Canvas coordinates compared to one decimal.
long tenths(float value) { return std::lround(static_cast<double>(value) * 10.0); }

StepResult expectPosition(Walkthrough& w, const WalkCommand& c) {
  const std::optional<float> x = parseWalkNumber<float>(c.arg(1));
  const std::optional<float> y = parseWalkNumber<float>(c.arg(2));
  if (!x || !y) return StepResult::fail("X and Y must be numbers, found " + inQuotes(c.arg(1)) + " " + inQuotes(c.arg(2)));
  engine::GameObject* o = w.find(c.arg(0));
  if (!o) return StepResult::fail("found no object at " + c.arg(0));
  const engine::Vec2 centre = centreOf(*o);
  if (tenths(centre.x) == tenths(*x) && tenths(centre.y) == tenths(*y)) return StepResult::pass();
  return StepResult::fail("found it at " + pointText(centre));
}

// --- colour ---

constexpr size_t kColourTextLength = 9;  // "#RRGGBBAA"

int channelByte(float value) { return static_cast<int>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f)); }

std::string colourText(const engine::Color& colour) {
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, "#%02X%02X%02X%02X", channelByte(colour.r), channelByte(colour.g),
                channelByte(colour.b), channelByte(colour.a));
  return buffer;
}

// The colour the Graphic is drawn in: its colour times the tint a control
// gives it, the alpha also times every alpha group above it.
engine::Color drawnColour(const engine::Graphic& graphic) {
  engine::Color colour = graphic.color() * graphic.tint();
  colour.a = graphic.effectiveAlpha();
  return colour;
}

StepResult expectColour(Walkthrough& w, const WalkCommand& c) {
  const std::string& text = c.arg(1);
  std::optional<engine::Color> wanted;
  if (text.size() == kColourTextLength && text.front() == '#') wanted = engine::parseHtmlColor(text);
  if (!wanted) return StepResult::fail("the colour is written #RRGGBBAA, found " + inQuotes(text));
  engine::GameObject* o = w.find(c.arg(0));
  if (!o) return StepResult::fail("found no object at " + c.arg(0));
  // An Image or a Label: the object's first Graphic.
  auto* graphic = o->getComponent<engine::Graphic>();
  if (!graphic) return StepResult::fail("found no Image or Label on " + o->path());
  const std::string drawn = colourText(drawnColour(*graphic));
  if (drawn == colourText(*wanted)) return StepResult::pass();
  std::string found = "found it drawn in " + drawn;
  if (const std::string own = colourText(graphic->color()); own != drawn) found += " (its own colour " + own + ")";
  return StepResult::fail(found);
}

// --- switches and counts ---

StepResult expectSelfSwitch(Walkthrough& w, const WalkCommand& c, bool wantedOn) {
  engine::GameObject* o = w.find(c.arg(0));
  if (!o) return StepResult::fail("found no object at " + c.arg(0));
  if (o->activeSelf() == wantedOn) return StepResult::pass();
  return StepResult::fail(std::string("found its own switch ") + (o->activeSelf() ? "on" : "off"));
}

// Every live object at the path, from the roots of every scene: at each
// step all children of that name, so duplicates are counted.
std::vector<engine::GameObject*> findAll(engine::Engine& e, std::string_view path) {
  std::vector<engine::GameObject*> at;
  bool fromRoots = true;
  while (!path.empty()) {
    const size_t slash = path.find('/');
    const std::string_view part = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    if (part.empty() || part == ".") continue;
    std::vector<engine::GameObject*> next;
    auto keep = [&next](engine::GameObject* o) {
      if (o && !o->isDestroyed() && std::find(next.begin(), next.end(), o) == next.end()) next.push_back(o);
    };
    if (fromRoots) {
      for (engine::GameObject* root : e.rootsInDrawOrder()) {
        if (root->name() == part) keep(root);
      }
    } else {
      for (engine::GameObject* o : at) {
        if (part == "..") {
          keep(o->parent());
          continue;
        }
        for (engine::GameObject* child : o->children()) {
          if (child->name() == part) keep(child);
        }
      }
    }
    fromRoots = false;
    at = std::move(next);
  }
  return at;
}

StepResult expectCount(Walkthrough& w, const WalkCommand& c) {
  const std::optional<int> wanted = parseWalkNumber<int>(c.arg(1));
  if (!wanted || *wanted < 0) return StepResult::fail("N must be a whole number >= 0, found " + inQuotes(c.arg(1)));
  const size_t found = findAll(w.engine(), c.arg(0)).size();
  if (found == static_cast<size_t>(*wanted)) return StepResult::pass();
  return StepResult::fail("found " + std::to_string(found) + " object" + (found == 1 ? "" : "s") + " at " + c.arg(0));
}

}  // namespace

void addSightCommands(Walkthrough& w) {
  w.addCommand("expect picture", expectPicture, takes(3, "expect picture PATH = NAME", true));
  w.addCommand("expect position", expectPosition, takes(3, "expect position PATH X Y", true));
  w.addCommand("expect colour", expectColour, takes(2, "expect colour PATH #RRGGBBAA", true));
  w.addCommand(
      "expect self-active", [](Walkthrough& walk, const WalkCommand& c) { return expectSelfSwitch(walk, c, true); },
      takes(1, "expect self-active PATH", true));
  w.addCommand(
      "expect self-inactive", [](Walkthrough& walk, const WalkCommand& c) { return expectSelfSwitch(walk, c, false); },
      takes(1, "expect self-inactive PATH", true));
  w.addCommand("expect count", expectCount, takes(2, "expect count PATH N", true));
}

}  // namespace player
