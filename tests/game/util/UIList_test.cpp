// The pooled cell list: cells are made from a template under the grid,
// pooled instead of destroyed when fewer are wanted, and taken back from
// the pool before a new one is made.
#include "game/util/UIList.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace game::util {
namespace {

namespace fs = std::filesystem;

// Records what the list asks of its subclass: each filled entry pairs an index with the name of
// the cell that served it, which shows when a reused object changes place.
class NumberList : public UIList {
 public:
  int count = 0;
  std::vector<std::string> filled;
  int completed = 0;

 protected:
  int NumberOfCells() const override { return count; }
  void UpdateCell(int index, engine::GameObject& cell) override {
    filled.push_back(std::to_string(index) + ":" + cell.name());
  }
  void UpdateCompleted() override { ++completed; }
};

class UIListTest : public ::testing::Test {
 protected:
  // The process id keeps the folders of parallel runs apart. The template is written before the
  // engine is given the folder as its assets root.
  UIListTest() : pack_(fs::temp_directory_path() / ("ashwood-uilist-" + std::to_string(::getpid()))) {
    fs::create_directories(pack_);
    std::ofstream(pack_ / "cell.json") << R"({"name": "NumberCell"})";
    engine::EngineConfig config;
    config.assetsRoot = pack_.string();
    engine_ = std::make_unique<engine::Engine>(std::move(config));
    engine::GameObject* object = engine_->createObject("List");
    grid = engine_->createObject("Grid");
    list = object->addComponent<NumberList>();
    list->cellTemplate = "cell";
    list->grid = grid;
  }
  ~UIListTest() override {
    engine_.reset();
    fs::remove_all(pack_);
  }

  fs::path pack_;
  std::unique_ptr<engine::Engine> engine_;
  // Both objects belong to the engine, so these pointers are dead once it is reset.
  engine::GameObject* grid = nullptr;
  NumberList* list = nullptr;
};

TEST_F(UIListTest, ShrinkingPoolsTheFirstCellsAndGrowingTakesThemBack) {
  list->count = 3;
  list->Refresh();
  ASSERT_EQ(list->cells().size(), 3u);
  EXPECT_EQ(list->filled, (std::vector<std::string>{"0:Cell0", "1:Cell1", "2:Cell2"}));
  // Kept as plain addresses, to tell later whether the same objects come back from the pool.
  engine::GameObject* first = list->cells()[0].get();
  engine::GameObject* second = list->cells()[1].get();
  EXPECT_EQ(first->parent(), grid);

  list->count = 1;
  list->Refresh();
  ASSERT_EQ(list->cells().size(), 1u);
  EXPECT_EQ(list->pooledCells().size(), 2u);
  // Cells leave from the front: going from 3 to 1 pools Cell0 and then Cell1, and Cell2 stays as
  // the only live cell.
  EXPECT_EQ(list->pooledCells()[0].get(), first);
  EXPECT_FALSE(first->activeSelf());

  list->count = 3;
  // The list does not clear this record itself, so it is emptied to hold the third refresh alone.
  list->filled.clear();
  list->Refresh();
  // The first pooled cell is taken first and renamed by the count before it.
  EXPECT_EQ(list->cells()[1].get(), first);
  EXPECT_EQ(list->cells()[2].get(), second);
  EXPECT_TRUE(first->activeSelf());
  // Cell2 now serves index 0. The old Cell0 joined when one cell was live and became Cell1; the
  // next joined at two and became Cell2, so names can repeat and do not identify a cell.
  EXPECT_EQ(list->filled, (std::vector<std::string>{"0:Cell2", "1:Cell1", "2:Cell2"}));
  EXPECT_EQ(grid->children().size(), 3u);
  // One completion for each of the three refreshes, the shrinking one included.
  EXPECT_EQ(list->completed, 3);

  list->RemoveAllCells();
  EXPECT_TRUE(list->cells().empty());
  EXPECT_EQ(list->pooledCells().size(), 3u);
  list->ClearAllCells();
  // Runs a frame before the checks, to let destruction that waits for one take place.
  engine_->stepFrames(1, 1.0 / 60);
  EXPECT_TRUE(list->pooledCells().empty());
  EXPECT_TRUE(grid->children().empty());
}

TEST_F(UIListTest, WithoutATemplateNoCellIsMadeAndOneLineSaysWhy) {
  engine::Log::setQuiet(true);
  // The grid stays set, so the missing template alone must stop the refresh.
  list->cellTemplate.clear();
  list->count = 2;
  // The mark limits the search to lines logged from here on. Quiet mode does not keep them out of
  // the history.
  const size_t mark = engine::Log::historyMark();
  list->Refresh();
  engine::Log::setQuiet(false);
  EXPECT_TRUE(list->cells().empty());
  EXPECT_TRUE(engine::Log::containsSince(mark, "has no cell template or grid"));
}

}  // namespace
}  // namespace game::util
