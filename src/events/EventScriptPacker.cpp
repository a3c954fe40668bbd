/*
 * Packs the seven event categories into one bank and the persuasion records into another.
 * SaveStageEvents16 runs the categories in ascending order on a single packer, because each table
 * after the first is chained to what was packed before it. The commits come last, after both banks
 * have been laid out completely.
 */
#include "events/EventScriptPacker.h"

#include "events/EventScriptFormat.h"
#include "model/AppState.h"
#include "packing/BankPacker.h"
#include "rom/Events.h"

namespace zarq {
namespace {

constexpr const char* kCategoryBlocks[kEventCategories] = {"界面事件",     "回合事件", "即时事件", "我方行动事件",
                                                           "敌方行动事件", "劝降事件", "地图事件"};

Overflow CategoryOverflow(int category) { return Overflow::Numbered(kCategoryBlocks[category - 1], "条后面数据"); }

// Has to be called for category 1 first and then upwards on the same packer, since only that table
// has a fixed place.
void PackCategory(BankPacker& bank, int category, const Array1<EventLines>& lists) {
  const TableSpec spec{
      .at = category == kInterfaceEventsCategory ? TableAt::Fixed(kFirstEventTable) : TableAt::Chained(),
      .share = false,
      .maxRecords = 0,
      .patches = EventTablePatches(category),
      .overflow = CategoryOverflow(category)};
  PointerTable table = bank.BeginTable(spec, lists.size());
  // A block's jumps are addresses inside it, so it is encoded where it will stand.
  for (const EventLines& lines : lists) table.Add(EventBlockBytes(lines, bank.Cursor()));
  table.End();
}

}  // namespace

ByteSet EventBlockBytes(const EventLines& lines, int address) {
  ByteSet bytes = EventListToBytes(lines, address);
  // A list without commands still needs a block of its own; with no bytes, its pointer would land
  // on whatever is packed next.
  if (bytes.empty()) bytes = {0xDF};
  return bytes;
}

std::string EventCategorySaveName(int category) {
  // Checked before the name lookup, where category 0 would index before the start of the array.
  if (category < 1 || category > kEventCategories) throw IndexError("event category outside 1..7");
  return std::string("保存") + kCategoryBlocks[category - 1];
}

int SaveStageEvents16(AppState& state) {
  return RunPacker([&] {
    const EventScriptSet& scripts = state.EventScripts;
    // Tests the higher of the two bank numbers, which covers the other as well, before either bank
    // is referenced.
    if (state.RomBanks.size() < kPersuasionBank) BankPacker::Refuse(CategoryOverflow(1), 1);

    BankPacker events(state.RomBanks[kEventBank]);
    events.SetCursor(kFirstEventTable);
    for (int c = 1; c <= kEventCategories; ++c) PackCategory(events, c, scripts.Category(c));
    events.Fill(FillEnd::ElementEnd);

    // One record per persuasion list, closed by FF FF FF.
    BankPacker persuasion(state.RomBanks[kPersuasionBank]);
    persuasion.SetCursor(kPersuasionTable);
    const Overflow why = CategoryOverflow(kPersuasionEventsCategory);
    // The number of records follows the persuasion lists, not PersuasionRecords: a list without a
    // record passes an empty one, and records beyond the last list are not written.
    persuasion.Array({.stride = kPersuasionRecordSize, .overflow = why}, scripts.PersuasionEvents.size(), [&](int i) {
      return scripts.PersuasionRecords.has(i) ? scripts.PersuasionRecords[i] : ByteSet{};
    });
    // The closing bytes are numbered one past the last record: with 3 lists, a lack of room for
    // them is reported as number 4.
    persuasion.Append({0xFF, 0xFF, 0xFF}, RomBank::kEnd, why, scripts.PersuasionEvents.size() + 1);

    // Both banks or neither.
    events.Commit();
    persuasion.Commit();
  });
}

}  // namespace zarq
