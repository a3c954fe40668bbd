// 确定 when a bank does not fit: the window stays open with every edit, a
// shorter text packs on the next 确定, and 取消 leaves the image as it was
// when the window opened.
#include <QApplication>
#include <QCloseEvent>
#include <QPlainTextEdit>

#include "DatabaseWindowFixture.h"

using namespace zarq;
using namespace zarq::test;

namespace {

// 8,200 two-byte characters: more than bank 6 holds.
const QString kLongText = QString(8200, QChar(0x963F));  // 阿
const char* const kBank6Overflow = "保存战斗对话00:空间不足!\r\n错误原因:当前剩余空间不足以保存第1条后面数据";

struct RefusedOk : DatabaseFixture {
  QPlainTextEdit* BattleText() { return Find<QPlainTextEdit>("编辑框_战斗对话内容"); }

  // A robot's name (bank 3), a weapon's hit (bank 2), the first variant of
  // battle entry 1 of block 00 (bank 6).
  void MakeEdits(const QString& battleText) {
    SelectRow("列表框_机体选择", 2);
    Type("编辑框_机体名称", U("阿阿"));
    SelectRow("列表框_武器选择", 1);
    Type("编辑框_武器命中", "61");
    ShowPage(DatabaseWindow::kBattleDialoguePage);
    Choose("组合框_战斗对话", 0);
    SelectRow("列表框_战斗对话", 0);
    SelectRow("列表框_指针对话", 0);
    BattleText()->setPlainText(battleText);
  }
};

}  // namespace

TEST_F(RefusedOk, TheWindowStaysOpenWithEveryEditAndTheNextOkPacksTheShortenedText) {
  Open();
  MakeEdits(kLongText);
  const GbkText longEntry = state->DialogueStore.BattleDialogues[1][1];
  Click("按钮7");

  ASSERT_EQ(s.ui.messages.size(), 1u);
  EXPECT_EQ(s.ui.messages[0].text, kBank6Overflow);
  EXPECT_EQ(s.ui.messages[0].title, "错误");
  EXPECT_EQ(s.ui.messages[0].buttons, platform::Buttons::Ok);
  EXPECT_EQ(s.ui.messages[0].icon, platform::Icon::Warning);
  EXPECT_TRUE(db->isVisible());
  EXPECT_FALSE(mainWindow.isEnabled());
  EXPECT_EQ(BattleText()->toPlainText(), kLongText);
  EXPECT_EQ(state->DialogueStore.BattleDialogues[1][1], longEntry);
  EXPECT_EQ(Edit("编辑框_武器命中")->text(), "61");
  EXPECT_EQ(state->Weapons[2].Stats.Hit, 61);
  SelectRow("列表框_机体选择", 2);
  EXPECT_EQ(Edit("编辑框_机体名称")->text(), U("阿阿"));

  BattleText()->setPlainText(U("阿A"));
  Click("按钮7");
  EXPECT_EQ(s.ui.messages.size(), 1u);
  EXPECT_FALSE(db->isVisible());
  EXPECT_TRUE(mainWindow.isEnabled());
  const auto reopened = Reload(MakeDatabaseImage(), *state);
  EXPECT_EQ(reopened->Robots[3].Name, Gbk("阿阿"));
  EXPECT_EQ(reopened->Weapons[2].Stats.Hit, 61);

  // The banks are the ones a single 确定 of the same edits gives.
  const Array1<RomBank> retried = state->RomBanks;
  db.reset();
  state = LoadDatabaseState();
  db = std::make_unique<DatabaseWindow>(*state);
  db->SetMainWindow(&mainWindow);
  Open();
  MakeEdits(U("阿A"));
  Click("按钮7");
  EXPECT_TRUE(state->RomBanks == retried);
}

// 取消 and the close box, which acts as 取消.
class RefusedOkThenClosed : public RefusedOk, public ::testing::WithParamInterface<bool> {};

TEST_P(RefusedOkThenClosed, PutsBackTheTablesAndEveryBankThePackersThatFitRewrote) {
  const AppState opened = *state;
  Open();
  const auto decoded = state->DialogueStore.BattleDialogues;
  MakeEdits(kLongText);
  Click("按钮7");
  ASSERT_EQ(s.ui.messages.size(), 1u);
  ASSERT_TRUE(db->isVisible());
  // Banks 2 and 3 fitted and were rewritten before bank 6 was refused.
  ASSERT_FALSE(state->RomBanks[2] == opened.RomBanks[2]);
  ASSERT_FALSE(state->RomBanks[3] == opened.RomBanks[3]);

  if (GetParam()) {
    Click("按钮8");
  } else {
    QCloseEvent close;
    QApplication::sendEvent(db.get(), &close);
  }
  EXPECT_FALSE(db->isVisible());
  EXPECT_TRUE(mainWindow.isEnabled());
  ASSERT_EQ(state->RomBanks.size(), opened.RomBanks.size());
  for (int k = 1; k <= opened.RomBanks.size(); ++k)
    EXPECT_TRUE(state->RomBanks[k] == opened.RomBanks[k]) << "bank " << k;
  EXPECT_EQ(state->Robots, opened.Robots);
  EXPECT_EQ(state->Weapons, opened.Weapons);
  EXPECT_EQ(s.ui.messages.size(), 1u);

  // The next opening decodes the texts of the untouched banks; its 取消 changes no bank.
  Open();
  EXPECT_EQ(state->DialogueStore.BattleDialogues, decoded);
  Click("按钮8");
  EXPECT_TRUE(state->RomBanks == opened.RomBanks);
}

INSTANTIATE_TEST_SUITE_P(CancelAndCloseBox, RefusedOkThenClosed, ::testing::Bool());
