/*
 * Checks a settings dialog that shows 25 numbers and 12 choices from fixed bank addresses and
 * writes them back on 确定. SettingsImage puts known bytes at those addresses; one fixture opens the
 * dialog directly on the loaded state, the other reaches it through the main window's menu. Most
 * tests copy the banks first and let Differences list each changed byte, so a write to a wrong
 * place shows as well as a missing one. 确定 also rebuilds the stage rosters from the starting
 * units, which are compared with a new load.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTimer>
#include <functional>
#include <map>

#include "ScriptedPlatform.h"
#include "TestImagePacking.h"
#include "TestImageStages.h"
#include "app/Shell.h"
#include "core/HexText.h"
#include "core/ui/ObjectCanvas.h"
#include "core/ui/WidgetPolicy.h"
#include "database/ui/OtherSettingsWindow.h"
#include "mapedit/ui/MainWindow.h"

using namespace zarq;

namespace {

QString U(const char* s) { return QString::fromUtf8(s); }

// The 25 bytes an untouched image holds at both places of the routine, exactly as many as Patch
// gives. With them in place the window shows a multiplier of 3.
const ByteSet kUnpatched = HexTextToBytes("A5168500A517850106162617A5161865008516A51765018517");

// The bytes 确定 writes over the routine. The multiplier is the second byte, so once the copy at
// $89E9 is patched it can be read back from $89EA.
ByteSet Patch(std::uint8_t multiplier) {
  ByteSet patch{0xA9, multiplier};
  const ByteSet tail = HexTextToBytes("8508A5168500A5178501200CC0A5108516A5118517EAEA");
  patch.insert(patch.end(), tail.begin(), tail.end());
  return patch;
}

// Every byte of bank k that differs, as (bank, address) -> new byte.
std::map<std::pair<int, int>, int> Differences(const Array1<RomBank>& before, const Array1<RomBank>& after) {
  // An empty map means that nothing changed. Both arrays must have the same number of banks, since
  // `before` is read at the indices of `after`.
  std::map<std::pair<int, int>, int> out;
  for (int k = 1; k <= after.size(); ++k)
    for (int a = RomBank::kBase; a < RomBank::kEnd; ++a)
      if (before[k].Get(a) != after[k].Get(a)) out[{k, a}] = after[k].Get(a);
  return out;
}

// The image the window works on: settings bytes of every kind, an unpatched
// 热血 routine, a range of count 0 and one reaching past 255, and starting
// units of which one names no person.
test::TestImage SettingsImage() {
  // The image has 30 robots and 12 persons, the counts the combos are checked for.
  test::TestImage image = test::MakeFullImage(test::FullImageSpec::Standard(6, 30, 12));
  image.Put(2, 0x89E9, kUnpatched).Put(2, 0x8BB0, kUnpatched).PutByte(2, 0x8AA4, 90).PutByte(2, 0x8C6B, 90);
  image.PutByte(14, 0xA7F8, 11).PutByte(14, 0xA801, 12);
  // A range is stored as base and count, and its top is base + count - 1: 5 with 5 numbers ends at
  // 9. A count of 0 therefore shows a top one below the base.
  image.PutByte(14, 0xA887, 5).PutByte(14, 0xA881, 5);      // 怒 5-9
  image.PutByte(14, 0xA8A5, 200).PutByte(14, 0xA89F, 100);  // 狂怒 200-299
  image.PutByte(14, 0xA896, 7).PutByte(14, 0xA890, 0);      // 愤怒 7-6
  image.PutByte(14, 0xA810, 1).PutByte(14, 0xA80A, 3);      // 维修 1-3
  image.PutByte(3, 0x8475, 21).PutByte(3, 0x848F, 22);
  // Eleven settings of one byte each, 7 addresses apart, holding 30 to 40 so that a wrong step
  // shows in the boxes.
  for (int n = 0; n < 11; ++n) image.PutByte(5, 0x80BF + 7 * n, static_cast<std::uint8_t>(30 + n));
  // Six pairs of person and robot. Person 0 and robot 31 of 30 name nothing and must leave their
  // combos without a selection.
  image.Put(14, 0x964D, {1, 1, 2, 3, 0, 2, 12, 30, 4, 31, 6, 7});
  return image;
}

// The members depend on their order: the state is loaded from the image, and the window, declared
// last, goes before the state it works on.
struct OtherSettingsWindowTest : ::testing::Test {
  test::ScriptedScope s;
  test::TestImage image = SettingsImage();
  std::unique_ptr<AppState> state = test::LoadImageState(image);
  std::unique_ptr<OtherSettingsWindow> window;

  void Open() {
    // A second call builds a new window, which reads the banks again; tests use that to see what
    // was stored.
    window = std::make_unique<OtherSettingsWindow>(*state);
    window->show();
  }
  QLineEdit* Box(int n) { return window->findChild<QLineEdit*>(U("编辑框") + QString::number(n)); }
  QComboBox* Combo(int n) { return window->findChild<QComboBox*>(U("组合框") + QString::number(n)); }
  void Click(const char* name) { window->findChild<QPushButton*>(U(name))->click(); }
  std::vector<std::string> Boxes() {
    std::vector<std::string> texts;
    for (int n = 1; n <= 25; ++n) texts.push_back(Box(n)->text().toStdString());
    return texts;
  }
};

TEST_F(OtherSettingsWindowTest, OpensWithTheBanksValues) {
  Open();
  EXPECT_EQ(window->objectName(), U("其他"));
  EXPECT_EQ(window->windowTitle(), U("其他"));
  EXPECT_EQ(window->findChild<QGroupBox*>(U("分组框1"))->title(), U("精神相关修改"));
  EXPECT_EQ(window->findChild<QGroupBox*>(U("分组框2"))->title(), U("双击速度"));
  EXPECT_EQ(window->findChild<QGroupBox*>(U("分组框3"))->title(), U("道具相关修改"));
  EXPECT_EQ(window->findChild<QGroupBox*>(U("分组框4"))->title(), U("初始机体"));
  EXPECT_EQ(window->findChild<QPushButton*>(U("按钮1"))->text(), U("确定"));
  EXPECT_EQ(window->findChild<QPushButton*>(U("按钮2"))->text(), U("取消"));
  // Boxes 18 to 25 are four ranges as base and top. 200 with a count of 100 shows 299: the top is
  // not limited to a byte.
  EXPECT_EQ(Boxes(),
            (std::vector<std::string>{"3",  "90", "11", "12", "21", "22", "30",  "31",  "32", "33", "34", "35", "36",
                                      "37", "38", "39", "40", "5",  "9",  "200", "299", "7",  "6",  "1",  "3"}));
  for (int n = 1; n <= 6; ++n) {
    ASSERT_EQ(Combo(n)->count(), 12) << n;
    ASSERT_EQ(Combo(n + 6)->count(), 30) << n;
  }
  EXPECT_EQ(Combo(1)->itemText(0), U("001：") + FromGbk(state->Persons[1].Name));
  EXPECT_EQ(Combo(7)->itemText(29), U("030：") + FromGbk(state->Robots[30].Name));
  // Pairs 1 1, 2 3, 0 2, 12 30, 4 31, 6 7: person 0 and robot 31 select nothing.
  const int selections[12] = {0, 1, -1, 11, 3, 5, 0, 2, 1, 29, -1, 6};
  for (int k = 0; k < 12; ++k) EXPECT_EQ(Combo(k + 1)->currentIndex(), selections[k]) << k + 1;
}

TEST_F(OtherSettingsWindowTest, TheLabelsNameEverySetting) {
  Open();
  QStringList captions;
  for (const QLabel* label : window->findChildren<QLabel*>()) captions << label->text();
  for (const char* caption : {"热血倍数：",
                              "瞄准命中：",
                              "毅力友情援助：",
                              "祈祷：",
                              "怒：随机",
                              "狂怒：随机",
                              "主动：",
                              "反击：",
                              "超合金Z防御增加：",
                              "雌性涂料速度增加：",
                              "传感器强度增加：",
                              "C装甲血量增加：",
                              "超合金W防御增加：",
                              "助推器机动增加：",
                              "传感器2强度增加：",
                              "M合金速度增加：",
                              "电子盾血量增加：",
                              "正义恢复精神量：",
                              "医治恢复精神量：",
                              "愤怒：随机",
                              "维修：随机",
                              "人物1：",
                              "人物6：",
                              "机体1：",
                              "机体6："})
    EXPECT_TRUE(captions.contains(U(caption))) << caption;
}

TEST_F(OtherSettingsWindowTest, OkWritesEveryValueWhereItBelongsAndNothingElse) {
  const Array1<RomBank> before = state->RomBanks;
  const Array1<StageRecord> stagesBefore = state->Stages;
  Open();
  // Element 0 is unused so that the index is the number of the box.
  const char* texts[26] = {"",   "7",  "300", "13", "14", "15", "16", "50", "51", "52", "53",  "54", "55",
                           "56", "57", "58",  "59", "60", "8",  "10", "x",  "4",  "20", "265", "2",  "2"};
  for (int n = 1; n <= 25; ++n) Box(n)->setText(U(texts[n]));
  for (int k = 1; k <= 6; ++k) {
    Combo(k)->setCurrentIndex(12 - k);      // persons 12 .. 7
    Combo(k + 6)->setCurrentIndex(19 + k);  // robots 21 .. 26
  }
  Click("按钮1");
  EXPECT_EQ(window->result(), QDialog::Accepted);

  std::map<std::pair<int, int>, int> expected;
  const ByteSet patch = Patch(7);
  for (int i = 0; i < 25; ++i) {
    expected[{2, 0x89E9 + i}] = patch[static_cast<std::size_t>(i)];
    expected[{2, 0x8BB0 + i}] = patch[static_cast<std::size_t>(i)];
  }
  // 300 does not fit the byte and is stored as 44. The one box feeds both addresses.
  expected[{2, 0x8AA4}] = 300 % 256;
  expected[{2, 0x8C6B}] = 300 % 256;
  expected[{14, 0xA7F8}] = 13;
  expected[{14, 0xA801}] = 14;
  expected[{3, 0x8475}] = 15;
  expected[{3, 0x848F}] = 16;
  for (int n = 0; n < 11; ++n) expected[{5, 0x80BF + 7 * n}] = 50 + n;
  // The count is top - base + 1: 10 - 8 + 1 = 3.
  expected[{14, 0xA887}] = 8;  // 8 to 10
  expected[{14, 0xA881}] = 3;
  expected[{14, 0xA8A5}] = 0;  // "x" is 0: 0 to 4
  expected[{14, 0xA89F}] = 5;
  // 265 is more than a byte holds, but only the base and the count 265 - 20 + 1 = 246 are stored,
  // and both fit.
  expected[{14, 0xA896}] = 20;  // 20 to 265: 246 numbers
  expected[{14, 0xA890}] = 246;
  expected[{14, 0xA810}] = 2;  // 2 to 2
  expected[{14, 0xA80A}] = 1;
  for (int k = 0; k < 6; ++k) {
    expected[{14, 0x964D + 2 * k}] = 12 - k;
    expected[{14, 0x964E + 2 * k}] = 21 + k;
  }
  // Differences lists only bytes that changed, so values the banks held already are taken out of
  // the expectation. erase returns the next element, which is why the loop head has no step of its
  // own.
  for (auto it = expected.begin(); it != expected.end();)
    it = before[it->first.first].Get(it->first.second) == it->second ? expected.erase(it) : std::next(it);
  EXPECT_EQ(Differences(before, state->RomBanks), expected);

  // The rosters were rebuilt from the new starting units.
  EXPECT_NE(state->Stages[1].StartSlots, stagesBefore[1].StartSlots);
  // The rosters the dialog rebuilt in memory must equal those a new load derives from the same
  // banks.
  const auto reloaded = test::Reload(image, *state);
  for (int st = 1; st <= state->Stages.size(); ++st)
    EXPECT_EQ(state->Stages[st].StartSlots, reloaded->Stages[st].StartSlots) << st;

  // Opened again, the window shows the multiplier byte and the new values.
  Open();
  EXPECT_EQ(Box(1)->text(), U("7"));
  EXPECT_EQ(Box(2)->text(), U("44"));
  EXPECT_EQ(Box(20)->text(), U("0"));
  EXPECT_EQ(Box(21)->text(), U("4"));
  EXPECT_EQ(Box(22)->text(), U("20"));
  // The top is worked out again from the two bytes: 20 + 246 - 1 = 265.
  EXPECT_EQ(Box(23)->text(), U("265"));
  EXPECT_EQ(Combo(1)->currentIndex(), 11);
  EXPECT_EQ(Combo(12)->currentIndex(), 25);
}

// 确定 writes the patch at both places even if nothing was typed, with the 3 shown for an unpatched
// image. A second 确定 on the patched banks writes the same bytes again and so changes nothing.
TEST_F(OtherSettingsWindowTest, UnchangedValuesWriteOnlyTheHotBloodPatch) {
  const Array1<RomBank> before = state->RomBanks;
  Open();
  Click("按钮1");
  std::map<std::pair<int, int>, int> expected;
  const ByteSet patch = Patch(3);
  for (int i = 0; i < 25; ++i) {
    for (const int at : {0x89E9 + i, 0x8BB0 + i})
      if (before[2].Get(at) != patch[static_cast<std::size_t>(i)])
        expected[{2, at}] = patch[static_cast<std::size_t>(i)];
  }
  EXPECT_EQ(Differences(before, state->RomBanks), expected);
  Open();
  EXPECT_EQ(Box(1)->text(), U("3"));  // read from $89EA now
  const Array1<RomBank> patched = state->RomBanks;
  Click("按钮1");
  EXPECT_TRUE(Differences(patched, state->RomBanks).empty());
}

TEST_F(OtherSettingsWindowTest, CancelWritesNothing) {
  const Array1<RomBank> before = state->RomBanks;
  const Array1<StageRecord> stages = state->Stages;
  Open();
  for (int n = 1; n <= 25; ++n) Box(n)->setText(U("99"));
  Combo(1)->setCurrentIndex(5);
  Click("按钮2");
  EXPECT_EQ(window->result(), QDialog::Rejected);
  EXPECT_TRUE(Differences(before, state->RomBanks).empty());
  EXPECT_EQ(state->Stages, stages);
}

// 数据 → 其他 in the main window: 确定 writes the banks and redraws the view.
struct OtherSettingsMenuTest : ::testing::Test {
  test::ScriptedScope s;
  test::TempDir dir;
  std::unique_ptr<AppState> state = InitGlobals();
  std::unique_ptr<MainWindow> main;

  OtherSettingsMenuTest() {
    const std::string config = (dir / "默认配置文件").string();
    test::WriteTestConfig(config);
    main = std::make_unique<MainWindow>(*state);
    ConnectDataMenu(*main, *state);
    main->SetConfigFolder(config);
    const std::string path = (dir / "game.nes").string();
    SettingsImage().WriteFile(path);
    // The answer to the file dialog is queued before 打开 is triggered, since the dialog is asked
    // during the trigger.
    s.ui.openFileNames.push_back(path);
    Item("打开")->trigger();
  }
  QAction* Item(const char* name) {
    // An action that opens a submenu may carry the same name as an entry; only the entry can be
    // triggered to any effect, so actions with a menu are passed over.
    for (QAction* a : main->findChildren<QAction*>(U(name)))
      if (!a->menu()) return a;
    return nullptr;
  }
  // Serves as a mark for redrawing: drawing the map again gives its objects higher ids, while an
  // untouched view keeps them. 0 stands for an empty canvas.
  int FirstMapObject() {
    const std::vector<CanvasObject> objects = main->findChild<ObjectCanvas*>(U("动画框_地图"))->Objects();
    return objects.empty() ? 0 : objects.front().id;
  }
  // Runs `inside` on the window 其他 opens.
  QWidget* parentSeen = nullptr;
  void WhenOpen(std::function<void(QDialog*)> inside) {
    // The timer fires inside the dialog's own event loop, so this must be called before the menu
    // entry is triggered. If another window or none is active it does nothing, and parentSeen
    // stays null for the test to notice.
    QTimer::singleShot(0, [this, inside] {
      auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
      if (!dialog || dialog->objectName() != U("其他")) return;
      parentSeen = dialog->parentWidget();
      inside(dialog);
    });
  }
};

TEST_F(OtherSettingsMenuTest, OkWritesTheBanksAndRedrawsTheMap) {
  ASSERT_FALSE(state->RomBanks.empty());
  const int firstObject = FirstMapObject();
  ASSERT_NE(firstObject, 0);
  WhenOpen([](QDialog* d) {
    d->findChild<QLineEdit*>(U("编辑框6"))->setText(U("77"));
    d->findChild<QComboBox*>(U("组合框1"))->setCurrentIndex(8);
    d->findChild<QPushButton*>(U("按钮1"))->click();
  });
  Item("其他")->trigger();
  EXPECT_EQ(parentSeen, main.get());
  EXPECT_EQ(state->RomBanks[3].Get(0x848F), 77);
  // Index 8 is person 9, which has to reach the bank and the roster of the first stage alike.
  EXPECT_EQ(state->RomBanks[14].Get(0x964D), 9);
  EXPECT_EQ(state->Stages[1].StartSlots[1].Person, 9);
  EXPECT_GT(FirstMapObject(), firstObject);
}

TEST_F(OtherSettingsMenuTest, CancelLeavesBanksAndView) {
  const Array1<RomBank> before = state->RomBanks;
  const int firstObject = FirstMapObject();
  WhenOpen([](QDialog* d) {
    d->findChild<QLineEdit*>(U("编辑框6"))->setText(U("77"));
    d->findChild<QPushButton*>(U("按钮2"))->click();
  });
  Item("其他")->trigger();
  EXPECT_EQ(parentSeen, main.get());
  EXPECT_EQ(state->RomBanks, before);
  // The same id as before means that the map was not drawn again after 取消.
  EXPECT_EQ(FirstMapObject(), firstObject);
}

}  // namespace

// A random range is stored as its base and a count byte of 1-255: a typed top
// below the base, or more than 255 numbers, is refused naming the range, and
// nothing is written. A range left as the image holds it (愤怒 7 至 6, count
// 0) is stored again.
TEST_F(OtherSettingsWindowTest, ARangeWithoutACountByteIsRefusedByName) {
  // The limits are tested on both sides: 200 至 454 is 255 numbers and is stored, 455 makes 256 and
  // is refused. 7 至 6 passes only because the image holds it so; 0 至 -1 has as many numbers, none,
  // but is a new entry and is refused.
  const struct {
    int lowBox;
    const char* base;
    const char* top;
    const char* refusal;  // nullptr: stored as these two bytes
    int storedBase, storedCount;
  } cases[] = {
      {18, "5", "5", nullptr, 5, 1},
      {18, "5", "6", nullptr, 5, 2},
      {18, "6", "5", "怒：随机范围的上限小于下限，请改正后再确定。", 0, 0},
      {18, "9", "5", "怒：随机范围的上限小于下限，请改正后再确定。", 0, 0},
      {18, "9", "8", "怒：随机范围的上限小于下限，请改正后再确定。", 0, 0},
      {18, "9", "9", nullptr, 9, 1},
      {20, "9", "5", "狂怒：随机范围的上限小于下限，请改正后再确定。", 0, 0},
      {22, "7", "6", nullptr, 7, 0},
      {22, "8", "6", "愤怒：随机范围的上限小于下限，请改正后再确定。", 0, 0},
      {22, "0", "-1", "愤怒：随机范围的上限小于下限，请改正后再确定。", 0, 0},
      {22, "0", "-2", "愤怒：随机范围的上限小于下限，请改正后再确定。", 0, 0},
      {24, "0", "254", nullptr, 0, 255},
      {24, "0", "255", "维修：随机范围最多255个数，请改正后再确定。", 0, 0},
      {24, "200", "454", nullptr, 200, 255},
      {24, "200", "455", "维修：随机范围最多255个数，请改正后再确定。", 0, 0},
  };
  // Base and count address of each range, by its base box.
  const std::map<int, std::pair<int, int>> addresses = {
      {18, {0xA887, 0xA881}}, {20, {0xA8A5, 0xA89F}}, {22, {0xA896, 0xA890}}, {24, {0xA810, 0xA80A}}};
  for (const auto& c : cases) {
    // Loads the state anew for each case, since an accepted one writes its range and would change
    // what the next finds.
    state = test::LoadImageState(image);
    s.ui.messages.clear();
    const Array1<RomBank> before = state->RomBanks;
    Open();
    Box(c.lowBox)->setText(U(c.base));
    Box(c.lowBox + 1)->setText(U(c.top));
    Click("按钮1");
    const std::string at = std::string(c.base) + " 至 " + c.top;
    if (c.refusal) {
      ASSERT_EQ(s.ui.messages.size(), 1u) << at;
      EXPECT_EQ(s.ui.messages[0].text, c.refusal) << at;
      // A refused range leaves the window open with the banks as they were, although the other
      // settings were valid: the ranges are checked before anything is written.
      EXPECT_TRUE(window->isVisible()) << at;
      EXPECT_EQ(state->RomBanks, before) << at;
    } else {
      EXPECT_TRUE(s.ui.messages.empty()) << at;
      EXPECT_EQ(window->result(), QDialog::Accepted) << at;
      const auto [baseAddress, countAddress] = addresses.at(c.lowBox);
      EXPECT_EQ(state->RomBanks[14].Get(baseAddress), c.storedBase) << at;
      EXPECT_EQ(state->RomBanks[14].Get(countAddress), c.storedCount) << at;
    }
  }
}
