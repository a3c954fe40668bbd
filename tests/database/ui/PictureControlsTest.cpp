// The picture controls of 机体修改 and 人物修改: colour labels, bank combos,
// the assembly windows, the uploads and the export items.
#include <QApplication>
#include <QDialog>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>
#include <filesystem>
#include <functional>

#include "DatabaseWindowFixture.h"
#include "TestGraphicsState.h"
#include "core/HexText.h"
#include "core/NesColours.h"
#include "core/ui/ObjectCanvas.h"
#include "model/ui/PalettePicker.h"

using namespace zarq;
using namespace zarq::test;

namespace {

namespace fs = std::filesystem;

// Runs `inside` on the next modal window once it is open.
void WhenModal(std::function<void(QWidget*)> inside) {
  // The zero timer fires from the event loop that the modal window runs, so this has to be queued
  // before the click that opens the window; that click does not return until the window closes.
  // The action is captured by value because this function returns before it runs, and it must end
  // the window or the test hangs.
  QTimer::singleShot(0, [inside] {
    QWidget* modal = QApplication::activeModalWidget();
    // A failed ASSERT leaves the lambda alone, not the test that queued it.
    ASSERT_NE(modal, nullptr);
    inside(modal);
  });
}

void PickCode(int code) {
  // This only queues the pick; the caller presses the colour label afterwards. The code must be a
  // valid index into kCellLabelOfCode.
  WhenModal([code](QWidget* picker) {
    // Cell labels are not numbered by colour code, so the table turns the code into the number at
    // the end of the label's object name.
    const QString name = U("标签_色盘") + QString::number(PalettePicker::kCellLabelOfCode[code]);
    QTest::mouseClick(picker->findChild<QLabel*>(name), Qt::LeftButton);
  });
}

void CloseWithoutPick() {
  WhenModal([](QWidget* picker) { picker->close(); });
}

QString ColourName(std::uint8_t code) {
  // The packed colour has red in its low byte. The result is lower-case #rrggbb, the form searched
  // for in the style sheets, where the search is case-sensitive.
  const int c = NesColourToRgb(ToHexText(code));
  return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF).name();
}

struct PictureControls : DatabaseFixture {
  // Holds the pictures written for uploads and the export folders; as a member it lasts until the
  // test ends.
  TempDir dir;
  PictureControls() { Open(); }
  // Returns a reference to the record of the row selected now. Tests that compare before and after
  // must copy it into a RobotRecord, or they would compare the record with itself.
  RobotRecord& Robot() { return state->Robots[List("列表框_机体选择")->currentRow() + 1]; }
  PersonRecord& Person() { return state->Persons[List("列表框_人物选择")->currentRow() + 1]; }
  void PressLabel(const char* name) { QTest::mouseClick(Find<QLabel>(name), Qt::LeftButton); }
  std::vector<CanvasObject> Drawn() { return Find<ObjectCanvas>("动画框_效果图片")->Objects(); }
  std::string Picture(const char* name, int across, int down, int bank = 90) {
    // Tile k of the picture is TilePattern(bank, k), so a test can work out what each stored tile
    // should hold. The bank here only picks the pattern; the page's combos decide where the tiles
    // go.
    return WritePicture(dir, name, TilesPicture(across, down, [bank](int k) { return TilePattern(bank, k); }));
  }
};

}  // namespace

TEST_F(PictureControls, ARobotColourLabelStoresThePickedColour) {
  SelectRow("列表框_机体选择", 2);
  struct Case {
    const char* label;
    const char* edit;
    int k;
  } cases[] = {{"标签_机体图片颜色1", "编辑框_机体图片颜色1", 0},
               {"标签_机体图片颜色3", "编辑框_机体图片颜色3", 2},
               {"标签_机体图片颜色4", "编辑框_机体图片颜色4", 3},
               {"标签_机体图片颜色6", "编辑框_机体图片颜色6", 5}};
  // Codes run 0x21, 0x26, 0x2B, 0x30, a different one for each label, so a pick stored under the
  // wrong colour shows up.
  int code = 0x21;
  for (const Case& c : cases) {
    PickCode(code);
    PressLabel(c.label);
    const std::uint8_t colours[6] = {Robot().Picture.Colour1, Robot().Picture.Colour2, Robot().Picture.Colour3,
                                     Robot().Picture.Colour4, Robot().Picture.Colour5, Robot().Picture.Colour6};
    EXPECT_EQ(colours[c.k], code) << c.label;
    EXPECT_EQ(Edit(c.edit)->text(), QString::fromStdString(ToHexText(code))) << c.label;
    EXPECT_TRUE(Find<QLabel>(c.label)->styleSheet().contains(ColourName(static_cast<std::uint8_t>(code)))) << c.label;
    code += 5;
  }
}

TEST_F(PictureControls, ClosingThePickerChangesNothing) {
  // A copy, taken before the picker opens, to compare the whole record and not just the one
  // colour.
  const RobotRecord robot = Robot();
  const QString shown = Edit("编辑框_机体图片颜色2")->text(), style = Find<QLabel>("标签_机体图片颜色2")->styleSheet();
  CloseWithoutPick();
  PressLabel("标签_机体图片颜色2");
  EXPECT_EQ(Robot(), robot);
  EXPECT_EQ(Edit("编辑框_机体图片颜色2")->text(), shown);
  EXPECT_EQ(Find<QLabel>("标签_机体图片颜色2")->styleSheet(), style);

  const PersonRecord person = Person();
  CloseWithoutPick();
  PressLabel("标签_头像图片颜色1");
  EXPECT_EQ(Person(), person);
}

TEST_F(PictureControls, APortraitColourLabelStoresThePickedColour) {
  SelectRow("列表框_人物选择", 1);
  PickCode(0x16);
  PressLabel("标签_头像图片颜色3");
  EXPECT_EQ(Person().Portrait.Colour3, 0x16);
  EXPECT_EQ(Edit("编辑框_头像图片颜色3")->text(), U("16"));
  EXPECT_TRUE(Find<QLabel>("标签_头像图片颜色3")->styleSheet().contains(ColourName(0x16)));
}

TEST_F(PictureControls, PictureAddressCombosStoreTheirBank) {
  // Picture banks may be odd, as 9 shows; the fragment bank below has to be even.
  Choose("组合框_图片地址1", 9);
  Choose("组合框_图片地址2", 200);
  EXPECT_EQ(Robot().Picture.PictureAddress1, 9);
  EXPECT_EQ(Robot().Picture.PictureAddress2, 200);
  Choose("组合框_碎片地址", 6);
  EXPECT_EQ(Robot().Picture.FragmentAddress, 6);
  EXPECT_TRUE(s.ui.messages.empty());
}

TEST_F(PictureControls, AnOddFragmentBankIsRefusedAndTheComboShowsTheStoredBankAgain) {
  // An accepted even bank comes first, so that there is a known value to fall back to.
  Choose("组合框_碎片地址", 6);
  for (int odd : {7, 1, 255}) {
    // Cleared on each pass, so the count of 1 also shows that putting the combo back raises no
    // second message.
    s.ui.messages.clear();
    Choose("组合框_碎片地址", odd);
    ASSERT_EQ(s.ui.messages.size(), 1u) << odd;
    EXPECT_EQ(s.ui.messages[0].text, "请选择双数图库！");
    EXPECT_EQ(s.ui.messages[0].title, "信息：");
    EXPECT_EQ(Robot().Picture.FragmentAddress, 6) << odd;
    EXPECT_EQ(Combo("组合框_碎片地址")->currentIndex(), 6) << odd;
  }
}

// Steps by key or wheel pass over the odd banks, which a pick would have refused.
TEST_F(PictureControls, KeyAndWheelStepsReachTheNextEvenFragmentBank) {
  Choose("组合框_碎片地址", 6);
  QComboBox* combo = Combo("组合框_碎片地址");
  // Each step starts where the last one ended. Page keys move one even bank, like the arrows. End
  // stops at 254, the last even bank, and a further Down stays there; Home goes to 0 and Up stays
  // there.
  struct Step {
    Qt::Key key;
    int bank;
  } steps[] = {{Qt::Key_Down, 8},  {Qt::Key_Down, 10},  {Qt::Key_Up, 8},   {Qt::Key_PageDown, 10}, {Qt::Key_PageUp, 8},
               {Qt::Key_End, 254}, {Qt::Key_Down, 254}, {Qt::Key_Home, 0}, {Qt::Key_Up, 0},        {Qt::Key_Down, 2}};
  for (const Step& step : steps) {
    QTest::keyClick(combo, step.key);
    EXPECT_EQ(combo->currentIndex(), step.bank) << step.key;
    EXPECT_EQ(Robot().Picture.FragmentAddress, step.bank) << step.key;
  }
  // From an odd bank the image holds, a step goes to the even bank beside it.
  for (const auto& [key, bank] : {std::pair{Qt::Key_Down, 8}, std::pair{Qt::Key_Up, 6}}) {
    // Written straight into the record, since the combo would refuse 7. Selecting row 1 and then
    // row 0 makes the page load the record again; row 0 alone is already current and would change
    // nothing.
    Robot().Picture.FragmentAddress = 7;
    SelectRow("列表框_机体选择", 1);
    SelectRow("列表框_机体选择", 0);
    ASSERT_EQ(combo->currentIndex(), 7);
    QTest::keyClick(combo, key);
    EXPECT_EQ(Robot().Picture.FragmentAddress, bank) << key;
  }
  // Starts from bank 6, where the last key step ended. One wheel notch is 120 units and a negative
  // turn moves down the list: 6 to 8, back to 6, then 4.
  for (const auto& [turn, bank] : {std::pair{-120, 8}, std::pair{120, 6}, std::pair{120, 4}}) {
    QWheelEvent wheel({10, 10}, combo->mapToGlobal(QPointF(10, 10)), {}, {0, turn}, Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(combo, &wheel);
    EXPECT_EQ(Robot().Picture.FragmentAddress, bank) << turn;
  }
  EXPECT_TRUE(s.ui.messages.empty());
}

TEST_F(PictureControls, PortraitAddressesFollowBankParity) {
  Choose("组合框_头像正面图库", 3);
  // A front address is 0x80 + 16 * index, plus 64 when the bank is odd: index 1 gives 0xD0 in bank
  // 3 and 0x90 in bank 2.
  Choose("组合框_头像正面地址", 1);
  EXPECT_EQ(Person().Portrait.FrontBank, 3);
  EXPECT_EQ(Person().Portrait.FrontAddress, 0x90 + 64);
  // Changing the bank alone must also rewrite the address, as the address combo is not touched
  // again.
  Choose("组合框_头像正面图库", 2);
  EXPECT_EQ(Person().Portrait.FrontBank, 2);
  EXPECT_EQ(Person().Portrait.FrontAddress, 0x90);

  // The back side adds 64 for either parity: index 2 gives 0xA0 + 64 = 0xE0 in bank 4 and in bank
  // 5.
  for (int bank : {4, 5}) {
    Choose("组合框_头像背面图库", bank);
    Choose("组合框_头像背面地址", 2);
    EXPECT_EQ(Person().Portrait.BackBank, bank);
    EXPECT_EQ(Person().Portrait.BackAddress, 0xA0 + 64) << bank;
  }
}

TEST_F(PictureControls, FragmentWindowOkBringsKindAndBankIntoThePage) {
  WhenModal([](QWidget* w) {
    EXPECT_EQ(w->objectName(), U("碎片拼图"));
    w->findChild<QComboBox*>(U("组合框_机体类型"))->setCurrentIndex(3);
    w->findChild<QComboBox*>(U("组合框_碎片地址"))->setCurrentIndex(8);
    // 按钮7 accepts the window and 按钮8, used further down, cancels it. Values set in the window
    // reach the record only on accepting.
    w->findChild<QPushButton*>(U("按钮7"))->click();
  });
  Click("按钮4");
  EXPECT_EQ(Robot().Picture.Kind, 3);
  EXPECT_EQ(Robot().Picture.FragmentAddress, 8);
  EXPECT_EQ(Combo("组合框_机体图片类型")->currentIndex(), 3);
  EXPECT_EQ(Combo("组合框_碎片地址")->currentIndex(), 8);
  EXPECT_TRUE(Combo("组合框_图片地址2")->isEnabled());
}

TEST_F(PictureControls, FragmentWindowWithAnOddBankKeepsTheOldOne) {
  Choose("组合框_碎片地址", 4);
  WhenModal([](QWidget* w) {
    // The window's combo takes the odd bank; the refusal comes with the page's own message, and
    // both record and page combo keep 4.
    w->findChild<QComboBox*>(U("组合框_碎片地址"))->setCurrentIndex(7);
    w->findChild<QPushButton*>(U("按钮7"))->click();
  });
  Click("按钮4");
  ASSERT_EQ(s.ui.messages.size(), 1u);
  EXPECT_EQ(s.ui.messages[0].text, "请选择双数图库！");
  EXPECT_EQ(Robot().Picture.FragmentAddress, 4);
  EXPECT_EQ(Combo("组合框_碎片地址")->currentIndex(), 4);
}

TEST_F(PictureControls, PuzzleWindowOkBringsItsBanksIntoThePage) {
  Choose("组合框_机体图片类型", 2);
  WhenModal([](QWidget* w) {
    EXPECT_EQ(w->objectName(), U("机体拼图"));
    w->findChild<QComboBox*>(U("组合框_图库地址1"))->setCurrentIndex(20);
    // 21 is odd and still accepted, because the even rule is for the fragment bank.
    w->findChild<QComboBox*>(U("组合框_图库地址2"))->setCurrentIndex(21);
    w->findChild<QPushButton*>(U("按钮7"))->click();
  });
  Click("按钮3");
  EXPECT_EQ(Robot().Picture.PictureAddress1, 20);
  EXPECT_EQ(Robot().Picture.PictureAddress2, 21);
  EXPECT_EQ(Combo("组合框_图片地址1")->currentIndex(), 20);
  EXPECT_EQ(Combo("组合框_图片地址2")->currentIndex(), 21);
}

TEST_F(PictureControls, CancelledAssemblyWindowsChangeNothing) {
  const RobotRecord robot = Robot();
  // Tiles are compared as well as the record, because a robot's picture lives in both: codes in
  // the record, pixels in the tile store.
  const TileBank tiles = state->TileStore;
  for (const char* button : {"按钮3", "按钮4"}) {
    WhenModal([](QWidget* w) {
      w->findChild<QComboBox*>(U("组合框_机体类型"))->setCurrentIndex(3);
      w->findChild<QPushButton*>(U("按钮8"))->click();
    });
    Click(button);
    EXPECT_EQ(Robot(), robot) << button;
    EXPECT_EQ(state->TileStore, tiles) << button;
    EXPECT_EQ(Combo("组合框_机体图片类型")->currentIndex(), robot.Picture.Kind) << button;
  }
}

TEST_F(PictureControls, RobotUploadWritesTheChosenBanksAndRedraws) {
  Choose("组合框_机体图片类型", 0);
  Choose("组合框_图片地址1", 50);
  // The first tile goes to tile 2 of bank 50, so the six tiles of the 2 by 3 picture fill tiles 2
  // to 7.
  Type("编辑框_偏移", "2");
  s.ui.openFileNames.push_back(Picture("robot.bmp", 2, 3));
  Click("按钮2");
  ASSERT_TRUE(s.ui.messages.empty());
  for (int k = 0; k < 6; ++k) EXPECT_EQ(StoredTile(state->TileStore, 50, 2 + k), TilePattern(90, k)) << k;
  // PuzzleCode has 20 cells to a row. The picture takes rows 13 to 15 and columns 0 and 1, so its
  // first cell holds tile 2 and its last, at row 15 column 1, holds 2 + 5 = 7.
  EXPECT_EQ(Robot().PuzzleCode.at(13 * 20 + 0), 2);
  EXPECT_EQ(Robot().PuzzleCode.at(15 * 20 + 1), 7);
  // The canvas holds 256 objects plus one for each four-byte group of FragmentCode.
  EXPECT_EQ(Drawn().size(), 256u + Robot().FragmentCode.size() / 4);
}

TEST_F(PictureControls, CompressedRobotUploadSkipsBlankTiles) {
  Choose("组合框_机体图片类型", 1);
  Choose("组合框_图片地址1", 50);
  Find<QCheckBox>("选择框_压缩j")->setChecked(true);
  const std::string path = WritePicture(
      dir, "sparse.bmp", TilesPicture(2, 1, [](int k) { return k == 0 ? ByteSet(16, 0) : TilePattern(90, 1); }));
  s.ui.openFileNames.push_back(path);
  Click("按钮2");
  // The blank cell gets 0xFF and uses no tile, so the second cell gets number 0 and its pixels
  // land in tile 0 of the bank. With kind 1 the picture sits in columns 14 and 15, not 0 and 1.
  EXPECT_EQ(Robot().PuzzleCode.at(15 * 20 + 14), 0xFF);
  EXPECT_EQ(Robot().PuzzleCode.at(15 * 20 + 15), 0);
  EXPECT_EQ(StoredTile(state->TileStore, 50, 0), TilePattern(90, 1));
}

TEST_F(PictureControls, FragmentUploadFillsTheFragmentPair) {
  Choose("组合框_机体图片类型", 0);
  Choose("组合框_碎片地址", 60);
  // Read as hex: 0x40 = 64. A bank holds 64 tiles, so in the pair 60 and 61 this is tile 0 of bank
  // 61, where the tiles are looked for below.
  Type("编辑框_偏移1", "40");
  s.ui.openFileNames.push_back(Picture("fragment.bmp", 2, 3));
  Click("按钮6");
  ASSERT_TRUE(s.ui.messages.empty());
  for (int k = 0; k < 6; ++k) EXPECT_EQ(StoredTile(state->TileStore, 61, k), TilePattern(90, k)) << k;
  const ByteSet& code = Robot().FragmentCode;
  // Six tiles at four bytes each. In the first two groups the first byte moves on by 8, one tile
  // width, and the third byte is the tile number, 0x40 then 0x41.
  ASSERT_EQ(code.size(), 24u);
  EXPECT_EQ((ByteSet(code.begin(), code.begin() + 8)), (ByteSet{0, 103, 0x40, 0, 8, 103, 0x41, 0}));
}

TEST_F(PictureControls, RefusedOrCancelledUploadsChangeNothing) {
  const RobotRecord robot = Robot();
  const TileBank tiles = state->TileStore;
  s.ui.openFileNames.push_back(Picture("odd.bmp", 17, 1));
  Click("按钮2");
  // No file name stands for a cancelled file dialog. It gives no message, so three uploads leave
  // two.
  s.ui.openFileNames.push_back(std::nullopt);
  Click("按钮6");
  // An icon picture has to be 2 by 2 tiles, so 3 by 2 is refused.
  s.ui.openFileNames.push_back(Picture("big.bmp", 3, 2));
  Click("按钮19");
  ASSERT_EQ(s.ui.messages.size(), 2u);
  EXPECT_EQ(s.ui.messages[0].text, "上传的图片像素过大");
  EXPECT_EQ(s.ui.messages[1].text, "上传的图片不是标准图标图片");
  EXPECT_EQ(Robot(), robot);
  EXPECT_EQ(state->TileStore, tiles);
}

TEST_F(PictureControls, IconUploadRedrawsTheIcon) {
  // Icon 0x45 is 69 = 64 + 5, which means entry 1 of the stage's bank list, bank 21, from tile 5
  // on. IconStage picks the stage whose list is used.
  state->Stages[1].Icons.IconBanks = ByteSet{20, 21, 22};
  Robot().IconStage = 1;
  Robot().Stats.Icon = 0x45;
  s.ui.openFileNames.push_back(Picture("icon.bmp", 2, 2));
  Click("按钮19");
  ASSERT_TRUE(s.ui.messages.empty());
  for (int k = 0; k < 4; ++k) EXPECT_EQ(StoredTile(state->TileStore, 21, 5 + k), TilePattern(90, k)) << k;
  EXPECT_FALSE(Find<QLabel>("画板1")->pixmap().isNull());
}

TEST_F(PictureControls, PortraitUploadsWriteTheirSide) {
  Choose("组合框_头像正面图库", 12);
  // A portrait takes 16 tiles, so index 2 starts at tile 2 * 16 = 32.
  Choose("组合框_头像正面地址", 2);
  s.ui.openFileNames.push_back(Picture("front.bmp", 4, 4));
  Click("按钮10");
  for (int k = 0; k < 16; ++k) EXPECT_EQ(StoredTile(state->TileStore, 12, 32 + k), TilePattern(90, k)) << k;

  Choose("组合框_头像背面图库", 13);
  Choose("组合框_头像背面地址", 0);
  // Pattern 91 differs from the front's 90, so tiles of the wrong side would be noticed.
  s.ui.openFileNames.push_back(Picture("back.bmp", 4, 4, 91));
  Click("按钮11");
  for (int k = 0; k < 16; ++k) EXPECT_EQ(StoredTile(state->TileStore, 13, k), TilePattern(91, k)) << k;
  EXPECT_TRUE(s.ui.messages.empty());
  EXPECT_FALSE(Find<QLabel>("图片框_头像")->pixmap().isNull());
}

TEST_F(PictureControls, ExportItemsWriteTheSelectedRecord) {
  SelectRow("列表框_机体选择", 2);
  SelectRow("列表框_人物选择", 1);
  const fs::path robots = dir.Path() / "robots", persons = dir.Path() / "persons";
  // The answer for the save dialog is queued before the item is triggered, since the export asks
  // for it while it runs.
  s.ui.saveFileNames.push_back(robots.string());
  Item("导出机体")->trigger();
  s.ui.saveFileNames.push_back(persons.string());
  Item("导出人物")->trigger();
  // The names are UTF-8 bytes. Through char8_t the path reads them as UTF-8 whatever the
  // platform's narrow encoding is.
  const auto folder = [](const char* utf8) { return fs::path(reinterpret_cast<const char8_t*>(utf8)); };
  EXPECT_TRUE(fs::exists(robots / folder("003：机体3") / folder("机体3[机体].bmp")));
  EXPECT_TRUE(fs::exists(persons / folder("002：人物2") / folder("人物2[正面].bmp")));
  // Row 2 is robot 3, so a folder for robot 1 would mean that more than the selected record was
  // written.
  EXPECT_FALSE(fs::exists(robots / folder("001：机体1")));
  ASSERT_EQ(s.ui.messages.size(), 2u);
  EXPECT_EQ(s.ui.messages[1].text, "导出完成！！！");
}
