#pragma once
// Banks 4, 12, 15 and 5 as 保存 and the 数据库 window's 确定 rebuild them: the
// robot puzzle codes (bank 12, marked in bank 4), one patch byte of bank 15,
// and in bank 5 the stage titles, item descriptions and prices, shops, stage
// shops, robot fragment codes, the transformation dialogue and the banks of
// the title pictures. An item description still as loaded is written as the
// bytes it was read from.
#include "core/Types.h"
#include "rom/PersonRecord.h"
#include "rom/StageRecord.h"

namespace zarq {

struct AppState;

// Stage `stage`'s title record: its prefix and two-row stage number, then the
// position and tile codes of its title picture.
ByteSet StageTitleEntry(int stage, const StageTitlePicture& title);
// The stage's shops and map events, closed by FF; the empty-list marker gives FF alone.
ByteSet StageShopEntry(const StageRecord& stage);
// Every person's transformation records in person order, closed by five FF.
ByteSet TransformDialogueData(const Array1<PersonRecord>& persons);

// 1 when all four banks were replaced; 0 after the overflow message. The
// banks replaced before the failing one keep their new contents.
[[nodiscard]] int SavePuzzleTitlesShops(AppState& state);

}  // namespace zarq
