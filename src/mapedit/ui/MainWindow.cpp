/*
 * Runs the map editor's main window: it builds the menus and three tab pages, loads a ROM into the
 * shared AppState, and draws and edits the selected stage. Handlers write to the stage record
 * first and then redraw from it, so the record is the source and the canvas a picture of it.
 * RefreshMainView is the central redraw: tile boxes, then map cells, then the units or event marks
 * of the current page. That order matters because cells take their pictures from the tile boxes,
 * and drawing the cells empties the canvas.
 */
#include "mapedit/ui/MainWindow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QTabBar>
#include <QTabWidget>
#include <algorithm>

#include "core/GbkCodec.h"
#include "core/HexText.h"
#include "core/NesColours.h"
#include "core/ProgramFolder.h"
#include "core/Utf8Path.h"
#include "core/ui/AboutBox.h"
#include "core/ui/CommonDialog.h"
#include "core/ui/Controls.h"
#include "core/ui/MenuText.h"
#include "core/ui/ObjectCanvas.h"
#include "core/ui/SpinControl.h"
#include "core/ui/WidgetPolicy.h"
#include "mapedit/MapSize.h"
#include "mapedit/OpenRom.h"
#include "mapedit/SaveRom.h"
#include "model/StageView.h"
#include "platform/Platform.h"
#include "rom/LoadRom.h"
#include "rom/Mapper.h"
#include "rom/RomImage.h"
#include "rom/Stages.h"

namespace zarq {
namespace {

// Stands for a unit whose person, robot or start slot the tables lack: the
// side's colour, crossed out.
QPixmap MissingUnitPicture(const char* sideColour) {
  QPixmap picture(kCellPixels, kCellPixels);
  picture.fill(ScreenColour(NesColourToRgb(sideColour)));
  QPainter p(&picture);
  p.setPen(QPen(Qt::white, 2));
  p.drawLine(3, 3, 12, 12);
  p.drawLine(12, 3, 3, 12);
  p.setPen(Qt::black);
  // QPainter's drawRect with a one-pixel pen covers one pixel more than the given width and
  // height, so 1 is taken off to keep the right and bottom edges inside the picture.
  p.drawRect(0, 0, kCellPixels - 1, kCellPixels - 1);
  return picture;
}

// A map event: a ring; a shop: a framed square.
QPixmap MarkPicture(bool shop) {
  QPixmap picture(kCellPixels, kCellPixels);
  // A new QPixmap has undefined pixels, and the cell under the mark has to show around it.
  picture.fill(Qt::transparent);
  QPainter p(&picture);
  p.setRenderHint(QPainter::Antialiasing);
  if (shop) {
    p.setPen(QPen(QColor(0, 64, 160), 2));
    p.setBrush(QColor(120, 200, 255));
    p.drawRect(2, 2, 12, 12);
    p.fillRect(6, 6, 4, 4, QColor(0, 64, 160));
  } else {
    p.setPen(QPen(QColor(160, 40, 0), 2));
    p.setBrush(QColor(255, 210, 60));
    p.drawEllipse(2, 2, 12, 12);
  }
  return picture;
}

// The three colours go to RenderBlock in this order, and the middle one also fills the picture for
// a missing unit. The name is given to each unit drawn on the canvas and is what SideNamed later
// uses to get the side back, so the names must differ.
struct SideLook {
  UnitSide side;
  const char* colours[3];
  const char* name;
};

// Enemy, NPC and own, in the order they are drawn.
const SideLook kSides[] = {
    {UnitSide::Enemy, {"37", "27", "16"}, "敌方"},
    {UnitSide::Npc, {"28", "18", "08"}, "NPC"},
    {UnitSide::Own, {"30", "21", "02"}, "我方"},
};

// The side of a unit icon, told by its object name.
const SideLook* SideNamed(const QString& name) {
  // The pointer leads into the static table and stays valid. Names of cells and event marks match
  // no side and give null.
  for (const SideLook& look : kSides)
    if (name == U(look.name)) return &look;
  return nullptr;
}

// Finds an item by its object name, not its caption. The menu openers use the result without a
// null test, so the names they ask for have to match those given in BuildPopupMenus.
QAction* MenuItem(QMenu* menu, const char* name) {
  for (QAction* a : menu->actions())
    if (a->objectName() == U(name)) return a;
  return nullptr;
}

// Layers of the map canvas's objects.
constexpr int kCellLayer = 1;
// BuildControls gives its templates these layers as the literals 1, 2 and 3, so both places have
// to change together. The mouse handlers compare layers to tell cells, marks and units apart.
constexpr int kMarkLayer = 2;
constexpr int kUnitLayer = 3;

const Array1<UnitConfig>& SideList(const StageUnits& units, UnitSide side) {
  switch (side) {
    case UnitSide::Enemy: return units.Enemy;
    case UnitSide::Npc: return units.Npc;
    case UnitSide::Own: break;
  }
  return units.Own;
}

// The unit's map icon in its side's colours, from the icon banks selected in 组合框1-3.
QPixmap UnitPicture(const AppState& state, const std::array<int, 3>& banks, const SideLook& look,
                    const StageRecord& stage, const UnitConfig& unit) {
  const std::optional<int> icon = UnitIconNumber(state, stage, look.side, unit);
  // A combo box without a selection reports index -1, which is no bank to render from.
  if (!icon || banks[0] < 0 || banks[1] < 0 || banks[2] < 0) return MissingUnitPicture(look.colours[1]);
  const IconBlock block = IconBlockFor(*icon, banks);
  const QPixmap picture =
      PixmapFromPicture(state.TileStore.RenderBlock(block.bank, block.tile, 1, NesColourToRgb(look.colours[0]),
                                                    NesColourToRgb(look.colours[1]), NesColourToRgb(look.colours[2])));
  // A block that yields no pixmap also gets the crossed-out picture, so the unit remains visible
  // and can still be picked up.
  return picture.isNull() ? MissingUnitPicture(look.colours[1]) : picture;
}

// Takes j from 0. A stage that stores fewer than three banks counts as using bank 0 for the rest.
int IconBank(const StageRecord& stage, int j) {
  return j < static_cast<int>(stage.Icons.IconBanks.size()) ? stage.Icons.IconBanks[j] : 0;
}

}  // namespace

MainWindow::MainWindow(AppState& state, QWidget* parent)
    : QMainWindow(parent), state_(state), configFolder_(ProgramConfigDir()) {
  setObjectName(U("主窗口"));
  resize(850, 665);
  move(50, 50);
  // The build steps fill the member pointers that the handlers use, such as save_, unitMenu_ and
  // stageList_, so they come before anything that can trigger a handler.
  BuildMenuBar();
  BuildPopupMenus();
  BuildControls();
  ConnectStageEditing();
  MainWindowCreate();
}

// Shows the version alone; a successful LoadRom sets the title again with the file's path added.
void MainWindow::MainWindowCreate() { setWindowTitle(U("Zarq修改器") + FromGbk(state_.VersionText)); }

QMenu* MainWindow::AddMenu(const char* name, const char* caption) {
  QMenu* menu = menuBar()->addMenu(MenuText(caption));
  menu->setObjectName(U(name));
  // The menu and its entry in the bar are two objects, and both carry the name. The entry is the
  // one that is shown and hidden.
  menu->menuAction()->setObjectName(U(name));
  return menu;
}

QAction* MainWindow::AddItem(QMenu* menu, const char* name, const char* caption) {
  QAction* item = menu->addAction(MenuText(caption));
  item->setObjectName(U(name));
  return item;
}

// The 数据 items open windows of the subsystems above; the program's shell connects them.
void MainWindow::BuildMenuBar() {
  QMenu* file = AddMenu("文件", "文件&(F)");
  connect(AddItem(file, "打开", "打开&(O)"), &QAction::triggered, this, &MainWindow::OpenRomMenu);
  file->addSeparator();
  save_ = AddItem(file, "保存", "保存&(S)");
  // Nothing can be saved until LoadRom has succeeded once and enables the item.
  save_->setEnabled(false);
  connect(save_, &QAction::triggered, this, &MainWindow::SaveRom);
  file->addSeparator();
  connect(AddItem(file, "退出", "退出&(X)"), &QAction::triggered, this, &MainWindow::ExitProgram);

  dataMenu_ = AddMenu("数据", "数据&(A)");
  dataItems_.database = AddItem(dataMenu_, "数据库", "数据库&(D)");
  dataItems_.textLibrary = AddItem(dataMenu_, "文字库", "文字库&(W)");
  dataMenu_->addSeparator();
  dataItems_.storyEvents = AddItem(dataMenu_, "剧情事件", "剧情事件&(J)");
  dataMenu_->addSeparator();
  dataItems_.exportRobots = AddItem(dataMenu_, "导出机体", "导出机体&(P)");
  dataItems_.exportPortraits = AddItem(dataMenu_, "导出头像", "导出头像&(L)");
  dataMenu_->addSeparator();
  dataItems_.other = AddItem(dataMenu_, "其他", "其他&(T)");
  // A menu in the bar is hidden through its action, since the QMenu's own visibility concerns the
  // opened pop-up. LoadRom shows the action again.
  dataMenu_->menuAction()->setVisible(false);

  mapperMenu_ = AddMenu("Mapper", "Mapper&(M)");
  mapper194_ = AddItem(mapperMenu_, "转到194", "转到194");
  mapper194_->setCheckable(true);
  mapper194_->setChecked(true);
  mapper74_ = AddItem(mapperMenu_, "转到74", "转到74");
  mapper74_->setCheckable(true);
  // The signal used is triggered, which setChecked does not emit. LoadRom and the two handlers can
  // therefore set the check marks without running ApplyMapperHeader again. No action group joins
  // the items, so the handlers keep exactly one checked.
  connect(mapper194_, &QAction::triggered, this, &MainWindow::ChooseMapper194);
  connect(mapper74_, &QAction::triggered, this, &MainWindow::ChooseMapper74);
  mapperMenu_->menuAction()->setVisible(false);

  QMenu* help = AddMenu("帮助", "帮助&(H)");
  help->addSeparator();
  connect(AddItem(help, "关于", "关于"), &QAction::triggered, this, [this] { ShowAboutBox(settings_); });
}

// The map's pop-up menus; their items belong to the unit and map-event commands.
void MainWindow::BuildPopupMenus() {
  // The object names given here are the keys MenuItem searches for. OpenUnitMenu sets the enabled
  // state of the items afresh each time, depending on whether a unit or an empty cell was hit and
  // whether the clipboard holds anything.
  unitMenu_ = new QMenu(U("配置修改"), this);
  unitMenu_->setObjectName(U("配置修改"));
  AddItem(unitMenu_, "添加配置", "添加配置");
  AddItem(unitMenu_, "更改配置", "更改配置");
  unitMenu_->addSeparator();
  AddItem(unitMenu_, "复制", "复制");
  AddItem(unitMenu_, "剪切", "剪切");
  AddItem(unitMenu_, "粘贴", "粘贴")->setEnabled(false);  // until something is copied
  unitMenu_->addSeparator();
  AddItem(unitMenu_, "删除配置", "删除配置");

  shopMenu_ = new QMenu(U("商店菜单"), this);
  shopMenu_->setObjectName(U("商店菜单"));
  AddItem(shopMenu_, "添加地图事件", "添加地图事件");
  shopMenu_->addSeparator();
  AddItem(shopMenu_, "删除地图事件", "删除地图事件");
}

void MainWindow::BuildControls() {
  auto* client = new QWidget(this);
  client->setObjectName(U("主窗口客户区"));
  setCentralWidget(client);

  tab_ = Place(new QTabWidget(client), "高级选择夹1", {0, 8, 304, 344});
  QWidget* pages[3];
  const char* pageNames[3] = {"战场地图", "初始配置", "商店事件"};
  // A page's tab index is its place in this loop, and the handlers compare that index with
  // kBattleMapPage, kUnitsPage and kShopsPage, so the names must stay in the order of those
  // constants. addTab takes ownership of the parentless pages.
  for (int i = 0; i < 3; ++i) {
    pages[i] = new QWidget;
    pages[i]->setObjectName(U(pageNames[i]));
    tab_->addTab(pages[i], U(pageNames[i]));
  }
  // Positions are given within the whole tab control; a page starts below the tabs.
  const int pageTop = tab_->tabBar()->sizeHint().height();
  BuildBattleMapPage(pages[kBattleMapPage], pageTop);
  BuildUnitsPage(pages[kUnitsPage], pageTop);
  BuildShopsPage(pages[kShopsPage], pageTop);
  // Connected after the pages are added, because adding the first tab already emits
  // currentChanged. RefreshMainView would then run before stageList_ and map_ exist.
  connect(tab_, &QTabWidget::currentChanged, this, &MainWindow::RefreshMainView);

  stageGroup_ = AddGroup(client, "分组框3", "关卡选择", {0, 360, 304, 240});
  stageList_ = Place(new QListWidget(stageGroup_), "列表框_关卡选择", {8, 16, 288, 216});
  connect(stageList_, &QListWidget::currentRowChanged, this, &MainWindow::RefreshMainView);

  map_ = Place(new ObjectCanvas(client), "动画框_地图", {312, 24, 512, 512});
  map_->SetCanvasSize({512, 512});
  // The map's templates are shared by all their copies: the drawing functions set picture and kind
  // on the cell and unit templates before each AddCopy, while the event and shop templates keep
  // the fixed pictures set here.
  cellTemplate_ = new CanvasTemplate(U("动画物体_画地图"), {16, 16}, 1, this);
  eventTemplate_ = new CanvasTemplate(U("动画物体_事件"), {16, 16}, 2, this);
  eventTemplate_->picture = MarkPicture(false);
  shopTemplate_ = new CanvasTemplate(U("动画物体_商店"), {16, 16}, 2, this);
  shopTemplate_->picture = MarkPicture(true);
  unitTemplate_ = new CanvasTemplate(U("动画物体_机体"), {16, 16}, 3, this);
  // MapButtonDown sets the flags that MapObjectPressed reads, so for one press the canvas has to
  // emit ButtonPressed before ObjectPressed. In the other order a single click would find no
  // active brush and paint nothing.
  connect(map_, &ObjectCanvas::ButtonPressed, this, [this](Qt::MouseButton b, QPoint) { MapButtonDown(b); });
  connect(map_, &ObjectCanvas::ButtonReleased, this, [this](Qt::MouseButton b, QPoint) { MapButtonUp(b); });
  connect(map_, &ObjectCanvas::ObjectPressed, this,
          [this](int id, Qt::MouseButton b, QPoint) { MapObjectPressed(id, b); });
  connect(map_, &ObjectCanvas::PointerMoved, this, &MainWindow::MapPointerMoved);
  connect(map_, &ObjectCanvas::ObjectEntered, this, &MainWindow::MapObjectEntered);

  coordinateX_ = AddLabel(client, "透明标签_坐标", "", {376, 576, 200, 16});
  coordinateY_ = AddLabel(client, "透明标签_坐标1", "", {584, 576, 200, 16});
  AddLabel(client, "透明标签8", "", {360, 544, 400, 16});

  loadingNote_ = AddLabel(client, "标签1", "", {0, 136, 848, 264});
  loadingNote_->setAlignment(Qt::AlignCenter);
  // The note lies over the other controls, which would show through its text without a filled
  // background.
  loadingNote_->setAutoFillBackground(true);
  loadingNote_->hide();

  QLabel* balloon = AddLabel(client, "气球提示框1", "", {0, 0, 160, 80});
  balloon->setFrameShape(QFrame::Box);
  balloon->setAutoFillBackground(true);
  balloon->hide();

  // LoadRom shows this same list after a successful load, so a control that needs a stage belongs
  // in LoadedControls.
  for (QWidget* w : LoadedControls()) w->hide();
}

void MainWindow::BuildBattleMapPage(QWidget* page, int pageTop) {
  // Subtracting pageTop turns a position in the whole tab control into one on the page: with a tab
  // bar 24 pixels high, 32 becomes 8.
  auto* group = AddGroup(page, "分组框2", "地图图块设置", {8, 32 - pageTop, 288, 200});
  // A colon label needs its full width; the box beside it starts where the label ends.
  AddLabel(group, "透明标签1", "位图选择：", {16, 24, 60, 20});
  tileSetCombo_ = AddCombo(group, "组合框_位图选择", {76, 24, 96, 20});
  connect(tileSetCombo_, &QComboBox::currentIndexChanged, this, &MainWindow::TileSetChosen);
  // A hint in a smaller type, on one line beside the combo box, clear of the frame and the tile boxes.
  QLabel* hint = AddLabel(group, "透明标签6", "双击图块修改图块属性", {176, 24, 110, 20});
  QFont small = hint->font();
  small.setPointSizeF(small.pointSizeF() - 1);
  hint->setFont(small);
  for (int n = 1; n <= 16; ++n) {
    const std::string name = "图片框_图块" + std::to_string(n);
    // Two rows of eight boxes, 32 pixels apart: box 1 is at (16, 48), box 8 at (240, 48) and box 9
    // at (16, 80).
    QLabel* box = AddLabel(group, name.c_str(), "", {16 + 32 * ((n - 1) % 8), n <= 8 ? 48 : 80, 32, 32});
    box->setProperty("tag", QString::number(n));
    box->setScaledContents(true);
    // A QLabel has no click signal, so the window watches its events and eventFilter picks out the
    // mouse presses.
    box->installEventFilter(this);
    tileBoxes_[n - 1] = box;
  }
  AddLabel(group, "透明标签2", "左键", {56, 120, 64, 16});
  AddLabel(group, "透明标签3", "右键", {200, 120, 64, 16});
  leftBrush_ = AddLabel(group, "图片框1", "", {56, 144, 32, 32});
  rightBrush_ = AddLabel(group, "图片框2", "", {200, 144, 32, 32});
  for (QLabel* brush : {leftBrush_, rightBrush_}) {
    // The tag is the number of the tile the brush paints, 1 to 16. PaintMapCell takes the tile
    // from it and DrawBankBitmap the picture, so it must hold a valid number from the start.
    brush->setProperty("tag", QString("1"));
    brush->setScaledContents(true);
    brush->setFrameShape(QFrame::Box);
  }

  const int row = 240 - pageTop;
  heightLabel_ = AddLabel(page, "透明标签4", "地图高度：", {16, row, 60, 22});
  heightEdit_ = AddEdit(page, "编辑框_地图高度", {76, row, 40, 22});
  heightSpin_ = Place(new SpinControl(page), "调节器1", {120, row, 18, 22});
  widthLabel_ = AddLabel(page, "透明标签5", "地图宽度：", {168, row, 60, 22});
  widthEdit_ = AddEdit(page, "编辑框_地图宽度", {228, row, 40, 22});
  widthSpin_ = Place(new SpinControl(page), "调节器2", {272, row, 18, 22});
  // The size boxes only show the size; nothing reads what is typed into them.
  connect(heightEdit_, &QLineEdit::textChanged, this, [](const QString&) {});
  connect(widthEdit_, &QLineEdit::textChanged, this, [](const QString&) {});
  // The step is turned into a mode number for ResizeStageMap. The size boxes follow afterwards,
  // when DrawStageMap writes the map's new size into them.
  connect(heightSpin_, &SpinControl::Stepped, this, [this](int step) { ResizeMap(HeightSpinMode(step)); });
  connect(widthSpin_, &SpinControl::Stepped, this, [this](int step) { ResizeMap(WidthSpinMode(step)); });

  titlePicture_ = AddLabel(page, "图片框3", "", {8, 288 - pageTop, 288, 48});
  titlePicture_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void MainWindow::BuildUnitsPage(QWidget* page, int pageTop) {
  // The tabs here are taller than the group's place allows for; it starts at the page's top.
  auto* group = AddGroup(page, "分组框4", "机体图标", {8, std::max(24 - pageTop, 0), 288, 312});
  const char* labels[3] = {"透明标签7", "透明标签9", "透明标签10"};
  const char* captions[3] = {"图标地址1：", "图标地址2：", "图标地址3："};
  // Each bank takes a strip 96 pixels high: the combo boxes are at 16, 112 and 208 and the
  // canvases at 40, 136 and 232. The last canvas ends at 296, inside the group's 312.
  for (int j = 0; j < 3; ++j) {
    const int top = 96 * j;
    AddLabel(group, labels[j], captions[j], {16, 20 + top, 68, 16});
    const std::string combo = "组合框" + std::to_string(j + 1);
    iconCombos_[j] = AddCombo(group, combo.c_str(), {84, 16 + top, 188, 20});
    // j is captured by value because the loop variable is gone by the time the signal arrives; it
    // tells IconBankChosen which of the three banks to change.
    connect(iconCombos_[j], &QComboBox::currentIndexChanged, this, [this, j](int index) { IconBankChosen(j, index); });
    const std::string canvas = "动画框" + std::to_string(j + 1);
    iconCanvases_[j] = Place(new ObjectCanvas(group), canvas.c_str(), {16, 40 + top, 256, 64});
    iconCanvases_[j]->SetCanvasSize({256, 64});
  }
  iconTemplate_ = new CanvasTemplate(U("动画物体1"), {32, 32}, 1, group);
}

void MainWindow::BuildShopsPage(QWidget* page, int pageTop) {
  shopList_ = Place(new QListWidget(page), "列表框_商店配置", {8, 32 - pageTop, 288, 304});
}

// 打开

void MainWindow::OpenRomMenu() {
  FileDialogOptions options;
  options.title = "打开文件";
  options.filter = "nes文件(*.nes)|*.nes";
  options.defaultExtension = ".nes";
  options.keepCurrentFolder = true;
  // The dialog lets a name through even if there is no such file. LoadRom deals with it, since a
  // read that yields no bytes ends in its message box.
  options.fileMustExist = false;
  const std::string path = CommonDialog().OpenFile(options);
  // An empty path means that no file was chosen, and everything stays as it was.
  if (path.empty()) return;
  LoadRom(path);
}

void MainWindow::LoadRom(const std::string& path) {
  if (path.empty()) return;
  loadingNote_->setText(U("正在读取文件数据，请稍后。。。。。。。。"));
  loadingNote_->raise();
  loadingNote_->show();
  // The load blocks the window, so the note is painted before it starts.
  loadingNote_->repaint();

  LoadRomResult result;
  // The dialog answers in UTF-8.
  const std::filesystem::path file = PathFromUtf8(path);
  WholeFileRead read = ReadEditableFile(file);
  if (read.bytes) {
    // The leading :: is needed because the member function of the same name hides the free one.
    // The bytes are moved, so read.bytes must not be used after this.
    result = ::zarq::LoadRom(state_, std::move(*read.bytes), configFolder_, file);
  } else {
    result.message = kRefusalNotEditable + path + kRefusalReason + read.reason;
    result.title = kRefusalTitle;
  }
  // A refused file leaves the title, the menus and the visible controls as they were, so the
  // window of an earlier load stays in use.
  if (!result.ok) {
    platform::Current().MessageBox(result.message, result.title, platform::Buttons::Ok, platform::Icon::None);
    loadingNote_->hide();
    return;
  }

  setWindowTitle(U("Zarq修改器") + FromGbk(state_.VersionText) + U("：") + QString::fromStdString(path));
  mapper74_->setChecked(result.mapper == kMapper74);
  // Any mapper other than 74 is marked as 194, so one of the two items is checked after every
  // successful load.
  mapper194_->setChecked(result.mapper != kMapper74);
  // The page and the lists are set up before the controls are shown, and the note goes away after
  // that, so the user does not see half-filled boxes.
  SelectPageQuietly(tab_, kBattleMapPage);
  RefreshMapPage();
  loadingNote_->hide();
  for (QWidget* w : LoadedControls()) w->show();
  save_->setEnabled(true);
  dataMenu_->menuAction()->setVisible(true);
  mapperMenu_->menuAction()->setVisible(true);
}

std::vector<QWidget*> MainWindow::LoadedControls() const {
  return {tab_, heightLabel_, widthLabel_, heightEdit_, widthEdit_, heightSpin_, widthSpin_, stageGroup_, map_};
}

// Filling and redrawing

StageRecord* MainWindow::SelectedStage() {
  // List rows count from 0 and Stages from 1. Without a selection the row is -1, which becomes 0
  // and gives null; callers have to test for that. The pointer leads into state_.Stages, so edits
  // through it change the loaded data directly.
  const int s = stageList_->currentRow() + 1;
  return state_.Stages.has(s) ? &state_.Stages[s] : nullptr;
}

QPixmap MainWindow::TilePicture(int tileSet, int tile) const {
  // tileSet is the combo box's index from 0, while TileSetPictures counts from 1. An index of -1
  // looks up element 0 and ends in an empty pixmap.
  if (!state_.TileSetPictures.has(tileSet + 1)) return {};
  const auto& pictures = state_.TileSetPictures[tileSet + 1].Pictures;
  return pictures.has(tile) ? PixmapFromPicture(pictures[tile].Bytes()) : QPixmap();
}

void MainWindow::RefreshMapPage() {
  QStringList rows;
  for (int i = 1; i <= state_.Stages.size(); ++i)
    rows << FromGbk(StageListRow(i, state_.StageTitles.has(i) ? state_.StageTitles[i] : GbkText()));
  SetRowsQuietly(stageList_, rows);
  SelectRowQuietly(stageList_, 0);

  SetItemsQuietly(tileSetCombo_, {U("位图A"), U("位图B"), U("位图C"), U("位图D")});
  const StageRecord* stage = SelectedStage();
  // Filling and selecting here must not emit currentIndexChanged: TileSetChosen would take the new
  // index for a choice by the user and write it into the stage.
  SelectIndexQuietly(tileSetCombo_, stage ? stage->TileSet : 0);
  DrawBankBitmap();

  for (QLabel* brush : {leftBrush_, rightBrush_}) {
    // Both brushes start again at tile 1 after a load, whatever was picked for the previous file.
    brush->setProperty("tag", QString("1"));
    brush->setPixmap(TilePicture(tileSetCombo_->currentIndex(), 1));
  }

  QStringList banks;
  for (int b = 0; b <= 255; ++b) banks << QString::fromStdString(IconBankItemText(b));
  for (int j = 0; j < 3; ++j) {
    SetItemsQuietly(iconCombos_[j], banks);
    // An item's index is the bank number itself, which is what the drawing code uses; its item
    // data is one higher.
    for (int b = 0; b <= 255; ++b) iconCombos_[j]->setItemData(b, b + 1);
    SelectIndexQuietly(iconCombos_[j], stage ? IconBank(*stage, j) : 0);
  }
  RefreshMainView();
}

void MainWindow::RefreshMainView() {
  const StageRecord* stage = SelectedStage();
  // Without a stage the map is emptied, and the other controls keep what they last showed.
  if (!stage) {
    map_->RemoveAll();
    return;
  }
  SelectIndexQuietly(tileSetCombo_, stage->TileSet);
  // The tile boxes come first because DrawStageMap copies its cell pictures from them.
  DrawBankBitmap();
  DrawStageMap();
  if (tab_->currentIndex() == kUnitsPage) {
    // The preview sets the three icon combo boxes to this stage's banks, and DrawStageUnits reads
    // the banks from those boxes. In the other order the units would be drawn with the banks of
    // the stage shown before.
    DrawIconPreview();
    DrawStageUnits();
  }
  if (tab_->currentIndex() == kShopsPage) DrawStageEventMarks();
  titlePicture_->setPixmap(PixmapFromPicture(stage->Title.Bitmap.Bytes()));
}

void MainWindow::DrawBankBitmap() {
  const int set = tileSetCombo_->currentIndex();
  for (int n = 1; n <= 16; ++n) tileBoxes_[n - 1]->setPixmap(TilePicture(set, n));
  // The brushes keep their tile number and take the picture of that tile in the new set.
  for (QLabel* brush : {leftBrush_, rightBrush_}) brush->setPixmap(TilePicture(set, brush->property("tag").toInt()));
  DrawStageMap();
}

void MainWindow::DrawIconPreview() {
  for (ObjectCanvas* canvas : iconCanvases_) canvas->RemoveAll();
  const StageRecord* stage = SelectedStage();
  if (!stage) return;
  // The boxes are set before the loop below, which renders from their current index.
  for (int j = 0; j < 3; ++j) SelectIndexQuietly(iconCombos_[j], IconBank(*stage, j));
  Array1<ByteSet>* kept[3] = {&state_.IconPreviewPictures1, &state_.IconPreviewPictures2, &state_.IconPreviewPictures3};
  const int white = NesColourToRgb("30");
  const int light = NesColourToRgb("21");
  const int dark = NesColourToRgb("02");
  int x = 0;
  int y = 0;
  for (int k = 1; k <= 16; ++k) {
    for (int j = 0; j < 3; ++j) {
      // Icon k starts at tile 4 * (k - 1), so icon 5 starts at tile 16.
      ByteSet picture =
          state_.TileStore.RenderBlock(iconCombos_[j]->currentIndex(), 4 * (k - 1), 2, white, light, dark);
      iconTemplate_->picture = PixmapFromPicture(picture);
      iconCanvases_[j]->AddCopy(*iconTemplate_, {x, y}, QString::number(k));
      // The bytes are moved away last, after the pixmap has been made from them. Pictures are
      // stored where the table already has an element k; the tables do not grow here.
      if (kept[j]->has(k)) (*kept[j])[k] = std::move(picture);
    }
    x += 32;
    // Eight icons of 32 pixels fill a row, so icon 9 begins the second one at (0, 32).
    if (x == 256) {
      x = 0;
      y += 32;
    }
  }
}

void MainWindow::DrawStageMap() {
  // This also removes units and event marks, so a caller that wants them on the map has to draw
  // them again afterwards.
  map_->RemoveAll();
  const StageRecord* stage = SelectedStage();
  if (!stage) return;
  const StageMap& m = stage->Map;
  // Only Width x Height cells: the cells the loader keeps past the map are no row of it.
  const std::size_t count = DrawnCellCount(m);
  for (std::size_t i = 0; i < count; ++i) {
    const int tile = m.Cells[i];
    // Cells are stored row by row: with a width of 20, cell 45 is column 5 of row 2. The division
    // needs a width above 0 whenever count is not 0.
    const int column = static_cast<int>(i % m.Width);
    const int row = static_cast<int>(i / m.Width);
    // Cell values count from 0 and box numbers from 1, so value 5 shows the sixth box. Values of
    // 16 and above have no box and stay blank.
    cellTemplate_->picture = tile < 16 ? tileBoxes_[tile]->pixmap() : QPixmap();
    // The kind carries the cell's number, counted from 1, which PaintMapCell hands to PaintCell.
    // The name made from column and row is what DrawStageUnits searches for.
    cellTemplate_->kind = static_cast<int>(i) + 1;
    map_->AddCopy(*cellTemplate_, {column * kCellPixels, row * kCellPixels},
                  QString::fromStdString(CellName(column, row)));
  }
  map_->SetCanvasSize({m.Width * kCellPixels, m.Height * kCellPixels});
  SetEditText(widthEdit_, QString::number(m.Width));
  SetEditText(heightEdit_, QString::number(m.Height));
}

// The cells must already be on the canvas, because a unit's position is found by looking up the
// cell named after its first two bytes.
void MainWindow::DrawStageUnits() {
  const StageRecord* stage = SelectedStage();
  if (!stage) return;
  const std::array<int, 3> banks = {iconCombos_[0]->currentIndex(), iconCombos_[1]->currentIndex(),
                                    iconCombos_[2]->currentIndex()};
  for (const SideLook& look : kSides) {
    const Array1<UnitConfig>& list = SideList(stage->Units, look.side);
    for (int j = 1; j <= list.size(); ++j) {
      const UnitConfig& unit = list[j];
      unitTemplate_->picture = UnitPicture(state_, banks, look, *stage, unit);
      // The kind is the unit's element number in its side's list. Together with the name it leads
      // DragUnit and OpenUnitMenu back to the record.
      unitTemplate_->kind = j;
      // A unit off the map lies on the top-left cell.
      QPoint at(0, 0);
      if (unit.size() >= 2)
        if (const std::optional<int> cell = map_->FindByName(QString::fromStdString(CellName(unit[0], unit[1]))))
          at = map_->Object(*cell)->position;
      map_->AddCopy(*unitTemplate_, at, U(look.name));
    }
  }
}

void MainWindow::DrawStageEventMarks() {
  SetRowsQuietly(shopList_, {});
  const StageRecord* stage = SelectedStage();
  if (!stage) return;
  const Array1<MapEvent> events = stage->MapEvents;
  // A table whose first record equals the empty one counts as having no events, and the list stays
  // empty.
  if (events.empty() || events[1] == NoMapEventRecord()) return;
  QStringList lines;
  for (int i = 1; i <= events.size(); ++i) {
    const MapEvent& e = events[i];
    // Short records read as 0 past their end. The first two bytes give the column and row of the
    // mark.
    auto byte = [&e](std::size_t k) { return k < e.size() ? e[k] : 0; };
    // The fourth byte decides the kind of mark: 0xEF still gives the event ring, 0xF0 and above
    // the shop square.
    const CanvasTemplate& mark = byte(3) < 0xF0 ? *eventTemplate_ : *shopTemplate_;
    map_->AddCopy(mark, {byte(0) * kCellPixels, byte(1) * kCellPixels}, QString::number(i));
    lines << QString::fromStdString(BytesToHexText(e, " "));
  }
  SetRowsQuietly(shopList_, lines);
}

// Selection handlers

void MainWindow::TileSetChosen(int index) {
  StageRecord* stage = SelectedStage();
  // The index is -1 when the box has no selection, which must not reach the record.
  if (!stage || index < 0) return;
  stage->TileSet = index;
  DrawBankBitmap();
  DrawStageMap();
}

void MainWindow::IconBankChosen(int combo, int index) {
  StageRecord* stage = SelectedStage();
  if (!stage || index < 0) return;
  // A short bank list is filled up with zeros first, so that the write below stays inside it for
  // any of the three boxes. The index is at most 255, as the box has 256 items, and fits the byte.
  if (stage->Icons.IconBanks.size() < 3) stage->Icons.IconBanks.resize(3, 0);
  stage->Icons.IconBanks[combo] = static_cast<std::uint8_t>(index);
  RefreshMainView();
}

// Painting and the map's mouse events

void MainWindow::MapButtonDown(Qt::MouseButton button) {
  const int page = tab_->currentIndex();
  if (page == kBattleMapPage) {
    if (button == Qt::LeftButton) state_.MapLeftButtonDown = 1;
    if (button == Qt::RightButton) state_.MapRightButtonDown = 1;
  } else if (page == kUnitsPage && button == Qt::LeftButton) {
    // Marks the start of a possible drag. DragUnit moves nothing without this flag, and
    // MapButtonUp clears it again.
    state_.MapUnitRedrawPending = 1;
  }
}

void MainWindow::MapButtonUp(Qt::MouseButton button) {
  // A flag is cleared on every page, so a press that ends elsewhere never leaves a brush painting.
  const int page = tab_->currentIndex();
  if (button == Qt::LeftButton) {
    state_.MapLeftButtonDown = 0;
    if (page == kBattleMapPage) {
      DrawStageMap();
    } else if (state_.MapUnitRedrawPending == 1) {
      DrawStageMap();
      DrawStageUnits();
      state_.MapUnitRedrawPending = 0;
    }
  } else if (button == Qt::RightButton) {
    state_.MapRightButtonDown = 0;
    if (page == kBattleMapPage) DrawStageMap();
  }
}

void MainWindow::MapObjectPressed(int id, Qt::MouseButton button) {
  const int page = tab_->currentIndex();
  if (page == kBattleMapPage) {
    const Brush brush = ActiveBrush(state_.MapLeftButtonDown, state_.MapRightButtonDown);
    // The pressed button has to belong to the active brush, so pressing one button while the other
    // one's brush is active does not paint.
    if ((button == Qt::LeftButton && brush == Brush::Left) || (button == Qt::RightButton && brush == Brush::Right))
      PaintMapCell(id, brush);
  } else if (button == Qt::RightButton) {
    if (page == kUnitsPage) OpenUnitMenu(id);
    if (page == kShopsPage) OpenShopMenu(id);
  }
}

void MainWindow::MapObjectEntered(int id) {
  if (tab_->currentIndex() != kBattleMapPage) return;
  // With a button still held, each cell the pointer enters is painted, which lets the user draw a
  // line in one stroke.
  const Brush brush = ActiveBrush(state_.MapLeftButtonDown, state_.MapRightButtonDown);
  if (brush != Brush::None) PaintMapCell(id, brush);
}

void MainWindow::PaintMapCell(int id, Brush brush) {
  StageRecord* stage = SelectedStage();
  const std::optional<CanvasObject> cell = map_->Object(id);
  if (!stage || !cell || cell->layer != kCellLayer) return;
  QLabel* box = brush == Brush::Left ? leftBrush_ : rightBrush_;
  // The tag supplies the tile for the record and the box its picture. Changing one object's
  // picture keeps the canvas objects in place during a stroke; the full redraw waits for
  // MapButtonUp.
  if (PaintCell(stage->Map, cell->kind, box->property("tag").toInt())) map_->SetPicture(id, box->pixmap());
}

void MainWindow::MapPointerMoved(QPoint position, int) {
  coordinateX_->setText(QString::fromStdString(CoordinateTextX(position.x())));
  coordinateY_->setText(QString::fromStdString(CoordinateTextY(position.y())));
  if (tab_->currentIndex() == kUnitsPage) DragUnit(position);
}

void MainWindow::DragUnit(QPoint position) {
  StageRecord* stage = SelectedStage();
  const std::optional<CanvasObject> held = map_->Object(map_->HeldObject());
  // Cells can be held too, so the layer is checked before a kind is taken for a unit's number.
  if (!stage || !held || held->layer != kUnitLayer || state_.MapUnitRedrawPending != 1) return;
  const SideLook* look = SideNamed(held->name);
  if (!look) return;
  // The record follows every pointer move, not just the release, and gets the pointer's own
  // position rather than the icon's corner.
  MoveUnitToPixel(stage->Units, look->side, held->kind, position.x(), position.y(), stage->Map.Width,
                  stage->Map.Height);
  // The offset keeps the pointer within the 16-pixel icon: with the pointer at (100, 50) the
  // icon's corner lies at (94, 44).
  map_->Move(held->id, position - QPoint(6, 6));
}

void MainWindow::OpenUnitMenu(int id) {
  const std::optional<CanvasObject> object = map_->Object(id);
  if (!object || (object->layer != kUnitLayer && object->layer != kCellLayer)) return;
  const SideLook* look = object->layer == kUnitLayer ? SideNamed(object->name) : nullptr;
  // Without this test a unit with an unknown name would be handled like an empty cell below, where
  // a null look means exactly that.
  if (object->layer == kUnitLayer && !look) return;
  const UnitMenuState items = UnitMenuFor(look != nullptr, !state_.MapUnitClipboard.empty());
  MenuItem(unitMenu_, "添加配置")->setEnabled(items.add);
  MenuItem(unitMenu_, "更改配置")->setEnabled(items.change);
  MenuItem(unitMenu_, "删除配置")->setEnabled(items.remove);
  MenuItem(unitMenu_, "复制")->setEnabled(items.copy);
  MenuItem(unitMenu_, "剪切")->setEnabled(items.cut);
  MenuItem(unitMenu_, "粘贴")->setEnabled(items.paste);
  // Selection and cell are stored before the menu opens, because popup returns at once and an item
  // is chosen later. On an empty cell the selection is cleared, so an earlier unit does not remain
  // selected.
  state_.MapUnitSelection = look ? UnitSelectionFor(look->side, object->kind) : ByteSet{};
  state_.MapUnitCell = ObjectCell(object->position.x(), object->position.y());
  const platform::Point at = platform::Current().CursorPos();
  unitMenu_->popup({at.x, at.y});
}

void MainWindow::OpenShopMenu(int id) {
  const std::optional<CanvasObject> object = map_->Object(id);
  if (!object) return;
  MenuItem(shopMenu_, "添加地图事件")->setEnabled(true);
  // Deleting needs an event mark under the pointer, while adding is offered on any object.
  MenuItem(shopMenu_, "删除地图事件")->setEnabled(object->layer == kMarkLayer);
  state_.MapUnitCell = ObjectCell(object->position.x(), object->position.y());
  const platform::Point at = platform::Current().CursorPos();
  shopMenu_->popup({at.x, at.y});
}

// The tile boxes and the map size

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
  const auto box = std::find(tileBoxes_.begin(), tileBoxes_.end(), watched);
  if (box == tileBoxes_.end()) return QMainWindow::eventFilter(watched, event);
  // The array counts from 0 and tiles from 1, so the box at index 0 is tile 1.
  const int n = static_cast<int>(box - tileBoxes_.begin()) + 1;
  // The second press of a double click arrives as a different event type and goes on to the base
  // class, so it does not pick a brush again.
  if (event->type() == QEvent::MouseButtonPress) {
    TileBoxPressed(n, static_cast<QMouseEvent*>(event)->button());
    return true;
  }
  return QMainWindow::eventFilter(watched, event);
}

void MainWindow::TileBoxPressed(int n, Qt::MouseButton button) {
  QLabel* brush = button == Qt::LeftButton ? leftBrush_ : button == Qt::RightButton ? rightBrush_ : nullptr;
  if (!brush) return;
  // Tag and picture change together: painting writes the tag's tile to the map but shows the
  // brush's picture.
  brush->setProperty("tag", QString::number(n));
  brush->setPixmap(tileBoxes_[n - 1]->pixmap());
}

void MainWindow::ResizeMap(int mode) {
  StageRecord* stage = SelectedStage();
  if (!stage) return;
  // The stage's map is changed in place, and the redraw then adjusts the cells, the canvas size
  // and the two size boxes.
  ResizeStageMap(stage->Map, mode);
  DrawStageMap();
}

// 保存

void MainWindow::SaveRom() { ::zarq::SaveRom(state_); }

// Mapper and exit

void MainWindow::ChooseMapper74() {
  mapper194_->setChecked(false);
  // Clicking a checkable item toggles it, so clicking the one already checked would clear it.
  // Setting it explicitly keeps it checked.
  mapper74_->setChecked(true);
  ApplyMapperHeader();
}

void MainWindow::ChooseMapper194() {
  mapper194_->setChecked(true);
  mapper74_->setChecked(false);
  ApplyMapperHeader();
}

void MainWindow::ApplyMapperHeader() {
  // The check marks are the source of the mapper number, so the handlers set them before calling
  // this. If neither were checked, 0 would be passed.
  zarq::ApplyMapperHeader(state_, mapper74_->isChecked() ? kMapper74 : mapper194_->isChecked() ? kMapper194 : 0);
}

void MainWindow::closeEvent(QCloseEvent* event) {
  // The close request is declined and ExitProgram ends the event loop instead, so the window's
  // close button and the menu item take the same way out.
  event->ignore();
  ExitProgram();
}

void MainWindow::ExitProgram() { QApplication::exit(0); }

}  // namespace zarq
