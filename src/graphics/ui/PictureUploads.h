#pragma once
// The 数据库 buttons that import BMP pictures: 上传机体, 上传碎片, 上传图标,
// 正面上传 and 背景上传. Each opens the file dialog "打开图片" and imports the
// chosen file; a refused picture changes nothing. The caller redraws when
// one returns true.
#include "graphics/PictureImport.h"
#include "model/AppState.h"

namespace zarq {

// 按钮2 "上传机体": robot `robot`'s tiles and picture layout.
bool UploadRobotPicture(AppState& state, int robot, const RobotUploadControls& controls);
// 按钮6 "上传碎片": robot `robot`'s fragment tiles and entries.
bool UploadFragmentPicture(AppState& state, int robot, const FragmentUploadControls& controls);
// 按钮19 "上传图标": robot `robot`'s map icon tiles.
bool UploadRobotIcon(AppState& state, int robot);
// 按钮10 "正面上传" and 按钮11 "背景上传": the 16 tiles of a portrait side,
// from tile 16 x `addressIndex` of bank `bank` (the side's 图库 and 地址 combos).
bool UploadPortrait(AppState& state, int bank, int addressIndex);

}  // namespace zarq
