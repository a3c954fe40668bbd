#pragma once
#include <QMainWindow>
#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "core/ui/UserSettings.h"
#include "mapedit/MapPainting.h"
#include "model/AppState.h"

class QAction;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QTabWidget;

namespace zarq {

class CanvasTemplate;
class ObjectCanvas;
class SpinControl;
struct StageRecord;

// The stage map editor with the program's menus: the stage list, the pages
// 战场地图, 初始配置 and 商店事件, and the map canvas.
class MainWindow : public QMainWindow {
  Q_OBJECT
 public:
  // Tab pages of 高级选择夹1; the page decides what the map shows and what a click on it does.
  enum Page { kBattleMapPage = 0, kUnitsPage = 1, kShopsPage = 2 };

  // The items of 数据, which open the windows of the subsystems above; the
  // shell connects them by these names, not by their object names.
  struct DataMenuItems {
    QAction* database = nullptr;         // 数据库
    QAction* textLibrary = nullptr;      // 文字库
    QAction* storyEvents = nullptr;      // 剧情事件
    QAction* exportRobots = nullptr;     // 导出机体
    QAction* exportPortraits = nullptr;  // 导出头像
    QAction* other = nullptr;            // 其他
  };

  explicit MainWindow(AppState& state, QWidget* parent = nullptr);

  const DataMenuItems& DataItems() const { return dataItems_; }

  // The details the about box shows.
  void SetUserSettings(const UserSettings& settings) { settings_ = settings; }
  // The folder of FontMap.ini and the name lists (UTF-8); by default
  // "默认配置文件" beside the program.
  void SetConfigFolder(const std::filesystem::path& folder) { configFolder_ = folder; }

  // The note beside the stage list that says what is being loaded or exported.
  QLabel* LoadingNote() const { return loadingNote_; }

  // 打开: the file dialog, then LoadRom.
  void OpenRomMenu();
  // Loads the file at `path`; a refused file leaves the window and every table as they were.
  void LoadRom(const std::string& path);

  // After every load and the event editor's 确定: the stage list, tile set,
  // brushes and icon banks, then the first stage.
  void RefreshMapPage();
  // Redraws the selected stage for the current page.
  void RefreshMainView();
  // The 16 tile boxes and both brushes from the selected tile set, then the map.
  void DrawBankBitmap();
  // The 16 icons of each of the stage's three icon banks.
  void DrawIconPreview();
  void DrawStageMap();
  void DrawStageUnits();
  void DrawStageEventMarks();

  // 保存: packs, writes the image over the opened file and the name lists back.
  void SaveRom();

  // 地图属性编辑 for tile box `tile` (1-16), as its double-click opens it;
  // its 确定 redraws the tile boxes, brushes and map.
  void OpenTileAttributes(int tile);

 protected:
  // Closing the window ends the program at once, without a question.
  void closeEvent(QCloseEvent* event) override;
  // Presses on the 16 tile boxes choose the brushes.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // 文件, 数据 and Mapper (hidden until an image is open), 帮助, and the map's two pop-up menus.
  void BuildMenuBar();
  void BuildPopupMenus();
  void BuildControls();
  void BuildBattleMapPage(QWidget* page, int pageTop);
  void BuildUnitsPage(QWidget* page, int pageTop);
  void BuildShopsPage(QWidget* page, int pageTop);
  QMenu* AddMenu(const char* name, const char* caption);
  QAction* AddItem(QMenu* menu, const char* name, const char* caption);
  void MainWindowCreate();
  void ChooseMapper74();
  void ChooseMapper194();
  void ApplyMapperHeader();
  void ExitProgram();
  // Hidden until the first image is loaded, shown in this order then.
  std::vector<QWidget*> LoadedControls() const;

  // Selection handlers.
  void TileSetChosen(int index);
  void IconBankChosen(int combo, int index);

  // The map canvas's mouse events: painting on 战场地图, dragging units and
  // the unit menu on 初始配置, the map-event menu on 商店事件.
  void MapButtonDown(Qt::MouseButton button);
  void MapButtonUp(Qt::MouseButton button);
  void MapObjectPressed(int id, Qt::MouseButton button);
  void MapPointerMoved(QPoint position, int id);
  void MapObjectEntered(int id);
  void PaintMapCell(int id, Brush brush);
  void DragUnit(QPoint position);
  void OpenUnitMenu(int id);
  void OpenShopMenu(int id);

  // Tile box N (1-16) chooses the brush of the button pressed on it.
  void TileBoxPressed(int n, Qt::MouseButton button);
  // A spin control's arrow: the map grows or shrinks by one row or column.
  void ResizeMap(int mode);

  // Unit configurations, the unit balloon, tile attributes, shops and map
  // events (MainWindowStageEditing.cpp).
  void ConnectStageEditing();
  void AddUnitConfiguration();
  void ChangeUnitConfiguration();
  void OpenUnitConfigDialog();
  void CopyUnitConfiguration();
  void CutUnitConfiguration();
  void PasteUnitConfiguration();
  void DeleteUnitConfiguration();
  void RedrawUnits();
  void MapUnitInfoTip(int id);
  void ShowUnitBalloon(const GbkText& text);
  void AddMapEventEntry();
  void DeleteMapEventEntry();
  void RedrawEventMarks();

  // The stage selected in 列表框_关卡选择, or none.
  StageRecord* SelectedStage();
  QPixmap TilePicture(int tileSet, int tile) const;  // tile 1-16

  AppState& state_;
  UserSettings settings_;
  std::filesystem::path configFolder_;

  QAction* save_ = nullptr;
  QMenu* dataMenu_ = nullptr;
  DataMenuItems dataItems_;
  QMenu* mapperMenu_ = nullptr;
  QAction* mapper194_ = nullptr;
  QAction* mapper74_ = nullptr;
  QMenu* unitMenu_ = nullptr;
  QMenu* shopMenu_ = nullptr;

  QTabWidget* tab_ = nullptr;
  QComboBox* tileSetCombo_ = nullptr;
  std::array<QLabel*, 16> tileBoxes_{};
  QLabel* leftBrush_ = nullptr;
  QLabel* rightBrush_ = nullptr;
  QLabel* heightLabel_ = nullptr;
  QLabel* widthLabel_ = nullptr;
  QLineEdit* heightEdit_ = nullptr;
  QLineEdit* widthEdit_ = nullptr;
  SpinControl* heightSpin_ = nullptr;
  SpinControl* widthSpin_ = nullptr;
  QLabel* titlePicture_ = nullptr;
  std::array<QComboBox*, 3> iconCombos_{};
  std::array<ObjectCanvas*, 3> iconCanvases_{};
  CanvasTemplate* iconTemplate_ = nullptr;
  QListWidget* shopList_ = nullptr;
  QGroupBox* stageGroup_ = nullptr;
  QListWidget* stageList_ = nullptr;
  ObjectCanvas* map_ = nullptr;
  CanvasTemplate* cellTemplate_ = nullptr;
  CanvasTemplate* unitTemplate_ = nullptr;
  CanvasTemplate* eventTemplate_ = nullptr;
  CanvasTemplate* shopTemplate_ = nullptr;
  QLabel* loadingNote_ = nullptr;
  QLabel* coordinateX_ = nullptr;
  QLabel* coordinateY_ = nullptr;
  QLabel* balloon_ = nullptr;
};

}  // namespace zarq
