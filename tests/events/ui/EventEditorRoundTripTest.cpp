// 剧情事件 on a whole synthetic image: edits made in the editor and packed by
// its 确定 are there after 保存 and opening the file again, and nothing else
// of the file moves.
#include <QApplication>
#include <QInputMethodEvent>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <functional>
#include <utility>

#include "EventEditorTestFixture.h"
#include "TestImageDialogue.h"
#include "TestImagePacking.h"
#include "app/Shell.h"
#include "core/ui/WidgetPolicy.h"
#include "mapedit/ui/MainWindow.h"
#include "rom/EventBlock.h"

using namespace zarq;
using test::U;

namespace {

struct EventEditorRoundTrip : ::testing::Test {
  test::ScriptedScope s;
  test::TempDir dir;
  std::string config = (dir / "默认配置文件").string();
  std::string path = (dir / "game.nes").string();
  std::unique_ptr<AppState> state = InitGlobals();
  std::unique_ptr<MainWindow> main;

  explicit EventEditorRoundTrip(const test::FullImageSpec& spec = test::FullImageSpec::Standard(4)) {
    test::TestImage image = test::MakeFullImage(spec);
    test::PutDialogues(image, test::SampleDialogues());
    const test::TestFont font = test::SampleFont();
    font.ApplyTo(image);
    image.WriteFile(path);
    test::WriteTestConfig(config);
    font.WriteFontMap(config);
    state->VersionText = "V2.1";
    main = std::make_unique<MainWindow>(*state);
    ConnectDataMenu(*main, *state);
    main->SetConfigFolder(config);
    main->LoadRom(path);
  }

  QAction* MenuItem(const char* name) {
    for (QAction* a : main->findChildren<QAction*>(U(name)))
      if (!a->menu()) return a;
    ADD_FAILURE() << name;
    return nullptr;
  }

  // 剧情事件; `work` runs on the open editor, which then gets `button` pressed
  // (none: `work` closes it).
  void WithEditor(const std::function<void(test::EditorControls&)>& work, const char* button = "按钮1") {
    bool ran = false;
    QTimer::singleShot(0, [&] {
      test::EditorControls editor;
      editor.window = qobject_cast<EventEditorWindow*>(QApplication::activeModalWidget());
      if (!editor.window) {
        ADD_FAILURE() << "no editor";
        if (QWidget* modal = QApplication::activeModalWidget()) modal->close();
        return;
      }
      work(editor);
      ran = true;
      if (button) editor.Click(button);
      // A check that failed inside `work` must not leave the test waiting.
      if (editor.window->isVisible()) {
        ADD_FAILURE() << "the editor is still open";
        editor.window->reject();
      }
    });
    MenuItem("剧情事件")->trigger();
    EXPECT_TRUE(ran);
  }

  ByteSet SaveAndRead() {
    MenuItem("保存")->trigger();
    return test::ReadBytes(path);
  }
};

// The file offsets at which two images differ.
std::vector<std::size_t> Differences(const ByteSet& a, const ByteSet& b) {
  std::vector<std::size_t> out;
  for (std::size_t i = 0; i < std::min(a.size(), b.size()); ++i)
    if (a[i] != b[i]) out.push_back(i);
  return out;
}

// Own action 1 holds a branch to address 0000 and a jump to 1234, neither a
// line of the list: both are read with their image operands kept.
const ByteSet kRawJumpBlock = {0x03, 0x01, 0x57, 0x00, 0x00, 0x5C, 0x05, 0x55, 0x34, 0x12};

test::FullImageSpec RawJumpSpec() {
  test::FullImageSpec spec = test::FullImageSpec::Standard(4);
  spec.tables.Events[3][0] = {
      {0x03, 0x01}, {0x57, 0x00, 0x00, kRawJumpMark}, {0x5C, 0x05}, {0x55, 0x34, 0x12, kRawJumpMark}};
  return spec;
}

struct RawJumpRoundTrip : EventEditorRoundTrip {
  RawJumpRoundTrip() : EventEditorRoundTrip(RawJumpSpec()) {}
};

bool Holds(const ByteSet& file, const ByteSet& block) {
  return std::search(file.begin(), file.end(), block.begin(), block.end()) != file.end();
}

}  // namespace

TEST_F(RawJumpRoundTrip, EditAndConfirmKeepJumpsToAddressesByteForByte) {
  const EventLines read = state->EventScripts.OwnActionEvents[1];
  ASSERT_EQ(read[2], (ByteSet{0x57, 0x00, 0x00, kRawJumpMark}));
  ASSERT_EQ(read[4], (ByteSet{0x55, 0x34, 0x12, kRawJumpMark}));
  WithEditor([](test::EditorControls&) {});
  const ByteSet packed = SaveAndRead();
  ASSERT_TRUE(Holds(packed, kRawJumpBlock));

  WithEditor([&](test::EditorControls& e) {
    e.List("列表框_我方行动")->setCurrentRow(0);
    for (int row : {1, 3}) {
      QTimer::singleShot(0, [row] {
        QWidget* dialog = QApplication::activeModalWidget();
        ASSERT_TRUE(dialog && dialog->objectName() == U("CommandParamDialog")) << row;
        // No row of the list is the target.
        EXPECT_EQ(dialog->findChild<QComboBox*>(U("组合框1"))->currentIndex(), -1) << row;
        dialog->findChild<QPushButton*>(U("按钮_确定"))->click();
      });
      e.Choose("列表框_我方行动事件", row, "编辑");
    }
    EXPECT_EQ(state->EventScripts.OwnActionEvents[1], read);
  });
  EXPECT_EQ(state->EventScripts.OwnActionEvents[1], read);
  const ByteSet saved = SaveAndRead();
  EXPECT_TRUE(s.ui.messages.empty());
  EXPECT_TRUE(Holds(saved, kRawJumpBlock));
  EXPECT_EQ(saved, packed);
}

TEST_F(EventEditorRoundTrip, APastedLineIsThereAfterSavingAndOpeningAndNothingElseChanged) {
  // First the editor's own layout of the banks, without an edit.
  WithEditor([](test::EditorControls&) {});
  const ByteSet packed = SaveAndRead();
  ASSERT_TRUE(s.ui.messages.empty()) << s.ui.messages[0].text;
  main->LoadRom(path);
  const EventScriptSet read = state->EventScripts;
  ASSERT_EQ(read.OwnActionEvents[1][1], (ByteSet{0x03, 1}));
  ASSERT_EQ(read.OwnActionEvents[2][1], (ByteSet{0x03, 2}));

  // Own action 1's first line over own action 2's.
  WithEditor([](test::EditorControls& e) {
    e.Choose("列表框_我方行动事件", 0, "复制");
    e.List("列表框_我方行动")->setCurrentRow(1);
    e.Choose("列表框_我方行动事件", 0, "粘贴");
  });
  const ByteSet edited = SaveAndRead();
  EXPECT_TRUE(s.ui.messages.empty());

  const std::vector<std::size_t> changed = Differences(packed, edited);
  ASSERT_EQ(edited.size(), packed.size());
  ASSERT_EQ(changed.size(), 1u);
  EXPECT_EQ(packed[changed[0]], 2);
  EXPECT_EQ(edited[changed[0]], 1);
  EXPECT_EQ(packed[changed[0] - 1], 0x03);

  main->LoadRom(path);
  EventScriptSet expected = read;
  expected.OwnActionEvents[2][1] = {0x03, 1};
  EXPECT_EQ(state->EventScripts, expected);

  // And the editor shows it when opened again.
  WithEditor(
      [](test::EditorControls& e) {
        e.List("列表框_我方行动")->setCurrentRow(0);
        const QString first = e.Row("列表框_我方行动事件", 0);
        e.List("列表框_我方行动")->setCurrentRow(1);
        EXPECT_EQ(e.Row("列表框_我方行动事件", 0), first);
      },
      "按钮2");
}

TEST_F(EventEditorRoundTrip, TextsTitlesAndDialogueReadBackAndTheMainWindowShowsTheNewTitle) {
  WithEditor([](test::EditorControls& e) {
    e.Edit("编辑框_关卡标题")->setText(U("新关"));
    e.Box("编辑框_胜利文字")->setPlainText(U("丙丁"));
    e.Reveal(e.Box("编辑框_剧情"));
    e.Box("编辑框_剧情")->setPlainText(U("丁甲"));
    e.List("列表框_劝降选择")->setCurrentRow(1);
    e.Combo("组合框_被劝降敌方")->setCurrentIndex(5);
  });
  // The main window's stage list was filled again after the packing.
  EXPECT_EQ(main->findChild<QListWidget*>(U("列表框_关卡选择"))->item(0)->text(), U("001：新关"));
  SaveAndRead();
  EXPECT_TRUE(s.ui.messages.empty());

  main->LoadRom(path);
  EXPECT_EQ(state->StageTitles[1], Gbk("新关"));
  EXPECT_EQ(state->VictoryTexts[1], Gbk("丙丁"));
  EXPECT_EQ(state->EventScripts.PersuasionRecords[2][2], 6);
  WithEditor(
      [&](test::EditorControls& e) {
        EXPECT_EQ(e.Row("列表框_剧情", 0), U("000：丁甲"));
        EXPECT_EQ(state->DialogueStore.StoryDialogues[1][1], Gbk("丁甲"));
      },
      "按钮2");
}

TEST_F(EventEditorRoundTrip, CancelLeavesTheImageAndTheTablesAsOpened) {
  const Array1<RomBank> banks = state->RomBanks;
  const EventScriptSet scripts = state->EventScripts;
  WithEditor(
      [](test::EditorControls& e) {
        e.Choose("列表框_界面事件", 0, "清空");
        e.Click("按钮3");
        e.Edit("编辑框_关卡标题")->setText(U("新关"));
      },
      "按钮2");
  EXPECT_EQ(state->RomBanks, banks);
  EXPECT_EQ(state->EventScripts, scripts);
  EXPECT_EQ(state->Stages.size(), 4);
  EXPECT_EQ(main->findChild<QListWidget*>(U("列表框_关卡选择"))->count(), 4);
}

// A stage added and the editor closed by its box: 保存 writes the image as it
// would have without the editor, and it opens with its stages.
TEST_F(EventEditorRoundTrip, AStageAddedAndClosedWithoutOkLeavesTheImage) {
  const ByteSet unedited = SaveAndRead();
  ASSERT_TRUE(s.ui.messages.empty());
  main->LoadRom(path);
  const EventScriptSet scripts = state->EventScripts;
  WithEditor(
      [&](test::EditorControls& e) {
        e.Click("按钮3");  // 添加关卡
        ASSERT_EQ(state->Stages.size(), 5);
        e.window->close();
        EXPECT_FALSE(e.window->isVisible());
      },
      nullptr);
  EXPECT_EQ(state->Stages.size(), 4);
  EXPECT_EQ(main->findChild<QListWidget*>(U("列表框_关卡选择"))->count(), 4);
  EXPECT_EQ(SaveAndRead(), unedited);
  EXPECT_TRUE(s.ui.messages.empty());
  main->LoadRom(path);
  EXPECT_EQ(state->Stages.size(), 4);
  EXPECT_EQ(state->EventScripts, scripts);
}

// Esc while typing a story text leaves the editor open; its 确定 packs the
// text as typed, and the saved file holds its game codes.
TEST_F(EventEditorRoundTrip, EscWhileTypingAStoryTextKeepsItForOk) {
  const ByteSet typed = {0xCA, 0x10, 0xC9, 0x00, 0xFF};  // 丁甲 in the sample font, then the text's end
  ASSERT_FALSE(Holds(SaveAndRead(), typed));
  WithEditor([](test::EditorControls& e) {
    QApplication::setActiveWindow(e.window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(e.window));
    QPlainTextEdit* story = e.Box("编辑框_剧情");
    e.Reveal(story);
    story->setFocus();
    story->selectAll();
    auto type = [story](const char* text) {
      QInputMethodEvent input;
      input.setCommitString(U(text));
      QApplication::sendEvent(story, &input);
    };
    type("丁");
    QTest::keyClick(story, Qt::Key_Escape);
    ASSERT_TRUE(e.window->isVisible());
    type("甲");
    EXPECT_EQ(e.Row("列表框_剧情", 0), U("000：丁甲"));
  });
  EXPECT_TRUE(s.ui.messages.empty());
  EXPECT_TRUE(Holds(SaveAndRead(), typed));
  main->LoadRom(path);
  EXPECT_EQ(state->DialogueStore.StoryDialogues[1][1], Gbk("丁甲"));
}

// 确定 with a bank that does not fit

namespace {

// 20,000 characters: more than bank 6 holds for story segment 02.
const QString kLongStory(20000, QChar(0x7532));  // 甲
const char* const kStoryOverflow = "保存剧情对话02:空间不足!\r\n错误原因:当前剩余空间不足以保存第1条后面数据";

struct RefusedEventOk : EventEditorRoundTrip {
  const Array1<RomBank> opened = state->RomBanks;

  void ExpectOneRefusal(const char* text) {
    ASSERT_EQ(s.ui.messages.size(), 1u);
    EXPECT_EQ(s.ui.messages[0].text, text);
    EXPECT_EQ(s.ui.messages[0].title, "错误");
    EXPECT_EQ(s.ui.messages[0].buttons, platform::Buttons::Ok);
    EXPECT_EQ(s.ui.messages[0].icon, platform::Icon::Warning);
  }
  void ExpectBanksAsOpened() {
    ASSERT_EQ(state->RomBanks.size(), opened.size());
    for (int k = 1; k <= opened.size(); ++k) EXPECT_TRUE(state->RomBanks[k] == opened[k]) << "bank " << k;
  }
  void WriteLongStory(test::EditorControls& e) {
    e.Reveal(e.Box("编辑框_剧情"));
    e.Box("编辑框_剧情")->setPlainText(kLongStory);
  }

  // Stage 1's interface list as the image holds it: 450 seven-byte commands,
  // which fit in bank 13 once but not four times.
  static EventLines LongList() {
    EventLines lines = EmptyEventLines();
    for (int r = 1; r <= 450; ++r) lines[r] = {0x4A, 1, 2, 3, 4, 5, 6};
    lines[451] = {0xDF};
    return lines;
  }
  // 添加关卡, and stage 1's interface list pasted into all three lists of the new stage.
  void AddOverflowingStage(test::EditorControls& e) {
    e.Choose("列表框_界面事件", 0, "复制全部");
    e.Click("按钮3");
    e.List("列表框_关卡")->setCurrentRow(4);
    for (const char* list : {"列表框_界面事件", "列表框_回合事件", "列表框_即时事件"}) e.Choose(list, 0, "粘贴全部");
  }
};

}  // namespace

TEST_F(RefusedEventOk, TheEditorStaysOpenWithEveryEditAndCancelPutsBackEveryBank) {
  const EventScriptSet scripts = state->EventScripts;
  const Array1<GbkText> victory = state->VictoryTexts, ownNames = state->OwnActionNames;
  WithEditor(
      [&](test::EditorControls& e) {
        e.Click("按钮3");
        e.Edit("编辑框_关卡标题")->setText(U("新关"));
        e.Box("编辑框_胜利文字")->setPlainText(U("丙丁"));
        e.Choose("列表框_回合事件", 0, "清空");
        e.Edit("编辑框_我方行动名")->setText(U("丁丁"));
        e.List("列表框_劝降选择")->setCurrentRow(1);
        e.Combo("组合框_被劝降敌方")->setCurrentIndex(5);
        const QString persuasion = e.Row("列表框_劝降选择", 1);
        WriteLongStory(e);
        const EventScriptSet edited = state->EventScripts;

        e.Click("按钮1");
        ExpectOneRefusal(kStoryOverflow);
        EXPECT_TRUE(e.window->isVisible());
        EXPECT_EQ(e.window->result(), 0);
        EXPECT_EQ(e.List("列表框_关卡")->count(), 5);
        EXPECT_EQ(state->Stages.size(), 5);
        EXPECT_EQ(e.Edit("编辑框_关卡标题")->text(), U("新关"));
        EXPECT_EQ(e.Box("编辑框_胜利文字")->toPlainText(), U("丙丁"));
        EXPECT_EQ(e.Row("列表框_回合事件", 0), U("000：事件结束"));
        EXPECT_EQ(e.Edit("编辑框_我方行动名")->text(), U("丁丁"));
        EXPECT_EQ(e.Row("列表框_劝降选择", 1), persuasion);
        EXPECT_EQ(e.Combo("组合框_被劝降敌方")->currentIndex(), 5);
        EXPECT_EQ(e.Box("编辑框_剧情")->toPlainText(), kLongStory);
        EXPECT_EQ(state->EventScripts, edited);
        // The packers that fitted rewrote their banks: the events and the names.
        EXPECT_FALSE(state->RomBanks[13] == opened[13]);
        EXPECT_FALSE(state->RomBanks[3] == opened[3]);
      },
      "按钮2");
  EXPECT_EQ(s.ui.messages.size(), 1u);
  ExpectBanksAsOpened();
  EXPECT_EQ(state->EventScripts, scripts);
  EXPECT_EQ(state->Stages.size(), 4);
  EXPECT_EQ(state->VictoryTexts, victory);
  EXPECT_EQ(state->OwnActionNames, ownNames);
  EXPECT_EQ(main->findChild<QListWidget*>(U("列表框_关卡选择"))->count(), 4);
}

TEST_F(RefusedEventOk, TheShortenedStoryPacksOnTheNextOkAsASingleOkWould) {
  const auto edit = [](test::EditorControls& e) {
    e.Edit("编辑框_关卡标题")->setText(U("新关"));
    e.Box("编辑框_胜利文字")->setPlainText(U("丙丁"));
  };
  WithEditor([&](test::EditorControls& e) {
    edit(e);
    WriteLongStory(e);
    e.Click("按钮1");
    ASSERT_TRUE(e.window->isVisible());
    e.Box("编辑框_剧情")->setPlainText(U("丁甲"));
  });
  ExpectOneRefusal(kStoryOverflow);
  EXPECT_EQ(main->findChild<QListWidget*>(U("列表框_关卡选择"))->item(0)->text(), U("001：新关"));
  const Array1<RomBank> retried = state->RomBanks;

  // The file is not saved yet: the same edits with one 确定.
  main->LoadRom(path);
  WithEditor([&](test::EditorControls& e) {
    edit(e);
    e.Reveal(e.Box("编辑框_剧情"));
    e.Box("编辑框_剧情")->setPlainText(U("丁甲"));
  });
  EXPECT_EQ(s.ui.messages.size(), 1u);
  EXPECT_TRUE(state->RomBanks == retried);

  SaveAndRead();
  main->LoadRom(path);
  EXPECT_EQ(state->VictoryTexts[1], Gbk("丙丁"));
  WithEditor([&](test::EditorControls&) { EXPECT_EQ(state->DialogueStore.StoryDialogues[1][1], Gbk("丁甲")); },
             "按钮2");
}

TEST_F(RefusedEventOk, AnAddedStageWhoseListsOverflowBank13StaysUntilAnOkPacksEverything) {
  state->EventScripts.InterfaceEvents[1] = LongList();
  WithEditor([&](test::EditorControls& e) {
    AddOverflowingStage(e);
    e.Click("按钮1");
    ExpectOneRefusal("保存即时事件:空间不足!\r\n错误原因:当前剩余空间不足以保存第5条后面数据");
    EXPECT_TRUE(e.window->isVisible());
    EXPECT_EQ(e.List("列表框_关卡")->count(), 5);
    EXPECT_EQ(e.List("列表框_关卡")->currentRow(), 4);
    EXPECT_TRUE(state->EventScripts.ImmediateEvents[5] == LongList());
    EXPECT_TRUE(state->RomBanks[13] == opened[13]);
    EXPECT_TRUE(state->RomBanks[14] == opened[14]);
    // Shortened: the new stage's lists emptied again.
    for (const char* list : {"列表框_界面事件", "列表框_回合事件", "列表框_即时事件"}) e.Choose(list, 0, "清空");
  });
  EXPECT_EQ(s.ui.messages.size(), 1u);
  EXPECT_EQ(main->findChild<QListWidget*>(U("列表框_关卡选择"))->count(), 5);
  SaveAndRead();
  main->LoadRom(path);
  EXPECT_EQ(state->Stages.size(), 5);
  EXPECT_TRUE(state->EventScripts.InterfaceEvents[1] == LongList());
  EXPECT_EQ(state->EventScripts.InterfaceEvents.size(), 5);
}

TEST_F(RefusedEventOk, CancelAfterAnAddedStageOverflowedBank13DropsTheStageAndPutsBackEveryBank) {
  state->EventScripts.InterfaceEvents[1] = LongList();
  const EventScriptSet scripts = state->EventScripts;
  WithEditor(
      [&](test::EditorControls& e) {
        AddOverflowingStage(e);
        WriteLongStory(e);
        e.Click("按钮1");
        ASSERT_EQ(s.ui.messages.size(), 2u);
        // Bank 3 fitted and was rewritten.
        EXPECT_FALSE(state->RomBanks[3] == opened[3]);
      },
      "按钮2");
  ExpectBanksAsOpened();
  EXPECT_EQ(state->EventScripts, scripts);
  EXPECT_EQ(state->Stages.size(), 4);
}

// The close box after a refused 确定 is 取消: no bank and no table keeps an edit.
TEST_F(RefusedEventOk, ClosedByItsBoxAfterARefusalTheTablesAndBanksAreAsOpened) {
  const Array1<GbkText> victory = state->VictoryTexts;
  DialogueSet texts;  // as the opening decodes them
  WithEditor(
      [&](test::EditorControls& e) {
        texts = state->DialogueStore;
        e.Box("编辑框_胜利文字")->setPlainText(U("丙丁"));
        WriteLongStory(e);
        e.Click("按钮1");
        ASSERT_TRUE(e.window->isVisible());
        e.window->close();
      },
      nullptr);
  ExpectOneRefusal(kStoryOverflow);
  ExpectBanksAsOpened();
  EXPECT_EQ(state->VictoryTexts, victory);
  EXPECT_TRUE(state->DialogueStore == texts);
  EXPECT_NE(state->DialogueStore.StoryDialogues[1][1], Gbk(kLongStory.toStdString()));
}

namespace {

// Every category's first list opens with a dialogue of story text 02/1,
// whose markup breaks its line: 甲乙 F2 丙.
test::FullImageSpec BrokenDialogueSpec() {
  test::FullImageSpec spec = test::FullImageSpec::Standard(4);
  for (std::vector<test::EventScript>& category : spec.tables.Events) category[0] = {{0x41, 1, 0x02, 0}, {0xDF}};
  return spec;
}

struct BrokenDialogueRows : EventEditorRoundTrip {
  BrokenDialogueRows() : EventEditorRoundTrip(BrokenDialogueSpec()) {}
};

}  // namespace

// The row of a dialogue whose text breaks its line shows the "\" and the
// rest of the text, when the list is first filled and when it is filled again.
TEST_F(BrokenDialogueRows, EveryRowListShowsTheWholeDialogueInItsRow) {
  const struct {
    const char* rows;
    const char* entries;
  } lists[] = {{"列表框_界面事件", "列表框_关卡"},         {"列表框_回合事件", "列表框_关卡"},
               {"列表框_即时事件", "列表框_关卡"},         {"列表框_我方行动事件", "列表框_我方行动"},
               {"列表框_敌方行动事件", "列表框_敌方行动"}, {"列表框_劝降事件", "列表框_劝降选择"},
               {"列表框_地图事件", "列表框_地图事件选择"}};
  const QString row = U("000：对话：头像:") + FromGbk(state->Persons[1].Name) + U("，内容:甲乙\\丙");
  WithEditor(
      [&](test::EditorControls& e) {
        ASSERT_EQ(state->DialogueStore.StoryDialogues[1][1], Gbk("甲乙\\\r\n丙"));
        for (const auto& l : lists) EXPECT_EQ(e.Row(l.rows, 0), row) << l.rows;
        for (const auto& l : lists) {
          e.List(l.entries)->setCurrentRow(1);
          ASSERT_NE(e.Row(l.rows, 0), row) << l.rows;
          e.List(l.entries)->setCurrentRow(0);
          EXPECT_EQ(e.Row(l.rows, 0), row) << l.rows;
        }
      },
      "按钮2");
}
