/*
 * Exercises TextLibraryEditor, which ties a character to a two-byte code by writing its glyph into
 * the ROM image. The fixture opens a synthetic image, shows an editor on it and finds its widgets
 * by object name. The tests then click cells, switch segments and fill the character box, and
 * compare the boxes, the image bytes, the font table and the fields shared through AppState. The
 * last test goes the whole way round: bind, list the names in the database window, save, load into
 * a second state and list them again.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <map>

#include "ScriptedPlatform.h"
#include "TestImageDialogue.h"
#include "TestImageFont.h"
#include "TestImageRecords.h"
#include "core/GbkCodec.h"
#include "database/ui/DatabaseWindow.h"
#include "mapedit/SaveRom.h"
#include "rom/LoadRom.h"
#include "text/GameText.h"
#include "text/ui/TextLibraryEditor.h"

using namespace zarq;
using namespace zarq::test;

namespace {

QString U(const char* utf8) { return QString::fromUtf8(utf8); }

// The sample font: 甲 C900, 乙 C901, 丙 C942, 丁 CA10, 戊 D905, 己 DB2D;
// 庚 is known to FontMap.ini but shown by no code.
class TextLibraryEditorTest : public ::testing::Test {
 protected:
  // A fatal failure here keeps the test body from running, so the tests use the widget pointers
  // without checking them again.
  void SetUp() override {
    OpenTestImage(*state, TestImage(), SampleFont(), dir.Path());
    editor = std::make_unique<TextLibraryEditor>(*state);
    editor->show();
    canvas = editor->findChild<TextLibraryCanvas*>(U("动画框1"));
    segment = editor->findChild<QComboBox*>(U("组合框1"));
    character = editor->findChild<QLineEdit*>(U("编辑框1"));
    code = editor->findChild<QLineEdit*>(U("编辑框2"));
    address = editor->findChild<QLineEdit*>(U("编辑框3"));
    ASSERT_TRUE(canvas && segment && character && code && address);
  }

  // Objects are numbered from 1; Find answers 0 for a name the canvas does not hold.
  const TextLibraryCanvas::Object& Cell(const char* name) const {
    const int n = canvas->Find(U(name));
    EXPECT_NE(n, 0) << name;
    return canvas->At(n);
  }
  QPoint Marker() const { return Cell("选择物体").pos; }
  void Click(QPoint at) { QTest::mouseClick(canvas, Qt::LeftButton, {}, at); }
  // Twelve pixels in lies inside both picture sizes a cell can have, 24 and 26 pixels square.
  void ClickCell(const char* name) { Click(Cell(name).pos + QPoint(12, 12)); }
  ByteSet FileBytes(std::size_t offset, std::size_t count) const {
    const ByteSet& b = state->RomFile.Bytes();
    return ByteSet(b.begin() + static_cast<long>(offset), b.begin() + static_cast<long>(offset + count));
  }

  ScriptedScope scripted;
  TempDir dir;
  // Declared before the editor, so destroyed after it: the editor works on this state by
  // reference.
  std::unique_ptr<AppState> state = InitGlobals();
  std::unique_ptr<TextLibraryEditor> editor;
  // This and the four boxes below are children of the editor, which owns them.
  TextLibraryCanvas* canvas = nullptr;
  QComboBox* segment = nullptr;
  QLineEdit* character = nullptr;
  QLineEdit* code = nullptr;
  QLineEdit* address = nullptr;
};

TEST_F(TextLibraryEditorTest, OpensOnCodeC900) {
  EXPECT_EQ(editor->objectName(), U("字库编辑"));
  EXPECT_EQ(editor->size(), QSize(636, 555));
  ASSERT_EQ(segment->count(), 6);
  // The list jumps from CB to D9, so an index is no offset from C9: 3 is D9, 4 is DA, 5 is DB.
  const char* items[] = {"C9段", "CA段", "CB段", "D9段", "DA段", "DB段"};
  for (int i = 0; i < 6; ++i) EXPECT_EQ(segment->itemText(i), U(items[i]));
  EXPECT_EQ(segment->currentText(), U("C9段"));
  EXPECT_EQ(code->text(), "C900");
  EXPECT_EQ(address->text(), "29010");
  EXPECT_EQ(character->text(), U("甲"));
  EXPECT_EQ(Marker(), QPoint(2, 2));
  EXPECT_TRUE(Cell("选择物体").visible);
  EXPECT_EQ(Cell("选择物体").picture.size(), QSize(28, 28));
  EXPECT_EQ(Cell("选择物体").picture.pixelColor(1, 1), QColor(237, 28, 36));
  EXPECT_EQ(Cell("选择物体").picture.pixelColor(10, 10).alpha(), 0);  // the glyph shows through
  // The selected code is kept as two hex strings, so a segment change can replace the first and
  // leave the second.
  EXPECT_EQ(state->TextLibraryCodeHigh, "C9");
  EXPECT_EQ(state->TextLibraryCodeLow, "00");
  EXPECT_EQ(state->TextLibraryUpdating, 1);
  for (const char* name : {"分组框1", "分组框2", "透明标签1", "透明标签2", "透明标签3", "透明标签4", "透明标签5",
                           "透明标签6", "动画物体1", "动画物体2"})
    EXPECT_NE(editor->findChild<QWidget*>(U(name)), nullptr) << name;
  EXPECT_EQ(editor->findChild<QPushButton*>(U("按钮1"))->text(), U("确定"));
  // The column header keeps its place and reaches over the last column of cells.
  const QWidget* columns = editor->findChild<QWidget*>(U("透明标签2"));
  const QWidget* grid = editor->findChild<QWidget*>(U("动画框1"));
  EXPECT_EQ(columns->geometry().topLeft(), QPoint(24, 24));
  // QRect::right() is left + width - 1, hence the 1 added to get the outer edge.
  EXPECT_EQ(columns->geometry().right() + 1, grid->x() + 2 + 16 * 26);
}

TEST_F(TextLibraryEditorTest, TheGridHoldsTheSegmentsCodesInRowsOfSixteen) {
  ASSERT_EQ(canvas->Count(), 257);  // the cells, then the marker on top
  for (int n = 0; n < 256; ++n) {
    const auto& cell = canvas->At(n + 1);
    // The hex digits from arg() are lower case: n = 10 gives "C90a", which toUpper() turns into
    // "C90A".
    EXPECT_EQ(cell.name, QString("C9%1").arg(n, 2, 16, QChar('0')).toUpper());
    // The low digit picks the column and the high digit the row: n = 0x42 is column 2, row 4, so
    // (54, 106).
    EXPECT_EQ(cell.pos, QPoint(2 + 26 * (n % 16), 2 + 26 * (n / 16))) << n;
  }
  EXPECT_EQ(Cell("C9FF").pos, QPoint(392, 392));
  EXPECT_EQ(canvas->At(257).name, U("选择物体"));

  // Each cell shows the code map's picture of its code.
  QImage expected;
  // GlyphBitmap returns a whole BMP file in memory, which QImage decodes to the picture to compare
  // with.
  const ByteSet bmp = state->FontTable.GlyphBitmap("C942");
  ASSERT_TRUE(expected.loadFromData(bmp.data(), static_cast<int>(bmp.size()), "BMP"));
  EXPECT_EQ(Cell("C942").picture, expected);
  EXPECT_EQ(Cell("C942").picture.size(), QSize(26, 26));
  EXPECT_EQ(Cell("C903").picture.size(), QSize(24, 24));  // no character
}

TEST_F(TextLibraryEditorTest, PickingACellFillsTheBoxesAndFramesItFromTwoPixelsOff) {
  ClickCell("C942");
  EXPECT_EQ(code->text(), "C942");
  EXPECT_EQ(character->text(), U("丙"));
  // Rows are 0x100 bytes apart and glyphs 18: 0x29010 + 4 * 0x100 + 2 * 18 = 0x29434.
  EXPECT_EQ(address->text(), "29434");  // row 4, glyph 2
  EXPECT_EQ(state->TextLibraryCodeLow, "42");
  EXPECT_EQ(Marker(), Cell("C942").pos - QPoint(2, 2));
  EXPECT_EQ(state->TextLibraryUpdating, 1);

  ClickCell("C903");
  // A code without a character shows "_", yet still has an address: 0x29010 + 3 * 18 = 0x29046.
  EXPECT_EQ(character->text(), "_");
  EXPECT_EQ(address->text(), "29046");
}

TEST_F(TextLibraryEditorTest, ClicksOnTheSelectedCellOrOnNoCellChangeNothing) {
  ClickCell("C942");
  const QPoint marker = Marker();
  ClickCell("C942");  // hits the marker
  EXPECT_EQ(Marker(), marker);
  EXPECT_EQ(code->text(), "C942");
  Click({1, 1});      // the margin left of the first cell
  // The last column starts at 392 and is 26 wide, so 418 is the first pixel past it.
  Click({418, 200});  // beyond the last column
  EXPECT_EQ(code->text(), "C942");
  EXPECT_EQ(state->TextLibraryCodeLow, "42");
}

TEST_F(TextLibraryEditorTest, ChangingTheSegmentKeepsTheSecondByte) {
  ClickCell("C941");
  segment->setCurrentIndex(4);  // DA段
  EXPECT_EQ(state->TextLibraryCodeHigh, "DA");
  EXPECT_EQ(code->text(), "DA41");
  // Segment DA starts at 0x2E010; row 4, glyph 1 adds 0x400 + 18, giving 0x2E422.
  EXPECT_EQ(address->text(), "2E422");
  EXPECT_EQ(Cell("DA00").pos, QPoint(2, 2));
  EXPECT_EQ(canvas->Find(U("C941")), 0);
  EXPECT_EQ(Marker(), Cell("DA41").pos);  // a redraw puts it on the cell itself

  segment->setCurrentIndex(5);
  EXPECT_EQ(code->text(), "DB41");
  ClickCell("DB2D");
  EXPECT_EQ(character->text(), U("己"));
}

TEST_F(TextLibraryEditorTest, TypingACharacterBindsItToTheCode) {
  ClickCell("C905");
  // Glyph 5 of row 0: 0x29010 + 5 * 18 = 0x2906A.
  const std::size_t position = FontGlyphOffset({0xC9, 0x05});
  ASSERT_EQ(address->text(), QString::number(position, 16).toUpper());
  const ByteSet before = state->RomFile.Bytes();
  const QImage pictureBefore = Cell("C905").picture;

  // Typed over the selected "_", as an input method commits a character.
  character->selectAll();
  // One key event carries the whole character, so it replaces the selected "_" in a single change.
  QKeyEvent typed(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, U("庚"));
  QApplication::sendEvent(character, &typed);

  EXPECT_EQ(FileBytes(position, 18), SampleFont().Glyph(Gbk("庚")));
  // The expected image is the old one with just these 18 bytes replaced; comparing all of it
  // catches a stray write anywhere.
  ByteSet expected = before;
  const ByteSet glyph = SampleFont().Glyph(Gbk("庚"));
  std::copy(glyph.begin(), glyph.end(), expected.begin() + static_cast<long>(position));
  EXPECT_EQ(state->RomFile.Bytes(), expected);  // nothing else written
  EXPECT_EQ(character->text(), U("庚"));
  EXPECT_EQ(code->text(), "C905");
  EXPECT_NE(Cell("C905").picture, pictureBefore);  // redrawn
  EXPECT_EQ(Cell("C905").picture.size(), QSize(26, 26));
  EXPECT_EQ(Marker(), Cell("C905").pos);
  EXPECT_EQ(state->FontTable.CodeToText({0xC9, 0x05}), Gbk("庚"));
  // 庚 had no code before; it now encodes to this one.
  EXPECT_EQ(EncodeGameText(state->FontTable, Gbk("庚")), (ByteSet{0xC9, 0x05, 0xFF}));
}

TEST_F(TextLibraryEditorTest, RebindingAShownCharacterMovesIt) {
  ClickCell("C9A0");
  // setText emits textChanged but not textEdited, so the editor has to act on the former for this
  // to bind.
  character->setText(U("乙"));
  EXPECT_EQ(FileBytes(FontGlyphOffset({0xC9, 0xA0}), 18), SampleFont().Glyph(Gbk("乙")));
  // The sample font has 乙 at C901; after the binding the encoder must choose C9A0 instead.
  EXPECT_EQ(EncodeGameText(state->FontTable, Gbk("乙")), (ByteSet{0xC9, 0xA0, 0xFF}));
  EXPECT_EQ(character->text(), U("乙"));
}

TEST_F(TextLibraryEditorTest, BindingsThatCannotBeMadeAreRefusedSilently) {
  ClickCell("C905");
  const ByteSet before = state->RomFile.Bytes();
  // The first text starts with 庚, which could be bound alone, so only its length rules it out.
  for (const char* text : {"庚甲",                 // two characters
                           "辛",                   // not in FontMap.ini
                           "x",                    // not in FontMap.ini
                           "\xF0\x9F\x98\x80"}) {  // not even a GBK character
    character->setText(U(text));
    EXPECT_EQ(state->RomFile.Bytes(), before) << text;
    EXPECT_EQ(character->text(), U(text)) << text;  // the box keeps what was typed
    EXPECT_EQ(code->text(), "C905");
  }
  character->clear();  // an empty box is ignored
  EXPECT_EQ(state->RomFile.Bytes(), before);
  EXPECT_TRUE(character->text().isEmpty());

  // A row's code ending in E shows glyph 0's place; writing there would
  // replace the glyph of the code ending in 0.
  ClickCell("C90E");
  // A row's 0x100 bytes hold 14 glyphs of 18 (252 bytes), for the endings 0 to D; nothing is left
  // for E.
  EXPECT_EQ(address->text(), "29010");
  character->setText(U("庚"));
  EXPECT_EQ(state->RomFile.Bytes(), before);
  EXPECT_EQ(state->FontTable.CodeToText({0xC9, 0x00}), Gbk("甲"));
  // The scripted platform records message boxes; an empty list proves the refusals were silent.
  EXPECT_TRUE(scripted.ui.messages.empty());
}

TEST_F(TextLibraryEditorTest, CodeAndAddressBoxesOnlyShowTheSelection) {
  EXPECT_TRUE(code->isReadOnly());
  EXPECT_TRUE(address->isReadOnly());
}

TEST_F(TextLibraryEditorTest, ClosingKeepsEveryBindingAndReopeningStartsAtC900) {
  ClickCell("C905");
  character->setText(U("庚"));
  segment->setCurrentIndex(3);
  // Taken after the segment change, so the comparison below shows that closing neither undoes nor
  // adds a write.
  const ByteSet written = state->RomFile.Bytes();
  editor->findChild<QPushButton*>(U("按钮1"))->click();
  EXPECT_FALSE(editor->isVisible());
  EXPECT_EQ(state->RomFile.Bytes(), written);
  EXPECT_EQ(state->FontTable.CodeToText({0xC9, 0x05}), Gbk("庚"));

  // The first editor was left on D905; a new one on the same state must not take that over.
  TextLibraryEditor again(*state);
  EXPECT_EQ(again.findChild<QLineEdit*>(U("编辑框2"))->text(), "C900");
  EXPECT_EQ(again.findChild<QComboBox*>(U("组合框1"))->currentIndex(), 0);
}

TEST(OpenTextLibraryEditor, RunsTheEditorModallyUntilItIsClosed) {
  ScriptedScope scripted;
  auto state = InitGlobals();
  QWidget parent;
  parent.show();
  bool sawIt = false;
  // Queued before the blocking call below, so it runs inside the dialog's own event loop. Its
  // click ends that loop; without it the call would not return.
  QTimer::singleShot(0, [&] {
    auto* editor = qobject_cast<TextLibraryEditor*>(QApplication::activeModalWidget());
    // A failed ASSERT leaves only the lambda; sawIt then stays false and the check at the end
    // fails too.
    ASSERT_NE(editor, nullptr);
    sawIt = editor->parentWidget() == &parent && editor->isModal();
    editor->findChild<QPushButton*>(U("按钮1"))->click();
  });
  OpenTextLibraryEditor(*state, &parent);
  EXPECT_TRUE(sawIt);
}

// The rows of 数据库's name lists and of its item table (name and description).
std::map<QString, QStringList> NameRows(DatabaseWindow& db) {
  // A key appears only with its first row, so an empty or missing list has no entry in the map.
  std::map<QString, QStringList> rows;
  for (const char* name : {"列表框_机体选择", "列表框_人物选择", "列表框_武器选择", "选择列表框_精神列表"}) {
    auto* list = db.findChild<QListWidget*>(U(name));
    EXPECT_NE(list, nullptr) << name;
    if (!list) continue;
    for (int i = 0; i < list->count(); ++i) rows[U(name)] << list->item(i)->text();
  }
  auto* items = db.findChild<QTreeWidget*>(U("超级列表框_道具"));
  for (int i = 0; items && i < items->topLevelItemCount(); ++i)
    rows[U("道具")] << items->topLevelItem(i)->text(0) + "|" + items->topLevelItem(i)->text(2);
  return rows;
}

TEST(TextLibraryBinding, DatabaseThenShowsWhatTheSavedFileReads) {
  ScriptedScope scripted;
  TempDir dir;
  const std::string config = WriteRecordConfig(dir.Path());
  RecordImageSpec spec = RecordImageSpec::Sample();
  // 8C is "M", C9 00 is 甲 and FF ends the name. Binding another glyph to C900 changes how it reads
  // without touching these bytes.
  spec.units.robots[2].name = {0x8C, 0xC9, 0x00, 0xFF};  // "M甲"; persons, weapons and items hold 甲 too
  spec.tables.SystemTexts[16] = {0x80, 0xC9, 0x00};      // the first spirit command
  const std::filesystem::path path = dir / "a.nes";
  MakeRecordImage(spec).WriteFile(path);
  auto state = InitGlobals();
  ASSERT_TRUE(LoadRom(*state, path, config).ok);

  {
    // The editor is gone before the database window opens, so the new reading can come only from
    // the state.
    TextLibraryEditor editor(*state);
    editor.show();
    ASSERT_EQ(editor.findChild<QLineEdit*>(U("编辑框2"))->text(), "C900");
    editor.findChild<QLineEdit*>(U("编辑框1"))->setText(U("庚"));  // over 甲
  }

  QWidget main;
  main.show();
  DatabaseWindow db(*state);
  db.SetMainWindow(&main);
  db.OpenDatabaseMenu();
  auto* robots = db.findChild<QListWidget*>(U("列表框_机体选择"));
  // Only the end is compared, as the row may show something before the name.
  EXPECT_TRUE(robots->item(2)->text().endsWith(U("M庚"))) << robots->item(2)->text().toStdString();
  const std::map<QString, QStringList> shown = NameRows(db);
  // Nothing was edited: the save writes the same banks with the new glyph.
  ASSERT_TRUE(SaveRom(*state, {}).imageWritten);
  EXPECT_TRUE(scripted.ui.messages.empty());

  // A new state knows nothing of the binding but what the saved file holds, so equal lists prove
  // that the glyph reached the file and is recognised on loading.
  auto fresh = InitGlobals();
  ASSERT_TRUE(LoadRom(*fresh, path, config).ok);
  DatabaseWindow again(*fresh);
  again.SetMainWindow(&main);
  again.OpenDatabaseMenu();
  EXPECT_EQ(NameRows(again), shown);
  // Four lists and the item table, each with at least one row; otherwise two empty maps would also
  // compare equal.
  ASSERT_EQ(shown.size(), 5u);
}

}  // namespace
