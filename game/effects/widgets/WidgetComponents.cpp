/*
 * Ties each widget type to the name templates use for it and, where a callback is given, ties
 * field names to members. The string and the member pointer are independent: renaming a member
 * leaves templates working as long as its string stays, while changing a string changes what
 * templates must write. Types added without a callback bind no fields here and rely on their
 * defaults or on code that sets them up.
 */
#include "game/effects/widgets/WidgetComponents.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <vector>

#include "engine/core/ComponentRegistry.h"
#include "game/effects/widgets/AlphaMaskMaterial.h"
#include "game/effects/widgets/DragHelpers.h"
#include "game/effects/widgets/EndlessPageList.h"
#include "game/effects/widgets/ParentSizeFitter.h"
#include "game/effects/widgets/ProgressBar.h"
#include "game/effects/widgets/ProgressBarSpriteMask.h"
#include "game/effects/widgets/RectSoftAlphaMask.h"
#include "game/effects/widgets/SafeAreaPadding.h"
#include "game/effects/widgets/ScrollViewController.h"
#include "game/effects/widgets/SoftMaskModle.h"
#include "game/effects/widgets/UI_InfiniteScrollSnap.h"
#include "game/effects/widgets/uGUI_ImageGroup.h"

namespace game {

void registerWidgetComponents(engine::ComponentRegistry& registry) {
  // OnDragProcessBar is not among the fields, so code has to set it. The slider must be bound
  // before the bar wakes, because awake is where its listeners are added.
  registry.add<ProgressBar>("ProgressBar", [](engine::Fields<ProgressBar>& f) {
    f.field("background", &ProgressBar::background);
    f.field("foreground", &ProgressBar::foreground);
    f.field("percentText", &ProgressBar::percentText);
    f.field("slider", &ProgressBar::slider);
  });
  registry.add<ProgressBarSpriteMask>("ProgressBarSpriteMask", [](engine::Fields<ProgressBarSpriteMask>& f) {
    f.field("foreground", &ProgressBarSpriteMask::foreground);
    f.field("background", &ProgressBarSpriteMask::background);
    f.field("percentText", &ProgressBarSpriteMask::percentText);
  });
  // The easing curves are functions and are not bound, so they stay linear unless code replaces
  // them. itemOffset should match the real page width, since both the move targets and the page
  // lookup are computed from it.
  registry.add<UI_InfiniteScrollSnap>("UI_InfiniteScrollSnap", [](engine::Fields<UI_InfiniteScrollSnap>& f) {
    f.field("itemOffset", &UI_InfiniteScrollSnap::itemOffset);
    f.field("duration", &UI_InfiniteScrollSnap::duration);
    f.field("autoScrollDuration", &UI_InfiniteScrollSnap::autoScrollDuration);
    f.field("scrollView", &UI_InfiniteScrollSnap::scrollView);
  });
  // Both switches default to true, so a template needs to name them only to leave a direction of
  // the list alone.
  registry.add<ScrollViewController>("ScrollViewController", [](engine::Fields<ScrollViewController>& f) {
    f.field("scrollView", &ScrollViewController::scrollView);
    f.field("EnableHorizontal", &ScrollViewController::EnableHorizontal);
    f.field("EnableVertical", &ScrollViewController::EnableVertical);
  });
  registry.add<ParentSizeFitter>("ParentSizeFitter", [](engine::Fields<ParentSizeFitter>& f) {
    f.field("SizeFitterW", &ParentSizeFitter::SizeFitterW);
    f.field("SizeFitterH", &ParentSizeFitter::SizeFitterH);
    f.field("targetParent", &ParentSizeFitter::targetParent);
  });
  // Without fields, the safe area and screen keep their whole-canvas defaults until code sets
  // them.
  registry.add<SafeAreaPadding>("SafeAreaPadding");
  registry.add<uGUI_DragFront>("uGUI_DragFront", [](engine::Fields<uGUI_DragFront>& f) {
    f.field("isRestoreIndex", &uGUI_DragFront::isRestoreIndex);
  });
  registry.add<uGUI_DragMove>("uGUI_DragMove");
  // The group collects its pictures when it wakes. Its stored colour starts as opaque white and
  // reaches them only once a setter is called.
  registry.add<uGUI_ImageGroup>("uGUI_ImageGroup");
  // No fields are needed for the carousel's use: InitScroll passes the scroll list and the page
  // width to Init.
  registry.add<EndlessPageList>("EndlessPageList");
  registry.add<RectSoftAlphaMask>("RectSoftAlphaMask", [](engine::Fields<RectSoftAlphaMask>& f) {
    // Four widths: left, bottom, right, top.
    f.custom("SoftEdge", [](RectSoftAlphaMask& self, const nlohmann::json& value, engine::BindContext& context) {
      // The widths go into a temporary first, so a failed conversion or a list of, say, three
      // numbers returns false and leaves the mask's default of 10 on each side.
      std::vector<float> widths;
      if (!engine::convertField(value, widths, context) || widths.size() != 4) return false;
      std::copy(widths.begin(), widths.end(), self.SoftEdge.begin());
      return true;
    });
  });
  // rectParent is not bound here; RectSoftAlphaMask::onEnable sets it on the followers it adds.
  registry.add<AlphaMaskMaterial>("AlphaMaskMaterial");
  // It looks for its mask among its parents, so no reference to one is bound.
  registry.add<SoftMaskModle>("SoftMaskModle");
}

}  // namespace game
