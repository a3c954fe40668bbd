#pragma once
// 数据库: the editor of robots, persons, weapons, battle dialogue, items,
// shops, system texts, spirit commands, growth, experience and the
// distance-hit correction. Created once, hidden, at editor entry; 数据库 in
// the main window opens it, and while it is shown the main window is
// disabled. Every handler writes straight into the tables; 取消 puts back the
// copies taken at opening, 确定 packs the tables into the banks.
//
// Each page of 高级选择夹1 is a class of its own: RobotPage, PersonPage,
// WeaponPage, BattleDialoguePage, OtherPage1 and OtherPage2. This window
// holds them, the backups, 确定, 取消 and the search over the record lists.
#include <QWidget>
#include <array>
#include <memory>

#include "model/AppState.h"
#include "packing/BanksBeforePacking.h"

class QLineEdit;
class QTabWidget;

namespace zarq {

class DatabasePage;
enum class SearchDirection;

class DatabaseWindow : public QWidget {
  Q_OBJECT
 public:
  // Pages of 高级选择夹1, as the search buttons read them.
  enum Page { kRobotPage = 0, kPersonPage, kWeaponPage, kBattleDialoguePage, kOtherPage1, kOtherPage2 };

  explicit DatabaseWindow(AppState& state);
  ~DatabaseWindow() override;

  // The window disabled while 数据库 is shown.
  void SetMainWindow(QWidget* main) { main_ = main; }

  // 数据 → 数据库: decodes the dialogue texts again, fills every page, shows
  // the window and disables the main window.
  void OpenDatabaseMenu();
  // Takes the backups, refills every list and every page.
  void FillDatabaseWindow();
  // 确定: packs the tables, then returns to the main window; when a packer
  // refused its bank the window stays open with every edit.
  void DatabaseOk();
  // 取消: puts the backed-up tables back, and the banks a refused 确定 had
  // already rewritten, then returns to the main window.
  void DatabaseCancel();

  // 查找上一个 and 查找下一个, over the record list of the page shown.
  void SearchPrevious();
  void SearchNext();

 protected:
  // The close box acts as 取消, so the window lives on and the main window
  // is usable again.
  void closeEvent(QCloseEvent* event) override;

 private:
  void BuildShell();
  void ReturnToMainWindow();
  void Search(SearchDirection direction);

  AppState& state_;
  QWidget* main_ = nullptr;
  BanksBeforePacking banksBeforePacking_;

  QTabWidget* tab_ = nullptr;
  std::array<QWidget*, 6> pageWidgets_{};
  QLineEdit* searchText_ = nullptr;

  // In the order of Page; destroyed before the controls, so no handler of a
  // page runs on a control being torn down.
  std::array<std::unique_ptr<DatabasePage>, 6> pages_;
};

}  // namespace zarq
