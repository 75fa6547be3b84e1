/*
 * Exercises a centre that passes messages from posters to observers registered under an event
 * name. An observer is identified by its owner and a method name, not by its handler, and adding
 * and removing both work on that pair. Handlers append to a shared list, so the tests can check
 * order as well as the number of calls. Several cases change the observer list while a post is
 * still walking it.
 */
#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "game/app/ui/NotificationCenter.h"
#include "AppTestSupport.h"

using game::NotificationCenter;

namespace {

class NotificationCenterTest : public game::testing_support::AppTest {
 protected:
  NotificationCenter& center() { return *NotificationCenter::defaultCenter(); }
  // An observer owned by a fresh object, recording "<name>:<int data>".
  engine::GameObject* observe(const std::string& event, const std::string& name, std::string method = "On") {
    engine::GameObject* owner = engine_.createObject(name);
    center().AddObserver(event, owner, std::move(method), [this, name](const std::any& data) {
      // The cast throws unless the posted value is exactly an int, so the tests that use this
      // observer post plain integers.
      heard.push_back(name + ":" + std::to_string(std::any_cast<int>(data)));
    });
    return owner;
  }

  std::vector<std::string> heard;
};

TEST_F(NotificationCenterTest, PostsFromTheLastAddedToTheFirstAndAddsEachObserverOnce) {
  engine::GameObject* a = observe("open", "a");
  observe("open", "b");
  // Same event, owner and method as the first call, so the new handler is dropped even though it
  // differs. It would fail the test if it ever ran.
  center().AddObserver("open", a, "On", [](const std::any&) { FAIL() << "added twice"; });
  observe("close", "c");
  center().PostNotification("open", 5);
  EXPECT_EQ(heard, (std::vector<std::string>{"b:5", "a:5"}));
  center().PostNotification("nothing", 1);
  EXPECT_EQ(heard.size(), 2u);
}

TEST_F(NotificationCenterTest, AHandlerRemovingItselfDuringTheWalkLeavesTheOthersCalled) {
  observe("tick", "first");
  engine::GameObject* self = engine_.createObject("self");
  center().AddObserver("tick", self, "On", [this, self](const std::any&) {
    heard.push_back("self");
    // The walk goes from last to first, so taking out the current entry of an indexed list moves
    // only entries already visited, and "first" is still reached.
    center().RemoveObserver("tick", self, "On");
  });
  observe("tick", "last");
  center().PostNotification("tick", 1);
  EXPECT_EQ(heard, (std::vector<std::string>{"last:1", "self", "first:1"}));
  heard.clear();
  center().PostNotification("tick", 2);
  // The second post shows that the removal lasted beyond the walk in which it was made.
  EXPECT_EQ(heard, (std::vector<std::string>{"last:2", "first:2"}));
}

TEST_F(NotificationCenterTest, AnObserverRemovedByAnotherDuringTheWalkIsNotCalled) {
  // Must be added before the remover: the later observer is called first and so gets the chance to
  // remove this one ahead of its turn.
  engine::GameObject* early = observe("tick", "early");
  engine::GameObject* remover = engine_.createObject("remover");
  center().AddObserver("tick", remover, "On", [this, early](const std::any&) {
    center().RemoveObserver(early, "On");
  });
  center().PostNotification("tick", 1);
  EXPECT_TRUE(heard.empty());
  // The one left is the remover itself.
  EXPECT_EQ(center().ObserverCount("tick"), 1u);
}

TEST_F(NotificationCenterTest, ObserversOfDestroyedOwnersAreDroppedWhenMet) {
  observe("tick", "kept");
  engine::GameObject* gone = observe("tick", "gone");
  gone->destroy();
  engine_.step(game::testing_support::kFrame);
  center().PostNotification("tick", 3);
  EXPECT_EQ(heard, std::vector<std::string>{"kept:3"});
  // The dead owner's entry was met during the post and taken out there, leaving only "kept".
  EXPECT_EQ(center().ObserverCount("tick"), 1u);
}

TEST_F(NotificationCenterTest, RemovalDropsEmptiedListsAndEmptyNamesAreIgnored) {
  engine::GameObject* a = observe("x", "a");
  observe("y", "a2");
  // Puts the same owner under a second event, so the removal without an event name has to go
  // through both lists.
  center().AddObserver("y", a, "On", [](const std::any&) {});
  center().AddObserver("", a, "On", [](const std::any&) {});
  EXPECT_EQ(center().ObserverCount(""), 0u);
  center().RemoveObserver(a, "On");
  EXPECT_EQ(center().ObserverCount("x"), 0u);
  // The observer "a2" uses the same method name but has another owner, so it stays.
  EXPECT_EQ(center().ObserverCount("y"), 1u);
  center().RemoveAllObservers();
  EXPECT_EQ(center().ObserverCount("y"), 0u);
}

TEST_F(NotificationCenterTest, TheCenterIsSingleAndPersistent) {
  NotificationCenter* first = NotificationCenter::defaultCenter();
  ASSERT_TRUE(first);
  EXPECT_TRUE(first->gameObject().scene()->persistent());
  engine::GameObject* other = engine_.createObject("Other");
  other->addComponent<NotificationCenter>();
  // The newcomer's object is marked destroyed while the component is being added, before any frame
  // has run.
  EXPECT_TRUE(other->isDestroyed());
  EXPECT_EQ(NotificationCenter::defaultCenter(), first);
}

}  // namespace
