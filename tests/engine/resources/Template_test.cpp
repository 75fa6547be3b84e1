/*
 * Builds object trees from JSON templates, partly fixture files and partly inline text, and
 * compares the live objects and the logged errors with what the JSON asks for. A template is first
 * loaded or parsed, which reports structural faults, and then instantiated, which creates the
 * objects, binds their component fields and wakes them. The Probe component records what it saw in
 * awake so that this order can be checked afterwards. The log history is shared by all of these
 * steps, so tests clear it between phases whose lines they count separately.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/resources/Instantiate.h"
#include "engine/resources/ResourceStore.h"
#include "engine/resources/Template.h"
#include "engine/resources/TemplateSource.h"

using namespace engine;

namespace {

const std::filesystem::path kRoot = std::filesystem::path(ASHWOOD_FIXTURES_DIR) / "templates";

// A component with one field of each common kind. Its awake notes what it
// can see then, to show that the whole tree was bound before any awake.
class Probe : public Component {
 public:
  std::string_view typeName() const override { return "Probe"; }
  void awake() override {
    awoken = true;
    // Counting from the root gives the size of the whole tree, whichever object this component
    // sits on.
    treeSizeAtAwake = gameObject().root()->descendants(true, true).size();
    // With no peer, or a peer without a Probe, peerTextAtAwake stays empty.
    if (GameObject* p = peer.get()) {
      if (auto* other = p->getComponent<Probe>()) peerTextAtAwake = other->text;
    }
  }

  int count = 0;
  float speed = 0;
  std::string text;
  Vec2 offset;
  Ref<GameObject> target;
  Ref<GameObject> peer;
  MessageArg arg;

  // These three are not registered as fields, so a template cannot set them; awake is their only
  // writer.
  bool awoken = false;
  size_t treeSizeAtAwake = 0;
  std::string peerTextAtAwake;
};

// The strings are the keys a template writes inside a component of type "Probe". It is a free
// function because the object limit test builds its own engine and needs the same registration. It
// must run before a template with a Probe is instantiated, or the type is unknown.
void registerProbe(Engine& engine) {
  engine.registry().add<Probe>("Probe", [](Fields<Probe>& f) {
    f.field("count", &Probe::count);
    f.field("speed", &Probe::speed);
    f.field("text", &Probe::text);
    f.field("offset", &Probe::offset);
    f.field("target", &Probe::target);
    f.field("peer", &Probe::peer);
    f.field("arg", &Probe::arg);
  });
}

EngineConfig fixtureConfig() {
  EngineConfig config;
  config.assetsRoot = kRoot;
  return config;
}

std::vector<std::string> errorLines() {
  std::vector<std::string> out;
  for (const LogLine& line : Log::history()) {
    if (line.level == LogLevel::Error) out.push_back(line.text);
  }
  return out;
}

// Gives each test a fresh engine with Probe registered and one live scene object. Clearing the
// history first makes exact line counts possible, since the log is static and would still hold
// lines of earlier tests.
class TemplateTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::setQuiet(true);
    Log::clearHistory();
    registerProbe(engine);
    stage = engine.createObject("Stage");  // named by "scene:/Stage" in Game/Panel
  }
  void TearDown() override { Log::setQuiet(false); }

  Engine engine{fixtureConfig()};
  GameObject* stage = nullptr;
};

TEST_F(TemplateTest, InstantiateNamesTheRootCloneAndBuildsTheTree) {
  GameObject* panel = instantiate(engine, "Game/Panel");
  ASSERT_NE(panel, nullptr);
  EXPECT_TRUE(errorLines().empty()) << errorLines()[0];
  EXPECT_EQ(panel->name(), "Panel(Clone)");
  EXPECT_EQ(panel->tag(), "PanelTag");
  EXPECT_EQ(panel->sortingOrder(), 5);
  EXPECT_EQ(panel->scene(), &engine.activeScene());
  const RectTransform& rect = panel->rect();
  EXPECT_EQ(rect.anchorMin, (Vec2{0, 0}));
  EXPECT_EQ(rect.anchorMax, (Vec2{1, 1}));
  EXPECT_EQ(rect.pivot, (Vec2{0, 1}));
  EXPECT_EQ(rect.anchoredPosition, (Vec2{10, -20}));
  EXPECT_EQ(rect.positionZ, 3);
  EXPECT_EQ(rect.sizeDelta, (Vec2{-40, -40}));
  EXPECT_EQ(rect.rotation, (Vec3{0, 0, 15}));
  EXPECT_EQ(rect.scale, (Vec3{2, 2, 1}));

  // Only the root gets "(Clone)"; nested roots keep (or take) their names.
  GameObject* label = panel->find("Body/Label");
  ASSERT_NE(label, nullptr);
  EXPECT_FALSE(panel->find("Body")->activeSelf());
  ASSERT_NE(panel->find("OkButton/Caption"), nullptr);
  ASSERT_NE(panel->find("OkButton/Badge"), nullptr);
  ASSERT_NE(panel->find("Button/Caption"), nullptr);

  auto* probe = panel->getComponent<Probe>();
  ASSERT_NE(probe, nullptr);
  EXPECT_EQ(probe->count, 3);
  EXPECT_FLOAT_EQ(probe->speed, 1.5f);
  EXPECT_EQ(probe->offset, (Vec2{4, 5}));
  // A template reference can lead out of its own tree to an object that was already in the scene.
  EXPECT_EQ(probe->target.get(), stage);
  EXPECT_EQ(probe->peer.get(), label);
  // std::get throws if the variant holds another alternative, so this checks the type of the
  // argument as well as its value.
  EXPECT_EQ(std::get<int>(probe->arg), 7);

  auto labelProbes = label->getComponents<Probe>();
  // The size is asserted before indexing. The two components on this one object come back in a
  // fixed order, which the checks below rely on.
  ASSERT_EQ(labelProbes.size(), 2u);
  EXPECT_EQ(labelProbes[0]->target.get(), panel);  // "../.."
  // The path says "/Panel" although the live root is called "Panel(Clone)": paths in a file go by
  // the name without the suffix.
  EXPECT_EQ(std::get<Ref<GameObject>>(labelProbes[0]->arg).get(), panel->find("Body"));  // "/Panel/Body"
  EXPECT_FALSE(labelProbes[1]->enabled());
  EXPECT_EQ(labelProbes[1]->text, "second");
}

TEST_F(TemplateTest, NestedTemplateTakesTheReferencesChanges) {
  GameObject* panel = instantiate(engine, "Game/Panel");
  ASSERT_NE(panel, nullptr);
  // Both children come from Common/Button. One reference renames its root to OkButton and changes
  // values, the other keeps the name Button, so the pair shows what a reference changes and what
  // it leaves alone.
  GameObject* ok = panel->find("OkButton");
  GameObject* plain = panel->find("Button");
  ASSERT_NE(ok, nullptr);
  ASSERT_NE(plain, nullptr);
  // The reference's rect values replace only the ones it names.
  EXPECT_EQ(ok->rect().anchoredPosition, (Vec2{0, -100}));
  EXPECT_EQ(ok->rect().sizeDelta, (Vec2{200, 60}));

  // Paths inside the nested file resolve within its own copy, whatever the
  // reference renamed its root to.
  EXPECT_EQ(plain->getComponent<Probe>()->target.get(), plain->find("Caption"));
  EXPECT_EQ(plain->find("Caption")->getComponent<Probe>()->target.get(), plain);
  EXPECT_EQ(ok->getComponent<Probe>()->target.get(), ok->find("Caption"));

  // The override is bound after the nested file's own fields; its paths are
  // the referencing file's.
  auto* caption = ok->find("Caption")->getComponent<Probe>();
  EXPECT_EQ(caption->text, "OK");
  EXPECT_EQ(caption->target.get(), panel->find("Body"));

  auto* source = ok->getComponent<TemplateSource>();
  ASSERT_NE(source, nullptr);
  // A nested root records its own file, not the file that refers to it; the outer root below
  // records the outer one.
  EXPECT_EQ(source->templatePath(), "Common/Button");
  EXPECT_EQ(panel->getComponent<TemplateSource>()->templatePath(), "Game/Panel");
}

TEST_F(TemplateTest, AwakeRunsAfterTheWholeTreeIsBuiltAndBound) {
  GameObject* panel = instantiate(engine, "Game/Panel");
  ASSERT_NE(panel, nullptr);
  auto* probe = panel->getComponent<Probe>();
  // Measured after instantiate has returned, so equality with treeSizeAtAwake means no object was
  // added once the root had woken.
  size_t treeSize = panel->descendants(true, true).size();
  EXPECT_TRUE(probe->awoken);
  EXPECT_EQ(probe->treeSizeAtAwake, treeSize);
  // The label is bound after the root, yet the root's awake already sees
  // the label's text.
  EXPECT_EQ(probe->peerTextAtAwake, "hello");
  // Objects below an inactive one are made but not woken.
  EXPECT_FALSE(panel->find("Body/Label")->getComponent<Probe>()->awoken);
  EXPECT_TRUE(panel->find("OkButton/Caption")->getComponent<Probe>()->awoken);
}

TEST_F(TemplateTest, InstantiateUnderAParentAndAgainFromTheCache) {
  GameObject* holder = engine.createObject("Holder");
  auto source = engine.resources().loadTemplate("Common/Button");
  ASSERT_NE(source, nullptr);
  // Uses the overload that takes a loaded template; the next line goes through the path and the
  // cache instead.
  GameObject* first = instantiate(engine, *source, holder);
  GameObject* second = instantiate(engine, "Common/Button", holder);
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  // The two instances share one cached template but are separate objects.
  EXPECT_NE(first, second);
  EXPECT_EQ(first->parent(), holder);
  EXPECT_EQ(holder->childCount(), 2u);
  EXPECT_EQ(engine.resources().loadTemplate("Common/Button"), source);
  // The instances hold their template: it is not released while they live.
  source.reset();
  engine.resources().releaseUnused();
  EXPECT_EQ(first->getComponent<TemplateSource>()->file()->path(), "Common/Button");
}

TEST_F(TemplateTest, ACopyOfATemplateObjectIsBuiltFromItsSource) {
  GameObject* panel = instantiate(engine, "Game/Panel");
  ASSERT_NE(panel, nullptr);
  GameObject* ok = panel->find("OkButton");
  // This change exists only in the live object. The copy is built from the template again, so it
  // is expected to have "OK", the text given by the override.
  ok->find("Caption")->getComponent<Probe>()->text = "changed at run time";
  GameObject* copy = instantiateCopy(engine, *ok);
  ASSERT_NE(copy, nullptr);
  EXPECT_TRUE(errorLines().empty()) << errorLines()[0];
  EXPECT_EQ(copy->name(), "OkButton(Clone)");
  // The original sits under the panel, but its copy is made without a parent.
  EXPECT_EQ(copy->parent(), nullptr);
  auto* caption = copy->find("Caption")->getComponent<Probe>();
  EXPECT_EQ(caption->text, "OK");
  // Paths inside the copy name the copy's objects; the override's path to
  // the panel still names the original panel's object.
  EXPECT_EQ(copy->getComponent<Probe>()->target.get(), copy->find("Caption"));
  EXPECT_EQ(caption->target.get(), panel->find("Body"));
  EXPECT_NE(copy->find("Badge"), nullptr);
  EXPECT_EQ(copy->getComponent<TemplateSource>()->templatePath(), "Common/Button");

  GameObject* panelCopy = instantiateCopy(engine, *panel);
  ASSERT_NE(panelCopy, nullptr);
  // The suffix is added to the current name of the object, which already ends in "(Clone)".
  EXPECT_EQ(panelCopy->name(), "Panel(Clone)(Clone)");
  // Here the referencing file is itself part of the copy, so the override's path leads to the
  // copied Body. When only the button was copied, the same path still led to the original one.
  EXPECT_EQ(panelCopy->find("OkButton/Caption")->getComponent<Probe>()->target.get(), panelCopy->find("Body"));

  GameObject* plain = engine.createObject("Plain");
  Log::clearHistory();
  // A plain object has no TemplateSource to build from, so the copy is refused with a null result
  // and one error line.
  EXPECT_EQ(instantiateCopy(engine, *plain), nullptr);
  EXPECT_EQ(errorLines().size(), 1u);
}

// A file that cannot be read as a template at all gives null from both loadTemplate and
// instantiate, unlike a fault inside a readable template, which costs only the faulty part.
TEST_F(TemplateTest, MalformedFilesYieldNothingWithOneLocatedLine) {
  struct Case {
    std::string path;
    std::string expected;
  };
  const std::vector<Case> cases = {
      {"bad/syntax", "bad/syntax.json:3:29: syntax error while parsing object key"},
      {"bad/top_array", "bad/top_array.json (top level): the top level must be an object, not an array"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    Log::clearHistory();
    EXPECT_EQ(engine.resources().loadTemplate(c.path), nullptr);
    EXPECT_EQ(instantiate(engine, c.path), nullptr);
    auto lines = errorLines();
    ASSERT_EQ(lines.size(), 2u);  // one per attempt: nothing is cached
    // A find result of 0 means the line starts with the expected text; whatever follows it is left
    // open. The later tests compare in the same way.
    EXPECT_EQ(lines[0].find(c.expected), 0u) << lines[0];
  }
  // The cases above all fail to load, so a failed file must not leave an entry behind, not even an
  // empty one.
  EXPECT_EQ(engine.resources().cachedCount(), 0u);
}

TEST_F(TemplateTest, FaultsInsideATemplateAreOneLineEachAndTheRestIsMade) {
  // The faults of this file show up in two phases. Loading reports the child that is not an
  // object; the unknown type and the unusable field values are reported only on instantiation,
  // when the registry is consulted.
  auto source = engine.resources().loadTemplate("bad/faults");
  ASSERT_NE(source, nullptr);
  auto parseLines = errorLines();
  ASSERT_EQ(parseLines.size(), 1u);
  EXPECT_EQ(parseLines[0], "bad/faults.json at /children/1: a child must be an object, not a number");

  // Drops the parse line so that the three lines counted below come from the build alone.
  Log::clearHistory();
  GameObject* faulty = instantiate(engine, *source);
  ASSERT_NE(faulty, nullptr);
  auto lines = errorLines();
  ASSERT_EQ(lines.size(), 3u);
  // The unknown type in child 2 is reported before the bad count in child 0, because components
  // are created across the whole tree before fields are bound. Merging the two passes would change
  // this order.
  EXPECT_EQ(lines[0].find("bad/faults.json at /children/2/components/0/type: unknown component type \"NoSuchThing\""),
            0u)
      << lines[0];
  EXPECT_EQ(lines[1].find("bad/faults.json at /children/0/components/0/count:"), 0u) << lines[1];
  EXPECT_EQ(lines[2].find("bad/faults.json at /children/2/components/1/colour:"), 0u) << lines[2];

  // The objects are made; the good fields are bound, the unknown type left out.
  ASSERT_EQ(faulty->childCount(), 2u);
  EXPECT_EQ(faulty->find("Good")->getComponent<Probe>()->text, "kept");
  EXPECT_EQ(faulty->find("Stranger")->components().size(), 1u);
}

// A reference that would close a cycle, or whose file is absent, is left out with one line, while
// its siblings and the objects above it are still built.
TEST_F(TemplateTest, NestedTemplateCyclesAndMissingOnesAreLeftOut) {
  GameObject* a = instantiate(engine, "cycle/A");
  ASSERT_NE(a, nullptr);
  EXPECT_NE(a->find("B/Leaf"), nullptr);
  // B's first child is the reference back to A. It is left out, so Leaf is the only child
  // remaining.
  EXPECT_EQ(a->find("B")->childCount(), 1u);
  auto lines = errorLines();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("cycle/B.json at /children/0/template"), std::string::npos) << lines[0];
  EXPECT_NE(lines[0].find("cycle/A -> cycle/B -> cycle/A"), std::string::npos) << lines[0];

  Log::clearHistory();
  // The shortest cycle, a template that refers to itself, follows the same rule.
  GameObject* self = instantiate(engine, "cycle/Self");
  ASSERT_NE(self, nullptr);
  EXPECT_EQ(self->childCount(), 1u);
  EXPECT_EQ(errorLines().size(), 1u);

  Log::clearHistory();
  GameObject* holder = instantiate(engine, "bad/missing_ref");
  ASSERT_NE(holder, nullptr);
  EXPECT_NE(holder->find("Kept"), nullptr);
  lines = errorLines();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("missing template \"Common/Nope\""), std::string::npos) << lines[0];
  EXPECT_NE(lines[0].find("bad/missing_ref.json at /children/0/template"), std::string::npos) << lines[0];
}

TEST_F(TemplateTest, NestedTemplatesThatMultiplyStopAtTheObjectBoundWithOneLine) {
  // Three levels of 25 references each would make 16,276 objects.
  GameObject* bomb = instantiate(engine, "bomb/A");
  ASSERT_NE(bomb, nullptr);
  // The full count is 1 + 25 + 625 + 15,625 = 16,276, so the bound of 10,000 leaves out 6,276
  // objects. They share a single line instead of logging one each.
  EXPECT_EQ(bomb->descendants(true, true).size(), 10000u);
  auto lines = errorLines();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].find("bomb/Leaf.json (top level): more than 10000 objects in one build "
                          "(bomb/A -> bomb/B -> bomb/C -> bomb/Leaf); the rest is left out"),
            0u)
      << lines[0];

  // The bound is one build's: the next one makes its objects as usual.
  Log::clearHistory();
  // If the count carried over from the build above, this small tree would be refused at once.
  GameObject* a = instantiate(engine, "cycle/A");
  ASSERT_NE(a, nullptr);
  EXPECT_NE(a->find("B/Leaf"), nullptr);
}

// Stands outside the fixture because the limit is part of the configuration an engine is
// constructed with, and the fixture's engine already exists when a test body starts.
TEST(TemplateObjectLimit, AnEngineConfiguredWithALowerLimitStopsThereWithTheSameLine) {
  Log::setQuiet(true);
  Log::clearHistory();
  EngineConfig config = fixtureConfig();
  config.templateObjectLimit = 30;
  Engine engine{std::move(config)};
  registerProbe(engine);
  GameObject* bomb = instantiate(engine, "bomb/A");
  ASSERT_NE(bomb, nullptr);
  // Building goes depth first: A, B and C make 3, C's 25 leaves make 28, the next C is 29 and its
  // first leaf 30. The next leaf is one too many, which is why the chain in the message ends in
  // bomb/Leaf.
  EXPECT_EQ(bomb->descendants(true, true).size(), 30u);
  auto lines = errorLines();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("more than 30 objects in one build (bomb/A -> bomb/B -> bomb/C -> bomb/Leaf)"),
            std::string::npos)
      << lines[0];
  Log::setQuiet(false);
}

// Parses inline text without going through the resource store. The first argument is the template
// path and the second is the file name that error lines begin with. Each case holds exactly one
// fault, so one line is expected.
TEST_F(TemplateTest, ParserReportsStructuralFaultsWithPointers) {
  struct Case {
    std::string json;
    std::string expected;
  };
  // The numeric cases turn on the range of a float, which ends near 3.4e38: both 1e300 and -1e39
  // are valid JSON numbers but lie beyond it. A misspelt key such as "chidren" is reported instead
  // of being silently ignored, and "overrides" is accepted only beside a template reference.
  const std::vector<Case> cases = {
      {R"({"name": 3})", "t.json at /name: expected a text"},
      {R"({"children": {}})", "t.json at /children: \"children\" must be an array"},
      {R"({"components": [{"count": 1}]})", "t.json at /components/0/type: a component needs a \"type\""},
      {R"({"rect": {"pos": [1]}})", "t.json at /rect/pos: expected [x, y] or [x, y, z]"},
      {R"({"rect": {"pos": [1e300, 0]}})", "t.json at /rect/pos: expected [x, y] or [x, y, z]"},
      {R"({"rect": {"size": [4, -1e39]}})", "t.json at /rect/size: expected [x, y]"},
      {R"({"rect": {"scale": 1e300}})", "t.json at /rect/scale: expected a number a float holds"},
      {R"({"rect": {"spin": 1}})", "t.json at /rect/spin: unknown rect key"},
      {R"({"chidren": []})", "t.json at /chidren: unknown key \"chidren\""},
      {R"({"children": [{"template": "../up"}]})", "t.json at /children/0/template: template path \"../up\" is refused"},
      {R"({"overrides": []})", "t.json at /overrides: \"overrides\" belongs to a nested template reference"},
      {R"({"roots": [1]})", "t.json at /roots/0: a root must be an object"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.json);
    Log::clearHistory();
    // The template is still returned, since these faults lie inside a readable top-level object.
    EXPECT_NE(Template::parse("t", "t.json", c.json), nullptr);
    auto lines = errorLines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].find(c.expected), 0u) << lines[0];
  }
}

TEST_F(TemplateTest, ANumberTheFieldCannotHoldIsOneLineAndTheFieldKeepsItsValue) {
  // Each would be an undefined cast into the field's int, as 1e300 and
  // -1e39 would be into its floats.
  const std::vector<std::string> values = {"1.85e122", "3000000000", "-3000000000", "18446744073709551615"};
  for (const std::string& value : values) {
    SCOPED_TRACE(value);
    Log::clearHistory();
    auto source = Template::parse(
        "t", "t.json",
        R"({"components": [{"type": "Probe", "count": )" + value + R"(, "speed": 1e300, "offset": [0, -1e39]}]})");
    ASSERT_NE(source, nullptr);
    GameObject* made = instantiate(engine, *source);
    ASSERT_NE(made, nullptr);
    auto* probe = made->getComponent<Probe>();
    ASSERT_NE(probe, nullptr);
    // The zeros here and below are Probe's own member initializers, left in place because nothing
    // was written.
    EXPECT_EQ(probe->count, 0);
    EXPECT_EQ(probe->speed, 0.0f);
    EXPECT_EQ(probe->offset, (Vec2{0, 0}));
    auto lines = errorLines();
    // One line each for count, speed and offset: a refused field does not stop the binding of the
    // next.
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_NE(lines[0].find("does not fit field \"count\""), std::string::npos) << lines[0];
  }
}

// The name is the last segment of the template path, so "bg/bg04/bg04" gives "bg04", and
// instantiation adds "(Clone)". A nameless child has no file of its own to be named after and
// becomes "GameObject".
TEST_F(TemplateTest, ARootWithoutANameIsNamedAfterItsFile) {
  auto source = Template::parse("bg/bg04/bg04", "bg/bg04/bg04.json", R"({"children": [{}]})");
  ASSERT_NE(source, nullptr);
  GameObject* view = instantiate(engine, *source);
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->name(), "bg04(Clone)");
  EXPECT_NE(view->find("GameObject"), nullptr);
}

}  // namespace
