/*
 * Packs the dialogue texts into banks 6 to 11, one bank for each Save function. Story and system
 * blocks are pointer tables with the texts behind their slots; battle blocks put the texts first
 * and the table after them, because an entry can have several variants. The blocks of a bank
 * follow each other at one running cursor, so their order is the layout. A text that is untouched
 * since loading goes back as the bytes it was read from, and others are encoded again.
 */
#include "packing/DialoguePackers.h"

#include <span>
#include <string>

#include "core/Bytes.h"
#include "model/AppState.h"
#include "packing/BankPacker.h"
#include "packing/DialogueMarkup.h"
#include "text/GameText.h"

namespace zarq {
namespace {

constexpr char kUnit[] = "条后面数据";
constexpr int kFirstTable = 0x8010;
constexpr int kFontStart = 0x8F00;         // banks 10 and 11: the file's font regions replace what follows
constexpr std::size_t kMaxVariants = 255;  // the count is one byte

using Encoder = ByteSet (*)(const CharCodeMap&, const GbkText&);

// Without it an empty table's first slot would be the next table's, and the
// reader would find that table's entries here too.
void MarkEmptyTable(BankPacker& bank, int limit, const Overflow& why) { bank.Append({0, 0}, limit, why, 1); }

ByteSet TextEntry(const AppState& s, Encoder encode, const Array1<DialogueSource>& sources, int i,
                  const GbkText& text) {
  // Kept bytes serve only when they are exactly one string, as a slot here points to a single
  // text; with none or several the text is encoded.
  const auto* kept = UntouchedBytes(sources, i, text);
  return kept && kept->size() == 1 ? kept->front() : encode(s.FontTable, text);
}

void PackStory(BankPacker& bank, const AppState& s, TableAt at, int limit, const Array1<GbkText>& texts,
               const Array1<DialogueSource>& sources, Encoder encode, const Overflow& why) {
  // maxRecords 0 lifts the default bound of 255 records. Equal texts share one copy, since `share`
  // is left on.
  bank.Table({.at = at, .limit = limit, .maxRecords = 0, .overflow = why}, texts.size(),
             [&](int i) { return TextEntry(s, encode, sources, i, texts[i]); });
  if (texts.empty()) MarkEmptyTable(bank, limit, why);
}

// An entry without a piece is written as one empty variant, unless it was
// read so (an F8 record without pointers) and is untouched.
std::vector<ByteSet> BattleVariants(const AppState& s, const Array1<DialogueSource>& sources, int i,
                                    const GbkText& text) {
  if (const auto* kept = UntouchedBytes(sources, i, text)) return *kept;
  std::vector<GbkText> pieces = SplitDialogueVariants(text);
  if (pieces.empty()) pieces.emplace_back();
  std::vector<ByteSet> variants;
  for (const GbkText& piece : pieces) variants.push_back(EncodeGameText(s.FontTable, piece));
  return variants;
}

struct EntryHead {
  bool record = false;  // written behind the table; else the slot's word itself
  ByteSet bytes;
};

EntryHead MakeHead(int entry, const std::vector<ByteSet>& variants, const ByteSet& pointers) {
  if (variants.size() != 1) {
    // Three variants give F8 03 and three pointers, eight bytes in all; an entry kept without
    // variants gives F8 00.
    EntryHead head{true, {0xF8, static_cast<std::uint8_t>(variants.size())}};
    head.bytes.insert(head.bytes.end(), pointers.begin(), pointers.end());
    return head;
  }
  // A text that begins with a record mark would be read as a record.
  const ByteSet& text = variants.front();
  // Entry 1 gets a record whatever its text is. Being the first one added, it lands right behind
  // the last slot, so slot 1 always holds the address where the slots end: T + 20 for ten entries.
  if (entry == 1 || (!text.empty() && (text[0] == 0xF7 || text[0] == 0xF8)))
    return {true, {0xF7, pointers[0], pointers[1]}};
  return {false, pointers};
}

void PackBattle(BankPacker& bank, const AppState& s, int array, int header, const std::string& name) {
  const Array1<GbkText>& texts = s.DialogueStore.BattleDialogues[array];
  const Array1<DialogueSource>& sources = s.DialogueStore.BattleSources[array];
  const Overflow textWhy = Overflow::Numbered(name, kUnit);
  const Overflow recordWhy = Overflow::Numbered(name + "指针", kUnit);

  EntryPool stored;  // every text of the block once
  // Collected first because the table starts behind the last text, and its slots can be filled
  // only once that place is known.
  std::vector<EntryHead> heads;
  for (int i = 1; i <= texts.size(); ++i) {
    const std::vector<ByteSet> variants = BattleVariants(s, sources, i, texts[i]);
    // Tested before MakeHead casts the count to a byte, where 256 would become 0.
    if (variants.size() > kMaxVariants) BankPacker::Refuse(recordWhy, i);
    ByteSet pointers;
    for (const ByteSet& variant : variants)
      AppendWord(pointers, bank.Place(stored, variant, RomBank::kEnd, textWhy, i));
    heads.push_back(MakeHead(i, variants, pointers));
  }

  // Sharing is off, so each record is written for its own entry even if another has the same
  // bytes. The header word receives this table's address, not that of the texts in front of it.
  PointerTable table = bank.BeginTable(
      {.at = TableAt::Chained(header), .share = false, .maxRecords = 0, .overflow = recordWhy}, texts.size());
  for (const EntryHead& head : heads) {
    // A record is stored and its slot points to it; otherwise the slot points straight at the
    // text. The two bytes are low byte first: 34 92 becomes 0x9234.
    if (head.record)
      table.Add(head.bytes);
    else
      table.AddPointer(head.bytes, head.bytes[0] | head.bytes[1] << 8);
  }
  table.End();
  if (texts.empty()) MarkEmptyTable(bank, RomBank::kEnd, recordWhy);
}

struct DialogueBlock {
  bool battle;
  int array;  // of BattleDialogues or StoryDialogues
  int header;
  const char* name;
};

constexpr DialogueBlock kBank6[] = {
    {true, 1, 0x8000, "战斗对话00"},
    {true, 2, 0x8002, "战斗对话01"},
    {false, 1, 0x8004, "剧情对话02"},
    {false, 2, 0x8006, "剧情对话03"},
};
constexpr DialogueBlock kBank7[] = {
    {true, 3, 0x8000, "战斗对话04"},
    {true, 4, 0x8002, "战斗对话05"},
    {false, 3, 0x8004, "剧情对话06"},
    {true, 5, 0x8006, "战斗对话07"},
};

int PackDialogueBank(AppState& s, int bankNumber, std::span<const DialogueBlock> blocks) {
  return RunPacker([&] {
    // One working copy serves all blocks, so a refusal in the last block also discards the ones
    // before it.
    BankPacker bank(s.RomBanks[bankNumber]);
    // The cursor would otherwise start at the bank's first byte, and the first block would lie
    // over the header words.
    bank.SetCursor(kFirstTable);
    for (const DialogueBlock& b : blocks) {
      if (b.battle)
        PackBattle(bank, s, b.array, b.header, b.name);
      else
        PackStory(bank, s, TableAt::Chained(b.header), RomBank::kEnd, s.DialogueStore.StoryDialogues[b.array],
                  s.DialogueStore.StorySources[b.array], EncodeGameText, Overflow::Numbered(b.name, kUnit));
    }
    bank.Fill(FillEnd::ElementEnd);
    bank.Commit();
  });
}

struct SegmentBank {
  int bank;
  int array;  // of StoryDialogues
  const char* name;
  // Bounds both the texts and the clearing, so with FillEnd::Limit the bytes from here on stay as
  // they are: in bank 9 the last one cleared is 0xB0FF.
  int limit;
  FillEnd fill;
};

constexpr SegmentBank kSegment08{8, 4, "剧情对话段08", RomBank::kEnd, FillEnd::ElementEnd};
constexpr SegmentBank kSegment09{9, 5, "剧情对话段09", 0xB100, FillEnd::Limit};
constexpr SegmentBank kSegment0A{10, 6, "剧情对话段0A", kFontStart, FillEnd::Limit};
constexpr SegmentBank kSegment0B{11, 7, "剧情对话段0B", kFontStart, FillEnd::Limit};

// The segment's table at $8010, whatever the header word held.
void PackSegment(BankPacker& bank, const AppState& s, const SegmentBank& segment) {
  // Has to come before PackStory, which reads the table's address back from this word.
  bank.PutWordFixed(0x8000, kFirstTable);
  PackStory(bank, s, TableAt::Header(0x8000), segment.limit, s.DialogueStore.StoryDialogues[segment.array],
            s.DialogueStore.StorySources[segment.array], EncodeGameText, Overflow::Numbered(segment.name, kUnit));
}

int PackSegmentBank(AppState& s, const SegmentBank& segment) {
  return RunPacker([&] {
    BankPacker bank(s.RomBanks[segment.bank]);
    PackSegment(bank, s, segment);
    bank.Fill(segment.fill, segment.limit);
    bank.Commit();
  });
}

}  // namespace

std::vector<GbkText> SplitDialogueVariants(const GbkText& text) {
  std::vector<GbkText> pieces;
  std::size_t start = 0;
  for (std::size_t i = 0; i < text.size();) {
    // "A++B" gives A and B, "++A" an empty piece and A, "A++" only A, and an empty text no piece
    // at all. Of three plus signs the first two are the mark and the third belongs to the next
    // piece.
    if (text.compare(i, 2, "++") == 0) {
      pieces.push_back(text.substr(start, i - start));
      i += 2;
      start = i;
    } else {
      // A two-byte character is passed as a whole, so the mark is looked for only where a
      // character starts.
      i += static_cast<unsigned char>(text[i]) >= 0x80 ? 2 : 1;
    }
  }
  if (start < text.size()) pieces.push_back(text.substr(start));
  return pieces;
}

int SaveDialogues00To03(AppState& state) { return PackDialogueBank(state, 6, kBank6); }
int SaveDialogues04To07(AppState& state) { return PackDialogueBank(state, 7, kBank7); }
int SaveStorySegment08(AppState& state) { return PackSegmentBank(state, kSegment08); }
int SaveStorySegment09(AppState& state) { return PackSegmentBank(state, kSegment09); }
int SaveStorySegment0A(AppState& state) { return PackSegmentBank(state, kSegment0A); }

int SaveStory0BAndSystem0F(AppState& state) {
  return RunPacker([&] {
    BankPacker bank(state.RomBanks[11]);
    // Leaves the cursor behind the segment's last text, and the system table begins there. Both
    // tables share the room below kFontStart, so a longer segment leaves less for the system
    // texts.
    PackSegment(bank, state, kSegment0B);
    PackStory(bank, state, TableAt::Chained(0x8002), kFontStart, state.DialogueStore.SystemDialogues,
              state.DialogueStore.SystemSources, EncodeDialogueMarkup, Overflow::Numbered("系统对话0F", kUnit));
    bank.Fill(FillEnd::Limit, kFontStart);
    bank.Commit();
  });
}

}  // namespace zarq
