#include "text/DialogueReader.h"

#include <array>
#include <optional>

#include "core/Helpers.h"
#include "model/AppState.h"
#include "rom/CodeTextCache.h"
#include "text/GameText.h"

namespace zarq {
namespace {

enum class Stop {
  Zero,        // a zero slot word
  From8F00,    // also any slot word from $8F00 on (the font lies above)
  NextHeader,  // also any slot word not below the table of the next block
};

struct Block {
  int bank;
  int header;  // the word holding the table address
  Stop stop;
  DialogueKind kind;
  int array;  // story or battle array; unused for the system dialogue
};

// In the order they are read.
constexpr std::array<Block, 13> kBlocks{{
    {6, 0x8004, Stop::Zero, DialogueKind::Story, 1},         // 02
    {6, 0x8006, Stop::Zero, DialogueKind::Story, 2},         // 03
    {7, 0x8004, Stop::Zero, DialogueKind::Story, 3},         // 06
    {8, 0x8000, Stop::Zero, DialogueKind::Story, 4},         // 08
    {9, 0x8000, Stop::Zero, DialogueKind::Story, 5},         // 09
    {10, 0x8000, Stop::From8F00, DialogueKind::Story, 6},    // 0A
    {11, 0x8000, Stop::From8F00, DialogueKind::Story, 7},    // 0B
    {11, 0x8002, Stop::Zero, DialogueKind::System, 0},       // 0F
    {6, 0x8000, Stop::NextHeader, DialogueKind::Battle, 1},  // 00
    {6, 0x8002, Stop::NextHeader, DialogueKind::Battle, 2},  // 01
    {7, 0x8000, Stop::NextHeader, DialogueKind::Battle, 3},  // 04
    {7, 0x8002, Stop::NextHeader, DialogueKind::Battle, 4},  // 05
    {7, 0x8006, Stop::Zero, DialogueKind::Battle, 5},        // 07
}};

int WordAt(const RomBank& bank, int address) { return BankPointer(bank.Get(address), bank.Get(address + 1)); }

// Story and system entries are one text; a battle entry is read by its first
// byte: F7 and one text pointer, F8 with a count and that many pointers, or
// else the text itself. Each variant is followed by "++"; a zero pointer ends
// the variants.
DialogueSource ReadEntry(CodeTextCache& codes, const RomBank& bank, int at, DialogueKind kind) {
  DialogueSource entry;
  const auto read = [&](int pointer) {
    if (pointer == 0) return false;
    DecodedText variant = DecodeGameText(codes, bank, pointer, kind);
    if (kind == DialogueKind::Battle) {
      entry.text += variant.text;
      entry.text += "++";
    } else {
      entry.text = std::move(variant.text);
    }
    entry.variants.push_back(std::move(variant.bytes));
    return true;
  };
  if (kind == DialogueKind::Battle && bank.Get(at) == 0xF7) {
    read(WordAt(bank, at + 1));
  } else if (kind == DialogueKind::Battle && bank.Get(at) == 0xF8) {
    const int count = bank.Get(at + 1);
    entry.variants.reserve(static_cast<std::size_t>(count));
    for (int k = 0; k < count; ++k)
      if (!read(WordAt(bank, at + 2 + 2 * k))) break;
  } else {
    read(at);
  }
  return entry;
}

// The table holds no count: it ends where the text of its first slot begins,
// or earlier at a slot word that ends the block.
Array1<DialogueSource> ReadBlock(CodeTextCache& codes, const RomBank& bank, const Block& block) {
  Array1<DialogueSource> entries;
  const int table = WordAt(bank, block.header);
  if (table == 0) return entries;
  const int last = WordAt(bank, table) - 2;
  const int nextTable = WordAt(bank, block.header + 2);
  if (last >= table) entries.vector().reserve(static_cast<std::size_t>((last - table) / 2 + 1));
  for (int slot = table; slot <= last; slot += 2) {
    const int at = WordAt(bank, slot);
    if (at == 0) break;
    if (block.stop == Stop::From8F00 && at > 0x8EFF) break;
    if (block.stop == Stop::NextHeader && at >= nextTable) break;
    entries.append(ReadEntry(codes, bank, at, block.kind));
  }
  return entries;
}

Array1<GbkText> Texts(const Array1<DialogueSource>& entries) {
  Array1<GbkText> texts;
  texts.vector().reserve(entries.vector().size());
  for (const DialogueSource& entry : entries) texts.append(entry.text);
  return texts;
}

}  // namespace

namespace {

constexpr int kFirstTextBank = 6, kLastTextBank = 11;

// The last decoding of this thread: the banks it read, the font codes it
// looked up and what it made of them. Both 数据库 and 事件编辑 decode every
// text at each opening; on unchanged banks and font the same bytes give the
// same texts, so the decoding is not done again.
struct LastDecoding {
  std::array<RomBank, kLastTextBank - kFirstTextBank + 1> banks;
  // Its font reference is the one decoded with; later it is only asked SameAnswers.
  std::optional<CodeTextCache> codes;
  DialogueSet store;
};

const RomBank& TextBank(const AppState& state, int bank) {
  static const RomBank empty;
  // Without an opened image every block reads as empty.
  return state.RomBanks.has(bank) ? state.RomBanks[bank] : empty;
}

bool SameInputs(const LastDecoding& last, const AppState& state) {
  if (!last.codes) return false;
  for (int b = kFirstTextBank; b <= kLastTextBank; ++b)
    if (!(last.banks[b - kFirstTextBank] == TextBank(state, b))) return false;
  return last.codes->SameAnswers(state.FontTable);
}

DialogueSet DecodeTexts(const AppState& state, CodeTextCache& codes) {
  // Every array starts empty; segments 0C and 0D have no block and stay so.
  DialogueSet store;
  for (auto& texts : store.StoryDialogues) texts.clear();
  for (auto& texts : store.BattleDialogues) texts.clear();
  store.SystemDialogues.clear();
  for (const Block& block : kBlocks) {
    const RomBank& bank = TextBank(state, block.bank);
    Array1<DialogueSource> entries = ReadBlock(codes, bank, block);
    switch (block.kind) {
      case DialogueKind::Story:
        store.StoryDialogues[block.array] = Texts(entries);
        store.StorySources[block.array] = std::move(entries);
        break;
      case DialogueKind::Battle:
        store.BattleDialogues[block.array] = Texts(entries);
        store.BattleSources[block.array] = std::move(entries);
        break;
      case DialogueKind::System:
        store.SystemDialogues = Texts(entries);
        store.SystemSources = std::move(entries);
        break;
    }
  }
  return store;
}

}  // namespace

void LoadTexts16(AppState& state) {
  thread_local LastDecoding last;
  if (!SameInputs(last, state)) {
    for (int b = kFirstTextBank; b <= kLastTextBank; ++b) last.banks[b - kFirstTextBank] = TextBank(state, b);
    last.codes.emplace(state.FontTable);
    last.store = DecodeTexts(state, *last.codes);
  }
  // Texts edited since and not packed are replaced, as a new decoding would.
  if (!(state.DialogueStore == last.store)) state.DialogueStore = last.store;
}

}  // namespace zarq
