// 数据库 page 2, 武器修改, and the distance-hit table of page 4.
#include <QGroupBox>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QSignalBlocker>
#include <QTreeWidget>

#include "database/FieldValues.h"
#include "database/RecordLists.h"
#include "database/ui/DatabaseControls.h"
#include "database/ui/DatabaseWindow.h"
#include "mapedit/ListText.h"

namespace zarq {

using dbui::AddLabel;
using dbui::Items;
using dbui::U;

namespace {

using ByteField = std::uint8_t WeaponStats::*;

// Ties an edit box to the byte it edits through a pointer to member, so one loop can build the
// boxes and another fill them.
struct WeaponBox {
  const char* name;
  const char* caption;
  ByteField field;
};

// The position in this table is also the index into weaponNumbers_ and decides the place on the
// page. weaponNumbers_ needs at least as many elements as there are entries here.
constexpr WeaponBox kWeaponBoxes[] = {
    {"编辑框_武器射程", "射程：", &WeaponStats::Range},
    {"编辑框_武器命中", "命中：", &WeaponStats::Hit},
    {"编辑框_武器地形影响", "距离补正：", &WeaponStats::TerrainEffect},
    {"编辑框_武器空", "对空攻击：", &WeaponStats::Air},
    {"编辑框_武器陆", "对陆攻击：", &WeaponStats::Land},
    {"编辑框_武器海", "对海攻击：", &WeaponStats::Sea},
};

// The position is the stored value: choosing the third item writes 2 to Stats.Skill. Reordering
// the items would change what existing records mean.
constexpr const char* kSkillItems[] = {"无", "阻止反击", "吸收HP", "地图跑", "修理装置"};

}  // namespace

// Creates weaponList_ without connecting its selection; ConnectRecordLists does that and so has to
// run after this.
void DatabaseWindow::BuildWeaponPage() {
  QGroupBox* select = AddGroup(kWeaponPage, "分组框6", "武器选择", 8, 32, 248, 576);
  weaponList_ = dbui::Named(new QListWidget(select), "列表框_武器选择", {8, 16, 232, 520});
  auto* add = dbui::Named(new QPushButton(U("添加"), select), "按钮9", {8, 540, 72, 28});
  connect(add, &QPushButton::clicked, this, &DatabaseWindow::AddWeapon);

  QGroupBox* basic = AddGroup(kWeaponPage, "分组框12", "基本属性", 264, 32, 384, 280);
  AddLabel(basic, "标签_武器名称", "武器名称：", {8, 26, 80, 20});
  weaponName_ = dbui::Named(new QLineEdit(basic), "编辑框_武器名称", {88, 24, 200, 24});
  connect(weaponName_, &QLineEdit::textChanged, this, &DatabaseWindow::WeaponNameEdited);
  AddLabel(basic, "标签_武器技能", "武器技能：", {8, 58, 80, 20});
  weaponSkill_ = dbui::Named(new QComboBox(basic), "组合框_武器技能", {88, 56, 200, 24});
  weaponSkill_->addItems(Items(kSkillItems));
  connect(weaponSkill_, &QComboBox::currentIndexChanged, this, [this](int index) {
    // Qt reports index -1 when a combo box has no current item; without the check the cast would
    // store 255.
    if (WeaponRecord* w = SelectedWeapon(); w && index >= 0) w->Stats.Skill = static_cast<std::uint8_t>(index);
  });
  for (std::size_t i = 0; i < std::size(kWeaponBoxes); ++i) {
    const WeaponBox& box = kWeaponBoxes[i];
    // Two boxes to a line: box 3 lands at x = 8 + 184 = 192 and y = 96 + 40 = 136, box 4 starts
    // the next line at x = 8, y = 176.
    const int x = 8 + 184 * static_cast<int>(i % 2), y = 96 + 40 * static_cast<int>(i / 2);
    const std::string label = dbui::LabelNameFor(box.name);
    AddLabel(basic, label.c_str(), box.caption, {x, y + 2, 80, 20});
    weaponNumbers_[i] = dbui::Named(new QLineEdit(basic), box.name, {x + 80, y, 64, 24});
    // Captures the member pointer by value, so each box writes its own byte. The record is looked
    // up at the time of the edit, not when the page is built.
    connect(weaponNumbers_[i], &QLineEdit::textChanged, this, [this, field = box.field](const QString& text) {
      if (WeaponRecord* w = SelectedWeapon()) w->Stats.*field = TextByte(text.toStdString());
    });
  }

  AddGroup(kWeaponPage, "分组框13", "武器动画", 656, 32, 376, 280);
}

// The combo box picks a row of RangeCorrection, the table lists its bytes by distance, and the
// edit box changes the byte of the selected distance.
void DatabaseWindow::BuildRangeCorrection(QGroupBox* group) {
  rangeRows_ = dbui::Named(new QComboBox(group), "组合框_地形", {8, 24, 184, 24});
  connect(rangeRows_, &QComboBox::currentIndexChanged, this, [this] {
    FillTerrainTable();
    // The box follows the distance the rebuilt table selects.
    ShowRangeCorrection();
  });
  rangeTable_ = dbui::Named(new QTreeWidget(group), "超级列表框_地形", {8, 56, 184, 400});
  rangeTable_->setColumnCount(2);
  rangeTable_->setHeaderLabels({U("距离"), U("命中补正")});
  rangeTable_->setRootIsDecorated(false);
  rangeTable_->setColumnWidth(0, 72);
  connect(rangeTable_, &QTreeWidget::currentItemChanged, this, &DatabaseWindow::ShowRangeCorrection);
  AddLabel(group, "标签_命中修改", "命中修改：", {8, 470, 72, 20});
  distanceHit_ = dbui::Named(new QLineEdit(group), "编辑框_距离命中", {80, 468, 64, 24});
  AddLabel(group, "标签_百分号", "%", {148, 470, 16, 20});
  connect(distanceHit_, &QLineEdit::textChanged, this, &DatabaseWindow::DistanceHitEdited);
}

// List rows count from 0 and Weapons from 1, so row 4 is record 5. With no selection the row is -1
// and record 0 is asked for. Callers fetch the pointer anew for each use and must test it for
// null.
WeaponRecord* DatabaseWindow::SelectedWeapon() {
  const int row = weaponList_->currentRow();
  return state_.Weapons.has(row + 1) ? &state_.Weapons[row + 1] : nullptr;
}

// Same shift by one as for weapons: combo item 0 is RangeCorrection[1]. The pointer leads into the
// state, so DistanceHitEdited writes through it directly.
ByteSet* DatabaseWindow::SelectedRangeRow() {
  const int row = rangeRows_->currentIndex();
  return state_.RangeCorrection.has(row + 1) ? &state_.RangeCorrection[row + 1] : nullptr;
}

void DatabaseWindow::ShowWeaponPage() { FillWeaponFields(); }

// Without a selected weapon the boxes keep their last content; edits made then find no record and
// are dropped.
void DatabaseWindow::FillWeaponFields() {
  const WeaponRecord* w = SelectedWeapon();
  if (!w) return;
  SetEditText(weaponName_, FromGbk(w->Name));
  SelectIndexQuietly(weaponSkill_, w->Stats.Skill);
  for (std::size_t i = 0; i < std::size(kWeaponBoxes); ++i)
    SetEditText(weaponNumbers_[i], QString::number(w->Stats.*kWeaponBoxes[i].field));
}

// Runs both when the user types and when FillWeaponFields sets the box. In the second case the
// text already equals the stored name, so nothing is written and only the entries are refreshed.
void DatabaseWindow::WeaponNameEdited() {
  const int row = weaponList_->currentRow();
  WeaponRecord* w = SelectedWeapon();
  if (!w) return;
  // A name the box cannot show (or a character GBK lacks) is kept as it is.
  if (weaponName_->text() != FromGbk(w->Name))
    if (const std::optional<GbkText> name = dbui::BoxGbk(weaponName_)) w->Name = *name;
  // Built from the stored name and not from the box, so the lists keep showing what the record
  // holds when a text could not be stored.
  const GbkText entry = RecordListEntryText(row + 1, w->Name);
  dbui::SetRowText(weaponList_, row, entry);
  // The combo boxes have one item before the first weapon: list row 0 is item 1 there.
  dbui::SetItemText(weapon1_, row + 1, entry);
  dbui::SetItemText(weapon2_, row + 1, entry);
}

void DatabaseWindow::FillTerrainTable() {
  // Keeps clear() and setCurrentItem() from running ShowRangeCorrection while the table is being
  // rebuilt. The caller has to refresh the edit box afterwards.
  const QSignalBlocker quiet(rangeTable_);
  rangeTable_->clear();
  const ByteSet* row = SelectedRangeRow();
  if (!row) return;
  const ByteSet bytes = *row;
  // Distances are labelled from 1 while the bytes are indexed from 0, so byte 0 is shown as
  // distance 1. An item created with the table as parent adds itself as a row.
  for (std::size_t d = 1; d <= bytes.size(); ++d)
    new QTreeWidgetItem(rangeTable_, {QString::fromStdString(EvenDigits(static_cast<int>(d))),
                                      QString::number(bytes[d - 1]) + "%"});
  if (rangeTable_->topLevelItemCount() > 0) rangeTable_->setCurrentItem(rangeTable_->topLevelItem(0));
}

void DatabaseWindow::ShowRangeCorrection() {
  const ByteSet* row = SelectedRangeRow();
  QTreeWidgetItem* item = rangeTable_->currentItem();
  if (!row || !item) return;
  // An index of -1 would turn into a huge unsigned value here, which the bound check below
  // rejects.
  const std::size_t d = static_cast<std::size_t>(rangeTable_->indexOfTopLevelItem(item));
  if (d >= row->size()) return;
  // A byte above 100 shows as 100 and is kept until the box is edited.
  const std::string value = std::to_string((*row)[d]);
  // While this is true DistanceHitEdited returns at once, so a byte of 120 displayed as 100 is not
  // overwritten by being shown. The old flag value returns when the function ends.
  const QScopedValueRollback showing(showingRecord_, true);
  SetEditText(distanceHit_, QString::fromStdString(ReadDistanceHit(value).boxText.value_or(value)));
}

// An out-of-range text takes two passes: 150 is replaced by 100, that change calls this handler
// again, and the inner call stores 100 and updates the row.
void DatabaseWindow::DistanceHitEdited() {
  ByteSet* row = SelectedRangeRow();
  QTreeWidgetItem* item = rangeTable_->currentItem();
  // Without a chosen distance there is nothing to change.
  if (!row || !item || showingRecord_) return;
  const LimitedNumber hit = ReadDistanceHit(distanceHit_->text().toStdString());
  if (hit.boxText) {
    SetEditText(distanceHit_, QString::fromStdString(*hit.boxText));  // its own change stores the value
    return;
  }
  const std::size_t d = static_cast<std::size_t>(rangeTable_->indexOfTopLevelItem(item));
  if (d >= row->size()) return;
  (*row)[d] = static_cast<std::uint8_t>(hit.value);
  item->setText(1, QString::number(hit.value) + "%");
}

}  // namespace zarq
