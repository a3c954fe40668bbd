/*
 * Holds the command chooser's fixed layout and hands it out as shared, read-only tables. The
 * button and group lists are each built on the first call and returned by reference afterwards. A
 * button names its group by text, so a group used in the button table must also stand in the group
 * list, which gives its page. Captions are not stored with the buttons but looked up from the
 * opcode on request.
 */
#include "cmdedit/ChooserButtons.h"

#include "rom/EventOpcodes.h"

namespace zarq {
namespace {

using A = ChooserAction;

std::vector<ChooserButton> BuildButtons() {
  // Within a group the rows run by rising opcode, not by button number: 按钮16 stands for 0x08 and
  // 按钮9 for 0x0F. Take the opcode from the row, never from the name.
  std::vector<ChooserButton> b = {
      {"触发条件1", "按钮1", A::Open, 0x00},     {"触发条件1", "按钮2", A::Open, 0x01},
      {"触发条件1", "按钮3", A::Open, 0x02},     {"触发条件1", "按钮4", A::Open, 0x03},
      {"触发条件1", "按钮5", A::Open, 0x04},     {"触发条件1", "按钮6", A::Open, 0x05},
      {"触发条件1", "按钮7", A::Open, 0x06},     {"触发条件1", "按钮8", A::Open, 0x07},
      {"触发条件2", "按钮16", A::Open, 0x08},    {"触发条件2", "按钮15", A::Open, 0x09},
      {"触发条件2", "按钮14", A::Open, 0x0A},    {"触发条件2", "按钮13", A::Open, 0x0B},
      {"触发条件2", "按钮12", A::Open, 0x0C},    {"触发条件2", "按钮11", A::Open, 0x0D},
      {"触发条件2", "按钮10", A::Open, 0x0E},    {"触发条件2", "按钮9", A::Open, 0x0F},
      {"触发条件2", "按钮17", A::Open, 0x10},    {"触发条件3", "按钮25", A::Open, 0x11},
      {"触发条件3", "按钮24", A::Open, 0x12},    {"触发条件3", "按钮23", A::Open, 0x13},
      {"触发条件3", "按钮22", A::Insert, 0x14},  {"触发条件3", "按钮21", A::Open, 0x15},
      {"触发条件3", "按钮20", A::Open, 0x16},    {"触发条件3", "按钮19", A::Open, 0x17},
      {"触发条件3", "按钮18", A::Open, 0x19},    {"触发条件4", "按钮34", A::Open, 0x1A},
      {"触发条件4", "按钮33", A::Open, 0x1B},    {"触发条件4", "按钮32", A::Open, 0x1C},
      {"触发条件4", "按钮31", A::Nothing, 0x1D}, {"触发条件4", "按钮30", A::Open, 0x1E},
      {"执行事件2", "按钮60", A::Open, 0x40},    {"执行事件2", "按钮59", A::Open, 0x43},
      {"执行事件2", "按钮58", A::Insert, 0x45},  {"执行事件2", "按钮57", A::Open, 0x46},
      {"执行事件2", "按钮56", A::Open, 0x49},    {"执行事件2", "按钮55", A::Open, 0x4A},
      {"执行事件2", "按钮54", A::Open, 0x4D},    {"执行事件2", "按钮53", A::Open, 0x4E},
      {"执行事件2", "按钮52", A::Open, 0x4F},    {"执行事件3", "按钮51", A::Open, 0x50},
      {"执行事件3", "按钮50", A::Open, 0x51},    {"执行事件3", "按钮49", A::Open, 0x53},
      {"执行事件3", "按钮48", A::Open, 0x55},    {"执行事件3", "按钮47", A::Insert, 0x56},
      {"执行事件3", "按钮46", A::Open, 0x57},    {"执行事件3", "按钮45", A::Open, 0x59},
      {"执行事件3", "按钮44", A::Open, 0x5C},    {"执行事件4", "按钮69", A::Open, 0x60},
      {"执行事件4", "按钮68", A::Insert, 0x62},  {"执行事件4", "按钮67", A::Insert, 0x63},
      {"执行事件4", "按钮66", A::Open, 0x64},    {"执行事件4", "按钮65", A::Open, 0x65},
      {"执行事件4", "按钮64", A::Open, 0x66},    {"执行事件4", "按钮63", A::Open, 0x67},
      {"执行事件4", "按钮62", A::Open, 0x69},    {"执行事件4", "按钮61", A::Insert, 0x6A},
      {"执行事件5", "按钮77", A::Insert, 0x6B},  {"执行事件5", "按钮76", A::Insert, 0x6C},
      {"执行事件5", "按钮75", A::Open, 0x6D},    {"执行事件5", "按钮74", A::Open, 0x6E},
      {"执行事件5", "按钮35", A::Open, 0x6F},    {"执行事件6", "按钮85", A::Open, 0x70},
      {"执行事件6", "按钮84", A::Insert, 0x71},  {"执行事件6", "按钮83", A::Insert, 0x72},
      {"执行事件6", "按钮82", A::Insert, 0x73},  {"执行事件6", "按钮70", A::Insert, 0xDF},
  };
  // The opcodes 1F-22 and 30-3A belong to another image layout; their
  // buttons stay in the window, hidden and without a handler.
  static constexpr const char* kHidden4[] = {"按钮26", "按钮27", "按钮28", "按钮29"};
  static constexpr const char* kHidden1[] = {"按钮36", "按钮37", "按钮38", "按钮39",
                                             "按钮40", "按钮41", "按钮42", "按钮43"};
  // These rows land behind all visible ones, so the buttons of 触发条件4 are not one unbroken run;
  // select a group by its name. Their opcode 0 is only a filler, and 按钮1 really uses 0x00, so
  // check the action before the opcode.
  for (const char* name : kHidden4) b.push_back({"触发条件4", name, A::Hidden, 0});
  for (const char* name : kHidden1) b.push_back({"执行事件1", name, A::Hidden, 0});
  return b;
}

}  // namespace

const std::vector<ChooserGroup>& ChooserGroups() {
  // Pages count from 0 and must stay below kChooserPages. 执行事件1 is listed although all its buttons
  // are hidden.
  static const std::vector<ChooserGroup> groups = {
      {"触发条件1", 0}, {"触发条件2", 0}, {"触发条件3", 0}, {"触发条件4", 0}, {"执行事件1", 1},
      {"执行事件2", 1}, {"执行事件3", 1}, {"执行事件4", 1}, {"执行事件5", 2}, {"执行事件6", 2},
  };
  return groups;
}

const char* ChooserCaption(const ChooserButton& button) {
  // Hidden is tested first because its filler opcode 0 would otherwise fetch the caption of 按钮1.
  const char* name = button.action == ChooserAction::Hidden ? nullptr : EventOpcodeName(button.opcode);
  // An opcode without a name yields an empty string, so callers never receive null.
  return name ? name : "";
}

const std::vector<ChooserButton>& ChooserButtons() {
  // Built once; the reference stays valid until the program ends.
  static const std::vector<ChooserButton> buttons = BuildButtons();
  return buttons;
}

}  // namespace zarq
