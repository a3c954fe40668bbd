/*
 * Checks the static description of the dialog pages against the opcode table and against fixed
 * tables of expected texts. A page is looked up by opcode; its variants give the operand layout
 * for encoding, and its shown controls give captions, edit limits and lists. The first two tests
 * walk over the pages and opcodes to prove that the layouts fit, while the others spot-check what
 * single pages display. No application state or window is needed.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "cmdedit/ParamPages.h"
#include "rom/EventOpcodes.h"

using namespace zarq;
using C = ParamControl;

namespace {

// Gives an empty string both for a control the page does not show and for one without a text, so
// either case fails against a caption instead of dereferencing null.
std::string TextOf(const ParamPage& page, C control) {
  const ParamShown* s = page.Find(control);
  return s && s->text ? s->text : "";
}

}  // namespace

// A command's length has to equal the sum of its operand widths plus one for the opcode, or the
// commands after it would be read from the wrong offset. Opcode 50, for example, has a single
// two-byte amount: 1 + 2 = 3.
TEST(ParamPages, EveryVariantHasTheLengthOfTheOpcodeTable) {
  for (const ParamPage& page : ParamPages())
    for (const ParamVariant& v : page.variants) {
      int length = 1;
      for (const ParamOperand& o : v.operands) {
        length += ParamOperandWidth(o);
        // A fallback is written in place of its operand, so it must have the same width; otherwise
        // the length would depend on what is selected.
        for (const ParamOperand& f : o.fallback) EXPECT_EQ(ParamOperandWidth(f), ParamOperandWidth(o));
      }
      EXPECT_EQ(length, EventCommandLength(v.opcode)) << page.caption << " " << std::hex << int(v.opcode);
      // An opcode that a variant shows but does not write, as 5C is shown and written as 5E, must
      // have the same length, so that confirming it does not resize the command.
      for (std::uint8_t also : v.alsoShows) EXPECT_EQ(EventCommandLength(also), EventCommandLength(v.opcode));
    }
}

// Keeps the lookup unambiguous: an opcode with a known length belongs to exactly one page unless
// it is listed below, and the others to none. A new page for a listed opcode needs its entry
// removed here, and a new opcode without a page needs one added.
TEST(ParamPages, EveryCommandWithOperandsHasOnePage) {
  // Inserted by the chooser at once, or without a layout at all (1D, 5F).
  const std::set<int> withoutPage = {0x14, 0x1D, 0x45, 0x56, 0x5F, 0x62, 0x63,
                                     0x6A, 0x6B, 0x6C, 0x71, 0x72, 0x73, 0xDF};
  // The counter is an int because a std::uint8_t wraps from 255 to 0 and would never reach 256.
  for (int op = 0; op < 256; ++op) {
    const auto opcode = static_cast<std::uint8_t>(op);
    int pages = 0;
    // Each page with a matching variant adds 1, so a second page claiming the same opcode shows up
    // as 2, which ParamPageFor alone would not reveal.
    for (const ParamPage& page : ParamPages()) pages += page.VariantFor(opcode) != nullptr;
    const bool expected = EventCommandLength(opcode) != 0 && !withoutPage.count(op);
    EXPECT_EQ(pages, expected ? 1 : 0) << std::hex << op;
    EXPECT_EQ(ParamPageFor(opcode) != nullptr, expected) << std::hex << op;
  }
}

// Variants of one page share its caption, as 40 to 42 and C0 to C2 do. The reverse does not hold:
// 0A and 0B have the same caption but separate pages, so a caption cannot identify a page.
TEST(ParamPages, WindowCaptions) {
  const std::pair<int, const char*> captions[] = {
      {0x00, "回合判断"},
      {0x01, "开关状态判断"},
      {0x02, "移动限制代码判断"},
      {0x03, "某人在队伍判断"},
      {0x04, "某人在战场判断"},
      {0x05, "某人在母舰判断"},
      {0x06, "敌方人数判断"},
      {0x07, "我方人数判断"},
      {0x08, "持有道具判断"},
      {0x09, "某人剩余HP判断"},
      {0x0A, "范围选择"},
      {0x0B, "范围选择"},
      {0x0C, "某人进入坐标判断"},
      {0x0D, "移动限制代码判断"},
      {0x0E, "接触某人判断"},
      {0x0F, "进入某坐标判断"},
      {0x10, "范围选择"},
      {0x11, "范围内有敌人判断"},
      {0x12, "剩余HP判断"},
      {0x13, "击落被击落判断"},
      {0x15, "向某人移动判断"},
      {0x16, "直接向某人移动判断"},
      {0x17, "进入某坐标判断"},
      {0x18, "进入某坐标判断"},
      {0x19, "直接向某坐标移动触发"},
      {0x1A, "能否攻击判断"},
      {0x1B, "只攻击某人"},
      {0x1C, "不攻击某人"},
      {0x1E, "控制人物(无光标)"},
      {0x40, "对话窗口"},
      {0x41, "对话窗口"},
      {0x42, "对话窗口"},
      {0xC0, "对话窗口"},
      {0xC1, "对话窗口"},
      {0xC2, "对话窗口"},
      {0x43, "文字窗口"},
      {0x44, "文字窗口"},
      {0x46, "设置光标位置"},
      {0x47, "设置光标位置"},
      {0x48, "设置光标位置"},
      {0x49, "内存置数"},
      {0x4A, "战场增援"},
      {0x4B, "战场增援"},
      {0x4C, "战场增援"},
      {0x4D, "更换人物机体"},
      {0x4E, "更换机体"},
      {0x4F, "获得道具"},
      {0x50, "获得金钱"},
      {0x51, "开关操作"},
      {0x52, "开关操作"},
      {0x53, "移动限制代码操作"},
      {0x54, "移动限制代码操作"},
      {0x55, "直接跳转"},
      {0xD5, "直接跳转"},
      {0x57, "判断跳转"},
      {0x58, "判断跳转"},
      {0xD7, "判断跳转"},
      {0xD8, "判断跳转"},
      {0x59, "播放音乐"},
      {0x5A, "播放音乐"},
      {0x5B, "播放音乐"},
      {0x5C, "等待(帧)"},
      {0x5D, "等待(帧)"},
      {0x5E, "等待(帧)"},
      {0x60, "移动限制代码操作"},
      {0x61, "移动限制代码操作"},
      {0x64, "控制人物(有光标)"},
      {0x65, "传送到某坐标"},
      {0x66, "临时更换机体"},
      {0x67, "更换阵营"},
      {0x68, "更换阵营"},
      {0x69, "更换为我方"},
      {0x6D, "获得金钱和经验"},
      {0x6E, "离队"},
      {0x6F, "加入我方"},
      {0x70, "等级提升"},
  };
  for (auto [opcode, caption] : captions) {
    const ParamPage* page = ParamPageFor(static_cast<std::uint8_t>(opcode));
    // Ends the test when a page is missing, because the next line dereferences the pointer.
    ASSERT_NE(page, nullptr) << std::hex << opcode;
    // Captions are C strings, so the contents have to be compared; EXPECT_EQ would compare the
    // pointers.
    EXPECT_STREQ(page->caption, caption) << std::hex << opcode;
  }
}

TEST(ParamPages, ControlCaptionsAndLimits) {
  const struct {
    int opcode;
    C control;
    const char* text;
  } texts[] = {
      {0x00, C::Label1, "回合："},
      {0x02, C::Label2, "移动限制代码位数："},
      {0x09, C::Label2, "剩余HP："},
      {0x0A, C::Label4, "下Y："},
      {0x0C, C::ZhkGroup, "限定机师"},
      {0x0C, C::ZhkLabel, "机师"},
      {0x0C, C::Radio3, "限定人物"},
      {0x13, C::Label2, "被攻击方"},
      {0x13, C::Radio3, "被击落"},
      {0x17, C::Radio1, "能向坐标移动触发"},
      {0x17, C::Radio2, "到达坐标触发"},
      {0x1A, C::Check2, "优先攻击使自己伤害低"},
      {0x1A, C::Label2, "提示：如果同时选择两个，则优先攻击\r\n使自己伤害低 再选择防御低的！"},
      {0x1C, C::Label1, "不攻击机师："},
      {0x1C, C::Label3, "提示：如果同时选择两个，则优先攻击\r\n使自己伤害低 再选择防御低的！"},
      {0x40, C::ZhkLabel, "机师头像"},
      {0x40, C::Radio2, "指向性对话1"},
      {0x40, C::Check1, "本次结束"},
      {0x43, C::Radio2, "显示文字"},
      {0x46, C::Radio3, "人物2"},
      {0x49, C::Label2, "位数："},
      {0x4A, C::ZhkGroup, "我方增援"},
      {0x4A, C::ZhkLabel, "我方编号："},
      {0x4A, C::Radio3, "NPC"},
      {0x4D, C::Label3, "更换机体："},
      {0x50, C::Label1, "金钱："},
      {0x53, C::Radio2, "取消置位"},
      {0x55, C::Radio2, "结束本次"},
      {0x57, C::Radio1, "是：跳转"},
      {0x57, C::Check1, "结束本次"},
      {0x59, C::Radio3, "瞬间音乐"},
      {0x5C, C::Label1, "等待(帧)："},
      {0x67, C::Radio2, "敌方"},
      {0x69, C::Label1, "给定编号："},
      {0x6D, C::Label2, "经验："},
      {0x6F, C::Label4, "指定等级："},
      {0x70, C::Label2, "提升等级数："},
  };
  // The page is dereferenced without a check, so a row may only name an opcode that has a page.
  for (const auto& t : texts)
    EXPECT_EQ(TextOf(*ParamPageFor(static_cast<std::uint8_t>(t.opcode)), t.control), t.text)
        << std::hex << t.opcode << " " << ParamControlName(t.control);

  // Text length and adjuster range are independent limits: page 00 takes two characters, yet its
  // adjuster goes up to 255. Bit position boxes stop at 7, the highest bit of a byte. The three
  // limits are compared one by one so that a failure names the one that differs.
  const struct {
    int opcode;
    C edit;
    ParamEdit limits;
  } edits[] = {
      {0x00, C::Edit1, {2, false, 255}}, {0x02, C::Edit1, {1, false, 7}},
      {0x09, C::Edit1, {3, true, 255}},  {0x12, C::Edit1, {3, true, kNoAdjuster}},
      {0x49, C::Edit2, {3, true, 255}},  {0x50, C::Edit1, {0, false, kNoAdjuster}},
      {0x53, C::Edit2, {1, true, 7}},    {0x5C, C::Edit1, {3, true, 255}},
      {0x60, C::Edit1, {1, true, 7}},    {0x6D, C::Edit2, {0, false, kNoAdjuster}},
  };
  for (const auto& e : edits) {
    const ParamShown* s = ParamPageFor(static_cast<std::uint8_t>(e.opcode))->Find(e.edit);
    ASSERT_NE(s, nullptr) << std::hex << e.opcode;
    EXPECT_EQ(s->edit.maxLength, e.limits.maxLength) << std::hex << e.opcode;
    EXPECT_EQ(s->edit.byteInput, e.limits.byteInput) << std::hex << e.opcode;
    EXPECT_EQ(s->edit.adjusterMax, e.limits.adjusterMax) << std::hex << e.opcode;
  }
}

// The second argument of ListOf asks for the form used with an existing command. Pages 49 and 6F
// have a separate list for that case, so both values are checked there.
TEST(ParamPages, ListsShownAndTheirExistingForms) {
  EXPECT_EQ(ParamPageFor(0x02)->ListOf(C::Combo1, false), ParamList::PersonsNoColon);
  EXPECT_EQ(ParamPageFor(0x03)->ListOf(C::Combo1, false), ParamList::Persons);
  EXPECT_EQ(ParamPageFor(0x49)->ListOf(C::Combo1, false), ParamList::AddressesNew);
  EXPECT_EQ(ParamPageFor(0x49)->ListOf(C::Combo1, true), ParamList::AddressesExisting);
  EXPECT_EQ(ParamPageFor(0x6F)->ListOf(C::Combo2, false), ParamList::Persons);
  EXPECT_EQ(ParamPageFor(0x6F)->ListOf(C::Combo2, true), ParamList::PersonsNoColon);
  EXPECT_EQ(ParamPageFor(0x6F)->ListOf(C::Combo3, true), ParamList::RobotsNoColon);
  // A control the page does not fill from a list reports None.
  EXPECT_EQ(ParamPageFor(0x43)->ListOf(C::PortraitCombo, false), ParamList::None);
  EXPECT_EQ(ParamPageFor(0x43)->ListOf(C::NumberCombo, false), ParamList::DialogueNumbers);
  EXPECT_EQ(ParamPageFor(0x4A)->ListOf(C::ActionCombo, false), ParamList::EnemyActions);
  for (int op : {0x40, 0x41, 0x42, 0xC0, 0xC1, 0xC2, 0x43, 0x44})
    EXPECT_TRUE(ParamPageFor(static_cast<std::uint8_t>(op))->DialogueTools()) << std::hex << op;
  EXPECT_FALSE(ParamPageFor(0x46)->DialogueTools());
}

// The caption test prints these names to tell which control failed.
TEST(ParamPages, ControlNames) {
  EXPECT_STREQ(ParamControlName(C::Edit6), "编辑框6");
  EXPECT_STREQ(ParamControlName(C::ZhkCombo), "组合框_zhk");
  EXPECT_STREQ(ParamControlName(C::ActionCombo), "组合框_行动");
  EXPECT_STREQ(ParamControlName(C::NumberCombo), "组合框_对话编号");
  EXPECT_STREQ(ParamControlName(C::ReinforceGroup), "分组框_增援信息");
  EXPECT_STREQ(ParamControlName(C::Check4), "选择框4");
}
