// The control builders every window is made with.
#include <gtest/gtest.h>

#include <QImage>
#include <QListWidget>
#include <QWidget>

#include "core/Bitmap.h"
#include "core/GbkCodec.h"
#include "core/ui/Controls.h"

using namespace zarq;

TEST(Controls, EachBuilderNamesCaptionsAndPlacesItsControl) {
  QWidget parent;
  const QRect at(8, 16, 120, 24);
  struct Case {
    QWidget* control;
    QString caption;
  };
  const Case cases[] = {
      {AddGroup(&parent, "分组框1", "基本设置", at), U("基本设置")},
      {AddLabel(&parent, "标签1", "名称：", at), U("名称：")},
      {AddButton(&parent, "按钮1", "确定", at), U("确定")},
      {AddEdit(&parent, "编辑框1", at), QString()},
      {AddCombo(&parent, "组合框1", at), QString()},
  };
  // Runs parallel to cases: entry i is the name the builder of cases[i] was given, so both lists
  // must keep the same order.
  const char* names[] = {"分组框1", "标签1", "按钮1", "编辑框1", "组合框1"};
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(names[i]);
    QWidget* control = cases[i].control;
    EXPECT_EQ(control->objectName(), U(names[i]));
    EXPECT_EQ(control->parentWidget(), &parent);
    EXPECT_EQ(control->geometry(), at);
    // The casts pick the getter that fits the control. Edit and combo boxes match none of them, so
    // their empty caption is not compared.
    if (auto* group = qobject_cast<QGroupBox*>(control)) {
      EXPECT_EQ(group->title(), cases[i].caption);
    }
    if (auto* label = qobject_cast<QLabel*>(control)) {
      EXPECT_EQ(label->text(), cases[i].caption);
    }
    if (auto* button = qobject_cast<QPushButton*>(control)) {
      EXPECT_EQ(button->text(), cases[i].caption);
    }
  }
}

TEST(Controls, BuildersForLayoutsNameAndCaptionButLeaveThePlaceToTheLayout) {
  QWidget parent;
  QGroupBox* group = AddGroup(&parent, "分组框2", "事件编辑");
  QLabel* label = AddLabel(group, "标签2", "胜利文字：");
  QPushButton* button = AddButton(group, "按钮2", "添加");
  EXPECT_EQ(group->objectName(), U("分组框2"));
  EXPECT_EQ(group->title(), U("事件编辑"));
  EXPECT_EQ(label->parentWidget(), group);
  EXPECT_EQ(label->text(), U("胜利文字："));
  EXPECT_EQ(button->objectName(), U("按钮2"));
  // A fresh button under the same parent shows the geometry Qt gives before anything places it.
  // Being equal to it means AddButton set none.
  EXPECT_EQ(button->geometry(), QPushButton(group).geometry());
}

TEST(Controls, AFittedLabelIsAsLargeAsItsCaption) {
  QWidget parent;
  QLabel* one = AddFittedLabel(&parent, "透明标签1", "颜色表：", {16, 72});
  QLabel* two = AddFittedLabel(&parent, "透明标签2", "颜色表2：\n(公用)", {16, 128});
  EXPECT_EQ(one->pos(), QPoint(16, 72));
  EXPECT_EQ(one->size(), one->sizeHint());
  // The second caption holds a line feed, so a label fitted to its text has to be taller than the
  // one-line label.
  EXPECT_GT(two->height(), one->height());
  EXPECT_EQ(two->objectName(), U("透明标签2"));
}

TEST(Controls, ACombosListShowsTenRowsOrTwentyWhereTheListsAreLong) {
  QWidget parent;
  // Compared with a new QComboBox rather than with a number, so the builder is shown to leave Qt's
  // default alone.
  EXPECT_EQ(AddCombo(&parent, "组合框1", {0, 0, 80, 20})->maxVisibleItems(), QComboBox().maxVisibleItems());
  EXPECT_EQ(AddCombo(&parent, "组合框2", {0, 0, 80, 20}, kLongDropDown)->maxVisibleItems(), 20);
}

TEST(Controls, OneLineItemsShowALineBreakAsABlankWhileItemsKeepIt) {
  const std::vector<GbkText> texts = {Gbk("甲\r\n乙"), Gbk("丙")};
  // CR and LF together turn into one blank, not two.
  EXPECT_EQ(OneLineItems(texts), (QStringList{U("甲 乙"), U("丙")}));
  EXPECT_EQ(Items(texts), (QStringList{U("甲\r\n乙"), U("丙")}));
  const char* const literals[] = {"无", "阻止反击"};
  EXPECT_EQ(Items(literals), (QStringList{U("无"), U("阻止反击")}));
}

TEST(Controls, SelectingAnItemTheComboLacksSelectsNoneAndRunsNoHandler) {
  QComboBox combo;
  combo.addItems({"a", "b"});
  int runs = 0;
  // Connected after the items are added, because filling an empty combo selects its first item and
  // would already count as a run.
  QObject::connect(&combo, &QComboBox::currentIndexChanged, [&] { ++runs; });
  // 1 exists, 2 is one past the end and -3 is negative. Starting with 1 gives the second step a
  // real selection to clear.
  for (int index : {1, 2, -3}) {
    SelectItemQuietly(&combo, index);
    EXPECT_EQ(combo.currentIndex(), index == 1 ? 1 : -1) << index;
  }
  EXPECT_EQ(runs, 0);
}

TEST(Controls, RewritingARowKeepsItsDataAndTheSelection) {
  QListWidget list;
  list.addItems({"a", "b"});
  // Data stored on the row would be lost if SetRowText replaced the item instead of changing its
  // text.
  list.item(1)->setData(Qt::UserRole, 7);
  list.setCurrentRow(1);
  SetRowText(&list, 1, Gbk("乙"));
  SetRowText(&list, 5, Gbk("none"));  // no such row: nothing happens
  EXPECT_EQ(list.item(1)->text(), U("乙"));
  EXPECT_EQ(list.item(1)->data(Qt::UserRole).toInt(), 7);
  EXPECT_EQ(list.currentRow(), 1);
  EXPECT_EQ(list.count(), 2);

  QComboBox combo;
  combo.addItems({"a", "b"});
  combo.setCurrentIndex(1);
  SetItemText(&combo, 1, Gbk("乙"));
  // -1 is what a combo reports when nothing is selected, so passing that index on must change
  // nothing.
  SetItemText(&combo, -1, Gbk("none"));
  EXPECT_EQ(combo.itemText(1), U("乙"));
  EXPECT_EQ(combo.currentIndex(), 1);
}

TEST(Controls, TheLabelBesideAnEditBoxIsNamedAfterIt) {
  // The leading 编辑框_ is exchanged for 标签_, and the rest of the name stays.
  EXPECT_EQ(LabelNameFor("编辑框_精神值"), "标签_精神值");
  // A name without that prefix is kept whole behind 标签_.
  EXPECT_EQ(LabelNameFor("按钮_攻击"), "标签_按钮_攻击");
}

TEST(Controls, ScreenColoursStoreBlueInTheHighByte) {
  // 0x112233 is read from the low byte upwards: red 0x33, green 0x22, blue 0x11. QColor takes them
  // in the order red, green, blue.
  EXPECT_EQ(ScreenColour(0x112233), QColor(0x33, 0x22, 0x11));
  Bitmap picture(2, 1);
  // By the same byte order 0x0000FF is pure red and 0xFF0000 pure blue; swapped channels would
  // exchange the two pixels.
  picture.SetPixel(0, 0, 0x0000FF);
  picture.SetPixel(1, 0, 0xFF0000);
  const QImage image = PixmapFromBitmap(picture).toImage();
  // Asserted first, since the pixel reads below need an image that has both columns.
  ASSERT_EQ(image.size(), QSize(2, 1));
  EXPECT_EQ(QColor(image.pixel(0, 0)), QColor(Qt::red));
  EXPECT_EQ(QColor(image.pixel(1, 0)), QColor(Qt::blue));
}
