#pragma once
// Weighted choice among key-weight pairs, in the pairs' order. The draw is
// a whole number in [0, total) (0 when the total is 0); by default it comes
// from the platform's random source, tests pass their own.
#include <functional>
#include <stdexcept>
#include <utility>
#include <vector>

#include "game/util/RandomSource.h"

namespace game::util {

using Draw = std::function<int(int total)>;

// One key, chosen with probability proportional to its weight. Walking the
// pairs with a running sum, each becomes the candidate while the draw is
// at least the sum before it; the walk stops at the first pair whose sum
// exceeds the draw. With all weights 0 the last pair is chosen.
template <class K>
K GetWeightedRandom(const std::vector<std::pair<K, int>>& pairs, const Draw& draw = platformRandomBelow) {
  if (pairs.empty()) throw std::invalid_argument("Cannot retrieve a random value from an empty list");
  int total = 0;
  for (const auto& [key, weight] : pairs) total += weight;
  const int b = total > 0 ? draw(total) : 0;
  int sum = 0;
  const K* candidate = &pairs.front().first;
  for (const auto& [key, weight] : pairs) {
    if (b >= sum) candidate = &key;
    sum += weight;
    if (b < sum) break;
  }
  return *candidate;
}

// Every key in a weighted random order: picks one from a copy of the pairs
// and removes it, until none is left.
template <class K>
std::vector<K> GetListWeightedRandom(std::vector<std::pair<K, int>> pairs, const Draw& draw = platformRandomBelow) {
  std::vector<K> order;
  while (!pairs.empty()) {
    K picked = GetWeightedRandom(pairs, draw);
    order.push_back(picked);
    for (auto it = pairs.begin(); it != pairs.end(); ++it) {
      if (it->first == picked) {
        pairs.erase(it);
        break;
      }
    }
  }
  return order;
}

}  // namespace game::util
