/*
 * Converts between the bytes of one event command and the values of the dialog's controls, driven
 * by the operand lists of a `ParamPage`. DecodeParamCommand starts from DefaultParamFields, finds
 * the variant by opcode and lets Decoder walk its operands. EncodeParamCommand picks a variant
 * from the radio buttons and boxes and lets Put append the operands in the same order. A new
 * operand source therefore needs a case in both, and its width in ParamOperandWidth. List rows
 * count from 0, with -1 for no selection.
 */
#include "cmdedit/ParamFields.h"

#include <algorithm>
#include <array>

#include "core/Bytes.h"
#include "core/GbkCodec.h"
#include "core/HexText.h"
#include "model/AppState.h"
#include "rom/EventBlock.h"
#include "rom/NameLists.h"

namespace zarq {
namespace {
constexpr int kFirstListedMusicCode = 0x80;
}  // namespace

namespace {

using C = ParamControl;

// A multiple of 10 * 2^16, so a tenth keeps its low 16 bits, and of 2^16.
constexpr std::uint64_t kDecimalModulus = 10ull << 32;

// Row i belongs to `StoryDialogues[i + 1]`, so the order is tied to that array: row 2 is segment
// 6, with its texts in entry 3.
constexpr std::array<int, 7> kSegmentNumbers = {2, 3, 6, 8, 9, 10, 11};
constexpr int kSwitchItems = 48;
constexpr int kJumpTargets = 500;
constexpr int kMembers = 16;
constexpr int kAddresses = 8;
constexpr int kFirstAddress = 0x752F;

std::string Decimal(int n) { return std::to_string(n); }
GbkText Three(int n) {
  std::string t = Decimal(n);
  return PadHexText(t);
}
GbkText Two(int n) {
  std::string t = Decimal(n);
  return PadHexTextEven(t);
}

template <class Record>
std::vector<ParamListItem> Entries(const Array1<Record>& table, bool colon) {
  std::vector<ParamListItem> items;
  // Row 0 is entry 1; operands on these lists carry an offset of 1 to bridge that.
  for (int n = 1; n <= table.size(); ++n) items.push_back({Three(n) + (colon ? Gbk("：") : GbkText()) + table[n].Name});
  return items;
}

int StorySegmentSize(const AppState& state, int segmentIndex) {
  if (segmentIndex < 0 || segmentIndex >= static_cast<int>(kSegmentNumbers.size())) return 0;
  const auto& story = state.DialogueStore.StoryDialogues;
  return story.has(segmentIndex + 1) ? story[segmentIndex + 1].size() : 0;
}

// The switch list's item for a code: turn and stage switches by their code,
// global switches from item 16; the codes in between show the first item.
int SwitchItemFor(int code) {
  if (code < 0x10) return code;
  if (code < 0x80) return 0;
  // 0x80 becomes row 16 and 0x9F row 47; 0xA0 would be row 48, which does not exist.
  const int item = code - 0x70;
  return item < kSwitchItems ? item : -1;
}

int SegmentItemFor(int number) {
  for (std::size_t i = 0; i < kSegmentNumbers.size(); ++i)
    if (kSegmentNumbers[i] == number) return static_cast<int>(i);
  return -1;
}

// AttackPreference numbers the combinations of the three boxes; it is no bit mask.
constexpr std::array<std::array<bool, 3>, 8> kPreferences = {{
    {false, false, false},
    {true, false, false},
    {false, true, false},
    {false, false, true},
    {true, true, false},
    {true, false, true},
    {false, true, true},
    {true, true, true},
}};
// The order matches the columns of kPreferences: value 4 is the first two boxes together, value 3
// the third box alone.
constexpr std::array<C, 3> kPreferenceBoxes = {C::Check1, C::Check2, C::Check3};

// Reads a command from left to right into `fields_`. It holds only references, so the state, page,
// line and fields have to outlive it; DecodeParamCommand uses it as a temporary.
class Decoder {
 public:
  Decoder(const AppState& state, const ParamPage& page, const ByteSet& line, ParamFields& fields)
      : state_(state), page_(page), line_(line), fields_(fields) {}

  void Operands(const std::vector<ParamOperand>& operands) {
    for (const ParamOperand& o : operands) {
      // Order matters: the range of the dialogue number list depends on the segment an earlier
      // operand of the same command selected.
      Operand(o, at_);
      at_ += ParamOperandWidth(o);
    }
  }

 private:
  // A short line reads as zeros past its end, so the operand cases need no length check.
  int Byte(std::size_t i) const { return i < line_.size() ? line_[i] : 0; }
  int WordAt(std::size_t i) const { return Byte(i) | Byte(i + 1) << 8; }

  int Count(C combo) const {
    const ParamList list = page_.ListOf(combo, true);
    return ParamListCount(state_, list, fields_.Selected(C::SegmentCombo));
  }
  void Select(C combo, int index) {
    // An index out of range is stored as -1 over the default row 0, so an unknown byte does not
    // pass for the first row.
    const int shown = index >= 0 && index < Count(combo) ? index : -1;
    fields_.selected[combo] = shown;
  }

  void Operand(const ParamOperand& o, std::size_t at) {
    switch (o.source) {
      case ParamSource::Number: fields_.texts[o.control] = Decimal(Byte(at)); break;
      case ParamSource::Word: fields_.texts[o.control] = Decimal(WordAt(at)); break;
      case ParamSource::Tenth: fields_.texts[o.control] = Decimal(WordAt(at) * 10); break;
      case ParamSource::Index:
        // With offset 1, byte 5 selects row 4 and byte 0 gives -1. With offset 0x80, byte 0x85
        // selects row 5.
        Select(o.control, Byte(at) - o.offset);
        // The mirror list follows on decoding only; Put reads `control` alone.
        if (o.mirror != C::None) Select(o.mirror, Byte(at) - o.offset);
        break;
      // An image address is no row of the list.
      case ParamSource::IndexWord: Select(o.control, IsRawJumpLine(line_) ? -1 : WordAt(at)); break;
      case ParamSource::Switch: Select(o.control, SwitchItemFor(Byte(at))); break;
      case ParamSource::Segment: Select(o.control, SegmentItemFor(Byte(at))); break;
      // The byte is not compared with the constant, but Operands still steps over it.
      case ParamSource::Constant: break;
      case ParamSource::AttackPreference: {
        const int value = Byte(at);
        for (std::size_t k = 0; k < kPreferenceBoxes.size(); ++k)
          fields_.SetChecked(kPreferenceBoxes[k], value < 8 && kPreferences[value][k]);
        break;
      }
      case ParamSource::RadioValue: {
        for (const auto& [radio, value] : o.choices)
          if (Byte(at) == value) {
            fields_.CheckRadio(radio);
            // A listed value ends here, so the fallback's control keeps its default.
            return;
          }
        fields_.CheckRadio(o.fallbackRadio);
        // The fallback reads the same byte, not the next one. For 0x0C, a last byte of 5 is
        // neither 0xFD nor 0xFE, so it checks Radio3 and selects person row 4.
        for (const ParamOperand& f : o.fallback) Operand(f, at);
        break;
      }
    }
  }

  const AppState& state_;
  const ParamPage& page_;
  const ByteSet& line_;
  ParamFields& fields_;
  std::size_t at_ = 1;
};

// Counterpart of Decoder::Operand: appends the bytes of one operand. Numbers too large for their
// field lose the high bits, so "300" in a one-byte field is written as 44 and "-1" as 255.
void Put(ByteSet& out, const ParamOperand& o, const ParamFields& f) {
  const auto byte = [&out](int v) { out.push_back(LowByte(v)); };
  const auto word = [&out](int v) { AppendWord(out, v); };
  switch (o.source) {
    case ParamSource::Number: byte(ReadDecimalText(f.Text(o.control)).Low8()); break;
    case ParamSource::Word: word(ReadDecimalText(f.Text(o.control)).Low16()); break;
    case ParamSource::Tenth: word(ReadDecimalText(f.Text(o.control)).TenthLow16()); break;
    // No selection is -1, which an offset of 1 turns into 0, the same byte that decodes to no
    // selection.
    case ParamSource::Index: byte(f.Selected(o.control) + o.offset); break;
    case ParamSource::IndexWord: word(f.Selected(o.control)); break;
    case ParamSource::Switch: byte(ParamListValue(ParamList::Switches, f.Selected(o.control))); break;
    case ParamSource::Segment: byte(ParamListValue(ParamList::Segments, f.Selected(o.control))); break;
    case ParamSource::Constant: byte(o.offset); break;
    case ParamSource::AttackPreference: {
      int value = 0;
      for (std::size_t v = 0; v < kPreferences.size(); ++v) {
        bool same = true;
        for (std::size_t k = 0; k < kPreferenceBoxes.size(); ++k)
          same = same && kPreferences[v][k] == f.Checked(kPreferenceBoxes[k]);
        if (same) value = static_cast<int>(v);
      }
      byte(value);
      break;
    }
    case ParamSource::RadioValue:
      // The first checked choice writes its value and returns; the fallback writes only when no
      // listed button is checked.
      for (const auto& [radio, value] : o.choices)
        if (f.Checked(radio)) {
          byte(value);
          return;
        }
      for (const ParamOperand& fallback : o.fallback) Put(out, fallback, f);
      break;
  }
}

// A variant without `endFlag` does not look at Check1, so pages list their end variants first. An
// `otherwise` variant accepts any radio state but still needs Check1 when `endFlag` is set.
bool Applies(const ParamVariant& v, const ParamFields& f) {
  if (v.endFlag && !f.Checked(C::Check1)) return false;
  return v.otherwise || v.radio == C::None || f.Checked(v.radio);
}

}  // namespace

std::string ParamFields::Text(ParamControl edit) const {
  auto it = texts.find(edit);
  return it == texts.end() ? std::string() : it->second;
}

int ParamFields::Selected(ParamControl combo) const {
  auto it = selected.find(combo);
  return it == selected.end() ? -1 : it->second;
}

void ParamFields::CheckRadio(ParamControl radio) {
  // Check boxes share the `checked` set and must survive, so only the radio buttons are erased.
  // Passing None leaves no button checked.
  for (C r : {C::Radio1, C::Radio2, C::Radio3, C::Radio4}) checked.erase(r);
  if (radio != C::None) checked.insert(radio);
}

void ParamFields::SetChecked(ParamControl box, bool on) {
  if (on)
    checked.insert(box);
  else
    checked.erase(box);
}

std::uint16_t DecimalText::TenthLow16() const {
  // Dividing before the sign is applied rounds toward zero: "-15" gives -1, kept as 0xFFFF.
  // Dividing the wrapped 64-bit value would give an unrelated number.
  const std::uint64_t tenth = magnitude / 10;
  return static_cast<std::uint16_t>(negative ? 0 - tenth : tenth);
}

// No text is rejected: " -12x" gives -12, "+" gives 0, and "70000" has 4464 as its low 16 bits.
DecimalText ReadDecimalText(std::string_view text) {
  DecimalText d;
  std::size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) d.negative = text[i++] == '-';
  // Reducing at each digit keeps the product far below 2^64, so even a very long text cannot
  // overflow.
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i)
    d.magnitude = (d.magnitude * 10 + static_cast<std::uint64_t>(text[i] - '0')) % kDecimalModulus;
  return d;
}

std::vector<ParamListItem> ParamListItems(const AppState& state, ParamList list) {
  std::vector<ParamListItem> items;
  switch (list) {
    case ParamList::None: break;
    case ParamList::Persons: return Entries(state.Persons, true);
    case ParamList::PersonsNoColon: return Entries(state.Persons, false);
    case ParamList::Robots: return Entries(state.Robots, true);
    case ParamList::RobotsNoColon: return Entries(state.Robots, false);
    case ParamList::Items:
      for (int n = 1; n <= state.Items.size(); ++n) items.push_back({Two(n - 1) + Gbk("：") + state.Items[n].Name});
      break;
    case ParamList::Switches:
      for (int i = 0; i < kSwitchItems; ++i) {
        const char* kind = i < 8 ? "回合开关" : i < 16 ? "关卡开关" : "全局开关";
        // Rows 0 to 7 and 8 to 15 are each numbered 1 to 8, rows 16 to 47 are numbered 1 to 32.
        // Row 20 is global switch 5 with value 0x84.
        const int number = i < 16 ? i % 8 + 1 : i - 15;
        items.push_back({Gbk(kind) + Two(number), ParamListValue(list, i)});
      }
      break;
    case ParamList::Levels:
      for (int n = 1; n <= state.Experience.size(); ++n) items.push_back({Two(n)});
      break;
    case ParamList::EnemyActions: {
      const auto& names = state.EnemyActionNames;
      // The events set the length of the list; an action without a name shows just its number and
      // the colon.
      for (int k = 0; k < state.EventScripts.EnemyActionEvents.size(); ++k)
        items.push_back({Three(k) + Gbk("：") + (names.has(k + 1) ? names[k + 1] : GbkText())});
      break;
    }
    case ParamList::Members:
      for (int k = 0; k < kMembers; ++k) items.push_back({ToHexText(k)});
      break;
    case ParamList::JumpTargets:
      for (int k = 0; k < kJumpTargets; ++k) items.push_back({Three(k)});
      break;
    case ParamList::Music:
      // Item i is music code 0x80 + i, named as every other window names it.
      for (int code = kFirstListedMusicCode; code <= 0xFF; ++code)
        items.push_back({MusicNameForCode(state.MusicNames, code).value_or(ToHexText(code))});
      break;
    case ParamList::AddressesNew:
    case ParamList::AddressesExisting: {
      const char* prefix = list == ParamList::AddressesNew ? "0X" : "0x";
      for (int k = 0; k < kAddresses; ++k) items.push_back({prefix + ToHexText(kFirstAddress + k)});
      break;
    }
    case ParamList::Segments:
      for (int number : kSegmentNumbers) items.push_back({ToHexText(number), number});
      break;
    case ParamList::DialogueNumbers: break;  // FillDialogueNumberList fills them
  }
  return items;
}

// Has to agree with the number of items ParamListItems builds, since Decoder takes it as the valid
// range without building the list. DialogueNumbers is the exception, and the one list that uses
// `segmentIndex`.
int ParamListCount(const AppState& state, ParamList list, int segmentIndex) {
  switch (list) {
    case ParamList::None: return 0;
    case ParamList::Persons:
    case ParamList::PersonsNoColon: return state.Persons.size();
    case ParamList::Robots:
    case ParamList::RobotsNoColon: return state.Robots.size();
    case ParamList::Items: return state.Items.size();
    case ParamList::Switches: return kSwitchItems;
    case ParamList::Levels: return state.Experience.size();
    case ParamList::EnemyActions: return state.EventScripts.EnemyActionEvents.size();
    case ParamList::Members: return kMembers;
    case ParamList::JumpTargets: return kJumpTargets;
    case ParamList::Music: return 0x100 - kFirstListedMusicCode;
    case ParamList::AddressesNew:
    case ParamList::AddressesExisting: return kAddresses;
    case ParamList::Segments: return static_cast<int>(kSegmentNumbers.size());
    case ParamList::DialogueNumbers: return StorySegmentSize(state, segmentIndex);
  }
  return 0;
}

int ParamListValue(ParamList list, int index) {
  if (index < 0) return -1;
  switch (list) {
    case ParamList::Switches:
      if (index >= kSwitchItems) return -1;
      // Row 15 gives 15, row 16 gives 0x80 and row 47 gives 0x9F, which SwitchItemFor maps back.
      return index < 16 ? index : 0x80 + index - 16;
    case ParamList::Segments:
      return index < static_cast<int>(kSegmentNumbers.size()) ? kSegmentNumbers[static_cast<std::size_t>(index)] : -1;
    default: return index;
  }
}

ParamFields DefaultParamFields(const AppState& state, const ParamPage& page, bool existing) {
  ParamFields f;
  // Not = "0": GCC 12 warns falsely (-Wrestrict) on that when optimising.
  for (C edit : {C::Edit1, C::Edit2, C::Edit3, C::Edit4, C::Edit5, C::Edit6}) f.texts[edit].assign(1, '0');
  for (const ParamShown& s : page.shown)
    if (IsParamCombo(s.control) && ParamListCount(state, s.ListFor(existing)) > 0) f.selected[s.control] = 0;
  // The number list is not in `page.shown`, so it is set here, after the loop, because its length
  // depends on the segment row chosen there.
  if (page.DialogueTools())
    f.selected[C::NumberCombo] =
        ParamListCount(state, ParamList::DialogueNumbers, f.Selected(C::SegmentCombo)) > 0 ? 0 : -1;
  if (page.Shows(C::Radio1)) f.CheckRadio(C::Radio1);
  return f;
}

ParamFields DecodeParamCommand(const AppState& state, const ParamPage& page, const ByteSet& line) {
  // The defaults stay for controls without an operand; an empty line or an opcode foreign to the
  // page returns them unchanged.
  ParamFields f = DefaultParamFields(state, page, true);
  const ParamVariant* v = line.empty() ? nullptr : page.VariantFor(line[0]);
  if (!v) return f;
  if (v->radio != C::None) f.CheckRadio(v->radio);
  // This comes before the operands because the attack preference uses Check1 as an ordinary box
  // and sets it afterwards.
  if (page.Shows(C::Check1)) f.SetChecked(C::Check1, v->endFlag);
  Decoder(state, page, line, f).Operands(v->operands);
  return f;
}

ByteSet EncodeParamCommand(const ParamPage& page, const ParamFields& fields, const ByteSet& shown) {
  // The first variant that applies wins, so the page's order decides. The last one stands in when
  // none applies, and only a page without variants returns an empty command.
  const ParamVariant* chosen = page.variants.empty() ? nullptr : &page.variants.back();
  for (const ParamVariant& v : page.variants)
    if (Applies(v, fields)) {
      chosen = &v;
      break;
    }
  if (!chosen) return {};
  ByteSet out{chosen->opcode};
  for (const ParamOperand& o : chosen->operands) Put(out, o, fields);
  // A jump whose target was left unchosen keeps the address it was read with;
  // the mark keeps it from being renumbered.
  const auto& ops = chosen->operands;
  const auto target =
      std::find_if(ops.begin(), ops.end(), [](const ParamOperand& o) { return o.source == ParamSource::IndexWord; });
  // Size 3 is the opcode plus one word, so bytes 1 and 2 are the whole target. The opcode still
  // comes from the controls: a kept address can move from 0x57 to 0xD8 with its bytes unchanged.
  // Choosing a row drops both address and mark.
  if (IsRawJumpLine(shown) && target != ops.end() && fields.Selected(target->control) < 0 && out.size() == 3) {
    out[1] = shown[1];
    out[2] = shown[2];
    out.push_back(kRawJumpMark);
  }
  return out;
}

}  // namespace zarq
