#pragma once

namespace zarq {

class DatabaseWindow;
class MainWindow;
struct AppState;

// Connects the items of 数据 in the main window to the windows that own them:
// 数据库 (when there is one), 文字库, 剧情事件, the two exports and 其他.
void ConnectDataMenu(MainWindow& main, AppState& state, DatabaseWindow* database = nullptr);

}  // namespace zarq
