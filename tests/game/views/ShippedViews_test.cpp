// The house's views in the shipped pack: every view drawn so far builds
// from its template with no template fault and no missing picture,
// holds every hotspot and overwrite object the stages touch, wires each
// tappable one to the hotspot route and leaves every hotspot a stage shows
// tappable; the items drawn so far have their icons and close-ups, and
// every name that an activation table or a shipped stage script relies on
// is found in a view.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/resources/Instantiate.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/Image.h"
#include "game/GameComponents.h"
#include "game/app/ui/BtnMng.h"
#include "game/items/selectItem.h"
#include "game/scenario/CSVMethod.h"
#include "game/stage/StageScriptRegistry.h"
#include "game/util/StringUtil.h"

namespace game {
namespace {

namespace fs = std::filesystem;

const fs::path kAssets = fs::path(ASHWOOD_SOURCE_DIR) / "assets";

struct ViewCase {
  const char* view;
  // Children the stages and the story name; "a/b" is a child of a child.
  std::vector<std::string> objects;
  // Objects that shake when tried: they carry the tween "doorshake".
  std::vector<std::string> shaking;
};

const ViewCase kViews[] = {
    {"bg28", {"tap_bg28_door_open", "bg28_door_open"}, {}},
    {"bg01", {"tap_bg01_kasa", "bg01_door_open", "bg01_door_shake", "bg01_uneune"}, {"bg01_door_shake"}},
    {"bg02", {"tap_bg02_item01", "tap_bg02_shashin", "tap_bg02_kutsu"}, {}},
    {"bg03", {"tap_bg03_gaku", "tap_bg03_sofa"}, {}},
    {"bg04",
     {"bg04_tansu_ofuda", "tap_bg04_tansu", "bg04_tansu_open", "bg04_hikidashi_shake", "bg04_hikidashi_open_mae",
      "bg04_hikidashi_lock", "tap_bg04_hikidashi_lock", "tap_bg04_hikidasioku", "bg04_hikidashi_open_oku",
      "tap_bg04_hikidasioku_open"},
     {"bg04_hikidashi_shake"}},
    {"bg05",
     {"tap_bg05_tokei", "tap_bg05_kakkou", "tap_bg05_open1", "bg05_clockdoor_open1", "bg05_item03",
      "bg05_clockdoor_open2", "bg05_tori"},
     {}},
    {"bg06", {"tap_bg06_kaidan", "bg06_gareki"}, {}},
    {"bg07", {"tap_bg07_tana", "bg07_candle_1", "bg07_candle_1/candle", "tap_bg07_shashin", "candleFlame"}, {}},
    {"bg08",
     {"tap_bg08_hikidasi", "bg08_hikidashi_open", "bg08_item11", "tap_bg08_nagashi", "bg08_dust", "bg08_futa",
      "bg08_mat", "bg08_imari1", "bg08_imari2"},
     {}},
    {"bg09", {"tap_bg09_kaidan", "tap_bg09_gareki"}, {}},
    {"bg10", {"tap_bg10_benki", "tap_bg10_kagami"}, {}},
    {"bg32", {"bg32_item08"}, {}},
    {"bg11",
     {"bg11_close_door", "tap_bg11_kibako", "tap_bg11_mado", "tap_bg11_kakefuda", "tap_bg11_yuka", "tap_bg11_tana"},
     {"bg11_close_door"}},
    {"bg12", {"bg12_mikoshi", "bg12_item06", "tap_bg12_door_dai"}, {}},
    {"bg13", {"tap_bg13_mado", "tap_bg13_tokei"}, {}},
    {"bg14", {"tap_bg14_door", "tap_bg14_tesuri"}, {}},
    {"bg15", {"tap_bg15_orugan", "tap_bg15_pipe"}, {}},
    {"bg16", {"tap_bg16_locker", "bg16_locker_open", "bg16_item10", "tap_bg16_gakufu"}, {}},
    {"bg17", {"tap_bg17_moyou", "tap_bg17_bed", "bg17_close", "bg17_knife", "bg17_close_door"}, {"bg17_close_door"}},
    {"bg18",
     {"bg18_hanger", "tap_bg18_madohikari", "bg18_item08", "bg18_item08/bg18_item09_1", "bg18_item09_2",
      "tap_bg18_mado", "tap_bg18_tansu"},
     {}},
    {"bg21", {"tap_bg21_tana", "tap_bg21_fukuro", "tap_bg21_kaidan"}, {}},
    {"bg22", {"tap_bg22_taru", "tap_bg22_kaidan", "bg22_item15"}, {}},
    {"bg24", {"tap_bg24_dougu", "tap_bg24_tana", "tap_bg24_lamp", "bg24_junk", "bg24_zuduze", "bg24_bone"}, {}},
    {"bg19",
     {"bg19_close_door", "bg19_Zoom_door_susu_1", "bg19_Zoom_door_susu_2", "bg19_Zoom_door_susu_3",
      "tap_bg19_trakter", "tab_bg19_woodomotya", "tab_bg19_childbed", "tab_bg19_tana", "tab_bg19_breakdool"},
     {"bg19_close_door"}},
    {"bg20",
     {"tap_bg20_lefttana", "tap_bg20_leftdool", "tap_bg20_centerdool", "tap_bg20_childbed", "tap_bg20_kabegami",
      "bg20_ladder"},
     {}},
    {"bg25",
     {"tap_bg25_kagami", "bg25_mirror_clash", "tap_bg25_yuka", "bg25_item16", "bg25_beef", "tap_bg25_bed",
      "tap_bg25_kanzume"},
     {}},
    {"bg26", {"bg26_item17", "tap_bg26_tyoutin", "tap_bg26_bunko", "tap_bg26_yuka"}, {}},
    {"bg27", {"tap_bg27_mado", "tap_bg27_hako"}, {}},
};

// Log lines that mean a template or one of its pictures is wrong.
std::vector<std::string> contentFaults() {
  std::vector<std::string> faults;
  for (const engine::LogLine& line : engine::Log::history()) {
    if (line.level < engine::LogLevel::Warning) continue;
    if (line.channel == "templates" || line.channel == "resources") faults.push_back(line.channel + ": " + line.text);
  }
  return faults;
}

class ShippedViews : public ::testing::Test {
 protected:
  ShippedViews() {
    engine::Log::setQuiet(true);
    engine::EngineConfig config;
    config.assetsRoot = kAssets;
    engine_ = std::make_unique<engine::Engine>(std::move(config));
    registerGameComponents(engine_->registry());
    engine::Log::clearHistory();
  }
  ~ShippedViews() override {
    engine_.reset();
    engine::Log::setQuiet(false);
  }

  // The view as the stage builds it, under a full-screen panel.
  engine::GameObject* build(const std::string& view) {
    engine::GameObject* panel = engine_->createObject("Panel_GameUIlMiddle");
    panel->rect().stretchToParent();
    return engine::instantiate(*engine_, "bg/" + view + "/" + view, panel);
  }

  // Every descendant's name, for finding a name whatever its depth.
  static void collectNames(engine::GameObject& object, std::set<std::string>& names) {
    for (engine::GameObject* child : object.children()) {
      names.insert(child->name());
      collectNames(*child, names);
    }
  }

  std::unique_ptr<engine::Engine> engine_;
};

TEST_F(ShippedViews, EachViewBuildsWithEveryObjectItsStagesTouch) {
  for (const ViewCase& c : kViews) {
    SCOPED_TRACE(c.view);
    engine::Log::clearHistory();
    engine::GameObject* view = build(c.view);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->name(), std::string(c.view) + "(Clone)");
    for (const std::string& name : c.objects) {
      engine::GameObject* object = view->find(name);
      ASSERT_NE(object, nullptr) << name;
    }
    for (const std::string& name : c.shaking) {
      auto* tween = view->find(name)->getComponent<engine::TweenAnimation>();
      ASSERT_NE(tween, nullptr) << name;
      EXPECT_EQ(tween->id, "doorshake") << name;
    }
    // Pictures load when an image first asks for its sprite: ask every one.
    std::vector<engine::GameObject*> stack{view};
    while (!stack.empty()) {
      engine::GameObject* object = stack.back();
      stack.pop_back();
      if (auto* image = object->getComponent<engine::Image>(); image && !image->spritePath.empty()) {
        EXPECT_NE(image->sprite(), nullptr) << object->name() << " " << image->spritePath;
      }
      for (engine::GameObject* child : object->children()) stack.push_back(child);
    }
    EXPECT_EQ(contentFaults(), std::vector<std::string>{});
  }
}

// A hotspot that does not reach bgTap is a dead spot in the picture; an
// overwrite that is on in the template shows in stages whose activation
// table does not name it.
TEST_F(ShippedViews, TapAreasSendBgTapAndOnlyPermanentOnesStartShown) {
  // Tap areas that appear only later in the story (the rest start shown).
  const std::set<std::string> laterTapAreas{"tap_bg02_item01", "tap_bg04_tansu", "tap_bg04_hikidashi_lock",
                                            "tap_bg04_hikidasioku_open", "tap_bg07_tana", "tap_bg09_gareki",
                                            "tap_bg11_kibako", "tap_bg11_mado", "tap_bg11_kakefuda",
                                            "tap_bg11_yuka", "tap_bg11_tana", "tap_bg18_madohikari",
                                            "tap_bg19_trakter", "tap_bg20_hasigo"};
  for (const ViewCase& c : kViews) {
    engine::GameObject* view = build(c.view);
    ASSERT_NE(view, nullptr) << c.view;
    for (engine::GameObject* object : view->children()) {
      const std::string& name = object->name();
      SCOPED_TRACE(name);
      const bool tapArea = name.starts_with("tap_");
      if (tapArea) EXPECT_EQ(object->activeSelf(), laterTapAreas.count(name) == 0);
      else EXPECT_FALSE(object->activeSelf());
      auto* button = object->getComponent<BtnMng>();
      if (!button) {
        EXPECT_FALSE(tapArea) << "a tap area without its button";
        continue;
      }
      EXPECT_EQ(button->strFuncName, "bgTap");
      EXPECT_EQ(button->stFindPath, "SceneManager");
      EXPECT_EQ(button->goFuncTartget.get(), object);
    }
  }
}

// The items the stages give: an icon the header can mark and open, and a
// close-up, both with their pictures.
TEST_F(ShippedViews, ItemsHaveAnIconAndACloseUp) {
  for (const char* item : {"item01", "item02", "item03", "item04", "item05", "item06", "item07", "item08", "item09",
                           "item12", "item13", "item14", "item15", "item16", "item17"}) {
    SCOPED_TRACE(item);
    engine::Log::clearHistory();
    engine::GameObject* box = engine_->createObject("header_itembox");
    engine::GameObject* icon = engine::instantiate(*engine_, std::string("icon/icon_") + item, box);
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->tag(), "icon");
    EXPECT_NE(icon->getComponent<selectItem>(), nullptr);
    ASSERT_NE(icon->findChild("select"), nullptr);
    EXPECT_FALSE(icon->findChild("select")->activeSelf());
    engine::GameObject* closeUp = engine::instantiate(*engine_, std::string("itemZm/") + item, box);
    ASSERT_NE(closeUp, nullptr);
    for (engine::GameObject* object : {icon, icon->findChild("select"), closeUp}) {
      EXPECT_NE(object->getComponent<engine::Image>()->sprite(), nullptr) << object->name();
    }
    // Sayo's hairpin is looked at in its close-up: a tap on it goes to the
    // stage script with the close-up itself.
    if (std::string(item) == "item12") {
      auto* button = closeUp->getComponent<BtnMng>();
      ASSERT_NE(button, nullptr);
      EXPECT_EQ(button->strFuncName, "bgTap");
      EXPECT_EQ(button->goFuncTartget.get(), closeUp);
      EXPECT_TRUE(closeUp->getComponent<engine::Image>()->raycastTarget());
    }
    EXPECT_EQ(contentFaults(), std::vector<std::string>{});
  }
}

// The lacquered box's close-up: its lid is a child of its own that takes
// taps for the stage script, over the picture of the open box.
TEST_F(ShippedViews, TheLacqueredBoxHasItsLidAsATappableChild) {
  engine::GameObject* box = engine_->createObject("ItemDetail");
  engine::GameObject* closeUp = engine::instantiate(*engine_, "itemZm/item13", box);
  ASSERT_NE(closeUp, nullptr);
  engine::GameObject* lid = closeUp->findChild("item13_futa");
  ASSERT_NE(lid, nullptr);
  EXPECT_TRUE(lid->activeSelf());
  EXPECT_NE(lid->getComponent<engine::Image>()->sprite(), nullptr);
  auto* button = lid->getComponent<BtnMng>();
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(button->strFuncName, "bgTap");
  EXPECT_EQ(button->goFuncTartget.get(), lid);
  EXPECT_EQ(contentFaults(), std::vector<std::string>{});
}

// The zoom views the stages open over a view build with their pictures,
// each with the named parts the stages show, hide and tap.
TEST_F(ShippedViews, ZoomViewsBuildWithTheirPictures) {
  const struct {
    const char* zoom;
    std::vector<std::string> tappableParts;
  } zooms[] = {
      {"bg15_Zoom", {"bg15_Zoom_push1", "bg15_Zoom_item07"}},
      {"bg03_Zoom", {"bg03_Zoom_gaku", "bg03_Zoom_futa", "bg03_Zoom_item13"}},
  };
  for (const auto& [zoom, parts] : zooms) {
    SCOPED_TRACE(zoom);
    engine::Log::clearHistory();
    engine::GameObject* panel = engine_->createObject("Panel_GameUIlMiddle");
    engine::GameObject* built = engine::instantiate(*engine_, std::string("ZoomBg/") + zoom, panel);
    ASSERT_NE(built, nullptr);
    EXPECT_NE(built->getComponent<engine::Image>()->sprite(), nullptr);
    ASSERT_NE(built->findChild("gray"), nullptr);
    for (const std::string& name : parts) {
      engine::GameObject* part = built->findChild(name);
      ASSERT_NE(part, nullptr) << name;
      EXPECT_NE(part->getComponent<engine::Image>()->sprite(), nullptr) << name;
      ASSERT_NE(part->getComponent<BtnMng>(), nullptr) << name;
      EXPECT_EQ(part->getComponent<BtnMng>()->strFuncName, "bgTap") << name;
    }
    EXPECT_EQ(contentFaults(), std::vector<std::string>{});
  }
}

// What each stage shows of a view (its activation table's row on top of
// what the template shows) must leave every shown hotspot tappable at its
// centre, where a player aims and the walkthroughs' hotspot command taps:
// not under a later sibling that takes taps, not under the game scene's
// header band, the move-menu button under it or the move bar's buttons at
// the bottom right.
TEST_F(ShippedViews, EveryHotspotAStageShowsIsTappableAtItsCentre) {
  auto underTheInterface = [](engine::Vec2 p) {
    const bool header = p.y > 720 - 96;
    const bool moveMenuButton = p.x > 1280 - 120 && p.y > 720 - 200;
    const bool moveButtons = p.x > 1280 - 376 && p.y < 136;
    return header || moveMenuButton || moveButtons;
  };
  for (const ViewCase& c : kViews) {
    const std::string table = std::string("CsvJP/BgActiveData/") + c.view;
    if (!fs::exists(kAssets / (table + ".tsv"))) continue;
    const CsvGrid grid = CSVMethod::CSVLoad(table, false);
    for (int row = 0; row < grid.rows(); ++row) {
      SCOPED_TRACE(table + " stage " + std::string(grid.text(row, 0)));
      engine::GameObject* view = build(c.view);
      ASSERT_NE(view, nullptr);
      if (grid.hasText(row, 1)) {
        for (const std::string& name : util::split<std::string>(std::string(grid.text(row, 1)), '-')) {
          if (engine::GameObject* shown = view->findChild(name)) shown->setActive(true);
        }
      }
      std::vector<engine::GameObject*> tappable;
      for (engine::GameObject* child : view->children()) {
        if (child->activeSelf() && child->getComponent<BtnMng>()) tappable.push_back(child);
      }
      for (size_t i = 0; i < tappable.size(); ++i) {
        const auto corners = tappable[i]->worldCorners();
        const engine::Vec2 centre{(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
        EXPECT_FALSE(underTheInterface(centre)) << tappable[i]->name();
        for (size_t later = i + 1; later < tappable.size(); ++later) {
          EXPECT_FALSE(tappable[later]->containsCanvasPoint(centre))
              << tappable[i]->name() << " is covered at its centre by " << tappable[later]->name();
        }
      }
      view->parent()->destroy();
    }
  }
}

TEST_F(ShippedViews, NamesOfActivationTablesAndStageScriptsExistInTheViews) {
  std::set<std::string> everyName;
  for (const fs::directory_entry& entry : fs::directory_iterator(kAssets / "bg")) {
    const std::string view = entry.path().filename().string();
    if (!fs::exists(entry.path() / (view + ".json"))) continue;
    engine::GameObject* built = build(view);
    ASSERT_NE(built, nullptr) << view;
    std::set<std::string> names;
    collectNames(*built, names);
    everyName.insert(names.begin(), names.end());

    const fs::path table = kAssets / "CsvJP/BgActiveData" / (view + ".tsv");
    if (!fs::exists(table)) continue;
    const CsvGrid grid = CSVMethod::CSVLoad("CsvJP/BgActiveData/" + view, false);
    for (int row = 0; row < grid.rows(); ++row) {
      if (!grid.hasText(row, 1)) continue;
      for (const std::string& name : util::split<std::string>(std::string(grid.text(row, 1)), '-')) {
        EXPECT_EQ(names.count(name), 1u) << "CsvJP/BgActiveData/" << view << " row " << row << " names " << name;
      }
    }
  }
  const StageScriptRegistry& scripts = StageScriptRegistry::instance();
  for (const std::string& script : scripts.shippedNames()) {
    for (const std::string& name : scripts.needs(script)->hotspots) {
      EXPECT_EQ(everyName.count(name), 1u) << script << " relies on the hotspot " << name;
    }
  }
}

}  // namespace
}  // namespace game
