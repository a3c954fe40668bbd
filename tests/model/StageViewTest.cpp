/*
 * Checks how stage data becomes list text, cell counts and icon numbers, mostly by looping over
 * small tables of inputs and expected results. The unit tests share a fixture whose persons,
 * robots and start slots are numbered from 1. Some of its slots name entries that do not exist, so
 * the same lookup can be seen both to succeed and to give no icon.
 */
#include <gtest/gtest.h>

#include "core/GbkCodec.h"
#include "model/AppState.h"
#include "model/StageView.h"

using namespace zarq;

TEST(StageView, ListRowsAndIconBankItems) {
  EXPECT_EQ(StageListRow(1, Gbk("关卡1")), Gbk("001：关卡1"));
  EXPECT_EQ(StageListRow(20, ""), Gbk("020："));
  // The bank appears as unpadded hex, as a decimal padded to three digits and as an address,
  // 0x40010 + bank * 0x400: bank 0x0A gives 0x40010 + 0x2800 = 0x42810.
  struct Case {
    int bank;
    const char* text;
  } cases[] = {{0, "[0]000：040010"},
               {0x1F, "[1F]031：047C10"},
               {0x20, "[20]032：048010"},
               {0xFF, "[FF]255：07FC10"},
               {0x0A, "[A]010：042810"}};
  for (const Case& c : cases) EXPECT_EQ(IconBankItemText(c.bank), c.text) << c.bank;
  EXPECT_EQ(CellName(0, 0), "0,0");
  EXPECT_EQ(CellName(12, 3), "12,3");
}

TEST(StageView, OnlyTheCellsOfTheMapAreDrawn) {
  // The smaller of width times height and the number of stored cells wins: 20x2 with 55 cells
  // draws 40, 5x5 with 7 cells draws 7.
  struct Case {
    std::uint8_t w, h;
    std::size_t cells, drawn;
  } cases[] = {{20, 2, 40, 40}, {20, 2, 55, 40}, {1, 1, 16, 1}, {32, 32, 1024, 1024}, {5, 5, 7, 7}, {0, 9, 15, 0}};
  for (const Case& c : cases) {
    StageMap map;
    map.Width = c.w;
    map.Height = c.h;
    map.Cells.assign(c.cells, 3);
    EXPECT_EQ(DrawnCellCount(map), c.drawn) << int(c.w) << "x" << int(c.h) << " with " << c.cells;
  }
}

TEST(StageView, IconNumbersChooseTheirIconBank) {
  const std::array<int, 3> banks = {0x81, 0xA1, 0xC1};
  // The three banks take 0x40 icons each, so 0x45 becomes icon 0x05 of the second one. From 0xC0
  // on the first bank is used again and the number is left unreduced.
  struct Case {
    int icon;
    IconBlock block;
  } cases[] = {{0x00, {0x81, 0x00}}, {0x3F, {0x81, 0x3F}}, {0x40, {0xA1, 0x00}}, {0x45, {0xA1, 0x05}},
               {0x7F, {0xA1, 0x3F}}, {0x80, {0xC1, 0x00}}, {0xBF, {0xC1, 0x3F}}, {0xC0, {0x81, 0xC0}},
               {0xC5, {0x81, 0xC5}}, {0xFF, {0x81, 0xFF}}};
  for (const Case& c : cases) EXPECT_EQ(IconBlockFor(c.icon, banks), c.block) << c.icon;
}

namespace {

struct UnitFixture : ::testing::Test {
  std::unique_ptr<AppState> state = InitGlobals();
  StageRecord stage;

  UnitFixture() {
    state->Persons.resize(3);
    state->Robots.resize(4);
    // Distinct icons, 0x10 to 0x40, let a result show which robot it came from.
    for (int r = 1; r <= 4; ++r) state->Robots[r].Stats.Icon = static_cast<std::uint8_t>(0x10 * r);
    stage.StartSlots[1] = {2, "", 3, ""};
    stage.StartSlots[2] = {1, "", 9, ""};  // a robot the table lacks
    stage.StartSlots[3] = {7, "", 1, ""};  // a person the table lacks
  }
};

}  // namespace

TEST_F(UnitFixture, EnemiesAndNpcsUseTheirRobotTheOwnSideItsStartSlot) {
  EXPECT_EQ(UnitIconNumber(*state, stage, UnitSide::Enemy, {1, 2, 3, 2, 10, 0}), 0x20);
  EXPECT_EQ(UnitIconNumber(*state, stage, UnitSide::Npc, {1, 2, 1, 4, 10, 0}), 0x40);
  // The own entry's third byte names slot 1; its own fourth byte is no robot.
  EXPECT_EQ(UnitIconNumber(*state, stage, UnitSide::Own, {1, 2, 0, 4}), 0x30);
}

TEST_F(UnitFixture, MissingPersonsRobotsAndSlotsGiveNoIcon) {
  struct Case {
    UnitSide side;
    UnitConfig unit;
  } cases[] = {
      {UnitSide::Enemy, {1, 2, 3, 5, 10, 0}},  // robot 5
      {UnitSide::Enemy, {1, 2, 3, 0, 10, 0}},  // robot 0
      {UnitSide::Enemy, {1, 2, 4, 1, 10, 0}},  // person 4
      {UnitSide::Npc, {1, 2, 0, 1, 10, 0}},    // person 0
      {UnitSide::Enemy, {1, 2, 3}},            // too short
      {UnitSide::Own, {1, 2, 1, 0}},           // slot 2: robot 9
      {UnitSide::Own, {1, 2, 2, 0}},           // slot 3: person 7
      {UnitSide::Own, {1, 2, 3, 0}},           // slot 4: empty
      {UnitSide::Own, {1, 2, 16, 0}},          // slot 17
      {UnitSide::Own, {1, 2}},                 // too short
  };
  for (const Case& c : cases) EXPECT_EQ(UnitIconNumber(*state, stage, c.side, c.unit), std::nullopt);
}
