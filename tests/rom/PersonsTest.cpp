/*
 * Checks how person records are loaded from a ROM image: count, stats, names, portraits, battle
 * and transform dialogue, and music. Most tests describe the units, pack them into an image, patch
 * single words or bytes where a special case is needed, and load the result with LoadUnits.
 * Persons count from 1 in the loaded state but from 0 in the test units, so persons[0] is compared
 * with Persons[1]. Portrait pictures stay empty after loading and are drawn on a copy when a test
 * needs them.
 */
#include <gtest/gtest.h>

#include "TestImageUnits.h"
#include "core/Bmp.h"
#include "core/NesColours.h"
#include "model/AppState.h"
#include "rom/Persons.h"

using namespace zarq;
using namespace zarq::test;

namespace {

// An NES tile holds eight bytes of low colour bits, then eight of high bits. FF in the first half
// alone makes every pixel colour 1, in the second half alone colour 2, and in both colour 3.
const ByteSet kColour1Tile = {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0, 0, 0, 0, 0};
const ByteSet kColour2Tile = {0, 0, 0, 0, 0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
const ByteSet kColour3Tile = ByteSet(16, 0xFF);

TestImage PersonsImage(const TestUnits& units) {
  TestImage img;
  PutUnits(img, units);
  return img;
}

TestUnits Persons(int n) {
  TestUnits u;
  u.persons.resize(n);
  return u;
}

// Person table at $9000 whose words run up to `firstEntry`, all pointing there.
TestImage CountImage(int firstEntry) {
  // The word at $8002 of bank 2 holds the table's address. Person p's pointer is at $9000 + 2p, so
  // the first one is at $9002.
  TestImage img;
  img.PutWord(2, 0x8002, 0x9000);
  for (int w = 0x9002; w < firstEntry; w += 2) img.PutWord(2, w, firstEntry);
  img.Put(2, firstEntry, {1, 2, 3, 4, 5, 0});
  return img;
}

// Colour of the 8 x 8 tile cell k (four to a row) of a 32 x 32 picture, if one colour fills it.
int CellColour(const ByteSet& bmp, int k) {
  // Cell 5, for example, is column 1 of row 1 and starts at pixel (8, 8). A cell of mixed colours
  // gives -1, which no expected colour equals.
  const int x0 = 8 * (k % 4), y0 = 8 * (k / 4);
  const int c = BmpPixel(bmp, x0, y0);
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x)
      if (BmpPixel(bmp, x0 + x, y0 + y) != c) return -1;
  return c;
}

// Person p's portrait as the windows show it: drawn from the loaded tiles.
PersonPortrait Drawn(const AppState& state, int p) {
  // The portrait is copied, so drawing leaves the loaded record without pictures.
  PersonPortrait portrait = state.Persons[p].Portrait;
  RenderPortrait(state.TileStore, portrait);
  return portrait;
}

}  // namespace

TEST(Persons, CountIsTheWordsBeforeTheFirstEntry) {
  // The first entry marks the end of the pointers: from $9002 up to $9100 there are 254 bytes, or
  // 127 words, and up to $9200 there are 510 bytes, or 255 words.
  EXPECT_EQ(LoadUnits(CountImage(0x9100))->Persons.size(), 127);
  EXPECT_EQ(LoadUnits(CountImage(0x9200))->Persons.size(), 255);
  TestImage unread = CountImage(0x9100);
  unread.PutWord(2, 0x9000, 0x9002);  // the word at T itself is never read
  EXPECT_EQ(LoadUnits(unread)->Persons.size(), 127);
  TestImage zero = CountImage(0x9100);
  // A first pointer of 0, or one of $9003 that leaves less than a word behind $9002, gives no
  // usable count, and 257 persons are loaded instead.
  zero.PutWord(2, 0x9002, 0);
  EXPECT_EQ(LoadUnits(zero)->Persons.size(), 257);
  TestImage low = CountImage(0x9100);
  low.PutWord(2, 0x9002, 0x9003);
  EXPECT_EQ(LoadUnits(low)->Persons.size(), 257);
}

TEST(Persons, TableAtAddressZeroGives257EmptyPersons) {
  const auto state = LoadUnits(TestImage{});
  ASSERT_EQ(state->Persons.size(), 257);
  for (const PersonRecord& p : state->Persons) {
    EXPECT_EQ(p.Stats, PersonStats{});
    EXPECT_EQ(p.Name, "");
  }
}

TEST(Persons, BonusBytesFollowTheirFlags) {
  struct Case {
    ByteSet entry;
    PersonStats want;
  };
  // Fills in the five leading values that all cases share, so that each case states only its flags
  // and the bonuses expected from them.
  auto stats = [](std::uint8_t flags, std::uint8_t mob, std::uint8_t str, std::uint8_t def, std::uint8_t spd,
                  std::uint8_t hp) {
    PersonStats s;
    s.Spirit = 40;
    s.SpiritGrowth = 3;
    s.SpiritSet = {0x81, 0x00, 0x7F};
    s.BonusFlags = flags;
    s.MobilityBonus = mob;
    s.StrengthBonus = str;
    s.DefenceBonus = def;
    s.SpeedBonus = spd;
    s.HpBonus = hp;
    return s;
  };
  const ByteSet head = {40, 3, 0x81, 0x00, 0x7F};
  auto entry = [&](ByteSet tail) {
    ByteSet e = head;
    e.insert(e.end(), tail.begin(), tail.end());
    return e;
  };
  // The bonus bytes follow from flag 0x80 downwards: mobility, speed, strength, defence, HP. A
  // clear flag takes no byte, so later bonuses move up: with 0x48 the first byte is speed and the
  // second HP. Flags 0x07 take none.
  const Case cases[] = {
      {entry({0x48, 11, 22, 33}), stats(0x48, 0, 0, 0, 11, 22)},  // speed then HP; 33 is not read
      {entry({0xF8, 1, 2, 3, 4, 5}), stats(0xF8, 1, 3, 4, 2, 5)},
      {entry({0x07, 9, 9}), stats(0x07, 0, 0, 0, 0, 0)},
      {entry({0x00, 9}), stats(0x00, 0, 0, 0, 0, 0)},
      {entry({0x20, 7}), stats(0x20, 0, 7, 0, 0, 0)},
  };
  TestUnits u;
  for (const Case& c : cases) u.persons.push_back(TestPerson{c.entry});
  u.persons.push_back(TestPerson{{}});  // pointer 0
  const auto state = LoadUnits(PersonsImage(u));
  ASSERT_EQ(state->Persons.size(), 6);
  // The cases count from 0 and the loaded persons from 1, hence i + 1. The sixth person has no
  // case and must keep the default stats.
  for (int i = 0; i < 5; ++i) EXPECT_EQ(state->Persons[i + 1].Stats, cases[i].want) << i;
  EXPECT_EQ(state->Persons[6].Stats, PersonStats{});
  EXPECT_EQ(state->Persons[6].Stats.SpiritSet, (ByteSet{0, 0, 0}));
}

TEST(Persons, NamesAndBattleNames) {
  TestUnits u = Persons(3);
  // FF ends a name. D9 takes the next byte with it as one two-byte code, so the expected text
  // joins two lookups, not three.
  u.persons[0].name = {0x80, 0xD9, 0x10, 0xFF};
  u.persons[0].battleName = {0x81, 0xFF};
  // No name bytes at all and a name made only of the closing FF must both load as empty text.
  u.persons[1].name = {};
  u.persons[1].battleName = {0xFF};
  TestImage img = PersonsImage(u);
  const auto state = LoadUnits(img);
  ASSERT_EQ(state->Persons.size(), 3);
  const CharCodeMap& map = state->FontTable;
  EXPECT_EQ(state->Persons[1].Name, map.CodeToText({0x80}) + map.CodeToText({0xD9, 0x10}));
  EXPECT_EQ(state->Persons[1].BattleName, map.CodeToText({0x81}));
  EXPECT_EQ(state->Persons[2].Name, "");
  EXPECT_EQ(state->Persons[2].BattleName, "");

  // A name table longer than the person table changes nothing.
  img.PutWord(3, 0x8004, 0xA000);
  // Six name pointers now face three persons. All six lead to the same text, so person 3 must show
  // it while no fourth person may appear.
  for (int p = 1; p <= 6; ++p) img.PutWord(3, 0xA000 + 2 * p, 0xA100);
  img.Put(3, 0xA100, {0x82, 0xFF});
  const auto longer = LoadUnits(img);
  ASSERT_EQ(longer->Persons.size(), 3);
  EXPECT_EQ(longer->Persons[3].Name, map.CodeToText({0x82}));
}

TEST(Persons, PortraitTilesComeFromTheBankPair) {
  // The bank is rounded down to an even one, and the back tile is the address less C0, plus 0x40
  // if the bank was odd: bank 5 with C4 gives bank 4 and tile 0x44.
  EXPECT_EQ(BackPictureTiles(0x05, 0xC4), (PortraitTiles{4, 0x44}));
  EXPECT_EQ(BackPictureTiles(0x04, 0xC4), (PortraitTiles{4, 0x04}));
  // The front tile is the address less 0x80 and already spans both banks, so banks 8 and 9 give
  // the same result.
  EXPECT_EQ(FrontPictureTiles(0x08, 0x90), (PortraitTiles{8, 0x10}));
  EXPECT_EQ(FrontPictureTiles(0x09, 0x90), (PortraitTiles{8, 0x10}));
  EXPECT_EQ(BackPictureTiles(0xFF, 0xFF), (PortraitTiles{0xFE, 0x7F}));
}

TEST(Persons, PortraitEntryFillsTheRecord) {
  TestUnits u = Persons(3);
  // The seven bytes are three colours, back bank, front bank, back address and front address, in
  // that order.
  u.persons[0].portrait = {0x0F, 0x16, 0x27, 0x05, 0x08, 0xC4, 0x90};
  u.persons[1].portrait = {0x01, 0x02, 0x03, 0x04, 0x09, 0x20, 0x10};  // addresses below the range
  const auto state = LoadUnits(PersonsImage(u));
  const PersonPortrait& a = state->Persons[1].Portrait;
  EXPECT_EQ((ByteSet{a.Colour1, a.Colour2, a.Colour3, a.BackBank, a.FrontBank, a.BackAddress, a.FrontAddress}),
            (ByteSet{0x0F, 0x16, 0x27, 0x05, 0x08, 0xC4, 0x90}));
  const PersonPortrait& b = state->Persons[2].Portrait;
  // Addresses too low for their picture are raised to the lowest valid one, 0x20 to C0 and 0x10 to
  // 80. The default portrait holds the same two values.
  EXPECT_EQ(b.BackAddress, 0xC0);
  EXPECT_EQ(b.FrontAddress, 0x80);
  // The pictures are drawn when shown, not at load.
  EXPECT_TRUE(a.BackPicture.empty() && a.FrontPicture.empty() && a.EffectPicture.empty());
  const PersonPortrait drawn = Drawn(*state, 1);
  for (const ByteSet* pic : {&drawn.BackPicture, &drawn.FrontPicture, &drawn.EffectPicture}) {
    EXPECT_EQ(BmpWidth(*pic), 32);
    EXPECT_EQ(BmpHeight(*pic), 32);
  }
  const PersonPortrait& none = state->Persons[3].Portrait;  // pointer 0
  EXPECT_EQ(none, PersonPortrait{});
  EXPECT_EQ(none.BackAddress, 0xC0);
  EXPECT_EQ(none.FrontAddress, 0x80);
  EXPECT_TRUE(none.BackPicture.empty() && none.FrontPicture.empty() && none.EffectPicture.empty());
}

TEST(Persons, PortraitPicturesRenderFromTheTiles) {
  TestUnits u = Persons(1);
  u.persons[0].portrait = {0x16, 0x27, 0x2A, 0x05, 0x09, 0xC4, 0x90};
  TestImage img = PersonsImage(u);
  img.PutTile(5, 4, kColour1Tile);  // back tile 0x44: bank 5, tile 4
  img.PutTile(5, 5, kColour2Tile);
  img.PutTile(8, 16, kColour3Tile);  // front tile 0x10 of banks 8 and 9
  // The front starts at tile 16, so tiles 21 and 22 land in cells 5 and 6. They differ in colour,
  // so a wrong cell order would show.
  img.PutTile(8, 21, kColour1Tile);
  img.PutTile(8, 22, kColour2Tile);
  const auto state = LoadUnits(img);
  const PersonPortrait p = Drawn(*state, 1);
  // The back picture uses fixed shades, white for colour 1 and grey for colour 2. Only the front
  // picture uses the three colours of the portrait entry.
  const int white = NesColourToRgb("30"), grey = NesColourToRgb("10");
  EXPECT_EQ(CellColour(p.BackPicture, 0), white);
  EXPECT_EQ(CellColour(p.BackPicture, 1), grey);
  EXPECT_EQ(CellColour(p.BackPicture, 2), 0);
  EXPECT_EQ(CellColour(p.FrontPicture, 0), NesColourToRgb("2A"));
  EXPECT_EQ(CellColour(p.FrontPicture, 5), NesColourToRgb("16"));
  EXPECT_EQ(CellColour(p.FrontPicture, 6), NesColourToRgb("27"));
  EXPECT_EQ(CellColour(p.FrontPicture, 1), 0);
  // The effect picture lays the front over the back. Black, value 0, counts as transparent, so
  // each pixel is the front's unless that is 0.
  for (int y = 0; y < 32; ++y) {
    for (int x = 0; x < 32; ++x) {
      const int front = BmpPixel(p.FrontPicture, x, y);
      EXPECT_EQ(BmpPixel(p.EffectPicture, x, y), front != 0 ? front : BmpPixel(p.BackPicture, x, y));
    }
  }
  EXPECT_EQ(CellColour(p.EffectPicture, 1), grey);  // the back shows where the front is black
}

TEST(Persons, PortraitPicturesAre72DpiBmpFiles) {
  TestUnits u = Persons(1);
  u.persons[0].portrait = {0x16, 0x27, 0x2A, 0x05, 0x09, 0xC4, 0x90};
  TestImage img = PersonsImage(u);
  img.PutTile(5, 4, kColour1Tile);
  img.PutTile(8, 16, kColour3Tile);
  const auto state = LoadUnits(img);
  const PersonPortrait p = Drawn(*state, 1);
  // 2835 is 0x0B13, stored low byte first as 13 0B 00 00. The two four-byte fields lie at offsets
  // 38 to 45 of a BMP file.
  const ByteSet resolution = {0x13, 0x0B, 0, 0, 0x13, 0x0B, 0, 0};  // 2835 pixels per metre, x and y
  for (const ByteSet* pic : {&p.BackPicture, &p.FrontPicture, &p.EffectPicture}) {
    // A 54-byte header comes before 32 rows of 96 bytes. 96 is a multiple of 4, so the rows need
    // no padding.
    ASSERT_EQ(pic->size(), 54u + 32 * 32 * 3);
    EXPECT_EQ(ByteSet(pic->begin() + 38, pic->begin() + 46), resolution);
    const BmpReadResult r = DecodeBmp(*pic);
    ASSERT_TRUE(r) << BmpErrorText(r.error);
    // Encoding the decoded picture must give every byte back, the header included.
    EXPECT_EQ(EncodeBmp(*r.picture, 2835), *pic);
  }
}

TEST(Persons, PortraitTilesPastTheBankPairAreBlack) {
  TestUnits u = Persons(1);
  // The front address FC gives tile 0x7C, or 124, so cells 0 to 3 use tiles 124 to 127 and cell 4
  // would already be tile 128. The back, odd bank 7 with FF, starts at tile 127 and has only cell
  // 0 left.
  u.persons[0].portrait = {0x16, 0x27, 0x2A, 0x07, 0x08, 0xFF, 0xFC};
  TestImage img = PersonsImage(u);
  img.PutTile(9, 60, kColour3Tile);  // front tile 0x7C, the last four of the pair
  img.PutTile(7, 63, kColour3Tile);  // back tile 0x7F of banks 6 and 7
  img.PutTile(10, 0, kColour3Tile);  // would be tile 128: never drawn
  const auto state = LoadUnits(img);
  const PersonPortrait p = Drawn(*state, 1);
  EXPECT_EQ(CellColour(p.FrontPicture, 0), NesColourToRgb("2A"));
  EXPECT_EQ(CellColour(p.BackPicture, 0), NesColourToRgb("00"));
  // Front cells 1 to 3 are still inside the pair, so the loop starts at 4, the first cell past it.
  for (int k = 4; k < 16; ++k) EXPECT_EQ(CellColour(p.FrontPicture, k), 0) << k;
  for (int k = 1; k < 16; ++k) EXPECT_EQ(CellColour(p.BackPicture, k), 0) << k;
}

TEST(Persons, PortraitsWithoutGraphicsAreBlack) {
  TestUnits u = Persons(1);
  u.persons[0].portrait = {0x16, 0x27, 0x2A, 0xFE, 0xFF, 0xC0, 0x80};
  auto state = InitGlobals();
  FillBanks(*state, PersonsImage(u));
  // The loading steps run one by one here instead of through LoadUnits, so that the tile store can
  // be emptied before the portraits are drawn.
  state->TileStore = TileBank{};
  LoadPersons(*state);
  const PersonPortrait p = Drawn(*state, 1);
  for (int k = 0; k < 16; ++k) EXPECT_EQ(CellColour(p.EffectPicture, k), 0);
}

TEST(Persons, BattleDialogueLists) {
  // Eight two-byte references, one for each battle result, with the second bytes numbered 1 to 8
  // so that swapped fields are noticed.
  const ByteSet refs = {0x00, 1, 0x01, 2, 0x04, 3, 0x05, 4, 0x07, 5, 0x00, 6, 0x01, 7, 0x04, 8};
  TestUnits u = Persons(3);
  u.persons[0].dialogue = TestPerson::DialogueList(refs, {1, 5, 0x04, 0x10, 6, 9, 0x05, 0x11});
  // The first list is empty here, and the second has an FF inside an entry. Neither may shift or
  // cut short the lists that follow.
  u.persons[1].dialogue = TestPerson::DialogueList(refs, {}, {0, 0xFF, 0x07, 2}, {3, 3, 0x01, 0});
  TestImage img = PersonsImage(u);
  const auto state = LoadUnits(img);
  const PersonDialogue& a = state->Persons[1].Dialogue;
  // 16 reference bytes and two four-byte entries make 24; the other three bytes are one for each
  // of the three lists, so empty lists take up space too.
  EXPECT_EQ(TestPerson::DialogueList(refs, {1, 5, 0x04, 0x10, 6, 9, 0x05, 0x11}).size(), 27u);
  const ByteSet* fields[] = {&a.DefenceSuccess, &a.Undamaged, &a.LightDamage,   &a.ModerateDamage,
                             &a.HeavyDamage,    &a.ShotDown,  &a.AttackBlocked, &a.CannotCounter};
  for (int i = 0; i < 8; ++i) EXPECT_EQ(*fields[i], (ByteSet{refs[2 * i], refs[2 * i + 1]})) << i;
  EXPECT_EQ(a.FirstAttack, (ByteSet{1, 5, 0x04, 0x10, 6, 9, 0x05, 0x11}));
  EXPECT_TRUE(a.CanCounter.empty());
  EXPECT_TRUE(a.SecondAttack.empty());
  const PersonDialogue& b = state->Persons[2].Dialogue;
  EXPECT_TRUE(b.FirstAttack.empty());
  EXPECT_EQ(b.CanCounter, (ByteSet{0, 0xFF, 0x07, 2}));
  EXPECT_EQ(b.SecondAttack, (ByteSet{3, 3, 0x01, 0}));
  const PersonDialogue& none = state->Persons[3].Dialogue;  // pointer 0
  // A person without a dialogue pointer gets default dialogue rather than empty fields: 00 F7 for
  // each reference, and one entry of 00 FF 00 F7 for each of the three lists.
  for (const ByteSet* r : {&none.DefenceSuccess, &none.Undamaged, &none.LightDamage, &none.ModerateDamage,
                           &none.HeavyDamage, &none.ShotDown, &none.AttackBlocked, &none.CannotCounter})
    EXPECT_EQ(*r, (ByteSet{0x00, 0xF7}));
  for (const ByteSet* r : {&none.FirstAttack, &none.CanCounter, &none.SecondAttack})
    EXPECT_EQ(*r, (ByteSet{0x00, 0xFF, 0x00, 0xF7}));
}

TEST(Persons, DialogueRunsStopAtTheBankEnd) {
  TestUnits u = Persons(1);
  TestImage img = PersonsImage(u);
  img.PutWord(3, 0x894E, 0xA000);
  img.PutWord(3, 0xA002, 0xBFE8);  // 16 reference bytes, then eight bytes of entries up to $BFFF
  // The 24 bytes fill $BFE8 to $BFFF without any end mark. The first list gets the two whole
  // entries that fit, and the other two lists, which would start past the bank, stay empty.
  img.Put(3, 0xBFE8, ByteSet(24, 0x11));
  const auto state = LoadUnits(img);
  const PersonDialogue& d = state->Persons[1].Dialogue;
  EXPECT_EQ(d.ShotDown, (ByteSet{0x11, 0x11}));
  EXPECT_EQ(d.FirstAttack, ByteSet(8, 0x11));
  EXPECT_TRUE(d.CanCounter.empty());
  EXPECT_TRUE(d.SecondAttack.empty());
}

TEST(Persons, TransformDialogueGoesToThePersonItNames) {
  TestUnits u = Persons(4);
  // A record is four bytes and its first byte names the person. All four bytes are kept, and a
  // person's records are joined in table order.
  u.transformRecords = {{3, 1, 2, 0x10}, {1, 5, 5, 0x11}, {3, 7, 9, 0x12}, {4, 1, 1, 0x13}};
  auto state = LoadUnits(PersonsImage(u));
  EXPECT_EQ(state->Persons[3].Dialogue.TransformDialogue, (ByteSet{3, 1, 2, 0x10, 3, 7, 9, 0x12}));
  EXPECT_EQ(state->Persons[1].Dialogue.TransformDialogue, (ByteSet{1, 5, 5, 0x11}));
  EXPECT_EQ(state->Persons[4].Dialogue.TransformDialogue, (ByteSet{4, 1, 1, 0x13}));
  EXPECT_TRUE(state->Persons[2].Dialogue.TransformDialogue.empty());

  // A person beyond the count ends the table, and so does person 0.
  u.transformRecords = {{2, 1, 1, 1}, {5, 1, 1, 2}, {2, 1, 1, 3}};
  state = LoadUnits(PersonsImage(u));
  EXPECT_EQ(state->Persons[2].Dialogue.TransformDialogue, (ByteSet{2, 1, 1, 1}));
  u.transformRecords = {{2, 1, 1, 1}, {0, 1, 1, 2}, {2, 1, 1, 3}};
  state = LoadUnits(PersonsImage(u));
  EXPECT_EQ(state->Persons[2].Dialogue.TransformDialogue, (ByteSet{2, 1, 1, 1}));
}

TEST(Persons, TransformDialogueTableGuards) {
  // At address 0 nothing is read; with 257 persons FF no longer ends the
  // table and it runs to the bank end.
  TestImage img;
  // These 16 bytes are four records that end exactly at $BFFF. FF FF FF FE has three FF and then
  // another value, so it is an ordinary record of person 255.
  img.Put(5, 0xBFF0, {1, 2, 3, 4, 0xFF, 0xFF, 0xFF, 0xFE, 0xFF, 0, 1, 2, 1, 9, 9, 9});
  auto state = LoadUnits(img);
  ASSERT_EQ(state->Persons.size(), 257);
  for (const PersonRecord& p : state->Persons) EXPECT_TRUE(p.Dialogue.TransformDialogue.empty());
  // The same records are now reached: the word at $897C gives the table's address, and it was 0 in
  // the load above.
  img.PutWord(5, 0x897C, 0xBFF0);
  state = LoadUnits(img);
  EXPECT_EQ(state->Persons[1].Dialogue.TransformDialogue, (ByteSet{1, 2, 3, 4, 1, 9, 9, 9}));
  EXPECT_EQ(state->Persons[255].Dialogue.TransformDialogue, (ByteSet{0xFF, 0xFF, 0xFF, 0xFE, 0xFF, 0, 1, 2}));
}

TEST(Persons, FiveFFEndTheTransformDialogueOf255Persons) {
  // Person 255's byte is FF, so only the packer's closing five FF can end the
  // table; the zeros behind them are not read either.
  TestUnits u = Persons(255);
  // The first and third records begin with FF and the first has a second FF inside. Both must be
  // kept, because a single FF is a valid person number here.
  u.transformRecords = {{0xFF, 0x00, 0xFF, 0x00}, {3, 1, 1, 1}, {0xFF, 2, 3, 4}};
  const auto state = LoadUnits(PersonsImage(u));
  ASSERT_EQ(state->Persons.size(), 255);
  EXPECT_EQ(state->Persons[255].Dialogue.TransformDialogue, (ByteSet{0xFF, 0x00, 0xFF, 0x00, 0xFF, 2, 3, 4}));
  EXPECT_EQ(state->Persons[3].Dialogue.TransformDialogue, (ByteSet{3, 1, 1, 1}));
}

TEST(Persons, MusicFromTheRoutineTables) {
  TestUnits u = Persons(3);
  // Person 1 gets both codes, person 2 none and person 3 only the second, so the result shows that
  // the two tables are read apart and that a missing code is 0.
  u.persons[0].enemyMusic = 0x94;
  u.persons[0].ownMusic = 0xA0;
  u.persons[2].ownMusic = 0xC1;
  TestImage img = PersonsImage(u);
  const auto state = LoadUnits(img);
  EXPECT_EQ(state->Persons[1].Music, (PersonMusic{0x94, 0xA0}));
  EXPECT_EQ(state->Persons[2].Music, (PersonMusic{0, 0}));
  EXPECT_EQ(state->Persons[3].Music, (PersonMusic{0, 0xC1}));
}

TEST(Persons, RoutineTableBytesArePersonIndexed) {
  TestImage img = PersonsImage(Persons(2));
  img.PutWord(3, 0x86B2, 0x9A40);
  img.PutWord(3, 0x86BC, 0x7000);  // not a bank address: default music
  // The person number itself is the index, so the byte at $9A40 belongs to nobody: person 1 takes
  // 0x95 from $9A41 and person 2 takes 0x96.
  img.Put(3, 0x9A40, {0x99, 0x95, 0x96});
  const auto state = LoadUnits(img);
  EXPECT_EQ(state->Persons[1].Music, (PersonMusic{0x95, 0}));
  EXPECT_EQ(state->Persons[2].Music, (PersonMusic{0x96, 0}));
}

TEST(Persons, MusicFromThePairBlock) {
  TestUnits u = Persons(4);
  u.music = MusicForm::PairBlock;
  // Pair 1: enemy music of person 2. Later pairs: own music, a later pair winning;
  // persons 0 and 9 do not exist.
  u.musicPairs = {2, 0x97, 3, 0xA1, 1, 0xA2, 3, 0xA3, 0, 0xA4, 9, 0xA5};
  // The zeros fill the block up to 27 pairs. A pair of zeros names person 0 and so sets nothing.
  u.musicPairs.resize(54, 0);
  const auto state = LoadUnits(PersonsImage(u));
  EXPECT_EQ(state->Persons[1].Music, (PersonMusic{0, 0xA2}));
  EXPECT_EQ(state->Persons[2].Music, (PersonMusic{0x97, 0}));
  EXPECT_EQ(state->Persons[3].Music, (PersonMusic{0, 0xA3}));
  EXPECT_EQ(state->Persons[4].Music, (PersonMusic{0, 0}));
}

TEST(Persons, SpreadingMusicPairs) {
  // The result has one byte per person, person p at place p - 1. Only the first pair counts, so
  // {1, 8} is ignored, and a person of 0, one above the count or a pair without its second byte
  // sets nothing.
  EXPECT_EQ(SpreadFirstMusicPair({2, 7, 1, 8}, 3), (ByteSet{0, 7, 0}));
  EXPECT_EQ(SpreadFirstMusicPair({4, 7}, 3), (ByteSet{0, 0, 0}));
  EXPECT_EQ(SpreadFirstMusicPair({0, 7}, 3), (ByteSet{0, 0, 0}));
  EXPECT_EQ(SpreadFirstMusicPair({2}, 3), (ByteSet{0, 0, 0}));
  // The first pair is skipped here, so person 2 stays 0. Person 1 is named twice and the later 10
  // replaces 8, and the single 2 at the end is no whole pair.
  EXPECT_EQ(SpreadMusicPairs({2, 7, 1, 8, 3, 9, 1, 10, 2}, 3), (ByteSet{10, 0, 9}));
  EXPECT_EQ(SpreadMusicPairs({}, 0), ByteSet{});
}

TEST(Persons, PairBlockAtAddressZeroGivesDefaultMusic) {
  TestImage img = PersonsImage(Persons(2));
  // The 38 zeros from $86AC also cover the words at $86B2 and $86BC, so neither gives a table
  // address and every person keeps music 0.
  img.Put(3, 0x86AC, ByteSet(38, 0));
  const auto state = LoadUnits(img);
  for (const PersonRecord& p : state->Persons) EXPECT_EQ(p.Music, (PersonMusic{0, 0}));
}
