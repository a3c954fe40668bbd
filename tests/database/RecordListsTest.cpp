/*
 * Checks the texts of the record lists, the search by name, the defaults of new records and the
 * size limit of a table. Names and labels are compared as GBK bytes, so the literals go through
 * Gbk first. List selections count from 0 and records from 1, and the search takes the former and
 * returns the latter.
 */
#include <gtest/gtest.h>

#include "core/GbkCodec.h"
#include "database/RecordLists.h"

using namespace zarq;

TEST(RecordLists, EntryTextsNumberInHexAndThreeDigits) {
  struct Case {
    int n;
    const char* name;
    const char* want;
  };
  // The hex part has at least two digits and grows by whole bytes, so 256 is 0100 and not 100. The
  // decimal part is padded to three.
  for (const Case& c : {Case{1, "甲", "[01]001：甲"}, Case{10, "N", "[0A]010：N"}, Case{26, "X", "[1A]026：X"},
                        Case{40, "", "[28]040："}, Case{100, "", "[64]100："}, Case{255, "N", "[FF]255：N"},
                        Case{256, "N", "[0100]256：N"}}) {
    EXPECT_EQ(RecordListEntryText(c.n, Gbk(c.name)), Gbk(c.want)) << c.n;
  }
  EXPECT_EQ(ClerkEntryText(10, Gbk("乙")), Gbk("010：乙"));
}

TEST(RecordLists, BankComboItemsNameTheFileOffsetOfEachBank) {
  struct Case {
    int bank;
    const char* want;
    const char* portrait;
  };
  // The offset is 0x40010 + bank * 0x400: bank 3 adds 0xC00 and gives 40C10, bank 255 adds 0x3FC00
  // and gives 7FC10.
  for (const Case& c : {Case{0, "[00]000：40010", "图库000"}, Case{3, "[03]003：40C10", "图库003"},
                        Case{16, "[10]016：44010", "图库016"}, Case{255, "[FF]255：7FC10", "图库255"}}) {
    EXPECT_EQ(BankComboItemText(c.bank), Gbk(c.want)) << c.bank;
    EXPECT_EQ(PortraitBankItemText(c.bank), Gbk(c.portrait)) << c.bank;
  }
}

namespace {

std::vector<GbkText> Names(std::initializer_list<const char*> names) {
  std::vector<GbkText> out;
  for (const char* n : names) out.push_back(Gbk(n));
  return out;
}

}  // namespace

TEST(RecordLists, SearchFindsTheNearestNameNeverWrapping) {
  // Records 1 and 5 share a name, and records 3 and 6 contain a space, which separates the exact
  // comparison from the one by first character.
  const std::vector<GbkText> names = Names({"阿尔法", "贝塔", "阿 尔", "伽马", "阿尔法", "贝塔 二"});
  struct Case {
    int selection;
    const char* text;
    SearchDirection direction;
    SearchOutcome::Kind kind;
    int record;
  };
  // The selected record itself is not searched: selection 4 is record 5, and searching back for
  // its own name finds record 1. An exact match anywhere in the direction is preferred, so from
  // selection 0 record 5 wins over record 3. Without a find the record is 0.
  const Case cases[] = {
      // An exact name wins over a nearer first-character match.
      {0, "阿尔法", SearchDirection::Next, SearchOutcome::Found, 5},
      {5, "阿尔法", SearchDirection::Previous, SearchOutcome::Found, 5},
      {4, "阿尔法", SearchDirection::Previous, SearchOutcome::Found, 1},
      // No exact name: the first whose first character matches, spaces left out.
      {0, "阿X", SearchDirection::Next, SearchOutcome::Found, 3},
      {3, "贝", SearchDirection::Previous, SearchOutcome::Found, 2},
      {3, "　贝 ", SearchDirection::Next, SearchOutcome::Found, 6},
      // Spaces count in the exact comparison.
      {0, "贝塔 二", SearchDirection::Next, SearchOutcome::Found, 6},
      {0, "贝塔二", SearchDirection::Next, SearchOutcome::Found, 2},
      // The ends of the list and names nobody has.
      {0, "阿尔法", SearchDirection::Previous, SearchOutcome::NoMatch, 0},
      {5, "阿尔法", SearchDirection::Next, SearchOutcome::NoMatch, 0},
      {4, "伽马", SearchDirection::Next, SearchOutcome::NoMatch, 0},
      {0, "欧米伽", SearchDirection::Next, SearchOutcome::NoMatch, 0},
      // Spaces only (ASCII and full-width) search nothing, even at the ends.
      {0, " 　 ", SearchDirection::Previous, SearchOutcome::Ignored, 0},
      {2, "", SearchDirection::Next, SearchOutcome::Ignored, 0},
  };
  for (const Case& c : cases) {
    const SearchOutcome got = SearchRecordNames(names, c.selection, Gbk(c.text), c.direction);
    EXPECT_EQ(got.kind, c.kind) << c.selection << " " << c.text;
    EXPECT_EQ(got.record, c.record) << c.selection << " " << c.text;
  }
}

TEST(RecordLists, SearchOfASingleByteTextComparesItsFirstByte) {
  const std::vector<GbkText> names = {"Zeta", "alpha", "Alpha"};
  // Case matters: "Axe" passes over "alpha" and takes "Alpha".
  EXPECT_EQ(SearchRecordNames(names, 0, "Axe", SearchDirection::Next).record, 3);
  // A selection of -1 stands before the list, so record 1 is searched too.
  EXPECT_EQ(SearchRecordNames(names, -1, "Zed", SearchDirection::Next).record, 1);
}

TEST(RecordLists, NewRecordsCarryTheDefaultsOfAnEmptyEntry) {
  const RobotRecord r = NewRobotRecord();
  EXPECT_TRUE(r.Name.empty());
  // Whole structs are compared, so a default that changes in a member not named here fails as
  // well.
  EXPECT_EQ(r.Stats, (RobotStats{.TerrainText = Gbk("空"), .TransformText = Gbk("无")}));
  EXPECT_EQ(r.Picture, (RobotPicture{.KindText = Gbk("敌方小型机")}));
  EXPECT_EQ(r.PuzzleCode, ByteSet(400, 0xFF));
  EXPECT_EQ(r.FragmentCode, (ByteSet{0, 0, 0, 0}));
  EXPECT_EQ(r.Weapons, RobotWeapons{});
  EXPECT_EQ(r.IconStage, 1);

  const PersonRecord p = NewPersonRecord();
  EXPECT_TRUE(p.Name.empty() && p.BattleName.empty());
  EXPECT_EQ(p.Stats, PersonStats{});
  EXPECT_EQ(p.Stats.SpiritSet, (ByteSet{0, 0, 0}));
  PersonPortrait portrait;
  // These are the addresses for which BackAddressIndex and FrontAddressIndex both give 0, the
  // first entry of their combos.
  portrait.BackAddress = 0xC0;
  portrait.FrontAddress = 0x80;
  EXPECT_EQ(p.Portrait, portrait);
  EXPECT_EQ(p.Music, PersonMusic{});
  // Eight dialogue fields start with the two-byte form and three with the four-byte form;
  // TransformDialogue alone starts empty.
  const ByteSet reference = {0x00, 0xF7}, attack = {0x00, 0xFF, 0x00, 0xF7};
  const PersonDialogue& d = p.Dialogue;
  for (const ByteSet* b : {&d.DefenceSuccess, &d.Undamaged, &d.LightDamage, &d.ModerateDamage, &d.HeavyDamage,
                           &d.ShotDown, &d.AttackBlocked, &d.CannotCounter})
    EXPECT_EQ(*b, reference);
  for (const ByteSet* b : {&d.FirstAttack, &d.CanCounter, &d.SecondAttack}) EXPECT_EQ(*b, attack);
  EXPECT_TRUE(d.TransformDialogue.empty());

  const WeaponRecord w = NewWeaponRecord();
  WeaponRecord weapon;
  weapon.Stats.SkillText = Gbk("无");
  EXPECT_EQ(w, weapon);
}

TEST(RecordLists, AppendStopsAt255Records) {
  // One below the limit, so the first append fills the table to 255 and the second is refused. The
  // refusal is reported by the return value and leaves the size as it was.
  Array1<WeaponRecord> table(254);
  EXPECT_TRUE(AppendRecord(table, NewWeaponRecord()));
  EXPECT_EQ(table.size(), 255);
  EXPECT_EQ(table[255], NewWeaponRecord());
  EXPECT_FALSE(AppendRecord(table, NewWeaponRecord()));
  EXPECT_EQ(table.size(), 255);
}
