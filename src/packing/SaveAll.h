#pragma once
// The packing runs of the 确定 of 数据库 and of 事件编辑: every table the
// window edits goes back into RomBanks. Nothing is written to the file here.
#include <initializer_list>

namespace zarq {

struct AppState;

using Packer = int (*)(AppState&);

// Runs the packers in the order given, each whatever the ones before it gave:
// a packer that overflows has shown its message and stops only itself. True
// when every one stored its banks.
[[nodiscard]] bool RunEachPacker(AppState& state, std::initializer_list<Packer> packers);

// Growth := the bytes of GrowthTexts (when 数据库 has built them), then the
// packers of banks 2-7, 11, 12, 14 and 15 in their fixed order. True when
// every bank fitted.
[[nodiscard]] bool SaveAll(AppState& state);

}  // namespace zarq
