#pragma once
// The store of resources below the assets root. A resource is named by a
// path without extension ("CsvEng/TalkCommon", "bg/bg04/bg04", "SE/door");
// each kind searches its extensions in order (ResourceKind.h) and the first
// file that exists is loaded. Paths are case-sensitive and may not leave
// the root (ResourcePath.h); a refused path never reaches the file system.
//
// Loaded resources are shared and cached: loading the same path again
// returns the same object while it is cached, and releaseUnused() drops the
// entries nobody else holds any more. A missing or unreadable resource
// yields nullptr and one log line on the "resources" channel naming the path
// and the kind.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/resources/ResourceCache.h"
#include "engine/resources/ResourceKind.h"
#include "engine/resources/Sprite.h"
#include "engine/resources/SpriteAtlas.h"
#include "engine/resources/Template.h"
#include "engine/resources/TextResource.h"

namespace engine {

class AudioBackend;
class AudioClip;

class ResourceStore {
 public:
  explicit ResourceStore(std::filesystem::path root);
  ~ResourceStore();
  ResourceStore(const ResourceStore&) = delete;
  ResourceStore& operator=(const ResourceStore&) = delete;

  const std::filesystem::path& root() const { return root_; }
  // Points the store at another content pack; the cache is emptied (objects
  // already handed out stay valid with their holders).
  void setRoot(std::filesystem::path root);
  // Sound clips are decoded by the audio backend.
  void setAudioBackend(AudioBackend* audio) { audio_ = audio; }
  // Pictures are decoded by the render module's decoder. Until one is
  // installed (or after an empty one), the header reader of PictureHeader.h
  // gives sprites their size without pixels.
  void setPictureDecoder(PictureDecoder decoder) { decoder_ = std::move(decoder); }
  bool hasPictureDecoder() const { return static_cast<bool>(decoder_); }

  std::shared_ptr<const TextResource> loadText(std::string_view path);
  // The whole picture as one sprite named after the file ("bg04").
  // `referencedFrom`, when given, is added to the log line of a failure
  // (atlases and templates name the file and location that asked).
  std::shared_ptr<const Sprite> loadSprite(std::string_view path, std::string_view referencedFrom = {});
  std::shared_ptr<const SpriteAtlas> loadAtlas(std::string_view path);
  // "path" is a whole picture; "atlasPath#cell" is one sprite of an atlas.
  std::shared_ptr<const Sprite> loadSpriteReference(std::string_view reference);
  std::shared_ptr<const Template> loadTemplate(std::string_view path, std::string_view referencedFrom = {});
  std::shared_ptr<AudioClip> loadClip(std::string_view path);

  // Whether a file of that kind exists for the path (a refused path logs
  // and reads as absent).
  bool exists(std::string_view path, ResourceKind kind);
  // The file a load would read, or nothing; no log line for a missing file.
  std::optional<std::filesystem::path> locate(std::string_view path, ResourceKind kind);

  // Drops cached resources nobody else holds; returns how many.
  size_t releaseUnused();
  size_t cachedCount() const;
  // How many times the store asked the file system anything (probes and
  // reads), so that tests can tell a refused path never reached it.
  size_t fileSystemAccesses() const { return fileSystemAccesses_; }

 private:
  struct FoundFile {
    std::filesystem::path file;
    std::string relative;   // "CsvEng/TalkCommon.tsv", for logs
    std::string extension;  // without the dot: "tsv"
  };

  bool acceptPath(std::string_view path, ResourceKind kind) const;
  // The first file of the kind's extensions that exists. `refused` is set
  // (and logged) when that file leads out of the assets root.
  std::optional<FoundFile> find(std::string_view path, ResourceKind kind, bool* refused = nullptr);
  bool insideRoot(const std::filesystem::path& file) const;
  // Finds and reads the file, logging a missing or unreadable one.
  std::optional<TextBuffer> read(std::string_view path, ResourceKind kind, FoundFile& found,
                                           std::string_view referencedFrom = {});
  std::shared_ptr<PictureData> decodePicture(std::string_view path, const FoundFile& found,
                                             std::span<const uint8_t> bytes, std::string_view referencedFrom);

  std::filesystem::path root_;
  std::filesystem::path canonicalRoot_;  // the root with every link resolved
  AudioBackend* audio_ = nullptr;
  PictureDecoder decoder_;
  size_t fileSystemAccesses_ = 0;

  ResourceCache<const TextResource> texts_;
  ResourceCache<const Sprite> sprites_;
  ResourceCache<const SpriteAtlas> atlases_;
  ResourceCache<const Template> templates_;
  ResourceCache<AudioClip> clips_;
};

}  // namespace engine
