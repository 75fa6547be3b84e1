// The iteration, list, weighted-choice, enumeration and cursor helpers:
// their visiting orders, edge cases and error messages.
#include <gtest/gtest.h>

#include <array>
#include <map>
#include <random>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "game/util/EnumExtensions.h"
#include "game/util/Iteration.h"
#include "game/util/ListExtensions.h"
#include "game/util/NavigationList.h"
#include "game/util/WeightedRandom.h"

namespace game::util {

// Small literal inputs go through the helpers, and the expected order, value or message is written
// out in full. Where a choice is random, the test passes in its own draw function or a generator
// with a fixed seed, so that the result can be repeated. Failures are compared as text through
// failureOf, which makes the wording of the messages part of what is checked. The weather
// enumeration exists for the parsing and stepping tests.
enum class Weather { Clear, Rain, Fog };
// The specialization has to stand outside the unnamed namespace below, because a template may only
// be specialized in a namespace that encloses it.
template <>
struct EnumNames<Weather> {
  // The names follow the order of the enumerators, so "Rain" at position 1 belongs to
  // Weather::Rain. A new enumerator needs its name at the same position.
  static constexpr std::array<std::string_view, 3> names{"Clear", "Rain", "Fog"};
};

namespace {

// Runs the callable and returns the message of the standard exception it throws. A call that
// throws nothing gives "(no failure)", so a missing exception shows up as a text mismatch.
template <class F>
std::string failureOf(F&& f) {
  try {
    f();
  } catch (const std::exception& e) {
    return e.what();
  }
  return "(no failure)";
}

TEST(Iteration, VisitsInOrderAndChecksLengthsFirst) {
  std::vector<std::string> seen;
  EachWithIndex(std::vector<std::string>{"a", "b"}, [&](const std::string& s, size_t i) { seen.push_back(s + std::to_string(i)); });
  // The map is written with y first but visited by sorted key, which gives x1 before y2.
  Each(std::map<std::string, int>{{"y", 2}, {"x", 1}}, [&](const std::string& k, int v) { seen.push_back(k + std::to_string(v)); });
  EachWithIndex2D(std::vector<std::vector<char>>{{'p', 'q'}, {'r'}},
                  [&](char c, size_t row, size_t column) { seen.push_back(c + std::to_string(row) + std::to_string(column)); });
  DownTo(2, 1, [&](int i) { seen.push_back(std::to_string(i)); });
  // Zip ends with the shorter input: the 3 has no partner and is dropped without an error, unlike
  // in InParallelWith below.
  Zip(std::vector<int>{1, 2, 3}, std::vector<char>{'a', 'b'}, [&](int n, char c) { seen.push_back(c + std::to_string(n)); });
  EXPECT_EQ(seen, (std::vector<std::string>{"a0", "b1", "x1", "y2", "p00", "q01", "r10", "2", "1", "a1", "b2"}));

  int calls = 0;
  EXPECT_EQ(failureOf([&] { InParallelWith(std::vector<int>{1, 2}, std::vector<int>{1, 2, 3}, [&](int, int) { ++calls; }); }),
            "Both IEnumerables must be the same length, iterable1: 2, iterable2: 3");
  // The lengths are compared before the first visit, so not even the two pairs that do match reach
  // the callback.
  EXPECT_EQ(calls, 0);
}

TEST(Iteration, MaxByAndMinByKeepTheFirstOfEqualKeysAndFailOnNone) {
  const std::vector<std::pair<std::string, int>> items{{"first", 5}, {"low", 1}, {"second", 5}, {"also low", 1}};
  const auto key = [](const auto& item) { return item.second; };
  EXPECT_EQ(MaxBy(items, key).first, "first");
  EXPECT_EQ(MinBy(items, key).first, "low");
  EXPECT_EQ(failureOf([&] { MaxBy(std::vector<int>{}, [](int v) { return v; }); }), "Sequence contains no elements");
}

TEST(Iteration, MapsAndMultisets) {
  std::map<std::string, int> map{{"a", 1}, {"b", 2}};
  const std::map<std::string, int> other{{"b", 20}, {"c", 30}};
  // Keys already in the map keep their value: b stays 2 although the other map has 20, and only c
  // is added.
  AddRange(map, &other);
  EXPECT_EQ(map, (std::map<std::string, int>{{"a", 1}, {"b", 2}, {"c", 30}}));
  EXPECT_EQ(failureOf([&] { AddRange(map, static_cast<const std::map<std::string, int>*>(nullptr)); }), "Collection is null");
  RemoveAll(map, [](const std::string&, int v) { return v >= 2; });
  EXPECT_EQ(map, (std::map<std::string, int>{{"a", 1}}));
  // Contains ignores order but counts duplicates. Two 2s are found in {1, 2, 2}, while the second
  // 1 asked for on the next line has no counterpart.
  EXPECT_TRUE(Contains(std::vector<int>{1, 2, 2}, std::vector<int>{2, 1, 2}));
  EXPECT_FALSE(Contains(std::vector<int>{1, 2, 2}, std::vector<int>{1, 1, 2}));
}

TEST(Lists, MovesInsertsAndNeighbours) {
  std::vector<char> items{'a', 'b', 'c', 'd'};
  // The target index is the element's place in the finished list: 'a' leaves index 0, 'b' and 'c'
  // close up, and 'a' ends at index 2.
  ShiftElement(items, 0, 2);
  EXPECT_EQ(items, (std::vector<char>{'b', 'c', 'a', 'd'}));
  ShiftElement(items, 3, 0);
  EXPECT_EQ(items, (std::vector<char>{'d', 'b', 'c', 'a'}));
  InsertOrAdd(items, 1, 'x');
  // An index past the end or below zero appends instead of failing, so 'z' and then 'y' land at
  // the back in call order.
  InsertOrAdd(items, 9, 'z');
  InsertOrAdd(items, -1, 'y');
  EXPECT_EQ(items, (std::vector<char>{'d', 'x', 'b', 'c', 'a', 'z', 'y'}));
  EXPECT_EQ(*ElementAfter(items, 'y', true), 'd');
  EXPECT_EQ(ElementAfter(items, 'y', false), nullptr);
  EXPECT_EQ(*ElementBefore(items, 'd', true), 'y');
  // RemoveAt returns a shortened copy and leaves the list alone. The next check depends on that:
  // index 5 is still 'z' in the seven elements, but would be 'y' if 'x' were gone.
  EXPECT_EQ(RemoveAt(items, 1), (std::vector<char>{'d', 'b', 'c', 'a', 'z', 'y'}));
  EXPECT_EQ(FromIndexToEnd(items, 5), (std::vector<char>{'z', 'y'}));
  EXPECT_EQ(IndexOf(items, 'q'), -1);
}

TEST(Lists, InPlaceOrderByIsASelectionSortByKey) {
  const auto order = [](std::vector<std::pair<int, char>> items) {
    InPlaceOrderBy(items, [](const auto& item) { return item.first; });
    std::string letters;
    for (const auto& item : items) letters += item.second;
    return letters;
  };
  // Each step swaps the first smallest remaining key into place: b with a, then d with a, then e
  // with c. The last swap puts 'c' behind 'a', so the equal 3s end in their old order only by the
  // course of the swaps.
  EXPECT_EQ(order({{3, 'a'}, {1, 'b'}, {3, 'c'}, {1, 'd'}, {2, 'e'}}), "bdeac");
  // The swap that brings 'c' forward moves 'a' behind the equal 'b'.
  EXPECT_EQ(order({{2, 'a'}, {2, 'b'}, {1, 'c'}}), "cba");
  EXPECT_EQ(order({}), "");
}

TEST(Lists, RandomPicksFollowTheirWeightsAndFailOnBadInput) {
  std::mt19937 generator(7);
  const std::vector<std::string> items{"a", "b", "c"};
  for (int i = 0; i < 200; ++i) EXPECT_EQ(RandomElement(items, {0, 0, 1}, generator), "c");
  int firsts = 0;
  for (int i = 0; i < 2000; ++i) firsts += RandomElement(std::vector<int>{0, 1}, {1, 1}, generator) == 0;
  // Equal weights should give about 1000 firsts in 2000 draws, with a standard deviation near 22.
  // A margin of 150 leaves ample room for chance but still catches a clear bias.
  EXPECT_GT(firsts, 850);
  EXPECT_LT(firsts, 1150);

  EXPECT_EQ(failureOf([&] { RandomElement(std::vector<int>{}); }), "Cannot retrieve a random value from an empty list");
  EXPECT_EQ(failureOf([&] { RandomElement(std::array<int, 0>{}); }), "Cannot retrieve a random value from an empty array");
  EXPECT_EQ(failureOf([&] { RandomElement(items, {1, 2}); }), "List of weights must be the same size as input list");
  EXPECT_EQ(failureOf([&] { RandomElement(std::array<int, 2>{1, 2}, std::array<float, 3>{1, 1, 1}); }),
            "array of weights must be the same size as input array");

  const std::vector<int> original{1, 2, 3, 4, 5};
  std::vector<int> shuffled = Shuffle(original, generator);
  EXPECT_EQ(original, (std::vector<int>{1, 2, 3, 4, 5}));
  // Only the content is compared, since the shuffled order depends on the generator.
  EXPECT_TRUE(Contains(shuffled, original));
}

TEST(WeightedRandom, DrawsWalkThePairsInOrder) {
  const std::vector<std::pair<std::string, int>> pairs{{"three", 3}, {"one", 1}};
  // The weights 3 and 1 divide the draws 0 to 3: 0, 1 and 2 fall to "three", and 3 falls to "one".
  for (int draw : {0, 1, 2}) EXPECT_EQ(GetWeightedRandom(pairs, [draw](int) { return draw; }), "three") << draw;
  EXPECT_EQ(GetWeightedRandom(pairs, [](int) { return 3; }), "one");
  const std::vector<std::pair<std::string, int>> zero{{"a", 0}, {"b", 0}, {"c", 0}};
  // When every weight is zero no pair has a share of the draws, and the last pair is the answer.
  EXPECT_EQ(GetWeightedRandom(zero, [](int) { return 0; }), "c");
  // Always drawing 0 takes the first remaining pair each time.
  EXPECT_EQ(GetListWeightedRandom(std::vector<std::pair<std::string, int>>{{"a", 1}, {"b", 5}, {"c", 2}},
                                  [](int) { return 0; }),
            (std::vector<std::string>{"a", "b", "c"}));
}

TEST(Enums, ParseByNameAndStepWithWrap) {
  EXPECT_EQ(Parse<Weather>("rain"), Weather::Rain);
  EXPECT_THROW(Parse<Weather>("rain", false), std::invalid_argument);
  EXPECT_THROW(ToEnum<Weather>("fog"), std::invalid_argument);
  EXPECT_EQ(ToEnum<Weather>("Fog"), Weather::Fog);
  Weather value = Weather::Fog;
  // A failed TryParse still writes its output. The value starts as Fog so that the reset to Clear,
  // the first enumerator, can be seen.
  EXPECT_FALSE(TryParse("Snow", true, value));
  EXPECT_EQ(value, Weather::Clear);
  EXPECT_EQ(Next(Weather::Fog), Weather::Clear);
  EXPECT_EQ(Previous(Weather::Clear), Weather::Fog);
}

TEST(NavigationList, TheCursorWrapsAndOnlyTheWriterCalls) {
  NavigationList<std::string> list({"one", "two", "three"});
  std::vector<std::string> told;
  list.ValueChangeDelegate = [&](const std::string& item) { told.push_back(item); };
  list.SetCurrentIndex(2);
  list.MoveNext();
  EXPECT_EQ(list.CurrentIndex(), 0);
  // Looking at the previous item wraps from index 0 to "three" but neither moves the cursor nor
  // calls the delegate, so only two calls are recorded.
  EXPECT_EQ(list.PreviousItem(), "three");
  EXPECT_EQ(told, (std::vector<std::string>{"three", "one"}));
  list.SetCurrentIndex(-1);
  EXPECT_EQ(list.CurrentIndex(), 2);
  // An index past the end goes to the first item rather than being reduced by the length: 7 modulo
  // 3 would be 1, which is "two".
  list.SetCurrentIndex(7);
  EXPECT_EQ(list.Current(), "one");
}

}  // namespace
}  // namespace game::util
