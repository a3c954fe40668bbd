/*
 * Holds the table that describes the pages of the parameter dialog: the controls a page shows and
 * the command variants it can write. Small builder functions make the parts, BuildPages assembles
 * them once, and ParamPageFor finds a page by opcode. The operand lists are the byte layout of the
 * commands and serve both decoding and encoding in ParamFields.cpp, so reordering them changes
 * what is read and written. Variants are tried in order when encoding, which makes their sequence
 * part of the meaning.
 */
#include "cmdedit/ParamPages.h"

#include <algorithm>

namespace zarq {
namespace {

using C = ParamControl;
using L = ParamList;

// Building blocks of the table below.

ParamShown Text(C control, const char* text, bool sameRow = false) {
  ParamShown s;
  s.control = control;
  s.text = text;
  s.sameRow = sameRow;
  return s;
}
ParamShown Edit(C control, ParamEdit edit = {}) {
  ParamShown s;
  s.control = control;
  s.edit = edit;
  return s;
}
ParamShown List(C control, L list, L existingList = L::None) {
  ParamShown s;
  s.control = control;
  s.list = list;
  // A second list is named only where an existing command shows other labels, as for 0x49 and
  // 0x6F. Its rows have to match the first list's, since one operand serves both.
  s.existingList = existingList;
  return s;
}
ParamShown Group(C control, const char* caption = nullptr) { return Text(control, caption); }

// `offset` depends on the source: for Index it is the byte value of row 0, for Constant it is the
// byte itself. `mirror` names a second list that follows `control` on decoding.
ParamOperand From(ParamSource source, C control, int offset = 0, C mirror = C::None) {
  ParamOperand o;
  o.source = source;
  o.control = control;
  o.offset = offset;
  o.mirror = mirror;
  return o;
}
ParamOperand Number(C edit) { return From(ParamSource::Number, edit); }
ParamOperand Word(C edit) { return From(ParamSource::Word, edit); }
// The box holds ten times the stored word: 1500 is written as 150, and so is 1509.
ParamOperand Tenth(C edit) { return From(ParamSource::Tenth, edit); }
ParamOperand Index(C combo) { return From(ParamSource::Index, combo); }
// For tables counted from 1: row 0 is byte 1, and byte 0 stands for no selection in both
// directions.
ParamOperand Entry(C combo, C mirror = C::None) { return From(ParamSource::Index, combo, 1, mirror); }
ParamOperand Constant(int value) { return From(ParamSource::Constant, C::None, value); }
// One byte that holds either a button's fixed value or the fallback's value. The fallback has to
// be one byte wide, because ParamOperandWidth counts 1 for the whole operand.
ParamOperand RadioValue(std::vector<std::pair<C, std::uint8_t>> choices, C fallbackRadio, ParamOperand fallback) {
  ParamOperand o = From(ParamSource::RadioValue, C::None);
  o.choices = std::move(choices);
  o.fallbackRadio = fallbackRadio;
  o.fallback.push_back(std::move(fallback));
  return o;
}

// Used directly by pages that write a single opcode; where such a page has radio buttons, they
// select an operand byte instead.
ParamVariant Writes(std::uint8_t opcode, std::vector<ParamOperand> operands) {
  ParamVariant v;
  v.opcode = opcode;
  v.operands = std::move(operands);
  return v;
}
ParamVariant WhenRadio(std::uint8_t opcode, C radio, std::vector<ParamOperand> operands, bool endFlag = false) {
  ParamVariant v = Writes(opcode, std::move(operands));
  v.radio = radio;
  v.endFlag = endFlag;
  return v;
}
// Accepts any radio state, so it has to follow the WhenRadio variants of its group. `radio` is
// still needed for decoding, where it names the button to check.
ParamVariant Otherwise(std::uint8_t opcode, C radio, std::vector<ParamOperand> operands, bool endFlag = false) {
  ParamVariant v = WhenRadio(opcode, radio, std::move(operands), endFlag);
  v.otherwise = true;
  return v;
}

const std::vector<ParamOperand> kCell = {Number(C::Edit5), Number(C::Edit6)};
// The coordinate bytes come first and `more` follows them.
std::vector<ParamOperand> Cell(std::vector<ParamOperand> more = {}) {
  std::vector<ParamOperand> ops = kCell;
  ops.insert(ops.end(), more.begin(), more.end());
  return ops;
}

// One person (or robot) list under a label, written as its entry number.
ParamPage EntryPage(const char* caption, const char* label, L list, std::uint8_t opcode) {
  return {caption, {Text(C::Label1, label), List(C::Combo1, list)}, {Writes(opcode, {Entry(C::Combo1)})}};
}
ParamPage NumberPage(const char* caption, const char* label, ParamEdit edit, std::uint8_t opcode) {
  return {caption, {Text(C::Label1, label), Edit(C::Edit1, edit)}, {Writes(opcode, {Number(C::Edit1)})}};
}
ParamPage RangePage(std::uint8_t opcode) {
  return {"范围选择",
          {Text(C::Label1, "上X："), Edit(C::Edit1), Text(C::Label2, "上Y："), Edit(C::Edit2), Text(C::Label3, "下X："),
           Edit(C::Edit3), Text(C::Label4, "下Y："), Edit(C::Edit4)},
          {Writes(opcode, {Number(C::Edit1), Number(C::Edit2), Number(C::Edit3), Number(C::Edit4)})}};
}

constexpr const char* kPreferenceHint = "提示：如果同时选择两个，则优先攻击\r\n使自己伤害低 再选择防御低的！";
std::vector<ParamShown> PreferenceBoxes() {
  // The boxes correspond by position to the columns of kPreferences in ParamFields.cpp; swapping
  // two captions would change what the stored values mean to the user.
  return {Text(C::Check1, "优先攻击防御低"), Text(C::Check2, "优先攻击使自己伤害低"), Text(C::Check3, "移动选人")};
}
ParamOperand Preference() { return From(ParamSource::AttackPreference, C::None); }

// Each opcode belongs to one page. ParamPageFor returns the first page that matches, so a second
// page for the same opcode would not be reached through it.
std::vector<ParamPage> BuildPages() {
  // These settings describe the edit controls. Put does not consult them and keeps the low bits of
  // whatever number the box holds.
  const ParamEdit twoDigits{2};
  const ParamEdit bitDigit{1, false, 7};
  const ParamEdit byteBit{1, true, 7};
  const ParamEdit byteValue{3, true, 255};
  const ParamEdit plain{0, false, kNoAdjuster};

  std::vector<ParamPage> pages;
  auto add = [&pages](ParamPage page) { pages.push_back(std::move(page)); };

  // Trigger conditions 00-07.
  add(NumberPage("回合判断", "回合：", twoDigits, 0x00));
  // The byte is the switch code, not the row: row 16 is written as 0x80.
  add({"开关状态判断",
       {Text(C::Label1, "开关："), List(C::Combo1, L::Switches)},
       {Writes(0x01, {From(ParamSource::Switch, C::Combo1)})}});
  add({"移动限制代码判断",
       {Text(C::Label1, "机师："), List(C::Combo1, L::PersonsNoColon), Text(C::Label2, "移动限制代码位数："),
        Edit(C::Edit1, bitDigit)},
       {Writes(0x02, {Entry(C::Combo1), Number(C::Edit1)})}});
  add(EntryPage("某人在队伍判断", "机师：", L::Persons, 0x03));
  add(EntryPage("某人在战场判断", "机师：", L::Persons, 0x04));
  add(EntryPage("某人在母舰判断", "机师：", L::Persons, 0x05));
  add(NumberPage("敌方人数判断", "敌方人数：", twoDigits, 0x06));
  add(NumberPage("我方人数判断", "我方人数：", twoDigits, 0x07));

  // Trigger conditions 08-13.
  add({"持有道具判断", {Text(C::Label1, "道具："), List(C::Combo1, L::Items)}, {Writes(0x08, {Index(C::Combo1)})}});
  add({"某人剩余HP判断",
       {Text(C::Label1, "机师："), List(C::Combo1, L::Persons), Text(C::Label2, "剩余HP："), Edit(C::Edit1, byteValue)},
       {Writes(0x09, {Entry(C::Combo1), Number(C::Edit1)})}});
  add(RangePage(0x0A));
  add(RangePage(0x0B));
  // Coordinates 5 and 3 with Radio1 give 0C 05 03 FD. With Radio3 the last byte is the entry
  // number from ZhkCombo, so person 7 gives 0C 05 03 07.
  add({"某人进入坐标判断",
       {Group(C::CoordGroup), Group(C::ZhkGroup, "限定机师"), Text(C::ZhkLabel, "机师"), List(C::ZhkCombo, L::Persons),
        Text(C::Radio1, "我方"), Text(C::Radio2, "敌方", true), Text(C::Radio3, "限定人物", true)},
       {Writes(0x0C, Cell({RadioValue({{C::Radio1, 0xFD}, {C::Radio2, 0xFE}}, C::Radio3, Entry(C::ZhkCombo))}))}});
  add(NumberPage("移动限制代码判断", "位数：", bitDigit, 0x0D));
  add(EntryPage("接触某人判断", "机师：", L::Persons, 0x0E));
  add({"进入某坐标判断", {Group(C::CoordGroup)}, {Writes(0x0F, Cell())}});
  add(RangePage(0x10));
  add(NumberPage("范围内有敌人判断", "范围：", twoDigits, 0x11));
  // The HP operands of 09 and 12 are one byte.
  add(NumberPage("剩余HP判断", "剩余HP：", {3, true, kNoAdjuster}, 0x12));
  // Persons 1 and 2 with Radio2 give 13 01 02 B0 10. Radio1 is the fallback, so a last byte other
  // than 0x10 or 0x20 shows as Radio1 and is encoded as 0x00.
  add({"击落被击落判断",
       {Text(C::Label1, "攻击方"), List(C::Combo1, L::Persons), Text(C::Label2, "被攻击方"),
        List(C::Combo2, L::Persons), Text(C::Radio1, "攻击"), Text(C::Radio2, "击落", true),
        Text(C::Radio3, "被击落", true)},
       {Writes(0x13, {Entry(C::Combo1), Entry(C::Combo2), Constant(0xB0),
                      RadioValue({{C::Radio2, 0x10}, {C::Radio3, 0x20}}, C::Radio1, Constant(0x00))})}});

  // Movement 15-19.
  add(EntryPage("向某人移动判断", "机师：", L::Persons, 0x15));
  add(EntryPage("直接向某人移动判断", "机师：", L::Persons, 0x16));
  add({"进入某坐标判断",
       {Group(C::CoordGroup), Text(C::Radio1, "能向坐标移动触发"), Text(C::Radio2, "到达坐标触发", true)},
       {WhenRadio(0x17, C::Radio1, Cell()), Otherwise(0x18, C::Radio2, Cell())}});
  add({"直接向某坐标移动触发", {Group(C::CoordGroup)}, {Writes(0x19, Cell())}});

  // Attack and control 1A-1E.
  {
    std::vector<ParamShown> shown = {Text(C::Label1, "攻击智商选择：")};
    for (const ParamShown& box : PreferenceBoxes()) shown.push_back(box);
    shown.push_back(Text(C::Label2, kPreferenceHint));
    add({"能否攻击判断", shown, {Writes(0x1A, {Preference()})}});
  }
  add(EntryPage("只攻击某人", "机师：", L::Persons, 0x1B));
  {
    // On screen the person comes first, but the command stores the preference byte first: Check3
    // alone with person 5 gives 1C 03 05.
    std::vector<ParamShown> shown = {Text(C::Label1, "不攻击机师："), List(C::Combo1, L::Persons),
                                     Text(C::Label2, "攻击智商选择：")};
    for (const ParamShown& box : PreferenceBoxes()) shown.push_back(box);
    shown.push_back(Text(C::Label3, kPreferenceHint));
    add({"不攻击某人", shown, {Writes(0x1C, {Preference(), Entry(C::Combo1)})}});
  }
  add(EntryPage("控制人物(无光标)", "控制机师：", L::Persons, 0x1E));

  // Dialogue and text windows 40-44, C0-C2.
  {
    // The segment has to precede the number, since decoding checks the number against the selected
    // segment. Person 7, segment 3 and dialogue 2 give the operand bytes 07 03 02. PortraitCombo
    // shows the same person after decoding, while ZhkCombo is the list that gets written.
    const std::vector<ParamOperand> talk = {Entry(C::ZhkCombo, C::PortraitCombo),
                                            From(ParamSource::Segment, C::SegmentCombo), Index(C::NumberCombo)};
    // The three end variants come first because the plain ones ignore Check1: with 0x40 ahead of
    // 0xC0, a ticked box would still write 0x40. Radio2 gives 0xC1 with the box ticked and 0x41
    // without. NumberCombo is not listed because DialogueGroup implies it.
    add({"对话窗口",
         {Group(C::ZhkGroup, "机师"), Text(C::ZhkLabel, "机师头像"), List(C::ZhkCombo, L::Persons),
          Group(C::DialogueGroup), List(C::SegmentCombo, L::Segments), List(C::PortraitCombo, L::Persons),
          Text(C::Radio1, "无指向性对话"), Text(C::Radio2, "指向性对话1", true), Text(C::Radio3, "指向性对话2", true),
          Text(C::Check1, "本次结束")},
         {WhenRadio(0xC0, C::Radio1, talk, true), WhenRadio(0xC1, C::Radio2, talk, true),
          Otherwise(0xC2, C::Radio3, talk, true), WhenRadio(0x40, C::Radio1, talk), WhenRadio(0x41, C::Radio2, talk),
          Otherwise(0x42, C::Radio3, talk)}});
  }
  // Opening the window takes one constant byte, so the segment and number lists count only for
  // 0x44.
  add({"文字窗口",
       {Group(C::DialogueGroup), List(C::SegmentCombo, L::Segments), Text(C::Radio1, "打开窗口"),
        Text(C::Radio2, "显示文字", true)},
       {WhenRadio(0x43, C::Radio1, {Constant(0x0F)}),
        Otherwise(0x44, C::Radio2, {From(ParamSource::Segment, C::SegmentCombo), Index(C::NumberCombo)})}});

  // Cursor and memory 46-49.
  add({"设置光标位置",
       {Group(C::CoordGroup), Group(C::ZhkGroup, "机师"), Text(C::ZhkLabel, "机师"), List(C::ZhkCombo, L::Persons),
        Text(C::Radio1, "坐标"), Text(C::Radio2, "人物1", true), Text(C::Radio3, "人物2", true)},
       {WhenRadio(0x46, C::Radio1, Cell()), WhenRadio(0x47, C::Radio2, {Entry(C::ZhkCombo)}),
        Otherwise(0x48, C::Radio3, {Entry(C::ZhkCombo)})}});
  // The first operand is the row, not the address: row 3 stands for 0x7532 and is written as 03.
  // The two lists differ only in the prefix, 0X or 0x.
  add({"内存置数",
       {Text(C::Label1, "地址："), List(C::Combo1, L::AddressesNew, L::AddressesExisting), Text(C::Label2, "位数："),
        Edit(C::Edit2, byteValue)},
       {Writes(0x49, {Index(C::Combo1), Number(C::Edit2)})}});

  // Reinforcements, exchanges and items 4A-4F.
  {
    // Pilot and robot are entry numbers from 1, level and action are rows from 0. Coordinates 5
    // and 3, pilot 2, robot 4, the level labelled 01 and action 0 give 05 03 02 04 00 00.
    const std::vector<ParamOperand> unit =
        Cell({Entry(C::PilotCombo), Entry(C::RobotCombo), Index(C::LevelCombo), Index(C::ActionCombo)});
    // Radio2 is the Otherwise case, so the variants do not follow the button order. 0x4C has four
    // operand bytes, the last fixed at 0, where the other two have six.
    add({"战场增援",
         {Group(C::CoordGroup), Group(C::ReinforceGroup), List(C::PilotCombo, L::Persons),
          List(C::RobotCombo, L::Robots), List(C::LevelCombo, L::Levels), List(C::ActionCombo, L::EnemyActions),
          Group(C::ZhkGroup, "我方增援"), Text(C::ZhkLabel, "我方编号："), List(C::ZhkCombo, L::Members),
          Text(C::Radio1, "敌方"), Text(C::Radio2, "我方", true), Text(C::Radio3, "NPC", true)},
         {WhenRadio(0x4B, C::Radio1, unit), WhenRadio(0x4A, C::Radio3, unit),
          Otherwise(0x4C, C::Radio2, Cell({Index(C::ZhkCombo), Constant(0x00)}))}});
  }
  add({"更换人物机体",
       {Text(C::Label1, "当前机师："), List(C::Combo1, L::Persons), Text(C::Label2, "更换机师："),
        List(C::Combo2, L::Persons), Text(C::Label3, "更换机体："), List(C::Combo3, L::Robots)},
       {Writes(0x4D, {Entry(C::Combo1), Entry(C::Combo2), Entry(C::Combo3)})}});
  add({"更换机体",
       {Text(C::Label1, "机师："), List(C::Combo1, L::Persons), Text(C::Label2, "更换机体："),
        List(C::Combo2, L::Robots)},
       {Writes(0x4E, {Entry(C::Combo1), Entry(C::Combo2)})}});
  // Item labels start at 00, so the label is the byte's value in decimal and no offset is needed.
  add({"获得道具", {Text(C::Label1, "道具："), List(C::Combo1, L::Items)}, {Writes(0x4F, {Index(C::Combo1)})}});

  // Money, switches, movement codes and jumps 50-58.
  add({"获得金钱", {Text(C::Label1, "金钱："), Edit(C::Edit1, plain)}, {Writes(0x50, {Tenth(C::Edit1)})}});
  {
    const std::vector<ParamOperand> code = {From(ParamSource::Switch, C::Combo1)};
    add({"开关操作",
         {Text(C::Label1, "开关："), List(C::Combo1, L::Switches), Text(C::Radio1, "开启"),
          Text(C::Radio2, "关闭", true)},
         {WhenRadio(0x51, C::Radio1, code), Otherwise(0x52, C::Radio2, code)}});
  }
  {
    const std::vector<ParamOperand> bit = {Entry(C::Combo1), Number(C::Edit2)};
    add({"移动限制代码操作",
         {Text(C::Label1, "机师："), List(C::Combo1, L::Persons), Text(C::Label2, "位数："), Edit(C::Edit2, byteBit),
          Text(C::Radio1, "置位"), Text(C::Radio2, "取消置位", true)},
         {WhenRadio(0x53, C::Radio1, bit), Otherwise(0x54, C::Radio2, bit)}});
  }
  {
    // The target is a row number in two bytes. For a jump kept as an image address the list shows
    // no row, and EncodeParamCommand then puts the old bytes back.
    const std::vector<ParamOperand> target = {From(ParamSource::IndexWord, C::Combo1)};
    // The end form hangs on Radio2 here instead of a check box, so neither variant sets `endFlag`.
    add({"直接跳转",
         {Text(C::Label1, "跳转地址："), List(C::Combo1, L::JumpTargets), Text(C::Radio1, "继续执行"),
          Text(C::Radio2, "结束本次", true)},
         {WhenRadio(0xD5, C::Radio2, target), Otherwise(0x55, C::Radio1, target)}});
    // Radio2 with Check1 fails 0xD7 on its radio button and takes 0xD8. With Check1 off both end
    // variants fail, although 0xD8 accepts any radio state, and the choice falls to 0x57 or 0x58.
    add({"判断跳转",
         {Text(C::Label1, "跳转地址："), List(C::Combo1, L::JumpTargets), Text(C::Radio1, "是：跳转"),
          Text(C::Radio2, "否：跳转", true), Text(C::Check1, "结束本次")},
         {WhenRadio(0xD7, C::Radio1, target, true), Otherwise(0xD8, C::Radio2, target, true),
          WhenRadio(0x57, C::Radio1, target), Otherwise(0x58, C::Radio2, target)}});
  }

  // Music and waits 59-5E.
  {
    // The music list starts at code 0x80, so row 5 is byte 0x85; a lower code selects no row.
    const std::vector<ParamOperand> music = {From(ParamSource::Index, C::Combo1, 0x80)};
    add({"播放音乐",
         {Text(C::Label1, "音乐："), List(C::Combo1, L::Music), Text(C::Radio1, "我方地图音乐"),
          Text(C::Radio2, "敌方地图音乐"), Text(C::Radio3, "瞬间音乐")},
         {WhenRadio(0x59, C::Radio1, music), WhenRadio(0x5A, C::Radio2, music), Otherwise(0x5B, C::Radio3, music)}});
    ParamVariant wait = Writes(0x5E, {Number(C::Edit1)});
    // Lines with 0x5C and 0x5D are decoded on this page too, but encoding uses `opcode`, so the
    // result is a 0x5E command.
    wait.alsoShows = {0x5C, 0x5D};
    add({"等待(帧)", {Text(C::Label1, "等待(帧)："), Edit(C::Edit1, byteValue)}, {wait}});
  }

  // Unit actions 60-69.
  add({"移动限制代码操作",
       {Text(C::Label1, "位数："), Edit(C::Edit1, byteBit), Text(C::Radio1, "置位"), Text(C::Radio2, "取消置位", true)},
       {WhenRadio(0x60, C::Radio1, {Number(C::Edit1)}), Otherwise(0x61, C::Radio2, {Number(C::Edit1)})}});
  add(EntryPage("控制人物(有光标)", "控制机师：", L::Persons, 0x64));
  add({"传送到某坐标", {Group(C::CoordGroup)}, {Writes(0x65, Cell())}});
  add(EntryPage("临时更换机体", "机体：", L::Robots, 0x66));
  // The opcode alone carries the choice, so the command is a single byte.
  add({"更换阵营",
       {Text(C::Radio1, "NPC"), Text(C::Radio2, "敌方", true)},
       {WhenRadio(0x67, C::Radio1, {}), Otherwise(0x68, C::Radio2, {})}});
  add({"更换为我方", {Text(C::Label1, "给定编号："), List(C::Combo1, L::Members)}, {Writes(0x69, {Index(C::Combo1)})}});

  // Rewards and the team 6D-70.
  add({"获得金钱和经验",
       {Text(C::Label1, "金钱："), Edit(C::Edit1, plain), Text(C::Label2, "经验："), Edit(C::Edit2, plain)},
       {Writes(0x6D, {Tenth(C::Edit1), Word(C::Edit2)})}});
  add({"离队", {Text(C::Label1, "离队编号："), List(C::Combo1, L::Members)}, {Writes(0x6E, {Index(C::Combo1)})}});
  // Offsets differ within the command: member and level are rows from 0, person and robot are
  // entries from 1. Member 2, person 5, robot 9 and the level labelled 10 give 6F 02 05 09 09.
  add({"加入我方",
       {Text(C::Label1, "指定编号："), List(C::Combo1, L::Members), Text(C::Label2, "指定机师："),
        List(C::Combo2, L::Persons, L::PersonsNoColon), Text(C::Label3, "指定机体："),
        List(C::Combo3, L::Robots, L::RobotsNoColon), Text(C::Label4, "指定等级："), List(C::Combo4, L::Levels)},
       {Writes(0x6F, {Index(C::Combo1), Entry(C::Combo2), Entry(C::Combo3), Index(C::Combo4)})}});
  add({"等级提升",
       {Text(C::Label1, "编号："), List(C::Combo1, L::Members), Text(C::Label2, "提升等级数："), Edit(C::Edit1)},
       {Writes(0x70, {Index(C::Combo1), Number(C::Edit1)})}});
  return pages;
}

}  // namespace

// The switch has no default, which lets a compiler warn about an enumerator without a name. A
// value outside the enum ends at the empty string below.
const char* ParamControlName(ParamControl control) {
  switch (control) {
    case C::None: return "";
    case C::Label1: return "标签1";
    case C::Label2: return "标签2";
    case C::Label3: return "标签3";
    case C::Label4: return "标签4";
    case C::Edit1: return "编辑框1";
    case C::Edit2: return "编辑框2";
    case C::Edit3: return "编辑框3";
    case C::Edit4: return "编辑框4";
    case C::Edit5: return "编辑框5";
    case C::Edit6: return "编辑框6";
    case C::Combo1: return "组合框1";
    case C::Combo2: return "组合框2";
    case C::Combo3: return "组合框3";
    case C::Combo4: return "组合框4";
    case C::ZhkCombo: return "组合框_zhk";
    case C::PilotCombo: return "组合框_机师";
    case C::RobotCombo: return "组合框_机体";
    case C::LevelCombo: return "组合框_等级";
    case C::ActionCombo: return "组合框_行动";
    case C::SegmentCombo: return "组合框_对话段";
    case C::NumberCombo: return "组合框_对话编号";
    case C::PortraitCombo: return "组合框_头像";
    case C::Radio1: return "单选框1";
    case C::Radio2: return "单选框2";
    case C::Radio3: return "单选框3";
    case C::Radio4: return "单选框4";
    case C::Check1: return "选择框1";
    case C::Check2: return "选择框2";
    case C::Check3: return "选择框3";
    case C::Check4: return "选择框4";
    case C::CoordGroup: return "分组框_坐标";
    case C::ZhkGroup: return "分组框_zhk";
    case C::ZhkLabel: return "标签_zhk";
    case C::ReinforceGroup: return "分组框_增援信息";
    case C::DialogueGroup: return "分组框_对话段";
  }
  return "";
}

// These four tests compare enumerator positions, so ParamControl has to keep each kind in one
// unbroken run between the ends named here. DefaultParamFields relies on the combo test to pick
// the lists that start at row 0.
bool IsParamEdit(ParamControl c) { return c >= C::Edit1 && c <= C::Edit6; }
bool IsParamCombo(ParamControl c) { return c >= C::Combo1 && c <= C::PortraitCombo; }
bool IsParamRadio(ParamControl c) { return c >= C::Radio1 && c <= C::Radio4; }
bool IsParamCheck(ParamControl c) { return c >= C::Check1 && c <= C::Check4; }

// Must equal the number of bytes Put appends for the source; a mismatch would shift the later
// operands when a line is decoded.
int ParamOperandWidth(const ParamOperand& operand) {
  switch (operand.source) {
    case ParamSource::Word:
    case ParamSource::Tenth:
    case ParamSource::IndexWord: return 2;
    default: return 1;
  }
}

bool ParamVariant::Shows(std::uint8_t op) const {
  return op == opcode || std::find(alsoShows.begin(), alsoShows.end(), op) != alsoShows.end();
}

// Finds only what the page lists itself, not controls that come with a group, such as Edit5 and
// Edit6. The pointer aims into `shown`; null means not listed.
const ParamShown* ParamPage::Find(ParamControl control) const {
  for (const ParamShown& s : shown)
    if (s.control == control) return &s;
  return nullptr;
}

ParamList ParamPage::ListOf(ParamControl combo, bool existing) const {
  // The number list has no entry in `shown`, so the dialogue group decides whether the page has
  // it.
  if (combo == C::NumberCombo) return Shows(C::DialogueGroup) ? L::DialogueNumbers : L::None;
  const ParamShown* s = Find(combo);
  return s ? s->ListFor(existing) : L::None;
}

const ParamVariant* ParamPage::VariantFor(std::uint8_t opcode) const {
  for (const ParamVariant& v : variants)
    if (v.Shows(opcode)) return &v;
  return nullptr;
}

const std::vector<ParamPage>& ParamPages() {
  // Built on the first call and then kept unchanged, so pointers to its pages and variants stay
  // valid while the program runs. Concurrent first calls still build it once.
  static const std::vector<ParamPage> pages = BuildPages();
  return pages;
}

// Gives null for an opcode without a page, such as 0x14 or 0x45, so callers have to check.
const ParamPage* ParamPageFor(std::uint8_t opcode) {
  for (const ParamPage& page : ParamPages())
    if (page.VariantFor(opcode)) return &page;
  return nullptr;
}

}  // namespace zarq
