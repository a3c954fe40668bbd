// Every window of the program on a loaded synthetic image, each tab page and
// each layout of the command parameter dialog: no control outside its parent
// or on its group's frame line, none covering another, every text with room
// and every row on one line. A picture of each is written to the build
// folder's "window-pictures" for a person to look at.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QMenu>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTest>
#include <memory>
#include <set>

#include "LayoutCheck.h"
#include "ScriptedPlatform.h"
#include "TestDatabaseState.h"
#include "TestImage.h"
#include "TestImageDialogue.h"
#include "TestImageStages.h"
#include "cmdedit/ParamPages.h"
#include "cmdedit/ui/CommandChooser.h"
#include "cmdedit/ui/CommandParamDialog.h"
#include "cmdedit/ui/CoordinatePicker.h"
#include "core/HexText.h"
#include "database/ui/AttackDialogueWindow.h"
#include "database/ui/DatabaseWindow.h"
#include "database/ui/DefenceDialogueWindow.h"
#include "database/ui/MaxValueWindow.h"
#include "database/ui/OtherSettingsWindow.h"
#include "database/ui/RobotIconWindow.h"
#include "database/ui/SpiritEditWindow.h"
#include "events/ui/EventEditorWindow.h"
#include "graphics/ui/FragmentWindow.h"
#include "graphics/ui/RobotPuzzleWindow.h"
#include "graphics/ui/TitlePuzzleWindow.h"
#include "mapedit/ui/MainWindow.h"
#include "mapedit/ui/ShopDialog.h"
#include "mapedit/ui/TileAttributeDialog.h"
#include "mapedit/ui/UnitConfigDialog.h"
#include "model/ui/PalettePicker.h"
#include "model/ui/StartWindow.h"
#include "text/DialogueReader.h"
#include "text/ui/TextLibraryEditor.h"

using namespace zarq;
using namespace zarq::test;

namespace {

QString U(const char* s) { return QString::fromUtf8(s); }

// Controls the window definitions place where they cannot fit. A name
// ending in "*" stands for every control whose name begins with the rest.
struct Allowed {
  const char* window;
  const char* control;
  LayoutFaultKind kind;
  const char* why;
};
constexpr LayoutFaultKind kOnFrame = LayoutFaultKind::OnFrame;
const Allowed kAllowed[] = {
    {"启动窗口", "透明标签1", LayoutFaultKind::Overlap,
     "the credits label (8, 8, 600 x 184) reaches 8 pixels into the donation picture at 16, 184, and the empty "
     "drawing panel 画板1 (351, 61) lies on it"},
    {"地图属性编辑", "标签_颜色*", LayoutFaultKind::Overlap,
     "the colour swatches are 26 high at tops 24, 80 and 136, their edit boxes start 24 below them"},
    // This style draws a group's frame line 18 pixels down, below its title;
    // the definitions place these controls at 16 or 18, where the line was.
    {"主窗口", "列表框_关卡选择", kOnFrame, "the stage list at 8, 16 in 分组框3"},
    {"主窗口", "组合框1", kOnFrame, "the first icon bank combo at 84, 16 in 分组框4"},
    {"地图属性编辑", "透明标签1", kOnFrame, "the label \"颜色表：\" at 16, 16 in 分组框2"},
    {"地图属性编辑", "透明标签2", kOnFrame, "the label \"防御补正：\" at 112, 16 in 分组框2"},
    {"配置设置", "组合框_编号", kOnFrame, "the member combo at 8, 18 in 分组框3"},
    {"数据库", "列表框_机体选择", kOnFrame, "the robot list at 8, 16 in 分组框1"},
    {"数据库", "列表框_人物选择", kOnFrame, "laid out as the robot list, the first of its family"},
    {"数据库", "列表框_武器选择", kOnFrame, "laid out as the robot list, the first of its family"},
};

bool IsAllowed(const QString& window, const LayoutFault& fault) {
  for (const Allowed& a : kAllowed) {
    const QString control = U(a.control);
    const bool named = control.endsWith('*') ? fault.control.startsWith(control.chopped(1)) : fault.control == control;
    if (window == U(a.window) && named && fault.kind == a.kind) return true;
  }
  return false;
}

QString PictureFolder() {
  const QString folder = QDir(QCoreApplication::applicationDirPath() + "/..").absoluteFilePath("window-pictures");
  QDir().mkpath(folder);
  return folder;
}

// The database image with story segment 02 and the system dialogue holding
// texts that break their lines (code F2, the markup "\").
TestImage ImageWithLineBreaks() {
  TestImage image = MakeDatabaseImage();
  constexpr std::uint8_t kBreak = 0xF2;
  PutStoryBlock(image, kStoryPlaces[0], 0x9800,
                {{0x80, kBreak, 0x81}, {0x82, 0x83}, {0x84, kBreak, 0x85, kBreak, 0x86}});
  std::vector<ByteSet> system;
  for (int k = 0; k < 20; ++k) system.push_back({static_cast<std::uint8_t>(0x80 + k), kBreak, 0x81});
  PutStoryBlock(image, kSystemPlace, 0x8100, system);
  return image;
}

struct EveryWindow : ::testing::Test {
  ScriptedScope s;
  TempDir dir;
  std::string config = (dir / "默认配置文件").string();
  std::unique_ptr<AppState> state;
  std::unique_ptr<MainWindow> main;
  std::set<QString> reported;

  void SetUp() override {
    WriteTestConfig(config);
    state = InitGlobals();
    state->VersionText = "V2.1";
    main = std::make_unique<MainWindow>(*state);
    main->SetConfigFolder(config);
    const std::string path = (dir / "game.nes").string();
    ImageWithLineBreaks().WriteFile(path);
    s.ui.openFileNames.push_back(path);
    for (QAction* a : main->findChildren<QAction*>(U("打开")))
      if (!a->menu()) a->trigger();
    ASSERT_TRUE(state->Stages.size() > 0);
    main->show();
  }

  // Checks what `window` shows now and writes its picture as `picture`.png.
  void Check(QWidget* window, const QString& picture) {
    window->show();
    QCoreApplication::processEvents();
    const QString path = PictureFolder() + "/" + picture + ".png";
    EXPECT_TRUE(window->grab().save(path)) << path.toStdString();
    ReportFaults(window, picture);
  }

  // One failure for each fault not listed in kAllowed, each fault once.
  void ReportFaults(const QWidget* window, const QString& picture) {
    for (const LayoutFault& fault : CheckLayout(window)) {
      if (IsAllowed(window->objectName(), fault)) continue;
      const QString text = window->objectName() + " / " + Describe(fault);
      if (reported.insert(text).second) ADD_FAILURE() << text.toStdString() << "  [" << picture.toStdString() << "]";
    }
  }

  // Brings the pages that hold `w` to the front.
  static void Reveal(QWidget* w) {
    for (; w; w = w->parentWidget()) {
      auto* stack = qobject_cast<QStackedWidget*>(w->parentWidget());
      if (auto* tab = stack ? qobject_cast<QTabWidget*>(stack->parentWidget()) : nullptr) tab->setCurrentWidget(w);
    }
  }

  // Every page of every tab control of `window`, one after the other.
  void LookAt(QWidget* window, const QString& picture) {
    const QList<QTabWidget*> tabs = window->findChildren<QTabWidget*>();
    Check(window, picture);
    for (QTabWidget* tab : tabs) {
      Reveal(tab);
      const int shown = tab->currentIndex();
      for (int i = 0; i < tab->count(); ++i) {
        tab->setCurrentIndex(i);
        Check(window, picture + "-" + tab->objectName() + "-" + tab->widget(i)->objectName());
      }
      tab->setCurrentIndex(shown);
    }
  }
};

// The check above fails on a window whose controls overlap: here 按钮12 of
// the robot page as wide as it once was, reaching over 按钮2.
TEST_F(EveryWindow, FailsWhenTwoControlsOfAWindowOverlap) {
  DatabaseWindow db(*state);
  db.SetMainWindow(main.get());
  db.OpenDatabaseMenu();
  db.show();
  QCoreApplication::processEvents();
  ReportFaults(&db, "database");
  ASSERT_FALSE(HasFailure());
  QWidget* changeIcon = db.findChild<QWidget*>(U("按钮12"));
  changeIcon->resize(88, changeIcon->height());
  EXPECT_NONFATAL_FAILURE(ReportFaults(&db, "database"), "按钮2: overlaps, covers 按钮12 by 16x20");
}

TEST_F(EveryWindow, StartWindow) {
  StartWindow start(*state, UserSettings{});
  LookAt(&start, "start");
}

TEST_F(EveryWindow, MainWindowAndItsDialogs) {
  LookAt(main.get(), "main");
  for (int tileSet = 0; tileSet < 4; ++tileSet) {
    state->SelectedMapTile = 1;
    TileAttributeDialog tiles(*state, tileSet, main.get());
    LookAt(&tiles, "tile-attributes-" + QString::number(tileSet));
  }
  state->MapUnitSelection.clear();
  state->MapUnitCell = {1, 2};
  {
    UnitConfigDialog units(*state, state->Stages[1], main.get());
    LookAt(&units, "unit-config");
  }
  {
    ShopDialog shop(*state, state->Stages[1], main.get());
    LookAt(&shop, "shop");
  }
  {
    TextLibraryEditor font(*state, main.get());
    LookAt(&font, "text-library");
  }
  {
    OtherSettingsWindow other(*state, main.get());
    LookAt(&other, "other-settings");
  }
  for (const platform::Point pointer : {platform::Point{400, 300}, platform::Point{0, 0}}) {
    s.ui.cursor = pointer;
    PalettePicker picker(*state, main.get());
    LookAt(&picker, "palette-" + QString::number(pointer.x));
  }
}

TEST_F(EveryWindow, DatabaseAndItsDialogs) {
  DatabaseWindow db(*state);
  db.SetMainWindow(main.get());
  db.OpenDatabaseMenu();
  LookAt(&db, "database");
  for (std::uint8_t kind = 0; kind <= 2; ++kind) {
    state->BattleDialogueKind = kind;
    AttackDialogueWindow attack(*state, 1, &db);
    LookAt(&attack, "attack-dialogue-" + QString::number(kind));
  }
  for (std::uint8_t kind : {std::uint8_t{3}, std::uint8_t{10}, std::uint8_t{0x14}}) {
    state->BattleDialogueKind = kind;
    DefenceDialogueWindow defence(*state, 1, 0, &db);
    LookAt(&defence, "defence-dialogue-" + QString::number(kind));
  }
  for (int kind = 0; kind < 4; ++kind) {
    RobotIconWindow icon(*state, 1, kind, &db);
    LookAt(&icon, "robot-icon-" + QString::number(kind));
  }
  {
    MaxValueWindow max(*state, &db);
    LookAt(&max, "max-value");
  }
  {
    SpiritEditWindow spirit(*state, 0, &db);
    LookAt(&spirit, "spirit");
  }
  for (int robot : {1, 2, 3, 4}) {
    RobotPuzzleWindow puzzle(*state, robot, &db);
    LookAt(&puzzle, "robot-puzzle-" + QString::number(robot));
  }
  {
    FragmentWindow fragments(*state, 1, &db);
    LookAt(&fragments, "fragments");
  }
}

TEST_F(EveryWindow, EventEditorAndItsDialogs) {
  LoadTexts16(*state);
  EventEditorWindow editor(*state, main.get());
  LookAt(&editor, "event-editor");
  {
    TitlePuzzleWindow title(*state, 1, &editor);
    LookAt(&title, "title-puzzle");
  }
  {
    CommandChooser chooser(*state, 1, &editor);
    LookAt(&chooser, "command-chooser");
  }
  {
    CoordinatePicker picker(*state, 1, &editor);
    LookAt(&picker, "coordinate-picker");
  }
}

TEST_F(EveryWindow, EveryLayoutOfTheCommandParameterDialog) {
  LoadTexts16(*state);
  for (const ParamPage& page : ParamPages()) {
    ASSERT_FALSE(page.variants.empty());
    const std::uint8_t opcode = page.variants.front().opcode;
    state->EditedOpcode = opcode;
    CommandParamDialog dialog(*state, 1, std::nullopt, main.get());
    LookAt(&dialog, "command-" + QString::fromStdString(ToHexText(opcode)));
  }
}

}  // namespace
