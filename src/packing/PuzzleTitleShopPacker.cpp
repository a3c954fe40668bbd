/*
 * Lays the editor's robots, stages, items, shops and persons back into their ROM tables, one bank
 * at a time, each with its own BankPacker and its own Commit. In bank 5 the tables share a cursor
 * that starts in the far region for titles and descriptions, jumps back to the prices and shops,
 * and ends in the far region again. Since tables are placed by where earlier ones ended and by
 * operands patched on the way, the calls there must keep their order.
 */
#include "packing/PuzzleTitleShopPacker.h"

#include <array>
#include <string>

#include "core/Bytes.h"
#include "model/AppState.h"
#include "packing/BankPacker.h"
#include "packing/PuzzleEncoder.h"
#include "packing/SpriteEncoder.h"
#include "rom/Stages.h"
#include "text/GameText.h"

namespace zarq {
namespace {

// Bank 5 places.
constexpr int kTitleTable = 0xA101;  // 32 title pointers
constexpr int kTitleData = 0xAA5B;   // where the far region starts
constexpr int kItemDescriptionTable = 0xA141;
constexpr int kItemPriceOperand = 0x969A;
constexpr int kShopTableOperand = 0x962A;  // and the high byte's at $962F
constexpr int kShopNearBound = 0x978A;
constexpr int kStageShopTable = 0x987E;
constexpr int kFragmentTableWord = 0x8002;
constexpr int kFragmentNearBound = 0xA0C1;
constexpr int kTitleBankTable = 0x9554;  // room for 26 stages
constexpr int kTitleBanksNearStages = 26;
constexpr int kItemCount = 24;
constexpr int kTitleTableSlots = (kItemDescriptionTable - kTitleTable) / 2;  // 32

Overflow PuzzleOverflow() { return Overflow::Numbered("机体拼图代码", "个机体后面的数据"); }
Overflow TitleOverflow() { return Overflow::Numbered("关卡标题", "关后面的数据"); }
Overflow ItemOverflow() { return Overflow::Numbered("道具说明文字", "条后面数据"); }
Overflow ShopOverflow() { return Overflow::Numbered("商店道具", "条后面的数据"); }
Overflow StageShopOverflow() { return Overflow::Numbered("关卡商店", "关后面的数据"); }
Overflow FragmentOverflow() { return Overflow::Numbered("机体碎片代码", "个机体后面的数据"); }
Overflow TransformOverflow() {
  return Overflow::Fixed("保存人物变形对话:空间不足!\r\n错误原因:当前保存字节超出最大长度！！！");
}

void Append(ByteSet& to, const ByteSet& bytes) { to.insert(to.end(), bytes.begin(), bytes.end()); }

// Cuts a longer list and pads a shorter one with zeros, so that a reader with a fixed stride finds
// the next field where it expects it.
ByteSet Sized(ByteSet bytes, int size) {
  bytes.resize(static_cast<std::size_t>(size), 0);
  return bytes;
}

// Top and bottom tile pairs of each decimal digit of the stage number.
constexpr std::array<std::array<std::uint8_t, 4>, 10> kDigitTiles = {{
    {0x01, 0x02, 0x03, 0x04},
    {0x05, 0x06, 0x07, 0x08},
    {0x09, 0x02, 0x0A, 0x0B},
    {0x0C, 0x0D, 0x0E, 0x0F},
    {0x10, 0x11, 0x12, 0x13},
    {0x14, 0x15, 0x16, 0x04},
    {0x17, 0x18, 0x03, 0x04},
    {0x19, 0x1A, 0x1B, 0x1C},
    {0x1D, 0x1E, 0x1F, 0x0F},
    {0x01, 0x02, 0x20, 0x21},
}};

// Writes the top halves of the digits first and the bottom halves after them, with fixed tiles
// around each row. Stage 12 gives 22 23 05 06 09 02 26 27, then 24 25 07 08 0A 0B 28 29. A stage
// outside 1 to kMaxStages is drawn as 1.
ByteSet StageNumberTiles(int stage) {
  const std::string digits = std::to_string(stage >= 1 && stage <= kMaxStages ? stage : 1);
  ByteSet out = {0x22, 0x23};
  for (const char d : digits) Append(out, {kDigitTiles[d - '0'][0], kDigitTiles[d - '0'][1]});
  Append(out, {0x26, 0x27, 0x24, 0x25});
  for (const char d : digits) Append(out, {kDigitTiles[d - '0'][2], kDigitTiles[d - '0'][3]});
  Append(out, {0x28, 0x29});
  return out;
}

ByteSet PuzzleEntry(const RobotRecord& robot) { return BuildPuzzleCode(robot.PuzzleCode, robot.Picture.Kind); }
ByteSet FragmentEntry(const RobotRecord& robot) { return BuildRobotSpriteData(robot.FragmentCode, robot.Picture.Kind); }

// Bank 12 first: bank 4 is told the table lives there only once it does.
void PackPuzzleCodes(AppState& s) {
  BankPacker bank(s.RomBanks[12]);
  // Set before the table is built, because the table finds its place through this header word.
  bank.PutWordFixed(0x8012, 0xADC0);
  bank.Table({.at = TableAt::Header(0x8012), .slot0 = Slot0::Kept, .overflow = PuzzleOverflow()}, s.Robots.size(),
             [&](int i) { return PuzzleEntry(s.Robots[i]); });
  bank.Fill(FillEnd::ElementEnd);
  bank.Commit();

  BankPacker marker(s.RomBanks[4]);
  marker.PutFixed(0x8006, {0xFF, 0xFF});
  marker.Commit();
}

void PackBank15(AppState& s) {
  BankPacker bank(s.RomBanks[15]);
  bank.PutFixed(0xB424, {0xC9});
  bank.Commit();
}

void PackBank5(AppState& s) {
  BankPacker bank(s.RomBanks[5]);
  const Array1<StageRecord>& stages = s.Stages;
  const int n = stages.size();

  bank.PutWordFixed(kTitleTable, kTitleData);  // also when there are no stages
  bank.SetCursor(kTitleData);
  bank.Table({.at = TableAt::Fixed(kTitleTable),
              .entries = EntriesAt::Cursor,
              .maxRecords = kTitleTableSlots,
              .overflow = TitleOverflow()},
             n, [&](int i) { return StageTitleEntry(i, stages[i].Title); });

  // Used for items the list lacks, so descriptions and prices still fill all 24 slots and keep
  // their fixed numbering.
  const ItemRecord noItem;
  auto item = [&](int i) -> const ItemRecord& { return s.Items.has(i) ? s.Items[i] : noItem; };
  bank.Table({.at = TableAt::Fixed(kItemDescriptionTable),
              .entries = EntriesAt::Cursor,
              .maxRecords = kItemCount,
              .overflow = ItemOverflow()},
             kItemCount, [&](int i) {
               const ItemRecord& it = item(i);
               return EncodeGameText(s.FontTable, it.Description, UntouchedBytes(it.DescriptionSource, it.Description));
             });
  // Keeps the end of the description texts for the dialogue further down, since the cursor now
  // leaves for the prices.
  bank.SetFarCursor(bank.Cursor());

  // Prices: a fixed-stride array at the operand's address; the shop table
  // follows it, found by the game through two more operands.
  bank.SetCursor(bank.ReadAddress(kItemPriceOperand, ShopOverflow()));
  // 24 prices of two bytes make 48, so the two operands get the array's start plus 48 and plus 49,
  // the low and high byte of the first shop slot. The shop table below takes its address from the
  // first of them and so has to come after this array.
  const int priceBytes = 2 * kItemCount;
  bank.Array({.stride = 2,
              .patches = {{kShopTableOperand, priceBytes}, {kShopTableOperand + 5, priceBytes + 1}},
              .overflow = ShopOverflow()},
             kItemCount, [&](int i) { return WordBytes(item(i).Price); });
  // Its slots must end where its near region does, clear of the stage shops.
  bank.Table({.at = TableAt::Header(kShopTableOperand),
              .maxRecords = kShopCount,
              .nearBound = kShopNearBound,
              .slotBound = kShopNearBound,
              .overflow = ShopOverflow()},
             kShopCount, [&](int i) { return s.ShopItems.has(i) ? s.ShopItems[i] : DefaultShopRecord(); });

  // Stage shops and the fragment slots stay below the title pointers.
  bank.Table({.at = TableAt::Fixed(kStageShopTable),
              .limit = kTitleTable,
              .maxRecords = kMaxStages,
              .overflow = StageShopOverflow()},
             n, [&](int i) { return StageShopEntry(stages[i]); });
  bank.Table({.at = TableAt::Chained(kFragmentTableWord),
              .slot0 = Slot0::Kept,
              .nearBound = kFragmentNearBound,
              .slotBound = kTitleTable,
              .overflow = FragmentOverflow()},
             s.Robots.size(), [&](int i) { return FragmentEntry(s.Robots[i]); });

  // The far region: the transformation dialogue, then (with many stages) the title banks.
  bank.SetCursor(bank.FarCursor());
  // The four operands address the first four bytes of the dialogue data, so they are set while the
  // cursor still stands at its start.
  bank.ApplyPatches({{0x897C, 0}, {0x898B, 1}, {0x8990, 2}, {0x89A4, 3}}, bank.Cursor());
  bank.Append(TransformDialogueData(s.Persons), RomBank::kEnd, TransformOverflow(), 1);
  const int far = bank.Cursor();

  // 26 stages of three bytes fill 78 bytes, 9554 to 95A1; a 27th would run past that room, so the
  // whole array then goes behind the dialogue.
  const bool near = n <= kTitleBanksNearStages;
  bank.SetCursor(near ? kTitleBankTable : far);
  bank.Array({.stride = 3, .patches = {{0x952F, 0}, {0x9535, 1}, {0x953B, 2}}, .overflow = TitleOverflow()}, n,
             [&](int i) { return Sized(stages[i].Title.Banks, 3); });
  // Puts the cursor behind the last far data before the fill. Left behind the near array, it would
  // make the fill run over the tables from there to the bank's end.
  bank.SetCursor(near ? far : bank.Cursor());
  bank.Fill(FillEnd::Limit, RomBank::kEnd);
  bank.Commit();
}

}  // namespace

ByteSet StageTitleEntry(int stage, const StageTitlePicture& title) {
  ByteSet entry = stage <= 8 ? ByteSet{0xFE, 0x2A, 0x0D, 0x06} : ByteSet{0xFE, 0x2A, 0x0C, 0x08};
  Append(entry, StageNumberTiles(stage));
  entry.push_back(0xFE);
  Append(entry, Sized(title.Position, 3));
  // Tile 41 goes out as 41, while tile FE becomes F9 00 FE, so a marker value inside the picture
  // is not taken for a command.
  for (const std::uint8_t code : title.Code) {
    // F9 starts a run of ascending tiles and FE, FF end the record: such a
    // tile is written as a run of one.
    if (code == 0xF9 || code >= 0xFE) Append(entry, {0xF9, 0x00});
    entry.push_back(code);
  }
  entry.push_back(0xFF);
  return entry;
}

ByteSet StageShopEntry(const StageRecord& stage) {
  ByteSet entry;
  for (const MapEvent& event : stage.MapEvents)
    if (event != NoMapEventRecord()) Append(entry, event);
  entry.push_back(0xFF);
  return entry;
}

ByteSet TransformDialogueData(const Array1<PersonRecord>& persons) {
  ByteSet data;
  for (const PersonRecord& person : persons) Append(data, person.Dialogue.TransformDialogue);
  // Parentheses make this five bytes of FF; braces would make the two bytes 05 FF.
  Append(data, ByteSet(5, 0xFF));
  return data;
}

int SavePuzzleTitlesShops(AppState& state) {
  return RunPacker([&] {
    // 15 is the highest bank touched, so this test covers the other three as well, and it stands
    // first so that a short bank list is refused before anything is stored.
    if (state.RomBanks.size() < 15) BankPacker::Refuse(PuzzleOverflow(), 1);
    PackPuzzleCodes(state);
    PackBank15(state);
    PackBank5(state);
  });
}

}  // namespace zarq
