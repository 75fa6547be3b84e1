/*
 * Checks static helpers for colour codes, rounding, UTF-8 text, object trees and templates made by
 * path. Cases on plain values run without a fixture, and those that need objects use a live engine
 * and inspect the tree afterwards. Bad input is expected to give a null pointer, an empty result
 * or unchanged text rather than an exception, and some of it also leaves a log entry that the
 * tests look for.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/app/ui/ExtendedObject.h"
#include "game/app/ui/MyDataLoad.h"
#include "game/app/ui/MyMethod.h"
#include "AppTestSupport.h"

using game::ExtendedObject;
using game::MyMethod;

namespace {

using MyMethodTest = game::testing_support::AppTest;

// Keeps the order of the input, so comparing names also checks the order in which a helper walked
// the tree. Null entries are not allowed, since each pointer is dereferenced.
std::vector<std::string> namesOf(const std::vector<engine::GameObject*>& objects) {
  std::vector<std::string> names;
  for (auto* o : objects) names.push_back(o->name());
  return names;
}

TEST(ColorRGBGet, ReadsCodesWithOrWithoutHashWhiteWhenEmptyNothingWhenUnreadable) {
  // The log history is static, so entries left by earlier tests could satisfy the checks below.
  engine::Log::clearHistory();
  EXPECT_EQ(MyMethod::ColorRGBGet("#FF0000"), engine::Color(1, 0, 0, 1));
  // Eight digits carry alpha in the last two: 80 in hexadecimal is 128. Lower case and a missing
  // hash are both accepted.
  EXPECT_EQ(MyMethod::ColorRGBGet("00ff0080"), engine::Color::rgba8(0, 255, 0, 128));
  EXPECT_EQ(MyMethod::ColorRGBGet(""), engine::Color::white());
  EXPECT_TRUE(engine::Log::contains("No ColorCode : Return default color >> "));
  engine::Log::setQuiet(true);
  // The z is not a hexadecimal digit. An empty optional, unlike the white given for an empty code,
  // lets the caller keep the colour it has.
  EXPECT_EQ(MyMethod::ColorRGBGet("b3b3bz"), std::nullopt);
  EXPECT_TRUE(engine::Log::contains("Don't Change ColorCode >> b3b3bz"));
  // "#" is added to every code without one, so colour names do not read.
  EXPECT_EQ(MyMethod::ColorRGBGet("red"), std::nullopt);
  // Quiet is static too and would stay on for whatever runs next in the same process.
  engine::Log::setQuiet(false);
}

TEST(ToHalfAdjust, RoundsHalfAwayFromZero) {
  EXPECT_DOUBLE_EQ(MyMethod::ToHalfAdjust(2.5, 0), 3);
  EXPECT_DOUBLE_EQ(MyMethod::ToHalfAdjust(-2.5, 0), -3);
  // 0.125 is exact in binary, so this is a true tie: 12.5 goes up to 13. Rounding to the even
  // digit would give 0.12 here, and 2 instead of 3 for 2.5.
  EXPECT_DOUBLE_EQ(MyMethod::ToHalfAdjust(0.125, 2), 0.13);
  EXPECT_DOUBLE_EQ(MyMethod::ToHalfAdjust(1.234, 1), 1.2);
}

TEST(TextHelpers, CountAndReplaceCharactersNotBytes) {
  EXPECT_EQ(MyMethod::StringBuilder("ab", 3), "ababab");
  EXPECT_EQ(MyMethod::StringBuilder("ab", 0), "");
  // The index counts characters: each kana takes three bytes, so a byte index of 1 would land
  // inside the first one. The text may shrink, as here, or grow, as in the next case.
  EXPECT_EQ(MyMethod::StringChangeArray("かきく", 1, U'X'), "かXく");
  EXPECT_EQ(MyMethod::StringChangeArray("abc", 0, U'の'), "のbc");
  // Index 3 is one past the last character, and such an index leaves the text unchanged.
  EXPECT_EQ(MyMethod::StringChangeArray("abc", 3, U'x'), "abc");
  EXPECT_EQ(MyMethod::CheckStrAryData("a@b@@c", U'@'), 3);
  EXPECT_EQ(MyMethod::CheckStrAryData("ののか", U'の'), 2);
}

TEST_F(MyMethodTest, TreeHelpersListChildrenAndPaths) {
  engine::GameObject* root = engine_.createObject("Root");
  engine::GameObject* a = engine_.createObject("A", root);
  engine::GameObject* hidden = engine_.createObject("Hidden", root);
  engine_.createObject("A1", a);
  engine_.createObject("H1", hidden);
  hidden->setActive(false);

  // H1 is active itself but sits under an inactive parent, so it is left out together with Hidden.
  EXPECT_EQ(namesOf(ExtendedObject::GetAllChilds(*root, false)), (std::vector<std::string>{"A", "A1"}));
  // The walk goes depth first, with a parent before its children: A1 comes before Hidden, although
  // Hidden is nearer to the root.
  EXPECT_EQ(namesOf(ExtendedObject::GetAllChilds(*root, true)), (std::vector<std::string>{"A", "A1", "Hidden", "H1"}));
  EXPECT_EQ(namesOf(ExtendedObject::GetChilds(*root)), (std::vector<std::string>{"A", "Hidden"}));
  // This helper lists the starting object as well, unlike GetAllChilds, which begins below it.
  EXPECT_EQ(namesOf(MyMethod::GetChildren(root, false)), (std::vector<std::string>{"Root", "A", "A1"}));
  EXPECT_TRUE(MyMethod::GetChildren(nullptr, true).empty());
  EXPECT_EQ(ExtendedObject::GetPathAllParent(*engine_.find("Root/A/A1")), "Root/A/A1");
  // The two path helpers differ only in the leading slash, so their results are not
  // interchangeable as keys.
  EXPECT_EQ(MyMethod::GetObjectPath(*engine_.find("Root/A/A1")), "/Root/A/A1");

  MyMethod::ctrlChild(*root, "Hidden", true);
  EXPECT_TRUE(hidden->activeSelf());
}

TEST_F(MyMethodTest, TagHelpersReachInactiveObjectsAndDestroyEmptiesSlots) {
  engine::GameObject* candle1 = engine_.createObject("c1");
  engine::GameObject* candle2 = engine_.createObject("c2");
  candle1->setTag("Rousoku");
  candle2->setTag("Rousoku");
  MyMethod::setOffTag("Rousoku");
  EXPECT_FALSE(candle1->activeSelf());
  EXPECT_FALSE(candle2->activeSelf());
  // Both objects are inactive now, so the search by tag has to include inactive ones for this call
  // to have an effect.
  MyMethod::setOnTag("Rousoku");
  EXPECT_TRUE(candle1->activeSelf() && candle2->activeSelf());
  MyMethod::setDestroyTag("Rousoku");
  EXPECT_TRUE(candle1->isDestroyed() && candle2->isDestroyed());

  // The null slot sits in the middle to show that the helper goes past it and still empties the
  // slot after it.
  std::vector<engine::Ref<engine::GameObject>> slots{engine_.createObject("x"), nullptr, engine_.createObject("y")};
  // The pointer is taken beforehand because the call empties the slots. It is read again before
  // another frame is stepped.
  engine::GameObject* x = slots[0].get();
  MyMethod::setDestroyObj(slots);
  EXPECT_TRUE(x->isDestroyed());
  for (const auto& slot : slots) EXPECT_TRUE(slot.empty());
}

TEST_F(MyMethodTest, SetParrentKeepsTheLocalPositionAtScaleOne) {
  engine::GameObject* parent = engine_.createObject("Parent");
  parent->setLocalPosition({200, 0, 0});
  engine::GameObject* child = engine_.createObject("Child");
  child->setLocalPosition({10, 20, 0});
  child->setLocalScale({3, 3, 3});
  MyMethod::setParrent(*child, *parent);
  EXPECT_EQ(child->parent(), parent);
  // The local position is kept, not the place in the world: keeping the world position under a
  // parent at x = 200 would have made it 10 - 200 = -190.
  EXPECT_EQ(child->localPosition(), engine::Vec3(10, 20, 0));
  EXPECT_EQ(child->localScale(), engine::Vec3(1, 1, 1));
  // Scale comes before position, and since both have the same type, a swapped call would still
  // compile.
  MyMethod::setParrent(*child, *parent, {2, 2, 1}, {5, 5, 0});
  EXPECT_EQ(child->localScale(), engine::Vec3(2, 2, 1));
  EXPECT_EQ(child->localPosition(), engine::Vec3(5, 5, 0));
}

TEST_F(MyMethodTest, TemplatesAreMadeByPathAndPlaced) {
  EXPECT_EQ(game::MyDataLoad::ResourcesLoad(""), nullptr);
  ASSERT_NE(game::MyDataLoad::ResourcesLoad("Templates/Card"), nullptr);

  engine::GameObject* loose = MyMethod::setInstantiate("Templates/Card");
  // An assertion rather than an expectation, so that a missing template ends the test before the
  // pointer is used.
  ASSERT_TRUE(loose);
  EXPECT_EQ(loose->name(), "Card(Clone)");
  EXPECT_EQ(loose->parent(), nullptr);

  engine::GameObject* panel = engine_.createObject("Panel");
  engine::GameObject* placed = MyMethod::InstantiateObjReturn("Templates/Card", *panel);
  ASSERT_TRUE(placed);
  EXPECT_EQ(placed->parent(), panel);
  EXPECT_EQ(placed->localPosition(), engine::Vec3(0, 0, 0));
  EXPECT_EQ(placed->localScale(), engine::Vec3(1, 1, 1));

  panel->setTag("Popup");
  // The second argument is a tag, not a path: the parent is whichever object carries it, which is
  // why the panel is tagged first.
  engine::GameObject* tagged = MyMethod::setObj("Templates/Card", "Popup");
  ASSERT_TRUE(tagged);
  EXPECT_EQ(tagged->parent(), panel);

  engine::Log::setQuiet(true);
  EXPECT_EQ(MyMethod::setInstantiate("Templates/Missing"), nullptr);
  // The template exists, so the null result comes from the unknown tag alone.
  EXPECT_EQ(MyMethod::setObj("Templates/Card", "NoSuchTag"), nullptr);
  EXPECT_TRUE(engine::Log::contains("no object with the tag \"NoSuchTag\""));
}

}  // namespace
