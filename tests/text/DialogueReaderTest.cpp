/*
 * Checks how LoadTexts16 turns the dialogue blocks of an image into the story, battle and system
 * texts of DialogueStore, and that the source bytes kept beside them still match. A test usually
 * builds an image, patches single pointers in it, opens it into the fixture's state, loads and
 * compares. Loading reads the state's banks and font table, so Open has to come before
 * LoadTexts16. The place tables count from 0 and the arrays from 1, so kBattlePlaces[4] fills
 * BattleDialogues[5].
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "ScriptedPlatform.h"
#include "TestImageDialogue.h"
#include "core/GbkCodec.h"
#include "core/Helpers.h"
#include "core/HexText.h"
#include "model/AppState.h"
#include "text/DialogueReader.h"
#include "text/GameText.h"

using namespace zarq;
using namespace zarq::test;

namespace {

class DialogueReaderTest : public ::testing::Test {
 protected:
  void Open(const TestImage& image) { OpenTestImage(*state, image, SampleFont(), dir.Path()); }
  void OpenSample() {
    TestImage image;
    PutDialogues(image, SampleDialogues());
    Open(image);
  }
  // Refers to the live store, so a test that compares two loads has to copy the first result.
  const DialogueSet& store() const { return state->DialogueStore; }

  // Members are built in this order and destroyed in reverse, so the scripted scope and the
  // directory outlive the state.
  ScriptedScope scripted;
  TempDir dir;
  std::unique_ptr<AppState> state = InitGlobals();
};

Array1<GbkText> Texts(std::initializer_list<const char*> utf8) {
  Array1<GbkText> out;
  for (const char* t : utf8) out.append(Gbk(t));
  return out;
}

TEST_F(DialogueReaderTest, EveryBlockLandsInItsArray) {
  OpenSample();
  LoadTexts16(*state);
  const auto& story = store().StoryDialogues;
  ASSERT_EQ(story.size(), 9);
  EXPECT_EQ(story[1], Texts({"甲乙\\\r\n丙", "\r\n【005甲】\r\n", "*012\r\n@丁", "__", "_戊", ""}));
  EXPECT_EQ(story[2], Texts({"AB0"}));
  EXPECT_EQ(story[3], Texts({"己"}));
  EXPECT_EQ(story[4], Texts({"甲"}));
  EXPECT_EQ(story[5], Texts({"乙"}));
  EXPECT_EQ(story[6], Texts({"丙", "\r\n【255"}));
  EXPECT_EQ(story[7], Texts({"丁__"}));  // F0 00 is read as two one-byte codes
  EXPECT_TRUE(story[8].empty());         // segments 0C and 0D have no blocks
  EXPECT_TRUE(story[9].empty());
  EXPECT_EQ(store().SystemDialogues, Texts({"[F012甲", "{FC0102乙", "|05_", "[EE34丙|9D"}));

  const auto& battle = store().BattleDialogues;
  ASSERT_EQ(battle.size(), 5);
  // Battle texts close a variant with "++". The third entry therefore holds four variants, the
  // last of them empty, while an entry without variants, as in the next array, is an empty text.
  EXPECT_EQ(battle[1], Texts({"甲乙++", "丙++", "甲++乙++丙++++"}));
  EXPECT_EQ(battle[2], Texts({"", "丁++"}));  // F8 with no variant
  EXPECT_EQ(battle[3], Texts({"++++", "_++"}));
  EXPECT_EQ(battle[4], Texts({"戊++己++"}));
  EXPECT_EQ(battle[5], Texts({"甲\\\r\n乙++"}));
}

TEST_F(DialogueReaderTest, PlainAndF7EntriesOfTheSameTextReadAlike) {
  TestImage image;
  PutBattleBlock(
      image, kBattlePlaces[4], 0x8100,
      {{BattleForm::F7, {Code(0xC900)}}, {BattleForm::Plain, {Code(0xC900)}}, {BattleForm::F8, {Code(0xC900)}}});
  Open(image);
  LoadTexts16(*state);
  EXPECT_EQ(store().BattleDialogues[5], Texts({"甲++", "甲++", "甲++"}));
}

TEST_F(DialogueReaderTest, AZeroPointerEndsTheVariantsOfAnEntry) {
  TestImage image;
  PutBattleBlock(image, kBattlePlaces[4], 0x8100, {{BattleForm::F8, {Code(0xC900), Code(0xC901), Code(0xC942)}}});
  // The table has one slot at 0x8100, so the record begins at 0x8102. Its pointers start two bytes
  // in, at 0x8104, which puts the second at 0x8106. The third stays intact, and its absence from
  // the result shows that reading stops at the zero instead of skipping it.
  image.PutWord(7, 0x8102 + 2 + 2, 0x0000);  // the second of the record's pointers
  Open(image);
  LoadTexts16(*state);
  EXPECT_EQ(store().BattleDialogues[5], Texts({"甲++"}));
}

TEST_F(DialogueReaderTest, AZeroSlotEndsAStorySegment) {
  TestImage image;
  PutStoryBlock(image, kStoryPlaces[0], 0x8800, {Code(0xC900), Code(0xC901), Code(0xC942)});
  // Clears the second slot only. The third still points to a text, so a reader that skipped zeros
  // would return two entries.
  image.PutWord(6, 0x8802, 0);
  Open(image);
  LoadTexts16(*state);
  EXPECT_EQ(store().StoryDialogues[1], Texts({"甲"}));
}

TEST_F(DialogueReaderTest, Segments0AAnd0BEndAtASlotFrom8F00On) {
  TestImage image;
  for (int i : {5, 6}) {
    const int bank = kStoryPlaces[i].bank;
    // Four slots stand at 0x8010 to 0x8016. The second is moved just below the limit and the third
    // exactly onto it; the fourth keeps a good pointer that must not be reached.
    PutStoryBlock(image, kStoryPlaces[i], 0x8010, {Code(0xC900), Code(0xC901), Code(0xC942), Code(0xCA10)});
    image.PutWord(bank, 0x8012, 0x8EFF);  // still read: a zero byte, a code without character
    // This FF closes the one-byte text at 0x8EFF. It also makes 0x8F00 an empty text, which would
    // show up as an extra entry if the third slot were read.
    image.PutByte(bank, 0x8F00, 0xFF);
    image.PutWord(bank, 0x8014, 0x8F00);
  }
  Open(image);
  LoadTexts16(*state);
  EXPECT_EQ(store().StoryDialogues[6], Texts({"甲", "_"}));
  EXPECT_EQ(store().StoryDialogues[7], Texts({"甲", "_"}));
}

TEST_F(DialogueReaderTest, BattleBlocksEndAtASlotNotBelowTheNextTable) {
  // Blocks 00, 01, 04 and 05 stop at the table of the block after them; 07 does not.
  for (int block = 0; block < 5; ++block) {
    TestImage image;
    const BlockPlace place = kBattlePlaces[block];
    PutBattleBlock(
        image, place, 0x8100,
        {{BattleForm::F7, {Code(0xC900)}}, {BattleForm::Plain, {Code(0xC901)}}, {BattleForm::Plain, {Code(0xC942)}}});
    // The limit and the second slot get the same address, the lowest value that counts as not
    // below the next table. A complete text stands there, so a missing entry can only come from
    // the limit.
    image.PutWord(place.bank, place.header + 2, 0xA000);  // the next header word
    image.Put(place.bank, 0xA000, {0xCA, 0x10, 0xFF});
    image.PutWord(place.bank, 0x8102, 0xA000);
    Open(image);
    LoadTexts16(*state);
    // Block 4 has no such limit: it reads the text at 0xA000 and goes on to the third slot.
    if (block < 4)
      EXPECT_EQ(store().BattleDialogues[block + 1], Texts({"甲++"})) << block;
    else
      EXPECT_EQ(store().BattleDialogues[block + 1], Texts({"甲++", "丁++", "丙++"})) << block;
  }
}

TEST_F(DialogueReaderTest, ATableWithoutABankAddressGivesAnEmptyBlock) {
  TestImage image;
  PutDialogues(image, SampleDialogues());
  // Bank addresses run from 0x8000 to 0xBFFF. The three patches break that at different levels: a
  // header word, a first slot and a zero header word.
  image.PutWord(6, 0x8004, 0x1234);  // story 02: header word outside the bank
  image.PutWord(7, 0x8100, 0x0010);  // battle 04: first slot outside the bank
  image.PutWord(11, 0x8002, 0);      // system: no table
  Open(image);
  LoadTexts16(*state);
  EXPECT_TRUE(store().StoryDialogues[1].empty());
  EXPECT_TRUE(store().BattleDialogues[3].empty());
  EXPECT_TRUE(store().SystemDialogues.empty());
  EXPECT_EQ(store().StoryDialogues[2], Texts({"AB0"}));  // the others are read as before
}

TEST_F(DialogueReaderTest, WithoutAnImageEveryArrayIsEmpty) {
  LoadTexts16(*state);
  EXPECT_EQ(store().StoryDialogues.size(), 9);
  for (const auto& a : store().StoryDialogues) EXPECT_TRUE(a.empty());
  for (const auto& a : store().BattleDialogues) EXPECT_TRUE(a.empty());
  EXPECT_TRUE(store().SystemDialogues.empty());
}

TEST_F(DialogueReaderTest, ASecondCallReplacesEveryText) {
  OpenSample();
  LoadTexts16(*state);
  const DialogueSet first = store();
  // One text is changed, one added and one array cleared, so the reload has to overwrite, shorten
  // and refill.
  state->DialogueStore.StoryDialogues[1][1] = Gbk("改");
  state->DialogueStore.BattleDialogues[2].append(Gbk("多"));
  state->DialogueStore.SystemDialogues.clear();
  LoadTexts16(*state);
  EXPECT_EQ(store(), first);

  // An image without dialogue empties everything, sources included.
  Open(TestImage());
  LoadTexts16(*state);
  for (int k = 1; k <= 9; ++k) {
    EXPECT_TRUE(store().StoryDialogues[k].empty());
    EXPECT_TRUE(store().StorySources[k].empty());
  }
  for (int k = 1; k <= 5; ++k) {
    EXPECT_TRUE(store().BattleDialogues[k].empty());
    EXPECT_TRUE(store().BattleSources[k].empty());
  }
  EXPECT_TRUE(store().SystemDialogues.empty());
  EXPECT_TRUE(store().SystemSources.empty());
}

// The texts of one opening are not decoded again while nothing they were read
// from changed; a change of a text's bytes or of the font must still show.
TEST_F(DialogueReaderTest, AChangedBankOrFontIsDecodedAgain) {
  // Follows the header word at 0x8004 to the table and its first slot to the text. It reads the
  // banks at the time of the call, so it also serves after a change.
  const auto firstStoryText = [](const AppState& s) {
    const RomBank& bank = s.RomBanks[6];
    const int table = BankPointer(bank.Get(0x8004), bank.Get(0x8005));
    return BankPointer(bank.Get(table), bank.Get(table + 1));
  };
  // The first change puts FF on the text's first byte, which makes the text empty. The second
  // takes away the font's characters while the bytes stay the same.
  const std::vector<std::function<void(AppState&)>> changes = {
      [&](AppState& s) { s.RomBanks[6].Set(firstStoryText(s), 0xFF); },
      [](AppState& s) { s.FontTable = CharCodeMap(); },
  };
  for (std::size_t c = 0; c < changes.size(); ++c) {
    SCOPED_TRACE(c);
    // Opening again undoes the change of the previous pass.
    OpenSample();
    LoadTexts16(*state);
    const GbkText before = store().StoryDialogues[1][1];
    LoadTexts16(*state);  // unchanged
    EXPECT_EQ(store().StoryDialogues[1][1], before);
    changes[c](*state);
    LoadTexts16(*state);
    // Decoded directly, without LoadTexts16, as the value that a reload has to match.
    const GbkText fresh =
        DecodeGameText(state->FontTable, state->RomBanks[6], firstStoryText(*state), DialogueKind::Story).text;
    // Without this check, a change that left the text alone would let a stale result pass the next
    // line.
    EXPECT_NE(fresh, before);
    EXPECT_EQ(store().StoryDialogues[1][1], fresh);
  }

  // Another state with the first image's banks and font reads its own texts.
  OpenSample();
  LoadTexts16(*state);
  const DialogueSet sample = store();
  // The second state opens an image without dialogue and is loaded between two loads of the first,
  // so texts remembered from one must not turn up in the other.
  auto other = InitGlobals();
  TestImage plain;
  OpenTestImage(*other, plain, SampleFont(), dir.Path());
  LoadTexts16(*other);
  LoadTexts16(*state);
  EXPECT_EQ(store(), sample);
  EXPECT_NE(other->DialogueStore, sample);
}

// What the packers write for an entry: its kept bytes while untouched, else
// the encoding of each variant (cut at "++" as the battle packer does).
std::vector<ByteSet> BytesForEntry(const AppState& s, const Array1<DialogueSource>& sources, int i,
                                   const GbkText& text) {
  // A null result means that the text no longer matches the source at this index. The fallback
  // encodes the whole text as one element and does not split it at "++", so it fits entries with a
  // single text.
  if (const auto* kept = UntouchedBytes(sources, i, text)) return *kept;
  return {EncodeGameText(s.FontTable, text)};
}

TEST_F(DialogueReaderTest, EveryUntouchedTextGoesBackToItsOriginalBytes) {
  OpenSample();
  LoadTexts16(*state);
  const DialogueImageSpec spec = SampleDialogues();
  auto terminated = [](ByteSet b) {
    b.push_back(0xFF);
    return b;
  };
  // The expected lists hold the variants of an entry without their FF, which is added here. A
  // failed ASSERT leaves only this lambda, so the remaining arrays are still checked.
  auto check = [&](const Array1<GbkText>& texts, const Array1<DialogueSource>& sources,
                   const std::vector<std::vector<ByteSet>>& expected, const char* what) {
    ASSERT_EQ(texts.size(), static_cast<int>(expected.size())) << what;
    for (int i = 1; i <= texts.size(); ++i) {
      std::vector<ByteSet> want;
      for (const ByteSet& v : expected[i - 1]) want.push_back(terminated(v));
      EXPECT_EQ(BytesForEntry(*state, sources, i, texts[i]), want) << what << " entry " << i;
    }
  };
  const int storyArrays[] = {1, 2, 3, 4, 5, 6, 7};
  for (int k = 0; k < 7; ++k) {
    std::vector<std::vector<ByteSet>> expected;
    for (const ByteSet& t : spec.story[k].texts) expected.push_back({t});
    check(store().StoryDialogues[storyArrays[k]], store().StorySources[storyArrays[k]], expected, "story");
  }
  std::vector<std::vector<ByteSet>> system;
  for (const ByteSet& t : spec.system.texts) system.push_back({t});
  check(store().SystemDialogues, store().SystemSources, system, "system");
  for (int k = 0; k < 5; ++k) {
    std::vector<std::vector<ByteSet>> expected;
    // An entry without variants expects an empty list. Encoding its empty text would give a lone
    // FF instead, so this case depends on the kept bytes.
    for (const BattleEntrySpec& e : spec.battle[k].entries) expected.push_back(e.variants);
    check(store().BattleDialogues[k + 1], store().BattleSources[k + 1], expected, "battle");
  }

  // Without the kept bytes these would change: unknown codes come back as AF.
  EXPECT_EQ(EncodeGameText(state->FontTable, store().StoryDialogues[1][4]), (ByteSet{0xAF, 0xAF, 0xFF}));
}

TEST_F(DialogueReaderTest, AnEditedTextIsEncodedAnew) {
  OpenSample();
  LoadTexts16(*state);
  DialogueSet& s = state->DialogueStore;
  // The leading "__" is unchanged, yet it becomes AF AF too: one edit gives up the kept bytes of
  // the whole entry.
  s.StoryDialogues[1][4] = Gbk("__甲");
  EXPECT_EQ(BytesForEntry(*state, s.StorySources[1], 4, s.StoryDialogues[1][4]),
            (std::vector<ByteSet>{{0xAF, 0xAF, 0xC9, 0x00, 0xFF}}));
  // Moved to another place, a text keeps no bytes that decode to something else.
  s.StoryDialogues[1].insert(1, Gbk("乙"));
  // The insertion shifts the texts but not the sources. Entry 2 now holds the former first text
  // beside the source of the former second, so neither index finds a match.
  EXPECT_EQ(UntouchedBytes(s.StorySources[1], 1, s.StoryDialogues[1][1]), nullptr);
  EXPECT_EQ(UntouchedBytes(s.StorySources[1], 2, s.StoryDialogues[1][2]), nullptr);
}

}  // namespace
