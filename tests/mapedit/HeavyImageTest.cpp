// An image as large as the biggest the game holds, with every bank nearly
// full: it opens without a message, every packer of 数据库's and 事件编辑's 确定
// and of 保存 writes it back without running out of room, the packed image
// reads back the same tables, and packing that again gives the same banks.
#include <gtest/gtest.h>

#include <cstddef>
#include <vector>

#include "ScriptedPlatform.h"
#include "TestImageHeavy.h"
#include "TestImagePacking.h"
#include "events/EventScriptPacker.h"
#include "mapedit/SaveRom.h"
#include "model/AppState.h"
#include "packing/DialoguePackers.h"
#include "packing/NameTextPacker.h"
#include "packing/SaveAll.h"
#include "text/DialogueReader.h"

using namespace zarq;

namespace {

// Each packer must have stored its banks: a refused one keeps the banks as
// read, and the round trip after it would pass all the same.
void PackEverything(AppState& s) {
  EXPECT_TRUE(SaveAll(s));
  EXPECT_EQ(SaveStageEvents16(s), 1);
  EXPECT_EQ(SaveStorySegment08(s), 1);
  EXPECT_EQ(SaveStorySegment09(s), 1);
  EXPECT_EQ(SaveStorySegment0A(s), 1);
  const std::vector<SavePacker> packers = DefaultSavePackers();
  for (std::size_t k = 0; k < packers.size(); ++k) EXPECT_EQ(packers[k](s), 1) << "save packer " << k;
}

// The loaded tables, compared one by one so that a failure names the table.
void ExpectSameTables(const AppState& a, const AppState& b) {
  EXPECT_EQ(a.Stages, b.Stages);
  EXPECT_EQ(a.TileSetPictures, b.TileSetPictures);
  EXPECT_EQ(a.Persons, b.Persons);
  EXPECT_EQ(a.Weapons, b.Weapons);
  EXPECT_EQ(a.Robots, b.Robots);
  EXPECT_EQ(a.Items, b.Items);
  EXPECT_EQ(a.ShopItems, b.ShopItems);
  EXPECT_EQ(a.Growth, b.Growth);
  EXPECT_EQ(a.Experience, b.Experience);
  EXPECT_EQ(a.RangeCorrection, b.RangeCorrection);
  EXPECT_EQ(a.SystemTexts, b.SystemTexts);
  EXPECT_EQ(a.VictoryTexts, b.VictoryTexts);
  EXPECT_EQ(a.EventScripts, b.EventScripts);
  EXPECT_EQ(a.DialogueStore, b.DialogueStore);
}

int CountEventLines(const EventScriptSet& scripts) {
  int lines = 0;
  for (int c = 1; c <= kEventCategories; ++c)
    for (const EventLines& list : scripts.Category(c))
      for (const ByteSet& line : list) lines += !line.empty();
  return lines;
}

}  // namespace

TEST(HeavyImage, EveryPackerWritesItBackAsItWasRead) {
  for (const test::HeavyImageSpec& spec : {test::HeavyImageSpec::Typical(), test::HeavyImageSpec::Heavy()}) {
    SCOPED_TRACE(spec.persons);
    test::ScriptedScope ui;
    const test::TestImage image = test::MakeHeavyImage(spec);
    const auto state = test::LoadHeavyImageState(image);
    LoadTexts16(*state);
    EXPECT_TRUE(ui.ui.messages.empty());
    EXPECT_EQ(state->Stages.size(), spec.stages);
    EXPECT_EQ(state->Persons.size(), spec.persons);
    EXPECT_EQ(state->Robots.size(), spec.robots);
    EXPECT_EQ(state->Weapons.size(), spec.weapons);
    EXPECT_GT(CountEventLines(state->EventScripts), spec.stages * spec.stageEventLines);

    PackEverything(*state);
    for (const test::RecordedMessage& m : ui.ui.messages) ADD_FAILURE() << m.text;
    const auto again = test::LoadHeavyImageState(test::WithBanks(image, *state));
    LoadTexts16(*again);
    ExpectSameTables(*state, *again);

    PackEverything(*again);
    EXPECT_TRUE(ui.ui.messages.empty());
    for (int k = 1; k <= 15; ++k) EXPECT_EQ(again->RomBanks[k].Data(), state->RomBanks[k].Data()) << "bank " << k;
  }
}
