#pragma once
// The command parameter dialog as data. A page is the layout one family of
// opcodes shares: the controls it shows with their captions, lists and edit
// limits, and the variants it writes, each saying which radio button or check
// box picks its opcode and where every operand byte comes from. The dialog
// lays itself out from a page, and the decoder and encoder read the same page;
// the length of every command is the one of EventOpcodeTable.
#include <cstdint>
#include <utility>
#include <vector>

namespace zarq {

// The controls of the dialog, by their names in the window definition.
enum class ParamControl : std::uint8_t {
  None,
  Label1,
  Label2,
  Label3,
  Label4,
  Edit1,
  Edit2,
  Edit3,
  Edit4,
  Edit5,
  Edit6,
  Combo1,
  Combo2,
  Combo3,
  Combo4,
  ZhkCombo,
  PilotCombo,
  RobotCombo,
  LevelCombo,
  ActionCombo,
  SegmentCombo,
  NumberCombo,
  PortraitCombo,
  Radio1,
  Radio2,
  Radio3,
  Radio4,
  Check1,
  Check2,
  Check3,
  Check4,
  CoordGroup,
  ZhkGroup,
  ZhkLabel,
  ReinforceGroup,
  DialogueGroup,
};

// "编辑框1", "组合框_zhk", "分组框_对话段" ... (UTF-8).
const char* ParamControlName(ParamControl control);
bool IsParamEdit(ParamControl control);
bool IsParamCombo(ParamControl control);
bool IsParamRadio(ParamControl control);
bool IsParamCheck(ParamControl control);

// What a drop-down list is filled with.
enum class ParamList : std::uint8_t {
  None,
  Persons,         // "001：" + name, index i = person i + 1
  PersonsNoColon,  // "001" + name
  Robots,
  RobotsNoColon,
  Items,              // "00：" + name, index i = item i
  Switches,           // 回合开关01-08, 关卡开关01-08, 全局开关01-32, with their codes
  Levels,             // 01 ... one per experience row, index i = level byte i
  EnemyActions,       // "000：" + name, one per enemy-action list
  Members,            // 00-0F
  JumpTargets,        // 000-499
  Music,              // the music names, index k = code 0x80 + k
  AddressesNew,       // 0X752F-0X7536
  AddressesExisting,  // 0x752F-0x7536
  Segments,           // 02 03 06 08 09 0A 0B, with their segment numbers
  DialogueNumbers,    // the texts of the chosen segment
};

constexpr int kNoAdjuster = -1;

struct ParamEdit {
  int maxLength = 0;       // 0: no limit of its own
  bool byteInput = false;  // digits only, kept within 0-255
  int adjusterMax = 255;   // upper limit of the up-down adjuster, or kNoAdjuster
};

// One control a page shows, in order from the top. A group shows everything
// inside it; a control marked sameRow stands to the right of the one before.
struct ParamShown {
  ParamControl control = ParamControl::None;
  const char* text = nullptr;  // caption (UTF-8); CR LF breaks a label's line
  ParamList list = ParamList::None;
  ParamList existingList = ParamList::None;  // another list when showing a command
  ParamEdit edit;
  bool sameRow = false;

  ParamList ListFor(bool existing) const { return existing && existingList != ParamList::None ? existingList : list; }
};

enum class ParamSource : std::uint8_t {
  Number,            // edit box text, low 8 bits
  Word,              // edit box text, low 16 bits, low byte first
  Tenth,             // edit box text divided by 10 toward zero, low 16 bits
  Index,             // selected index + offset, low 8 bits (none counts as -1)
  IndexWord,         // selected index, low 16 bits
  Switch,            // the switch code of the selected item
  Segment,           // the segment number of the selected item
  Constant,          // `offset` itself; shown nowhere
  AttackPreference,  // 选择框1-3, numbered by their combination
  RadioValue,        // the value of the first checked radio of `choices`, else `fallback`
};

struct ParamOperand {
  ParamSource source = ParamSource::Constant;
  ParamControl control = ParamControl::None;
  int offset = 0;
  ParamControl mirror = ParamControl::None;  // a second list that shows the same selection
  std::vector<std::pair<ParamControl, std::uint8_t>> choices;
  ParamControl fallbackRadio = ParamControl::None;
  std::vector<ParamOperand> fallback;  // at most one
};

// Bytes the operand takes in the command.
int ParamOperandWidth(const ParamOperand& operand);

struct ParamVariant {
  std::uint8_t opcode = 0;
  ParamControl radio = ParamControl::None;  // checked when the variant is shown
  bool otherwise = false;                   // written when no earlier variant applies, whatever radio is checked
  bool endFlag = false;                     // needs 选择框1 checked; shown with it checked
  std::vector<std::uint8_t> alsoShows;      // opcodes shown as this variant and written as it
  std::vector<ParamOperand> operands;

  bool Shows(std::uint8_t op) const;
};

struct ParamPage {
  const char* caption = nullptr;  // window caption (UTF-8)
  std::vector<ParamShown> shown;
  std::vector<ParamVariant> variants;

  const ParamShown* Find(ParamControl control) const;
  bool Shows(ParamControl control) const { return Find(control) != nullptr; }
  // 40-42, C0-C2, 43 and 44 edit dialogue texts in place.
  bool DialogueTools() const { return Shows(ParamControl::DialogueGroup); }
  // The list of a combo; the number list follows the chosen segment.
  ParamList ListOf(ParamControl combo, bool existing) const;
  const ParamVariant* VariantFor(std::uint8_t opcode) const;
};

// Every page, in the order of the chooser's opcodes.
const std::vector<ParamPage>& ParamPages();
// The page that shows `opcode`, or nullptr (1D, 5F and the commands without
// operands have none).
const ParamPage* ParamPageFor(std::uint8_t opcode);

}  // namespace zarq
