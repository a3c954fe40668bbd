// 数据库 page 1, 人物修改: the person's fields, spirit marks, battle music and portrait.
#include <QCheckBox>
#include <QGroupBox>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>

#include "core/HexText.h"
#include "core/NesColours.h"
#include "core/ui/Controls.h"
#include "database/FieldValues.h"
#include "database/PersonFields.h"
#include "database/RecordLists.h"
#include "database/ui/DatabaseWindow.h"
#include "rom/Persons.h"

namespace zarq {

namespace {

using ByteField = std::uint8_t PersonStats::*;

// Ties an edit box to the byte it edits. The pointer to member lets one loop build the boxes and
// another fill them; both use the array index as the index in personNumbers_, so a new field needs
// just a new row.
struct PersonBox {
  const char* name;
  const char* caption;
  ByteField field;
};

// In the order FillPersonFields writes them.
constexpr PersonBox kPersonBoxes[] = {
    {"编辑框_精神值", "精神值：", &PersonStats::Spirit},
    {"编辑框_精神成长", "精神成长：", &PersonStats::SpiritGrowth},
    {"编辑框_机动补正", "机动补正：", &PersonStats::MobilityBonus},
    {"编辑框_速度补正", "速度补正：", &PersonStats::SpeedBonus},
    {"编辑框_强度补正", "强度补正：", &PersonStats::StrengthBonus},
    {"编辑框_防御补正", "防御补正：", &PersonStats::DefenceBonus},
    {"编辑框_HP补正", "HP补正：", &PersonStats::HpBonus},
};

int ColourOf(std::uint8_t code) { return NesColourToRgb(ToHexText(code)); }

QComboBox* AddCombo(QWidget* parent, const char* labelName, const char* caption, const char* name, int y) {
  AddLabel(parent, labelName, caption, {8, y + 2, 88, 20});
  // The zarq:: is needed: inside the unnamed namespace a plain AddCombo finds this five-argument
  // helper and hides the general one.
  return zarq::AddCombo(parent, name, {96, y, 144, 24});
}

}  // namespace

void DatabaseWindow::BuildPersonPage() {
  QGroupBox* select = AddGroup(kPersonPage, "分组框7", "人物选择", 8, 32, 248, 576);
  personList_ = Place(new QListWidget(select), "列表框_人物选择", {8, 16, 232, 520});
  auto* add = AddButton(select, "按钮5", "添加", {8, 540, 72, 28});
  connect(add, &QPushButton::clicked, this, &DatabaseWindow::AddPerson);

  QGroupBox* portrait = AddGroup(kPersonPage, "分组框8", "头像设置", 264, 32, 248, 384);
  portrait_ = Place(new QLabel(portrait), "图片框_头像", {16, 24, 64, 64});
  portrait_->setFrameShape(QFrame::Box);
  portrait_->setScaledContents(true);
  showFront_ = Place(new QCheckBox(U("显示正面"), portrait), "选择框_显示正面", {104, 28, 120, 20});
  showBack_ = Place(new QCheckBox(U("显示背景"), portrait), "选择框_显示背面", {104, 60, 120, 20});
  showFront_->setChecked(true);
  showBack_->setChecked(true);
  // The clicked signal comes from the user's click and not from setChecked, so the two initial
  // marks above would not draw a portrait in any case.
  connect(showFront_, &QCheckBox::clicked, this, &DatabaseWindow::DrawPersonPortrait);
  connect(showBack_, &QCheckBox::clicked, this, &DatabaseWindow::DrawPersonPortrait);
  backBank_ = AddCombo(portrait, "标签_头像背面图库", "背景图库：", "组合框_头像背面图库", 112);
  backAddress_ = AddCombo(portrait, "标签_头像背面地址", "背景地址：", "组合框_头像背面地址", 144);
  frontBank_ = AddCombo(portrait, "标签_头像正面图库", "正面图库：", "组合框_头像正面图库", 176);
  frontAddress_ = AddCombo(portrait, "标签_头像正面地址", "正面地址：", "组合框_头像正面地址", 208);
  // Each item stands for one portrait of 16 tiles of the bank.
  for (QComboBox* combo : {backAddress_, frontAddress_})
    for (int k = 0; k < 4; ++k) combo->addItem(U("头像") + QString::number(k + 1), 0x80 + 16 * k);
  AddLabel(portrait, "标签_头像三色", "头像三色：", {8, 250, 88, 20});
  for (int k = 0; k < 3; ++k) {
    const std::string label = "标签_头像图片颜色" + std::to_string(k + 1);
    const std::string edit = "编辑框_头像图片颜色" + std::to_string(k + 1);
    portraitColourLabels_[k] = AddLabel(portrait, label.c_str(), "", {96 + 50 * k, 248, 20, 24});
    portraitColourEdits_[k] = AddEdit(portrait, edit.c_str(), {118 + 50 * k, 248, 26, 24});
    // The digits cannot be typed. A colour changes by pressing the label beside them, which
    // PortraitColourPressed handles.
    portraitColourEdits_[k]->setReadOnly(true);
  }
  // Has to follow the creation of the colour labels and the four combos, because it installs
  // filters on the labels and connects the combos.
  BuildPortraitButtons(portrait);

  QGroupBox* basic = AddGroup(kPersonPage, "分组框9", "基本设置", 520, 32, 248, 232);
  AddLabel(basic, "标签_人物名称", "人物名称：", {8, 24, 232, 20});
  personName_ = AddEdit(basic, "编辑框_人物名称", {8, 44, 232, 24});
  connect(personName_, &QLineEdit::textChanged, this, &DatabaseWindow::PersonNameEdited);
  AddLabel(basic, "标签_战斗名称", "战斗名称：", {8, 76, 232, 20});
  battleName_ = AddEdit(basic, "编辑框_战斗名称", {8, 96, 232, 24});
  connect(battleName_, &QLineEdit::textChanged, this, [this] {
    PersonRecord* p = SelectedPerson();
    // Filling the box from the record also changes its text. Comparing first keeps that from
    // counting as an edit, so a name that does not survive the trip through the box is not
    // overwritten by being shown.
    if (!p || battleName_->text() == FromGbk(p->BattleName)) return;
    if (const std::optional<GbkText> name = BoxGbk(battleName_)) p->BattleName = *name;
  });
  ownMusic_ = AddCombo(basic, "标签_我方战斗音乐", "我方战斗音乐：", "组合框_我方战斗音乐", 140);
  enemyMusic_ = AddCombo(basic, "标签_敌方战斗音乐", "敌方战斗音乐：", "组合框_敌方战斗音乐", 176);
  // The music byte is taken from the item's data, not from its position. An index of -1, sent when
  // the combo loses its items, leaves the record alone.
  connect(ownMusic_, &QComboBox::currentIndexChanged, this, [this](int index) {
    if (PersonRecord* p = SelectedPerson(); p && index >= 0)
      p->Music.OwnMusic = static_cast<std::uint8_t>(ownMusic_->itemData(index).toInt());
  });
  connect(enemyMusic_, &QComboBox::currentIndexChanged, this, [this](int index) {
    if (PersonRecord* p = SelectedPerson(); p && index >= 0)
      p->Music.EnemyMusic = static_cast<std::uint8_t>(enemyMusic_->itemData(index).toInt());
  });

  QGroupBox* numbers = AddGroup(kPersonPage, "分组框10", "人物属性", 520, 272, 248, 144);
  for (std::size_t i = 0; i < std::size(kPersonBoxes); ++i) {
    const PersonBox& box = kPersonBoxes[i];
    // Two columns, filled row by row: box 0 is at (8, 20), box 1 at (128, 20), box 2 at (8, 50),
    // and box 6 stands alone at (8, 110).
    const int x = 8 + 120 * static_cast<int>(i % 2), y = 20 + 30 * static_cast<int>(i / 2);
    const std::string label = LabelNameFor(box.name);
    AddLabel(numbers, label.c_str(), box.caption, {x, y + 2, 64, 20});
    personNumbers_[i] = AddEdit(numbers, box.name, {x + 64, y, 48, 24});
    // Captures a copy of the member pointer and looks the person up again on each change, so the
    // typed number goes to whoever is selected at that moment.
    connect(personNumbers_[i], &QLineEdit::textChanged, this, [this, field = box.field](const QString& text) {
      if (PersonRecord* p = SelectedPerson()) p->Stats.*field = TextByte(text.toStdString());
    });
  }

  QGroupBox* spirits = AddGroup(kPersonPage, "分组框11", "精神列表(双击可修改精神消耗)", 776, 32, 256, 384);
  spiritList_ = Place(new QListWidget(spirits), "选择列表框_精神列表", {8, 20, 240, 356});
  // itemChanged reports any change to an item, including check states set by code;
  // FillPersonFields therefore blocks the list while it sets them.
  connect(spiritList_, &QListWidget::itemChanged, this, [this](QListWidgetItem* item) {
    SpiritMarkChanged(spiritList_->row(item), item->checkState() == Qt::Checked);
  });

  BuildBattleDialogueButtons();
}

// List rows count from 0 and persons from 1. The result is null when the row has no person. It
// points into state_.Persons, so it is fetched anew in each handler and should not be kept across
// changes to that array.
PersonRecord* DatabaseWindow::SelectedPerson() {
  const int row = personList_->currentRow();
  return state_.Persons.has(row + 1) ? &state_.Persons[row + 1] : nullptr;
}

// Brings the whole page in line with the selected record. The dialogue buttons also call it after
// their windows, so it must be fit to run at any time without changing the person's data.
void DatabaseWindow::ShowPersonPage() {
  FillPersonFields();
  DrawPersonPortrait();
  FillBattleDialogue();
}

void DatabaseWindow::FillPersonFields() {
  const PersonRecord* p = SelectedPerson();
  // Without a person the controls keep what they last showed.
  if (!p) return;
  SetEditText(personName_, FromGbk(p->Name));
  SetEditText(battleName_, FromGbk(p->BattleName));
  // The record stores a music byte, which MusicComboIndex turns into a combo position; the reverse
  // way is the item data read in the combo handlers.
  SelectIndexQuietly(ownMusic_, MusicComboIndex(p->Music.OwnMusic));
  SelectIndexQuietly(enemyMusic_, MusicComboIndex(p->Music.EnemyMusic));
  for (std::size_t i = 0; i < std::size(kPersonBoxes); ++i)
    SetEditText(personNumbers_[i], QString::number(p->Stats.*kPersonBoxes[i].field));
  const PersonPortrait& portrait = p->Portrait;
  SelectIndexQuietly(backBank_, portrait.BackBank);
  SelectIndexQuietly(frontBank_, portrait.FrontBank);
  // The two address bytes are translated by separate functions because the front and back
  // portraits store them differently, as PortraitAddressChanged shows.
  SelectIndexQuietly(backAddress_, BackAddressIndex(portrait.BackAddress));
  SelectIndexQuietly(frontAddress_, FrontAddressIndex(portrait.FrontAddress));
  const std::uint8_t colours[3] = {portrait.Colour1, portrait.Colour2, portrait.Colour3};
  for (int k = 0; k < 3; ++k) SetLabelColour(portraitColourLabels_[k], ColourOf(colours[k]));
  for (int k = 0; k < 3; ++k) SetEditText(portraitColourEdits_[k], QString::fromStdString(ToHexText(colours[k])));
  // Without this each setCheckState would send itemChanged and write marks into the record while
  // it is still being read.
  const QSignalBlocker quiet(spiritList_);
  for (int k = 0; k < spiritList_->count(); ++k)
    spiritList_->item(k)->setCheckState(SpiritMark(p->Stats.SpiritSet, k) ? Qt::Checked : Qt::Unchecked);
}

void DatabaseWindow::PersonNameEdited() {
  const int row = personList_->currentRow();
  PersonRecord* p = SelectedPerson();
  if (!p) return;
  // A name the box cannot show (or a character GBK lacks) is kept as it is.
  if (personName_->text() != FromGbk(p->Name))
    if (const std::optional<GbkText> name = BoxGbk(personName_)) p->Name = *name;
  // The rows are built from the stored name, not from the box, so a rejected name never appears in
  // the lists. Both lists are expected to hold the persons in the same order.
  SetRowText(personList_, row, RecordListEntryText(row + 1, p->Name));
  SetItemText(clerk_, row, ClerkEntryText(row + 1, p->Name));
}

// The list row is also the number of the mark in SpiritSet, the same numbering FillPersonFields
// reads with.
void DatabaseWindow::SpiritMarkChanged(int row, bool checked) {
  if (PersonRecord* p = SelectedPerson()) SetSpiritMark(p->Stats.SpiritSet, row, checked);
}

void DatabaseWindow::DrawPersonPortrait() {
  PersonRecord* p = SelectedPerson();
  if (!p) {
    portrait_->clear();
    return;
  }
  // Rendering comes first because ShownPortrait works from the portrait alone, without the tile
  // store. The two check boxes choose which layers are put together.
  RenderPortrait(state_.TileStore, p->Portrait);
  const QPixmap shown = PixmapFromPicture(ShownPortrait(p->Portrait, showFront_->isChecked(), showBack_->isChecked()));
  // A null pixmap means there is nothing to show, so the old portrait is removed instead of
  // staying on screen.
  if (shown.isNull()) portrait_->clear();
  else portrait_->setPixmap(shown);
}

}  // namespace zarq
