/*
 * Drives a component base class through a live engine: tables chosen by language, rounding,
 * helpers that reach child objects by path, and callback lists. The fixture puts each component on
 * a fresh object and gives it a log owned by the test, because what the destroy hook sees can only
 * be reported to something that outlives the object. Failures are read back from the engine's log.
 * The last test has a component fail inside its own start, to show that its updates go on.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Label.h"
#include "game/app/GlobalData.h"
#include "game/app/ui/ExtendedBehaviour.h"
#include "AppTestSupport.h"

using game::enumLanguage;
using game::ExtendedBehaviour;
using game::GlobalData;

namespace {

class Behaviour : public ExtendedBehaviour {
 public:
  std::vector<std::string>* log = nullptr;

 protected:
  void _OnDestroy() override {
    // One total over the four lists is enough to tell whether the base emptied them before calling
    // this hook. The log pointer is used unchecked, so it must be set before the object is
    // destroyed.
    log->push_back("_OnDestroy with " + std::to_string(Evcallbacks.size() + Evcallbacks_Bool.size() +
                                                       Evcallbacks_Int.size() + Evcallbacks_String.size()) +
                   " callbacks");
  }
};

// The log the behaviours write to on destroy. A base listed before the
// engine's fixture outlives the engine, whose teardown destroys the objects.
struct DestroyLog {
  std::vector<std::string> log;
};

class ExtendedBehaviourTest : protected DestroyLog, public game::testing_support::AppTest {
 protected:
  Behaviour* make() {
    Behaviour* b = engine_.createObject("Owner")->addComponent<Behaviour>();
    // The log is assigned after addComponent returns, so a hook that runs while the component is
    // being added would still see a null pointer.
    b->log = &log;
    return b;
  }
};

TEST_F(ExtendedBehaviourTest, LoadCSVReadsTheFolderOfTheApplicationLanguage) {
  struct Case {
    enumLanguage language;
    const char* resource;
    const char* text;
  };
  // The English cell keeps its "@" here: loading leaves it alone, and only the label helper turns
  // it into a line break. The value 7, made by a cast, is expected to read the Japanese folder.
  const Case cases[] = {{enumLanguage::English, "CsvEng/TalkCommon", "English line@second"},
                        {enumLanguage::Japanese, "CsvJP/TalkCommon", "Japanese line"},
                        {enumLanguage::ChineseTraditional, "CsvCT/TalkCommon", "Chinese line"},
                        {static_cast<enumLanguage>(7), "CsvJP/TalkCommon", "Japanese line"}};
  Behaviour* b = make();
  for (const Case& c : cases) {
    // The language is static and picks the folder at load time, so it is set before each load.
    GlobalData::AppLanguage = c.language;
    game::CsvGrid grid = b->LoadCSV("TalkCommon", true);
    EXPECT_EQ(grid.name(), c.resource);
    EXPECT_EQ(grid.text(0, 1), c.text);
    // The expected folder keeps its slash: in "CsvEng/TalkCommon" the slash is at index 6, so
    // substr(0, 7) gives "CsvEng/".
    EXPECT_EQ(GlobalData::GetCSVResource(), std::string(c.resource).substr(0, std::string(c.resource).find('/') + 1));
  }
}

TEST(SetMarumeProccese, RoundsToTwoDecimalsOnlyWhenTheTextIsLongerThanThree) {
  struct Case {
    float in, out;
  };
  // 0.3 has three characters and comes back as it is, while 0.123 becomes 0.12. The near ties go
  // to the even digit: 0.125 gives 0.12, but 0.135 gives 0.14.
  const Case cases[] = {{0.5f, 0.5f},   {0.123f, 0.12f}, {0.3f, 0.3f},   {0.125f, 0.12f},
                        {0.135f, 0.14f}, {1.0f, 1.0f},   {0.999f, 1.0f}, {-0.456f, -0.46f}};
  for (const Case& c : cases) {
    EXPECT_FLOAT_EQ(ExtendedBehaviour::setMarumeProccese(c.in), c.out) << c.in;
  }
}

TEST_F(ExtendedBehaviourTest, LabelAndVisibilityHelpersActOnNamedChildren) {
  Behaviour* b = make();
  engine::GameObject* panel = engine_.createObject("Panel", &b->gameObject());
  engine::GameObject* text = engine_.createObject("Text", panel);
  engine::Label* label = text->addComponent<engine::Label>();
  b->TextData_SetLabel("Panel/Text", "one@two");
  EXPECT_EQ(label->text(), "one\ntwo");
  // This overload starts the path at the object passed in, so "Text" is enough where the call
  // above needed "Panel/Text".
  b->TextData_SetLabel(*panel, "Text", "three");
  EXPECT_EQ(label->text(), "three");
  b->Object_Enable("Panel", false);
  EXPECT_FALSE(panel->activeSelf());
  // The panel is inactive at this point, so the lookup by name has to find inactive children too,
  // or a hidden object could not be shown again.
  b->Object_Enable(b->gameObject(), "Panel", true);
  EXPECT_TRUE(panel->activeSelf());

  engine::Log::setQuiet(true);
  b->TextData_SetLabel("Missing", "x");
  EXPECT_TRUE(engine::Log::contains("/Owner: no child \"Missing\""));
}

TEST_F(ExtendedBehaviourTest, CallbackListsStartWithOneEmptyHandlerAndEmptyOnDestroy) {
  Behaviour* b = make();
  EXPECT_EQ(b->Evcallbacks.size(), 1u);
  std::vector<std::string> fired;
  // False appends to the list and true replaces what it holds. The parameter type of the handler
  // selects which of the four lists it joins.
  b->AddEventCallback([&] { fired.push_back("plain"); }, false);
  b->AddEventCallback([&](bool v) { fired.push_back(v ? "bool:true" : "bool:false"); }, false);
  b->AddEventCallback([&](int v) { fired.push_back("int:" + std::to_string(v)); }, false);
  b->AddEventCallback([&](const std::string& v) { fired.push_back("text:" + v); }, false);
  EXPECT_EQ(b->Evcallbacks.size(), 2u);
  b->Invoke_Evcallbacks();
  b->Invoke_Evcallbacks_Bool(true);
  b->Invoke_Evcallbacks_Int(4);
  b->Invoke_Evcallbacks_String("s");
  // Exactly four entries show that the handler each list may start with leaves no trace when it is
  // invoked.
  EXPECT_EQ(fired, (std::vector<std::string>{"plain", "bool:true", "int:4", "text:s"}));

  b->AddEventCallback([&](int) { fired.push_back("replaced"); }, true);
  EXPECT_EQ(b->Evcallbacks_Int.size(), 1u);
  b->Delete_Evcallbacks_Bool();
  EXPECT_TRUE(b->Evcallbacks_Bool.empty());

  b->gameObject().destroy();
  engine_.step(game::testing_support::kFrame);
  // The plain and string lists still held handlers when the object was destroyed, so a count of 0
  // means the base clears the lists before it calls the hook.
  EXPECT_EQ(log, std::vector<std::string>{"_OnDestroy with 0 callbacks"});
}

}  // namespace

namespace {

// A component whose start reads a table that does not exist.
class Reader : public ExtendedBehaviour {
 public:
  bool after = false;
  int updates = 0;
  void start() override {
    // A missing table does not return an empty grid: control leaves start here, so the next line
    // is not reached.
    LoadCSV("NoSuchTable", true);
    after = true;
  }
  void update() override { ++updates; }
};

TEST_F(ExtendedBehaviourTest, AMissingTableAbandonsOnlyTheStepThatReadIt) {
  engine::Log::setQuiet(true);
  GlobalData::AppLanguage = enumLanguage::English;
  Reader* reader = engine_.createObject("Reader")->addComponent<Reader>();
  engine_.stepFrames(2, game::testing_support::kFrame);
  EXPECT_FALSE(reader->after);
  // Two frames give two updates, so the failed start neither disables the component nor costs it
  // the update of its first frame.
  EXPECT_EQ(reader->updates, 2);
  EXPECT_TRUE(engine::Log::contains("start abandoned: table CsvEng/NoSuchTable"));
}

}  // namespace
