#pragma once
// The packing run of 数据库's 确定: every table the window edits goes back
// into RomBanks. Nothing is written to the file here.
namespace zarq {

struct AppState;

// Growth := the bytes of GrowthTexts (when 数据库 has built them), then the
// packers run in their fixed order, each whatever the one before it gave; a
// packer that overflows has shown its message and stops only itself.
void SaveAll(AppState& state);

}  // namespace zarq
