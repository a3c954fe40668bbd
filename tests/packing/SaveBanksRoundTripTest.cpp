// 保存's two packers on a whole image: what the next opening of the saved
// image reads is what was loaded or edited.
#include <gtest/gtest.h>

#include "ScriptedPlatform.h"
#include "TestImagePacking.h"
#include "core/GbkCodec.h"
#include "model/AppState.h"
#include "packing/PuzzleTitleShopPacker.h"
#include "packing/StageMapPacker.h"
#include "rom/Stages.h"

using namespace zarq;

namespace {

// A test goes Load, edit, Pack, then Reload. Reload takes the image along with the state's banks,
// so image has to stay the one that state was loaded from.
struct SaveBanks : ::testing::Test {
  test::ScriptedScope ui;
  test::TestImage image;
  std::unique_ptr<AppState> state;

  void Load(const test::FullImageSpec& spec) {
    image = test::MakeFullImage(spec);
    state = test::LoadImageState(image);
    // A failed ASSERT leaves Load alone, not the calling test, which then goes on with the state
    // as it is.
    ASSERT_TRUE(ui.ui.messages.empty());
  }
  void Pack() {
    ASSERT_EQ(SaveStageMaps(*state), 1);
    ASSERT_EQ(SavePuzzleTitlesShops(*state), 1);
    EXPECT_TRUE(ui.ui.messages.empty());
  }
  // Every table the two packers write.
  void ExpectSameTables(const AppState& a, const AppState& b) {
    EXPECT_EQ(a.Stages, b.Stages);
    EXPECT_EQ(a.TileSetPictures, b.TileSetPictures);
    EXPECT_EQ(a.ShopItems, b.ShopItems);
    // The loop indexes both sides by a's size, so unequal sizes have to end the comparison before
    // it.
    ASSERT_EQ(a.Items.size(), b.Items.size());
    for (int i = 1; i <= a.Items.size(); ++i) {
      EXPECT_EQ(a.Items[i].Description, b.Items[i].Description) << i;
      EXPECT_EQ(a.Items[i].Price, b.Items[i].Price) << i;
    }
    ASSERT_EQ(a.Robots.size(), b.Robots.size());
    for (int r = 1; r <= a.Robots.size(); ++r) {
      EXPECT_EQ(a.Robots[r].PuzzleCode, b.Robots[r].PuzzleCode) << r;
      EXPECT_EQ(a.Robots[r].FragmentCode, b.Robots[r].FragmentCode) << r;
    }
    ASSERT_EQ(a.Persons.size(), b.Persons.size());
    for (int p = 1; p <= a.Persons.size(); ++p)
      EXPECT_EQ(a.Persons[p].Dialogue.TransformDialogue, b.Persons[p].Dialogue.TransformDialogue) << p;
  }
};

}  // namespace

TEST_F(SaveBanks, TheSavedImageReadsBackAsLoaded) {
  for (int stages : {1, 26, 27, 32}) {
    SCOPED_TRACE(stages);
    Load(test::FullImageSpec::Standard(stages));
    // The image was built from these pictures; the loader must have read them.
    for (int r = 1; r <= state->Robots.size(); ++r) {
      EXPECT_EQ(state->Robots[r].PuzzleCode, test::StandardPuzzleGrid(r)) << r;
      EXPECT_EQ(state->Robots[r].FragmentCode, test::StandardFragmentEntries(r)) << r;
    }
    Pack();
    const auto again = test::Reload(image, *state);
    EXPECT_TRUE(ui.ui.messages.empty());
    ExpectSameTables(*state, *again);
  }
}

TEST_F(SaveBanks, EditsReadBack) {
  Load(test::FullImageSpec::Standard(12, 20, 6));
  state->Stages[2].Map.Cells[0] = 9;
  state->Stages[3].MapEvents = Array1<MapEvent>{NoMapEventRecord()};
  state->Stages[4].MapEvents.append({7, 7, 2, 0xF3});
  state->Stages[5].Title.Code = {0x05, 0x06, 0x07, 0x50, 0xFE};
  state->Stages[5].Title.Banks = {0x73, 0x74, 0x75};
  // Rendered after Code and Banks because the picture is made from them; with the loaded bitmap
  // left in place the stage would hold a picture of its old title.
  state->Stages[5].Title.Bitmap =
      RenderTitlePicture(state->TileStore, 6, state->Stages[5].Title.Code, state->Stages[5].Title.Banks, 2);
  // Above 32767, so a price passed through a signed 16-bit value would not read back.
  state->Items[3].Price = 54321;
  state->Items[4].Description = Gbk("ABC*005DEF");
  state->ShopItems[2] = {0x03, 0x0F, 0x21, 0x02, 0x07, 0x08};
  // Robot 8 was loaded with this same grid, so two robots now hold equal puzzle pictures and both
  // must read back.
  state->Robots[5].PuzzleCode = test::StandardPuzzleGrid(8);
  state->Robots[6].FragmentCode = test::StandardFragmentEntries(3);
  state->Persons[2].Dialogue.TransformDialogue = {2, 4, 5, 0x33};
  Pack();
  const auto again = test::Reload(image, *state);
  ExpectSameTables(*state, *again);
}

TEST_F(SaveBanks, PackingAgainChangesNothing) {
  Load(test::FullImageSpec::Standard(32));
  Pack();
  const Array1<RomBank> first = state->RomBanks;
  // SaveStageMaps takes its start address from bank 1, the bank it writes, so a pack that moved
  // the table would give a different second result.
  Pack();
  EXPECT_EQ(state->RomBanks, first);
  // Nor does packing what the saved image loads as.
  auto again = test::Reload(image, *state);
  ASSERT_EQ(SaveStageMaps(*again), 1);
  ASSERT_EQ(SavePuzzleTitlesShops(*again), 1);
  for (int k = 1; k <= 15; ++k) EXPECT_EQ(again->RomBanks[k], first[k]) << "bank " << k;
}

// In the grids filled in below, each cell is 34 to 40 above the one before it, modulo 128, and r *
// 11 shifts the whole grid per robot. The pictures therefore have no runs of equal cells and no
// two are alike. For r = 1 the grid starts 11, 49, 89.
TEST_F(SaveBanks, AfterAPuzzleOverflowTheImageStillReadsItsOwnPuzzleCodes) {
  Load(test::FullImageSpec::Standard(8, 40, 4));
  const auto loaded = test::LoadImageState(image);
  // Pictures too large for bank 12 together.
  for (int r = 1; r <= 40; ++r)
    for (int j = 0; j < 400; ++j)
      state->Robots[r].PuzzleCode[j] = static_cast<std::uint8_t>((j * 37 + r * 11 + (j * j) % 7) % 0x80);
  EXPECT_EQ(SavePuzzleTitlesShops(*state), 0);
  ASSERT_EQ(ui.ui.messages.size(), 1u);
  // A refusal must leave the bank's addresses and picture data in step: the loaded codes are
  // expected here although state's own tables hold the new ones.
  const auto again = test::Reload(image, *state);
  for (int r = 1; r <= 40; ++r) EXPECT_EQ(again->Robots[r].PuzzleCode, loaded->Robots[r].PuzzleCode) << r;
}
