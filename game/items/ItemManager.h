#pragma once
// The items of a stage and how they are shown: the list of items held (in
// the order they were got) and of every id taken, the item window with the
// item's close-up, the two item boxes of the header, and the zoom views that
// stage scripts open over the current view (a lower one and an upper one).
// What an item does when used is the stage scripts' business: they compare
// the selected icon with the hotspot tapped and then call updateItem.
//
// Items are not saved: a stage starts with the starting row of the item
// text table (main story) and loses its items when the scene ends.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "game/app/ui/ExtendedBehaviour.h"
#include "game/items/ItemHost.h"
#include "game/scenario/CsvGrid.h"
#include "game/util/HostRef.h"

namespace engine {
class GameObject;
}

namespace game {

class ItemManager : public ExtendedBehaviour {
 public:
  static constexpr std::string_view kTypeName = "ItemManager";
  std::string_view typeName() const override { return kTypeName; }

  // Template folders and names of the pictures this manager makes.
  static constexpr std::string_view kIconFolder = "icon/icon_";
  static constexpr std::string_view kItemZoomFolder = "itemZm/";
  static constexpr std::string_view kZoomViewFolder = "ZoomBg/";
  static constexpr std::string_view kFailMark = "ui/gouseisippai";
  static constexpr std::string_view kIconTag = "icon";
  static constexpr std::string_view kItemBoxPath = "header_itembox/";
  static constexpr int kHeaderBoxes = 2;
  // The wait between a failed combination and the stage hook.
  static constexpr double kFailWait = 1.0;

  // --- fields (scene objects are set in the scene) ---
  std::vector<std::string> listStrItem;
  std::vector<std::string> listStrGetItem;
  CsvGrid ItemExplain;
  // The game scene's controller, serving the item manager as its ItemHost.
  HostRef<ItemHost> GC_GameManager;
  engine::Ref<engine::GameObject> goItemChoice;
  engine::Ref<engine::GameObject> goItemDetailUI;
  engine::Ref<engine::GameObject> goHeaderGroup;
  std::string strSelectItem;
  std::string strOnItem;
  engine::Ref<engine::GameObject> goZmUI;
  bool bGouseishoriStop = false;
  std::string strGetItemName;
  bool bZmFlg = false;
  engine::Ref<engine::GameObject> goZmBg;
  engine::Ref<engine::GameObject> goZmBg2;
  engine::Ref<engine::GameObject> goItemZm;

  // --- taking items ---
  void ctrlItemGet(const std::string& command);
  void ctrlItemGetForBg(const std::string& command);

  // --- the close-up ---
  void itemZm(const std::string& name);
  void setItemZm(const std::string& id);
  void closeItemDetail(bool playSound, bool keepMoveHidden, bool reshowZoomControls);
  void closeItemDetailHub();

  // --- the header and the list of items held ---
  // A stage hands the player an item: it joins the items held and the
  // header shows it.
  void addHeldItem(const std::string& id);
  void updateItem(const std::string& id);
  void setItemHaveAdd(bool clearFirst);
  void setItemHaveData();

  // --- zoom views ---
  void setBgZm(const std::string& name, bool showControls);
  void destroyBgZm(bool playSound);
  void destroyAllBgZm();
  // The close button of a zoom view (DestoryObj.DestoryObjZmBg): the upper
  // view when there is one, otherwise the lower one.
  void destroyTopBgZm();

  // --- combining ---
  void ctrlGoiseiAction(const std::string& first, const std::string& second);

  // A header icon was tapped (selectItem): the first tap marks it (`mark`,
  // the icon's child "select"), a tap on another icon moves the mark there,
  // and a second tap on the marked icon opens its close-up and clears the
  // selection.
  void selectIcon(const std::string& iconName, engine::GameObject* mark);
  // The selection mark of an icon: the child "select" of "icon_...(Clone)".
  engine::GameObject* iconMark(const std::string& iconName) const;
  // A talk starts: the icon held up loses its mark and nothing stays
  // selected.
  void clearSelection();
  // A talk ended over an open zoom view: its controls come back.
  void showZoomControls();

  bool receive(std::string_view name, const engine::MessageArg& arg) override;
  void start() override;

 private:
  // The host, looked up on this object or "SceneManager" when not set.
  ItemHost* host();
  engine::GameObject* middlePanel() const;
  void playSound(const std::string& name) const;
  void addFollowUpTalk(const std::string& id);
  engine::GameObject* itemCloseButton() const;
  // Messages from templates: one text argument, or a list of two.
  void setBgZmByName(const std::string& name) { setBgZm(name, true); }
  void ctrlGoiseiActionPair(const std::vector<std::string>& items);
};

}  // namespace game
