/*
 * Edits one person record at a time: choosing a list row loads the record into the controls, and
 * edits made there are written to that same record in `state_.Persons`. The constructor builds the
 * controls, BuildRecordMenu connects the row change to ShowPersonPage, and FillLists puts in the
 * names that come from the loaded tables. Handlers find their record through SelectedPerson, which
 * maps the current row to a record. List row, person number minus one and the row in the shop
 * page's clerk combo are the same index, so rows must be added to both lists together.
 */
#include "database/ui/PersonPage.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QSignalBlocker>

#include "core/HexText.h"
#include "core/ListText.h"
#include "core/NesColours.h"
#include "core/ui/Controls.h"
#include "database/BattleDialogueChoice.h"
#include "database/FieldValues.h"
#include "database/PersonFields.h"
#include "database/PictureFields.h"
#include "database/RecordLists.h"
#include "database/TableEdits.h"
#include "database/ui/DefenceDialogueWindow.h"
#include "database/ui/SpiritEditWindow.h"
#include "graphics/ui/PictureExportMenus.h"
#include "graphics/ui/PictureUploads.h"
#include "model/ui/PalettePicker.h"
#include "packing/DialoguePackers.h"
#include "platform/Platform.h"
#include "rom/NameLists.h"
#include "rom/Persons.h"
#include "text/ui/BoxText.h"

namespace zarq {

namespace {

using ByteField = std::uint8_t PersonStats::*;

// One byte-sized stat and its edit box. The member pointer lets the same table build the boxes,
// load them and store their text. `personNumbers_` has seven slots and is indexed by the position
// in this table, so table and array must grow together.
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

// The position in the table is the dialogue kind, which OpenBattleDialogue receives and
// `battleButtons_` is indexed by. Moving a row would put a caption on another kind's button.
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
  // An attack slot holds a list of entries counted from 1, so only its first one is sampled here;
  // a defence slot is read as one single reference.
  if (kind <= kLastAttackKind) return {AttackEntryByte(slot, 1, 3), AttackEntryByte(slot, 1, 4)};
  return {RecordByte(slot, 1), RecordByte(slot, 2)};
}

// Lays out a captioned combo in the left-hand column: y 112 puts the label at 114 and the combo at
// x 96, y 112. Inside this namespace the plain name finds only this overload, so the shared helper
// has to be called as `zarq::AddCombo`.
QComboBox* AddCombo(QWidget* parent, const char* labelName, const char* caption, const char* name, int y) {
  AddLabel(parent, labelName, caption, {8, y + 2, 88, 20});
  return zarq::AddCombo(parent, name, {96, y, 144, 24});
}

}  // namespace

// Builds the groups at fixed positions. The person list comes first because the handlers connected
// further down reach their record through it.
PersonPage::PersonPage(AppState& state, QWidget* window, QWidget* page, int pageTop)
    : DatabasePage(state, window, page, pageTop) {
  QGroupBox* select = AddGroup("分组框7", "人物选择", 8, 32, 248, 576);
  personList_ = Place(new QListWidget(select), "列表框_人物选择", {8, 16, 232, 520});
  auto* add = AddButton(select, "按钮5", "添加", {8, 540, 72, 28});
  connect(add, &QPushButton::clicked, this, &PersonPage::AddPerson);

  QGroupBox* portrait = AddGroup("分组框8", "头像设置", 264, 32, 248, 384);
  portrait_ = Place(new QLabel(portrait), "图片框_头像", {16, 24, 64, 64});
  // The portrait is stretched to fill the label, whatever size the rendered picture has.
  portrait_->setFrameShape(QFrame::Box);
  portrait_->setScaledContents(true);
  showFront_ = Place(new QCheckBox(U("显示正面"), portrait), "选择框_显示正面", {104, 28, 120, 20});
  showBack_ = Place(new QCheckBox(U("显示背景"), portrait), "选择框_显示背面", {104, 60, 120, 20});
  showFront_->setChecked(true);
  showBack_->setChecked(true);
  // `clicked` reports the user's action only, so the setChecked calls above cannot start a
  // drawing.
  connect(showFront_, &QCheckBox::clicked, this, &PersonPage::DrawPersonPortrait);
  connect(showBack_, &QCheckBox::clicked, this, &PersonPage::DrawPersonPortrait);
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
    // The code box is for reading: the colour changes through a press on the swatch beside it,
    // which opens the palette.
    portraitColourEdits_[k]->setReadOnly(true);
  }
  BuildPortraitButtons(portrait);

  QGroupBox* basic = AddGroup("分组框9", "基本设置", 520, 32, 248, 232);
  AddLabel(basic, "标签_人物名称", "人物名称：", {8, 24, 232, 20});
  personName_ = AddEdit(basic, "编辑框_人物名称", {8, 44, 232, 24});
  connect(personName_, &QLineEdit::textChanged, this, &PersonPage::PersonNameEdited);
  AddLabel(basic, "标签_战斗名称", "战斗名称：", {8, 76, 232, 20});
  battleName_ = AddEdit(basic, "编辑框_战斗名称", {8, 96, 232, 24});
  connect(battleName_, &QLineEdit::textChanged, this, [this] {
    PersonRecord* p = SelectedPerson();
    // Text equal to the stored name is not written back, so showing a record does not encode its
    // name again. As with the person's own name, text that BoxGbk cannot turn into GBK leaves the
    // record untouched.
    if (!p || battleName_->text() == FromGbk(p->BattleName)) return;
    if (const std::optional<GbkText> name = BoxGbk(battleName_)) p->BattleName = *name;
  });
  ownMusic_ = AddCombo(basic, "标签_我方战斗音乐", "我方战斗音乐：", "组合框_我方战斗音乐", 140);
  enemyMusic_ = AddCombo(basic, "标签_敌方战斗音乐", "敌方战斗音乐：", "组合框_敌方战斗音乐", 176);
  // The record takes the item's data, not its index: item 0 stores 0, item 1 stores 0x80 and item
  // 128 stores 0xFF. Index -1 means that nothing is chosen and must not reach the record.
  connect(ownMusic_, &QComboBox::currentIndexChanged, this, [this](int index) {
    if (PersonRecord* p = SelectedPerson(); p && index >= 0)
      p->Music.OwnMusic = static_cast<std::uint8_t>(ownMusic_->itemData(index).toInt());
  });
  connect(enemyMusic_, &QComboBox::currentIndexChanged, this, [this](int index) {
    if (PersonRecord* p = SelectedPerson(); p && index >= 0)
      p->Music.EnemyMusic = static_cast<std::uint8_t>(enemyMusic_->itemData(index).toInt());
  });

  QGroupBox* numbers = AddGroup("分组框10", "人物属性", 520, 272, 248, 144);
  for (std::size_t i = 0; i < std::size(kPersonBoxes); ++i) {
    const PersonBox& box = kPersonBoxes[i];
    // Two columns filled row by row: box 5 lands at x 128, y 80, and box 6 starts the fourth row
    // at x 8, y 110.
    const int x = 8 + 120 * static_cast<int>(i % 2), y = 20 + 30 * static_cast<int>(i / 2);
    const std::string label = LabelNameFor(box.name);
    AddLabel(numbers, label.c_str(), box.caption, {x, y + 2, 64, 20});
    personNumbers_[i] = AddEdit(numbers, box.name, {x + 64, y, 48, 24});
    // The member pointer is copied into the handler, which lives on after the loop's `box` is
    // gone.
    connect(personNumbers_[i], &QLineEdit::textChanged, this, [this, field = box.field](const QString& text) {
      if (PersonRecord* p = SelectedPerson()) p->Stats.*field = TextByte(text.toStdString());
    });
  }

  QGroupBox* spirits = AddGroup("分组框11", "精神列表(双击可修改精神消耗)", 776, 32, 256, 384);
  spiritList_ = Place(new QListWidget(spirits), "选择列表框_精神列表", {8, 20, 240, 356});
  // `itemChanged` is emitted for a new text as well as for a new check mark. Code that renames or
  // resets rows therefore blocks the list's signals, or it would be taken for an edit of the
  // person's spirits.
  connect(spiritList_, &QListWidget::itemChanged, this, [this](QListWidgetItem* item) {
    SpiritMarkChanged(spiritList_->row(item), item->checkState() == Qt::Checked);
  });

  BuildBattleDialogueButtons();
  connect(spiritList_, &QListWidget::itemDoubleClicked, this, &PersonPage::EditSpiritCommand);

  // The item index equals the bank byte, 0 to 255, so PortraitBankChanged can store the index
  // directly. The bank handlers are already connected at this point, hence the quiet filling.
  QStringList portraitBanks;
  for (int k = 0; k < 256; ++k) portraitBanks << FromGbk(PortraitBankItemText(k));
  for (QComboBox* combo : {backBank_, frontBank_}) SetItemsQuietly(combo, portraitBanks);
}

// Makes the right-button menu and connects the row change. Until this has run, choosing a row
// loads nothing into the page.
void PersonPage::BuildRecordMenu() {
  personMenu_ = AddMenu(window_, "人物菜单");
  connect(AddItem(personMenu_, "复制人物"), &QAction::triggered, this, &PersonPage::CopyPerson);
  pastePerson_ = AddItem(personMenu_, "粘贴人物");
  connect(pastePerson_, &QAction::triggered, this, &PersonPage::PastePerson);
  connect(AddItem(personMenu_, "导出人物"), &QAction::triggered, this, &PersonPage::ExportSelectedPerson);
  // Nothing to paste until the first copy; the clipboard then stays filled for the run.
  pastePerson_->setEnabled(false);

  connect(personList_, &QListWidget::currentRowChanged, this, &PersonPage::ShowPersonPage);
  PopUpOnRightButton(personMenu_);
}

// Refreshes the names taken from the loaded tables. It leaves the music combos on their first item
// and the spirit marks cleared, which are not the selected person's values, so FillPersonFields
// has to run afterwards.
void PersonPage::FillLists() {
  RefillRecordList(personList_, RecordNames(state_.Persons));

  // Item values are the music codes; codes past FF have no byte, so the list ends there.
  QStringList music{U("默认音乐")};
  // A code without a name still gets an item, with empty text, so position and code stay aligned:
  // code 0x85 is `music[6]`.
  for (int code = 0x80; code <= 0xFF; ++code)
    music << FromGbk(MusicNameForCode(state_.MusicNames, code).value_or(GbkText()));
  for (QComboBox* combo : {ownMusic_, enemyMusic_}) {
    // An emptied combo selects the first item it is given. With live signals the music handler
    // would then store code 0 in the selected person.
    const QSignalBlocker quiet(combo);
    // The same names again keep their items (and codes); the first is chosen as after a refill.
    if (ShowsItems(combo, music)) {
      combo->setCurrentIndex(0);
      continue;
    }
    combo->clear();
    combo->addItem(music[0], 0);
    for (int code = 0x80; code <= 0xFF; ++code) combo->addItem(music[code - 0x80 + 1], code);
  }

  QStringList spirits;
  // Row 0 shows system text 17 and row 23 shows text 40. A missing or empty text becomes 无 instead
  // of being left out, because the row number is also the number of the spirit mark.
  for (int k = 1; k <= 24; ++k) {
    const GbkText name = state_.SystemTexts.has(k + 16) ? state_.SystemTexts[k + 16] : GbkText();
    spirits << (name.empty() ? U("无") : FromGbk(name));
  }
  {
    // Clearing the marks with live signals would run SpiritMarkChanged and erase the selected
    // person's spirits.
    const QSignalBlocker quiet(spiritList_);
    if (ShowsRows(spiritList_, spirits)) {
      // Every mark cleared and the first row chosen, as the rebuilt list would be.
      for (int k = 0; k < spiritList_->count(); ++k) spiritList_->item(k)->setCheckState(Qt::Unchecked);
    } else {
      spiritList_->clear();
      for (const QString& spirit : spirits) {
        // Passing the list as parent appends the row and gives the list ownership of the item.
        auto* item = new QListWidgetItem(spirit, spiritList_);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
      }
    }
    spiritList_->setCurrentRow(0);
  }
}

void PersonPage::Fill() {
  FillPersonFields();
  DrawPersonPortrait();
  FillBattleDialogue();
}

std::vector<GbkText> PersonPage::RecordListNames() const { return RecordNames(state_.Persons); }

// Rows count from 0 and records from 1, so row 4 is record 5. The result is null when the table
// has no such record, and callers test for that before using it.
PersonRecord* PersonPage::SelectedPerson() {
  const int row = personList_->currentRow();
  return state_.Persons.has(row + 1) ? &state_.Persons[row + 1] : nullptr;
}

void PersonPage::ShowPersonPage() {
  FillPersonFields();
  DrawPersonPortrait();
  FillBattleDialogue();
}

// Loads the record into the controls without touching portrait picture or dialogue captions. The
// combos are set quietly for a reason: a live change of the front bank would run
// PortraitAddressChanged while the address combo still shows the previous person's portrait, and
// that address would be stored in this record.
void PersonPage::FillPersonFields() {
  const PersonRecord* p = SelectedPerson();
  if (!p) return;
  SetEditText(personName_, FromGbk(p->Name));
  SetEditText(battleName_, FromGbk(p->BattleName));
  SelectIndexQuietly(ownMusic_, MusicComboIndex(p->Music.OwnMusic));
  SelectIndexQuietly(enemyMusic_, MusicComboIndex(p->Music.EnemyMusic));
  for (std::size_t i = 0; i < std::size(kPersonBoxes); ++i)
    SetEditText(personNumbers_[i], QString::number(p->Stats.*kPersonBoxes[i].field));
  const PersonPortrait& portrait = p->Portrait;
  SelectIndexQuietly(backBank_, portrait.BackBank);
  SelectIndexQuietly(frontBank_, portrait.FrontBank);
  // The stored address bytes are turned back into positions among the four portrait items;
  // PortraitAddressChanged does the opposite conversion.
  SelectIndexQuietly(backAddress_, BackAddressIndex(portrait.BackAddress));
  SelectIndexQuietly(frontAddress_, FrontAddressIndex(portrait.FrontAddress));
  const std::uint8_t colours[3] = {portrait.Colour1, portrait.Colour2, portrait.Colour3};
  for (int k = 0; k < 3; ++k) SetLabelColour(portraitColourLabels_[k], ColourOf(colours[k]));
  for (int k = 0; k < 3; ++k) SetEditText(portraitColourEdits_[k], QString::fromStdString(ToHexText(colours[k])));
  // setCheckState emits `itemChanged`, so without the blocker loading a person would run
  // SpiritMarkChanged for the rows that differ from the previous one.
  const QSignalBlocker quiet(spiritList_);
  for (int k = 0; k < spiritList_->count(); ++k)
    spiritList_->item(k)->setCheckState(SpiritMark(p->Stats.SpiritSet, k) ? Qt::Checked : Qt::Unchecked);
}

// Keeps three places in step: the record, its row in the person list and its row in the clerk
// combo. Both rows are written from the stored name, not from the box, so a refused text never
// appears in them.
void PersonPage::PersonNameEdited() {
  const int row = personList_->currentRow();
  PersonRecord* p = SelectedPerson();
  if (!p) return;
  // A name the box cannot show (or a character GBK lacks) is kept as it is.
  if (personName_->text() != FromGbk(p->Name))
    if (const std::optional<GbkText> name = BoxGbk(personName_)) p->Name = *name;
  SetRowText(personList_, row, RecordListEntryText(row + 1, p->Name));
  SetItemText(clerk_, row, ClerkEntryText(row + 1, p->Name));
}

void PersonPage::SpiritMarkChanged(int row, bool checked) {
  if (PersonRecord* p = SelectedPerson()) SetSpiritMark(p->Stats.SpiritSet, row, checked);
}

// Draws the portrait from the current tiles and the two check boxes. An absent record or an empty
// picture clears the label, so the previous person's portrait does not stay on view.
void PersonPage::DrawPersonPortrait() {
  PersonRecord* p = SelectedPerson();
  if (!p) {
    portrait_->clear();
    return;
  }
  // Rendering has to come first: ShownPortrait receives the portrait but no tile store, so it can
  // only combine the sides that RenderPortrait has prepared.
  RenderPortrait(state_.TileStore, p->Portrait);
  const QPixmap shown = PixmapFromPicture(ShownPortrait(p->Portrait, showFront_->isChecked(), showBack_->isChecked()));
  if (shown.isNull())
    portrait_->clear();
  else
    portrait_->setPixmap(shown);
}

// Connects the portrait controls to the record. The constructor calls this after the four combos
// and the swatches exist and the address items have been added, so that adding those items runs no
// handler.
void PersonPage::BuildPortraitButtons(QGroupBox* group) {
  for (int k = 0; k < 3; ++k) OnLeftPress(portraitColourLabels_[k], [this, k] { PortraitColourPressed(k); });
  connect(frontBank_, &QComboBox::currentIndexChanged, this, [this](int i) { PortraitBankChanged(true, i); });
  connect(backBank_, &QComboBox::currentIndexChanged, this, [this](int i) { PortraitBankChanged(false, i); });
  connect(frontAddress_, &QComboBox::currentIndexChanged, this, [this] { PortraitAddressChanged(true); });
  connect(backAddress_, &QComboBox::currentIndexChanged, this, [this] { PortraitAddressChanged(false); });

  connect(AddButton(group, "按钮10", "正面上传", {8, 296, 112, 28}), &QPushButton::clicked, this,
          [this] { UploadPortraitSide(true); });
  connect(AddButton(group, "按钮11", "背景上传", {128, 296, 112, 28}), &QPushButton::clicked, this,
          [this] { UploadPortraitSide(false); });
}

// Closing the palette without a usable colour leaves record and swatch as they were. Otherwise the
// record gets the code before the drawing, which reads its colours from there.
void PersonPage::PortraitColourPressed(int k) {
  PersonRecord* p = SelectedPerson();
  if (!p) return;
  const std::optional<std::uint8_t> code = PickedColourByte(PickPaletteColour(state_, window_));
  if (!code) return;
  PortraitColour(p->Portrait, k) = *code;
  ShowColour(portraitColourLabels_[k], portraitColourEdits_[k], *code);
  DrawPersonPortrait();
}

// Stores the bank and then hands over to the address step, because the front address byte is
// worked out from the bank as well as from the portrait. That step also draws, so the new bank
// must already be in the record.
void PersonPage::PortraitBankChanged(bool front, int index) {
  PersonRecord* p = SelectedPerson();
  if (!p || index < 0) return;
  (front ? p->Portrait.FrontBank : p->Portrait.BackBank) = static_cast<std::uint8_t>(index);
  PortraitAddressChanged(front);
}

void PersonPage::PortraitAddressChanged(bool front) {
  PersonRecord* p = SelectedPerson();
  if (!p) return;
  QComboBox* address = front ? frontAddress_ : backAddress_;
  // Without a chosen portrait the stored address stays as it is.
  if (address->currentIndex() >= 0) {
    // The item's data is used, not its index: 头像1 to 头像4 carry 0x80, 0x90, 0xA0 and 0xB0.
    // FrontAddressFor also needs the chosen front bank, while the back address follows from this
    // value alone.
    const int value = address->currentData().toInt();
    if (front)
      p->Portrait.FrontAddress = FrontAddressFor(value, frontBank_->currentIndex());
    else
      p->Portrait.BackAddress = BackAddressFor(value);
  }
  DrawPersonPortrait();
}

// The upload is aimed at a bank and a portrait position, with the person not passed on. It needs a
// choice in both combos, and the portrait is drawn again only when UploadPortrait reports success.
void PersonPage::UploadPortraitSide(bool front) {
  QComboBox* bank = front ? frontBank_ : backBank_;
  QComboBox* address = front ? frontAddress_ : backAddress_;
  if (!SelectedPerson() || bank->currentIndex() < 0 || address->currentIndex() < 0) return;
  if (UploadPortrait(state_, bank->currentIndex(), address->currentIndex())) DrawPersonPortrait();
}

void PersonPage::ExportSelectedPerson() { ExportSelectedPortraits(state_, personList_->currentRow() + 1); }

void PersonPage::BuildBattleDialogueButtons() {
  QGroupBox* attack = AddGroup("分组框21", "攻击对话", 264, 424, 248, 184);
  QGroupBox* defence = AddGroup("分组框24", "防御对话", 520, 424, 248, 184);
  for (int kind = 0; kind < 11; ++kind) {
    const bool attacking = kind <= kLastAttackKind;
    QGroupBox* group = attacking ? attack : defence;
    // The eight defence rows fill their group from just below its frame line.
    const int y = attacking ? 24 + 40 * kind : 20 + 20 * (kind - 3);
    const std::string label = LabelNameFor(kBattleButtons[kind].name);
    AddLabel(group, label.c_str(), kBattleButtons[kind].caption, {8, y + 2, 72, 16});
    battleButtons_[kind] = Place(new QPushButton(group), kBattleButtons[kind].name, {80, y, 160, 20});
    // `kind` is captured by value because the loop variable has changed or gone by the time a
    // button is clicked.
    connect(battleButtons_[kind], &QPushButton::clicked, this,
            [this, kind] { OpenBattleDialogue(static_cast<std::uint8_t>(kind)); });
  }

  QGroupBox* transform = AddGroup("分组框23", "变形起飞对话", 776, 424, 256, 184);
  // `activated` is not emitted by setCurrentIndex, so code that changes the choice itself has to
  // call ShowTransformDialogue to renew the caption.
  transformList_ = AddCombo(transform, "组合框_变形对话", {8, 24, 160, 24});
  // Choosing 添加 again adds another record, so the handler runs on every choice.
  connect(transformList_, &QComboBox::activated, this, &PersonPage::ShowTransformDialogue);
  auto* clear = AddButton(transform, "按钮18", "清空", {176, 24, 72, 24});
  connect(clear, &QPushButton::clicked, this, &PersonPage::ClearTransformDialogue);
  transformButton_ = AddButton(transform, "按钮_变形对话2", "无", {8, 60, 240, 24});
  connect(transformButton_, &QPushButton::clicked, this, &PersonPage::OpenTransformDialogueWindow);
}

// Picks one wording of an entry, each with the same chance. The test for an empty list is needed
// because size() - 1 would otherwise wrap round to the largest `size_t`.
GbkText PersonPage::RandomVariant(const GbkText& entry) {
  const std::vector<GbkText> variants = SplitDialogueVariants(entry);
  if (variants.empty()) return {};
  std::uniform_int_distribution<std::size_t> pick(0, variants.size() - 1);
  return variants[pick(random_)];
}

// Shows a sample line on each battle button and rebuilds the list of transform records. The
// generator is seeded anew on each call, so an entry with several wordings may show another one
// when the same person is loaded again.
void PersonPage::FillBattleDialogue() {
  PersonRecord* p = SelectedPerson();
  if (!p) return;
  random_.seed(std::random_device{}());
  for (std::uint8_t kind = 0; kind < 11; ++kind) {
    const ByteSet* slot = BattleDialogueSlot(p->Dialogue, kind);
    // A kind without a slot is read as an empty set of bytes, so its button still gets a caption
    // instead of keeping the previous person's.
    const auto [block, entry] = ShownEntry(slot ? *slot : ByteSet{}, kind);
    // The first byte chooses the block of texts and the second the entry within it. Entries count
    // from 0 but the texts from 1, so entry 0 is `texts[1]`; an entry outside the block gives an
    // empty caption.
    const Array1<GbkText>& texts = BattleBlockTexts(state_.DialogueStore, block);
    battleButtons_[kind]->setText(
        OneLineText(FromGbk(texts.has(entry + 1) ? RandomVariant(texts[entry + 1]) : GbkText())));
  }
  QStringList items;
  // A transform record takes four bytes. An incomplete one at the end is not listed: 10 bytes give
  // two records.
  const int records = static_cast<int>(p->Dialogue.TransformDialogue.size()) / 4;
  for (int k = 1; k <= records; ++k) items << U("变形对话") + QString::number(k);
  items << U("添加");
  // ShowTransformDialogue takes the last item for 添加. It is skipped when there are no records,
  // because 添加 would then be the sole item and merely loading the person would add a record.
  SetItemsQuietly(transformList_, items);
  if (records == 0)
    transformButton_->setText(U("无"));
  else
    ShowTransformDialogue();
}

// Shows the chosen transform record's line on the button, or first appends a record when the
// choice is the last item, 添加.
void PersonPage::ShowTransformDialogue() {
  PersonRecord* p = SelectedPerson();
  const int chosen = transformList_->currentIndex();
  if (!p || chosen < 0) return;
  random_.seed(std::random_device{}());
  ByteSet& records = p->Dialogue.TransformDialogue;
  if (chosen == transformList_->count() - 1) {
    // 添加: a record for every robot, entry 0.
    const int person = personList_->currentRow() + 1;
    // The new record goes in at a whole record boundary, before any incomplete bytes: with 10
    // bytes present it is inserted at offset 8. For the person in row 4 it reads 05 00 FF 00.
    records.insert(records.begin() + (records.size() / 4) * 4, {static_cast<std::uint8_t>(person), 0x00, 0xFF, 0x00});
    // The old 添加 item becomes the new record and a fresh 添加 follows it. With two records before,
    // `chosen` is 2, the item turns into 变形对话3 and its bytes are 8 to 11, so item index and record
    // position stay equal.
    transformList_->setItemText(chosen, U("变形对话") + QString::number(chosen + 1));
    const QSignalBlocker quiet(transformList_);
    transformList_->addItem(U("添加"));
    transformList_->setCurrentIndex(chosen);
  }
  // The entry number is the fourth byte of a record: item 1 reads byte 7. Past the end of the
  // data, entry 0 is shown.
  const std::size_t at = static_cast<std::size_t>(chosen) * 4 + 3;
  const int entry = at < records.size() ? records[at] : 0;
  // Transform records hold no block byte that is read here; their texts are looked up in block
  // 0x07 throughout.
  const Array1<GbkText>& texts = BattleBlockTexts(state_.DialogueStore, 0x07);
  transformButton_->setText(OneLineText(FromGbk(texts.has(entry + 1) ? RandomVariant(texts[entry + 1]) : GbkText())));
}

// Removes the person's transform records altogether, not just the chosen one, and leaves 添加 as the
// only item.
void PersonPage::ClearTransformDialogue() {
  PersonRecord* p = SelectedPerson();
  if (!p) return;
  p->Dialogue.TransformDialogue.clear();
  SetItemsQuietly(transformList_, {U("添加")});
  transformButton_->setText(U("无"));
}

// The dialogue window works on the record through `state_`, so the page is loaded again afterwards
// to pick up whatever was changed there.
void PersonPage::OpenBattleDialogue(std::uint8_t kind) {
  if (!SelectedPerson()) return;
  OpenBattleDialogueWindow(state_, kind, personList_->currentRow() + 1, window_);
  ShowPersonPage();
}

void PersonPage::OpenTransformDialogueWindow() {
  if (!SelectedPerson()) return;
  // A single item can only be 添加, which means that there is no record to open.
  if (transformList_->count() <= 1) {
    platform::Current().MessageBox("没有任何变形对话！", "提示", platform::Buttons::Ok, platform::Icon::Information);
    return;
  }
  // The choice is remembered here because ShowPersonPage rebuilds the list of records; it is
  // selected again below and its caption renewed.
  const int chosen = transformList_->currentIndex();
  // The defence window function takes no kind, unlike OpenBattleDialogueWindow, so the kind has to
  // be in the shared state before the call.
  state_.BattleDialogueKind = kTransformDialogueKind;
  OpenDefenceDialogueWindow(state_, personList_->currentRow() + 1, chosen, window_);
  ShowPersonPage();
  SelectIndexQuietly(transformList_, chosen);
  ShowTransformDialogue();
}

// Edits the name and cost of the spirit command in the current row. These belong to the shared
// tables and not to the person, so the window is given the command's number and no person.
void PersonPage::EditSpiritCommand() {
  const int j = spiritList_->currentRow();
  if (j < 0) return;
  // Only a command whose name and cost the tables hold can be edited.
  if (!CanEditSpiritCommand(state_, j)) {
    platform::Current().MessageBox("不支持此项修改！", "提示", platform::Buttons::Ok, platform::Icon::Information);
    return;
  }
  SpiritEditWindow window(state_, j, window_);
  window.exec();
  // The text is read back from the table whichever way the window was closed, so the row shows
  // what is stored.
  const int text = j + kFirstSpiritText;
  // Renaming the item is no change of its spirit mark.
  const QSignalBlocker quiet(spiritList_);
  if (QListWidgetItem* item = spiritList_->item(j))
    item->setText(FromGbk(state_.SystemTexts.has(text) ? state_.SystemTexts[text] : GbkText()));
}

// Appends a new record and a row with an empty name in both lists: with three persons the new row
// is number 4. Nothing is added to the lists at the record limit or when AppendRecord fails.
// SetClerkCombo must have been called before this.
void PersonPage::AddPerson() {
  const int n = personList_->count();
  if (n >= kMaxRecords || !AppendRecord(state_.Persons, NewPersonRecord())) return;
  const QString entry = FromGbk(RecordListEntryText(n + 1, {}));
  personList_->addItem(entry);
  clerk_->addItem(entry);
}

// The clipboard lives in the shared state, not in the page. Pasting is enabled with the first
// copy, so PastePerson cannot be chosen from the menu before there is something to paste.
void PersonPage::CopyPerson() {
  if (const PersonRecord* p = SelectedPerson()) {
    state_.PersonClipboard = *p;
    pastePerson_->setEnabled(true);
  }
}

// Replaces the whole record, name and dialogues included, and then loads every part of the page,
// since any of them may differ.
void PersonPage::PastePerson() {
  PersonRecord* p = SelectedPerson();
  if (!p) return;
  *p = state_.PersonClipboard;
  FillPersonFields();
  DrawPersonPortrait();
  FillBattleDialogue();
}

}  // namespace zarq
