// 数据库: the battle-dialogue buttons of the person page and page 3, 战斗对话,
// which edits the texts of the five battle blocks variant by variant.
#include <QGroupBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>

#include "database/BattleDialogueChoice.h"
#include "database/TableEdits.h"
#include "database/ui/DatabaseControls.h"
#include "database/ui/DatabaseWindow.h"
#include "database/ui/DefenceDialogueWindow.h"
#include "mapedit/ListText.h"
#include "packing/DialoguePackers.h"
#include "platform/Platform.h"
#include "text/ui/BoxText.h"

namespace zarq {

using dbui::AddLabel;
using dbui::U;

namespace {

// Pairs the object name of a dialogue button with the caption of the label on its left. An
// element's index in kBattleButtons is its kind, and the same index picks the button in
// battleButtons_, so moving a row would tie a button to another kind's dialogue.
struct BattleButton {
  const char* name;
  const char* caption;
};

// Kinds 0-10, in the order FillBattleDialogue fills them.
constexpr BattleButton kBattleButtons[11] = {
    {"按钮_一次攻击", "一次攻击："}, {"按钮_二次攻击", "二次攻击："}, {"按钮_可以反击", "可以反击："},
    {"按钮_无力反击", "无力反击："}, {"按钮_攻击受阻", "攻击受阻："}, {"按钮_防御成功", "防御成功："},
    {"按钮_未受损伤", "未受损伤："}, {"按钮_轻微损伤", "轻微损伤："}, {"按钮_中度损伤", "中度损伤："},
    {"按钮_重度损伤", "重度损伤："}, {"按钮_被击落", "被击落："},
};

// The block byte and entry a slot's caption comes from: bytes 3 and 4 of
// the first entry of an attack list, bytes 1 and 2 of a defence reference.
std::pair<std::uint8_t, int> ShownEntry(const ByteSet& slot, std::uint8_t kind) {
  // FillBattleDialogue passes an empty set when the record has no slot for a kind, so both
  // branches must accept a slot without bytes.
  if (kind <= kLastAttackKind) return {AttackEntryByte(slot, 1, 3), AttackEntryByte(slot, 1, 4)};
  return {RecordByte(slot, 1), RecordByte(slot, 2)};
}

// Builds the rows of both lists on page 3. StoreBattleDialogueText rewrites single rows through it
// as well, so an edited row keeps the form it was filled with. The number counts from 0, though
// the texts are held from 1.
QString NumberedRow(int n, const GbkText& text) {
  return QString::fromStdString(ThreeDigits(n)) + U("：") + OneLineText(ToBoxText(text));
}

}  // namespace

void DatabaseWindow::BuildBattleDialogueButtons() {
  QGroupBox* attack = AddGroup(kPersonPage, "分组框21", "攻击对话", 264, 424, 248, 184);
  QGroupBox* defence = AddGroup(kPersonPage, "分组框24", "防御对话", 520, 424, 248, 184);
  for (int kind = 0; kind < 11; ++kind) {
    // The row formula relies on kinds 0-2 being the attack kinds. They sit at y 24, 64 and 104;
    // the defence kinds start again with kind 3 at y 20 and end with kind 10 at y 160, which just
    // fits the group height of 184.
    const bool attacking = kind <= kLastAttackKind;
    QGroupBox* group = attacking ? attack : defence;
    // The eight defence rows fill their group from just below its frame line.
    const int y = attacking ? 24 + 40 * kind : 20 + 20 * (kind - 3);
    const std::string label = dbui::LabelNameFor(kBattleButtons[kind].name);
    AddLabel(group, label.c_str(), kBattleButtons[kind].caption, {8, y + 2, 72, 16});
    battleButtons_[kind] = dbui::Named(new QPushButton(group), kBattleButtons[kind].name, {80, y, 160, 20});
    // The kind is captured by value because the loop variable is gone by the time a button is
    // clicked.
    connect(battleButtons_[kind], &QPushButton::clicked, this,
            [this, kind] { OpenBattleDialogue(static_cast<std::uint8_t>(kind)); });
  }

  QGroupBox* transform = AddGroup(kPersonPage, "分组框23", "变形起飞对话", 776, 424, 256, 184);
  transformList_ = dbui::Named(new QComboBox(transform), "组合框_变形对话", {8, 24, 160, 24});
  // Choosing 添加 again adds another record, so the handler runs on every choice.
  connect(transformList_, &QComboBox::activated, this, &DatabaseWindow::ShowTransformDialogue);
  auto* clear = dbui::Named(new QPushButton(U("清空"), transform), "按钮18", {176, 24, 72, 24});
  connect(clear, &QPushButton::clicked, this, &DatabaseWindow::ClearTransformDialogue);
  transformButton_ = dbui::Named(new QPushButton(U("无"), transform), "按钮_变形对话2", {8, 60, 240, 24});
  connect(transformButton_, &QPushButton::clicked, this, &DatabaseWindow::OpenTransformDialogueWindow);
}

// Page 3 is a chain: the block fills the entry list, the chosen entry fills the variant list, and
// the chosen variant fills the text box. Typing in the box goes the other way, into the stored
// entry and its two list rows.
void DatabaseWindow::BuildBattleDialoguePage() {
  QGroupBox* blocks = AddGroup(kBattleDialoguePage, "分组框18", "对话段选择", 8, 32, 248, 576);
  battleBlock_ = dbui::Named(new QComboBox(blocks), "组合框_战斗对话", {8, 20, 232, 24});
  // Filled before the signal is connected. The first item added to an empty combo becomes current,
  // which would otherwise run FillBattleDialogueLists before the two lists and the text box exist.
  for (const GbkText& item : BattleBlockItems()) battleBlock_->addItem(FromGbk(item));
  connect(battleBlock_, &QComboBox::currentIndexChanged, this, &DatabaseWindow::FillBattleDialogueLists);
  battleEntries_ = dbui::Named(new QListWidget(blocks), "列表框_战斗对话", {8, 52, 232, 516});
  connect(battleEntries_, &QListWidget::currentRowChanged, this, &DatabaseWindow::ShowBattleDialogueEntry);

  QGroupBox* edit = AddGroup(kBattleDialoguePage, "分组框17", "文字编辑", 264, 32, 768, 576);
  battleVariants_ = dbui::Named(new QListWidget(edit), "列表框_指针对话", {8, 20, 752, 380});
  connect(battleVariants_, &QListWidget::currentRowChanged, this, &DatabaseWindow::ShowPointerDialogue);
  AddLabel(edit, "标签_战斗对话内容", "对话内容：", {8, 412, 120, 20});
  battleText_ = dbui::Named(new QPlainTextEdit(edit), "编辑框_战斗对话内容", {8, 436, 752, 132});
  connect(battleText_, &QPlainTextEdit::textChanged, this, &DatabaseWindow::StoreBattleDialogueText);
}

GbkText DatabaseWindow::RandomVariant(const GbkText& entry) {
  const std::vector<GbkText> variants = SplitDialogueVariants(entry);
  // Must come before the distribution: with no variants, size() - 1 would wrap round to the
  // largest size_t.
  if (variants.empty()) return {};
  std::uniform_int_distribution<std::size_t> pick(0, variants.size() - 1);
  return variants[pick(random_)];
}

// Captions are samples: each refill may show another variant of the same entry, and the record is
// not changed by it.
void DatabaseWindow::FillBattleDialogue() {
  PersonRecord* p = SelectedPerson();
  if (!p) return;
  random_.seed(std::random_device{}());
  for (std::uint8_t kind = 0; kind < 11; ++kind) {
    const ByteSet* slot = BattleDialogueSlot(p->Dialogue, kind);
    const auto [block, entry] = ShownEntry(slot ? *slot : ByteSet{}, kind);
    const Array1<GbkText>& texts = BattleBlockTexts(state_.DialogueStore, block);
    // Stored entry numbers count from 0 and the texts from 1, so entry 4 is read from texts[5]. A
    // number beyond the block gives a blank caption.
    battleButtons_[kind]->setText(OneLineText(FromGbk(texts.has(entry + 1) ? RandomVariant(texts[entry + 1]) : GbkText())));
  }
  QStringList items;
  // A transform record takes 4 bytes, and a trailing part record is not listed: 10 bytes give 2
  // items.
  const int records = static_cast<int>(p->Dialogue.TransformDialogue.size()) / 4;
  for (int k = 1; k <= records; ++k) items << U("变形对话") + QString::number(k);
  // 添加 stays the last item, so the combo holds one item more than there are records.
  // ShowTransformDialogue and OpenTransformDialogueWindow both count on that.
  items << U("添加");
  SetItemsQuietly(transformList_, items);
  // With no records, 添加 is the sole item and therefore the current one. Calling
  // ShowTransformDialogue here would add a record to a person who is merely being looked at.
  if (records == 0) transformButton_->setText(U("无"));
  else ShowTransformDialogue();
}

void DatabaseWindow::ShowTransformDialogue() {
  PersonRecord* p = SelectedPerson();
  const int chosen = transformList_->currentIndex();
  if (!p || chosen < 0) return;
  random_.seed(std::random_device{}());
  ByteSet& records = p->Dialogue.TransformDialogue;
  if (chosen == transformList_->count() - 1) {
    // 添加: a record for every robot, entry 0.
    const int person = personList_->currentRow() + 1;
    // Inserted after the last whole record, not at the very end. With 10 bytes it goes in at
    // offset 8, ahead of the 2 left over, so the item index still leads to it.
    records.insert(records.begin() + (records.size() / 4) * 4, {static_cast<std::uint8_t>(person), 0x00, 0xFF, 0x00});
    // The 添加 item itself turns into the new record's item, and a fresh 添加 is appended behind it.
    transformList_->setItemText(chosen, U("变形对话") + QString::number(chosen + 1));
    const QSignalBlocker quiet(transformList_);
    transformList_->addItem(U("添加"));
    transformList_->setCurrentIndex(chosen);
  }
  // The entry number is the fourth byte of a record: item 2 reads byte 2 * 4 + 3 = 11.
  const std::size_t at = static_cast<std::size_t>(chosen) * 4 + 3;
  const int entry = at < records.size() ? records[at] : 0;
  const Array1<GbkText>& texts = BattleBlockTexts(state_.DialogueStore, 0x07);
  transformButton_->setText(OneLineText(FromGbk(texts.has(entry + 1) ? RandomVariant(texts[entry + 1]) : GbkText())));
}

void DatabaseWindow::ClearTransformDialogue() {
  PersonRecord* p = SelectedPerson();
  if (!p) return;
  p->Dialogue.TransformDialogue.clear();
  SetItemsQuietly(transformList_, {U("添加")});
  // Set directly, since ShowTransformDialogue would take the remaining 添加 item as a request for a
  // new record.
  transformButton_->setText(U("无"));
}

void DatabaseWindow::OpenBattleDialogue(std::uint8_t kind) {
  if (!SelectedPerson()) return;
  OpenBattleDialogueWindow(state_, kind, personList_->currentRow() + 1, this);
  // Refills the whole page, because the dialogue call may have changed what the buttons show.
  ShowPersonPage();
}

void DatabaseWindow::OpenTransformDialogueWindow() {
  if (!SelectedPerson()) return;
  // A single item means that just 添加 is there and no record can be opened.
  if (transformList_->count() <= 1) {
    platform::Current().MessageBox("没有任何变形对话！", "提示", platform::Buttons::Ok, platform::Icon::Information);
    return;
  }
  // Kept aside because ShowPersonPage rebuilds the combo, which loses the choice; it is put back
  // afterwards and its caption drawn again.
  const int chosen = transformList_->currentIndex();
  state_.BattleDialogueKind = kTransformDialogueKind;
  OpenDefenceDialogueWindow(state_, personList_->currentRow() + 1, chosen, this);
  ShowPersonPage();
  SelectIndexQuietly(transformList_, chosen);
  ShowTransformDialogue();
}

// Returns a pointer into the shared dialogue store, so StoreBattleDialogueText edits the real
// texts through it. It is null when no stored block matches the combo, and each caller tests for
// that.
Array1<GbkText>* DatabaseWindow::ChosenBattleBlock() {
  const int block = battleBlock_->currentIndex();
  Array1<Array1<GbkText>>& blocks = state_.DialogueStore.BattleDialogues;
  return blocks.has(block + 1) ? &blocks[block + 1] : nullptr;
}

void DatabaseWindow::FillBattleDialogueLists() {
  QStringList rows;
  if (const Array1<GbkText>* texts = ChosenBattleBlock())
    for (int e = 0; e < texts->size(); ++e) rows << NumberedRow(e, (*texts)[e + 1]);
  SetRowsQuietly(battleEntries_, rows);
  SelectRowQuietly(battleEntries_, rows.isEmpty() ? -1 : 0);
  // Called directly so that the variant list and the text box are also emptied when the block has
  // no entries.
  ShowBattleDialogueEntry();
}

void DatabaseWindow::ShowBattleDialogueEntry() {
  QStringList rows;
  const Array1<GbkText>* texts = ChosenBattleBlock();
  const int entry = battleEntries_->currentRow() + 1;
  if (texts && texts->has(entry)) {
    std::vector<GbkText> variants = SplitDialogueVariants((*texts)[entry]);
    // An empty entry still has its one variant to type into.
    if (variants.empty()) variants.emplace_back();
    for (std::size_t v = 0; v < variants.size(); ++v) rows << NumberedRow(static_cast<int>(v), variants[v]);
  }
  SetRowsQuietly(battleVariants_, rows);
  SelectRowQuietly(battleVariants_, rows.isEmpty() ? -1 : 0);
  ShowPointerDialogue();
}

void DatabaseWindow::ShowPointerDialogue() {
  const Array1<GbkText>* texts = ChosenBattleBlock();
  const int entry = battleEntries_->currentRow() + 1;
  const int variant = battleVariants_->currentRow();
  GbkText shown;
  if (texts && texts->has(entry) && variant >= 0) {
    const std::vector<GbkText> variants = SplitDialogueVariants((*texts)[entry]);
    if (variant < static_cast<int>(variants.size())) shown = variants[static_cast<std::size_t>(variant)];
  }
  // If this sets off textChanged, StoreBattleDialogueText finds the stored variant unchanged and
  // returns.
  SetMultiLineText(battleText_, shown);
}

void DatabaseWindow::StoreBattleDialogueText() {
  Array1<GbkText>* texts = ChosenBattleBlock();
  const int entry = battleEntries_->currentRow() + 1;
  const int variant = battleVariants_->currentRow();
  // Holds no value when the box text cannot be turned into GBK text; the entry then keeps its old
  // content.
  const std::optional<GbkText> text = MultiLineText(battleText_);
  if (!texts || !texts->has(entry) || variant < 0 || !text) return;
  // The box is compared with the stored variant both as GBK text and as displayed text. The second
  // test covers a variant that reads back from the box differently from how it is stored.
  const std::vector<GbkText> variants = SplitDialogueVariants((*texts)[entry]);
  // Showing a variant is no edit: an entry only changes when its text does.
  if (variant < static_cast<int>(variants.size()) &&
      (variants[static_cast<std::size_t>(variant)] == *text ||
       battleText_->toPlainText() == MultiLineFromGbk(variants[static_cast<std::size_t>(variant)])))
    return;
  // An entry holds its variants in one text, so the whole entry is rebuilt around the changed one.
  const GbkText rebuilt = ReplaceDialogueVariant((*texts)[entry], variant, *text);
  (*texts)[entry] = rebuilt;
  // The two rows are changed in place. Refilling the lists would select their first rows again and
  // replace the text being typed.
  if (QListWidgetItem* row = battleVariants_->item(variant)) row->setText(NumberedRow(variant, *text));
  if (QListWidgetItem* row = battleEntries_->item(entry - 1)) row->setText(NumberedRow(entry - 1, rebuilt));
}

}  // namespace zarq
