/*
 * Lets the user choose the text a defence reference or transformation record points to, with a
 * robot range for the latter. The constructor builds the controls, and DefenceDialogueCreate then
 * loads record_ and picks one of two layouts by BattleDialogueKind, which must therefore be set
 * before the window is created. Changes in the boxes pass through Store into record_, and
 * DefenceDialogueOk hands that record to the state. The two functions at the end open the windows
 * and report whether they were confirmed.
 */
#include "database/ui/DefenceDialogueWindow.h"

#include "core/ui/Controls.h"
#include "database/BattleDialogueChoice.h"
#include "database/ui/AttackDialogueWindow.h"

namespace zarq {

// The controls have to exist before DefenceDialogueCreate, which fills, moves and hides them.
DefenceDialogueWindow::DefenceDialogueWindow(AppState& state, int person, int transformRecord, QWidget* parent)
    : QDialog(parent), state_(state), person_(person), transformRecord_(transformRecord) {
  setObjectName(U("防御对话"));
  setWindowTitle(U("防御对话"));
  setModal(true);
  setFixedSize(464, 201);
  BuildControls();
  DefenceDialogueCreate();
}

void DefenceDialogueWindow::BuildControls() {
  robotGroup_ = AddGroup(this, "分组框1", "机体限定（起点至终点）", {8, 8, 448, 56});
  firstRobot_ = AddCombo(robotGroup_, "组合框jt1", {8, 22, 212, 24}, kLongDropDown);
  lastRobot_ = AddCombo(robotGroup_, "组合框jt2", {228, 22, 212, 24}, kLongDropDown);
  // The first argument is the byte of the record the box edits: 2 for the start of the robot
  // range, 3 for its end.
  connect(firstRobot_, &QComboBox::currentIndexChanged, this, [this](int i) { RobotChosen(2, i); });
  connect(lastRobot_, &QComboBox::currentIndexChanged, this, [this](int i) { RobotChosen(3, i); });

  textGroup_ = AddGroup(this, "分组框2", "文字段", {8, 72, 448, 56});
  block_ = AddCombo(textGroup_, "组合框dh1f", {8, 22, 56, 24}, kLongDropDown);
  entry_ = AddCombo(textGroup_, "组合框dh2f", {72, 22, 368, 24}, kLongDropDown);
  connect(block_, &QComboBox::currentIndexChanged, this, &DefenceDialogueWindow::ChooseDefenceDialogueBlock);
  connect(entry_, &QComboBox::currentIndexChanged, this, &DefenceDialogueWindow::DefenceEntryChosen);

  ok_ = AddButton(this, "按钮1", "确定", {296, 144, 72, 24});
  cancel_ = AddButton(this, "按钮2", "取消", {376, 144, 72, 24});
  connect(ok_, &QPushButton::clicked, this, &DefenceDialogueWindow::DefenceDialogueOk);
  connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
}

// The block box is disabled in the transformation layout alone, so its state doubles as the mode
// flag. Enabling it there would send the chosen entry to byte 2, where the first robot is kept.
bool DefenceDialogueWindow::Transforming() const { return !block_->isEnabled(); }

void DefenceDialogueWindow::DefenceDialogueCreate() {
  SetItemsQuietly(block_, OneLineItems(BattleBlockItems()));
  // Without the robot range everything moves up by 64: the text group from 72 to 8, the buttons
  // from 144 to 80, and the height from 201 to 137.
  if (WindowOfKind(state_.BattleDialogueKind) != BattleDialogueWindow::Transform) {
    robotGroup_->hide();
    textGroup_->move(8, 8);
    ok_->move(296, 80);
    cancel_->move(376, 80);
    setFixedSize(464, 137);
    BeginDefenceDialogueEdit(state_, person_, transformRecord_, record_);
    SelectIndexQuietly(block_, BattleBlockItem(RecordByte(record_, 1)));
    // Called directly because entry_ has no items yet; this loads the texts of the record's block
    // and selects the stored one.
    ChooseDefenceDialogueBlock();
    return;
  }
  const QStringList robots = OneLineItems(RobotRangeItems(state_.Robots));
  SetItemsQuietly(firstRobot_, robots);
  SetItemsQuietly(lastRobot_, robots);
  // Transformation records take their texts from block 0x07, so the block is displayed but cannot
  // be changed.
  block_->setEnabled(false);
  BeginDefenceDialogueEdit(state_, person_, transformRecord_, record_);
  SelectIndexQuietly(firstRobot_, RecordByte(record_, 2));
  SelectIndexQuietly(lastRobot_, RecordByte(record_, 3));
  SelectIndexQuietly(block_, kTransformBlockItem);
  SetItemsQuietly(entry_, OneLineItems(BattleEntryItems(BattleBlockTexts(state_.DialogueStore, 0x07))));
  SelectItemQuietly(entry_, RecordByte(record_, 4));
}

// Storing the 0 that a byte missing from a short record reads as leaves the
// record as it is, so opening the window and 确定 change nothing.
void DefenceDialogueWindow::Store(int byte, std::uint8_t value) {
  if (RecordByte(record_, byte) != value) SetRecordByte(record_, byte, value);
}

void DefenceDialogueWindow::ChooseDefenceDialogueBlock() {
  // A block byte that names none of the five keeps its value (it reads as block 00).
  const int item = block_->currentIndex();
  // Has to come before the entry list is rebuilt, which reads the block back from byte 1.
  if (item >= 0) Store(1, BattleBlockAt(item));
  SetItemsQuietly(entry_,
                  OneLineItems(BattleEntryItems(BattleBlockTexts(state_.DialogueStore, RecordByte(record_, 1)))));
  // Byte 2 survives a change of block: with entry 5 chosen, the new block is also asked for its
  // entry 5.
  SelectItemQuietly(entry_, RecordByte(record_, 2));
}

void DefenceDialogueWindow::DefenceEntryChosen(int index) {
  if (index < 0) return;
  // The entry is byte 4 of a transformation record, after the robot range, and byte 2 of a plain
  // reference, after the block.
  Store(Transforming() ? 4 : 2, static_cast<std::uint8_t>(index));
}

void DefenceDialogueWindow::RobotChosen(int byte, int index) {
  if (index >= 0) Store(byte, static_cast<std::uint8_t>(index));
}

void DefenceDialogueWindow::DefenceDialogueOk() {
  StoreDefenceDialogue(state_, person_, transformRecord_, record_);
  accept();
}

bool OpenDefenceDialogueWindow(AppState& state, int person, int transformRecord, QWidget* parent) {
  ByteSet record;
  // Loads the record once just to learn whether it exists. This copy is dropped, and the window
  // loads its own.
  if (!BeginDefenceDialogueEdit(state, person, transformRecord, record)) return false;
  DefenceDialogueWindow window(state, person, transformRecord, parent);
  return window.exec() == QDialog::Accepted;
}

// The kind is stored first because the windows read it from the state, and it stays set even when
// nothing opens. Transformation records are not opened from here: their kind falls to the default
// and returns false.
bool OpenBattleDialogueWindow(AppState& state, std::uint8_t kind, int person, QWidget* parent) {
  state.BattleDialogueKind = kind;
  switch (WindowOfKind(kind)) {
    case BattleDialogueWindow::Attack: return OpenAttackDialogueWindow(state, person, parent);
    case BattleDialogueWindow::Defence: return OpenDefenceDialogueWindow(state, person, 0, parent);
    default: return false;
  }
}

}  // namespace zarq
