// Names and texts holding codes the character map cannot give back (no
// character, or a row's code E or F) survive every packer while untouched.
#include <gtest/gtest.h>

#include <functional>

#include "ScriptedPlatform.h"
#include "TestImageDialogue.h"
#include "TestImageRecords.h"
#include "core/GbkCodec.h"
#include "model/AppState.h"
#include "packing/AttributeTablePacker.h"
#include "packing/NameTextPacker.h"
#include "packing/PuzzleTitleShopPacker.h"
#include "packing/SpriteEncoder.h"
#include "packing/StageMapPacker.h"
#include "packing/UnknownCharacters.h"
#include "rom/Robots.h"
#include "text/GameText.h"

using namespace zarq;

namespace {

// Start of the 2-byte pointers to the victory entries: the pointer for spec index k is read at
// kVictorySlots + 2 * k, with k from 0 to 31.
constexpr int kVictorySlots = test::kVictoryStageTable + 32;
constexpr int kDescriptionSlots = 0xA141;  // bank 5
// Stands in front of the text in each of the 32 victory entries. The spec's texts lack it, so
// expected entries put it in front, and an address inside the text itself is the pointer plus
// these 5 bytes.
const ByteSet kVictoryPrefix = {0xFC, 0x20, 0x0F, 0xFD, 0x40};

ByteSet Cat(std::initializer_list<ByteSet> parts) {
  ByteSet out;
  for (const ByteSet& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}

// Takes capitals only: 'A' becomes 0x80 and the others follow in order, so "GUN" gives 86 94 8D.
ByteSet Letters(const char* text) {
  ByteSet out;
  for (const char* c = text; *c; ++c) out.push_back(static_cast<std::uint8_t>(0x80 + (*c - 'A')));
  return out;
}

// Ends the text with 0xFF. Names of persons, robots and weapons hold that end mark in the spec,
// while item, system and victory texts do not; for those the tests append it when they build the
// expected bytes.
ByteSet Name(std::initializer_list<ByteSet> parts) { return Cat({Cat(parts), {0xFF}}); }

// Codes that read back as something else: no character ("_"), and a row's
// code F, which shows its code 0's character.
const ByteSet kNoChar1 = {0x12}, kNoChar2 = {0x13}, kNoChar3 = {0xCB, 0x77}, kNoChar4 = {0xD8, 0x10},
              kRowAliasOfJia = {0xC9, 0x0E}, kRowAliasOfDing = {0xCA, 0x1F};

// Starts from the sample and overwrites or extends chosen texts with lossy codes. Spec indices
// start at 0 and loaded records at 1, so persons[0] here is Persons[1] after loading.
test::RecordImageSpec LossySpec() {
  test::RecordImageSpec spec = test::RecordImageSpec::Sample();
  const ByteSet jia = test::Code(0xC900), yi = test::Code(0xC901);
  auto& persons = spec.units.persons;
  // Person 1: its battle name is its name. Person 3: the same text from other
  // bytes, and a battle name of that text from others again.
  persons[0].name = persons[0].battleName = Name({Letters("AB"), kNoChar1, kRowAliasOfJia});
  // Reads as "AB_甲" like person 1's name, but the last character has its plain code instead of the
  // alias C9 0E. The battle name below differs from this name only in 0x13 for 0x12. A packer that
  // shares copies by comparing the readable text would merge all of these.
  persons[2].name = Name({Letters("AB"), kNoChar1, jia});
  persons[2].battleName = Name({Letters("AB"), kNoChar2, jia});
  persons[3].battleName = Name({Letters("E"), kNoChar3});
  spec.units.robots[1].name = Name({Letters("NU"), kNoChar3, yi});
  // Each robot its own fragment: one without reads as the own side's default.
  for (std::size_t r = 0; r < spec.units.robots.size(); ++r)
    spec.units.robots[r].fragmentCode = BuildRobotSpriteData({0x10, 0x78, static_cast<std::uint8_t>(r + 1), 0},
                                                             RobotKindFromCode(spec.units.robots[r].picture[0]));
  spec.units.weapons[2].name = Name({Letters("GUN"), kNoChar4});
  test::TableImage& t = spec.tables;
  for (std::size_t k = 0; k < 24; ++k) {
    // Hits k = 1, 5, 9 and so on, that is items 2, 6, 10; the descriptions changed below are those
    // of the odd items 1, 3, 5. No item has both texts changed, and every fourth item (4, 8, ...)
    // keeps both as sampled.
    if (k % 4 == 1) t.ItemNames[k] = Cat({t.ItemNames[k], kNoChar4});
    // The sample's descriptions carry every mark: "\", "【" n, "@", "*" n.
    if (k % 2 == 0) t.ItemDescriptions[k] = Cat({t.ItemDescriptions[k], kNoChar1, kRowAliasOfDing});
  }
  // Changes indices 0, 5, 10, 15 and on, which load as system texts 1, 6, 11, 16. The edit test
  // relies on number 16 being one of them.
  for (std::size_t k = 0; k < t.SystemTexts.size(); k += 5) t.SystemTexts[k].push_back(0x14);
  for (std::size_t s = 0; s < 32; s += 2) t.VictoryTexts[s] = Cat({t.VictoryTexts[s], {0x15, 0xF5, 0x07}});
  return spec;
}

// The record image with its prices where the shop packer's near region
// holds them, as in the game.
test::TestImage MakeImage(const test::RecordImageSpec& spec) {
  // Puts each price as two bytes, low byte first (300 would be 2C 01), at 0x9713 in bank 5, then
  // points the word at 0x969A there. Moving the list means changing both addresses together.
  test::TestImage image = test::MakeRecordImage(spec);
  ByteSet prices;
  for (const int p : spec.tables.ItemPrices)
    prices.insert(prices.end(), {static_cast<std::uint8_t>(p), static_cast<std::uint8_t>(p >> 8)});
  image.Put(5, 0x9713, prices);
  image.PutWord(5, 0x969A, 0x9713);
  return image;
}

// Members are built in the order they are declared, and later ones need earlier ones: config is
// written into dir, and loaded reads the image of spec through config. Reload uses config again,
// so dir has to last as long as the test. GoogleTest makes a new fixture for each test.
struct UntouchedTexts : ::testing::Test {
  test::ScriptedScope ui;
  test::TempDir dir;
  std::string config = test::WriteRecordConfig(dir.Path());
  test::RecordImageSpec spec = LossySpec();
  std::unique_ptr<AppState> loaded = test::OpenRecordImage(MakeImage(spec), config);

  // Tests edit and pack a copy, so that loaded keeps the state as first read and can serve as the
  // reference afterwards.
  std::unique_ptr<AppState> Copy(const AppState& from) {
    auto s = InitGlobals();
    *s = from;
    return s;
  }
  // Every packer that writes a text, and those of the other banks.
  void PackAll(AppState& s) {
    // A failed ASSERT leaves only this helper, not the test that called it, which is why callers
    // wrap it in ASSERT_NO_FATAL_FAILURE. The packers change the RomBanks of s in place.
    ASSERT_EQ(SaveAttributeTables(s), 1);
    ASSERT_EQ(SaveNameAndTextTables(s), 1);
    ASSERT_EQ(SavePuzzleTitlesShops(s), 1);
    ASSERT_EQ(SaveStageMaps(s), 1);
    // A packer that returns 1 but showed a message still fails here. The text after << is
    // evaluated only on failure, so messages[0] is not touched when the list is empty.
    ASSERT_TRUE(ui.ui.messages.empty()) << ui.ui.messages[0].text;
  }
  std::unique_ptr<AppState> Reload(const AppState& packed) {
    return test::OpenRecordImage(test::ImageOfBanks(packed), config);
  }
};

// The pointer in slot `slot` of the table whose address is in `tableWord`.
int Slot(const RomBank& bank, int tableWord, int slot) { return bank.Word(bank.Word(tableWord) + 2 * slot); }
// Reads as many bytes as `like` has. As the expected bytes include the final 0xFF, a match also
// proves that the stored text ends where it should.
ByteSet At(const RomBank& bank, int address, const ByteSet& like) {
  return bank.Read(address, static_cast<int>(like.size()));
}

}  // namespace

// Control for the tests below: it shows that encoding the loaded text afresh gives other bytes
// than the image held. If this stopped being true for a text, the byte comparisons elsewhere would
// pass for it even without any kept source bytes.
TEST_F(UntouchedTexts, TheFontMapAloneWouldChangeThem) {
  const auto encode = [&](const GbkText& text) { return EncodeGameText(loaded->FontTable, text); };
  EXPECT_EQ(loaded->Persons[1].Name, Gbk("AB_甲"));
  // Equal as text although the bytes differ (0x12 against 0x13), since both codes read as "_".
  EXPECT_EQ(loaded->Persons[3].BattleName, loaded->Persons[3].Name);
  EXPECT_NE(encode(loaded->Persons[1].Name), spec.units.persons[0].name);
  EXPECT_NE(encode(loaded->Robots[2].Name), spec.units.robots[1].name);
  EXPECT_NE(encode(loaded->Weapons[3].Name), spec.units.weapons[2].name);
  EXPECT_NE(encode(loaded->Items[2].Name), Cat({spec.tables.ItemNames[1], {0xFF}}));
  EXPECT_NE(encode(loaded->Items[1].Description), Cat({spec.tables.ItemDescriptions[0], {0xFF}}));
  EXPECT_NE(encode(loaded->SystemTexts[1]), Cat({spec.tables.SystemTexts[0], {0xFF}}));
  EXPECT_NE(encode(loaded->VictoryTexts[1]), Cat({spec.tables.VictoryTexts[0], {0xFF}}));
}

TEST_F(UntouchedTexts, EveryPackedBankHoldsTheirBytesAndReloadsAsLoaded) {
  auto s = Copy(*loaded);
  ASSERT_NO_FATAL_FAILURE(PackAll(*s));
  const RomBank& b3 = s->RomBanks[3];
  const RomBank& b5 = s->RomBanks[5];
  const test::TestUnits& u = spec.units;
  for (std::size_t i = 0; i < u.persons.size(); ++i) {
    const int p = static_cast<int>(i + 1);
    // Person, robot and weapon tables are indexed by the record's number, so the first person is
    // in slot 1. The item and system text tables further down start with slot 0.
    EXPECT_EQ(At(b3, Slot(b3, 0x8004, p), u.persons[i].name), u.persons[i].name) << p;
    EXPECT_EQ(At(b3, Slot(b3, 0x8006, p), u.persons[i].battleName), u.persons[i].battleName) << p;
  }
  for (std::size_t i = 0; i < u.robots.size(); ++i)
    EXPECT_EQ(At(b3, Slot(b3, 0x8008, static_cast<int>(i + 1)), u.robots[i].name), u.robots[i].name) << i + 1;
  for (std::size_t i = 0; i < u.weapons.size(); ++i)
    EXPECT_EQ(At(b3, Slot(b3, 0x800A, static_cast<int>(i + 1)), u.weapons[i].name), u.weapons[i].name) << i + 1;
  const test::TableImage& t = spec.tables;
  for (std::size_t k = 0; k < 24; ++k) {
    const ByteSet name = Cat({t.ItemNames[k], {0xFF}}), description = Cat({t.ItemDescriptions[k], {0xFF}});
    EXPECT_EQ(At(b3, Slot(b3, 0x8002, static_cast<int>(k)), name), name) << k + 1;
    // Descriptions are in bank 5 and their pointers sit at a fixed address, so only one Word read
    // is needed here, without the table lookup that Slot does.
    EXPECT_EQ(At(b5, b5.Word(kDescriptionSlots + 2 * static_cast<int>(k)), description), description) << k + 1;
  }
  for (std::size_t k = 0; k < t.SystemTexts.size(); ++k) {
    const ByteSet text = Cat({t.SystemTexts[k], {0xFF}});
    EXPECT_EQ(At(b3, Slot(b3, 0x800C, static_cast<int>(k)), text), text) << k + 1;
  }
  for (int k = 0; k < 32; ++k) {
    const ByteSet entry = Cat({kVictoryPrefix, t.VictoryTexts[static_cast<std::size_t>(k)], {0xFF}});
    EXPECT_EQ(At(b3, b3.Word(kVictorySlots + 2 * k), entry), entry) << k + 1;
  }
  // Equal texts share a copy only where their bytes are equal too.
  EXPECT_EQ(Slot(b3, 0x8006, 1), Slot(b3, 0x8004, 1));
  // Persons 1 and 3 both read "AB_甲", but one name ends in C9 0E and the other in the plain code
  // of 甲. With a shared copy one of them would get the other's bytes.
  EXPECT_NE(Slot(b3, 0x8004, 3), Slot(b3, 0x8004, 1));
  EXPECT_NE(Slot(b3, 0x8006, 3), Slot(b3, 0x8004, 3));

  // The saved image reads as the loaded one, sources included, and packs to
  // the same banks again.
  auto again = Reload(*s);
  EXPECT_EQ(again->Persons, loaded->Persons);
  EXPECT_EQ(again->Robots, loaded->Robots);
  EXPECT_EQ(again->Weapons, loaded->Weapons);
  EXPECT_EQ(again->Items, loaded->Items);
  EXPECT_EQ(again->SystemTexts, loaded->SystemTexts);
  // System and victory texts keep their sources in lists of their own, so they are compared apart
  // from the texts.
  EXPECT_EQ(again->SystemTextSources, loaded->SystemTextSources);
  EXPECT_EQ(again->VictoryTexts, loaded->VictoryTexts);
  EXPECT_EQ(again->VictoryTextSources, loaded->VictoryTextSources);
  // Packing what was just reloaded must give identical banks. A packer that moved or rewrote
  // something on each save would pass the first round and be caught here.
  ASSERT_NO_FATAL_FAILURE(PackAll(*again));
  for (int k = 1; k <= 15; ++k) EXPECT_EQ(again->RomBanks[k], s->RomBanks[k]) << "bank " << k;
}

TEST_F(UntouchedTexts, AnEditedTextIsEncodedAndNothingElseMoves) {
  struct Case {
    const char* what;
    int bank;
    std::function<GbkText&(AppState&)> text;
    const char* edited;                        // as many game bytes as the text had
    std::function<int(const RomBank&)> entry;  // where the text's bytes begin
  };
  // Every case but person 5's name replaces a text that LossySpec gave a lossy code. The new text
  // has to take the same number of bytes, or the texts behind it would move: in "NUXY乙" the single
  // bytes of X and Y fill the place of the pair CB 77. Loaded numbers are one above the spec's, so
  // victory text 7 has its pointer at + 12 (2 * 6), and the 5 prefix bytes are skipped.
  const Case cases[] = {
      {"person 5's name", 3, [](AppState& a) -> GbkText& { return a.Persons[5].Name; }, "FH",
       [](const RomBank& b) { return Slot(b, 0x8004, 5); }},
      {"robot 2's name", 3, [](AppState& a) -> GbkText& { return a.Robots[2].Name; }, "NUXY乙",
       [](const RomBank& b) { return Slot(b, 0x8008, 2); }},
      {"weapon 3's name", 3, [](AppState& a) -> GbkText& { return a.Weapons[3].Name; }, "GUNAB",
       [](const RomBank& b) { return Slot(b, 0x800A, 3); }},
      {"system text 16", 3, [](AppState& a) -> GbkText& { return a.SystemTexts[16]; }, "PEZ",
       [](const RomBank& b) { return Slot(b, 0x800C, 15); }},
      {"victory text 7", 3, [](AppState& a) -> GbkText& { return a.VictoryTexts[7]; }, "G】\r\nHZ*007",
       [](const RomBank& b) { return b.Word(kVictorySlots + 12) + 5; }},
      {"item 3's description", 5, [](AppState& a) -> GbkText& { return a.Items[3].Description; },
       "C\\\r\n\r\n【002E\r\n@*003Z丁", [](const RomBank& b) { return b.Word(kDescriptionSlots + 4); }},
  };
  // The reference is a packed copy, not the loaded image, because packing may itself lay out a
  // bank differently. What differs from it then comes from the edit alone.
  auto untouched = Copy(*loaded);
  ASSERT_NO_FATAL_FAILURE(PackAll(*untouched));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto s = Copy(*loaded);
    c.text(*s) = Gbk(c.edited);
    ASSERT_NO_FATAL_FAILURE(PackAll(*s));
    const ByteSet want = EncodeGameText(s->FontTable, Gbk(c.edited));
    const int from = c.entry(s->RomBanks[c.bank]);
    // The edited text must begin where the old one did; otherwise the range left out of the
    // comparison below would cover the wrong bytes.
    ASSERT_EQ(from, c.entry(untouched->RomBanks[c.bank]));
    EXPECT_EQ(s->RomBanks[c.bank].Read(from, static_cast<int>(want.size())), want);
    for (int k = 1; k <= 15; ++k) {
      for (int a = RomBank::kBase; a < RomBank::kEnd; ++a) {
        // Skips just the bytes of the edited text, in its own bank. All other addresses of banks 1
        // to 15 must match, and ASSERT stops at the first difference instead of printing
        // thousands.
        if (k == c.bank && a >= from && a < from + static_cast<int>(want.size())) continue;
        ASSERT_EQ(s->RomBanks[k].Get(a), untouched->RomBanks[k].Get(a)) << "bank " << k << std::hex << " $" << a;
      }
    }
    // The reloaded state is a temporary that lives until the whole comparison is done, so the
    // reference returned by c.text is still valid.
    EXPECT_EQ(c.text(*Reload(*s)), Gbk(c.edited));
  }
}

TEST_F(UntouchedTexts, ATextSetBackToWhatWasReadGetsItsBytesAgain) {
  auto s = Copy(*loaded);
  // Only the text is assigned, both times; NameSource is not touched. The packer therefore has to
  // decide by the text it finds when saving, and a mark left by the first assignment must not
  // count.
  s->Robots[2].Name = "ROBOT";
  s->Robots[2].Name = loaded->Robots[2].Name;
  ASSERT_NO_FATAL_FAILURE(PackAll(*s));
  const RomBank& b3 = s->RomBanks[3];
  EXPECT_EQ(At(b3, Slot(b3, 0x8008, 2), spec.units.robots[1].name), spec.units.robots[1].name);
}

TEST_F(UntouchedTexts, APastedRecordCarriesTheBytesOfItsNames) {
  auto s = Copy(*loaded);
  // Copies whole records by way of the clipboard, so the source bytes travel with the names.
  // Person 3 is the telling choice: its name and battle name read alike but need different bytes
  // in slot 6.
  s->PersonClipboard = s->Persons[3];
  s->Persons[6] = s->PersonClipboard;
  s->RobotClipboard = s->Robots[2];
  s->Robots[4] = s->RobotClipboard;
  s->WeaponClipboard = s->Weapons[3];
  s->Weapons[1] = s->WeaponClipboard;
  ASSERT_NO_FATAL_FAILURE(PackAll(*s));
  const RomBank& b3 = s->RomBanks[3];
  const test::TestUnits& u = spec.units;
  EXPECT_EQ(At(b3, Slot(b3, 0x8004, 6), u.persons[2].name), u.persons[2].name);
  EXPECT_EQ(At(b3, Slot(b3, 0x8006, 6), u.persons[2].battleName), u.persons[2].battleName);
  EXPECT_EQ(At(b3, Slot(b3, 0x8008, 4), u.robots[1].name), u.robots[1].name);
  EXPECT_EQ(At(b3, Slot(b3, 0x800A, 1), u.weapons[2].name), u.weapons[2].name);
  const auto again = Reload(*s);
  // The source read back from the new slot equals that of the record copied, so it depends on the
  // stored bytes and not on the record's number.
  EXPECT_EQ(again->Persons[6].NameSource, loaded->Persons[3].NameSource);
  EXPECT_EQ(again->Robots[4].NameSource, loaded->Robots[2].NameSource);
}

TEST_F(UntouchedTexts, OnlyEditedCharactersWithoutACodeAreReported) {
  auto s = Copy(*loaded);
  // Untouched texts holding "_" go back as their bytes: nothing to report.
  EXPECT_TRUE(UnknownCharactersToSave(*s).empty());
  WarnUnknownCharacters(*s);
  EXPECT_TRUE(ui.ui.messages.empty());

  s->Persons[2].Name = Gbk("AxBx");  // lower-case letters have no code
  // Each missing character is listed once, though x and y both occur twice, and in the order
  // person names, then dialogues. The "+" signs are not reported.
  s->DialogueStore.StoryDialogues[1][1] = Gbk("Ay++Ay");
  EXPECT_EQ(UnknownCharactersToSave(*s), (std::vector<GbkText>{"x", "y"}));
  WarnUnknownCharacters(*s);
  // ASSERT, because the next lines read messages[0]. The count of one also relies on the earlier
  // call having shown nothing.
  ASSERT_EQ(ui.ui.messages.size(), 1u);
  EXPECT_EQ(ui.ui.messages[0].title, "提示");
  EXPECT_EQ(ui.ui.messages[0].text, "以下字符不在字库中，将保存为“_”：\r\nx y ");
}
