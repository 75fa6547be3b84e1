// The portraits and stills of the shipped pack: every portrait picture (body,
// face and the five blink frames of its slot) and every still that the talk
// scripts of chapters 0 and 1 and of the side stories m-1 and a-1 name exists,
// decodes with the real picture decoder, and has the size its slot
// stretches it to, so that the layers of a portrait line up and a still
// fills the screen undistorted. The same holds for the chapter clear
// pictures and the pictures of the endings.
#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/render/SdlPictureDecoder.h"
#include "engine/resources/JsonDocument.h"
#include "engine/resources/ResourceStore.h"
#include "game/scenario/CsvGridBuilder.h"
#include "game/scenario/TalkColumns.h"
#include "game/talk/TalkPortraits.h"
#include "game/util/StringUtil.h"

namespace {

namespace fs = std::filesystem;

const fs::path kShippedAssets = fs::path(ASHWOOD_SOURCE_DIR) / "assets";
const char* const kLanguages[] = {"CsvEng", "CsvJP"};
// The talk scripts checked, after the language folder.
const char* const kTalkScripts[] = {"MainStory/0-1", "MainStory/0-2", "MainStory/0-3", "MainStory/1-1",
                                    "MainStory/1-2", "MainStory/1-3", "MainStory/2-1", "SubStory/m-1",
                                    "SubStory/a-1"};

// The sizes the game scene gives its portrait slots and the still layers.
constexpr int kSlotWidth = 500, kSlotHeight = 620;
constexpr int kWideSlotWidth = 1000;
constexpr int kScreenWidth = 1280, kScreenHeight = 720;
// The result screen's frame for the chapter clear picture (scene "Result").
constexpr int kClearWidth = 600, kClearHeight = 338;

struct Wanted {
  std::string where;  // the table cell that names it
  int width = 0, height = 0;
  bool mayBeEmpty = false;  // an eye frame may hold nothing in front of open eyes
};

// Picture path -> the first cell that asks for it.
using WantedPictures = std::map<std::string, Wanted>;

void wantPortrait(WantedPictures& wanted, const game::CsvGrid& grid, int row) {
  using C = game::TalkColumns;
  const std::string speaker(grid.text(row, C::Index_MainChara));
  const std::string kind(grid.text(row, C::Index_KindOfImage));
  if (kind != "1" && kind != "2" && kind != "3") return;
  if (speaker != "1" && speaker != "2") return;  // the scene has slots for speakers 1 and 2 only
  std::string body(grid.text(row, C::Index_StandChara));
  std::string face(grid.text(row, C::Index_Face));
  if (body.empty() || body == "00") body = "1";
  if (face.size() == 1) face = "0" + face;
  const std::string folder = game::TalkPortraits::chkCharaFMakePath(kind) + speaker;
  const std::string base = std::string(game::TalkPortraits::stResourcesPath) + folder + "/" + folder;
  const int width = kind == "3" ? kWideSlotWidth : kSlotWidth;
  const std::string where = grid.where(row, C::Index_KindOfImage);
  wanted.emplace(base + "_" + body, Wanted{where, width, kSlotHeight});
  wanted.emplace(base + "_face_" + face, Wanted{where, width, kSlotHeight});
  for (int frame = 1; frame <= 5; ++frame)
    wanted.emplace(base + "_eye_" + std::to_string(frame), Wanted{where, width, kSlotHeight, true});
}

// A still cue names one to three pictures, with slide and pan marks around
// them ("event06_1*2.5", "#event06_3", "event06_7-event06_7_zuduze1").
void wantStills(WantedPictures& wanted, const game::CsvGrid& grid, int row) {
  std::string cue(grid.text(row, game::TalkColumns::Index_EventImg));
  if (const size_t star = cue.find('*'); star != std::string::npos) cue.erase(star);
  std::erase(cue, '#');
  std::erase(cue, '%');
  if (cue.empty()) return;
  for (const std::string& name : game::util::split<std::string>(cue, '-')) {
    const std::string where = grid.where(row, game::TalkColumns::Index_EventImg);
    if (name.find("event") != std::string::npos) {
      wanted.emplace("Event/" + name, Wanted{where, kScreenWidth, kScreenHeight});
    } else if (name.find("item") != std::string::npos) {
      wanted.emplace("item/" + name, Wanted{where});
    }
  }
}

// Whether any pixel of the decoded picture is not fully transparent.
bool drawsSomething(const engine::PictureData& picture) {
  SDL_Surface* surface = static_cast<const engine::SdlPicture&>(picture).surface();
  const auto* pixels = static_cast<const uint8_t*>(surface->pixels);
  for (int y = 0; y < surface->h; ++y) {
    for (int x = 0; x < surface->w; ++x) {
      if (pixels[y * surface->pitch + x * 4 + 3] != 0) return true;
    }
  }
  return false;
}

// Every picture a template names ("sprite" of its objects' components),
// with the name of the object; the template's root is "/".
void collectSprites(const nlohmann::json& node, const std::string& object,
                    std::vector<std::pair<std::string, std::string>>& out) {
  if (node.contains("components")) {
    for (const nlohmann::json& component : node["components"]) {
      if (component.contains("sprite")) out.emplace_back(object, component["sprite"].get<std::string>());
    }
  }
  if (node.contains("children")) {
    for (const nlohmann::json& child : node["children"]) collectSprites(child, child.value("name", "?"), out);
  }
}

class PackPictures : public ::testing::Test {
 protected:
  PackPictures() : store(kShippedAssets) { store.setPictureDecoder(engine::makeSdlPictureDecoder()); }

  // Every picture the talk scripts of chapters 0 and 1 and of the side
  // story m-1 ask for; `tables`
  // counts the talk scripts found.
  WantedPictures wantedByTables(int& tables) {
    WantedPictures wanted;
    tables = 0;
    for (const char* language : kLanguages) {
      for (const char* script : kTalkScripts) {
        const std::string name = std::string(language) + "/" + script;
        if (!store.exists(name, engine::ResourceKind::Text)) continue;
        ++tables;
        const game::CsvGrid grid = game::CsvGridBuilder::split(std::string(store.loadText(name)->text()), true, name);
        for (int row = 0; row < grid.rows(); ++row) {
          wantPortrait(wanted, grid, row);
          wantStills(wanted, grid, row);
        }
      }
    }
    return wanted;
  }

  void expectLoads(const std::string& path, const Wanted& wanted) {
    SCOPED_TRACE(path + " (named at " + wanted.where + ")");
    std::shared_ptr<const engine::Sprite> sprite = store.loadSprite(path);
    ASSERT_TRUE(sprite && sprite->picture) << "missing or not decodable";
    if (wanted.width > 0) {
      EXPECT_EQ(sprite->picture->width(), wanted.width);
      EXPECT_EQ(sprite->picture->height(), wanted.height);
    }
    if (!wanted.mayBeEmpty) {
      EXPECT_TRUE(drawsSomething(*sprite->picture)) << "draws nothing";
    }
  }

  engine::ResourceStore store;
};

TEST_F(PackPictures, EveryPortraitAndStillTheFirstChaptersNameLoadsAtItsSlotSize) {
  int tables = 0;
  const WantedPictures wanted = wantedByTables(tables);
  if (tables == 0) GTEST_SKIP() << "the pack holds no talk script of chapters 0 and 1 yet";
  for (const auto& [path, want] : wanted) expectLoads(path, want);
}

// The result screen names "Gallery/clear_cat_" + chapter for the chapters
// 0 to 6, and an ending shows the pictures its template names: a picture
// that is missing would draw nothing at all there. The ending's own picture
// and the end roll's last picture fill the screen. So do the side story's
// endings, its theory menu and its game-over pop-up, and the other side
// story's last picture.
TEST_F(PackPictures, TheChapterClearAndEndingPicturesLoadAtTheSizeTheyAreShown) {
  for (int chapter = 0; chapter <= 6; ++chapter) {
    expectLoads("Gallery/clear_cat_" + std::to_string(chapter), Wanted{"the result screen", kClearWidth, kClearHeight});
  }
  for (const std::string name : {"ending/trueEnd", "ending/normalEnd1", "ending/normalEnd2", "endroll/endroll",
                                 "ending/mizugiED1", "ending/mizugiED2", "Game/mizugiMenu",
                                 "Effect/gameOverPopUp_mizugi", "Effect/event63"}) {
    std::ifstream file(kShippedAssets / (name + ".json"));
    const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    ASSERT_FALSE(text.empty()) << name;
    const std::optional<nlohmann::json> root = engine::parseJsonDocument(name, text, "test");
    ASSERT_TRUE(root) << name;
    std::vector<std::pair<std::string, std::string>> sprites;
    collectSprites(*root, "/", sprites);
    EXPECT_FALSE(sprites.empty()) << name;
    for (const auto& [object, sprite] : sprites) {
      const bool fullScreen =
          (object == "/" && (name.starts_with("ending/") || name == "Effect/event63")) || object == "LastImage";
      expectLoads(sprite, fullScreen ? Wanted{name + " " + object, kScreenWidth, kScreenHeight}
                                     : Wanted{name + " " + object});
    }
  }
}

// Each portrait folder is one set: every body, face and blink frame in it
// has the same size, and the five blink frames are all there, so whatever a
// table combines lines up.
TEST_F(PackPictures, EveryPortraitFolderIsACompleteSetOfOneSize) {
  const fs::path charaRoot = kShippedAssets / "chara";
  if (!fs::exists(charaRoot)) GTEST_SKIP() << "no portraits in the pack";
  for (const auto& entry : fs::directory_iterator(charaRoot)) {
    const std::string folder = entry.path().filename().string();
    const int width = folder.starts_with("w_") ? kWideSlotWidth : kSlotWidth;
    std::set<std::string> pictures;
    for (const auto& file : fs::directory_iterator(entry.path())) pictures.insert(file.path().stem().string());
    for (int frame = 1; frame <= 5; ++frame) pictures.insert(folder + "_eye_" + std::to_string(frame));
    EXPECT_TRUE(pictures.contains(folder + "_1")) << folder << " has no body 1";
    for (const std::string& picture : pictures) {
      const bool eye = picture.find("_eye_") != std::string::npos;
      expectLoads("chara/" + folder + "/" + picture, Wanted{"chara/" + folder, width, kSlotHeight, eye});
    }
  }
}

}  // namespace
