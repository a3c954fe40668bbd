#pragma once
// The values the parameter dialog's controls hold, and the two conversions of
// a page: a command line into those values, and the values into command
// bytes. Nothing is refused: every value reaches its byte by keeping its low
// bits, as the game's own editor always did.
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "cmdedit/ParamPages.h"
#include "core/Types.h"

namespace zarq {

struct AppState;

struct ParamFields {
  std::map<ParamControl, std::string> texts;  // edit boxes, ASCII
  std::map<ParamControl, int> selected;       // lists: the selected index, -1 for none
  std::set<ParamControl> checked;             // radio buttons and check boxes

  std::string Text(ParamControl edit) const;
  int Selected(ParamControl combo) const;
  bool Checked(ParamControl box) const { return checked.count(box) != 0; }
  // Checks one radio button and clears the others.
  void CheckRadio(ParamControl radio);
  void SetChecked(ParamControl box, bool on);

  friend bool operator==(const ParamFields&, const ParamFields&) = default;
};

// An edit box's text read as a decimal integer: white space, an optional sign,
// then the digits up to the first other character (none give 0). The
// magnitude is kept modulo 10 * 2^32, enough for every low-bit result below.
struct DecimalText {
  bool negative = false;
  std::uint64_t magnitude = 0;

  std::uint8_t Low8() const { return static_cast<std::uint8_t>(Signed()); }
  std::uint16_t Low16() const { return static_cast<std::uint16_t>(Signed()); }
  // Divided by 10 toward zero, low 16 bits.
  std::uint16_t TenthLow16() const;

 private:
  std::uint64_t Signed() const { return negative ? 0 - magnitude : magnitude; }
};
DecimalText ReadDecimalText(std::string_view text);

// One item of a list: its text (GBK) and, for switches and segments, its value.
struct ParamListItem {
  GbkText text;
  int value = 0;
  friend bool operator==(const ParamListItem&, const ParamListItem&) = default;
};
// The items of a list as the dialog fills it from the tables; the dialogue
// numbers follow the chosen segment (FillDialogueNumberList).
std::vector<ParamListItem> ParamListItems(const AppState& state, ParamList list);
int ParamListCount(const AppState& state, ParamList list, int segmentIndex = 0);
// The value of item `index` of a switch or segment list; -1 for no item.
int ParamListValue(ParamList list, int index);

// What the page shows for a new command: "0" in every edit box, item 0 of
// every filled list, 单选框1 checked.
ParamFields DefaultParamFields(const AppState& state, const ParamPage& page, bool existing);
// The page's controls showing `line` (missing operand bytes read as 0). A
// byte that names no item of its list leaves that list without a selection,
// and so does the target of a jump kept as an image address.
ParamFields DecodeParamCommand(const AppState& state, const ParamPage& page, const ByteSet& line);
// The command the controls describe: the first variant whose radio button and
// 选择框1 apply, then its operands. Its length is EventCommandLength(opcode).
// When `shown` is a jump kept as an image address and no row target was
// chosen, the command keeps that address and its mark.
ByteSet EncodeParamCommand(const ParamPage& page, const ParamFields& fields, const ByteSet& shown = {});

}  // namespace zarq
