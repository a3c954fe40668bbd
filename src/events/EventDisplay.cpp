/*
 * Renders one event command as a line of GBK text. The patterns and fixed texts are converted
 * once, on the first call, and shared from then on. For each command a LineWriter picks the
 * pattern by the first byte, then walks its pieces in order, appending either a literal or the
 * rendering of an operand. Names are looked up in the given AppState at that moment, so the same
 * bytes can read differently after a rename.
 */
#include "events/EventDisplay.h"

#include <array>
#include <cstdio>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "core/GbkCodec.h"
#include "core/HexText.h"
#include "model/AppState.h"
#include "rom/EventBlock.h"
#include "rom/EventOpcodes.h"
#include "rom/NameLists.h"

namespace zarq {
namespace {

// Literal has no row in kRenderNames, because ParsePattern takes it as the sign that a name
// matched nothing. A new rendering needs a row in that table and a case in LineWriter::Put.
enum class Render {
  Literal,
  Dec,
  Hex,
  Person,
  Robot,
  Item,
  Level,
  Word,
  Target,
  Switch,
  Music,
  Address,
  Story,
  Hp,
  Side,
  Shot,
  ShotEnd,
  Priority,
  ExceptOpen,
  ExceptClose,
};

struct RenderName {
  std::string_view name;
  Render render;
};

constexpr RenderName kRenderNames[] = {
    {"dec", Render::Dec},
    {"hex", Render::Hex},
    {"person", Render::Person},
    {"robot", Render::Robot},
    {"item", Render::Item},
    {"level", Render::Level},
    {"word", Render::Word},
    {"target", Render::Target},
    {"switch", Render::Switch},
    {"music", Render::Music},
    {"address", Render::Address},
    {"story", Render::Story},
    {"hp", Render::Hp},
    {"side", Render::Side},
    {"shot", Render::Shot},
    {"shotEnd", Render::ShotEnd},
    {"priority", Render::Priority},
    {"exceptOpen", Render::ExceptOpen},
    {"exceptClose", Render::ExceptClose},
};

struct Piece {
  Render render = Render::Literal;
  int operand = 0;  // position after the opcode
  GbkText text;     // the literal
};
using Pattern = std::vector<Piece>;

// Patterns are UTF-8, where "{" never stands inside a character; the literal
// pieces are turned into GBK once.
Pattern ParsePattern(std::string_view utf8) {
  Pattern pattern;
  std::size_t at = 0;
  while (at < utf8.size()) {
    const std::size_t open = utf8.find('{', at);
    if (open != at) {
      // With no further "{", open is npos and substr cuts the huge count down to what is left, so
      // the tail of the pattern becomes the last literal.
      pattern.push_back({.text = Gbk(utf8.substr(at, open - at))});
      if (open == std::string_view::npos) break;
    }
    const std::size_t close = utf8.find('}', open);
    if (close == std::string_view::npos) throw std::logic_error("unclosed rendering in an event line pattern");
    std::string_view inner = utf8.substr(open + 1, close - open - 1);
    int operand = 0;
    // One trailing digit is the operand position: "{person2}" is Person at operand 2. Without a
    // digit the position stays 0, which B reads as the opcode byte itself. Of two digits only the
    // last is taken, so "{hex12}" looks up "hex1" and throws.
    if (!inner.empty() && inner.back() >= '0' && inner.back() <= '9') {
      operand = inner.back() - '0';
      inner.remove_suffix(1);
    }
    Piece piece;
    piece.operand = operand;
    for (const RenderName& r : kRenderNames)
      if (r.name == inner) piece.render = r.render;
    if (piece.render == Render::Literal) throw std::logic_error("unknown rendering in an event line pattern");
    pattern.push_back(std::move(piece));
    at = close + 1;
  }
  return pattern;
}

// The fixed texts of the renderings, in GBK.
struct Texts {
  GbkText empty = Gbk("空事件");
  GbkText unknown = Gbk("未知数据");
  GbkText turnSwitch = Gbk("回合开关");
  GbkText stageSwitch = Gbk("关卡开关");
  GbkText globalSwitch = Gbk("全局开关");
  GbkText unhurt = Gbk("未受伤");
  GbkText atLeast = Gbk("不少于");
  GbkText own = Gbk("我方");
  GbkText enemy = Gbk("敌方");
  // shot and shotEnd are both indexed by ShotForm and must stay in step: operand 0x20 gives form
  // 2, so "被 " opens the phrase and " 击落了(被动)？" closes it.
  std::array<GbkText, 4> shot = {Gbk("攻击了 "), Gbk("击落了 "), Gbk("被 "), Gbk("攻击 ")};
  std::array<GbkText, 4> shotEnd = {Gbk(" (主动)？"), Gbk(" (主动)？"), Gbk(" 击落了(被动)？"), Gbk(" (未知数据)？")};
  // The operand byte is the index here, not a bit mask: 3 fills only the third part, while 4 fills
  // the first two. Reordering the texts would change what a stored byte shows.
  std::array<GbkText, 8> priority = {Gbk("无，无，无"),
                                     Gbk("防御低，无，无"),
                                     Gbk("无，自己所受伤害低，无"),
                                     Gbk("无，无，移动选人"),
                                     Gbk("防御低，自己所受伤害低，无"),
                                     Gbk("防御低，无，移动选人"),
                                     Gbk("无，自己所受伤害低，移动选人"),
                                     Gbk("防御低，自己所受伤害低，移动选人")};
  GbkText exceptOpen = Gbk("（除");
  GbkText exceptClose = Gbk(" 外）");
  std::array<Pattern, 256> patterns;

  Texts() {
    // The counter is an int because a one-byte counter would wrap from 255 to 0 and never end the
    // loop. Opcodes without a line keep an empty Pattern, which Line() tests for.
    for (int op = 0; op < 256; ++op)
      if (const char* line = EventLinePattern(static_cast<std::uint8_t>(op))) patterns[op] = ParsePattern(line);
  }
};

const Texts& DisplayTexts() {
  // Built on the first call. If a pattern throws while parsing, the static stays unbuilt and the
  // next call tries again.
  static const Texts texts;
  return texts;
}

// Code k belongs to segment k + 1 of StoryDialogues. The codes have gaps, so 0x06 is segment 3 and
// cannot be computed from the byte.
constexpr std::uint8_t kStorySegmentCodes[DialogueSet::kStorySegments] = {0x02, 0x03, 0x06, 0x08, 0x09,
                                                                          0x0A, 0x0B, 0x0C, 0x0D};

// Lives for one line only: it keeps references to the caller's state and command, and Line() moves
// the collected text out.
class LineWriter {
 public:
  LineWriter(const AppState& state, const ByteSet& command) : state_(state), command_(command), t_(DisplayTexts()) {}

  GbkText Line() {
    if (command_.empty()) return t_.empty;
    // The first byte cannot exceed 255, so it always fits the table of 256 patterns. The empty
    // command has to be handled before this read.
    const Pattern& pattern = t_.patterns[command_[0]];
    if (pattern.empty()) return ToHexText(command_[0]) + "*";
    for (const Piece& piece : pattern) Put(piece);
    return std::move(out_);
  }

 private:
  // Operand byte k after the opcode; 0 past the stored bytes.
  int B(int k) const { return k >= 0 && static_cast<std::size_t>(k) < command_.size() ? command_[k] : 0; }

  void Dec(int value) { out_ += std::to_string(value); }
  void Hex(int b) { out_ += ToHexText(b); }
  void Name(int b, const auto& table) {
    // These tables count from 1. With 5 entries, byte 5 still gives a name, while 0 and 6 show as
    // hex digits.
    if (b == 0 || b > table.size()) return Hex(b);
    out_ += table[b].Name;
  }

  void Story(int segmentCode, int number) {
    const Array1<Array1<GbkText>>& story = state_.DialogueStore.StoryDialogues;
    for (int k = 0; k < DialogueSet::kStorySegments; ++k) {
      if (kStorySegmentCodes[k] != segmentCode) continue;
      // Both lookups shift from 0-based to 1-based: code 0x06 with number 0 reads
      // StoryDialogues[3][1]. A known code without such a text leaves the loop and ends at the
      // unknown text, as an unlisted code does.
      if (story.has(k + 1) && story[k + 1].has(number + 1)) {
        out_ += story[k + 1][number + 1];
        return;
      }
      break;
    }
    out_ += t_.unknown;
  }

  void Switch(int b) {
    // From 0x80 up only the low five bits are shown, plus one, so 0x85 and 0xA5 both read as
    // global switch 6. Below that the low four bits decide: 0x03 is turn switch 4 and 0x0A is
    // stage switch 3.
    if (b >= 0x80) {
      out_ += t_.globalSwitch;
      return Dec(b % 32 + 1);
    }
    const int m = b % 16;
    out_ += m <= 7 ? t_.turnSwitch : t_.stageSwitch;
    Dec(m <= 7 ? m + 1 : m - 7);
  }

  void Target() {
    // The low byte comes first: operand bytes 34 12 give 0x1234. Two bytes cannot exceed 0xFFFF,
    // so "0x", four digits and the terminator fit the buffer below.
    const int operand = B(1) | B(2) << 8;
    if (IsRawJumpLine(command_)) {
      char text[8];
      std::snprintf(text, sizeof text, "0x%04X", operand);
      out_ += text;
      return;
    }
    std::string digits = std::to_string(operand);
    out_ += PadHexText(digits);
  }

  void Put(const Piece& piece) {
    const int b = B(piece.operand);
    switch (piece.render) {
      case Render::Literal: out_ += piece.text; break;
      case Render::Dec: Dec(b); break;
      case Render::Hex: Hex(b); break;
      case Render::Person: Name(b, state_.Persons); break;
      case Render::Robot: Name(b, state_.Robots); break;
      case Render::Item:
        // Unlike persons and robots, item bytes count from 0: byte 0 is the first item, and a byte
        // equal to the table's size is already outside it.
        if (b < state_.Items.size())
          out_ += state_.Items[b + 1].Name;
        else
          Hex(b);
        break;
      case Render::Level: Dec(b + 1); break;
      case Render::Word: Dec(b | B(piece.operand + 1) << 8); break;
      case Render::Target: Target(); break;
      case Render::Switch: Switch(b); break;
      case Render::Music:
        if (const auto name = MusicNameForCode(state_.MusicNames, b))
          out_ += *name;
        else
          Hex(b);
        break;
      case Render::Address: {
        char text[8];
        // The sum stays within four hex digits for each byte value: 0x01 shows 7530 and 0xFF shows
        // 762E.
        std::snprintf(text, sizeof text, "%04X", 0x752F + b);
        out_ += text;
        break;
      }
      case Render::Story: Story(b, B(piece.operand + 1)); break;
      case Render::Hp:
        if (b == 0) {
          out_ += t_.unhurt;
        } else {
          out_ += t_.atLeast;
          Dec(b);
          out_ += "HP";
        }
        break;
      case Render::Side:
        // The two side bytes are tested before the person lookup, so they show as sides even if
        // the person table is long enough to hold those numbers.
        if (b == 0xFD)
          out_ += t_.own;
        else if (b == 0xFE)
          out_ += t_.enemy;
        else
          Name(b, state_.Persons);
        break;
      case Render::Shot: out_ += t_.shot[ShotForm(b)]; break;
      case Render::ShotEnd: out_ += t_.shotEnd[ShotForm(b)]; break;
      case Render::Priority: out_ += b < 8 ? t_.priority[b] : t_.unknown; break;
      case Render::ExceptOpen: out_ += (b == 1 ? " " : "") + t_.exceptOpen; break;
      case Render::ExceptClose: out_ += t_.exceptClose + (b >= 3 ? " " : ""); break;
    }
  }

  // 00 attacked, 10 shot down, 20 was shot down, anything else unknown.
  static int ShotForm(int b) { return b == 0x00 ? 0 : b == 0x10 ? 1 : b == 0x20 ? 2 : 3; }

  const AppState& state_;
  const ByteSet& command_;
  const Texts& t_;
  GbkText out_;
};

}  // namespace

GbkText DecodeEventCommandStd(const AppState& state, const ByteSet& command) {
  return LineWriter(state, command).Line();
}

}  // namespace zarq
