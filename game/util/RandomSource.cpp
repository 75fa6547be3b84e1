/*
 * Keeps each generator in a function-local static, so it is seeded once, on the first call, and
 * later calls continue the same sequence.
 */
#include "game/util/RandomSource.h"

#include <chrono>
#include <functional>
#include <thread>

namespace game::util {

namespace {
std::mt19937 seeded() {
  const auto now = std::chrono::system_clock::now().time_since_epoch();
  const auto millisecond = std::chrono::duration_cast<std::chrono::milliseconds>(now).count() % 1000;
  const size_t thread = std::hash<std::thread::id>{}(std::this_thread::get_id());
  return std::mt19937(static_cast<std::mt19937::result_type>(static_cast<size_t>(millisecond) + thread));
}
}  // namespace

std::mt19937& listRandom() {
  static std::mt19937 generator = seeded();
  return generator;
}

std::mt19937& arrayRandom() {
  static std::mt19937 generator = seeded();
  return generator;
}

int platformRandomBelow(int bound) {
  // Returns early because the distribution needs its lower limit not to exceed its upper one. Both
  // limits are inclusive: a bound of 6 yields 0 to 5.
  if (bound <= 0) return 0;
  static std::mt19937 generator{std::random_device{}()};
  return std::uniform_int_distribution<int>(0, bound - 1)(generator);
}

}  // namespace game::util
