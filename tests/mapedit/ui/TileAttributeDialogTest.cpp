/*
 * Drives the tile attribute dialog on one prepared tile and checks what it shows, previews and
 * stores. SetUp plants known bytes for tile 4 of 位图B and loads the image; Open then puts the tile
 * number in the state and builds the dialog on a tile set counted from 0. Edits go to a working
 * copy, state->TileAttributes, which also feeds the preview. Only the OK button 按钮1 carries them
 * into TileSetPictures, while 按钮2 drops them.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "ScriptedPlatform.h"
#include "TestImage.h"
#include "TestImageStages.h"
#include "core/NesColours.h"
#include "mapedit/TileAttributes.h"
#include "mapedit/ui/TileAttributeDialog.h"
#include "model/ui/PalettePicker.h"
#include "rom/LoadRom.h"

using namespace zarq;

namespace {

QString U(const char* s) { return QString::fromUtf8(s); }

struct TileAttributeDialogTest : ::testing::Test {
  test::ScriptedScope s;
  test::TempDir dir;
  std::unique_ptr<AppState> state = InitGlobals();
  test::StageImageSpec spec = test::StageImageSpec::Standard(2);
  // Declared after the state, so it is destroyed first and never outlives the state it refers to.
  std::unique_ptr<TileAttributeDialog> dialog;

  void SetUp() override {
    const std::string config = (dir / "默认配置文件").string();
    test::WriteTestConfig(config);
    test::TileSetSpec& b = spec.tileSets[1];
    // The code repeats the table number in its four pairs of bits: 01 01 01 01 is 0x55, colour
    // table 1.
    b.colourCodes[3] = 0x55;  // tile 4 of 位图B
    // The top bit is the sea flag and the lower seven bits the defence: 0x80 | 30 is 0x9E.
    b.defence[3] = 0x80 | 30;
    b.air[3] = 2;
    b.land[3] = 16;
    b.sea[3] = 0x44;  // no item shows it
    ASSERT_TRUE(LoadRom(*state, test::MakeStageImage(spec).Bytes(), config).ok);
  }
  void Open(int tileSet, int tile) {
    // Has to be set before the dialog is built, because only the tile set is passed to the
    // constructor.
    state->SelectedMapTile = static_cast<std::uint8_t>(tile);
    dialog = std::make_unique<TileAttributeDialog>(*state, tileSet);
    dialog->show();
  }
  template <typename W>
  W* Find(const char* name) {
    return dialog->findChild<W*>(U(name));
  }
  QComboBox* Combo(const char* name) { return Find<QComboBox>(name); }
  QColor SwatchColour(const char* name) { return Find<QLabel>(name)->palette().color(QPalette::Window); }
  // Presses a colour table 1 swatch and picks `code` in the palette picker (none for -1).
  void PickColour(const char* swatch, int code) {
    // The press opens a modal picker and does not return until it closes. The answer is therefore
    // queued first, and the timer fires inside the picker's own event loop.
    QTimer::singleShot(0, [code] {
      auto* picker = qobject_cast<QDialog*>(QApplication::activeModalWidget());
      ASSERT_NE(picker, nullptr);
      if (code < 0) {
        picker->reject();
        return;
      }
      // The cells are not named by colour code, so the table turns the code into the number of its
      // label.
      const QString cell = U("标签_色盘") + QString::number(PalettePicker::kCellLabelOfCode[code]);
      QTest::mouseClick(picker->findChild<QLabel*>(cell), Qt::LeftButton);
    });
    QTest::mousePress(Find<QLabel>(swatch), Qt::LeftButton);
  }
  QImage Preview() { return Find<QLabel>("图片框_当前图块")->pixmap().toImage(); }
  QImage Picture(const ByteSet& bmp) {
    QPixmap p;
    p.loadFromData(bmp.data(), static_cast<uint>(bmp.size()), "BMP");
    return p.toImage();
  }
};

}  // namespace

TEST_F(TileAttributeDialogTest, OpensOnTheTileWithItsAttributes) {
  Open(1, 4);
  EXPECT_EQ(dialog->windowTitle(), U("地图属性编辑"));
  EXPECT_EQ(dialog->size(), QSize(391, 262));
  EXPECT_EQ(Combo("组合框_颜色表")->currentIndex(), 1);
  EXPECT_EQ(Find<QLineEdit>("编辑框_防御补正")->text(), "30");
  EXPECT_TRUE(Find<QCheckBox>("选择框_海")->isChecked());
  EXPECT_EQ(Combo("组合框_机动补正_空")->currentIndex(), 2);
  EXPECT_EQ(Combo("组合框_机动补正_陆")->currentIndex(), 16);
  // The stored 0x44 is 68, beyond the last item 16, so the combo shows no selection.
  EXPECT_EQ(Combo("组合框_机动补正_海")->currentIndex(), -1);
  ASSERT_EQ(Combo("组合框_机动补正_空")->count(), 17);
  EXPECT_EQ(Combo("组合框_机动补正_空")->itemText(0), U("不能移动"));
  EXPECT_EQ(Combo("组合框_机动补正_空")->itemText(13), U("补正格12"));
  EXPECT_EQ(Combo("组合框_机动补正_空")->itemText(16), U("补正15格"));
  // Colour table 1 of 位图B, then the two shared tables.
  const char* codes[] = {"07", "16", "26", "0F", "19", "29", "0F", "17", "27"};
  for (int i = 0; i < 9; ++i) {
    // Names end in table and place. For i = 5 that is 5 / 3 + 1 = 2 and 5 % 3 + 1 = 3, so the
    // suffix is "23".
    const QString suffix = QString::number(i / 3 + 1) + QString::number(i % 3 + 1);
    EXPECT_EQ(dialog->findChild<QLineEdit*>(U("编辑框_颜色") + suffix)->text(), codes[i]) << i;
    // The colour value holds red in its lowest byte, then green, then blue, while QColor takes red
    // first.
    const int rgb = NesColourToRgb(codes[i]);
    EXPECT_EQ(dialog->findChild<QLabel*>(U("标签_颜色") + suffix)->palette().color(QPalette::Window),
              QColor(rgb & 0xFF, (rgb >> 8) & 0xFF, rgb >> 16))
        << i;
  }
  // The dialog was opened on set 1 counted from 0, which is TileSetPictures[2].
  EXPECT_EQ(Preview(), Picture(state->TileSetPictures[2].Pictures[4].Bytes()));
  EXPECT_EQ(state->CurrentTilePicture, state->TileSetPictures[2].Pictures[4]);
}

TEST_F(TileAttributeDialogTest, ChoosingColourTable3ThenCancelLeavesTheTileSet) {
  // A full copy, so that the last check covers all the sets and not just the edited one.
  const Array1<TileAttributeTable> before = state->TileSetPictures;
  Open(1, 4);
  Combo("组合框_颜色表")->setCurrentIndex(3);
  // Table 3 in four pairs of bits is 11 11 11 11, or 0xFF. Index 3 is tile 4, counted from 0.
  EXPECT_EQ(state->TileAttributes.ColourCodes[3], 0xFF);
  EXPECT_EQ(Preview(), Picture(RenderTilePicture(*state, state->TileAttributes, 4, 0xFF)));
  // Shows that the edit really changed the preview. Without this, the unchanged sets after Cancel
  // would prove little.
  EXPECT_NE(Preview(), Picture(before[2].Pictures[4].Bytes()));
  Find<QPushButton>("按钮2")->click();
  EXPECT_EQ(dialog->result(), QDialog::Rejected);
  EXPECT_EQ(state->TileSetPictures, before);
}

TEST_F(TileAttributeDialogTest, PickedColoursLandInTheBlockOnOk) {
  Open(1, 4);
  PickColour("标签_颜色11", 0x0F);
  EXPECT_EQ(Find<QLineEdit>("编辑框_颜色11")->text(), "0F");
  EXPECT_EQ(SwatchColour("标签_颜色11"), QColor(Qt::black));
  PickColour("标签_颜色12", -1);  // closed without a choice
  EXPECT_EQ(Find<QLineEdit>("编辑框_颜色12")->text(), "16");
  PickColour("标签_颜色13", 0x30);
  EXPECT_EQ(SwatchColour("标签_颜色13"), QColor(Qt::white));
  // The shared tables do not react to the mouse.
  QTest::mousePress(Find<QLabel>("标签_颜色21"), Qt::LeftButton);
  EXPECT_EQ(Preview(), Picture(RenderTilePicture(*state, state->TileAttributes, 4, 0x55)));
  Find<QPushButton>("按钮1")->click();
  EXPECT_EQ(dialog->result(), QDialog::Accepted);
  const TileAttributeTable& set = state->TileSetPictures[2];
  // The three bytes of colour table 1 start at offset 80 of the block. The middle one is still
  // 0x16, because the second picker was closed without a choice.
  EXPECT_EQ(ByteSet(set.Block.begin() + 80, set.Block.begin() + 83), (ByteSet{0x0F, 0x16, 0x30}));
  // OK also draws the stored picture again, so that it matches the new colours.
  EXPECT_EQ(set.Pictures[4], RenderTilePicture(*state, set, 4, 0x55));
}

TEST_F(TileAttributeDialogTest, DefenceAndSeaAndMovementsOnOk) {
  Open(1, 4);
  auto* defence = Find<QLineEdit>("编辑框_防御补正");
  // The defence has seven bits, so 127 is the most it can hold. A larger number would run into the
  // sea flag.
  defence->setText("200");
  EXPECT_EQ(defence->text(), "127");  // corrected in place
  defence->setText("20");
  Find<QCheckBox>("选择框_海")->setChecked(true);
  Combo("组合框_机动补正_空")->setCurrentIndex(5);
  Find<QPushButton>("按钮1")->click();
  const TileAttributeTable& set = state->TileSetPictures[2];
  // 0x80 for the sea plus 20 (0x14) gives 0x94. The defence bytes begin at offset 16, and tile 4
  // is the fourth of them.
  EXPECT_EQ(set.Block[16 + 4 - 1], 0x94);
  EXPECT_EQ(set.Block[32 + 4 - 1], 5);
  // Land was not touched and keeps the 16 from SetUp.
  EXPECT_EQ(set.Block[48 + 4 - 1], 16);
  EXPECT_EQ(set.Block[64 + 4 - 1], 0x44);  // no item was picked
}

TEST_F(TileAttributeDialogTest, AMovementPickedReplacesAValueWithoutItem) {
  Open(1, 4);
  // Item 0 is a real choice and stores 0. It must not be confused with -1, no selection, which
  // keeps the old byte.
  Combo("组合框_机动补正_海")->setCurrentIndex(0);
  Find<QPushButton>("按钮1")->click();
  EXPECT_EQ(state->TileSetPictures[2].SeaMove[3], 0);
}
