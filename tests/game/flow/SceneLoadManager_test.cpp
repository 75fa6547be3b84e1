// Scene changes through the scene loader on the shipped scenes: the whole
// timeline of a standard change, the direct load of a chapter end, the
// refusals, and what happens to the sounds.
#include <algorithm>
#include <optional>
#include <vector>

#include "engine/core/Log.h"
#include "tests/game/flow/FlowTestSupport.h"

namespace game::flow_testing {
namespace {

// One frame as seen at its end.
struct Sample {
  double t;  // seconds since the call under test
  std::string scene;
  float range;
  bool taps;
  bool loadFlag;
  std::string next;
};

class SceneLoading : public FlowTest {
 protected:
  void SetUp() override {
    reachTitle();
    callAt_ = engine().clock().time();
  }
  // Marks the moment of the call under test.
  void markCall() { callAt_ = engine().clock().time(); }
  double sinceCall() const { return engine_->clock().time() - callAt_; }

  std::vector<Sample> record(double seconds) {
    std::vector<Sample> out;
    for (int i = 0; i < static_cast<int>(seconds / kFrame + 0.5); ++i) {
      engine().step(kFrame);
      out.push_back({sinceCall(), active(), range(), taps(), loader().SceneLoadFlg, loader().GetNextSceneName()});
    }
    return out;
  }
  static std::optional<Sample> first(const std::vector<Sample>& samples, std::string_view scene) {
    for (const Sample& s : samples) {
      if (s.scene == scene) return s;
    }
    return std::nullopt;
  }
  // Settles a standard change into `scene` with its uncover done.
  void changeTo(const std::string& scene, float wait = 0.8f) {
    loader().LoadScene(scene, wait);
    ASSERT_TRUE(stepUntil([&] { return active() == scene; }, 5));
    seconds(wait + 0.1);
    ASSERT_FALSE(cover().IsFading());
  }

  double callAt_ = 0;
};

TEST_F(SceneLoading, StandardChangeRunsTheWholeTimeline) {
  std::vector<double> callbackTimes;
  loader().AddFadeFinishEventCallback([&] { callbackTimes.push_back(sinceCall()); });
  markCall();
  loader().LoadScene("Game", 0.8);
  EXPECT_EQ(range(), 0);
  EXPECT_FALSE(taps());
  EXPECT_TRUE(loader().SceneLoadFlg);
  EXPECT_EQ(loader().GetNextSceneName(), "Game");
  EXPECT_EQ(loader().GetBeforeSceneName(), "Title");
  EXPECT_FLOAT_EQ(loader().LoadSceneWaitTime, 0.8f);

  const std::vector<Sample> samples = record(2.5);
  const std::optional<Sample> load = first(samples, "Load");
  const std::optional<Sample> game = first(samples, "Game");
  ASSERT_TRUE(load && game);

  // The cover rises linearly over 0.8 s, then the "Load" scene comes.
  EXPECT_NEAR(load->t, 0.8, kTimeTolerance);
  for (const Sample& s : samples) {
    if (s.t < 0.8 - kTimeTolerance) {
      EXPECT_NEAR(s.range, s.t / 0.8, 1e-4) << s.t;
    }
  }
  EXPECT_EQ(load->range, 1);
  // In "Load": the range goes to 0 when its controller starts, the flag is
  // clear and the target still named; then the cover rises over 0.25 s.
  const Sample& loadStart = *std::find_if(samples.begin(), samples.end(), [&](const Sample& s) { return s.t > load->t; });
  EXPECT_EQ(loadStart.scene, "Load");
  EXPECT_EQ(loadStart.range, 0);
  EXPECT_FALSE(loadStart.loadFlag);
  EXPECT_EQ(loadStart.next, "Game");
  EXPECT_NEAR(game->t - loadStart.t, 0.25, kTimeTolerance);

  // Taps are off from the call until the target has loaded.
  for (const Sample& s : samples) EXPECT_EQ(s.taps, s.t >= game->t - kTimeTolerance) << s.t << " " << s.scene;

  // The target loads covered and uncovers over 0.8 s.
  EXPECT_EQ(game->range, 1);
  EXPECT_EQ(game->next, "");
  EXPECT_FALSE(game->loadFlag);
  for (const Sample& s : samples) {
    if (s.t < game->t) continue;
    EXPECT_NEAR(s.range, std::max(0.0, 1 - (s.t - game->t) / 0.8), 1e-4) << s.t;
  }
  // The fade-finish callbacks run once, 0.4 s after the target loaded.
  ASSERT_EQ(callbackTimes.size(), 1u);
  EXPECT_NEAR(callbackTimes[0] - game->t, 0.4, kTimeTolerance);
  EXPECT_TRUE(loader().Evcallbacks_FadeFinish.empty());
  EXPECT_TRUE(engine::Log::contains("SceneLoadManager FadeOut END"));
}

TEST_F(SceneLoading, SecondCallInTheSameFrameIsIgnored) {
  loader().LoadScene("Game", 0.8);
  loader().LoadScene("Result", 2.0);
  EXPECT_EQ(loader().GetNextSceneName(), "Game");
  EXPECT_FLOAT_EQ(loader().LoadSceneWaitTime, 0.8f);
  const std::vector<Sample> samples = record(3);
  EXPECT_TRUE(first(samples, "Game"));
  EXPECT_FALSE(first(samples, "Result"));
  EXPECT_EQ(samples.back().scene, "Game");
}

TEST_F(SceneLoading, CallForTheTargetAlreadyUnderWayIsIgnored) {
  loader().LoadScene("Game", 0.8);
  ASSERT_TRUE(stepUntil([&] { return active() == "Load"; }));
  frames(1);
  // In "Load", while the target is still named: nothing starts again, and
  // the flag stays set until the target has loaded.
  markCall();
  loader().LoadScene("Game", 0.8);
  EXPECT_TRUE(loader().SceneLoadFlg);
  const std::vector<Sample> samples = record(1.5);
  const std::optional<Sample> game = first(samples, "Game");
  ASSERT_TRUE(game);
  EXPECT_LT(game->t, 0.25);  // the direct load's cover went on undisturbed
  for (const Sample& s : samples) {
    if (s.t < game->t) {
      EXPECT_EQ(s.scene, "Load");
    }
  }
  EXPECT_FALSE(game->loadFlag);
  EXPECT_EQ(samples.back().scene, "Game");
}

TEST_F(SceneLoading, WaitOfZeroSkipsTheFirstCoverAndUncoversOverTheLastWait) {
  // No earlier call: the uncover time is 0, so the target shows at once.
  markCall();
  loader().LoadScene("Game", 0);
  EXPECT_FALSE(taps());
  std::vector<Sample> samples = record(1.5);
  ASSERT_EQ(samples.front().scene, "Load");
  EXPECT_EQ(samples.front().range, 0);
  std::optional<Sample> game = first(samples, "Game");
  ASSERT_TRUE(game);
  EXPECT_EQ(game->range, 0);
  EXPECT_TRUE(game->taps);
  EXPECT_FLOAT_EQ(loader().LoadSceneWaitTime, 0);

  // After a change with 0.8 s, a wait of 0 uncovers over those 0.8 s.
  changeTo("Title", 0.8f);
  markCall();
  loader().LoadScene("Game", 0);
  samples = record(2);
  EXPECT_EQ(samples.front().scene, "Load");
  game = first(samples, "Game");
  ASSERT_TRUE(game);
  EXPECT_EQ(game->range, 1);
  for (const Sample& s : samples) {
    if (s.t >= game->t) {
      EXPECT_NEAR(s.range, std::max(0.0, 1 - (s.t - game->t) / 0.8), 1e-4) << s.t;
    }
  }
}

TEST_F(SceneLoading, ChapterEndLoadsTheResultDirectlyAndUncoversOverTheTitleStartWait) {
  changeTo("Game", 0.8f);
  loader().SetNextSceneName("Result");
  markCall();
  loader().LoadScene_NextScene(2);
  const std::vector<Sample> samples = record(3.5);
  EXPECT_FALSE(first(samples, "Load"));
  const std::optional<Sample> result = first(samples, "Result");
  ASSERT_TRUE(result);
  EXPECT_NEAR(result->t, 2.0, kTimeTolerance);
  for (const Sample& s : samples) {
    if (s.t < 2.0 - kTimeTolerance) {
      EXPECT_NEAR(s.range, s.t / 2.0, 1e-4) << s.t;
    }
    if (s.t >= result->t) {
      EXPECT_NEAR(s.range, std::max(0.0, 1 - (s.t - result->t) / 0.8), 1e-4) << s.t;
    }
  }
  EXPECT_EQ(result->next, "");
  EXPECT_FLOAT_EQ(loader().LoadSceneWaitTime, 0.8f);
}

// A direct load before any standard change (the start-up reaches the title
// without one) still uncovers its target, at once as no wait time is set.
TEST_F(SceneLoading, DirectLoadBeforeAnyStandardChangeUncoversItsTarget) {
  loader().SetNextSceneName("Result");
  markCall();
  loader().LoadScene_NextScene(2);
  const std::vector<Sample> samples = record(2.5);
  const std::optional<Sample> result = first(samples, "Result");
  ASSERT_TRUE(result);
  EXPECT_NEAR(result->t, 2.0, kTimeTolerance);
  EXPECT_EQ(result->range, 0);
  EXPECT_TRUE(result->taps);
  EXPECT_EQ(samples.back().range, 0);
}

TEST_F(SceneLoading, DirectLoadWithoutTargetOrWithNegativeWaitLoadsAtOnce) {
  changeTo("Game", 0.8f);
  loader().SetNextSceneName("");
  loader().LoadScene_NextScene(2);
  frames(1);
  EXPECT_EQ(active(), "Title");  // build position 1

  loader().SetNextSceneName("Result");
  loader().LoadScene_NextScene(-1);
  frames(1);
  EXPECT_EQ(active(), "Result");
  EXPECT_EQ(loader().GetNextSceneName(), "");
}

TEST_F(SceneLoading, SceneEffectsAndVoicesGoBeforeEachLoadWhileMusicSurvives) {
  auto scatterSounds = [&] {
    audio()._SetData_SE("door");
    audio()._Play("door");
    audio()._SetData_VOICE("Voice/v01");
    audio()._Play("Voice/v01");
    audio()._PlayBGM("bgm_title", "no", 0, 1);
  };
  auto expectOnlyMusicAndCommonSounds = [&](const char* when) {
    EXPECT_FALSE(audio().ReturnSoundDataCheck("door")) << when;
    EXPECT_FALSE(audio().ReturnSoundDataCheck("Voice/v01")) << when;
    EXPECT_TRUE(audio().isPlaySound("bgm_title")) << when;
    EXPECT_EQ(audio().C_SoundClass.size(), AudioName::All.size() + 1) << when;
  };

  // The standard change: the sounds go when "Load" starts the direct load.
  scatterSounds();
  loader().LoadScene("Game", 0.8);
  ASSERT_TRUE(stepUntil([&] { return active() == "Load"; }));
  EXPECT_TRUE(audio().ReturnSoundDataCheck("door"));
  frames(1);
  expectOnlyMusicAndCommonSounds("standard change");
  ASSERT_TRUE(stepUntil([&] { return active() == "Game"; }));

  // The direct load: at once, before the cover rises.
  scatterSounds();
  loader().SetNextSceneName("Result");
  loader().LoadScene_NextScene(2);
  expectOnlyMusicAndCommonSounds("direct load");
}

TEST_F(SceneLoading, RefreshThisSceneStopsTheMusicAndReloadsTheScene) {
  audio()._PlayBGM("bgm_title", "no", 0, 1);
  engine::Ref<engine::GameObject> oldController = engine().find("/SceneManager");
  engine::Log::clearHistory();
  loader().RefreshThisScene();
  EXPECT_TRUE(engine::Log::contains("RefreshThisScene"));
  EXPECT_FALSE(audio().isPlaySound("bgm_title"));
  EXPECT_EQ(loader().GetNextSceneName(), "Title");
  ASSERT_TRUE(stepUntil([&] { return active() == "Load"; }));
  ASSERT_TRUE(stepUntil([&] { return active() == "Title"; }));
  EXPECT_TRUE(oldController.empty());
  EXPECT_NE(engine().find("/SceneManager"), nullptr);
}

TEST_F(SceneLoading, UnknownSceneIsRefusedWithOneLineAndTheSceneGoesOn) {
  engine::Log::setQuiet(true);
  audio()._SetData_SE("door");
  MainEventSystem::TapEnabled(false);  // as a button that waits would leave them
  engine::Log::clearHistory();
  loader().LoadScene("Nowhere", 0.8);
  auto linesNaming = [](std::string_view text) {
    return std::count_if(engine::Log::history().begin(), engine::Log::history().end(),
                         [&](const engine::LogLine& l) { return l.text.find(text) != std::string::npos; });
  };
  EXPECT_EQ(linesNaming("Nowhere"), 1);
  EXPECT_TRUE(taps());
  EXPECT_FALSE(loader().SceneLoadFlg);
  EXPECT_EQ(loader().GetNextSceneName(), "");
  seconds(2);
  EXPECT_EQ(active(), "Title");
  EXPECT_EQ(range(), 0);

  // The direct load refuses too, before it touches the sounds.
  engine::Log::clearHistory();
  loader().SetNextSceneName("Nowhere");
  MainEventSystem::TapEnabled(false);
  loader().LoadScene_NextScene(2);
  EXPECT_EQ(linesNaming("Nowhere"), 1);
  EXPECT_TRUE(taps());
  EXPECT_TRUE(audio().ReturnSoundDataCheck("door"));
  EXPECT_EQ(loader().GetNextSceneName(), "");
  seconds(3);
  EXPECT_EQ(active(), "Title");

  // The loader is not stuck: the next change goes through.
  loader().LoadScene("Game", 0.8);
  EXPECT_TRUE(stepUntil([&] { return active() == "Game"; }, 3));
}

TEST_F(SceneLoading, FadeSwitchesOnTheLoader) {
  loader().FadeON();
  EXPECT_EQ(range(), 1);
  loader().FadeOFF();
  EXPECT_EQ(range(), 0);
  loader().FadeOut(0.5f);
  EXPECT_EQ(range(), 1);
  seconds(0.25);
  EXPECT_NEAR(range(), 0.5f, 1e-4);
  seconds(0.25);
  EXPECT_EQ(range(), 0);
  loader().SetNextSceneName("Game");
  loader().LoadScene_PreviousScene();
  EXPECT_EQ(loader().GetNextSceneName(), loader().GetBeforeSceneName());
}

}  // namespace
}  // namespace game::flow_testing
