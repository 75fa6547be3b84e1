#pragma once
// Iteration helpers over sequences, counts and maps. They visit in the
// sequence's own order (a map's in its key order) and fail with a
// std::invalid_argument naming what was wrong.
#include <algorithm>
#include <cstddef>
#include <functional>
#include <iterator>
#include <map>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

namespace game::util {

// f(item) for each item.
template <class Range, class F>
void Each(const Range& items, F&& f) {
  for (const auto& item : items) f(item);
}

// f(0), f(1), ... one per item.
template <class Range, class F>
void EachIndex(const Range& items, F&& f) {
  const size_t count = static_cast<size_t>(std::distance(std::begin(items), std::end(items)));
  for (size_t i = 0; i < count; ++i) f(i);
}

// f(item, index).
template <class Range, class F>
void EachWithIndex(const Range& items, F&& f) {
  size_t index = 0;
  for (const auto& item : items) f(item, index++);
}

// f(key, value) in the map's order.
template <class K, class V, class C, class F>
void Each(const std::map<K, V, C>& map, F&& f) {
  for (const auto& [key, value] : map) f(key, value);
}

// f(key, value, index) in the map's order.
template <class K, class V, class C, class F>
void EachWithIndex(const std::map<K, V, C>& map, F&& f) {
  size_t index = 0;
  for (const auto& [key, value] : map) f(key, value, index++);
}

// A two-dimensional array: f(row, column), rows outer, columns inner.
template <class T, class F>
void EachIndex2D(const std::vector<std::vector<T>>& grid, F&& f) {
  for (size_t row = 0; row < grid.size(); ++row) {
    for (size_t column = 0; column < grid[row].size(); ++column) f(row, column);
  }
}

// f(cell, row, column), rows outer, columns inner.
template <class T, class F>
void EachWithIndex2D(const std::vector<std::vector<T>>& grid, F&& f) {
  for (size_t row = 0; row < grid.size(); ++row) {
    for (size_t column = 0; column < grid[row].size(); ++column) f(grid[row][column], row, column);
  }
}

// f(a_i, b_i) until either sequence ends.
template <class A, class B, class F>
void Zip(const A& a, const B& b, F&& f) {
  auto ia = std::begin(a);
  auto ib = std::begin(b);
  for (; ia != std::end(a) && ib != std::end(b); ++ia, ++ib) f(*ia, *ib);
}

// Zip over two sequences that must be of one length; checked before f runs.
template <class A, class B, class F>
void InParallelWith(const A& a, const B& b, F&& f) {
  const auto countA = std::distance(std::begin(a), std::end(a));
  const auto countB = std::distance(std::begin(b), std::end(b));
  if (countA != countB) {
    throw std::invalid_argument(
        "Both IEnumerables must be the same length, iterable1: " + std::to_string(countA) + ", iterable2: " +
        std::to_string(countB));
  }
  Zip(a, b, std::forward<F>(f));
}

// The items for which the condition is false.
template <class T, class Condition>
std::vector<T> ExceptWhere(const std::vector<T>& items, Condition&& condition) {
  std::vector<T> kept;
  std::copy_if(items.begin(), items.end(), std::back_inserter(kept), [&](const T& item) { return !condition(item); });
  return kept;
}

template <class Range>
bool IsEmpty(const Range& items) {
  return std::begin(items) == std::end(items);
}
template <class Range>
bool IsNotEmpty(const Range& items) {
  return !IsEmpty(items);
}

// The same items with the same multiplicities, order ignored.
template <class T>
bool Contains(const std::vector<T>& a, const std::vector<T>& b) {
  return a.size() == b.size() && std::is_permutation(a.begin(), a.end(), b.begin());
}

namespace detail {
template <class T, class Key, class Better>
const T& bestBy(const std::vector<T>& items, Key&& key, Better&& better) {
  if (items.empty()) throw std::invalid_argument("Sequence contains no elements");
  auto best = items.begin();
  auto bestKey = key(*best);
  for (auto it = std::next(items.begin()); it != items.end(); ++it) {
    auto candidate = key(*it);
    // Strictly better only, so that ties keep the earlier item.
    if (better(candidate, bestKey)) {
      best = it;
      bestKey = std::move(candidate);
    }
  }
  return *best;
}
}  // namespace detail

// The first item with the largest key.
template <class T, class Key, class Compare = std::less<>>
const T& MaxBy(const std::vector<T>& items, Key&& key, Compare compare = {}) {
  return detail::bestBy(items, key, [&](const auto& a, const auto& b) { return compare(b, a); });
}
// The first item with the smallest key.
template <class T, class Key, class Compare = std::less<>>
const T& MinBy(const std::vector<T>& items, Key&& key, Compare compare = {}) {
  return detail::bestBy(items, key, [&](const auto& a, const auto& b) { return compare(a, b); });
}

// f(i) (or f()) for i = 0 ... n - 1.
template <class F>
void Times(int n, F&& f) {
  for (int i = 0; i < n; ++i) {
    if constexpr (std::is_invocable_v<F, int>) {
      f(i);
    } else {
      f();
    }
  }
}

// f(a), f(a + 1) ... f(b), inclusive.
template <class F>
void UpTo(int a, int b, F&& f) {
  for (int i = a; i <= b; ++i) f(i);
}
// f(a), f(a - 1) ... f(b), inclusive.
template <class F>
void DownTo(int a, int b, F&& f) {
  for (int i = a; i >= b; --i) f(i);
}

// Adds the entries of `other` whose keys are not present yet.
template <class K, class V, class C>
void AddRange(std::map<K, V, C>& map, const std::map<K, V, C>* other) {
  if (!other) throw std::invalid_argument("Collection is null");
  map.insert(other->begin(), other->end());
}

// Removes every entry for which condition(key, value) holds.
template <class K, class V, class C, class Condition>
void RemoveAll(std::map<K, V, C>& map, Condition&& condition) {
  std::erase_if(map, [&](const auto& entry) { return condition(entry.first, entry.second); });
}

}  // namespace game::util
