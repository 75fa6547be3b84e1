/*
 * Turns resource paths into shared, cached objects. The loaders follow one order: refuse a bad
 * path, ask the cache of that kind, find and read the file, decode it, and insert the result. Only
 * successes are inserted, so a failed load searches the disk and logs again on the next request.
 * Each kind has its own cache, so one path can name a text, a sprite and a template at once.
 */
#include "engine/resources/ResourceStore.h"

#include <algorithm>
#include <iterator>
#include <system_error>

#include "engine/audio/AudioBackend.h"
#include "engine/core/Log.h"
#include "engine/resources/AtlasReader.h"
#include "engine/resources/PictureHeader.h"
#include "engine/resources/ResourcePath.h"

namespace engine {

namespace {

constexpr std::string_view kChannel = "resources";

// Starts with a space and is empty without a referrer, so callers can append it to any message.
std::string suffix(std::string_view referencedFrom) {
  return referencedFrom.empty() ? std::string() : " (referenced from " + std::string(referencedFrom) + ")";
}

// The path with every link and "." or ".." resolved; as far as it exists
// when the rest does not.
std::filesystem::path resolved(const std::filesystem::path& path) {
  // The error code overload reports failure without throwing; the fallback then tidies the path as
  // text only and follows no links.
  std::error_code error;
  std::filesystem::path out = std::filesystem::weakly_canonical(path, error);
  return error ? path.lexically_normal() : out;
}

}  // namespace

// The second initializer reads root_, so root_ has to stay declared before canonicalRoot_ in the
// class.
ResourceStore::ResourceStore(std::filesystem::path root) : root_(std::move(root)), canonicalRoot_(resolved(root_)) {}
ResourceStore::~ResourceStore() = default;

void ResourceStore::setRoot(std::filesystem::path root) {
  root_ = std::move(root);
  // Must follow every change of root_, because insideRoot compares files against this path and
  // would refuse the new pack's files if it still held the old root.
  canonicalRoot_ = resolved(root_);
  // The caches are keyed by path alone, so an entry kept from the old root would answer for the
  // same path in the new one. The audio backend and picture decoder stay installed.
  texts_.clear();
  sprites_.clear();
  atlases_.clear();
  templates_.clear();
  clips_.clear();
}

bool ResourceStore::acceptPath(std::string_view path, ResourceKind kind) const {
  auto problem = resourcePathProblem(path);
  if (!problem) return true;
  Log::error(kChannel, "refused " + std::string(resourceKindName(kind)) + " path " + quoteResourcePath(path) + ": " +
                           *problem);
  return false;
}

bool ResourceStore::insideRoot(const std::filesystem::path& file) const {
  const std::filesystem::path target = resolved(file);
  // Compares whole path elements, not characters: with the root "/pack", the file "/pack2/a.png"
  // differs at the second element and is outside, though its text starts with the root's.
  auto [rootEnd, targetEnd] = std::mismatch(canonicalRoot_.begin(), canonicalRoot_.end(), target.begin(), target.end());
  // A root ending in "/" has an empty last element that the target lacks.
  return rootEnd == canonicalRoot_.end() || (std::next(rootEnd) == canonicalRoot_.end() && rootEnd->empty());
}

std::optional<ResourceStore::FoundFile> ResourceStore::find(std::string_view path, ResourceKind kind, bool* refused) {
  for (std::string_view extension : resourceExtensions(kind)) {
    FoundFile found;
    found.relative = std::string(path) + std::string(extension);
    found.file = root_ / found.relative;
    // Takes what follows the last dot, so ".png" gives "png" and ".atlas.json" gives "json".
    found.extension = std::string(extension.substr(extension.rfind('.') + 1));
    // Each extension tried counts as one access: a sprite found as .svg costs two here, and
    // reading it adds a third.
    ++fileSystemAccesses_;
    std::error_code error;
    // A directory, a missing file and a failed query all count as not found, and the next
    // extension is tried.
    if (!std::filesystem::is_regular_file(found.file, error)) continue;
    if (!insideRoot(found.file)) {
      Log::error(kChannel, "refused " + std::string(resourceKindName(kind)) + " path " + quoteResourcePath(path) +
                               ": the file " + found.relative + " is a link that leads out of the assets root");
      // A link out of the root ends the search: if "a.png" leads outside, "a.svg" is not tried.
      // The flag tells read that a line has been logged already.
      if (refused) *refused = true;
      return std::nullopt;
    }
    return found;
  }
  return std::nullopt;
}

std::optional<TextBuffer> ResourceStore::read(std::string_view path, ResourceKind kind, FoundFile& found,
                                              std::string_view referencedFrom) {
  bool refused = false;
  auto located = find(path, kind, &refused);
  if (!located) {
    // Without this test a refused link would also be reported as missing.
    if (refused) return std::nullopt;
    Log::error(kChannel, "missing " + std::string(resourceKindName(kind)) + " \"" + std::string(path) +
                             "\" (no " + std::string(resourceExtensionList(kind)) + " file below " +
                             root_.string() + ")" + suffix(referencedFrom));
    return std::nullopt;
  }
  // Filled in before the bytes are read, as the failure message below and the callers use its
  // relative name.
  found = std::move(*located);
  ++fileSystemAccesses_;
  std::string why;
  auto bytes = TextBuffer::readFile(found.file, why);
  if (!bytes) {
    Log::error(kChannel, "cannot read " + std::string(resourceKindName(kind)) + " \"" + std::string(path) +
                             "\" from " + found.relative + ": " + why + suffix(referencedFrom));
  }
  return bytes;
}

std::optional<std::filesystem::path> ResourceStore::locate(std::string_view path, ResourceKind kind) {
  // A refused path is logged here even though a missing file is not; fileProblem tests the path
  // first for that reason.
  if (!acceptPath(path, kind)) return std::nullopt;
  auto found = find(path, kind);
  if (!found) return std::nullopt;
  return found->file;
}

bool ResourceStore::exists(std::string_view path, ResourceKind kind) { return locate(path, kind).has_value(); }

// --- loaders ---

std::shared_ptr<const TextResource> ResourceStore::loadText(std::string_view path) {
  if (!acceptPath(path, ResourceKind::Text)) return nullptr;
  // A hit returns before any file access, so a file changed on disk is not seen until its entry
  // has been dropped.
  if (auto cached = texts_.find(path)) return cached;
  FoundFile found;
  auto bytes = read(path, ResourceKind::Text, found);
  if (!bytes) return nullptr;
  auto text = std::make_shared<TextResource>();
  text->path = std::string(path);
  text->file = found.relative;
  text->buffer = bytes->withoutByteOrderMark();
  texts_.insert(path, text);
  return text;
}

std::shared_ptr<PictureData> ResourceStore::decodePicture(std::string_view path, const FoundFile& found,
                                                          std::span<const uint8_t> bytes,
                                                          std::string_view referencedFrom) {
  std::shared_ptr<PictureData> picture =
      decoder_ ? decoder_(path, bytes, found.extension) : decodePictureHeader(path, bytes, found.extension);
  if (!picture) {
    Log::error(kChannel, "cannot decode sprite \"" + std::string(path) + "\" from " + found.relative +
                             (decoder_ ? "" : " (no picture decoder installed; the header gives no size)") +
                             suffix(referencedFrom));
  }
  return picture;
}

std::shared_ptr<const Sprite> ResourceStore::loadSprite(std::string_view path, std::string_view referencedFrom) {
  if (!acceptPath(path, ResourceKind::Sprite)) return nullptr;
  // A hit ignores referencedFrom, which only serves the log lines of a failed load.
  if (auto cached = sprites_.find(path)) return cached;
  FoundFile found;
  auto bytes = read(path, ResourceKind::Sprite, found, referencedFrom);
  if (!bytes) return nullptr;
  auto picture = decodePicture(path, found, bytes->bytes(), referencedFrom);
  if (!picture) return nullptr;
  auto sprite = std::make_shared<Sprite>();
  sprite->path = std::string(path);
  sprite->name = resourceName(path);
  // The region covers the whole picture and has to be computed before the next line moves the
  // pointer away; swapped, the two lines would read the size through null.
  sprite->region = Rect{0, 0, static_cast<float>(picture->width()), static_cast<float>(picture->height())};
  sprite->picture = std::move(picture);
  sprites_.insert(path, sprite);
  return sprite;
}

std::shared_ptr<const SpriteAtlas> ResourceStore::loadAtlas(std::string_view path) {
  if (!acceptPath(path, ResourceKind::Atlas)) return nullptr;
  if (auto cached = atlases_.find(path)) return cached;
  FoundFile found;
  auto bytes = read(path, ResourceKind::Atlas, found);
  if (!bytes) return nullptr;
  auto atlas = AtlasReader(*this, std::string(path), found.relative).read(bytes->text());
  // An atlas that cannot be read in full is not cached, so the next request parses the file again.
  if (!atlas) return nullptr;
  atlases_.insert(path, atlas);
  return atlas;
}

std::shared_ptr<const Sprite> ResourceStore::loadSpriteReference(std::string_view reference) {
  // Only the first "#" splits. "#cell" leaves an empty atlas path, which loadAtlas refuses;
  // "atlas#" looks up a sprite with an empty name.
  size_t hash = reference.find('#');
  if (hash == std::string_view::npos) return loadSprite(reference);
  std::string_view atlasPath = reference.substr(0, hash);
  std::string_view cell = reference.substr(hash + 1);
  auto atlas = loadAtlas(atlasPath);
  if (!atlas) return nullptr;
  auto sprite = atlas->find(cell);
  if (!sprite) {
    // Reports only the missing cell; a missing atlas file was logged inside loadAtlas.
    Log::error(kChannel, "atlas \"" + std::string(atlasPath) + "\" has no sprite named \"" + std::string(cell) + "\"");
  }
  return sprite;
}

std::shared_ptr<const Template> ResourceStore::loadTemplate(std::string_view path, std::string_view referencedFrom) {
  if (!acceptPath(path, ResourceKind::Template)) return nullptr;
  // Holders share one parsed template, const because a change would show in everything built from
  // it later.
  if (auto cached = templates_.find(path)) return cached;
  FoundFile found;
  auto bytes = read(path, ResourceKind::Template, found, referencedFrom);
  if (!bytes) return nullptr;
  auto parsed = Template::parse(std::string(path), found.relative, bytes->text());
  if (!parsed) return nullptr;
  templates_.insert(path, parsed);
  return parsed;
}

std::shared_ptr<AudioClip> ResourceStore::loadClip(std::string_view path) {
  if (!acceptPath(path, ResourceKind::Clip)) return nullptr;
  if (auto cached = clips_.find(path)) return cached;
  // Tested after the cache, so clips decoded earlier are still served without a backend, and
  // before read, so no file is opened in vain.
  if (!audio_) {
    Log::error(kChannel, "cannot load sound clip \"" + std::string(path) + "\": no audio backend");
    return nullptr;
  }
  FoundFile found;
  auto bytes = read(path, ResourceKind::Clip, found);
  if (!bytes) return nullptr;
  // The backend logs its own line when the bytes do not decode.
  auto clip = audio_->decode(std::string(path), bytes->bytes());
  if (!clip) return nullptr;
  clips_.insert(path, clip);
  return clip;
}

// --- release ---

size_t ResourceStore::releaseUnused() {
  // Atlas cells are sprites of their own (sharing only the picture data), so
  // no entry holds another and one pass over each cache is enough.
  return atlases_.releaseUnused() + templates_.releaseUnused() + texts_.releaseUnused() + sprites_.releaseUnused() +
         clips_.releaseUnused();
}

// Counts entries whether or not anyone else holds them, so it can stay above zero after
// releaseUnused.
size_t ResourceStore::cachedCount() const {
  return texts_.size() + sprites_.size() + atlases_.size() + templates_.size() + clips_.size();
}

}  // namespace engine
