/*
 * Creates the controls for the parameter pages once, hidden, then shows, labels and places those
 * the chosen page lists. Opening runs in a fixed order: find the page from the opcode, back up the
 * dialogue texts if the page edits them, lay out, fill the lists, and only then show the field
 * values. 确定 reads the controls back into fields and encodes them into a command. Dialogue texts
 * take another path: each edit goes into the shared state at once, so 取消 has to restore the
 * backup. A busy flag in that state separates text the program shows from text the user types.
 */
#include "cmdedit/ui/CommandParamDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <algorithm>
#include <tuple>

#include "cmdedit/DialogueTools.h"
#include "cmdedit/ui/CoordinatePicker.h"
#include "core/ui/Controls.h"
#include "core/ui/SpinControl.h"
#include "core/ui/WidgetPolicy.h"
#include "text/ui/BoxText.h"

namespace zarq {
namespace {

using C = ParamControl;

QString Name(ParamControl control) { return U(ParamControlName(control)); }
// Labels hold CR LF where their caption breaks.
QString Caption(const char* utf8) { return U(utf8 ? utf8 : "").replace("\r\n", "\n"); }

constexpr int kMargin = 12;
constexpr int kGap = 8;
constexpr int kRowGap = 6;
constexpr int kRowHeight = 24;
constexpr int kEditWidth = 96;
constexpr int kAdjusterWidth = 18;
constexpr int kComboWidth = 280;
constexpr int kButtonWidth = 72;

// Group sizes are fixed and must hold the child positions set in the Build functions; in the
// dialogue group, for example, the last row ends at 306 + 24 = 330 of 340 pixels.
const QSize kCoordinateGroup{336, 56};
const QSize kZhkGroup{336, 56};
const QSize kReinforcementGroup{336, 136};
const QSize kDialogueGroup{432, 340};

// The first four boxes sit directly on the dialog and are built by index in BuildControls; the
// last two belong to the coordinate group.
constexpr C kEdits[] = {C::Edit1, C::Edit2, C::Edit3, C::Edit4, C::Edit5, C::Edit6};
constexpr C kCombos[] = {C::Combo1,      C::Combo2,       C::Combo3,      C::Combo4,
                         C::ZhkCombo,    C::PilotCombo,   C::RobotCombo,  C::LevelCombo,
                         C::ActionCombo, C::SegmentCombo, C::NumberCombo, C::PortraitCombo};
constexpr C kBoxes[] = {C::Radio1, C::Radio2, C::Radio3, C::Radio4, C::Check1, C::Check2, C::Check3, C::Check4};

}  // namespace

CommandParamDialog::CommandParamDialog(AppState& state, int stage, std::optional<ByteSet> existing, QWidget* parent)
    : QDialog(parent), state_(state), stage_(stage), existing_(std::move(existing)) {
  setObjectName(U("CommandParamDialog"));
  setWindowTitle(U(" "));
  setModal(true);
  // Must come before CommandParamDialogCreate, whose layout looks widgets up with `controls_.at`
  // and would throw on a missing one.
  BuildControls();
  CommandParamDialogCreate();
}

// Controls

QWidget* CommandParamDialog::Add(QWidget* widget, ParamControl control) {
  widget->setObjectName(Name(control));
  controls_[control] = widget;
  return widget;
}

QLineEdit* CommandParamDialog::AddEdit(QWidget* parent, ParamControl control, int number) {
  auto* edit = new QLineEdit(U("0"), parent);
  Add(edit, control);
  edit->resize(kEditWidth, kRowHeight);
  auto* adjuster = new SpinControl(parent);
  adjuster->setObjectName(U("调节器") + QString::number(number));
  adjuster->resize(kAdjusterWidth, kRowHeight);
  adjusters_[control] = adjuster;
  // The validator is a child of the box because SetEditLimits finds it there, so it must exist
  // before the next call.
  edit->setValidator(new QRegularExpressionValidator(edit));
  // Starts with the default limits, so `limits_` has an entry before a text change or a step can
  // ask for it.
  SetEditLimits(control, ParamEdit{});
  connect(edit, &QLineEdit::textChanged, this, [this, control] { EditChanged(control); });
  connect(adjuster, &SpinControl::Stepped, this, [this, control](int delta) { Adjust(control, delta); });
  return edit;
}

QComboBox* CommandParamDialog::AddCombo(QWidget* parent, ParamControl control, QRect geometry) {
  auto* combo = new QComboBox(parent);
  Add(combo, control);
  combo->setGeometry(geometry);
  combo->setMaxVisibleItems(20);
  return combo;
}

void CommandParamDialog::BuildControls() {
  for (C label : {C::Label1, C::Label2, C::Label3, C::Label4}) Add(new QLabel(this), label);
  for (int i = 0; i < 4; ++i) AddEdit(this, kEdits[i], i + 1);
  for (C combo : {C::Combo1, C::Combo2, C::Combo3, C::Combo4}) AddCombo(this, combo, {0, 0, kComboWidth, kRowHeight});
  for (C radio : {C::Radio1, C::Radio2, C::Radio3, C::Radio4}) Add(new QRadioButton(this), radio);
  for (C check : {C::Check1, C::Check2, C::Check3, C::Check4}) Add(new QCheckBox(this), check);
  BuildCoordinateGroup();
  BuildZhkGroup();
  BuildReinforcementGroup();
  BuildDialogueGroup();

  // A second coordinate button stands in the window definition, never shown.
  auto* unused = new QPushButton(U("选择坐标"), this);
  unused->setObjectName(U("按钮4"));
  unused->hide();

  ok_ = new QPushButton(U("确定"), this);
  ok_->setObjectName(U("按钮_确定"));
  connect(ok_, &QPushButton::clicked, this, &CommandParamDialog::CommandParamDialogOk);
  cancel_ = new QPushButton(U("取消"), this);
  cancel_->setObjectName(U("按钮_取消"));
  connect(cancel_, &QPushButton::clicked, this, &CommandParamDialog::CommandParamDialogCancel);

  // Until a page shows them, the general controls and the groups are hidden;
  // the controls inside a group show with it.
  for (auto& [control, widget] : controls_)
    if (widget->parentWidget() == this) widget->hide();
  // Adjusters are not in `controls_`, so they need their own pass; the two of the coordinate group
  // have the group as parent and are left to show with it.
  for (auto& [control, adjuster] : adjusters_)
    if (adjuster->parentWidget() == this) adjuster->hide();
}

void CommandParamDialog::BuildCoordinateGroup() {
  auto* group = new QGroupBox(U("坐标"), this);
  Add(group, C::CoordGroup);
  group->resize(kCoordinateGroup);
  int x = 8;
  // Each pass fills one 124-pixel column. For X, the label starts at 8, the box at 56 and the
  // adjuster at 104, ending at 122; Y starts at 132 and the button at 256.
  for (auto [label, edit, number] : {std::tuple{"标签5", C::Edit5, 5}, std::tuple{"标签6", C::Edit6, 6}}) {
    auto* caption = new QLabel(U(number == 5 ? "坐标X：" : "坐标Y："), group);
    caption->setObjectName(U(label));
    caption->setGeometry(x, 22, 48, kRowHeight);
    QLineEdit* box = AddEdit(group, edit, number);
    // Replaces the wider default size AddEdit gave the box.
    box->setGeometry(x + 48, 22, 48, kRowHeight);
    adjusters_[edit]->move(x + 96, 22);
    x += 124;
  }
  auto* pick = AddButton(group, "按钮_坐标", "选择坐标", {x, 22, 80, kRowHeight});
  connect(pick, &QPushButton::clicked, this, &CommandParamDialog::PickCoordinate);
}

void CommandParamDialog::BuildZhkGroup() {
  auto* group = new QGroupBox(this);
  Add(group, C::ZhkGroup);
  group->resize(kZhkGroup);
  auto* label = new QLabel(group);
  // Registered, unlike the other labels inside groups, so that a page can set its caption.
  Add(label, C::ZhkLabel);
  label->setGeometry(8, 22, 80, kRowHeight);
  AddCombo(group, C::ZhkCombo, {92, 22, 236, kRowHeight});
}

void CommandParamDialog::BuildReinforcementGroup() {
  auto* group = new QGroupBox(U("增援信息"), this);
  Add(group, C::ReinforceGroup);
  group->resize(kReinforcementGroup);
  const std::tuple<const char*, const char*, C> rows[] = {
      {"标签_机师", "机师：", C::PilotCombo},
      {"标签_机师1", "机体：", C::RobotCombo},
      {"标签_机师2", "等级：", C::LevelCombo},
      {"标签_机师3", "行动：", C::ActionCombo},
  };
  // Rows start at 22, 50, 78 and 106, so the last ends at 130, inside the group's height of 136.
  int y = 22;
  for (const auto& [name, caption, combo] : rows) {
    auto* label = new QLabel(U(caption), group);
    label->setObjectName(U(name));
    label->setGeometry(8, y, 48, kRowHeight);
    AddCombo(group, combo, {60, y, 268, kRowHeight});
    y += 28;
  }
}

void CommandParamDialog::BuildDialogueGroup() {
  auto* group = new QGroupBox(U("对话段"), this);
  Add(group, C::DialogueGroup);
  group->resize(kDialogueGroup);
  QComboBox* segment = AddCombo(group, C::SegmentCombo, {8, 22, 64, kRowHeight});
  QComboBox* number = AddCombo(group, C::NumberCombo, {80, 22, 344, kRowHeight});
  dialogueText_ = AddTextBox(group, "编辑框_对话内容", {8, 52, 416, 140});
  auto* hint = Place(new QLabel(Caption(kDialogueMarkupHint), group), "标签7", {8, 196, 416, 106});
  hint->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  AddCombo(group, C::PortraitCombo, {8, 306, 320, kRowHeight});
  auto* copy = AddButton(group, "按钮1", "复制名称", {336, 306, 88, kRowHeight});

  connect(segment, &QComboBox::currentIndexChanged, this, &CommandParamDialog::SegmentChosen);
  connect(number, &QComboBox::currentIndexChanged, this, &CommandParamDialog::ShowDialogueText);
  connect(dialogueText_, &QPlainTextEdit::textChanged, this, &CommandParamDialog::DialogueTextEdited);
  connect(copy, &QPushButton::clicked, this, &CommandParamDialog::CopyName);
}

// Opening

void CommandParamDialog::CommandParamDialogCreate() {
  // The opcode is the first byte of an existing command; an empty one gives -1 and so no page. For
  // a new command the opener has already set the field.
  if (existing_) state_.EditedOpcode = existing_->empty() ? -1 : (*existing_)[0];
  // The range is checked before narrowing to a byte, since 256 would otherwise become 0 and look
  // up the page of opcode 00.
  page_ = state_.EditedOpcode >= 0 && state_.EditedOpcode <= 0xFF
              ? ParamPageFor(static_cast<std::uint8_t>(state_.EditedOpcode))
              : nullptr;
  // Taken before the user can type, because edits change the stored texts directly and 取消 needs
  // the earlier ones.
  if (page_ && page_->DialogueTools()) TakeDialogueBackup(state_);
  if (page_) setWindowTitle(U(page_->caption));
  LayOut();
  if (!page_) return;
  // Lists come before the field values, as an index can only be selected once its item exists.
  FillLists();
  ShowFields(existing_ ? DecodeParamCommand(state_, *page_, *existing_) : DefaultParamFields(state_, *page_, false));
}

// Places controls left to right in rows, with `x` as the right edge reached so far. A 120-pixel
// label at 12 and a box on the same row give a box from 140 to 236 and its adjuster up to 254.
// With a row bottom of 36, the next row starts at 42. Without a page only the two buttons are
// placed.
void CommandParamDialog::LayOut() {
  int x = kMargin, rowTop = kMargin, rowBottom = kMargin, right = kMargin;
  bool first = true;
  const std::vector<ParamShown> nothing;
  for (const ParamShown& shown : page_ ? page_->shown : nothing) {
    QWidget* w = controls_.at(shown.control);
    if (auto* label = qobject_cast<QLabel*>(w)) label->setText(Caption(shown.text));
    if (auto* box = qobject_cast<QAbstractButton*>(w)) box->setText(Caption(shown.text));
    // A page without a caption for the group leaves the title given when it was built.
    if (auto* group = qobject_cast<QGroupBox*>(w); group && shown.text) group->setTitle(Caption(shown.text));
    if (IsParamEdit(shown.control)) SetEditLimits(shown.control, shown.edit);
    // Captions and limits are already applied here; position and visibility come from the group.
    if (w->parentWidget() != this) continue;  // inside a group

    QSize size = w->size();
    if (qobject_cast<QLabel*>(w)) {
      // The measured size counts line breaks, so a caption of several lines gets a taller label.
      // The minimum width of 120 lines up the controls that follow short captions.
      const QSize text = QFontMetrics(w->font()).size(0, Caption(shown.text));
      size = {std::max(text.width() + 4, 120), std::max(text.height() + 4, kRowHeight)};
    } else if (qobject_cast<QAbstractButton*>(w)) {
      size = {QFontMetrics(w->font()).horizontalAdvance(Caption(shown.text)) + 32, kRowHeight};
    }
    // An adjuster adds to the row's width only when the page wants one; otherwise it stays hidden.
    const bool adjuster = IsParamEdit(shown.control) && shown.edit.adjusterMax != kNoAdjuster;
    const int width = size.width() + (adjuster ? kAdjusterWidth : 0);
    if (shown.sameRow && !first) {
      x += kGap;
    } else {
      x = kMargin;
      rowTop = first ? kMargin : rowBottom + kRowGap;
    }
    w->setGeometry(x, rowTop, size.width(), size.height());
    w->show();
    if (adjuster) {
      adjusters_.at(shown.control)->move(x + size.width(), rowTop);
      adjusters_.at(shown.control)->show();
    }
    x += width;
    right = std::max(right, x);
    // The tallest control decides where the next row begins, so a group beside a lower control is
    // not overlapped.
    rowBottom = std::max(rowBottom, rowTop + size.height());
    first = false;
  }
  const int buttons = first ? kMargin : rowBottom + 2 * kRowGap;
  ok_->setGeometry(kMargin, buttons, kButtonWidth, kRowHeight);
  cancel_->setGeometry(kMargin + kButtonWidth + kGap, buttons, kButtonWidth, kRowHeight);
  // Narrow pages still get room for both buttons.
  right = std::max(right, kMargin + 2 * kButtonWidth + kGap);
  setFixedSize(right + kMargin, buttons + kRowHeight + kMargin);
}

// Applies a page's limits to the box and keeps them for EditChanged and Adjust. A maximum length
// of 0 becomes 32767, the usual limit of a QLineEdit; boxes that are not byte inputs also accept a
// leading sign.
void CommandParamDialog::SetEditLimits(ParamControl control, const ParamEdit& edit) {
  auto* box = static_cast<QLineEdit*>(controls_.at(control));
  limits_[control] = edit;
  box->setMaxLength(edit.maxLength > 0 ? edit.maxLength : 32767);
  box->findChild<QRegularExpressionValidator*>()->setRegularExpression(
      QRegularExpression(edit.byteInput ? "[0-9]*" : "[-+]?[0-9]*"));
}

void CommandParamDialog::FillLists() {
  for (const ParamShown& shown : page_->shown) {
    if (!IsParamCombo(shown.control)) continue;
    auto* combo = static_cast<QComboBox*>(controls_.at(shown.control));
    // The list can differ between a new and an existing command, so the same index may show
    // another text.
    const std::vector<ParamListItem> items = ParamListItems(state_, shown.ListFor(existing_.has_value()));
    QStringList texts;
    for (const ParamListItem& item : items) texts << FromGbk(item.text);
    SetItemsQuietly(combo, texts);
    for (int i = 0; i < static_cast<int>(items.size()); ++i)
      combo->setItemData(i, items[static_cast<std::size_t>(i)].value);
  }
}

void CommandParamDialog::ShowFields(const ParamFields& fields) {
  // A box the fields do not mention keeps its present text, "0" from construction.
  for (C edit : kEdits)
    if (auto it = fields.texts.find(edit); it != fields.texts.end())
      SetEditText(static_cast<QLineEdit*>(controls_.at(edit)), QString::fromStdString(it->second));
  // The number list is left out because its items depend on the segment selected in this loop; it
  // is filled and selected further down.
  for (C combo : kCombos)
    if (combo != C::NumberCombo)
      SelectIndexQuietly(static_cast<QComboBox*>(controls_.at(combo)), fields.Selected(combo));
  // A radio button is cleared by checking another of its group.
  for (C box : kBoxes)
    if (fields.Checked(box) || IsParamCheck(box))
      static_cast<QAbstractButton*>(controls_.at(box))->setChecked(fields.Checked(box));
  if (page_->DialogueTools()) {
    FillDialogueNumbers();
    SelectIndexQuietly(static_cast<QComboBox*>(controls_.at(C::NumberCombo)), fields.Selected(C::NumberCombo));
    // Called directly so that the box shows the selected dialogue without relying on a signal from
    // the selection above.
    ShowDialogueText();
  }
}

// Reads hidden controls too; the page passed to the encoder decides which of them matter. A list
// without a selection is recorded as -1.
ParamFields CommandParamDialog::ReadFields() const {
  ParamFields fields;
  for (C edit : kEdits) fields.texts[edit] = static_cast<QLineEdit*>(controls_.at(edit))->text().toStdString();
  for (C combo : kCombos) fields.selected[combo] = static_cast<QComboBox*>(controls_.at(combo))->currentIndex();
  for (C box : kBoxes)
    if (static_cast<QAbstractButton*>(controls_.at(box))->isChecked()) fields.checked.insert(box);
  return fields;
}

// Edit boxes

void CommandParamDialog::EditChanged(ParamControl control) {
  auto* box = static_cast<QLineEdit*>(controls_.at(control));
  // Typing 300 becomes 255. Setting the text triggers this method again, and it stops there
  // because 255 is not above the limit. An empty box counts as 0 and stays empty.
  if (limits_[control].byteInput && box->text().toInt() > 255) box->setText(U("255"));
}

void CommandParamDialog::Adjust(ParamControl control, int delta) {
  auto* box = static_cast<QLineEdit*>(controls_.at(control));
  // An empty box counts as 0, and results stay between 0 and the page's limit: 254 plus 5 gives
  // 255 when the limit is 255. The inner `max` keeps the upper bound from falling below 0 when the
  // limit is kNoAdjuster (-1), which `clamp` does not allow.
  const int value = std::clamp(box->text().toInt() + delta, 0, std::max(limits_[control].adjusterMax, 0));
  SetEditText(box, QString::number(value));
}

void CommandParamDialog::PickCoordinate() {
  const ByteSet cell = PickMapCoordinate(state_, stage_, this);
  // Fewer than two bytes means no cell to take over, so both boxes keep their values.
  if (cell.size() < 2) return;
  SetEditText(static_cast<QLineEdit*>(controls_.at(C::Edit5)), QString::number(cell[0]));
  SetEditText(static_cast<QLineEdit*>(controls_.at(C::Edit6)), QString::number(cell[1]));
}

// Dialogue tools

void CommandParamDialog::FillDialogueNumbers() {
  const int segment = static_cast<QComboBox*>(controls_.at(C::SegmentCombo))->currentIndex();
  QStringList items;
  for (const GbkText& item : FillDialogueNumberList(state_, segment)) items << OneLineText(ToBoxText(item));
  auto* number = static_cast<QComboBox*>(controls_.at(C::NumberCombo));
  SetItemsQuietly(number, items);
  // Falls back to the first dialogue of the segment, or to no selection when there is none;
  // ShowFields then replaces it with the command's own number.
  SelectIndexQuietly(number, items.isEmpty() ? -1 : 0);
}

void CommandParamDialog::ShowDialogueText() {
  const int number = static_cast<QComboBox*>(controls_.at(C::NumberCombo))->currentIndex();
  const std::optional<GbkText> text = number >= 0 ? PreviewText(state_, number) : std::nullopt;
  // Without a chosen dialogue there is nothing to edit.
  dialogueText_->setReadOnly(!text);
  // Setting the text fires textChanged at once, which leads to DialogueTextEdited. Without the
  // flag, merely showing a dialogue would store it as an edit.
  state_.DialoguePreviewBusy = 1;
  dialogueText_->setPlainText(ToBoxText(text.value_or(GbkText())));
  state_.DialoguePreviewBusy = 0;
}

void CommandParamDialog::SegmentChosen() {
  // The new list must be in place first, since the text shown is that of its current index.
  FillDialogueNumbers();
  ShowDialogueText();
}

// Runs on each change of the text box and stores the text at once, without waiting for 确定.
void CommandParamDialog::DialogueTextEdited() {
  if (state_.DialoguePreviewBusy == 1) return;
  const int segment = static_cast<QComboBox*>(controls_.at(C::SegmentCombo))->currentIndex();
  auto* number = static_cast<QComboBox*>(controls_.at(C::NumberCombo));
  // A character GBK has no code for is never stored in its place.
  const std::optional<GbkText> text = FromBoxText(dialogueText_->toPlainText());
  // The text stored last stays until the whole box can be converted again.
  if (!text) return;
  const std::optional<GbkText> item = StoreDialogueText(state_, segment, number->currentIndex(), *text);
  // Keeps the list entry in step with the edited text; when the store returns nothing, the entry
  // stays as it was.
  if (item) number->setItemText(number->currentIndex(), OneLineText(ToBoxText(*item)));
}

void CommandParamDialog::CopyName() {
  CopyNameTag(state_, static_cast<QComboBox*>(controls_.at(C::PortraitCombo))->currentIndex());
}

// Closing

void CommandParamDialog::CommandParamDialogOk() {
  // Without a page there is nothing to encode, so 确定 closes the dialog like a cancel.
  if (!page_) {
    reject();
    return;
  }
  // The encoder also gets the bytes of the command being edited, or an empty set for a new one.
  // Dialogue edits need no step here, as they are already in the state.
  command_ = EncodeParamCommand(*page_, ReadFields(), existing_.value_or(ByteSet{}));
  accept();
}

void CommandParamDialog::CommandParamDialogCancel() {
  // The opcodes accepted here must match the pages for which opening took a backup; otherwise
  // texts would be restored from a backup this dialog did not take.
  if (OpcodeUsesDialogueTools(state_.EditedOpcode)) RestoreDialogueBackup(state_);
  reject();
}

// Esc is 取消 and puts the dialogue texts back; only the close box keeps them.
void CommandParamDialog::keyPressEvent(QKeyEvent* event) {
  // QDialog answers Esc with a plain reject(), which would skip the restore, so the key is caught
  // before the base class sees it.
  if (event->matches(QKeySequence::Cancel)) {
    CommandParamDialogCancel();
    return;
  }
  QDialog::keyPressEvent(event);
}

std::optional<ByteSet> EditCommand(AppState& state, int stage, const ByteSet& line, QWidget* parent) {
  // An empty line or an opcode without a page never opens the dialog. The caller gets the same
  // empty result as after a cancel, so it means "leave the line unchanged".
  if (line.empty() || !ParamPageFor(line[0])) return std::nullopt;
  CommandParamDialog dialog(state, stage, line, parent);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return dialog.Command();
}

}  // namespace zarq
