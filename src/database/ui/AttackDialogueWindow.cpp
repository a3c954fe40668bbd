/*
 * Runs the modal window that edits one person's attack dialogue list. Every change goes straight
 * into AttackDialogueBuffer in the shared AppState, and the list rows are then rebuilt from it.
 * Selecting a row fills the combos from the buffer in a chain: weapons, then block, then the
 * block's entries. The buffer reaches the person only when the OK button calls
 * StoreAttackDialogue. Since the buffer lives in AppState and not in the window, it serves one
 * edit at a time.
 */
#include "database/ui/AttackDialogueWindow.h"

#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <algorithm>

#include "core/ui/Controls.h"
#include "database/BattleDialogueChoice.h"
#include "platform/Platform.h"

namespace zarq {

AttackDialogueWindow::AttackDialogueWindow(AppState& state, int person, QWidget* parent)
    : QDialog(parent), state_(state), person_(person) {
  setObjectName(U("攻击对话"));
  setWindowTitle(U("攻击对话"));
  setModal(true);
  setFixedSize(464, 177);
  // The controls have to exist before AttackDialogueCreate fills them.
  BuildControls();
  AttackDialogueCreate();
}

void AttackDialogueWindow::BuildControls() {
  list_ = Place(new QListWidget(this), "列表框1", {8, 8, 144, 160});
  // Mouse events of a Qt item view arrive at its viewport, so a filter on the list itself would
  // not see the clicks.
  list_->viewport()->installEventFilter(this);
  connect(list_, &QListWidget::currentRowChanged, this, &AttackDialogueWindow::ShowAttackDialogueEntry);

  QGroupBox* weapons = AddGroup(this, "分组框1", "武器限定（起点至终点）", {160, 8, 296, 56});
  firstWeapon_ = AddCombo(weapons, "组合框wq1", {8, 22, 136, 24}, kLongDropDown);
  lastWeapon_ = AddCombo(weapons, "组合框wq2", {152, 22, 136, 24}, kLongDropDown);
  // The first argument is the position of the byte within the entry: 1 for the first weapon, 2 for
  // the last.
  connect(firstWeapon_, &QComboBox::currentIndexChanged, this, [this](int i) { WeaponChosen(1, i); });
  connect(lastWeapon_, &QComboBox::currentIndexChanged, this, [this](int i) { WeaponChosen(2, i); });

  QGroupBox* text = AddGroup(this, "分组框2", "文字段", {160, 72, 296, 56});
  block_ = AddCombo(text, "组合框dh1", {8, 22, 56, 24}, kLongDropDown);
  entry_ = AddCombo(text, "组合框dh2", {72, 22, 216, 24}, kLongDropDown);
  connect(block_, &QComboBox::currentIndexChanged, this, &AttackDialogueWindow::ChooseAttackDialogueBlock);
  connect(entry_, &QComboBox::currentIndexChanged, this, &AttackDialogueWindow::ChooseAttackDialogueEntry);

  connect(AddButton(this, "按钮1", "确定", {296, 144, 72, 24}), &QPushButton::clicked, this,
          &AttackDialogueWindow::AttackDialogueOk);
  // Cancel only closes the window; StoreAttackDialogue is not called, though the buffer keeps the
  // edits made so far.
  connect(AddButton(this, "按钮2", "取消", {376, 144, 72, 24}), &QPushButton::clicked, this, &QDialog::reject);

  menu_ = new QMenu(this);
  menu_->setObjectName(U("对话菜单"));
  auto item = [this](const char* caption) {
    QAction* action = menu_->addAction(U(caption));
    action->setObjectName(U(caption));
    return action;
  };
  connect(item("添加"), &QAction::triggered, this, &AttackDialogueWindow::AddAttackDialogueEntry);
  // Kept as a member because OpenDialogueMenu enables or disables it at each opening.
  delete_ = item("删除");
  connect(delete_, &QAction::triggered, this, &AttackDialogueWindow::DeleteAttackDialogueEntry);
  connect(item("清空"), &QAction::triggered, this, &AttackDialogueWindow::ClearAttackDialogue);
}

// Fills the weapon and block combos before the first refresh, because that refresh selects items
// in them. The entry combo is left out here: its items depend on the block and are set by
// ChooseAttackDialogueBlock.
void AttackDialogueWindow::AttackDialogueCreate() {
  const QStringList weapons = OneLineItems(WeaponRangeItems(state_.Weapons));
  SetItemsQuietly(firstWeapon_, weapons);
  SetItemsQuietly(lastWeapon_, weapons);
  SetItemsQuietly(block_, OneLineItems(BattleBlockItems()));
  ByteSet& buffer = state_.AttackDialogueBuffer;
  // If the edit cannot begin, the buffer is emptied so that bytes of an earlier edit do not show
  // up for this person.
  if (!BeginAttackDialogueEdit(state_, person_)) buffer.clear();
  // The combos always edit an entry: a list without one shows the entry 清空 leaves.
  if (AttackEntryCount(buffer) == 0) {
    const ByteSet first = DefaultAttackList();
    buffer.insert(buffer.begin(), first.begin(), first.end());
  }
  RefreshAttackDialogueList();
}

// Turns the 0-based list row into the 1-based entry number used by the entry functions; 0 means
// that no entry is chosen. The row is checked against the buffer and not the list, since the two
// can differ until the next refresh.
int AttackDialogueWindow::ChosenEntry() const {
  const int row = list_->currentRow();
  return row >= 0 && row < AttackEntryCount(state_.AttackDialogueBuffer) ? row + 1 : 0;
}

void AttackDialogueWindow::RefreshAttackDialogueList() {
  // Read before the rows are replaced, which would lose the selection; without one, row 0 is
  // taken.
  const int remembered = std::max(list_->currentRow(), 0);
  QStringList rows;
  for (const GbkText& row : AttackListRows(state_.AttackDialogueBuffer)) rows << FromGbk(row);
  SetRowsQuietly(list_, rows);
  // After deleting the last row the row above it is the chosen one.
  if (!rows.isEmpty()) SelectRowQuietly(list_, std::min<int>(remembered, static_cast<int>(rows.size()) - 1));
  // The flag works once and breaks a loop: showing an entry ends in ChooseAttackDialogueEntry,
  // which refreshes the list again. That inner refresh finds the flag set, clears it and stops
  // here; without it the calls would never end.
  if (state_.AttackDialogueSkipSelect == 1) {
    state_.AttackDialogueSkipSelect = 0;
    return;
  }
  ShowAttackDialogueEntry();
}

// Loads the chosen entry into the combos. Byte 3 goes through BattleBlockItem because the block
// combo's positions are not the block codes themselves.
void AttackDialogueWindow::ShowAttackDialogueEntry() {
  const int e = ChosenEntry();
  if (e == 0) return;
  const ByteSet& buffer = state_.AttackDialogueBuffer;
  SelectIndexQuietly(firstWeapon_, AttackEntryByte(buffer, e, 1));
  SelectIndexQuietly(lastWeapon_, AttackEntryByte(buffer, e, 2));
  SelectIndexQuietly(block_, BattleBlockItem(AttackEntryByte(buffer, e, 3)));
  // Called directly, since Qt reports no index change when the new entry has the same block, and
  // the entry combo still has to follow.
  ChooseAttackDialogueBlock();
}

// Runs both when the user picks a block and as a step of showing an entry. It stores the block,
// reloads the entry combo with that block's texts and passes on to ChooseAttackDialogueEntry.
void AttackDialogueWindow::ChooseAttackDialogueBlock() {
  const int e = ChosenEntry();
  const int item = block_->currentIndex();
  // A block byte that names none of the five keeps its value (it reads as block 00).
  if (e && item >= 0) SetAttackEntryByte(state_.AttackDialogueBuffer, e, 3, BattleBlockAt(item));
  // Read back from the buffer rather than from the combo, so the texts also match a block byte for
  // which the combo has no item.
  const std::uint8_t block = e ? AttackEntryByte(state_.AttackDialogueBuffer, e, 3) : BattleBlockAt(item);
  SetItemsQuietly(entry_, OneLineItems(BattleEntryItems(BattleBlockTexts(state_.DialogueStore, block))));
  // The entry byte is carried over to the new block as far as that block has such an entry.
  SelectItemQuietly(entry_, e ? AttackEntryByte(state_.AttackDialogueBuffer, e, 4) : 0);
  ChooseAttackDialogueEntry();
}

void AttackDialogueWindow::ChooseAttackDialogueEntry() {
  const int e = ChosenEntry();
  // Returning before the flag is set matters: a flag left at 1 would make the next refresh skip
  // filling the combos.
  if (e == 0) return;
  // An entry byte beyond the block's entries keeps its value until one is chosen.
  if (entry_->currentIndex() >= 0)
    SetAttackEntryByte(state_.AttackDialogueBuffer, e, 4, static_cast<std::uint8_t>(entry_->currentIndex()));
  // Must come right before the refresh that consumes it. The combos already show this entry, so
  // only the row texts need rebuilding.
  state_.AttackDialogueSkipSelect = 1;
  RefreshAttackDialogueList();
}

void AttackDialogueWindow::WeaponChosen(int byte, int index) {
  const int e = ChosenEntry();
  // Index -1 is a combo without a selection; storing it would write 0xFF into the entry.
  if (e == 0 || index < 0) return;
  SetAttackEntryByte(state_.AttackDialogueBuffer, e, byte, static_cast<std::uint8_t>(index));
  RefreshAttackDialogueList();
}

// A right press selects the row under the mouse and the release opens the menu, so the menu acts
// on the row that was clicked. Pressing on empty space leaves the selection alone. Both events are
// consumed here, and everything else goes on to QDialog.
bool AttackDialogueWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched == list_->viewport() &&
      (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonRelease)) {
    auto* mouse = static_cast<QMouseEvent*>(event);
    if (mouse->button() == Qt::RightButton) {
      if (event->type() == QEvent::MouseButtonRelease) {
        OpenDialogueMenu();
      } else if (const QListWidgetItem* item = list_->itemAt(mouse->position().toPoint())) {
        list_->setCurrentRow(list_->row(item));  // as a left click would
      }
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

void AttackDialogueWindow::OpenDialogueMenu() {
  delete_->setEnabled(list_->count() > 1);
  const platform::Point at = platform::Current().CursorPos();
  // popup returns at once; the chosen action arrives later through its triggered signal.
  menu_->popup({at.x, at.y});
}

void AttackDialogueWindow::AddAttackDialogueEntry() {
  // A combo without a selection has index -1, which is stored as 0.
  auto byteOf = [](int index) { return static_cast<std::uint8_t>(std::max(index, 0)); };
  // The new entry takes the values the combos show, so it starts out as a copy of the chosen
  // entry.
  AddAttackEntry(state_.AttackDialogueBuffer, byteOf(firstWeapon_->currentIndex()), byteOf(lastWeapon_->currentIndex()),
                 BattleBlockAt(block_->currentIndex()), byteOf(entry_->currentIndex()));
  RefreshAttackDialogueList();
}

void AttackDialogueWindow::DeleteAttackDialogueEntry() {
  // The list never loses its last entry.
  if (AttackEntryCount(state_.AttackDialogueBuffer) <= 1) return;
  // The refresh afterwards keeps the row number, so the entry that moves up into the gap becomes
  // the chosen one.
  DeleteAttackEntry(state_.AttackDialogueBuffer, ChosenEntry());
  RefreshAttackDialogueList();
}

void AttackDialogueWindow::ClearAttackDialogue() {
  state_.AttackDialogueBuffer = DefaultAttackList();
  // The remembered row is limited to the new, possibly shorter list, and the combos are then
  // filled from the default entry.
  RefreshAttackDialogueList();
}

void AttackDialogueWindow::AttackDialogueOk() {
  // Stored before accept, so the person is up to date by the time exec returns to the caller.
  StoreAttackDialogue(state_, person_);
  accept();
}

// Opens the window only for a dialogue kind that belongs to it and a person that exists. The call
// blocks until the window closes and returns true only after OK, so false covers both a cancel and
// a window that was not opened.
bool OpenAttackDialogueWindow(AppState& state, int person, QWidget* parent) {
  if (WindowOfKind(state.BattleDialogueKind) != BattleDialogueWindow::Attack || !state.Persons.has(person))
    return false;
  AttackDialogueWindow window(state, person, parent);
  return window.exec() == QDialog::Accepted;
}

}  // namespace zarq
