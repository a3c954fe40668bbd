#pragma once
// The event command set: for every byte value, the length of the command it
// opens, how the script goes on after it, its name on the command chooser and
// the pattern of its line in the event lists. The block reader, the line
// display, the script packer and the command dialog all read this one table.
#include <array>
#include <cstdint>
#include <initializer_list>

namespace zarq {

enum class EventFlow : std::uint8_t {
  None,    // no command has this opcode
  Next,    // goes on with the next command
  End,     // DF: ends the event
  Jump,    // 55, D5: goes on at its target
  Branch,  // 57, D7, 58, D8: goes on at its target or with the next command
};

// A line pattern is literal UTF-8 text with renderings of operand bytes in
// braces: the rendering's name and the operand's position after the opcode
// (1-6), e.g. "{person1}". Renderings: dec, hex, person, robot, item, level
// (value + 1), word (16 bits from here), switch, music, address (0x752F +
// value), story (segment here, text number behind it), hp, side (FD, FE or a
// person), shot and shotEnd (opcode 13's verb and ending), priority,
// exceptOpen and exceptClose (1C's spacing); {target} is the jump operand as
// a line number. The event display interprets them.
struct EventOpcodeInfo {
  std::uint8_t length = 0;  // bytes, opcode included; 0 for no command
  EventFlow flow = EventFlow::None;
  const char* name = nullptr;  // caption of the chooser button that names it; null for none
  const char* line = nullptr;  // pattern of the list line; null: shown as its hex and "*"
};

namespace detail {

struct EventOpcodeText {
  std::uint8_t opcode;
  const char* name;
  const char* line;
};

// clang-format off
inline constexpr EventOpcodeText kEventOpcodeTexts[] = {
  {0x00, "00回合判断", "判断：第{dec1}回合？"},
  {0x01, "01开关判断", "判断：{switch1}打开？"},
  {0x02, "02某人移动限制代码判断", "判断：{person1}  移动限制代码 第{dec2}位 为1？"},
  {0x03, "03某人是否在队伍中判断", "判断：{person1} 在队伍中？"},
  {0x04, "04某人是否在战场中判断", "判断：{person1} 在战场中？"},
  {0x05, "05某人是否进入母舰判断", "判断：{person1} 不在母舰中？"},
  {0x06, "06敌方人数判断", "判断：敌方不少于{dec1}个？"},
  {0x07, "07我方人数判断", "判断：我方不少于{dec1}个？"},
  {0x08, "08道具持有判断", "判断：持有工具  {item1}？"},
  {0x09, "09某人剩余HP判断", "判断：{person1} {hp2}？"},
  {0x0A, "0A我方进入某范围判断", "判断：我方 进入范围：上X:{dec1} 上Y:{dec2} 下X:{dec3} 下Y:{dec4}？"},
  {0x0B, "0B敌方进入某范围判断", "判断：敌方 进入范围：上X:{dec1} 上Y:{dec2} 下X:{dec3} 下Y:{dec4}？"},
  {0x0C, "0C某人进入某坐标判断", "判断：{side3} 进入坐标：X:{dec1} Y:{dec2}？"},
  {0x0D, "0D移动限制代码判断(行动)", "判断：移动限制代码 第{dec1}位为1？"},
  {0x0E, "0E接触某人判断(行动)", "判断：接触 {person1} ？"},
  {0x0F, "0F进入某坐标判断(行动)", "判断：进入坐标：X:{dec1} Y:{dec2}？"},
  {0x10, "10进入某范围判断(行动)", "判断：进入范围：上X:{dec1} 上Y:{dec2} 下X:{dec3} 下Y:{dec4}？"},
  {0x11, "11范围内有无敌方判断(行动)", "判断：{dec1} 范围内有敌人？"},
  {0x12, "12剩余HP判断(行动)", "判断：{hp1}？"},
  {0x13, "13击落/被击落判断", "判断：{person1} {shot4}{person2}{shotEnd4}"},
  {0x14, "14向最近的敌人移动(行动)", "向最近的敌人移动"},
  {0x15, "15向某人移动(行动)", "移动到 {person1} 周围？"},
  {0x16, "16直接移向某人(行动，无机动限制)", "直接移动到 {person1} 周围(无机动限制)？"},
  {0x17, "17/18向某坐标移动(行动)", "向坐标：X:{dec1} Y:{dec2} 移动？"},
  {0x18, "17/18向某坐标移动(行动)", "移动到了坐标：X:{dec1} Y:{dec2} ？"},
  {0x19, "19直接移向某坐标(行动，无机动限制)", "直接向坐标：X:{dec1} Y:{dec2} 移动(无机动限制)？"},
  {0x1A, "1A能否攻击判断(行动)", "能攻击？ 优先攻击：{priority1}"},
  {0x1B, "1B只攻击某人判断(行动)", "能攻击：{person1} ？"},
  {0x1C, "1C不攻击某人判断(行动)", "能攻击？{exceptOpen1}{person2}{exceptClose1}攻击优先：{priority1}"},
  {0x1D, "1D地图炮攻击判断(行动)", "地图炮攻击？"},
  {0x1E, "1E控制某人行动(无光标)", "控制行动：{person1} ？(无光标)"},
  {0x40, "40/41/42对话窗口", "对话(无指向)：头像:{person1}，内容:{story2}"},
  {0x41, "40/41/42对话窗口", "对话：头像:{person1}，内容:{story2}"},
  {0x42, "40/41/42对话窗口", "对话：头像:{person1}，内容:{story2}"},
  {0x43, "43/44文字窗口", "显示文字窗口"},
  {0x44, "43/44文字窗口", "文字显示：内容:{story1}"},
  {0x45, "45结束对话(关闭窗口)", "关闭窗口"},
  {0x46, "46/47/48设置光标位置", "设定光标位置：坐标：X:{dec1} Y:{dec2}"},
  {0x47, "46/47/48设置光标位置", "设定光标位置：人物:{person1} (即时)"},
  {0x48, "46/47/48设置光标位置", "设定光标位置：人物:{person1} (需等待)"},
  {0x49, "49内存置数", "置内存地址：0x{address1}的值为{dec2}"},
  {0x4A, "4A/4B/4C战场机体增援", "NPC增援：坐标：X:{dec1} Y:{dec2} 人物：{person3} 机体：{robot4} 等级：{level5} 行动：{dec6}"},
  {0x4B, "4A/4B/4C战场机体增援", "敌军增援：坐标：X:{dec1} Y:{dec2} 人物：{person3} 机体：{robot4} 等级：{level5} 行动：{dec6}"},
  {0x4C, "4A/4B/4C战场机体增援", "我方增援：坐标：X:{dec1} Y:{dec2} 队伍编号：{hex3}"},
  {0x4D, "4D更换人物和机体", "{person1} 更换人物机体：人物:{person2} 机体:{robot3}"},
  {0x4E, "4E更换机体", "{person1} 更换机体：{robot2}"},
  {0x4F, "4F获得道具", "获得工具：{item1}"},
  {0x50, "50获得金钱", "获得金钱：{word1}0"},
  {0x51, "51/52开关操作", "打开开关：{switch1}"},
  {0x52, "51/52开关操作", "关闭开关：{switch1}"},
  {0x53, "53/54置移动限制代码", "{person1} 移动限制代码：第{dec2}位为1"},
  {0x54, "53/54置移动限制代码", "{person1} 移动限制代码：第{dec2}位为0"},
  {0x55, "55/D5跳转到", "转至：{target}"},
  {0x56, "56是否判断", "判断取反"},
  {0x57, "57/58判断跳转", "是：转：{target}"},
  {0x58, "57/58判断跳转", "否：转：{target}"},
  {0x59, "59/5A/5B播放音乐", "播放我方地图音乐：{music1}"},
  {0x5A, "59/5A/5B播放音乐", "播放敌方地图音乐：{music1}"},
  {0x5B, "59/5A/5B播放音乐", "瞬间播放音乐：{music1}"},
  {0x5C, "5C/5D/5E等待(帧)", "等待：{dec1}帧"},
  {0x5D, "5C/5D/5E等待(帧)", "等待：{dec1}帧"},
  {0x5E, "5C/5D/5E等待(帧)", "等待：{dec1}帧"},
  {0x60, "60/61置移动限制代码(行动)", "移动限制代码：第{dec1}位为1"},
  {0x61, "60/61置移动限制代码(行动)", "移动限制代码：第{dec1}位为0"},
  {0x62, "62执行移动或攻击(行动)", "执行攻击和行动"},
  {0x63, "63执行待机(行动)", "执行待机"},
  {0x64, "64控制某人行动(有光标)", "控制行动：{person1}"},
  {0x65, "65传送到某坐标(行动)", "传送到坐标：X:{dec1} Y:{dec2}"},
  {0x66, "66临时更换机体(行动)", "更换机体：{robot1} (不恢复状态)"},
  {0x67, "67/68更换阵营(行动)", "变成NPC"},
  {0x68, "67/68更换阵营(行动)", "变成敌方"},
  {0x69, "69更换为我方队员(行动)", "加入我方：编号为 {hex1}"},
  {0x6A, "6A自爆(行动)", "自爆"},
  {0x6B, "6B离开战场(行动)", "离开战场"},
  {0x6C, "6C刷新移动坐标(行动)", "刷新移动坐标"},
  {0x6D, "6D获得金钱和经验(行动)", "获得金钱：{word1}0 获得经验：{word3}"},
  {0x6E, "6E我方离队", "离队：编号:{hex1}"},
  {0x6F, "6F加入我方队伍", "加入队伍：编号:{hex1} 人物:{person2} 机体:{robot3} 等级:{level4}"},
  {0x70, "70等级提升", "等级提升：{dec2} 编号:{hex1}"},
  {0x71, "71过关(进入下一关)", "任务成功，过关"},
  {0x72, "72失败(游戏结束)", "任务失败，结束"},
  {0x73, "73通关(进入通关界面)", "通关，进入通关界面"},
  {0xC0, nullptr, "对话(无指向,结束)：头像:{person1}，内容:{story2}"},
  {0xC1, nullptr, "对话(结束)：头像:{person1}，内容:{story2}"},
  {0xC2, nullptr, "对话(结束)：头像:{person1}，内容:{story2}"},
  {0xD5, "55/D5跳转到", "结束：返回：{target}"},
  {0xD7, nullptr, "是：结束:返回：{target}"},
  {0xD8, nullptr, "否：结束:返回：{target}"},
  {0xDF, "DF事件结束", "事件结束"},
};
// clang-format on

constexpr std::array<EventOpcodeInfo, 256> MakeEventOpcodeTable() {
  std::array<EventOpcodeInfo, 256> table{};
  const auto set = [&table](std::uint8_t length, std::initializer_list<std::uint8_t> opcodes) {
    for (std::uint8_t op : opcodes) table[op] = {length, EventFlow::Next};
  };
  set(1, {0x14, 0x1D, 0x45, 0x56, 0x62, 0x63, 0x67, 0x68, 0x6A, 0x6B, 0x6C, 0x71, 0x72, 0x73, 0xDF});
  set(2, {0x00, 0x01, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08, 0x0D, 0x0E, 0x11, 0x12, 0x15, 0x16, 0x1A, 0x1B, 0x1E, 0x43,
          0x47, 0x48, 0x4F, 0x51, 0x52, 0x59, 0x5A, 0x5B, 0x5C, 0x5D, 0x5E, 0x5F, 0x60, 0x61, 0x64, 0x66, 0x69, 0x6E});
  set(3, {0x02, 0x09, 0x0F, 0x17, 0x18, 0x19, 0x1C, 0x44, 0x46, 0x49, 0x4E,
          0x50, 0x53, 0x54, 0x55, 0x57, 0x58, 0x65, 0x70, 0xD5, 0xD7, 0xD8});
  set(4, {0x0C, 0x40, 0x41, 0x42, 0x4D, 0xC0, 0xC1, 0xC2});
  set(5, {0x0A, 0x0B, 0x10, 0x13, 0x4C, 0x6D, 0x6F});
  set(7, {0x4A, 0x4B});
  for (const EventOpcodeText& t : kEventOpcodeTexts) {
    table[t.opcode].name = t.name;
    table[t.opcode].line = t.line;
  }
  table[0xDF].flow = EventFlow::End;
  for (std::uint8_t op : {0x55, 0xD5}) table[op].flow = EventFlow::Jump;
  for (std::uint8_t op : {0x57, 0xD7, 0x58, 0xD8}) table[op].flow = EventFlow::Branch;
  return table;
}

}  // namespace detail

inline constexpr std::array<EventOpcodeInfo, 256> EventOpcodeTable = detail::MakeEventOpcodeTable();

constexpr std::uint8_t EventCommandLength(std::uint8_t opcode) { return EventOpcodeTable[opcode].length; }
constexpr EventFlow EventOpcodeFlow(std::uint8_t opcode) { return EventOpcodeTable[opcode].flow; }
constexpr const char* EventOpcodeName(std::uint8_t opcode) { return EventOpcodeTable[opcode].name; }
constexpr const char* EventLinePattern(std::uint8_t opcode) { return EventOpcodeTable[opcode].line; }
// 55, D5, 57, D7, 58 and D8: bytes 2 and 3 hold the jump operand.
constexpr bool IsEventJump(std::uint8_t opcode) {
  return EventOpcodeFlow(opcode) == EventFlow::Jump || EventOpcodeFlow(opcode) == EventFlow::Branch;
}

}  // namespace zarq
