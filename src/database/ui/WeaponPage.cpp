/*
 * Shows the weapon list and the selected weapon's fields, and stores each edit in the record as it
 * is made, with no confirm step. List row r stands for element r + 1 of state_.Weapons and for
 * item r + 1 of the robot page's two weapon combos, whose item 0 means no weapon. Renaming or
 * adding a weapon therefore has to update the list and both combos together, or the numbering
 * drifts apart.
 */
#include "database/ui/WeaponPage.h"

#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>

#include "core/ui/Controls.h"
#include "database/FieldValues.h"
#include "database/RecordLists.h"

namespace zarq {

namespace {

using ByteField = std::uint8_t WeaponStats::*;

// Ties a box to the byte it edits. The member pointer lets one loop build, fill and store the
// numeric fields without a handler for each.
struct WeaponBox {
  const char* name;
  const char* caption;
  ByteField field;
};

// The position here is also the index into weaponNumbers_, which holds six boxes, so a new row
// needs a larger array in the header.
constexpr WeaponBox kWeaponBoxes[] = {
    {"编辑框_武器射程", "射程：", &WeaponStats::Range},
    {"编辑框_武器命中", "命中：", &WeaponStats::Hit},
    {"编辑框_武器地形影响", "距离补正：", &WeaponStats::TerrainEffect},
    {"编辑框_武器空", "对空攻击：", &WeaponStats::Air},
    {"编辑框_武器陆", "对陆攻击：", &WeaponStats::Land},
    {"编辑框_武器海", "对海攻击：", &WeaponStats::Sea},
};

// The item's position is the value stored in Stats.Skill (吸收HP is 2), so reordering the items
// would change the meaning of existing records.
constexpr const char* kSkillItems[] = {"无", "阻止反击", "吸收HP", "地图跑", "修理装置"};

}  // namespace

WeaponPage::WeaponPage(AppState& state, QWidget* window, QWidget* page, int pageTop,
                       std::array<QComboBox*, 2> robotWeapons)
    : DatabasePage(state, window, page, pageTop), weapon1_(robotWeapons[0]), weapon2_(robotWeapons[1]) {
  QGroupBox* select = AddGroup("分组框6", "武器选择", 8, 32, 248, 576);
  weaponList_ = Place(new QListWidget(select), "列表框_武器选择", {8, 16, 232, 520});
  auto* add = AddButton(select, "按钮9", "添加", {8, 540, 72, 28});
  connect(add, &QPushButton::clicked, this, &WeaponPage::AddWeapon);

  QGroupBox* basic = AddGroup("分组框12", "基本属性", 264, 32, 384, 280);
  AddLabel(basic, "标签_武器名称", "武器名称：", {8, 26, 80, 20});
  weaponName_ = AddEdit(basic, "编辑框_武器名称", {88, 24, 200, 24});
  connect(weaponName_, &QLineEdit::textChanged, this, &WeaponPage::WeaponNameEdited);
  AddLabel(basic, "标签_武器技能", "武器技能：", {8, 58, 80, 20});
  weaponSkill_ = AddCombo(basic, "组合框_武器技能", {88, 56, 200, 24});
  weaponSkill_->addItems(Items(kSkillItems));
  // Qt reports index -1 when a combo has no current item; without the test the cast would store
  // 255.
  connect(weaponSkill_, &QComboBox::currentIndexChanged, this, [this](int index) {
    if (WeaponRecord* w = SelectedWeapon(); w && index >= 0) w->Stats.Skill = static_cast<std::uint8_t>(index);
  });
  for (std::size_t i = 0; i < std::size(kWeaponBoxes); ++i) {
    const WeaponBox& box = kWeaponBoxes[i];
    // Two columns, filled row by row: i = 3 gives x = 8 + 184 = 192 and y = 96 + 40 = 136.
    const int x = 8 + 184 * static_cast<int>(i % 2), y = 96 + 40 * static_cast<int>(i / 2);
    const std::string label = LabelNameFor(box.name);
    AddLabel(basic, label.c_str(), box.caption, {x, y + 2, 80, 20});
    weaponNumbers_[i] = AddEdit(basic, box.name, {x + 80, y, 64, 24});
    connect(weaponNumbers_[i], &QLineEdit::textChanged, this, [this, field = box.field](const QString& text) {
      if (WeaponRecord* w = SelectedWeapon()) w->Stats.*field = TextByte(text.toStdString());
    });
  }

  AddGroup("分组框13", "武器动画", 656, 32, 376, 280);
}

void WeaponPage::BuildRecordMenu() {
  weaponMenu_ = AddMenu(window_, "武器菜单");
  connect(AddItem(weaponMenu_, "复制武器"), &QAction::triggered, this, &WeaponPage::CopyWeapon);
  pasteWeapon_ = AddItem(weaponMenu_, "粘贴武器");
  connect(pasteWeapon_, &QAction::triggered, this, &WeaponPage::PasteWeapon);
  // Nothing to paste until the first copy; the clipboard then stays filled for the run.
  pasteWeapon_->setEnabled(false);

  // Refilling on every row change keeps the boxes in step with the record that SelectedWeapon
  // hands to the edit handlers.
  connect(weaponList_, &QListWidget::currentRowChanged, this, &WeaponPage::ShowWeaponPage);
  PopUpOnRightButton(weaponMenu_);
}

void WeaponPage::FillLists() { RefillRecordList(weaponList_, RecordNames(state_.Weapons)); }

void WeaponPage::Fill() { FillWeaponFields(); }

std::vector<GbkText> WeaponPage::RecordListNames() const { return RecordNames(state_.Weapons); }

// Returns a pointer into state_.Weapons, or null when the row has no record. Callers look it up
// anew for each action instead of keeping it.
WeaponRecord* WeaponPage::SelectedWeapon() {
  const int row = weaponList_->currentRow();
  return state_.Weapons.has(row + 1) ? &state_.Weapons[row + 1] : nullptr;
}

void WeaponPage::ShowWeaponPage() { FillWeaponFields(); }

void WeaponPage::FillWeaponFields() {
  const WeaponRecord* w = SelectedWeapon();
  // With no weapon selected the boxes keep their last contents.
  if (!w) return;
  SetEditText(weaponName_, FromGbk(w->Name));
  SelectIndexQuietly(weaponSkill_, w->Stats.Skill);
  for (std::size_t i = 0; i < std::size(kWeaponBoxes); ++i)
    SetEditText(weaponNumbers_[i], QString::number(w->Stats.*kWeaponBoxes[i].field));
}

void WeaponPage::WeaponNameEdited() {
  const int row = weaponList_->currentRow();
  WeaponRecord* w = SelectedWeapon();
  if (!w) return;
  // A name the box cannot show (or a character GBK lacks) is kept as it is.
  if (weaponName_->text() != FromGbk(w->Name))
    if (const std::optional<GbkText> name = BoxGbk(weaponName_)) w->Name = *name;
  // Built from the stored name, not the box text, so a refused name never reaches the lists. Row 4
  // is weapon 5 and combo item 5.
  const GbkText entry = RecordListEntryText(row + 1, w->Name);
  SetRowText(weaponList_, row, entry);
  SetItemText(weapon1_, row + 1, entry);
  SetItemText(weapon2_, row + 1, entry);
}

void WeaponPage::AddWeapon() {
  // The count before the addition: with 10 weapons the new one is number 11, at list row 10 and
  // combo item 11. The limit is tested first, so a full list appends no record, and a failed
  // append leaves the list and combos unchanged.
  const int n = weaponList_->count();
  if (n >= kMaxRecords || !AppendRecord(state_.Weapons, NewWeaponRecord())) return;
  const QString entry = FromGbk(RecordListEntryText(n + 1, {}));
  weaponList_->addItem(entry);
  weapon1_->addItem(entry);
  weapon2_->addItem(entry);
}

void WeaponPage::CopyWeapon() {
  if (const WeaponRecord* w = SelectedWeapon()) {
    // Stores the record's contents, not a reference to the row, so the selection may move before
    // pasting.
    state_.WeaponClipboard = *w;
    pasteWeapon_->setEnabled(true);
  }
}

// Overwrites the whole selected record, name included; it does not insert a new one.
void WeaponPage::PasteWeapon() {
  WeaponRecord* w = SelectedWeapon();
  if (!w) return;
  *w = state_.WeaponClipboard;
  // The assignment bypasses the boxes, which would otherwise still show the old values.
  FillWeaponFields();
}

}  // namespace zarq
