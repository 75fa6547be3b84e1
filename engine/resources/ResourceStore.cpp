#include "engine/resources/ResourceStore.h"

namespace engine {
ResourceStore::ResourceStore(std::filesystem::path root) : root_(std::move(root)) {}
ResourceStore::~ResourceStore() = default;
}  // namespace engine
