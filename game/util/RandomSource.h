#pragma once
// The pseudo-random generators of the list helpers and the array helpers:
// one each, made on first use and seeded with the clock's current
// millisecond plus the hash of the current thread, independent of each
// other and of the platform's own random source.
#include <random>

namespace game::util {

std::mt19937& listRandom();
std::mt19937& arrayRandom();
// A uniform whole number in [0, bound) from the platform's random source;
// 0 for a bound of 0 or less.
int platformRandomBelow(int bound);

}  // namespace game::util
