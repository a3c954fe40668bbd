// The program's main roads through the real windows: start window, 打开,
// 数据库, map and unit edits, 保存, and opening the saved file again.
#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <functional>
#include <random>

#include "MainWindowFixture.h"
#include "NonRegularFiles.h"
#include "TestDatabaseState.h"
#include "TestImagePacking.h"
#include "app/Shell.h"
#include "core/GbkCodec.h"
#include "core/ui/UserSettings.h"
#include "database/ui/DatabaseWindow.h"
#include "graphics/FragmentAssembly.h"
#include "mapedit/SaveRom.h"
#include "model/ui/StartWindow.h"

using namespace zarq;
using namespace zarq::test;

namespace {

// The database image with a 20 x 10 stage 1 and an enemy on "1,2".
FullImageSpec RoadSpec() {
  FullImageSpec spec = DatabaseImageSpec();
  StageSpec& st = spec.stages.stages[0];
  st.width = 20;
  st.height = 10;
  st.cells.assign(200, 0);
  st.enemy = {{1, 2, 1, 1, 0, 0}};
  return spec;
}

QPoint Centre(int column, int row) { return {column * 16 + 8, row * 16 + 8}; }

// The tables 打开 reads, without the pictures and start slots the windows
// draw from them.
Array1<PersonRecord> PersonTables(Array1<PersonRecord> persons) {
  for (PersonRecord& p : persons) p.Portrait.BackPicture = p.Portrait.FrontPicture = p.Portrait.EffectPicture = {};
  return persons;
}
Array1<StageRecord> StageTables(Array1<StageRecord> stages) {
  for (StageRecord& st : stages) st.StartSlots = EmptyStageSlots();
  return stages;
}

// Every table 打开 reads, compared one by one so a failure names the table.
void ExpectSameTables(const AppState& a, const AppState& b) {
  EXPECT_EQ(StageTables(a.Stages), StageTables(b.Stages));
  EXPECT_EQ(PersonTables(a.Persons), PersonTables(b.Persons));
  EXPECT_EQ(a.Weapons, b.Weapons);
  EXPECT_EQ(a.Robots, b.Robots);
  EXPECT_EQ(a.Items, b.Items);
  EXPECT_EQ(a.Growth, b.Growth);
  EXPECT_EQ(a.Experience, b.Experience);
  EXPECT_EQ(a.RangeCorrection, b.RangeCorrection);
  EXPECT_EQ(a.SystemTexts, b.SystemTexts);
  EXPECT_EQ(a.SpiritCosts, b.SpiritCosts);
  EXPECT_EQ(a.VictoryTexts, b.VictoryTexts);
  EXPECT_EQ(a.ShopItems, b.ShopItems);
  EXPECT_EQ(a.StartingUnits, b.StartingUnits);
  EXPECT_EQ(a.TileSetPictures, b.TileSetPictures);
  EXPECT_EQ(a.StageTitles, b.StageTitles);
}

// The program as it starts: start window, then 进入修改器 makes 数据库 and
// the main window.
struct MainRoads : ::testing::Test {
  ScriptedScope s;
  TempDir dir;
  std::string config = (dir / "默认配置文件").string();
  std::string path = (dir / "game.nes").string();
  std::unique_ptr<AppState> state;
  std::unique_ptr<DatabaseWindow> database;
  std::unique_ptr<MainWindow> main;

  MainRoads() { WriteTestConfig(config); }

  void Start() {
    main.reset();
    database.reset();
    state = InitGlobals();
    StartWindow start(*state, UserSettings{});
    start.SetEnterEditor([this] {
      database = std::make_unique<DatabaseWindow>(*state);
      main = std::make_unique<MainWindow>(*state);
      ConnectDataMenu(*main, *state, database.get());
      main->SetConfigFolder(config);
      main->show();
    });
    start.show();
    start.findChild<QPushButton*>(U("按钮2"))->click();
    ASSERT_NE(main, nullptr);
    EXPECT_FALSE(start.isVisible());
  }
  // A fresh program opening `file`.
  void StartAndOpen(const std::string& file) {
    Start();
    Open(file);
  }
  void Open(const std::string& file) {
    s.ui.openFileNames.push_back(file);
    Item("打开")->trigger();
  }
  void Save() { Item("保存")->trigger(); }

  QAction* Item(const char* name) {
    for (QAction* a : main->findChildren<QAction*>(U(name)))
      if (!a->menu()) return a;
    return nullptr;
  }
  QAction* Popup(const char* menu, const char* item) {
    for (QAction* a : main->findChild<QMenu*>(U(menu))->actions())
      if (a->objectName() == U(item)) return a;
    return nullptr;
  }
  template <typename W = QWidget>
  W* Db(const char* name) {
    W* w = database->findChild<W*>(U(name));
    EXPECT_NE(w, nullptr) << name;
    return w;
  }
  void DbType(const char* edit, const QString& text) { Db<QLineEdit>(edit)->setText(text); }
  void DbRow(const char* list, int row) { Db<QListWidget>(list)->setCurrentRow(row); }

  // Runs `inside` on the modal dialog the next step opens.
  void WhenModal(std::function<void(QDialog*)> inside) {
    QTimer::singleShot(0, [inside] {
      auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
      ASSERT_NE(dialog, nullptr);
      inside(dialog);
    });
  }
  // Chooses 数据 > `item` with the mouse in the menu bar, as a user does.
  void ChooseDataItem(const char* item) {
    QMenuBar* bar = main->menuBar();
    auto* data = main->findChild<QMenu*>(U("数据"));
    ASSERT_TRUE(data->menuAction()->isVisible());
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(data->menuAction()).center());
    ASSERT_TRUE(data->isVisible());
    QAction* action = Item(item);
    ASSERT_NE(action, nullptr) << item;
    QTest::mouseClick(data, Qt::LeftButton, {}, data->actionGeometry(action).center());
    EXPECT_FALSE(data->isVisible());
  }
  void MapClick(QPoint at, Qt::MouseButton b) {
    QWidget* viewport = main->findChild<ObjectCanvas*>(U("动画框_地图"))->viewport();
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
      QMouseEvent e(type, QPointF(at), viewport->mapToGlobal(QPointF(at)), b,
                    type == QEvent::MouseButtonPress ? Qt::MouseButtons(b) : Qt::NoButton, Qt::NoModifier);
      QApplication::sendEvent(viewport, &e);
    }
  }

  // The four database edits of the second road, on robot 3, person 2,
  // weapon 2 and item 4.
  void EditDatabase() {
    Item("数据库")->trigger();
    ASSERT_TRUE(database->isVisible());
    DbRow("列表框_机体选择", 2);
    DbType("编辑框_机体名称", U("R09"));  // characters with fixed codes; the test font knows two others
    DbRow("列表框_人物选择", 1);
    DbType("编辑框_精神值", "88");
    DbRow("列表框_武器选择", 1);
    DbType("编辑框_武器命中", "61");
    auto* items = Db<QTreeWidget>("超级列表框_道具");
    items->setCurrentItem(items->topLevelItem(3));
    DbType("编辑框_道具价格", "1230");
  }
};

TEST_F(MainRoads, SavingWithoutEditsKeepsTheFileAndItsTables) {
  const TestImage image = MakeDatabaseImage(RoadSpec());
  image.WriteFile(path);
  StartAndOpen(path);
  ASSERT_TRUE(s.ui.messages.empty());
  ASSERT_GT(main->findChild<QListWidget*>(U("列表框_关卡选择"))->count(), 0);
  const auto opened = LoadImageState(image);

  Save();
  ASSERT_TRUE(s.ui.messages.empty());
  const ByteSet saved = ReadBytes(path);
  const ByteSet& original = image.Bytes();
  ASSERT_EQ(saved.size(), original.size());
  // The header but bytes 6-7, the fixed bank and the pictures stay; the
  // other changes lie in the banks the packers lay out anew.
  for (std::size_t i = 0; i < 0x10; ++i) {
    if (i != 6 && i != 7) {
      EXPECT_EQ(saved[i], original[i]) << "header byte " << i;
    }
  }
  const std::size_t prgEnd = 0x10 + 16 * 0x4000;
  for (std::size_t i = prgEnd; i < saved.size(); ++i) ASSERT_EQ(saved[i], original[i]) << "CHR byte " << i;
  // Saving rebuilds banks 1, 4, 5, 12 and 15 and patches 0x38FC4; every other
  // PRG byte stays.
  for (int bank = 0; bank < 16; ++bank) {
    if (bank == 1 || bank == 4 || bank == 5 || bank == 12 || bank == 15) continue;
    const std::size_t from = 0x10 + bank * 0x4000;
    for (std::size_t i = from; i < from + 0x4000; ++i) {
      if (i == kFixedPatchOffset) continue;
      ASSERT_EQ(saved[i], original[i]) << "bank " << bank << " byte " << i;
    }
  }
  EXPECT_EQ(saved[kFixedPatchOffset], kFixedPatchByte);

  // Opening the saved file gives the same tables, and saving that again the same bytes.
  StartAndOpen(path);
  ASSERT_TRUE(s.ui.messages.empty());
  ExpectSameTables(*state, *opened);
  Save();
  EXPECT_TRUE(s.ui.messages.empty());
  EXPECT_EQ(ReadBytes(path), saved);
}

// Numbers the boxes cannot show (机动 above 15, hit corrections above 100)
// are not rewritten by showing them: 数据库 and 确定 without an edit, then
// 保存, keep them and every other table; and on a file in the editor's own
// layout the same steps give the file back byte for byte.
TEST_F(MainRoads, ConfirmingTheDatabaseWithoutAnEditKeepsTheFile) {
  FullImageSpec spec = RoadSpec();
  for (TestRobot& robot : spec.units.robots) robot.attributes[3] = 20;
  spec.tables.RangeRows[0][0] = 150;
  spec.tables.RangeRows[3][5] = 101;
  const auto confirmUnedited = [this] {
    StartAndOpen(path);
    Item("数据库")->trigger();
    ASSERT_TRUE(database->isVisible());
    EXPECT_EQ(Db<QLineEdit>("编辑框_机体机动")->text(), "15");
    EXPECT_EQ(Db<QLineEdit>("编辑框_距离命中")->text(), "100");
    // Shown one after another, as a user looking through them would.
    for (int row = 0; row < Db<QListWidget>("列表框_机体选择")->count(); ++row) DbRow("列表框_机体选择", row);
    Db<QComboBox>("组合框_地形")->setCurrentIndex(3);
    auto* distances = Db<QTreeWidget>("超级列表框_地形");
    distances->setCurrentItem(distances->topLevelItem(5));
    EXPECT_EQ(Db<QLineEdit>("编辑框_距离命中")->text(), "100");
    database->findChild<QPushButton*>(U("按钮7"))->click();  // 确定
    Save();
    EXPECT_TRUE(s.ui.messages.empty());
  };

  const TestImage image = MakeDatabaseImage(spec);
  image.WriteFile(path);
  confirmUnedited();
  const ByteSet packed = ReadBytes(path);
  StartAndOpen(path);
  for (int r = 1; r <= state->Robots.size(); ++r) EXPECT_EQ(state->Robots[r].Stats.Mobility, 20) << r;
  EXPECT_EQ(state->RangeCorrection[1][0], 150);
  EXPECT_EQ(state->RangeCorrection[4][5], 101);
  // The packer lays bank 2 out in its own way; what it holds is as it was.
  ExpectSameTables(*state, *LoadImageState(image));

  // Now in that layout and with the 热血 routine 其他 writes, the same steps
  // keep every byte of the file, bank 2 included.
  confirmUnedited();
  EXPECT_EQ(ReadBytes(path), packed);
}

TEST_F(MainRoads, DatabaseEditsOutliveSavingAndOpeningAgain) {
  const TestImage image = MakeDatabaseImage(RoadSpec());
  image.WriteFile(path);
  const auto opened = LoadImageState(image);
  StartAndOpen(path);
  EditDatabase();
  database->findChild<QPushButton*>(U("按钮7"))->click();  // 确定
  EXPECT_FALSE(database->isVisible());
  EXPECT_TRUE(main->isEnabled());
  Save();
  ASSERT_TRUE(s.ui.messages.empty());

  StartAndOpen(path);
  ASSERT_TRUE(s.ui.messages.empty());
  AppState expected = *opened;
  expected.Robots[3].Name = Gbk("R09");
  EXPECT_EQ(state->Robots[3].NameSource.text, Gbk("R09"));
  expected.Robots[3].NameSource = state->Robots[3].NameSource;  // the bytes the new name was written as
  expected.Persons[2].Stats.Spirit = 88;
  expected.Weapons[2].Stats.Hit = 61;
  expected.Items[4].Price = 123;
  EXPECT_EQ(state->Robots[3].Name, Gbk("R09"));
  EXPECT_EQ(state->Persons[2].Stats.Spirit, 88);
  EXPECT_EQ(state->Weapons[2].Stats.Hit, 61);
  EXPECT_EQ(state->Items[4].Price, 123);
  ExpectSameTables(*state, expected);
}

TEST_F(MainRoads, CancelledDatabaseEditsAreNotSaved) {
  const TestImage image = MakeDatabaseImage(RoadSpec());
  image.WriteFile(path);
  const auto opened = LoadImageState(image);
  StartAndOpen(path);
  EditDatabase();
  database->findChild<QPushButton*>(U("按钮8"))->click();  // 取消
  EXPECT_FALSE(database->isVisible());
  Save();
  ASSERT_TRUE(s.ui.messages.empty());

  StartAndOpen(path);
  ASSERT_TRUE(s.ui.messages.empty());
  ExpectSameTables(*state, *opened);
}

TEST_F(MainRoads, EachDataItemOpensItsWindow) {
  const TestImage image = MakeDatabaseImage(RoadSpec());
  image.WriteFile(path);
  StartAndOpen(path);
  ASSERT_TRUE(s.ui.messages.empty());

  // The modal windows: which one opens, then closed as its title bar's close button does.
  for (const auto& [item, window] : {std::pair{"文字库", "字库编辑"}, {"剧情事件", "事件编辑"}, {"其他", "其他"}}) {
    std::string opened;
    QTimer::singleShot(0, [&opened] {
      QWidget* modal = QApplication::activeModalWidget();
      ASSERT_NE(modal, nullptr);
      opened = modal->objectName().toStdString();
      modal->close();
    });
    ChooseDataItem(item);
    QCoreApplication::processEvents();  // the check above runs here when nothing opened
    EXPECT_EQ(opened, window) << item;
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << item;
  }
  // The exports ask for their folder first; no folder, no export.
  for (const char* item : {"导出机体", "导出头像"}) {
    ChooseDataItem(item);
    ASSERT_FALSE(s.ui.fileDialogs.empty()) << item;
    EXPECT_EQ(s.ui.fileDialogs.back().title, item);
  }
  EXPECT_EQ(s.ui.fileDialogs.size(), 3u);  // 打开's and the two exports'
  EXPECT_TRUE(s.ui.messages.empty());
  // 数据库 is not modal: it shows and holds the main window until its 取消.
  ChooseDataItem("数据库");
  EXPECT_TRUE(database->isVisible());
  EXPECT_FALSE(main->isEnabled());
  database->findChild<QPushButton*>(U("按钮8"))->click();
  EXPECT_FALSE(database->isVisible());
  EXPECT_TRUE(main->isEnabled());
}

TEST_F(MainRoads, MapUnitAndShopEditsOutliveSavingAndOpeningAgain) {
  const TestImage image = MakeDatabaseImage(RoadSpec());
  image.WriteFile(path);
  const auto opened = LoadImageState(image);
  StartAndOpen(path);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(main.get()));
  auto* tab = main->findChild<QTabWidget*>(U("高级选择夹1"));

  // A cell painted with tile box 5 (tile 4).
  tab->setCurrentIndex(0);
  QTest::mouseClick(main->findChild<QLabel*>(U("图片框_图块5")), Qt::LeftButton);
  MapClick(Centre(3, 2), Qt::LeftButton);
  ASSERT_EQ(state->Stages[1].Map.Cells[2 * 20 + 3], 4);

  // The enemy on "1,2" raised to level 21.
  tab->setCurrentIndex(MainWindow::kUnitsPage);
  MapClick(Centre(1, 2), Qt::RightButton);
  main->findChild<QMenu*>(U("配置修改"))->hide();
  WhenModal([](QDialog* d) {
    d->findChild<QComboBox*>(U("组合框_等级"))->setCurrentIndex(20);
    d->findChild<QPushButton*>(U("按钮_确定"))->click();
  });
  Popup("配置修改", "更改配置")->trigger();
  ASSERT_EQ(state->Stages[1].Units.Enemy[1][4], 20);

  // A shop for person 3 on "6,4".
  tab->setCurrentIndex(MainWindow::kShopsPage);
  MapClick(Centre(6, 4), Qt::RightButton);
  main->findChild<QMenu*>(U("商店菜单"))->hide();
  WhenModal([](QDialog* d) {
    d->findChild<QComboBox*>(U("组合框1"))->setCurrentIndex(3);
    d->findChild<QPushButton*>(U("按钮1"))->click();
  });
  Popup("商店菜单", "添加地图事件")->trigger();
  const StageRecord edited = state->Stages[1];
  ASSERT_NE(edited.MapEvents, opened->Stages[1].MapEvents);

  Save();
  ASSERT_TRUE(s.ui.messages.empty());
  StartAndOpen(path);
  ASSERT_TRUE(s.ui.messages.empty());
  EXPECT_EQ(state->Stages[1].Map, edited.Map);
  EXPECT_EQ(state->Stages[1].Units, edited.Units);
  EXPECT_EQ(state->Stages[1].MapEvents, edited.MapEvents);
  bool shop = false;
  for (const MapEvent& e : state->Stages[1].MapEvents) shop |= e == MapEvent{0x06, 0x04, 0x03, 0xF0};
  EXPECT_TRUE(shop);
  AppState expected = *opened;
  expected.Stages[1] = edited;
  ExpectSameTables(*state, expected);
}

// 碎片拼图 keeps every entry it shows through 确定, 保存, opening the saved
// file and opening the window again: a click or a move onto X 0, Y 0 with
// tile 0 (the list's end mark) lands one pixel lower, and an end mark read
// from the code stays as 00 01 00 00 with what followed it gone.
TEST_F(MainRoads, FragmentEditsKeepTheirEntriesThroughSavingAndOpeningAgain) {
  const auto topLeft = [](QDialog* d) {
    d->findChild<QListWidget*>(U("列表框1"))->setCurrentRow(1);
    QWidget* picture = d->findChild<ObjectCanvas*>(U("动画框_效果图片"))->viewport();
    QTest::mousePress(picture, Qt::LeftButton, {}, {15, 15});  // tile 0 is picked at opening
    QTest::mouseRelease(picture, Qt::LeftButton, {}, {15, 15});
  };
  const auto left = [](QDialog* d) { d->findChild<QPushButton*>(U("按钮10"))->click(); };
  const auto nothing = [](QDialog*) {};
  const struct Case {
    const char* what;
    ByteSet typed;
    std::function<void(QDialog*)> edit;
    ByteSet stored;
  } cases[] = {
      {"click",
       {0x10, 0x60, 0x05, 0x00, 0x20, 0x68, 0x06, 0x01, 0x30, 0x70, 0x07, 0x02},
       topLeft,
       {0x10, 0x60, 0x05, 0x00, 0x00, 0x01, 0x00, 0x01, 0x30, 0x70, 0x07, 0x02}},
      {"move",
       {0x01, 0x00, 0x00, 0x00, 0x30, 0x30, 0x06, 0x00},
       left,
       {0x00, 0x01, 0x00, 0x00, 0x2F, 0x30, 0x06, 0x00}},
      {"end",
       {0x11, 0x22, 0x05, 0x00, 0x00, 0x00, 0x00, 0x00, 0x33, 0x44, 0x06, 0x01},
       nothing,
       {0x11, 0x22, 0x05, 0x00, 0x00, 0x01, 0x00, 0x00}},
  };
  const TestImage image = MakeDatabaseImage(RoadSpec());
  for (const Case& c : cases) {
    image.WriteFile(path);
    StartAndOpen(path);
    Item("数据库")->trigger();
    DbRow("列表框_机体选择", 1);
    const int kind = state->Robots[2].Picture.Kind;
    WhenModal([&c, kind](QDialog* d) {
      d->findChild<QPlainTextEdit*>(U("编辑框1"))->setPlainText(QString::fromStdString(SpriteCodeText(c.typed, kind)));
      d->findChild<QPushButton*>(U("按钮2"))->click();  // 查看效果
      c.edit(d);
      d->findChild<QPushButton*>(U("按钮7"))->click();  // 确定
    });
    database->findChild<QPushButton*>(U("按钮4"))->click();  // 碎片拼图
    ASSERT_EQ(state->Robots[2].FragmentCode, c.stored) << c.what;
    database->findChild<QPushButton*>(U("按钮7"))->click();
    Save();
    ASSERT_TRUE(s.ui.messages.empty()) << c.what;

    StartAndOpen(path);
    ASSERT_TRUE(s.ui.messages.empty()) << c.what;
    EXPECT_EQ(state->Robots[2].FragmentCode, c.stored) << c.what;
    Item("数据库")->trigger();
    DbRow("列表框_机体选择", 1);
    WhenModal([](QDialog* d) { d->findChild<QPushButton*>(U("按钮7"))->click(); });
    database->findChild<QPushButton*>(U("按钮4"))->click();
    EXPECT_EQ(state->Robots[2].FragmentCode, c.stored) << c.what;
  }
}

// 打开 and 保存 on a FIFO or a link to /dev/zero: a message names the file,
// at once, and the edits stay; once the image is back they are saved.
TEST_F(MainRoads, OpenAndSaveOnAFifoOrALinkToDevZeroKeepTheEdits) {
  const TestImage image = MakeDatabaseImage(RoadSpec());
  image.WriteFile(path);
  StartAndOpen(path);
  EditDatabase();
  database->findChild<QPushButton*>(U("按钮7"))->click();  // 确定
  ASSERT_TRUE(s.ui.messages.empty());
  const QString caption = main->windowTitle();
  auto expectEdits = [this] {
    EXPECT_EQ(state->Robots[3].Name, Gbk("R09"));
    EXPECT_EQ(state->Persons[2].Stats.Spirit, 88);
    EXPECT_EQ(state->RomPath, path);
  };

  const std::string fifo = (dir / "other.nes").string();
  const std::string zero = (dir / "zero.nes").string();
  ReplaceByFifo(fifo);
  ReplaceByLinkToZero(zero);
  for (const std::string& other : {fifo, zero}) {
    s.ui.messages.clear();
    Open(other);
    ASSERT_EQ(s.ui.messages.size(), 1u) << other;
    EXPECT_EQ(s.ui.messages[0].text.rfind("无法以读写方式打开文件：" + other + "\r\n原因：不是普通文件", 0), 0u)
        << s.ui.messages[0].text;
    EXPECT_EQ(main->windowTitle(), caption);
    EXPECT_TRUE(Item("保存")->isEnabled());
    expectEdits();
  }

  for (void (*replace)(const std::filesystem::path&) : {&ReplaceByFifo, &ReplaceByLinkToZero}) {
    replace(path);
    s.ui.messages.clear();
    Save();
    ASSERT_EQ(s.ui.messages.size(), 1u);
    EXPECT_EQ(s.ui.messages[0].text.rfind("无法保存文件：" + path + "\r\n原因：不是普通文件", 0), 0u)
        << s.ui.messages[0].text;
    expectEdits();
  }

  std::filesystem::remove(path);
  image.WriteFile(path);
  s.ui.messages.clear();
  Save();
  ASSERT_TRUE(s.ui.messages.empty());
  StartAndOpen(path);
  ASSERT_TRUE(s.ui.messages.empty());
  EXPECT_EQ(state->Robots[3].Name, Gbk("R09"));
  EXPECT_EQ(state->Persons[2].Stats.Spirit, 88);
}

// Random bytes under a valid header, and the whole image with its tables'
// bytes scattered: every step either works or says why, and what 保存 wrote
// opens again.
TEST_F(MainRoads, AHostileImageIsRefusedByMessagesOnly) {
  std::mt19937 rng(20261231);
  std::uniform_int_distribution<int> byte(0, 255);
  const TestImage whole = MakeDatabaseImage(RoadSpec());
  for (int round = 0; round < 8; ++round) {
    SCOPED_TRACE(round);
    TestImage img;
    if (round < 4) {
      for (std::size_t i = 0x10; i < img.Bytes().size(); ++i) img.Bytes()[i] = static_cast<std::uint8_t>(byte(rng));
      for (int at : {0x8002, 0x8004, 0x8006, 0x8008}) img.PutWord(1, at, 0x8000 + byte(rng) * 0x40);
      for (int at : {0x952F, 0x987E, 0xA101, 0x9743}) img.PutWord(5, at, 0x8000 + byte(rng) * 0x40);
    } else {
      img = whole;
      std::uniform_int_distribution<std::size_t> where(TestImage::FileOffset(1, 0x8000),
                                                       TestImage::FileOffset(15, 0xBFFF));
      for (int i = 0; i < 400; ++i) img.Bytes()[where(rng)] = static_cast<std::uint8_t>(byte(rng));
    }
    img.WriteFile(path);
    const ByteSet original = ReadBytes(path);

    s.ui.messages.clear();
    StartAndOpen(path);
    if (!Item("保存")->isEnabled()) {
      EXPECT_FALSE(s.ui.messages.empty());
      continue;
    }
    Item("数据库")->trigger();
    if (database->isVisible()) database->findChild<QPushButton*>(U("按钮7"))->click();
    const std::size_t before = s.ui.messages.size();
    Save();
    const bool refused = s.ui.messages.size() > before;
    // Whatever was written opens again; a save without complaint opens without one.
    s.ui.messages.clear();
    StartAndOpen(path);
    EXPECT_TRUE(Item("保存")->isEnabled());
    if (!refused) {
      for (const RecordedMessage& m : s.ui.messages) ADD_FAILURE() << "reopening: " << m.text;
    }
  }
}

}  // namespace
