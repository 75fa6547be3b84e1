// The interface widgets: progress bars, the paged carousel's wrap, moves and
// drags, the overflow rule of the scroll view controller, the size fitter,
// the safe-area panel, the picture group and the drag helpers.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/InputSystem.h"
#include "engine/input/PointerEvent.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollList.h"
#include "engine/ui/Slider.h"
#include "game/effects/widgets/DragHelpers.h"
#include "game/effects/widgets/EndlessPageList.h"
#include "game/effects/widgets/ParentSizeFitter.h"
#include "game/effects/widgets/ProgressBar.h"
#include "game/effects/widgets/ProgressBarSpriteMask.h"
#include "game/effects/widgets/SafeAreaPadding.h"
#include "game/effects/widgets/ScrollViewController.h"
#include "game/effects/widgets/UI_InfiniteScrollSnap.h"
#include "game/effects/widgets/uGUI_ImageGroup.h"

namespace game {
namespace {

// Drives each widget on a live engine whose clock moves only when a test steps it, so an
// animation's outcome depends on a frame count and not on real time. A test builds a small object
// tree, wires the widget's fields by hand, calls the widget or sends pointer input, then steps
// frames where the result needs time. The carousel tests share one prepared view, and the scroll
// view test counts hook calls through a subclass. Expected values are worked out from the sizes
// and offsets set in the code, so changing one of those means recalculating the checks.
constexpr double kFrame = 1.0 / 60;

// GoogleTest constructs a new fixture for every test, so no object or widget state carries over
// from one test to the next.
class WidgetTest : public ::testing::Test {
 protected:
  WidgetTest() : engine_(std::make_unique<engine::Engine>()) {}
  engine::GameObject* object(const std::string& name, engine::GameObject* parent = nullptr, engine::Vec2 size = {100, 20}) {
    engine::GameObject* made = engine_->createObject(name, parent);
    made->setSize(size);
    return made;
  }
  void frames(int n) { engine_->stepFrames(n, kFrame); }
  std::unique_ptr<engine::Engine> engine_;
};

TEST_F(WidgetTest, ProgressBarWidthTextAndSliderHandle) {
  engine::GameObject* bar = object("Bar");
  engine::GameObject* back = object("Back", bar, {200, 20});
  engine::GameObject* front = object("Front", bar, {200, 20});
  engine::GameObject* text = object("Text", bar);
  text->addComponent<engine::Label>();
  ProgressBar* progress = bar->addComponent<ProgressBar>();
  progress->background = back;
  progress->foreground = front;
  progress->percentText = text;
  frames(1);
  // 0.125 of the 200-wide background gives a front 25 wide, with the height left at 20. The text
  // for 12.5 percent is expected as 12, not 13.
  progress->SetProgress(0.125f);
  EXPECT_FLOAT_EQ(front->size().x, 25);
  EXPECT_FLOAT_EQ(front->size().y, 20);
  EXPECT_EQ(text->getComponent<engine::Label>()->text(), "12%");

  engine::GameObject* sliderObject = object("Slider", bar);
  engine::Slider* slider = sliderObject->addComponent<engine::Slider>();
  engine::GameObject* handle = object("Handle", sliderObject);
  slider->handleRect = handle;
  progress->slider = sliderObject;
  // Starts outside the 0 to 1 range, so a callback that never ran cannot pass for a reported
  // value.
  float released = -1;
  progress->OnDragProcessBar = [&](float v) { released = v; };
  // Zero progress hides the handle altogether, and the next non-zero value has to bring it back.
  progress->SetProgress(0);
  EXPECT_FALSE(handle->activeSelf());
  progress->SetProgress(0.5f);
  EXPECT_TRUE(handle->activeSelf());
  EXPECT_FLOAT_EQ(slider->value(), 0.5f);
  // Held: the player's thumb wins over the bar's progress.
  progress->SliderOnPointDown();
  // While held, 0.9 must not reach the slider. The release below therefore reports the slider's
  // own 0.5 and not the last progress set.
  progress->SetProgress(0.9f);
  EXPECT_FLOAT_EQ(slider->value(), 0.5f);
  progress->SliderOnPointUp();
  EXPECT_FLOAT_EQ(released, 0.5f);
}

// Unlike the test above, this one never calls the bar's press and release methods itself: the
// pointer goes through the input system, so the link from slider to bar is tested too.
TEST_F(WidgetTest, PressingTheBarsSliderHoldsItAndReleasingReportsTheValue) {
  engine::GameObject* bar = object("Bar");
  engine::GameObject* sliderObject = object("Slider", bar, {400, 40});
  sliderObject->addComponent<engine::Image>();
  engine::Slider* slider = sliderObject->addComponent<engine::Slider>();
  // Its fields set before it wakes, as a template sets them.
  bar->setActive(false);
  ProgressBar* progress = bar->addComponent<ProgressBar>();
  progress->slider = sliderObject;
  bar->setActive(true);
  float released = -1;
  progress->OnDragProcessBar = [&](float v) { released = v; };
  frames(1);

  // The slider is 400 wide and centred on x = 640, so it runs from 440 to 840. A press at 740 is
  // 300 of 400 along, which gives the 0.75 expected below.
  engine_->input().pointerDown({640 + 100, 360});  // three quarters along
  frames(1);
  EXPECT_TRUE(progress->held());
  progress->SetProgress(0.1f);
  EXPECT_FLOAT_EQ(slider->value(), 0.75f);
  engine_->input().pointerUp({640 + 100, 360});
  frames(1);
  EXPECT_FALSE(progress->held());
  EXPECT_FLOAT_EQ(released, 0.75f);
}

TEST_F(WidgetTest, SpriteMaskBarScalesAndHides) {
  engine::GameObject* bar = object("Bar");
  engine::GameObject* front = object("Front", bar);
  engine::GameObject* back = object("Back", bar);
  front->addComponent<engine::Image>();
  back->addComponent<engine::Image>()->setColor({0.2f, 0.3f, 0.4f, 1});
  ProgressBarSpriteMask* progress = bar->addComponent<ProgressBarSpriteMask>();
  progress->foreground = front;
  progress->background = back;
  progress->SetProgress(0.25f);
  EXPECT_FLOAT_EQ(front->localScale().x, 0.25f);
  // Hiding replaces the whole colour with transparent white, so the tint set above is not kept.
  progress->DisableBar();
  EXPECT_EQ(back->getComponent<engine::Image>()->color(), engine::Color(1, 1, 1, 0));
  progress->EnableBar();
  // The cast cuts off any part of a frame, so two extra frames make sure the fade has run its full
  // time before alpha is checked.
  frames(static_cast<int>(ProgressBarSpriteMask::kFadeSeconds / kFrame) + 2);
  EXPECT_FLOAT_EQ(back->getComponent<engine::Image>()->color().a, 1);
}

// Five pages in a 500-wide content sit behind a 100-wide view, so one page width fills the view
// and page n is shown when the content stands at x = -100 * n.
class CarouselTest : public WidgetTest {
 protected:
  CarouselTest() {
    engine::GameObject* view = object("View", nullptr, {100, 100});
    engine::ScrollList* list = view->addComponent<engine::ScrollList>();
    content = object("Content", view, {500, 100});
    for (int i = 0; i < 5; ++i) object("Page" + std::to_string(i), content);
    list->content = content;
    carousel = view->addComponent<UI_InfiniteScrollSnap>();
    carousel->itemOffset = 100;
    // 0.2 s is 12 frames of 1/60 s, so the 15 frames the tests step after a move are enough to
    // finish it.
    carousel->duration = 0.2f;
    carousel->autoScrollDuration = 0.2f;
    // Set before InitScroll, because starting up already reports page 0 and the first test expects
    // that entry.
    carousel->OnCompleteEvent = [this](int page) { completed.push_back(page); };
    carousel->InitScroll();
  }
  // Only the horizontal press and end positions are filled in. The tests place the content by
  // hand, as no real pointer moves it.
  static engine::PointerEvent dragFrom(float pressX, float endX) {
    engine::PointerEvent event;
    event.pressPosition = {pressX, 0};
    event.position = {endX, 0};
    return event;
  }
  engine::GameObject* content = nullptr;
  UI_InfiniteScrollSnap* carousel = nullptr;
  std::vector<int> completed;
};

TEST_F(CarouselTest, PagesWrapIntoTheCountAndAQuickSecondPressIsIgnored) {
  EXPECT_EQ(completed, (std::vector<int>{0}));
  // One step left of page 0 is page -1, which wraps to 4 among five pages. The page number itself
  // stays unwrapped, so the content goes to +100.
  carousel->MoveLeft();
  frames(15);
  EXPECT_EQ(carousel->CurrentPage(), -1);
  EXPECT_EQ(carousel->CurrentPageClamped(), 4);
  EXPECT_FLOAT_EQ(content->rect().anchoredPosition.x, 100);
  EXPECT_EQ(completed.back(), 4);

  carousel->MoveRight();
  // Arrives while the first move is still running and is dropped: the carousel ends on page 0, not
  // 1, and only one more completion is recorded.
  carousel->MoveRight();
  frames(15);
  EXPECT_EQ(carousel->CurrentPage(), 0);
  EXPECT_FLOAT_EQ(content->rect().anchoredPosition.x, 0);
  EXPECT_EQ(completed, (std::vector<int>{0, 4, 0}));
}

TEST_F(CarouselTest, PagesAreRecycledAroundTheViewAsTheCarouselRunsOn) {
  const std::vector<engine::GameObject*> pages = content->children();
  // The page whose place in the content is under the view (page n of the
  // carousel lies at n page widths).
  auto underView = [&] {
    // The exact float comparison works only once a move has ended and the content rests on a whole
    // page width. In mid-move this would normally find no page.
    const float x = -content->anchoredPosition().x;
    for (engine::GameObject* page : content->children()) {
      if (page->anchoredPosition().x == x) return page->name();
    }
    return std::string("none");
  };
  EXPECT_EQ(underView(), "Page0");
  carousel->MoveLeft();
  frames(15);
  EXPECT_EQ(underView(), "Page4");
  // Eight steps from page -1 lead to page 7, and 7 modulo 5 is page 2. Each step gets its own 15
  // frames, since a press during a move is ignored.
  for (int i = 0; i < 8; ++i) {
    carousel->MoveRight();
    frames(15);
  }
  EXPECT_EQ(carousel->CurrentPage(), 7);
  EXPECT_EQ(underView(), "Page2");
  // Both neighbours stand ready, and the pages are the five it began with.
  auto* list = carousel->gameObject().getComponent<EndlessPageList>();
  ASSERT_NE(list, nullptr);
  // SlotOf gives the carousel position a page object now occupies. Around page 7, objects 1 and 3
  // stand at 6 and 8.
  EXPECT_EQ(list->SlotOf(1), 6);
  EXPECT_EQ(list->SlotOf(3), 8);
  // Recycling changes where the pages stand, not which objects they are or their order among the
  // children.
  EXPECT_EQ(content->children(), pages);

  EXPECT_EQ(list->SlotOf(4), 9);

  // Halfway back to page 6, the far page has gone round to the near end.
  carousel->MoveLeft();
  // Seven of the move's twelve frames. Object 4 has jumped five places, from 9 to 4, and so stands
  // two left of page 6 instead of three right of it.
  frames(7);
  EXPECT_EQ(list->SlotOf(4), 4);
}

TEST_F(CarouselTest, DragsStepFromThePageUnderTheContent) {
  // Dragged 140 to the left: page 1 lies under the content, and a finger
  // that ended left of its press steps on to page 2.
  carousel->onBeginDrag(dragFrom(300, 300));
  // -140 is nearest to page 1's place at -100. The finger went from 300 to 160, so one step on
  // gives page 2 and a resting place of -200.
  content->rect().anchoredPosition = {-140, 0};
  carousel->onEndDrag(dragFrom(300, 160));
  EXPECT_FALSE(carousel->IsDragging());
  frames(15);
  EXPECT_EQ(carousel->CurrentPage(), 2);
  EXPECT_FLOAT_EQ(content->rect().anchoredPosition.x, -200);

  // A drag that ends where it began still steps one page back.
  carousel->onBeginDrag(dragFrom(300, 300));
  // The content rests on page 2, and equal press and end positions count as not having moved left,
  // so the step goes back to 1.
  carousel->onEndDrag(dragFrom(300, 300));
  frames(15);
  EXPECT_EQ(carousel->CurrentPage(), 1);

  // Switched off during a move: the content lands on the target at once.
  carousel->MoveRight();
  // Only two of the twelve frames run, so the content is still on its way to -200 when the object
  // is switched off.
  frames(2);
  carousel->gameObject().setActive(false);
  EXPECT_FALSE(carousel->IsScrolling());
  EXPECT_FLOAT_EQ(content->rect().anchoredPosition.x, -200);
}

// Counts the calls to the two hooks. The overrides do not call the base versions, so whatever
// those do is left out here.
class ScrollRule : public ScrollViewController {
 public:
  int horizontalHooks = 0;
  int verticalHooks = 0;

 protected:
  void ScrollFieldFixed_Horizontal() override { ++horizontalHooks; }
  void ScrollFieldFixed_Vertical() override { ++verticalHooks; }
};

TEST_F(WidgetTest, ScrollViewScrollsOnlyWhereTheContentOverflows) {
  engine::GameObject* view = object("View", nullptr, {100, 100});
  engine::ScrollList* list = view->addComponent<engine::ScrollList>();
  engine::GameObject* content = object("Content", view, {80, 300});
  list->content = content;
  ScrollRule* rule = view->addComponent<ScrollRule>();
  // The content is 80 wide in a 100-wide view, so horizontal scrolling goes off. At 300 high it
  // overflows, so vertical scrolling stays on. A hook runs only when its direction changes.
  rule->ScrollFieldFixed();
  EXPECT_FALSE(list->horizontal);
  EXPECT_TRUE(rule->GetHorizontalFixed());
  EXPECT_TRUE(list->vertical);
  EXPECT_FALSE(rule->GetVerticalFixed());
  EXPECT_EQ(rule->horizontalHooks, 1);
  EXPECT_EQ(rule->verticalHooks, 0);  // allowed already: no change

  content->setSize({80, 60});
  // Limits the log search below to lines written from here on.
  const size_t mark = engine::Log::historyMark();
  rule->ScrollFieldFixed();
  // Nothing has changed since the call before, so the vertical hook count must stay at 1.
  rule->ScrollFieldFixed();
  EXPECT_FALSE(list->vertical);
  EXPECT_TRUE(rule->GetVerticalFixed());
  EXPECT_EQ(rule->verticalHooks, 1);
  EXPECT_TRUE(engine::Log::containsSince(mark, "-----EnableVertical"));
}

TEST_F(WidgetTest, SizeFitterCopiesOnlyTheChosenSides) {
  engine::GameObject* target = object("Target", nullptr, {10, 10});
  engine::GameObject* child = object("Child", target, {120, 40});
  ParentSizeFitter* fitter = child->addComponent<ParentSizeFitter>();
  fitter->targetParent = target;
  // This flag governs height, not the horizontal side: with it off, the target takes the child's
  // width of 120 and keeps its own height of 10.
  fitter->SizeFitterH = false;
  frames(1);
  EXPECT_FLOAT_EQ(target->size().x, 120);
  EXPECT_FLOAT_EQ(target->size().y, 10);
  child->setSize({150, 70});
  fitter->SizeFitterH = true;
  frames(1);
  EXPECT_FLOAT_EQ(target->size().x, 150);
  EXPECT_FLOAT_EQ(target->size().y, 70);
}

TEST_F(WidgetTest, SafeAreaPanelTakesTheSafeAreaAsAnchorsAndRefitsOnTurning) {
  SafeAreaPadding* panel = object("Panel")->addComponent<SafeAreaPadding>();
  panel->screen = {1000, 500};
  // Position, then size, in a 1000 x 500 screen: left 50/1000 = 0.05, right (50 + 900)/1000 =
  // 0.95, top 450/500 = 0.9.
  panel->safeArea = {50, 0, 900, 450};
  frames(2);
  EXPECT_EQ(panel->fits(), 2);  // no orientation: every frame
  const engine::RectTransform& rect = panel->gameObject().rect();
  EXPECT_FLOAT_EQ(rect.anchorMin.x, 0.05f);
  EXPECT_FLOAT_EQ(rect.anchorMax.x, 0.95f);
  EXPECT_FLOAT_EQ(rect.anchorMax.y, 0.9f);
  EXPECT_FLOAT_EQ(rect.sizeDelta.x, 0);
  panel->orientation = SafeAreaPadding::Orientation::Landscape;
  // With an orientation set, three frames add just one fit, for the change itself. Turning to
  // portrait adds the next.
  frames(3);
  EXPECT_EQ(panel->fits(), 3);
  panel->orientation = SafeAreaPadding::Orientation::Portrait;
  frames(1);
  EXPECT_EQ(panel->fits(), 4);
}

TEST_F(WidgetTest, ImageGroupPaintsBrightnessAndAlphaSeparately) {
  engine::GameObject* group = object("Group");
  engine::Image* a = object("A", group)->addComponent<engine::Image>();
  engine::GameObject* hidden = object("B", group);
  engine::Image* b = hidden->addComponent<engine::Image>();
  // Switched off before DataInit, which must still collect it: the list is expected to hold both
  // pictures.
  hidden->setActive(false);
  uGUI_ImageGroup* paint = group->addComponent<uGUI_ImageGroup>();
  paint->DataInit();
  ASSERT_EQ(paint->ImageList.size(), 2u);
  paint->SetAlpha(51);
  // Brightness sets red, green and blue alike and must leave the alpha of 51 set just before.
  // SetColor below replaces all four channels.
  paint->SetBrightness(102);
  EXPECT_EQ(a->color(), engine::Color::rgba8(102, 102, 102, 51));
  EXPECT_EQ(b->color(), a->color());
  paint->SetColor({255, 0, 0, 255});
  EXPECT_EQ(a->color(), engine::Color(1, 0, 0, 1));
}

TEST_F(WidgetTest, DragHelpersMoveRaiseAndRestore) {
  engine::GameObject* parent = object("Parent");
  engine::GameObject* first = object("First", parent);
  object("Second", parent);
  object("Third", parent);
  uGUI_DragFront* front = first->addComponent<uGUI_DragFront>();
  front->isRestoreIndex = true;
  // A press moves the object from index 0 to 2, last of three siblings. The release puts it back
  // because isRestoreIndex is set.
  front->onPointerDown({});
  EXPECT_EQ(first->siblingIndex(), 2);
  front->onPointerUp({});
  EXPECT_EQ(first->siblingIndex(), 0);

  engine::Image* picture = first->addComponent<engine::Image>();
  uGUI_DragMove* move = first->addComponent<uGUI_DragMove>();
  engine::PointerEvent drag;
  drag.delta = {5, -3};
  // The picture stops taking raycasts for as long as the drag lasts, and the end of the drag turns
  // them on again.
  move->onBeginDrag(drag);
  EXPECT_FALSE(picture->raycastTarget());
  move->onDrag(drag);
  // Each drag call adds its delta, so two of (5, -3) make (10, -6). Beginning and ending the drag
  // add nothing, though their events carry the same delta.
  move->onDrag(drag);
  move->onEndDrag(drag);
  EXPECT_FLOAT_EQ(first->rect().anchoredPosition.x, 10);
  EXPECT_FLOAT_EQ(first->rect().anchoredPosition.y, -6);
  EXPECT_TRUE(picture->raycastTarget());
}

}  // namespace
}  // namespace game
