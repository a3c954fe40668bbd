/*
 * Checks the loading of the system texts, spirit costs and victory texts from bank 3. Each test
 * writes tables or single pointers into a blank image, turns its banks into a state with StateOf
 * and runs one loader with a fake code-to-text function, in which 0x80 reads "A", 0x81 "B" and so
 * on. A broken pointer must give an empty text and keep the later ones at their numbers.
 */
#include <gtest/gtest.h>

#include "TestCodes.h"
#include "TestImageTables.h"
#include "rom/SystemTexts.h"

using namespace zarq;
using namespace zarq::test;

namespace {

// Sets only the banks, which is enough here: the text loaders run without a config directory or
// the earlier loading steps.
std::unique_ptr<AppState> StateOf(const TestImage& image) {
  auto s = InitGlobals();
  s->RomBanks = BanksOf(image);
  return s;
}

}  // namespace

TEST(SystemTexts, SampleTablesReadBack) {
  TestImage image;
  const TableImage t = TableImage::Sample();
  PutTables(image, t);
  auto s = StateOf(image);
  LoadSystemTexts(*s, FakeCodeToText());
  ASSERT_EQ(s->SystemTexts.size(), 40);
  EXPECT_EQ(s->SystemTexts[1], "AA");
  EXPECT_EQ(s->SystemTexts[kFirstSpiritText], "QG");  // spirit command 1
  EXPECT_EQ(s->SpiritCosts, t.SpiritCosts);
}

TEST(SystemTexts, EverySlotUpToTheFirstTextKeepsItsPlace) {
  TestImage image;
  image.PutWord(3, 0x800C, 0xA000)
      .PutWord(3, 0xA000, 0xA006)  // the first text starts 6 bytes behind: 3 slots
      .PutWord(3, 0xA002, 0x0000)  // no text
      .PutWord(3, 0xA004, 0xA008)
      .Put(3, 0xA006, {0x80, 0xFF, 0x81, 0x82, 0xFF});
  auto s = StateOf(image);
  // A leftover entry that has to vanish, since loading replaces the list.
  s->SystemTexts.append("old");
  LoadSystemTexts(*s, FakeCodeToText());
  // The texts start at $A006 and $A008: 80 FF reads "A" and 81 82 FF reads "BC", with the zero
  // pointer's slot kept between them.
  EXPECT_EQ(s->SystemTexts, (Array1<GbkText>{"A", "", "BC"}));

  // The slot count is the distance from the table to the first text, so a first text at $9000,
  // before $A000, leaves no slots.
  image.PutWord(3, 0xA000, 0x9000);  // the first text before the table: none
  s = StateOf(image);
  LoadSystemTexts(*s, FakeCodeToText());
  EXPECT_TRUE(s->SystemTexts.empty());
  EXPECT_EQ(s->SpiritCosts, ByteSet(kSpiritCommands, 0));
}

TEST(VictoryTexts, ThirtyTwoMarkedTextsBehindTheirPrefix) {
  TestImage image;
  TableImage t = TableImage::Sample();
  t.VictoryTexts[1] = {};                  // only FF
  t.VictoryTexts[2] = {0xF9, 0x12, 0x80};  // 【 and a number
  PutTables(image, t);
  auto s = StateOf(image);
  LoadVictoryTexts(*s, FakeCodeToText());
  ASSERT_EQ(s->VictoryTexts.size(), kVictoryTexts);
  EXPECT_EQ(s->VictoryTexts[1], "A\xA1\xBF\r\nB");
  EXPECT_EQ(s->VictoryTexts[2], "");
  // F9 gives a line break and the bracket, and 0x12 is written as the three-digit decimal 018. The
  // literal is split because a hex escape takes in all hex digits that follow and would swallow
  // "018A".
  EXPECT_EQ(s->VictoryTexts[3],
            "\r\n\xA1\xBE"
            "018A");
  EXPECT_EQ(s->VictoryTexts[32], "F\xA1\xBF\r\nG");

  // The five bytes in front of each text are not looked at.
  const int table = (image.At(3, 0x8016) | (image.At(3, 0x8017) << 8)) + 32;
  const int first = image.At(3, table) | (image.At(3, table + 1) << 8);
  // The prefix now holds FF bytes, so a loader that began reading at the pointer itself would end
  // the text at once.
  image.Put(3, first, {0xFF, 0xFF, 0x00, 0x12, 0xF2});
  auto again = StateOf(image);
  LoadVictoryTexts(*again, FakeCodeToText());
  EXPECT_EQ(again->VictoryTexts, s->VictoryTexts);
}

TEST(VictoryTexts, ABrokenPointerGivesAnEmptyTextInItsPlace) {
  TestImage image;
  PutTables(image, TableImage::Sample());
  const int table = (image.At(3, 0x8016) | (image.At(3, 0x8017) << 8)) + 32;
  // Word 4 counted from 0 is text 5; text 6 must not move up into its place.
  image.PutWord(3, table + 2 * 4, 0x0000);
  auto s = StateOf(image);
  LoadVictoryTexts(*s, FakeCodeToText());
  ASSERT_EQ(s->VictoryTexts.size(), kVictoryTexts);
  EXPECT_EQ(s->VictoryTexts[5], "");
  EXPECT_EQ(s->VictoryTexts[6], "F\xA1\xBF\r\nG");

  auto blank = StateOf(TestImage());
  LoadVictoryTexts(*blank, FakeCodeToText());
  EXPECT_EQ(blank->VictoryTexts, Array1<GbkText>(kVictoryTexts));
}
