// Plays the screenshot walkthrough of the title's screens and the endings
// on the shipped pack: every screen opens and every picture is written.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "tests/walkthroughs/ShippedWalkthrough.h"

namespace {

TEST(ScreensWalkthrough, ShowsEveryScreenAndEndingAndWritesTheirScreenshots) {
  engine::Log::setQuiet(true);
  walkthroughs::ShippedRun run = walkthroughs::playShipped("tests/walkthroughs/screens.walk", "screens");
  engine::Log::setQuiet(false);
  EXPECT_EQ(run.exitCode, 0) << run.output;
  for (const char* shot : {"title_bg1.png", "title_bg2.png", "title_bg3.png", "title_review.png", "stage_select.png",
                           "gallery.png", "album_locked.png", "album_open.png", "preview.png", "credits.png",
                           "result.png", "result_1.png", "result_2.png", "result_3.png", "result_4.png",
                           "result_5.png", "result_6.png", "ending_normal1.png", "ending_normal2.png",
                           "ending_true.png", "endroll_bloom.png", "endroll_flower.png", "endroll_last.png",
                           "endroll_end.png"}) {
    EXPECT_TRUE(run.shotWritten(shot)) << shot;
  }
}

}  // namespace
