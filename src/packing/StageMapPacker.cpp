#include "packing/StageMapPacker.h"

#include "model/AppState.h"
#include "model/TileAttributeTable.h"
#include "packing/BankPacker.h"
#include "packing/MapRle.h"
#include "rom/Stages.h"

namespace zarq {
namespace {

constexpr int kStageSlotsSize = 2 * kMaxStages;  // the stage slots ahead of the tile-set blocks
constexpr int kIconLeadSize = 16;
constexpr int kIconBankCount = 3;

// Code operands of the game that read the tile-set slots: low byte, high byte.
const Patches kTileSetPatches = {
    {0x822A, 0}, {0x831E, 0}, {0x8556, 0}, {0x8F0F, 0}, {0x8F54, 0},
    {0x822F, 1}, {0x8323, 1}, {0x855B, 1}, {0x8F14, 1}, {0x8F5C, 1},
};

Overflow MapOverflow() { return Overflow::Numbered("地图数据", "关后面的地图数据"); }
Overflow TileSetOverflow() {
  return Overflow::Fixed("保存位图数据:空间不足!\r\n错误原因:当前剩余空间不足以保存后面的位图数据");
}
// The unit table reports with the icon text too.
Overflow IconOverflow() { return Overflow::Numbered("关卡图标", "关后面的关卡图标数据"); }

void Append(ByteSet& to, const ByteSet& bytes) { to.insert(to.end(), bytes.begin(), bytes.end()); }

// The loader reads fixed lengths, so a part that is too short or long would
// shift everything behind it.
ByteSet Sized(ByteSet bytes, int size) {
  bytes.resize(static_cast<std::size_t>(size), 0);
  return bytes;
}

ByteSet IconEntry(const StageRecord& stage) {
  ByteSet entry = Sized(stage.Icons.LeadBytes, kIconLeadSize);
  Append(entry, Sized(stage.Icons.IconBanks, kIconBankCount));
  return entry;
}

}  // namespace

ByteSet StageMapEntry(const StageRecord& stage) {
  ByteSet entry = {stage.Map.Width, stage.Map.Height};
  Append(entry, EncodeMapRle(stage.Map.Cells));
  return entry;
}

ByteSet StageUnitEntry(const StageRecord& stage) {
  ByteSet entry = {0xFF};
  for (const Array1<UnitConfig>* list : {&stage.Units.Enemy, &stage.Units.Npc, &stage.Units.Own}) {
    for (const UnitConfig& unit : *list) Append(entry, unit);
    entry.push_back(0xFF);
  }
  return entry;
}

int SaveStageMaps(AppState& state) {
  return RunPacker([&] {
    if (!state.RomBanks.has(1)) BankPacker::Refuse(MapOverflow(), 1);
    BankPacker bank(state.RomBanks[1]);
    const Array1<StageRecord>& stages = state.Stages;
    const int n = stages.size();

    // Maps: the table stays where the image has it. Two bytes behind each
    // written entry are skipped and keep what the bank held.
    if (bank.ReadAddress(0x8002, MapOverflow()) < kStageMapTableLowest) BankPacker::Refuse(MapOverflow(), 1);
    bank.Table({.at = TableAt::Header(0x8002), .maxRecords = kMaxStages, .gap = 2, .overflow = MapOverflow()}, n,
               [&](int i) { return StageMapEntry(stages[i]); });

    // Tile sets: the 32 stage slots, then the four blocks, never shared.
    const int blocks = bank.Array({.head = ByteSet(kStageSlotsSize, 0),
                                   .stride = kTileSetBlockSize,
                                   .patches = kTileSetPatches,
                                   .overflow = TileSetOverflow()},
                                  kTileSetCount, [&](int k) {
                                    return state.TileSetPictures.has(k) ? state.TileSetPictures[k].Block : ByteSet{};
                                  });
    bank.PutWordFixed(0x8004, blocks);
    for (int i = 1; i <= kMaxStages; ++i) {
      const int set = i <= n && stages[i].TileSet >= 0 && stages[i].TileSet < kTileSetCount ? stages[i].TileSet : 0;
      bank.PutWord(blocks + 2 * (i - 1), blocks + kStageSlotsSize + kTileSetBlockSize * set, TileSetOverflow());
    }

    bank.Table({.at = TableAt::Chained(0x8006), .maxRecords = kMaxStages, .overflow = IconOverflow()}, n,
               [&](int i) { return IconEntry(stages[i]); });
    bank.Table({.at = TableAt::Chained(0x8008), .maxRecords = kMaxStages, .overflow = IconOverflow()}, n,
               [&](int i) { return StageUnitEntry(stages[i]); });

    bank.Fill(FillEnd::ElementEnd);
    bank.Commit();
  });
}

}  // namespace zarq
