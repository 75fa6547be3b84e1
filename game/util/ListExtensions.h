#pragma once
// List and array helpers: searches, copies, moves of one item, ordering,
// shuffles and random picks. A std::vector is a list; a std::array is an
// array (the two differ only in the words of their error messages). The
// random picks draw from the generator of their kind (RandomSource.h)
// unless a test hands them one.
#include <algorithm>
#include <array>
#include <cstddef>
#include <functional>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/util/RandomSource.h"

namespace game::util {

// First index whose item equals the target, else -1.
template <class Range, class T>
int IndexOf(const Range& items, const T& target) {
  int index = 0;
  for (const auto& item : items) {
    if (item == target) return index;
    ++index;
  }
  return -1;
}

// First index whose item meets the condition, else -1.
template <class Range, class Condition>
int FirstIndexMatch(const Range& items, Condition&& condition) {
  int index = 0;
  for (const auto& item : items) {
    if (condition(item)) return index;
    ++index;
  }
  return -1;
}

// The items from `start` to the end (none when start is past it).
template <class T>
std::vector<T> FromIndexToEnd(const std::vector<T>& items, size_t start) {
  if (start >= items.size()) return {};
  return std::vector<T>(items.begin() + static_cast<std::ptrdiff_t>(start), items.end());
}

// The item after `item`; past the last: the first with `wrap`, else none.
template <class T>
const T* ElementAfter(const std::vector<T>& items, const T& item, bool wrap) {
  const int index = IndexOf(items, item);
  if (index < 0) return nullptr;
  if (static_cast<size_t>(index) + 1 < items.size()) return &items[static_cast<size_t>(index) + 1];
  return wrap ? &items.front() : nullptr;
}

// The item before `item`; before the first: the last with `wrap`, else none.
template <class T>
const T* ElementBefore(const std::vector<T>& items, const T& item, bool wrap) {
  const int index = IndexOf(items, item);
  if (index < 0) return nullptr;
  if (index > 0) return &items[static_cast<size_t>(index) - 1];
  return wrap ? &items.back() : nullptr;
}

// Inserts at `index`, or appends when the index is outside 0 ... count - 1.
template <class T>
void InsertOrAdd(std::vector<T>& items, int index, T item) {
  if (index < 0 || static_cast<size_t>(index) >= items.size()) {
    items.push_back(std::move(item));
  } else {
    items.insert(items.begin() + index, std::move(item));
  }
}

// A new list one shorter, without the item at `index`.
template <class T>
std::vector<T> RemoveAt(const std::vector<T>& items, size_t index) {
  if (index >= items.size()) throw std::out_of_range("index is outside the list");
  std::vector<T> out;
  out.reserve(items.size() - 1);
  for (size_t i = 0; i < items.size(); ++i) {
    if (i != index) out.push_back(items[i]);
  }
  return out;
}

// Moves the item at `from` to `to`, shifting the items between by one.
template <class T>
void ShiftElement(std::vector<T>& items, size_t from, size_t to) {
  if (from == to) return;
  auto first = items.begin();
  if (from < to) {
    std::rotate(first + static_cast<std::ptrdiff_t>(from), first + static_cast<std::ptrdiff_t>(from) + 1,
                first + static_cast<std::ptrdiff_t>(to) + 1);
  } else {
    std::rotate(first + static_cast<std::ptrdiff_t>(to), first + static_cast<std::ptrdiff_t>(from),
                first + static_cast<std::ptrdiff_t>(from) + 1);
  }
}

template <class T>
std::vector<T>& Swap(std::vector<T>& items, size_t a, size_t b) {
  std::swap(items.at(a), items.at(b));
  return items;
}

// A new list of copies of the items.
template <class T>
std::vector<T> Clone(const std::vector<T>& items) {
  return items;
}

// Sorts the list itself by key, ascending, by selection: for each position
// the smallest remaining key (the first such) is swapped into it.
template <class T, class Key>
void InPlaceOrderBy(std::vector<T>& items, Key&& key) {
  if (items.size() < 2) return;
  for (size_t position = 0; position + 1 < items.size(); ++position) {
    size_t smallest = position;
    for (size_t i = position + 1; i < items.size(); ++i) {
      if (key(items[i]) < key(items[smallest])) smallest = i;
    }
    if (smallest != position) std::swap(items[position], items[smallest]);
  }
}

// For each position i, swaps item i with the item at a uniformly random
// position of the whole list.
template <class T, class Generator = std::mt19937>
void InPlaceShuffle(std::vector<T>& items, Generator& generator = listRandom()) {
  if (items.empty()) return;
  std::uniform_int_distribution<size_t> anywhere(0, items.size() - 1);
  for (size_t i = 0; i < items.size(); ++i) std::swap(items[i], items[anywhere(generator)]);
}

// The same on a new copy; the input stays unchanged.
template <class T, class Generator = std::mt19937>
std::vector<T> Shuffle(const std::vector<T>& items, Generator& generator = listRandom()) {
  std::vector<T> copy = items;
  InPlaceShuffle(copy, generator);
  return copy;
}

namespace detail {
// The first index whose running total of weights (single precision)
// reaches r = fraction * sum.
template <class Weights>
size_t weightedIndex(const Weights& weights, float fraction) {
  float sum = 0;
  for (float w : weights) sum += w;
  const float r = fraction * sum;
  float total = 0;
  for (size_t i = 0; i < weights.size(); ++i) {
    total += weights[i];
    if (r <= total) return i;
  }
  return weights.size() - 1;
}

template <class Generator>
float fractionOf(Generator& generator) {
  return std::uniform_real_distribution<float>(0.0f, 1.0f)(generator);
}
}  // namespace detail

template <class T, class Generator = std::mt19937>
const T& RandomElement(const std::vector<T>& items, Generator& generator = listRandom()) {
  if (items.empty()) throw std::invalid_argument("Cannot retrieve a random value from an empty list");
  return items[std::uniform_int_distribution<size_t>(0, items.size() - 1)(generator)];
}

template <class T, size_t N, class Generator = std::mt19937>
const T& RandomElement(const std::array<T, N>& items, Generator& generator = arrayRandom()) {
  if (items.empty()) throw std::invalid_argument("Cannot retrieve a random value from an empty array");
  return items[std::uniform_int_distribution<size_t>(0, N - 1)(generator)];
}

template <class T, class Generator = std::mt19937>
const T& RandomElement(const std::vector<T>& items, const std::vector<float>& weights,
                       Generator& generator = listRandom()) {
  if (items.empty()) throw std::invalid_argument("Cannot retrieve a random value from an empty list");
  if (weights.size() != items.size()) throw std::invalid_argument("List of weights must be the same size as input list");
  return items[detail::weightedIndex(weights, detail::fractionOf(generator))];
}

template <class T, size_t N, class Generator = std::mt19937>
const T& RandomElement(const std::array<T, N>& items, const std::array<float, N>& weights,
                       Generator& generator = arrayRandom()) {
  if (items.empty()) throw std::invalid_argument("Cannot retrieve a random value from an empty array");
  return items[detail::weightedIndex(weights, detail::fractionOf(generator))];
}

template <class T, size_t N, size_t M, class Generator = std::mt19937>
  requires(N != M)
const T& RandomElement(const std::array<T, N>&, const std::array<float, M>&, Generator& = arrayRandom()) {
  throw std::invalid_argument("array of weights must be the same size as input array");
}

// True when every flag is set (true for none).
template <class Range>
bool IsAllMissionComplete(const Range& flags) {
  return std::all_of(std::begin(flags), std::end(flags), [](bool flag) { return flag; });
}

}  // namespace game::util
