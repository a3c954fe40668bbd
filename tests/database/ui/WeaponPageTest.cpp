// Page 武器修改 and the distance-hit table of page 其他修改1.
#include "DatabaseWindowFixture.h"

using namespace zarq;
using namespace zarq::test;

namespace {

struct WeaponPage : DatabaseFixture {
  WeaponPage() {
    Open();
    ShowPage(DatabaseWindow::kWeaponPage);
  }
  WeaponRecord& Shown() { return state->Weapons[List("列表框_武器选择")->currentRow() + 1]; }
  QTreeWidget* Range() { return Find<QTreeWidget>("超级列表框_地形"); }
  // Distances count from 1 and tree items from 0, so distance 5 is item 4.
  void ChooseDistance(int d) { Range()->setCurrentItem(Range()->topLevelItem(d - 1)); }
};

}  // namespace

TEST_F(WeaponPage, FieldsShowTheSelectedWeapon) {
  SelectRow("列表框_武器选择", 4);
  const WeaponStats& w = Shown().Stats;
  EXPECT_EQ(Edit("编辑框_武器名称")->text(), U("武器5"));
  EXPECT_EQ(Combo("组合框_武器技能")->currentIndex(), w.Skill);
  struct Box {
    const char* name;
    int value;
  };
  for (const Box& b :
       {Box{"编辑框_武器射程", w.Range}, Box{"编辑框_武器命中", w.Hit}, Box{"编辑框_武器地形影响", w.TerrainEffect},
        Box{"编辑框_武器空", w.Air}, Box{"编辑框_武器陆", w.Land}, Box{"编辑框_武器海", w.Sea}})
    EXPECT_EQ(Edit(b.name)->text(), QString::number(b.value)) << b.name;
  // A fixed number beside the comparisons with the record: it would catch a box and a record that
  // agree on a wrong value.
  EXPECT_EQ(Edit("编辑框_武器命中")->text(), "55");
}

TEST_F(WeaponPage, NumbersKeepTheirLowByteAndTheBoxKeepsItsText) {
  struct Case {
    const char* box;
    const char* typed;
    std::uint8_t WeaponStats::*field;
    int stored;
  };
  // Unlike the robot's boxes, these neither limit the number nor correct the text: 300 stores 300
  // - 256 = 44 and 256 stores 0. Text without digits, or none at all, stores 0.
  const Case cases[] = {
      {"编辑框_武器射程", "300", &WeaponStats::Range, 44}, {"编辑框_武器射程", "abc", &WeaponStats::Range, 0},
      {"编辑框_武器命中", "90", &WeaponStats::Hit, 90},    {"编辑框_武器地形影响", "3", &WeaponStats::TerrainEffect, 3},
      {"编辑框_武器空", "256", &WeaponStats::Air, 0},      {"编辑框_武器陆", "17", &WeaponStats::Land, 17},
      {"编辑框_武器海", "", &WeaponStats::Sea, 0},
  };
  for (const Case& c : cases) {
    // Storing 1 first means that an expected 0 must come from the text under test and not from
    // what the field held before.
    Type(c.box, "1");
    Type(c.box, U(c.typed));
    EXPECT_EQ(Edit(c.box)->text(), U(c.typed)) << c.box;
    EXPECT_EQ(Shown().Stats.*c.field, c.stored) << c.box << " " << c.typed;
  }
}

TEST_F(WeaponPage, TheSkillComboStoresTheSkillAndLeavesItsText) {
  const GbkText text = Shown().Stats.SkillText;
  EXPECT_EQ(Combo("组合框_武器技能")->itemText(4), U("修理装置"));
  Choose("组合框_武器技能", 4);
  EXPECT_EQ(Shown().Stats.Skill, 4);
  // The number changes alone here, while the robot's terrain combo stores its text as well.
  EXPECT_EQ(Shown().Stats.SkillText, text);
}

TEST_F(WeaponPage, RenamingRewritesTheListAndBothRobotWeaponCombos) {
  SelectRow("列表框_武器选择", 7);
  Type("编辑框_武器名称", U("X"));
  EXPECT_EQ(state->Weapons[8].Name, "X");
  EXPECT_EQ(Row("列表框_武器选择", 7), U("[08]008：X"));
  for (const char* name : {"组合框_武器选择1", "组合框_武器选择2"}) {
    // Weapon 8 is list row 7 but combo item 8, because item 0 stands for no weapon and must
    // survive the rewriting.
    EXPECT_EQ(Combo(name)->itemText(8), U("[08]008：X")) << name;
    EXPECT_EQ(Combo(name)->itemText(0), U("没有武器")) << name;
  }
}

TEST_F(WeaponPage, TheDistanceTableShowsTheChosenRow) {
  // Table rows count from 1 and the bytes in them from 0: terrain item 0 is row 1, and distance 3
  // is row[2].
  const ByteSet& row = state->RangeCorrection[1];
  ASSERT_EQ(Range()->topLevelItemCount(), static_cast<int>(row.size()));
  EXPECT_EQ(Range()->currentItem(), Range()->topLevelItem(0));
  EXPECT_EQ(Range()->topLevelItem(0)->text(0), "01");
  EXPECT_EQ(Range()->topLevelItem(15)->text(0), "16");
  EXPECT_EQ(Range()->topLevelItem(2)->text(1), QString::number(row[2]) + "%");
  EXPECT_EQ(Edit("编辑框_距离命中")->text(), QString::number(row[0]));

  ChooseDistance(5);
  EXPECT_EQ(Edit("编辑框_距离命中")->text(), QString::number(row[4]));
  Choose("组合框_地形", 3);
  const ByteSet& other = state->RangeCorrection[4];
  ASSERT_EQ(Range()->topLevelItemCount(), 16);
  // A new terrain fills the list again and goes back to distance 1, although distance 5 was chosen
  // before.
  EXPECT_EQ(Range()->currentItem(), Range()->topLevelItem(0));
  EXPECT_EQ(Range()->topLevelItem(9)->text(1), QString::number(other[9]) + "%");
  // A byte above 100 shows as the box's 100 and is not stored by being shown.
  ASSERT_EQ(other[0], 112);
  EXPECT_EQ(Edit("编辑框_距离命中")->text(), "100");
  // The list shows the stored byte itself; the limit of 100 belongs to the edit box.
  EXPECT_EQ(Range()->topLevelItem(0)->text(1), "112%");
  EXPECT_EQ(state->RangeCorrection[4][0], 112);
}

TEST_F(WeaponPage, TheDistanceHitIsKeptWithinAHundredPercent) {
  // Terrain item 1 and distance 3 together address RangeCorrection[2][2], the byte checked in the
  // loop.
  Choose("组合框_地形", 1);
  ChooseDistance(3);
  struct Case {
    const char* typed;
    const char* shown;
    int stored;
  };
  for (const Case& c : {Case{"150", "100", 100}, Case{"", "0", 0}, Case{"37", "37", 37}, Case{"100", "100", 100}}) {
    // Typing 5 first makes every case a change, so even the repeated result of 100 has to be
    // stored anew.
    Type("编辑框_距离命中", "5");
    Type("编辑框_距离命中", U(c.typed));
    EXPECT_EQ(Edit("编辑框_距离命中")->text(), U(c.shown)) << c.typed;
    EXPECT_EQ(state->RangeCorrection[2][2], c.stored) << c.typed;
    EXPECT_EQ(Range()->topLevelItem(2)->text(1), QString::number(c.stored) + "%") << c.typed;
  }
  // Edits replace a byte in place; the row must keep its 16 distances.
  EXPECT_EQ(state->RangeCorrection[2].size(), 16u);
}

TEST_F(WeaponPage, WithoutAChosenDistanceTheBoxChangesNothing) {
  const Array1<ByteSet> before = state->RangeCorrection;
  // With no current item there is no distance to store under, so the typed 9 must leave the whole
  // table as it was.
  Range()->setCurrentItem(nullptr);
  Type("编辑框_距离命中", "9");
  EXPECT_EQ(state->RangeCorrection, before);
}
