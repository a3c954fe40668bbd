/*
 * Checks the command chooser's button table, the dialogue tools and the map coordinate picker
 * against literal expected values. The chooser tests walk the button and group tables, the
 * dialogue tests edit an AppState that the fixture makes anew for each test, and the picker tests
 * pass in plain pixel positions and a small hand-made map. The dialogue tools take list positions
 * and text numbers from 0, while the store they work on counts from 1, so many expectations differ
 * by one from their arguments.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "ScriptedPlatform.h"
#include "TestCommandState.h"
#include "cmdedit/ChooserButtons.h"
#include "cmdedit/CoordinatePicking.h"
#include "cmdedit/DialogueTools.h"
#include "cmdedit/ParamPages.h"
#include "core/HexText.h"
#include "rom/EventOpcodes.h"

using namespace zarq;

// The first two characters of a caption must be the button's opcode in hex, so "45结束对话(关闭窗口)"
// demands 0x45. Hidden buttons leave the loop after the name and group checks.
TEST(ChooserButtons, EachButtonActsOnTheOpcodeItsCaptionNames) {
  std::set<std::string> names;
  std::set<int> inserted;
  std::set<std::string> groups;
  for (const ChooserGroup& g : ChooserGroups()) groups.insert(g.name);
  for (const ChooserButton& b : ChooserButtons()) {
    EXPECT_TRUE(names.insert(b.name).second) << b.name;
    EXPECT_TRUE(groups.count(b.group)) << b.name;
    if (b.action == ChooserAction::Hidden) continue;
    EXPECT_EQ(std::string(ChooserCaption(b)).substr(0, 2), ToHexText(b.opcode)) << b.name;
    if (b.action == ChooserAction::Insert) {
      inserted.insert(b.opcode);
      EXPECT_EQ(EventCommandLength(b.opcode), 1) << b.name;
    }
    if (b.action == ChooserAction::Open) {
      const ParamPage* page = ParamPageFor(b.opcode);
      // ASSERT rather than EXPECT, because the next check dereferences `page`.
      ASSERT_NE(page, nullptr) << b.name;
      EXPECT_TRUE(page->VariantFor(b.opcode)) << b.name;
    }
  }
  // The loop would accept a button that changed from Insert to Open as long as a page exists for
  // it; comparing the whole set catches that.
  EXPECT_EQ(inserted, (std::set<int>{0xDF, 0x14, 0x6C, 0x45, 0x56, 0x62, 0x63, 0x6A, 0x6B, 0x71, 0x72, 0x73}));
  // 66 is the number of captions listed in the next test; 按钮40, which is hidden, is among the
  // other 12.
  EXPECT_EQ(names.size(), 66u + 12u);
}

TEST(ChooserButtons, CaptionsAndPlaces) {
  // Listed by opcode, not by button number: 08 belongs to 按钮16. A caption naming several opcodes
  // starts with the one the button holds, as 17/18 does with 0x17.
  const std::pair<const char*, const char*> captions[] = {
      {"按钮1", "00回合判断"},
      {"按钮2", "01开关判断"},
      {"按钮3", "02某人移动限制代码判断"},
      {"按钮4", "03某人是否在队伍中判断"},
      {"按钮5", "04某人是否在战场中判断"},
      {"按钮6", "05某人是否进入母舰判断"},
      {"按钮7", "06敌方人数判断"},
      {"按钮8", "07我方人数判断"},
      {"按钮16", "08道具持有判断"},
      {"按钮15", "09某人剩余HP判断"},
      {"按钮14", "0A我方进入某范围判断"},
      {"按钮13", "0B敌方进入某范围判断"},
      {"按钮12", "0C某人进入某坐标判断"},
      {"按钮11", "0D移动限制代码判断(行动)"},
      {"按钮10", "0E接触某人判断(行动)"},
      {"按钮9", "0F进入某坐标判断(行动)"},
      {"按钮17", "10进入某范围判断(行动)"},
      {"按钮25", "11范围内有无敌方判断(行动)"},
      {"按钮24", "12剩余HP判断(行动)"},
      {"按钮23", "13击落/被击落判断"},
      {"按钮22", "14向最近的敌人移动(行动)"},
      {"按钮21", "15向某人移动(行动)"},
      {"按钮20", "16直接移向某人(行动，无机动限制)"},
      {"按钮19", "17/18向某坐标移动(行动)"},
      {"按钮18", "19直接移向某坐标(行动，无机动限制)"},
      {"按钮34", "1A能否攻击判断(行动)"},
      {"按钮33", "1B只攻击某人判断(行动)"},
      {"按钮32", "1C不攻击某人判断(行动)"},
      {"按钮31", "1D地图炮攻击判断(行动)"},
      {"按钮30", "1E控制某人行动(无光标)"},
      {"按钮60", "40/41/42对话窗口"},
      {"按钮59", "43/44文字窗口"},
      {"按钮58", "45结束对话(关闭窗口)"},
      {"按钮57", "46/47/48设置光标位置"},
      {"按钮56", "49内存置数"},
      {"按钮55", "4A/4B/4C战场机体增援"},
      {"按钮54", "4D更换人物和机体"},
      {"按钮53", "4E更换机体"},
      {"按钮52", "4F获得道具"},
      {"按钮51", "50获得金钱"},
      {"按钮50", "51/52开关操作"},
      {"按钮49", "53/54置移动限制代码"},
      {"按钮48", "55/D5跳转到"},
      {"按钮47", "56是否判断"},
      {"按钮46", "57/58判断跳转"},
      {"按钮45", "59/5A/5B播放音乐"},
      {"按钮44", "5C/5D/5E等待(帧)"},
      {"按钮69", "60/61置移动限制代码(行动)"},
      {"按钮68", "62执行移动或攻击(行动)"},
      {"按钮67", "63执行待机(行动)"},
      {"按钮66", "64控制某人行动(有光标)"},
      {"按钮65", "65传送到某坐标(行动)"},
      {"按钮64", "66临时更换机体(行动)"},
      {"按钮63", "67/68更换阵营(行动)"},
      {"按钮62", "69更换为我方队员(行动)"},
      {"按钮61", "6A自爆(行动)"},
      {"按钮77", "6B离开战场(行动)"},
      {"按钮76", "6C刷新移动坐标(行动)"},
      {"按钮75", "6D获得金钱和经验(行动)"},
      {"按钮74", "6E我方离队"},
      {"按钮35", "6F加入我方队伍"},
      {"按钮85", "70等级提升"},
      {"按钮84", "71过关(进入下一关)"},
      {"按钮83", "72失败(游戏结束)"},
      {"按钮82", "73通关(进入通关界面)"},
      {"按钮70", "DF事件结束"},
  };
  const auto find = [](const char* name) -> const ChooserButton& {
    for (const ChooserButton& b : ChooserButtons())
      if (std::string(b.name) == name) return b;
    // With no button to return a reference to, an unknown name throws and so fails the test.
    throw std::runtime_error(name);
  };
  for (auto [name, caption] : captions) EXPECT_STREQ(ChooserCaption(find(name)), caption) << name;
  // Unlike a hidden button, one with the action Nothing still has a caption, which the loop above
  // has compared.
  EXPECT_EQ(find("按钮31").action, ChooserAction::Nothing);
  EXPECT_STREQ(find("按钮35").group, "执行事件5");
  EXPECT_STREQ(find("按钮70").group, "执行事件6");
  EXPECT_EQ(find("按钮19").opcode, 0x17);
  EXPECT_EQ(find("按钮44").opcode, 0x5C);
  EXPECT_EQ(find("按钮40").action, ChooserAction::Hidden);
  EXPECT_STREQ(ChooserCaption(find("按钮40")), "");
  EXPECT_STREQ(find("按钮40").group, "执行事件1");
  int page3 = 0;
  // The third page has the number 2; each match adds 1 to the sum.
  for (const ChooserGroup& g : ChooserGroups()) page3 += g.page == 2;
  EXPECT_EQ(page3, 2);
}

// Members are built in the order declared, so the scripted scope exists before MakeCommandState
// runs and is destroyed after the state.
struct DialogueToolsTest : ::testing::Test {
  test::ScriptedScope s;
  std::unique_ptr<AppState> state = test::MakeCommandState();
};

TEST_F(DialogueToolsTest, TheNumberListShowsTheSegmentsTexts) {
  const DialogueSet before = state->DialogueStore;
  // Position 2 is StoryDialogues[3], and item "000" shows that segment's text 1.
  const std::vector<GbkText> items = FillDialogueNumberList(*state, 2);  // segment 06
  ASSERT_EQ(items.size(), 8u);
  EXPECT_EQ(GbkToUtf8(items[0]), "000：段3-1");
  EXPECT_EQ(GbkToUtf8(items[7]), "007：段3-8");
  EXPECT_EQ(state->DialoguePreviewTexts, state->DialogueStore.StoryDialogues[3]);
  EXPECT_EQ(PreviewText(*state, 1), test::StoryText(3, 2));
  // Eight texts have the numbers 0 to 7, so 8 is the first one refused.
  EXPECT_EQ(PreviewText(*state, 8), std::nullopt);
  EXPECT_EQ(state->DialogueStore, before);

  EXPECT_TRUE(FillDialogueNumberList(*state, -1).empty());
  EXPECT_TRUE(FillDialogueNumberList(*state, 7).empty());  // 0C is not offered
  // A refused segment returns no items but leaves the preview texts of the last good call in
  // place.
  EXPECT_EQ(state->DialoguePreviewTexts, state->DialogueStore.StoryDialogues[3]);
}

TEST_F(DialogueToolsTest, AnEditReachesTheStoreAndTheItem) {
  FillDialogueNumberList(*state, 5);  // segment 0A
  const std::optional<GbkText> item = StoreDialogueText(*state, 5, 3, Gbk("新的\r\n文字"));
  EXPECT_EQ(GbkToUtf8(item.value_or("")), "003：新的\r\n文字");
  // Position 5 and number 3 both gain 1 and land at [6][4]; the check of [6][3] below would show a
  // store that missed the shift.
  EXPECT_EQ(state->DialogueStore.StoryDialogues[6][4], Gbk("新的\r\n文字"));
  EXPECT_EQ(state->DialogueStore.StoryDialogues[6][3], test::StoryText(6, 3));
  EXPECT_EQ(PreviewText(*state, 3), Gbk("新的\r\n文字"));

  const DialogueSet before = state->DialogueStore;
  EXPECT_EQ(StoreDialogueText(*state, 5, 11, "x"), std::nullopt);
  EXPECT_EQ(StoreDialogueText(*state, 5, -1, "x"), std::nullopt);
  EXPECT_EQ(StoreDialogueText(*state, -1, 0, "x"), std::nullopt);
  EXPECT_EQ(state->DialogueStore, before);
}

TEST_F(DialogueToolsTest, TheBackupPutsEveryTextBack) {
  TakeDialogueBackup(*state);
  const DialogueSet before = state->DialogueStore;
  FillDialogueNumberList(*state, 0);
  StoreDialogueText(*state, 0, 0, "changed");
  // Adds an entry besides changing one, so the restore has to bring back the list's length as well
  // as its texts.
  state->DialogueStore.BattleDialogues[1].append("more");
  RestoreDialogueBackup(*state);
  EXPECT_EQ(state->DialogueStore, before);
}

TEST_F(DialogueToolsTest, NameTagOfAPerson) {
  // Person 4 gets the tag number 005, three digits counted from 1.
  EXPECT_EQ(NameTagText(*state, 4), "【005人物5：\\\r\n");
  EXPECT_TRUE(CopyNameTag(*state, 4));
  EXPECT_EQ(s.ui.clipboard, "【005人物5：\\\r\n");
  // A known value, so the last check can tell that the refused copies left the clipboard alone.
  s.ui.clipboard = "kept";
  EXPECT_FALSE(CopyNameTag(*state, -1));
  EXPECT_FALSE(CopyNameTag(*state, 5));
  // Persons[1] is person 0, and a lone FF is no GBK character, so this name cannot be converted.
  state->Persons[1].Name = "\xFF";
  EXPECT_FALSE(CopyNameTag(*state, 0));
  EXPECT_EQ(s.ui.clipboard, "kept");
}

TEST_F(DialogueToolsTest, OpcodesWithDialogueTexts) {
  std::set<int> with;
  for (int op = 0; op < 256; ++op)
    if (OpcodeUsesDialogueTools(op)) with.insert(op);
  // All 256 values are tried, so an extra opcode fails too. C0 to C2 are 40 to 42 with the top bit
  // set; 43 and 44 have no such partner here.
  EXPECT_EQ(with, (std::set<int>{0x40, 0x41, 0x42, 0x43, 0x44, 0xC0, 0xC1, 0xC2}));
  EXPECT_EQ(std::string(kDialogueMarkupHint),
            "提示：\r\n \r\n“_”=空格        “\\”=换行        “@”=头像不换\r\n\r\n"
            "“【”加三位数人物序号=换头像       “】”=对话结束\r\n\r\n“*”加三位数字=延迟     ");
}

TEST(CoordinatePicking, CaptionAndCellUnderThePointer) {
  // A cell is 16 pixels: 37 / 16 gives 2 and 200 / 16 gives 12, shown in decimal, where hex would
  // read 0C.
  EXPECT_EQ(CoordinatePickerCaption(37, 200), "坐标选择    X=02   Y=12");
  EXPECT_EQ(CoordinatePickerCaption(80, 192), "坐标选择    X=05   Y=12");
  EXPECT_EQ(CoordinatePickerCaption(0, 0), "坐标选择    X=00   Y=00");
  EXPECT_EQ(PickedCell(0, 0), (ByteSet{0, 0}));
  EXPECT_EQ(PickedCell(511, 511), (ByteSet{31, 31}));
  // Positions outside the map area are clamped to cells 0 to 31: 600 / 16 would be 37.
  EXPECT_EQ(PickedCell(600, -4), (ByteSet{31, 0}));
  EXPECT_EQ(PickedCell(16, 15), (ByteSet{1, 0}));
}

TEST(CoordinatePicking, TilesWrapAtTheMapsWidth) {
  StageMap map;
  map.Width = 20;
  map.Height = 2;
  // Seven cells more than 20 x 2 needs. The values repeat after 16, so cell 19 holds 3, cell 20
  // holds 4 and cell 39 holds 7.
  for (int i = 0; i < 40 + 7; ++i) map.Cells.push_back(static_cast<std::uint8_t>(i % 16));
  const std::vector<PickerTile> tiles = PlaceMapTiles(map);
  ASSERT_EQ(tiles.size(), 40u);  // the decoder's cells past the map are not drawn
  EXPECT_EQ(tiles[19], (PickerTile{19 * 16, 0, 3}));
  EXPECT_EQ(tiles[20], (PickerTile{0, 16, 4}));
  EXPECT_EQ(tiles[39], (PickerTile{19 * 16, 16, 7}));

  map.Width = 0;
  EXPECT_TRUE(PlaceMapTiles(map).empty());
  map.Width = 40;
  map.Height = 40;
  map.Cells.assign(1600, 1);
  // Of the 1600 cells only 32 x 32 are placed, matching the range PickedCell can return.
  EXPECT_EQ(PlaceMapTiles(map).size(), 32u * 32u);
}
