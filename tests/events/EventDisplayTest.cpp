// The line of every command family, exactly as the event lists show it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/GbkCodec.h"
#include "core/HexText.h"
#include "events/EventDisplay.h"
#include "model/AppState.h"
#include "rom/EventOpcodes.h"
#include "rom/NameLists.h"

using namespace zarq;

namespace {

// Pairs a command's bytes, opcode first, with the line expected for them. The tables below collect
// such pairs, the INSTANTIATE_TEST_SUITE_P lines hand them to EventLine, and its one test body
// decodes the bytes against a freshly built NamedState and compares the text. A new case needs
// just a new row, as long as the names it shows exist in NamedState.
struct LineCase {
  ByteSet command;
  const char* line;  // UTF-8
};

// GoogleTest finds this overload through the namespace of LineCase, so the two must stay together.
// A failing case is then reported by its command bytes in hex.
void PrintTo(const LineCase& c, std::ostream* os) { *os << BytesToHexText(c.command, " "); }

// Encodes UTF-8 literals as GBK. Array1 counts from 1, so the first name lands at index 1.
Array1<GbkText> GbkNames(const std::vector<const char*>& names) {
  Array1<GbkText> out;
  for (const char* n : names) out.append(Gbk(n));
  return out;
}

// Persons 甲 乙 丙, robots 龙 虎, items 剑 盾 药, 音乐.ini lines 乐曲1-乐曲20,
// story segment 02 {你好, ""} and 0D {再见}.
std::unique_ptr<AppState> NamedState() {
  auto s = InitGlobals();
  // Takes the record by value, so a temporary of any of the three record types can be named and
  // handed back.
  const auto named = [](auto record, const char* name) {
    record.Name = Gbk(name);
    return record;
  };
  for (const char* n : {"甲", "乙", "丙"}) s->Persons.append(named(PersonRecord{}, n));
  for (const char* n : {"龙", "虎"}) s->Robots.append(named(RobotRecord{}, n));
  // Item operands count from 0, unlike person and robot operands: {0x4F, 0} shows 剑, while operand
  // 3 is past the three items and shows as 03.
  for (const char* n : {"剑", "盾", "药"}) s->Items.append(named(ItemRecord{}, n));
  Array1<GbkText> music;
  // Music byte 0xC0 shows the first of these lines and 0xD3 the twentieth, since 0xD3 - 0xC0 = 19.
  // Bytes 0x80 and 0xFF have no name here and show as 音乐80 and 音乐FF.
  for (int k = 1; k <= 20; ++k) music.append(Gbk("乐曲" + std::to_string(k)));
  s->MusicNames = BuildMusicNames(music);
  // The index is the segment's position, not the byte in the command: byte 0x02 reads entry 1 and
  // 0x0D reads entry 9. The empty second text separates a text that exists but is blank from one
  // that is missing.
  s->DialogueStore.StoryDialogues[1] = GbkNames({"你好", ""});
  s->DialogueStore.StoryDialogues[9] = GbkNames({"再见"});
  return s;
}

class EventLine : public ::testing::TestWithParam<LineCase> {
 protected:
  // GoogleTest builds a new fixture for each case, so no case sees another's changes to the state.
  std::unique_ptr<AppState> state = NamedState();
};

TEST_P(EventLine, ReadsAsTheGameMeansIt) {
  // Copied before the call, so the last expectation can show that decoding left the command as it
  // was.
  const ByteSet before = GetParam().command;
  const GbkText line = DecodeEventCommandStd(*state, GetParam().command);
  // A line that is not valid GBK turns into readable marker text and fails the comparison, instead
  // of reading an empty optional.
  EXPECT_EQ(GbkToUtf8(line).value_or("<not GBK>"), GetParam().line);
  EXPECT_EQ(GetParam().command, before);
}

// An empty command is the empty event. An opcode without a line pattern shows as its two hex
// digits and a star, with its operands dropped.
const std::vector<LineCase> kEmptyAndUnknown = {
    {{}, "空事件"},        {{0x1F}, "1F*"}, {{0x20, 1, 2}, "20*"},
    {{0x35, 1, 2}, "35*"}, {{0x3A}, "3A*"}, {{0x5F, 0x44}, "5F*"},
    {{0xD6}, "D6*"},       {{0xFF}, "FF*"}, {{0x14, 1, 2, 3}, "向最近的敌人移动"},  // bytes past the line are ignored
};

// Missing operands read as 0, so {0x00} means turn 0. In the switch cases, bit 7 selects a 全局开关
// numbered by the low five bits plus 1: 0x8F gives 15 + 1 = 16. Otherwise bit 3 selects 关卡 over 回合
// and the low three bits plus 1 give the number: 0x0B is 关卡开关4, 0x13 is 回合开关4. A person number
// without a record, such as 0 or 4, falls back to hex.
const std::vector<LineCase> kConditions = {
    {{0x00}, "判断：第0回合？"},
    {{0x00, 12}, "判断：第12回合？"},
    {{0x01, 0x13}, "判断：回合开关4打开？"},
    {{0x01, 0x0B}, "判断：关卡开关4打开？"},
    {{0x01, 0x8F}, "判断：全局开关16打开？"},
    {{0x01, 0x77}, "判断：回合开关8打开？"},
    {{0x02, 1, 5}, "判断：甲  移动限制代码 第5位 为1？"},
    {{0x03, 0}, "判断：00 在队伍中？"},
    {{0x03, 3}, "判断：丙 在队伍中？"},
    {{0x03, 4}, "判断：04 在队伍中？"},
    {{0x04, 2}, "判断：乙 在战场中？"},
    {{0x05, 1}, "判断：甲 不在母舰中？"},
    {{0x06, 3}, "判断：敌方不少于3个？"},
    {{0x07, 255}, "判断：我方不少于255个？"},
    {{0x08, 0}, "判断：持有工具  剑？"},
    {{0x08, 3}, "判断：持有工具  03？"},
    {{0x09, 1, 0}, "判断：甲 未受伤？"},
    {{0x09, 2, 50}, "判断：乙 不少于50HP？"},
    {{0x0A, 1, 2, 3, 4}, "判断：我方 进入范围：上X:1 上Y:2 下X:3 下Y:4？"},
    {{0x0B, 10, 20, 30, 40}, "判断：敌方 进入范围：上X:10 上Y:20 下X:30 下Y:40？"},
    {{0x0C, 5, 6, 0xFD}, "判断：我方 进入坐标：X:5 Y:6？"},
    {{0x0C, 5, 6, 0xFE}, "判断：敌方 进入坐标：X:5 Y:6？"},
    {{0x0C, 5, 6, 0}, "判断：00 进入坐标：X:5 Y:6？"},
    {{0x0C, 5, 6, 2}, "判断：乙 进入坐标：X:5 Y:6？"},
    {{0x0D, 3}, "判断：移动限制代码 第3位为1？"},
    {{0x0E, 1}, "判断：接触 甲 ？"},
    {{0x0F, 7, 8}, "判断：进入坐标：X:7 Y:8？"},
    {{0x10, 1, 2, 3, 4}, "判断：进入范围：上X:1 上Y:2 下X:3 下Y:4？"},
    {{0x11, 4}, "判断：4 范围内有敌人？"},
    {{0x12, 0}, "判断：未受伤？"},
    {{0x12, 30}, "判断：不少于30HP？"},
    {{0x13, 1, 2, 9, 0x00}, "判断：甲 攻击了 乙 (主动)？"},
    {{0x13, 1, 2, 0, 0x10}, "判断：甲 击落了 乙 (主动)？"},
    {{0x13, 1, 2, 0, 0x20}, "判断：甲 被 乙 击落了(被动)？"},
    {{0x13, 1, 2, 0x20, 0x30}, "判断：甲 攻击 乙 (未知数据)？"},
};

// For 0x1A the priorities add up as 1, 2 and 4, so 5 shows the first and third, and 8 is unknown.
// 0x1C numbers them differently: 3 is the third alone and 6 the second and third. Its spaces
// around the brackets also change with the value, so copy them exactly.
const std::vector<LineCase> kBehaviour = {
    {{0x14}, "向最近的敌人移动"},
    {{0x15, 2}, "移动到 乙 周围？"},
    {{0x16, 3}, "直接移动到 丙 周围(无机动限制)？"},
    {{0x17, 1, 2}, "向坐标：X:1 Y:2 移动？"},
    {{0x18, 1, 2}, "移动到了坐标：X:1 Y:2 ？"},
    {{0x19, 1, 2}, "直接向坐标：X:1 Y:2 移动(无机动限制)？"},
    {{0x1A, 0}, "能攻击？ 优先攻击：无，无，无"},
    {{0x1A, 5}, "能攻击？ 优先攻击：防御低，无，移动选人"},
    {{0x1A, 7}, "能攻击？ 优先攻击：防御低，自己所受伤害低，移动选人"},
    {{0x1A, 8}, "能攻击？ 优先攻击：未知数据"},
    {{0x1B, 1}, "能攻击：甲 ？"},
    {{0x1C, 0, 1}, "能攻击？（除甲 外）攻击优先：无，无，无"},
    {{0x1C, 1, 2}, "能攻击？ （除乙 外）攻击优先：防御低，无，无"},
    {{0x1C, 2, 1}, "能攻击？（除甲 外）攻击优先：无，自己所受伤害低，无"},
    {{0x1C, 3, 1}, "能攻击？（除甲 外） 攻击优先：无，无，移动选人"},
    {{0x1C, 6, 3}, "能攻击？（除丙 外） 攻击优先：无，自己所受伤害低，移动选人"},
    {{0x1C, 9, 0}, "能攻击？（除00 外） 攻击优先：未知数据"},
    {{0x1D}, "地图炮攻击？"},
    {{0x1E, 2}, "控制行动：乙 ？(无光标)"},
};

// The bytes after the portrait are the segment and a text index from 0: {0x02, 0} is 你好, {0x02, 1}
// the blank text, and {0x02, 2} lies past the end, so it is 未知数据. Adding 0x80 to the opcode, as in
// 0xC0, adds 结束 to the line.
const std::vector<LineCase> kDialogue = {
    {{0x40, 1, 0x02, 0}, "对话(无指向)：头像:甲，内容:你好"},
    {{0x40, 1, 0x04, 0}, "对话(无指向)：头像:甲，内容:未知数据"},
    {{0x41, 0, 0x02, 0}, "对话：头像:00，内容:你好"},
    {{0x42, 2, 0x02, 1}, "对话：头像:乙，内容:"},
    {{0x41, 1, 0x02, 2}, "对话：头像:甲，内容:未知数据"},
    {{0x41, 9, 0x03, 1}, "对话：头像:09，内容:未知数据"},
    {{0xC0, 1, 0x0D, 0}, "对话(无指向,结束)：头像:甲，内容:再见"},
    {{0xC1, 3, 0x02, 0}, "对话(结束)：头像:丙，内容:你好"},
    {{0xC2, 3, 0x02, 0}, "对话(结束)：头像:丙，内容:你好"},
    {{0x43, 5}, "显示文字窗口"},
    {{0x44, 0x02, 0}, "文字显示：内容:你好"},
    {{0x44, 0x04, 0}, "文字显示：内容:未知数据"},
    {{0x44, 0x02, 2}, "文字显示：内容:未知数据"},
    {{0x45}, "关闭窗口"},
};

// Words are stored low byte first and money is shown times ten: E8 03 is 1000, shown as 10000,
// while experience 2C 01 is shown unscaled as 300. Levels are stored one lower, so 0xFF shows as
// 256. The address of 0x49 is 0x752F plus the operand: 1 gives 0x7530, 0xFF gives 0x762E.
const std::vector<LineCase> kUnitsAndMap = {
    {{0x46, 5, 10}, "设定光标位置：坐标：X:5 Y:10"},
    {{0x47, 0}, "设定光标位置：人物:00 (即时)"},
    {{0x47, 4}, "设定光标位置：人物:04 (即时)"},
    {{0x48, 1}, "设定光标位置：人物:甲 (需等待)"},
    {{0x49, 1, 5}, "置内存地址：0x7530的值为5"},
    {{0x49, 0xFF, 0}, "置内存地址：0x762E的值为0"},
    {{0x4A, 1, 2, 3, 2, 0, 6}, "NPC增援：坐标：X:1 Y:2 人物：丙 机体：虎 等级：1 行动：6"},
    {{0x4B, 1, 2, 1, 3, 0xFF, 0}, "敌军增援：坐标：X:1 Y:2 人物：甲 机体：03 等级：256 行动：0"},
    {{0x4C, 3, 4, 0x0A, 9}, "我方增援：坐标：X:3 Y:4 队伍编号：0A"},
    {{0x4D, 1, 2, 1}, "甲 更换人物机体：人物:乙 机体:龙"},
    {{0x4E, 3, 2}, "丙 更换机体：虎"},
    {{0x4F, 0}, "获得工具：剑"},
    {{0x4F, 3}, "获得工具：03"},
    {{0x50, 0xE8, 0x03}, "获得金钱：10000"},
    {{0x51, 0x07}, "打开开关：回合开关8"},
    {{0x51, 0x08}, "打开开关：关卡开关1"},
    {{0x51, 0x17}, "打开开关：回合开关8"},
    {{0x51, 0x80}, "打开开关：全局开关1"},
    {{0x51, 0x9F}, "打开开关：全局开关32"},
    {{0x51, 0xA0}, "打开开关：全局开关1"},
    {{0x52, 0x0F}, "关闭开关：关卡开关8"},
    {{0x53, 1, 3}, "甲 移动限制代码：第3位为1"},
    {{0x54, 2, 0}, "乙 移动限制代码：第0位为0"},
    {{0x60, 2}, "移动限制代码：第2位为1"},
    {{0x61, 2}, "移动限制代码：第2位为0"},
    {{0x62}, "执行攻击和行动"},
    {{0x63}, "执行待机"},
    {{0x64, 1}, "控制行动：甲"},
    {{0x65}, "传送到坐标：X:0 Y:0"},
    {{0x65, 9, 11}, "传送到坐标：X:9 Y:11"},
    {{0x66, 1}, "更换机体：龙 (不恢复状态)"},
    {{0x67}, "变成NPC"},
    {{0x68}, "变成敌方"},
    {{0x69, 5}, "加入我方：编号为 05"},
    {{0x6A}, "自爆"},
    {{0x6B}, "离开战场"},
    {{0x6C}, "刷新移动坐标"},
    {{0x6D, 0x64, 0x00, 0x2C, 0x01}, "获得金钱：1000 获得经验：300"},
    {{0x6E, 0x0F}, "离队：编号:0F"},
    {{0x6F, 2, 1, 2, 0}, "加入队伍：编号:02 人物:甲 机体:虎 等级:1"},
    // Member number first, then the levels, as the command dialog writes them.
    {{0x70, 3, 5}, "等级提升：5 编号:03"},
    {{0x70, 0x0F, 1}, "等级提升：1 编号:0F"},
};

// Jump operands are low byte first, so F3 01 is 0x01F3, row 499. A fourth byte of 0xFF marks an
// unresolved address, shown in hex instead of as a row.
const std::vector<LineCase> kFlowAndMusic = {
    {{0x55, 0x0C, 0x00}, "转至：012"},
    {{0x55, 0xF3, 0x01}, "转至：499"},
    {{0x55, 0xE8, 0x03}, "转至：01000"},
    {{0x55, 0x34, 0x12, 0xFF}, "转至：0x1234"},  // a jump the loader could not resolve
    {{0xD5, 0x00, 0x00}, "结束：返回：000"},
    {{0x56}, "判断取反"},
    {{0x57, 7, 0}, "是：转：007"},
    {{0xD7, 7, 0}, "是：结束:返回：007"},
    {{0x58, 100, 0}, "否：转：100"},
    {{0xD8, 100, 0}, "否：结束:返回：100"},
    {{0x59, 0x7F}, "播放我方地图音乐：7F"},
    {{0x59, 0x0A}, "播放我方地图音乐：0A"},
    {{0x59, 0x80}, "播放我方地图音乐：音乐80"},
    {{0x5A, 0xC0}, "播放敌方地图音乐：乐曲1"},
    {{0x5B, 0xD3}, "瞬间播放音乐：乐曲20"},
    {{0x5B, 0xFF}, "瞬间播放音乐：音乐FF"},
    {{0x5C, 30}, "等待：30帧"},
    {{0x5D, 0}, "等待：0帧"},
    {{0x5E, 255}, "等待：255帧"},
    {{0x71}, "任务成功，过关"},
    {{0x72}, "任务失败，结束"},
    {{0x73}, "通关，进入通关界面"},
    {{0xDF}, "事件结束"},
};

// The first argument prefixes the test names, so a failure shows which table it came from; the
// number at the end is the position in that table.
INSTANTIATE_TEST_SUITE_P(EmptyAndUnknown, EventLine, ::testing::ValuesIn(kEmptyAndUnknown));
INSTANTIATE_TEST_SUITE_P(Conditions, EventLine, ::testing::ValuesIn(kConditions));
INSTANTIATE_TEST_SUITE_P(Behaviour, EventLine, ::testing::ValuesIn(kBehaviour));
INSTANTIATE_TEST_SUITE_P(Dialogue, EventLine, ::testing::ValuesIn(kDialogue));
INSTANTIATE_TEST_SUITE_P(UnitsAndMap, EventLine, ::testing::ValuesIn(kUnitsAndMap));
INSTANTIATE_TEST_SUITE_P(FlowAndMusic, EventLine, ::testing::ValuesIn(kFlowAndMusic));

TEST(EventLineTable, EveryCommandButOneHasAPatternThatRendersCompletely) {
  const auto state = NamedState();
  for (int op = 0; op < 256; ++op) {
    const auto opcode = static_cast<std::uint8_t>(op);
    // A length of 0 means the byte is no command.
    const bool command = EventCommandLength(opcode) != 0;
    EXPECT_EQ(EventLinePattern(opcode) != nullptr, command && op != 0x5F) << std::hex << op;
    // Operands of 0xFF push the name lookups past the small tables of NamedState, so the fallback
    // texts are exercised as well.
    const GbkText line = DecodeEventCommandStd(*state, {opcode, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF});
    // A brace left in the line would be a placeholder that was not filled in.
    EXPECT_EQ(line.find('{'), GbkText::npos) << std::hex << op;
    EXPECT_TRUE(GbkToUtf8(line).has_value()) << std::hex << op;
  }
}

TEST(EventLineTable, ChooserNamesStartWithTheirOpcodes) {
  int named = 0;
  for (int op = 0; op < 256; ++op) {
    const char* name = EventOpcodeName(static_cast<std::uint8_t>(op));
    if (!name) continue;
    ++named;
    // Searched for anywhere in the name, because a button shared by two opcodes, such as 17/18,
    // holds the second one after the slash.
    EXPECT_NE(std::string(name).find(ToHexText(op)), std::string::npos) << name;
  }
  EXPECT_EQ(named, 90 - 6);  // 5F, C0-C2, D7 and D8 have no button naming them
  EXPECT_STREQ(EventOpcodeName(0x18), "17/18向某坐标移动(行动)");
  EXPECT_STREQ(EventOpcodeName(0xD5), "55/D5跳转到");
}

TEST(EventLineTable, NamesComeFromTheTablesAtTheTimeOfTheCall) {
  auto state = NamedState();
  // Changed after the state was built, so a decoder that kept names from earlier would still show
  // 甲 and 你好.
  state->Persons[1].Name = Gbk("戊");
  state->DialogueStore.StoryDialogues[1][1] = Gbk("改");
  EXPECT_EQ(GbkToUtf8(DecodeEventCommandStd(*state, {0x41, 1, 0x02, 0})), "对话：头像:戊，内容:改");
  // With the tables empty, lookups must fall back to hex digits, even for item 0, which is
  // otherwise a valid first entry.
  state->Persons.clear();
  state->Items.clear();
  EXPECT_EQ(GbkToUtf8(DecodeEventCommandStd(*state, {0x03, 1})), "判断：01 在队伍中？");
  EXPECT_EQ(GbkToUtf8(DecodeEventCommandStd(*state, {0x4F, 0})), "获得工具：00");
}

}  // namespace
