// Plays the shipped game scene: boots to the title, changes to "Game" and
// checks that its wired objects exist and that building it met no template
// fault. Then the same scene, on a copy of the shipped pack with a tiny stage
// of its own, plays a talk: every field the talk engine and the scene
// controller use is bound to the object it names, the rows show their
// speakers' names, portraits and still, and the player taps the talk along
// through the scene's real hit testing.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/AlphaGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/GameComponents.h"
#include "game/app/AppManager.h"
#include "game/app/PPManager.h"
#include "game/stage/SM_Game.h"
#include "game/talk/EventImageManager.h"
#include "game/talk/GameCharaBlink.h"
#include "game/talk/TalkManager.h"
#include "tests/game/stage/StageTestSupport.h"
#include "tests/walkthroughs/ShippedPack.h"
#include "tests/walkthroughs/ShippedWalkthrough.h"

namespace {

namespace fs = std::filesystem;
using game::stage_testing::resetStageStatics;

// Template faults and pictures that do not load, as the lines they log.
std::vector<std::string> sceneFaults() {
  std::vector<std::string> faults;
  for (const auto& line : engine::Log::history()) {
    if (line.channel == "templates" || line.text.find("missing sprite") != std::string::npos) {
      faults.push_back(line.text);
    }
  }
  return faults;
}

TEST(GameSceneWalkthrough, BuildsTheGameSceneWithItsWiredObjects) {
  engine::Log::clearHistory();
  walkthroughs::ShippedRun run = walkthroughs::playShipped("tests/walkthroughs/gamescene.walk", "gamescene");
  EXPECT_EQ(run.exitCode, 0) << run.output;
  // A field that names nothing, a value that does not fit or a missing
  // picture would each be one log line on these channels.
  EXPECT_EQ(sceneFaults(), std::vector<std::string>{});
}

// --- the shipped scene playing a talk ---

constexpr double kFrame = 0.05;
// A talk row: the line, speaker, layout kind, face, search tag and still
// cue, with body 1; the other cells stay empty.
std::string talkRow(const std::string& line, const std::string& speaker, const std::string& kind,
                    const std::string& face, const std::string& tag, const std::string& still) {
  return walkthroughs::talkRow({{0, line}, {1, speaker}, {2, kind}, {3, "1"}, {4, face}, {5, tag}, {14, still}});
}

// The shipped pack with stage 1-0 added: the speaker table, the common talks
// and a script whose talk "s1" opens a still with speaker 1 in a large
// portrait, goes on with speaker 2 in a normal one and ends on a row without
// speaker, portrait or still.
class ScratchPack : public walkthroughs::ShippedPack {
 public:
  explicit ScratchPack(const std::string& name) : ShippedPack(name) {
    const std::string header = walkthroughs::kTalkHeader;
    write("CsvJP/CharaData.tsv", "No\tName\tColor\n1\tMara\t#ff8080\n2\tTomas\t#80c0ff\n");
    write("CsvJP/TalkCommon.tsv", header + "\n" + talkRow("Common", "1", "", "", "s-common-e", ""));
    write("CsvJP/MainStory/1-0.tsv", header + "\n" + talkRow("Look at this.", "1", "2", "1", "s1", "event01") +
                                         talkRow("An old photograph.", "2", "1", "01", "", "event01") +
                                         talkRow("Done.", "", "", "", "e", ""));
    for (const char* slot : {"chara1", "chara2"}) {
      const fs::path folder = fs::path("chara") / slot;
      const std::string name(slot);
      writePicture(folder / (name + "_1.svg"), 500, 620, "#8a7f6a");
      writePicture(folder / (name + "_face_01.svg"), 500, 620, "#c9bc98");
      for (int frame = 1; frame <= 5; ++frame) {
        writePicture(folder / (name + "_eye_" + std::to_string(frame) + ".svg"), 500, 620, "#3e3a32");
      }
    }
    writePicture("Event/event01.svg", 1280, 720, "#5e5646");
  }
};

class ShippedGameSceneTest : public ::testing::Test {
 protected:
  ShippedGameSceneTest() : pack_("gamescene-pack") {
    resetStageStatics();
    engine::Log::setQuiet(true);
    engine::EngineConfig config;
    config.assetsRoot = pack_.root();
    engine_ = std::make_unique<engine::Engine>(std::move(config));
    game::registerGameComponents(engine_->registry());
    engine::Log::clearHistory();
    engine::GameObject* app = engine().createObject("AppManager");
    engine().dontDestroyOnLoad(*app);
    game::AppManager* appManager = app->addComponent<game::AppManager>();
    engine::GameObject* prefs = engine().createObject("PPManager");
    engine().dontDestroyOnLoad(*prefs);
    prefs->addComponent<game::PPManager>();
    frames(1);
    appManager->appgamemode = game::enumGameMode::MainStory;
    appManager->iPlayingChap = 1;
    appManager->iPlayingStg = 0;
  }
  ~ShippedGameSceneTest() override {
    engine_.reset();
    resetStageStatics();
    engine::Log::setQuiet(false);
  }

  engine::Engine& engine() { return *engine_; }
  void frames(int n) { engine_->stepFrames(n, kFrame); }
  void seconds(double s) { frames(static_cast<int>(s / kFrame + 0.5)); }
  engine::GameObject* at(const std::string& path) { return engine().find(path); }
  engine::Image* image(const std::string& path) {
    engine::GameObject* object = at(path);
    return object ? object->getComponent<engine::Image>() : nullptr;
  }
  // Completes the typing of the line shown, then taps on to the next step.
  void nextLine() {
    seconds(3);
    talk->OnClickWindow();
    frames(2);
  }
  void startGame() {
    engine().loadScene("Game");
    frames(2);
    engine::GameObject* scene = at("/SceneManager");
    ASSERT_NE(scene, nullptr);
    game = scene->getComponent<game::SM_Game>();
    talk = scene->getComponent<game::TalkManager>();
    ASSERT_NE(game, nullptr);
    ASSERT_NE(talk, nullptr);
  }

  game::SM_Game* game = nullptr;
  game::TalkManager* talk = nullptr;

 private:
  ScratchPack pack_;
  std::unique_ptr<engine::Engine> engine_;
};

constexpr const char* kMiddle = "/Canvas/Panel_GameUIlMiddle";
constexpr const char* kTalkUI = "/Canvas/Panel_GameUIlBottom/TalkUI";
constexpr const char* kSlots[] = {"chara1", "chara2", "w_chara1", "w_chara2"};

TEST_F(ShippedGameSceneTest, EveryFieldOfTheTalkEngineAndTheStillViewerNamesItsObject) {
  ASSERT_NO_FATAL_FAILURE(startGame());
  const std::string middle(kMiddle), ui(kTalkUI);
  const std::pair<engine::GameObject*, std::string> objects[] = {
      {talk->portraits().goChara1.get(), middle + "/Chara/chara1"},
      {talk->portraits().goChara2.get(), middle + "/Chara/chara2"},
      {talk->portraits().w_goChara1.get(), middle + "/Chara/w_chara1"},
      {talk->portraits().w_goChara2.get(), middle + "/Chara/w_chara2"},
      {talk->portraits().goNamePlate.get(), ui + "/NamePlate"},
      {talk->goTalkUI.get(), ui},
      {talk->autoSkip().goSkipBtn.get(), ui + "/skip"},
      {talk->autoSkip().goAdSkipBtn.get(), ui + "/skipAd"},
      {talk->goMove.get(), "/Canvas/Panel_GameUIlBottom/Move"},
      {game->goTalkUI.get(), ui},
      {game->goGameForMask.get(), middle + "/GameForMask"},
      {game->goHeaderMask.get(), "/Canvas/Panel_GameUIlTop/HeaderMask"},
      {game->goRayBloack.get(), "/Canvas/Panel_GameUIlTop/RayBlock"},
      {game->GC_EventManager ? &game->GC_EventManager->gameObject() : nullptr, middle + "/EventImage"},
      {game->GC_EventManager ? game->GC_EventManager->goEventMain.get() : nullptr, middle + "/EventImage/EventMain"},
  };
  for (const auto& [bound, path] : objects) {
    ASSERT_NE(at(path), nullptr) << path;
    EXPECT_EQ(bound, at(path)) << path;
  }
  const std::pair<engine::Label*, std::string> labels[] = {
      {talk->text.get(), ui + "/TalkWindow/Label"},
      {talk->portraits().txNameLabel.get(), ui + "/NamePlate/Name"},
      {talk->portraits().txFullLabel.get(), ui + "/FullLabel"},
  };
  for (const auto& [bound, path] : labels) {
    ASSERT_NE(bound, nullptr) << path;
    EXPECT_EQ(&bound->gameObject(), at(path)) << path;
  }
  // Each slot fades as one group and carries the three pictures the
  // portrait and the blink draw into.
  for (const char* slot : kSlots) {
    const std::string path = middle + "/Chara/" + slot;
    EXPECT_NE(at(path)->getComponent<engine::AlphaGroup>(), nullptr) << path;
    for (const char* part : {"body", "face", "eye"}) EXPECT_NE(image(path + "/" + part), nullptr) << path << part;
  }
  for (const char* layer : {"Img1", "Img2", "Img3", "ImgItem", "itembg"}) {
    EXPECT_NE(image(middle + "/EventImage/EventMain/Bass/" + layer), nullptr) << layer;
  }
  EXPECT_EQ(sceneFaults(), std::vector<std::string>{});
}

TEST_F(ShippedGameSceneTest, ATalkShowsTheSpeakersPortraitAndAStill) {
  ASSERT_NO_FATAL_FAILURE(startGame());
  seconds(5);  // past the wait before the first talk
  const std::string middle(kMiddle);
  const std::string chara1 = middle + "/Chara/chara1", chara2 = middle + "/Chara/chara2";
  const std::string still = middle + "/EventImage/EventMain";

  // Row 1: speaker 1 in the large portrait, over the view and under the still.
  ASSERT_TRUE(talk->talking());
  EXPECT_TRUE(at(kTalkUI)->activeInHierarchy());
  EXPECT_EQ(talk->portraits().txNameLabel->text(), "Mara");
  EXPECT_TRUE(at(std::string(kTalkUI) + "/NamePlate")->activeInHierarchy());
  ASSERT_TRUE(at(chara1)->activeInHierarchy());
  EXPECT_FLOAT_EQ(at(chara1)->localScale().x, game::TalkPortraits::kLargeScale);
  EXPECT_EQ(image(chara1 + "/body")->spritePath, "chara/chara1/chara1_1");
  EXPECT_EQ(image(chara1 + "/face")->spritePath, "chara/chara1/chara1_face_01");
  EXPECT_EQ(image(chara1 + "/eye")->spritePath, "chara/chara1/chara1_eye_1");
  EXPECT_NE(at(chara1)->getComponent<game::GameCharaBlink>(), nullptr);
  for (const char* part : {"body", "face", "eye"}) EXPECT_NE(image(chara1 + "/" + part)->sprite(), nullptr) << part;
  // Even the large portrait stays on the 1280 x 720 canvas, below the
  // 96-high header.
  for (engine::Vec2 corner : at(chara1)->worldCorners()) {
    EXPECT_GE(corner.x, 0.0f);
    EXPECT_LE(corner.x, 1280.0f);
    EXPECT_GE(corner.y, 0.0f);
    EXPECT_LE(corner.y, 720.0f - 96.0f);
  }
  ASSERT_TRUE(at(still)->activeInHierarchy());
  EXPECT_TRUE(at(middle + "/EventImage/Block")->activeInHierarchy());
  EXPECT_EQ(image(still + "/Bass/Img1")->spritePath, "Event/event01");
  EXPECT_NE(image(still + "/Bass/Img1")->sprite(), nullptr);
  EXPECT_LT(at(middle + "/Chara")->siblingIndex(), at(middle + "/EventImage")->siblingIndex());

  // Row 2: speaker 2 in a normal portrait; the same still stays open.
  nextLine();
  EXPECT_EQ(talk->portraits().txNameLabel->text(), "Tomas");
  seconds(0.2);
  EXPECT_FALSE(at(chara1)->activeInHierarchy());
  ASSERT_TRUE(at(chara2)->activeInHierarchy());
  EXPECT_FLOAT_EQ(at(chara2)->localScale().x, game::TalkPortraits::kNormalScale);
  EXPECT_FLOAT_EQ(at(chara2)->getComponent<engine::AlphaGroup>()->alpha(), 1.0f);
  EXPECT_EQ(image(chara2 + "/body")->spritePath, "chara/chara2/chara2_1");
  EXPECT_TRUE(at(still)->activeInHierarchy());

  // Row 3 has no speaker, portrait or still; then the talk ends.
  nextLine();
  seconds(0.2);
  EXPECT_FALSE(at(std::string(kTalkUI) + "/NamePlate")->activeInHierarchy());
  EXPECT_FALSE(at(still)->activeInHierarchy());
  EXPECT_FALSE(at(middle + "/EventImage/Block")->activeInHierarchy());
  nextLine();
  EXPECT_FALSE(talk->talking());
  for (const char* slot : kSlots) EXPECT_FALSE(at(middle + "/Chara/" + slot)->activeInHierarchy()) << slot;
  EXPECT_EQ(sceneFaults(), std::vector<std::string>{});
}

// The same talk played by taps: the tap masks a talk shows keep taps off the
// view but not off the talk window.
TEST(GameSceneWalkthrough, TapsATalkWithPortraitsAndAStillAlong) {
  ScratchPack pack("gamescene-talk");
  const std::string window = "/Canvas/Panel_GameUIlBottom/TalkUI/TalkWindow";
  const std::string name = "/Canvas/Panel_GameUIlBottom/TalkUI/NamePlate/Name";
  const std::string chara = "/Canvas/Panel_GameUIlMiddle/Chara/";
  const std::string still = "/Canvas/Panel_GameUIlMiddle/EventImage/EventMain";
  pack.write("talk.walk",
            "start title\n"
            "change scene Game 0.8\n"
            "wait 6\n"
            "expect active /Canvas/Panel_GameUIlMiddle/GameForMask\n"
            "expect active /Canvas/Panel_GameUIlTop/HeaderMask\n"
            "expect text " + name + " = \"Mara\"\n"
            "expect active " + chara + "chara1\n"
            "expect active " + still + "/Bass/Img1\n"
            "wait 2\n"
            "tap " + window + "\n"
            "wait 0.5\n"
            "expect text " + name + " = \"Tomas\"\n"
            "expect inactive " + chara + "chara1\n"
            "expect active " + chara + "chara2\n"
            "expect active " + still + "/Bass/Img1\n"
            "wait 2\n"
            "tap " + window + "\n"
            "wait 0.5\n"
            "expect inactive /Canvas/Panel_GameUIlBottom/TalkUI/NamePlate\n"
            "expect inactive " + chara + "chara2\n"
            "expect inactive " + still + "\n"
            "wait 2\n"
            "tap " + window + "\n"
            "wait 0.5\n"
            "expect inactive /Canvas/Panel_GameUIlBottom/TalkUI\n"
            "expect inactive /Canvas/Panel_GameUIlMiddle/GameForMask\n"
            // Between talks the header's button opens the menu, and its
            // close button takes it away again.
            "tap /Canvas/Panel_GameUIlTop/Header/MenuBtn\n"
            "wait 0.2\n"
            "expect active /Canvas/Panel_GameUIlBottom/Menu(Clone)\n"
            "expect se-played menu\n"
            "tap /Canvas/Panel_GameUIlBottom/Menu(Clone)/btn/close\n"
            "wait 0.2\n"
            "expect missing /Canvas/Panel_GameUIlBottom/Menu(Clone)\n");
  engine::Log::clearHistory();
  std::ostringstream out;
  EXPECT_EQ(pack.play(pack.root() / "talk.walk", out), 0) << out.str();
  EXPECT_EQ(sceneFaults(), std::vector<std::string>{});
}

}  // namespace
