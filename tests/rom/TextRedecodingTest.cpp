/*
 * Gives 甲's code to 庚 in a loaded game and checks that RedecodeGameTexts then reads the texts as
 * the new font shows them. The fixture loads the image with the old glyph into `state`; Fresh()
 * loads a copy holding the new glyph, as the expected result. The order is fixed: the sources are
 * read under the old font, then comes the rebinding, then the redecoding. A text that still equals
 * its source's text is replaced, while one that differs counts as edited and stays.
 */
#include <gtest/gtest.h>

#include "TestImageDialogue.h"
#include "TestImageFont.h"
#include "TestImageRecords.h"
#include "core/GbkCodec.h"
#include "model/AppState.h"
#include "rom/LoadRom.h"
#include "rom/TableReading.h"
#include "rom/TextReaders.h"
#include "rom/TextRedecoding.h"

using namespace zarq;
using namespace zarq::test;

namespace {

const ByteSet kJia = {0xC9, 0x00};  // 甲 in the sample font

// The sample records with 甲 in a robot name, a system text, a victory text
// and an item description too (persons, weapons and items already hold it).
TestImage JiaImage() {
  // The spec counts from 0 and the loaded tables from 1: robots[2] here is Robots[3] in the tests,
  // where 8C, C9 00 reads as "M甲".
  RecordImageSpec spec = RecordImageSpec::Sample();
  spec.units.robots[2].name = {0x8C, 0xC9, 0x00, 0xFF};
  spec.tables.SystemTexts[0] = {0x80, 0xC9, 0x00};
  spec.tables.VictoryTexts[0] = {0xC9, 0x00, 0xF6, 0x81};
  spec.tables.ItemDescriptions[1] = {0x81, 0xF2, 0xC9, 0x00, 0xF5, 0x07};
  return MakeRecordImage(spec);
}

// What the editor does when 庚 is typed over 甲's code.
void BindGengToJia(AppState& s) {
  // This alone leaves the decoded texts as they were; they change only once RedecodeGameTexts
  // runs.
  ASSERT_TRUE(s.FontTable.WriteGlyph(Gbk("庚"), kJia, s.RomFile));
  ASSERT_TRUE(s.FontTable.Rebind(Gbk("庚"), kJia));
}

// The fields of every record as the fresh load has them.
template <class Record, class... Fields>
void ExpectAsFresh(const Array1<Record>& records, const Array1<Record>& fresh, Fields... fields) {
  // The loop indexes both arrays up to fresh.size(), so a different size has to leave this helper
  // before any record is touched.
  ASSERT_EQ(records.size(), fresh.size());
  for (int i = 1; i <= fresh.size(); ++i) {
    // Each field is a pointer to member, and the fold calls `same` once for each one passed, so a
    // text and its source can be checked in one call.
    auto same = [&](auto field) { EXPECT_EQ(records[i].*field, fresh[i].*field) << i; };
    (same(fields), ...);
  }
}

// Members are initialised from top to bottom and the order matters: config is written into dir,
// and state is loaded from image and config.
struct TextRedecodingTest : ::testing::Test {
  TempDir dir;
  std::string config = WriteRecordConfig(dir.Path());
  TestImage image = JiaImage();
  std::unique_ptr<AppState> state = OpenRecordImage(image, config);

  // A fresh load of the image whose font shows 庚 at 甲's code.
  std::unique_ptr<AppState> Fresh() const {
    // The glyph goes into a copy, so `image` keeps the old font and a difference between the two
    // loads comes from the glyph alone.
    TestImage bound = image;
    PutFontGlyph(bound, kJia, SampleFont().Glyph(Gbk("庚")));
    return OpenRecordImage(bound, config);
  }
};

}  // namespace

TEST_F(TextRedecodingTest, EveryUntouchedTextReadsAsAFreshLoadOfTheNewFont) {
  ASSERT_EQ(state->Robots[3].Name, Gbk("M甲"));
  ASSERT_EQ(state->Persons[1].Name, "AB" + Gbk("甲"));
  // Copied before the rebinding, to show at the end that the rosters did change and the banks did
  // not.
  const AppState before = *state;
  BindGengToJia(*state);
  RedecodeGameTexts(*state);
  const auto fresh = Fresh();

  // Spelled out as well as compared with the fresh load, since two loads that were wrong in the
  // same way would still be equal.
  EXPECT_EQ(state->Robots[3].Name, Gbk("M庚"));
  EXPECT_EQ(state->SystemTexts[1], Gbk("A庚"));
  ExpectAsFresh(state->Robots, fresh->Robots, &RobotRecord::Name, &RobotRecord::NameSource);
  ExpectAsFresh(state->Persons, fresh->Persons, &PersonRecord::Name, &PersonRecord::NameSource,
                &PersonRecord::BattleName, &PersonRecord::BattleNameSource);
  ExpectAsFresh(state->Weapons, fresh->Weapons, &WeaponRecord::Name, &WeaponRecord::NameSource);
  ExpectAsFresh(state->Items, fresh->Items, &ItemRecord::Name, &ItemRecord::NameSource, &ItemRecord::Description,
                &ItemRecord::DescriptionSource);
  EXPECT_EQ(state->SystemTexts, fresh->SystemTexts);
  EXPECT_EQ(state->SystemTextSources, fresh->SystemTextSources);
  EXPECT_EQ(state->VictoryTexts, fresh->VictoryTexts);
  EXPECT_EQ(state->VictoryTextSources, fresh->VictoryTextSources);
  // The start slots depend on the persons' names, so a name that reads anew has to reach them too.
  for (int k = 1; k <= fresh->Stages.size(); ++k)
    EXPECT_EQ(state->Stages[k].StartSlots, fresh->Stages[k].StartSlots) << k;
  EXPECT_NE(state->Stages[1].StartSlots, before.Stages[1].StartSlots);  // person 1 is in every roster
  // Only the texts changed.
  EXPECT_EQ(state->RomBanks, before.RomBanks);
}

TEST_F(TextRedecodingTest, AnEditedTextStaysAsTypedAndClipboardsFollow) {
  state->Robots[3].Name = Gbk("甲乙");  // typed in 数据库, not packed yet
  state->Persons[1].BattleName = "X";
  // The clipboards are filled before the rebinding and from records not edited above, so they hold
  // old readings that still match their sources.
  state->RobotClipboard = state->Robots[2];
  state->PersonClipboard = state->Persons[3];
  state->WeaponClipboard = state->Weapons[2];
  BindGengToJia(*state);
  RedecodeGameTexts(*state);
  const auto fresh = Fresh();

  EXPECT_EQ(state->Robots[3].Name, Gbk("甲乙"));
  // The source follows the font even where the text does not: its text turns from "M甲" into "M庚"
  // while the name stays "甲乙". The two differ, so UntouchedBytes gives null and the old bytes are
  // not reused for the typed name.
  EXPECT_EQ(state->Robots[3].NameSource, fresh->Robots[3].NameSource);
  EXPECT_EQ(UntouchedBytes(state->Robots[3].NameSource, state->Robots[3].Name), nullptr);
  // Fields are judged one by one: the typed battle name stays, while the name of the same person
  // is read anew.
  EXPECT_EQ(state->Persons[1].BattleName, "X");
  EXPECT_EQ(state->Persons[1].Name, fresh->Persons[1].Name);
  EXPECT_EQ(state->RobotClipboard.Name, fresh->Robots[2].Name);
  EXPECT_EQ(state->PersonClipboard.Name, "AB" + Gbk("庚"));
  EXPECT_EQ(state->WeaponClipboard.Name, fresh->Weapons[2].Name);
  EXPECT_EQ(state->WeaponClipboard.NameSource, fresh->Weapons[2].NameSource);
}

TEST_F(TextRedecodingTest, TextsThatRanToTheBankEndAreReadTheSameWay) {
  // Texts without their FF: the walk ends at the bank's end, and "*" there
  // takes the 0 beyond it.
  RomBank edge;
  // The two writes touch: the first fills $BFF9 to $BFFB, the second $BFFC to $BFFF. The plain
  // text from $BFF9 therefore runs through all seven bytes, and the marked one from $BFFC through
  // the last four.
  edge.Write(0xBFF9, {0x80, 0xC9, 0x00});
  edge.Write(0xBFFC, {0xC9, 0x00, 0x81, 0xF5});
  RomBank full;
  // The fill comes first, as it would otherwise wipe out the code at $8000. With no FF in the bank
  // the name is as long as a text can get: kSize bytes plus the FF added at the end.
  full.Write(0x8000, ByteSet(RomBank::kSize, 0x82));
  full.Write(0x8000, kJia);
  const CodeToTextFn oldMap = CodeToTextOf(state->FontTable);
  state->SystemTextSources[1] = ReadPlainTextSource(edge, 0xBFF9, oldMap);
  state->VictoryTextSources[1] = ReadMarkedTextSource(edge, 0xBFFC, oldMap);
  state->Robots[1].NameSource = ReadGameNameSource(full, 0x8000, state->FontTable);
  // Each text is set to its source's text; otherwise it would count as edited and be left alone.
  state->SystemTexts[1] = state->SystemTextSources[1].text;
  state->VictoryTexts[1] = state->VictoryTextSources[1].text;
  state->Robots[1].Name = state->Robots[1].NameSource.text;
  ASSERT_EQ(state->VictoryTextSources[1].bytes, (ByteSet{0xC9, 0x00, 0x81, 0xF5, 0x00, 0xFF}));
  ASSERT_EQ(state->Robots[1].NameSource.bytes.size(), RomBank::kSize + 1);

  BindGengToJia(*state);
  RedecodeGameTexts(*state);
  // Fetched after the rebinding, so that the expected readings show 庚 at C9 00.
  const CodeToTextFn newMap = CodeToTextOf(state->FontTable);
  EXPECT_EQ(state->SystemTextSources[1], ReadPlainTextSource(edge, 0xBFF9, newMap));
  EXPECT_EQ(state->VictoryTextSources[1], ReadMarkedTextSource(edge, 0xBFFC, newMap));
  // A GBK Chinese character takes two bytes, so this is the first character.
  EXPECT_EQ(state->VictoryTexts[1].substr(0, 2), Gbk("庚"));
  EXPECT_EQ(state->Robots[1].NameSource, ReadGameNameSource(full, 0x8000, state->FontTable));
  EXPECT_EQ(state->Robots[1].Name.substr(0, 2), Gbk("庚"));
}
