#pragma once
// The export menus: 导出机体 and 导出头像 of the main window export every
// robot or person and show their progress in the main window's 标签1; the
// 数据库 items 导出机体 and 导出人物 export the selected record only. Each
// asks for the export folder first; a cancelled dialog does nothing.
#include "model/AppState.h"

class QLabel;

namespace zarq {

void ExportAllRobotImages(AppState& state, QLabel* note);
void ExportAllPortraits(AppState& state, QLabel* note);
// `robot` and `person` are 1-based; nothing happens for one that does not exist.
void ExportSelectedRobotImages(AppState& state, int robot);
void ExportSelectedPortraits(AppState& state, int person);

}  // namespace zarq
