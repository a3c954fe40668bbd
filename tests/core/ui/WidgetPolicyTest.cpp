// One test per rule of how windows fill their controls from code.
#include <gtest/gtest.h>

#include <QApplication>
#include <QBuffer>
#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTabWidget>
#include <QTextEdit>

#include "core/GbkCodec.h"
#include "core/ui/WidgetPolicy.h"

using namespace zarq;

TEST(WidgetPolicy, ListSelectionFromCodeRunsNoHandler) {
  QListWidget list;
  list.addItems({"a", "b", "c"});
  int runs = 0;
  QObject::connect(&list, &QListWidget::currentRowChanged, [&] { ++runs; });
  QObject::connect(&list, &QListWidget::itemSelectionChanged, [&] { ++runs; });
  SelectRowQuietly(&list, 2);
  EXPECT_EQ(list.currentRow(), 2);
  EXPECT_EQ(runs, 0);
  SetRowsQuietly(&list, {"x", "y"});
  EXPECT_EQ(list.count(), 2);
  EXPECT_EQ(runs, 0);
  list.setCurrentRow(1);  // as a click would
  EXPECT_GT(runs, 0);
}

TEST(WidgetPolicy, ComboSelectionFromCodeRunsNoHandler) {
  QComboBox combo;
  int runs = 0;
  QObject::connect(&combo, &QComboBox::currentIndexChanged, [&] { ++runs; });
  SetItemsQuietly(&combo, {"A", "B", "C"});
  EXPECT_EQ(combo.currentIndex(), 0);
  SelectIndexQuietly(&combo, 2);
  EXPECT_EQ(combo.currentText(), "C");
  EXPECT_EQ(runs, 0);
  combo.setCurrentIndex(1);
  EXPECT_EQ(runs, 1);
}

// Rows equal to the shown ones are kept, but the list must end as a refill
// with other rows leaves it: nothing selected, scrolled where it was, no
// handler run.
TEST(WidgetPolicy, RefillingAListWithItsOwnRowsEndsAsAnyRefill) {
  QStringList hundred;
  for (int r = 0; r < 100; ++r) hundred << QString("row %1").arg(r);
  QStringList other = hundred;
  other[99] = "changed";
  std::vector<int> scrolled;
  for (const QStringList& rows : {hundred, other}) {
    SCOPED_TRACE(rows[99].toStdString());
    QListWidget list;
    list.resize(120, 80);
    list.addItems(hundred);
    list.show();
    list.setCurrentRow(80);  // as a click would; the shown list scrolls to it
    ASSERT_GT(list.verticalScrollBar()->value(), 0);
    int runs = 0;
    QObject::connect(&list, &QListWidget::currentRowChanged, [&] { ++runs; });
    QObject::connect(&list, &QListWidget::itemSelectionChanged, [&] { ++runs; });
    SetRowsQuietly(&list, rows);
    ASSERT_EQ(list.count(), 100);
    EXPECT_EQ(list.item(99)->text(), rows[99]);
    EXPECT_EQ(list.currentRow(), -1);
    EXPECT_TRUE(list.selectedItems().isEmpty());
    EXPECT_EQ(runs, 0);
    scrolled.push_back(list.verticalScrollBar()->value());
    QApplication::processEvents();  // the delayed layout of a refilled list
    scrolled.push_back(list.verticalScrollBar()->value());
  }
  EXPECT_EQ(scrolled[0], scrolled[2]);
  EXPECT_EQ(scrolled[1], scrolled[3]);
}

TEST(WidgetPolicy, RefillingAComboLeavesItOnTheFirstItem) {
  for (const QStringList& items : {QStringList{"A", "B", "C"}, QStringList{"A", "B", "D"}}) {
    QComboBox combo;
    SetItemsQuietly(&combo, {"A", "B", "C"});
    SelectIndexQuietly(&combo, 2);
    int runs = 0;
    QObject::connect(&combo, &QComboBox::currentIndexChanged, [&] { ++runs; });
    SetItemsQuietly(&combo, items);
    EXPECT_EQ(combo.currentIndex(), 0);
    EXPECT_EQ(combo.itemText(2), items[2]);
    EXPECT_EQ(runs, 0);
  }
}

TEST(WidgetPolicy, TabPageFromCodeRunsNoHandler) {
  QTabWidget tab;
  for (const char* page : {"0", "1", "2"}) tab.addTab(new QWidget, page);
  int runs = 0;
  QObject::connect(&tab, &QTabWidget::currentChanged, [&] { ++runs; });
  SelectPageQuietly(&tab, 2);
  EXPECT_EQ(tab.currentIndex(), 2);
  EXPECT_EQ(runs, 0);
  tab.setCurrentIndex(0);
  EXPECT_EQ(runs, 1);
}

TEST(WidgetPolicy, EditTextFromCodeRunsTheChangeHandler) {
  QLineEdit edit;
  QStringList seen;
  QObject::connect(&edit, &QLineEdit::textChanged, [&](const QString& t) { seen << t; });
  SetEditText(&edit, "12");
  SetEditText(&edit, "12");  // unchanged: a handler that rewrites its own box settles
  SetEditText(&edit, "7");
  EXPECT_EQ(seen, (QStringList{"12", "7"}));
}

TEST(WidgetPolicy, MultiLineBoxesShowLineFeedsAndGiveCrLfBack) {
  const GbkText text = Gbk("第一行\r\n第二行\r\n\r\n末");
  QPlainTextEdit plain;
  SetMultiLineText(&plain, text);
  EXPECT_EQ(plain.toPlainText(), QString::fromUtf8("第一行\n第二行\n\n末"));
  EXPECT_EQ(MultiLineText(&plain), text);
  QTextEdit rich;
  SetMultiLineText(&rich, text);
  EXPECT_EQ(rich.toPlainText(), QString::fromUtf8("第一行\n第二行\n\n末"));
  EXPECT_EQ(MultiLineText(&rich), text);
  // A pasted CR LF is not doubled.
  EXPECT_EQ(MultiLineToGbk("a\r\nb\nc"), GbkText("a\r\nb\r\nc"));
}

TEST(WidgetPolicy, GbkMeetsQtStringsOnlyThroughTheStrictCodec) {
  EXPECT_EQ(FromGbk(Gbk("关卡")), QString::fromUtf8("关卡"));
  EXPECT_EQ(FromGbk(GbkText("\x81")), QString());  // half a character
  EXPECT_EQ(ToGbk(QString::fromUtf8("机体")), Gbk("机体"));
  EXPECT_EQ(ToGbk(QString::fromUtf8("😀")), std::nullopt);
}

// FromGbk reads through its own table; it must give exactly what the strict
// codec gives, for every character GBK could hold and every way one is cut.
TEST(WidgetPolicy, FromGbkGivesWhatTheCodecGivesForEveryCharacter) {
  const auto viaCodec = [](const GbkText& text) {
    const std::optional<std::string> utf8 = GbkToUtf8(text);
    return utf8 ? QString::fromStdString(*utf8) : QString();
  };
  int differences = 0;
  const auto check = [&](const GbkText& text) {
    const QString expected = viaCodec(text), actual = FromGbk(text);
    if (expected == actual && expected.isNull() == actual.isNull()) return;
    if (++differences <= 5) ADD_FAILURE() << "bytes " << QByteArray::fromStdString(text).toHex().toStdString();
  };
  for (int a = 0; a < 256; ++a) {
    check(GbkText(1, static_cast<char>(a)));
    for (int b = 0; b < 256; ++b) {
      const GbkText pair{static_cast<char>(a), static_cast<char>(b)};
      check(pair);
      // A pair between others, and cut after its first byte.
      if (a >= 0x80) {
        check("A" + pair + "\xB9\xD8");
        check(pair.substr(0, 1) + "\xB9\xD8" + pair.substr(1));
      }
    }
  }
  check("");
  check("\x80\x80");
  EXPECT_EQ(differences, 0);
}

TEST(WidgetPolicy, PicturesBecomePixmapsAndBadOnesNothing) {
  EXPECT_TRUE(PixmapFromPicture({}).isNull());
  EXPECT_TRUE(PixmapFromPicture(ByteSet(60, 0x42)).isNull());
  QImage image(3, 2, QImage::Format_RGB888);
  image.fill(QColor(10, 20, 30));
  image.setPixelColor(2, 1, QColor(200, 100, 50));
  QByteArray bmp;
  QBuffer buffer(&bmp);
  buffer.open(QIODevice::WriteOnly);
  ASSERT_TRUE(image.save(&buffer, "BMP"));
  const QImage back = PixmapFromPicture(ByteSet(bmp.begin(), bmp.end())).toImage();
  ASSERT_EQ(back.size(), QSize(3, 2));
  EXPECT_EQ(back.pixelColor(2, 1), QColor(200, 100, 50));
  EXPECT_EQ(back.pixelColor(0, 0), QColor(10, 20, 30));
}
