/*
 * Edits robot records: choosing a row loads the record into fields, colour swatches, map icon and
 * assembled picture, and the handlers store each edit back into `state_.Robots`. The picture is
 * composed from the record together with the kind combo and the two check boxes, so the fields
 * have to be loaded before it is drawn. A flag, `showingRecord_`, keeps loaded numbers from being
 * stored as if typed, and `shownDrawing_` remembers the last picture to avoid needless redrawing.
 * The puzzle, fragment, icon and upload functions work on the shared state by record number, after
 * which the page catches up.
 */
#include "database/ui/RobotPage.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QStyle>
#include <QWheelEvent>
#include <algorithm>

#include "core/HexText.h"
#include "core/NesColours.h"
#include "core/ui/Controls.h"
#include "core/ui/ObjectCanvas.h"
#include "core/ui/SpinControl.h"
#include "database/FieldValues.h"
#include "database/PictureFields.h"
#include "database/RecordLists.h"
#include "database/RobotDrawing.h"
#include "database/ui/RobotIconWindow.h"
#include "graphics/ui/FragmentWindow.h"
#include "graphics/ui/PictureExportMenus.h"
#include "graphics/ui/PictureUploads.h"
#include "graphics/ui/RobotPuzzleWindow.h"
#include "model/ui/PalettePicker.h"
#include "platform/Platform.h"

namespace zarq {

namespace {

// `field` says which number of the record the box edits; `column` and `row` only place it. The
// order of the table has no influence on loading, which follows kFillOrder.
struct NumberBox {
  RobotNumber field;
  const char* name;
  const char* caption;
  int column;
  int row;
};

// The twelve boxes of 分组框4 in three columns and four rows.
constexpr NumberBox kNumberBoxes[] = {
    {RobotNumber::Mobility, "编辑框_机体机动", "机动：", 0, 0},
    {RobotNumber::Speed, "编辑框_机体速度", "速度：", 0, 3},
    {RobotNumber::Strength, "编辑框_机体强度", "强度：", 0, 1},
    {RobotNumber::Defence, "编辑框_机体防御", "防御：", 0, 2},
    {RobotNumber::Experience, "编辑框_机体经验", "基础经验：", 1, 0},
    {RobotNumber::Skill, "编辑框_机体特技", "特殊技能：", 1, 2},
    {RobotNumber::Hp, "编辑框_机体HP", "HP：", 1, 3},
    {RobotNumber::Money, "编辑框_机体金钱", "基础金钱：", 1, 1},
    {RobotNumber::SpeedGrowth, "编辑框_机体速度成长", "速度成长：", 2, 2},
    {RobotNumber::StrengthGrowth, "编辑框_机体强度成长", "强度成长：", 2, 0},
    {RobotNumber::DefenceGrowth, "编辑框_机体防御成长", "防御成长：", 2, 1},
    {RobotNumber::HpGrowth, "编辑框_机体HP成长", "HP成长：", 2, 3},
};

// The order FillRobotFields writes the boxes in.
constexpr RobotNumber kFillOrder[] = {
    RobotNumber::Mobility,    RobotNumber::Speed,          RobotNumber::Strength,      RobotNumber::Defence,
    RobotNumber::Experience,  RobotNumber::Money,          RobotNumber::Skill,         RobotNumber::Hp,
    RobotNumber::SpeedGrowth, RobotNumber::StrengthGrowth, RobotNumber::DefenceGrowth, RobotNumber::HpGrowth,
};

// The position is the byte stored in the record: 0 for 空, 1 for 陆 and 2 for 海. The chosen text is
// stored too, so changing the order or wording here affects both values.
constexpr const char* kTerrainItems[] = {"空", "陆", "海"};
constexpr const char* kTransformItems[] = {"无",
                                           "二段变形1号机",
                                           "二段变形2号机",
                                           "三段变形总机（慎用）",
                                           "三段变形1号机（慎用）",
                                           "三段变形2号机（慎用）",
                                           "三段变形3号机（慎用）",
                                           "四段变形1号机",
                                           "四段变形2号机",
                                           "四段变形3号机",
                                           "四段变形4号机"};
// The position is the picture kind stored in the record, so the order must not change.
constexpr const char* kKindItems[] = {"我方小型机", "敌方小型机", "我方大型机", "敌方大型机"};

// Compares position and picture tile by tile in order. The four-iterator form of std::equal also
// answers false when the lengths differ, so a list that is merely the start of the other does not
// count as equal.
bool SameTiles(const std::vector<PlacedTile>& a, const std::vector<PlacedTile>& b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const PlacedTile& x, const PlacedTile& y) {
    return x.x == y.x && x.y == y.y && x.picture == y.picture;
  });
}

// Robot tiles and fragment tiles are compared separately, so a tile that moved from one list to
// the other counts as a change.
bool SameTiles(const RobotDrawing& a, const RobotDrawing& b) {
  return SameTiles(a.cells, b.cells) && SameTiles(a.fragments, b.fragments);
}

// The arrow, page, Home and End keys and the wheel step 组合框_碎片地址 from
// fragment bank to fragment bank: a step onto the odd bank between would only
// be refused, and the combo could never be moved by them.
class FragmentBankSteps : public QObject {
 public:
  // The combo is the parent and deletes this filter with itself, so the code that creates one
  // needs to keep no pointer.
  explicit FragmentBankSteps(QComboBox* combo) : QObject(combo), combo_(combo) { combo->installEventFilter(this); }

  // Returning true keeps the event from the combo, which would otherwise step by one on its own.
  // That also holds at either end: -1 moves nothing, but the event is still used up. Events that
  // are no step pass through untouched.
  bool eventFilter(QObject*, QEvent* event) override {
    const std::optional<int> bank = SteppedBank(event);
    if (!bank) return false;
    // The ordinary change signal follows, so a step made here is stored by FragmentAddressChanged
    // just like a choice from the list.
    if (*bank >= 0 && *bank != combo_->currentIndex()) combo_->setCurrentIndex(*bank);
    return true;
  }

 private:
  // The bank the event steps to (-1 past either end), or nothing for an event that is no step.
  std::optional<int> SteppedBank(QEvent* event) const {
    const int current = combo_->currentIndex(), count = combo_->count();
    if (event->type() == QEvent::Wheel) {
      const int turn = static_cast<QWheelEvent*>(event)->angleDelta().y();
      // A purely sideways turn, or a style that does not let the wheel change combos, is left to
      // the combo's normal handling.
      if (turn == 0 || !combo_->style()->styleHint(QStyle::SH_ComboBox_AllowWheelScrolling, nullptr, combo_))
        return std::nullopt;
      // The search starts at the neighbour and goes on in the same direction until a fragment bank
      // is found. Turning up goes towards lower banks: from bank 6 it starts at 5 and goes down.
      return FragmentBankFrom(turn > 0 ? current - 1 : current + 1, turn > 0 ? -1 : 1, count);
    }
    if (event->type() != QEvent::KeyPress) return std::nullopt;
    const auto* key = static_cast<QKeyEvent*>(event);
    // With Ctrl or Alt the keys keep their own meaning (Alt+Down opens the list).
    if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) return std::nullopt;
    switch (key->key()) {
      case Qt::Key_Up:
      case Qt::Key_PageUp: return FragmentBankFrom(current - 1, -1, count);
      case Qt::Key_Down:
      case Qt::Key_PageDown: return FragmentBankFrom(current + 1, 1, count);
      // Home and End search inwards from the first and the last item, since that item itself need
      // not be a fragment bank.
      case Qt::Key_Home: return FragmentBankFrom(0, 1, count);
      case Qt::Key_End: return FragmentBankFrom(count - 1, -1, count);
      default: return std::nullopt;
    }
  }

  QComboBox* combo_;
};

}  // namespace

// The robot list is made before everything else because the handlers look up their record through
// it. The picture group follows, as its bank combos are filled at the very end of this
// constructor.
RobotPage::RobotPage(AppState& state, QWidget* window, QWidget* page, int pageTop)
    : DatabasePage(state, window, page, pageTop) {
  QGroupBox* select = AddGroup("分组框1", "机体选择", 8, 32, 248, 576);
  robotList_ = Place(new QListWidget(select), "列表框_机体选择", {8, 16, 232, 520});
  auto* add = AddButton(select, "按钮1", "添加", {8, 540, 72, 28});
  connect(add, &QPushButton::clicked, this, &RobotPage::AddRobot);

  BuildRobotPicture(AddGroup("分组框2", "机体图片", 264, 32, 768, 288));

  QGroupBox* basic = AddGroup("分组框3", "基本设置", 264, 328, 224, 280);
  AddLabel(basic, "标签_机体名称", "机体名称：", {8, 32, 208, 20});
  robotName_ = AddEdit(basic, "编辑框_机体名称", {8, 56, 208, 32});
  connect(robotName_, &QLineEdit::textChanged, this, &RobotPage::RobotNameEdited);
  AddLabel(basic, "标签_适应地形", "适应地形：", {8, 120, 208, 20});
  terrain_ = AddCombo(basic, "组合框_适应地形", {8, 144, 208, 24});
  terrain_->addItems(Items(kTerrainItems));
  AddLabel(basic, "标签_机体变形", "变形：", {8, 198, 208, 20});
  transform_ = AddCombo(basic, "组合框_机体变形", {8, 222, 208, 24});
  transform_->addItems(Items(kTransformItems));
  // The byte and its text are stored together and must stay a pair. A text that GBK cannot hold is
  // stored empty; index -1, with nothing chosen, stores neither.
  connect(terrain_, &QComboBox::currentIndexChanged, this, [this](int index) {
    if (RobotRecord* r = SelectedRobot(); r && index >= 0) {
      r->Stats.Terrain = static_cast<std::uint8_t>(index);
      r->Stats.TerrainText = ToGbk(terrain_->itemText(index)).value_or(GbkText());
    }
  });
  // Works like the terrain combo: the item's position and its text go into the record together.
  connect(transform_, &QComboBox::currentIndexChanged, this, [this](int index) {
    if (RobotRecord* r = SelectedRobot(); r && index >= 0) {
      r->Stats.Transform = static_cast<std::uint8_t>(index);
      r->Stats.TransformText = ToGbk(transform_->itemText(index)).value_or(GbkText());
    }
  });

  QGroupBox* numbers = AddGroup("分组框4", "机体属性", 496, 328, 312, 280);
  // Columns 112 apart in a group 312 wide: each column's boxes are 72 wide, so the last ends inside the frame.
  constexpr int kColumnWidth = 72, kSpinWidth = 16;
  for (const NumberBox& box : kNumberBoxes) {
    // Example: the money box, column 1 and row 1, starts at x 120, y 112. It is 56 wide instead of
    // 72, which leaves room for the spin control at x 176.
    const int x = 8 + 112 * box.column, y = 48 + 64 * box.row;
    const bool money = box.field == RobotNumber::Money;
    const std::string label = LabelNameFor(box.name);
    AddLabel(numbers, label.c_str(), box.caption, {x, y - 22, kColumnWidth, 20});
    QLineEdit* edit = AddEdit(numbers, box.name, {x, y, money ? kColumnWidth - kSpinWidth : kColumnWidth, 24});
    // Indexed by the field's enum value, not by the position in the table, so other methods can
    // find a box by its field.
    robotNumbers_[static_cast<int>(box.field)] = edit;
    connect(edit, &QLineEdit::textChanged, this, [this, field = box.field] { RobotNumberEdited(field); });
    if (money) {
      moneySpin_ =
          Place(new SpinControl(numbers), "调节器_机体金钱", {x + kColumnWidth - kSpinWidth, y, kSpinWidth, 24});
      connect(moneySpin_, &SpinControl::Stepped, this, &RobotPage::MoneyStepped);
    }
  }

  QGroupBox* weapons = AddGroup("分组框5", "机体武器", 816, 328, 216, 280);
  AddLabel(weapons, "标签_武器1", "武器1：", {8, 32, 200, 20});
  weapon1_ = AddCombo(weapons, "组合框_武器选择1", {8, 56, 200, 24});
  AddLabel(weapons, "标签_武器2", "武器2：", {8, 88, 200, 20});
  weapon2_ = AddCombo(weapons, "组合框_武器选择2", {8, 112, 200, 24});
  QLabel* note = AddLabel(weapons, "标签_武器提示",
                          "提示：\n如果我方机体选择敌方方向的武器，可能出现死机或者动画显示不正常！！！\n\n"
                          "反之，敌方选择我方方向武器同理！！！",
                          {8, 144, 184, 120});
  note->setWordWrap(true);
  note->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  // The item index is the weapon number, as FillLists builds the list: 0 for no weapon, 1 for the
  // first weapon.
  connect(weapon1_, &QComboBox::currentIndexChanged, this, [this](int index) {
    if (RobotRecord* r = SelectedRobot(); r && index >= 0) r->Weapons.Weapon1 = static_cast<std::uint8_t>(index);
  });
  connect(weapon2_, &QComboBox::currentIndexChanged, this, [this](int index) {
    if (RobotRecord* r = SelectedRobot(); r && index >= 0) r->Weapons.Weapon2 = static_cast<std::uint8_t>(index);
  });

  // The index is the bank byte that the handlers store, while the item data is one higher: bank 0
  // carries 1. The handlers are already connected, so the items are put in quietly.
  QStringList banks;
  for (int k = 0; k < 256; ++k) banks << FromGbk(BankComboItemText(k));
  for (QComboBox* combo : {pictureAddress1_, pictureAddress2_, fragmentAddress_}) {
    SetItemsQuietly(combo, banks);
    for (int k = 0; k < 256; ++k) combo->setItemData(k, k + 1);
  }
}

// Makes the right-button menu and connects the row change; until then, choosing a robot does not
// load it.
void RobotPage::BuildRecordMenu() {
  robotMenu_ = AddMenu(window_, "机体菜单");
  connect(AddItem(robotMenu_, "复制机体"), &QAction::triggered, this, &RobotPage::CopyRobot);
  pasteRobot_ = AddItem(robotMenu_, "粘贴机体");
  connect(pasteRobot_, &QAction::triggered, this, &RobotPage::PasteRobot);
  connect(AddItem(robotMenu_, "导出机体"), &QAction::triggered, this, &RobotPage::ExportSelectedRobot);
  // Nothing to paste until the first copy; the clipboard then stays filled for the run.
  pasteRobot_->setEnabled(false);

  connect(robotList_, &QListWidget::currentRowChanged, this, &RobotPage::ShowRobotPage);
  PopUpOnRightButton(robotMenu_);
}

// Renews the robot rows and the weapon names from the tables. 没有武器 takes index 0, so weapon 1
// stands at index 1 and the index can be stored as the weapon number. The robot's own weapons are
// selected afterwards by FillRobotFields.
void RobotPage::FillLists() {
  RefillRecordList(robotList_, RecordNames(state_.Robots));
  const std::vector<GbkText> weapons = RecordNames(state_.Weapons);
  QStringList weaponItems{U("没有武器")};
  for (std::size_t i = 0; i < weapons.size(); ++i)
    weaponItems << FromGbk(RecordListEntryText(static_cast<int>(i) + 1, weapons[i]));
  SetItemsQuietly(weapon1_, weaponItems);
  SetItemsQuietly(weapon2_, weaponItems);
}

void RobotPage::Fill() {
  FillRobotFields();
  DrawRobotPicture();
}

std::vector<GbkText> RobotPage::RecordListNames() const { return RecordNames(state_.Robots); }

// Builds the preview canvas and the controls that decide what it shows. The buttons and handlers
// are added near the end because they connect to combos and swatches made here.
void RobotPage::BuildRobotPicture(QGroupBox* group) {
  pictureCanvas_ = Place(new ObjectCanvas(group), "动画框_效果图片", {8, 20, 256, 256});
  pictureCanvas_->SetCanvasSize({256, 256});
  pictureCanvas_->setBackgroundBrush(Qt::black);
  // The two templates are reused by DrawRobotPicture, which changes their picture before each
  // copy; the window owns them.
  cellTemplate_ = new CanvasTemplate(U("动画物体_图块"), {16, 16}, 1, window_);
  fragmentTemplate_ = new CanvasTemplate(U("动画物体_碎片图块"), {16, 16}, 2, window_);

  showRobot_ = Place(new QCheckBox(U("显示机体"), group), "选择框_显示机体", {280, 24, 96, 20});
  showFragments_ = Place(new QCheckBox(U("显示碎片"), group), "选择框_显示碎片", {384, 24, 96, 20});
  showRobot_->setChecked(true);
  showFragments_->setChecked(true);
  connect(showRobot_, &QCheckBox::clicked, this, &RobotPage::DrawRobotPicture);
  connect(showFragments_, &QCheckBox::clicked, this, &RobotPage::DrawRobotPicture);

  AddLabel(group, "标签_机体图片类型", "机体类型：", {280, 56, 88, 20});
  pictureKind_ = AddCombo(group, "组合框_机体图片类型", {368, 54, 160, 24});
  // The items are added before the handler is connected, so selecting the first of them stores no
  // kind.
  pictureKind_->addItems(Items(kKindItems));
  connect(pictureKind_, &QComboBox::currentIndexChanged, this, &RobotPage::RobotPictureKindChanged);
  AddLabel(group, "标签_图片地址1", "图片地址1：", {280, 88, 88, 20});
  pictureAddress1_ = AddCombo(group, "组合框_图片地址1", {368, 86, 160, 24});
  AddLabel(group, "标签_图片地址2", "图片地址2：", {280, 120, 88, 20});
  pictureAddress2_ = AddCombo(group, "组合框_图片地址2", {368, 118, 160, 24});
  AddLabel(group, "标签_碎片地址", "碎片地址：", {280, 152, 88, 20});
  fragmentAddress_ = AddCombo(group, "组合框_碎片地址", {368, 150, 160, 24});

  AddLabel(group, "标签_机体三色", "机体三色：", {280, 192, 88, 20});
  AddLabel(group, "标签_碎片三色", "碎片三色：", {280, 232, 88, 20});
  // Swatches 0 to 2 are the robot's colours in the upper row, 3 to 5 those of the fragments in the
  // lower one: k = 4 lands at x 424, y 230.
  for (int k = 0; k < 6; ++k) {
    const int x = 368 + 56 * (k % 3), y = k < 3 ? 190 : 230;
    const std::string label = "标签_机体图片颜色" + std::to_string(k + 1);
    const std::string edit = "编辑框_机体图片颜色" + std::to_string(k + 1);
    robotColourLabels_[k] = AddLabel(group, label.c_str(), "", {x, y, 20, 24});
    robotColourEdits_[k] = AddEdit(group, edit.c_str(), {x + 22, y, 30, 24});
    robotColourEdits_[k]->setReadOnly(true);
  }
  BuildRobotPictureButtons(group);

  // This column ends where the upload buttons begin.
  AddLabel(group, "标签_机体图标", "地图图标：", {552, 56, 64, 20});
  iconPanel_ = Place(new QLabel(group), "画板1", {552, 80, 51, 51});
  iconPanel_->setFrameShape(QFrame::Box);
  iconPanel_->setAlignment(Qt::AlignCenter);
  changeIcon_ = AddButton(group, "按钮12", "更改图标", {552, 140, 64, 24});
  connect(changeIcon_, &QPushButton::clicked, this, [this] {
    if (!SelectedRobot()) return;
    // The window previews in the colours of the kind selected on the page. The fields are loaded
    // again whether or not it was confirmed, and that ends by drawing the icon panel.
    OpenRobotIconWindow(state_, robotList_->currentRow() + 1, pictureKind_->currentIndex(), window_);
    FillRobotFields();
  });
}

// Row 0 is record 1. Null means that the table has no record for the row, and the handlers then do
// nothing.
RobotRecord* RobotPage::SelectedRobot() {
  const int row = robotList_->currentRow();
  return state_.Robots.has(row + 1) ? &state_.Robots[row + 1] : nullptr;
}

// The order matters: DrawRobotPicture reads the kind from the combo, so drawing before the fields
// are loaded would use the previous robot's kind.
void RobotPage::ShowRobotPage() {
  FillRobotFields();
  DrawRobotPicture();
}

// Loads the record into the controls, finishing with the map icon. It does not draw the assembled
// picture, which callers request separately.
void RobotPage::FillRobotFields() {
  const RobotRecord* r = SelectedRobot();
  if (!r) return;
  SetEditText(robotName_, FromGbk(r->Name));
  SelectIndexQuietly(terrain_, r->Stats.Terrain);
  SelectIndexQuietly(transform_, r->Stats.Transform);
  {
    // A value beyond a box's limit shows as the limit and is kept until that box is edited.
    const QScopedValueRollback showing(showingRecord_, true);
    // The flag makes RobotNumberEdited return at once while the boxes are written, and the
    // rollback object restores it at the closing brace, however the block is left.
    for (const RobotNumber field : kFillOrder)
      SetEditText(robotNumbers_[static_cast<int>(field)], QString::fromStdString(RobotNumberText(*r, field)));
  }
  SelectIndexQuietly(weapon1_, r->Weapons.Weapon1);
  SelectIndexQuietly(weapon2_, r->Weapons.Weapon2);
  // A live signal here would enter RobotPictureKindChanged, which calls this method again in the
  // middle of loading.
  SelectIndexQuietly(pictureKind_, r->Picture.Kind);
  SelectIndexQuietly(pictureAddress1_, r->Picture.PictureAddress1);
  SelectIndexQuietly(pictureAddress2_, r->Picture.PictureAddress2);
  SelectIndexQuietly(fragmentAddress_, r->Picture.FragmentAddress);
  const std::uint8_t colours[6] = {r->Picture.Colour1, r->Picture.Colour2, r->Picture.Colour3,
                                   r->Picture.Colour4, r->Picture.Colour5, r->Picture.Colour6};
  for (int k = 0; k < 6; ++k) SetLabelColour(robotColourLabels_[k], ColourOf(colours[k]));
  for (int k = 0; k < 6; ++k) SetEditText(robotColourEdits_[k], QString::fromStdString(ToHexText(colours[k])));
  // Comes after the kind has been selected, because the icon is drawn for the kind that the combo
  // shows.
  DrawRobotIcon();
}

// The row in the list is written from the stored name and not from the box, so it never shows a
// text that was refused.
void RobotPage::RobotNameEdited() {
  const int row = robotList_->currentRow();
  RobotRecord* r = SelectedRobot();
  if (!r) return;
  // A name the box cannot show (or a character GBK lacks) is kept as it is.
  if (robotName_->text() != FromGbk(r->Name))
    if (const std::optional<GbkText> name = BoxGbk(robotName_)) r->Name = *name;
  SetRowText(robotList_, row, RecordListEntryText(row + 1, r->Name));
}

// Stores the typed number. When StoreRobotNumber hands back a corrected text, the box shows that
// instead; otherwise the typing is left alone.
void RobotPage::RobotNumberEdited(RobotNumber field) {
  RobotRecord* r = SelectedRobot();
  if (!r || showingRecord_) return;
  QLineEdit* box = robotNumbers_[static_cast<int>(field)];
  if (const std::optional<std::string> corrected = StoreRobotNumber(*r, field, box->text().toStdString()))
    SetEditText(box, QString::fromStdString(*corrected));
}

// Works out the next amount from the number at the start of the box's text and changes only the
// box; storing it is the task of RobotNumberEdited, which listens to the text. No result from
// MoneyStep means no change.
void RobotPage::MoneyStepped(int delta) {
  QLineEdit* box = robotNumbers_[static_cast<int>(RobotNumber::Money)];
  if (const std::optional<long long> money = MoneyStep(LeadingNumber(box->text().toStdString()), delta))
    SetEditText(box, QString::number(*money));
}

// The kind is stored first, then the picture is drawn for it. Loading the fields again is what
// brings the map icon up to date, since DrawRobotIcon depends on the kind too.
void RobotPage::RobotPictureKindChanged(int index) {
  RobotRecord* r = SelectedRobot();
  if (!r || index < 0) return;
  r->Picture.Kind = static_cast<std::uint8_t>(index);
  DrawRobotPicture();
  FillRobotFields();
}

// Composes the picture and rebuilds the canvas only if a tile differs from what is shown. The
// second bank can be chosen for the large kinds only, and that is settled before any early return.
void RobotPage::DrawRobotPicture() {
  const int kind = pictureKind_->currentIndex();
  pictureAddress2_->setEnabled(IsLargeKind(kind));
  const RobotRecord* r = SelectedRobot();
  if (!r) {
    pictureCanvas_->RemoveAll();
    // Forgotten together with the emptied canvas. Otherwise a later robot with the same tiles
    // would count as already shown and the canvas would stay empty.
    shownDrawing_.reset();
    return;
  }
  RobotDrawing drawing =
      ComposeRobotPicture(state_.TileStore, *r, kind, showRobot_->isChecked(), showFragments_->isChecked());
  // Reopening 数据库, or an edit that moves no tile, leaves the picture as it is.
  if (shownDrawing_ && SameTiles(*shownDrawing_, drawing)) return;
  pictureCanvas_->RemoveAll();
  // Robot tiles are named from 0 and fragments from 1: the first cell is "0" and the first
  // fragment 碎片1.
  for (std::size_t i = 0; i < drawing.cells.size(); ++i) {
    const PlacedTile& cell = drawing.cells[i];
    cellTemplate_->picture = PixmapFromBitmap(cell.picture);
    pictureCanvas_->AddCopy(*cellTemplate_, {cell.x, cell.y}, QString::number(i));
  }
  for (std::size_t i = 0; i < drawing.fragments.size(); ++i) {
    const PlacedTile& fragment = drawing.fragments[i];
    fragmentTemplate_->picture = PixmapFromBitmap(fragment.picture);
    pictureCanvas_->AddCopy(*fragmentTemplate_, {fragment.x, fragment.y}, U("碎片") + QString::number(i + 1));
  }
  // Kept for the comparison at the next call. The move comes last because the loops above still
  // read the tiles.
  shownDrawing_ = std::move(drawing);
}

// Without a record an empty pixmap is set, which takes the previous robot's icon off the panel.
void RobotPage::DrawRobotIcon() {
  const RobotRecord* r = SelectedRobot();
  iconPanel_->setPixmap(
      r ? PixmapFromPicture(RobotIconPicture(state_.TileStore, state_.Stages, *r, pictureKind_->currentIndex()))
        : QPixmap());
}

void RobotPage::BuildRobotPictureButtons(QGroupBox* group) {
  for (int k = 0; k < 6; ++k) OnLeftPress(robotColourLabels_[k], [this, k] { RobotColourPressed(k); });
  connect(pictureAddress1_, &QComboBox::currentIndexChanged, this, [this](int i) { PictureAddressChanged(1, i); });
  connect(pictureAddress2_, &QComboBox::currentIndexChanged, this, [this](int i) { PictureAddressChanged(2, i); });
  connect(fragmentAddress_, &QComboBox::currentIndexChanged, this, &RobotPage::FragmentAddressChanged);
  // Gives keys and wheel a way past the banks that FragmentAddressChanged refuses.
  new FragmentBankSteps(fragmentAddress_);

  connect(AddButton(group, "按钮3", "机体拼图", {624, 20, 136, 28}), &QPushButton::clicked, this,
          &RobotPage::OpenRobotPuzzle);
  connect(AddButton(group, "按钮4", "碎片拼图", {624, 52, 136, 28}), &QPushButton::clicked, this,
          &RobotPage::OpenFragments);

  AddLabel(group, "标签_偏移", "导图偏移：", {624, 94, 72, 20});
  robotUploadOffset_ = Place(new QLineEdit(U("0"), group), "编辑框_偏移", {696, 92, 64, 24});
  robotUploadCompressed_ = Place(new QCheckBox(U("压缩上传"), group), "选择框_压缩j", {624, 120, 136, 20});
  connect(AddButton(group, "按钮2", "上传机体", {624, 144, 136, 28}), &QPushButton::clicked, this,
          &RobotPage::UploadRobot);

  AddLabel(group, "标签_偏移1", "导图偏移：", {624, 186, 72, 20});
  fragmentUploadOffset_ = Place(new QLineEdit(U("0"), group), "编辑框_偏移1", {696, 184, 64, 24});
  fragmentUploadCompressed_ = Place(new QCheckBox(U("压缩上传"), group), "选择框_压缩s", {624, 212, 136, 20});
  connect(AddButton(group, "按钮6", "上传碎片", {624, 236, 136, 28}), &QPushButton::clicked, this,
          &RobotPage::UploadFragments);

  connect(AddButton(group, "按钮19", "上传图标", {552, 236, 64, 28}), &QPushButton::clicked, this,
          &RobotPage::UploadIcon);
}

// Without a picked colour nothing changes. The number `k` runs over both rows of swatches, so 3 to
// 5 change the fragment colours, and the record is written before the picture is composed from it.
void RobotPage::RobotColourPressed(int k) {
  RobotRecord* r = SelectedRobot();
  if (!r) return;
  const std::optional<std::uint8_t> code = PickedColourByte(PickPaletteColour(state_, window_));
  if (!code) return;
  ShowColour(robotColourLabels_[k], robotColourEdits_[k], *code);
  RobotColour(r->Picture, k) = *code;
  DrawRobotPicture();
}

// `which` is 1 for the first bank; any other value means the second.
void RobotPage::PictureAddressChanged(int which, int index) {
  RobotRecord* r = SelectedRobot();
  if (!r || index < 0) return;
  (which == 1 ? r->Picture.PictureAddress1 : r->Picture.PictureAddress2) = static_cast<std::uint8_t>(index);
  DrawRobotPicture();
}

// Accepts fragment banks only. A refused choice leaves the record alone and the combo goes back
// quietly, so that going back is not itself treated as a new choice.
void RobotPage::FragmentAddressChanged(int index) {
  RobotRecord* r = SelectedRobot();
  if (!r || index < 0) return;
  if (!IsFragmentBank(index)) {
    platform::Current().MessageBox("请选择双数图库！", "信息：");
    // The combo shows the bank the record keeps.
    SelectIndexQuietly(fragmentAddress_, r->Picture.FragmentAddress);
    return;
  }
  r->Picture.FragmentAddress = static_cast<std::uint8_t>(index);
  DrawRobotPicture();
}

// The assembly windows store their choices into the record on 确定; the
// combos then follow the record and the picture is drawn again.
void RobotPage::OpenRobotPuzzle() {
  const RobotRecord* r = SelectedRobot();
  if (!r || !OpenRobotPuzzleWindow(state_, robotList_->currentRow() + 1, window_)) return;
  // The kind has to follow the record first, because the next call stores the combo's kind and
  // would put the old one back. That call also loads the bank combos from the record, so the two
  // address calls after it store the same banks again.
  SelectIndexQuietly(pictureKind_, r->Picture.Kind);
  RobotPictureKindChanged(pictureKind_->currentIndex());
  PictureAddressChanged(1, pictureAddress1_->currentIndex());
  PictureAddressChanged(2, pictureAddress2_->currentIndex());
}

void RobotPage::OpenFragments() {
  const RobotRecord* r = SelectedRobot();
  if (!r || !OpenFragmentWindow(state_, robotList_->currentRow() + 1, window_)) return;
  // Same order as after the robot puzzle: the combo takes the kind from the record before
  // RobotPictureKindChanged stores it, and the fragment combo is loaded by that call before its
  // bank is checked.
  SelectIndexQuietly(pictureKind_, r->Picture.Kind);
  RobotPictureKindChanged(pictureKind_->currentIndex());
  FragmentAddressChanged(fragmentAddress_->currentIndex());
}

// Hands over the page's settings as they stand. The offset goes along as text, so reading it as a
// number is left to UploadRobotPicture; the picture is drawn again only if the upload succeeds.
void RobotPage::UploadRobot() {
  RobotUploadControls controls;
  controls.kind = pictureKind_->currentIndex();
  controls.bank1 = pictureAddress1_->currentIndex();
  controls.bank2 = pictureAddress2_->currentIndex();
  controls.offsetText = robotUploadOffset_->text().toStdString();
  controls.compressed = robotUploadCompressed_->isChecked();
  if (UploadRobotPicture(state_, robotList_->currentRow() + 1, controls)) DrawRobotPicture();
}

// The counterpart for fragments, with its own offset box and compression mark, so the settings of
// the two uploads do not affect each other.
void RobotPage::UploadFragments() {
  FragmentUploadControls controls;
  controls.kind = pictureKind_->currentIndex();
  controls.fragmentBank = fragmentAddress_->currentIndex();
  controls.offsetText = fragmentUploadOffset_->text().toStdString();
  controls.compressed = fragmentUploadCompressed_->isChecked();
  if (UploadFragmentPicture(state_, robotList_->currentRow() + 1, controls)) DrawRobotPicture();
}

// Loading the fields again is enough after a successful upload, since that draws the icon panel;
// the assembled picture is not drawn again.
void RobotPage::UploadIcon() {
  if (UploadRobotIcon(state_, robotList_->currentRow() + 1)) FillRobotFields();
}

void RobotPage::ExportSelectedRobot() { ExportSelectedRobotImages(state_, robotList_->currentRow() + 1); }

// The row is added only after the record was accepted, which keeps rows and records in step. The
// new row has an empty name and the next number: 6 after five robots.
void RobotPage::AddRobot() {
  const int n = robotList_->count();
  if (n >= kMaxRecords || !AppendRecord(state_.Robots, NewRobotRecord())) return;
  robotList_->addItem(FromGbk(RecordListEntryText(n + 1, {})));
}

// The copy is held in the shared state and not in the page, and the first one enables the paste
// item.
void RobotPage::CopyRobot() {
  if (const RobotRecord* r = SelectedRobot()) {
    state_.RobotClipboard = *r;
    pasteRobot_->setEnabled(true);
  }
}

// Overwrites the selected record completely, then loads the fields before drawing, because the
// picture takes its kind from the combo.
void RobotPage::PasteRobot() {
  RobotRecord* r = SelectedRobot();
  if (!r) return;
  *r = state_.RobotClipboard;
  FillRobotFields();
  DrawRobotPicture();
}

}  // namespace zarq
