#pragma once
// The cache of one kind of resource: path -> the shared object. The cache
// holds one reference itself, so a resource stays loaded until it is
// released, and release drops exactly the entries nobody else holds.
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

template <class T>
class ResourceCache {
 public:
  std::shared_ptr<T> find(std::string_view path) const {
    auto it = entries_.find(path);
    return it == entries_.end() ? nullptr : it->second;
  }
  void insert(std::string_view path, std::shared_ptr<T> resource) { entries_[std::string(path)] = std::move(resource); }
  // Drops the entries only the cache holds; returns how many.
  size_t releaseUnused() {
    size_t released = 0;
    for (auto it = entries_.begin(); it != entries_.end();) {
      if (it->second.use_count() == 1) {
        it = entries_.erase(it);
        ++released;
      } else {
        ++it;
      }
    }
    return released;
  }
  void clear() { entries_.clear(); }
  size_t size() const { return entries_.size(); }

 private:
  std::map<std::string, std::shared_ptr<T>, std::less<>> entries_;
};

}  // namespace engine
