// The picture controls of the robot and person pages: the colour labels, the
// graphics-bank combos, the buttons that open 机体拼图 and 碎片拼图, the BMP
// uploads and the export items of the record-list menus.
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <functional>

#include "core/HexText.h"
#include "core/NesColours.h"
#include "core/ui/PalettePicker.h"
#include "database/PictureFields.h"
#include "database/ui/DatabaseControls.h"
#include "database/ui/DatabaseWindow.h"
#include "graphics/ui/FragmentWindow.h"
#include "graphics/ui/PictureExportMenus.h"
#include "graphics/ui/PictureUploads.h"
#include "graphics/ui/RobotSpriteWindow.h"
#include "platform/Platform.h"

namespace zarq {

using dbui::AddLabel;
using dbui::U;

namespace {

// Runs `pressed` on a left button press on the watched label.
class LeftPress : public QObject {
 public:
  // A QLabel has no clicked signal, so presses are caught with an event filter. The label is also
  // the parent and deletes the filter with itself, which is why the callers create one with new
  // and keep no pointer.
  LeftPress(QLabel* label, std::function<void()> pressed) : QObject(label), pressed_(std::move(pressed)) {
    label->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    // Returning false passes the event on to the label; a handled left press returns true and goes
    // no further.
    if (event->type() != QEvent::MouseButtonPress) return false;
    if (static_cast<QMouseEvent*>(event)->button() != Qt::LeftButton) return false;
    pressed_();
    return true;
  }

 private:
  std::function<void()> pressed_;
};

QPushButton* AddButton(QWidget* parent, const char* name, const char* caption, const QRect& geometry) {
  return dbui::Named(new QPushButton(U(caption), parent), name, geometry);
}

// Shows a picked colour in its label and its edit box.
void ShowColour(QLabel* label, QLineEdit* edit, std::uint8_t code) {
  // The same hex digits give both the colour of the label and the text of the edit box, so the two
  // cannot disagree.
  const std::string digits = ToHexText(code);
  dbui::SetLabelColour(label, NesColourToRgb(digits));
  SetEditText(edit, QString::fromStdString(digits));
}

}  // namespace

// Expects the colour labels and the address combos to exist already, since it puts filters on the
// former and connects the latter.
void DatabaseWindow::BuildRobotPictureButtons(QGroupBox* group) {
  for (int k = 0; k < 6; ++k) new LeftPress(robotColourLabels_[k], [this, k] { RobotColourPressed(k); });
  // The first argument tells the shared handler which of the two address bytes to store, 1 or 2.
  connect(pictureAddress1_, &QComboBox::currentIndexChanged, this, [this](int i) { PictureAddressChanged(1, i); });
  connect(pictureAddress2_, &QComboBox::currentIndexChanged, this, [this](int i) { PictureAddressChanged(2, i); });
  connect(fragmentAddress_, &QComboBox::currentIndexChanged, this, &DatabaseWindow::FragmentAddressChanged);

  connect(AddButton(group, "按钮3", "机体拼图", {624, 20, 136, 28}), &QPushButton::clicked, this,
          &DatabaseWindow::OpenRobotSprite);
  connect(AddButton(group, "按钮4", "碎片拼图", {624, 52, 136, 28}), &QPushButton::clicked, this,
          &DatabaseWindow::OpenFragments);

  AddLabel(group, "标签_偏移", "导图偏移：", {624, 94, 72, 20});
  // The offset is kept as text and handed over unparsed when uploading, so this class does not
  // check it.
  robotUploadOffset_ = dbui::Named(new QLineEdit(U("0"), group), "编辑框_偏移", {696, 92, 64, 24});
  robotUploadCompressed_ = dbui::Named(new QCheckBox(U("压缩上传"), group), "选择框_压缩j", {624, 120, 136, 20});
  connect(AddButton(group, "按钮2", "上传机体", {624, 144, 136, 28}), &QPushButton::clicked, this,
          &DatabaseWindow::UploadRobot);

  AddLabel(group, "标签_偏移1", "导图偏移：", {624, 186, 72, 20});
  fragmentUploadOffset_ = dbui::Named(new QLineEdit(U("0"), group), "编辑框_偏移1", {696, 184, 64, 24});
  fragmentUploadCompressed_ = dbui::Named(new QCheckBox(U("压缩上传"), group), "选择框_压缩s", {624, 212, 136, 20});
  connect(AddButton(group, "按钮6", "上传碎片", {624, 236, 136, 28}), &QPushButton::clicked, this,
          &DatabaseWindow::UploadFragments);

  connect(AddButton(group, "按钮19", "上传图标", {552, 236, 64, 28}), &QPushButton::clicked, this,
          &DatabaseWindow::UploadIcon);
}

void DatabaseWindow::BuildPortraitButtons(QGroupBox* group) {
  for (int k = 0; k < 3; ++k) new LeftPress(portraitColourLabels_[k], [this, k] { PortraitColourPressed(k); });
  connect(frontBank_, &QComboBox::currentIndexChanged, this, [this](int i) { PortraitBankChanged(true, i); });
  connect(backBank_, &QComboBox::currentIndexChanged, this, [this](int i) { PortraitBankChanged(false, i); });
  // The lambdas take no index because PortraitAddressChanged reads the combo itself;
  // PortraitBankChanged calls it as well and has no address index to give.
  connect(frontAddress_, &QComboBox::currentIndexChanged, this, [this] { PortraitAddressChanged(true); });
  connect(backAddress_, &QComboBox::currentIndexChanged, this, [this] { PortraitAddressChanged(false); });

  connect(AddButton(group, "按钮10", "正面上传", {8, 296, 112, 28}), &QPushButton::clicked, this,
          [this] { UploadPortraitSide(true); });
  connect(AddButton(group, "按钮11", "背景上传", {128, 296, 112, 28}), &QPushButton::clicked, this,
          [this] { UploadPortraitSide(false); });
}

void DatabaseWindow::RobotColourPressed(int k) {
  RobotRecord* r = SelectedRobot();
  if (!r) return;
  const std::optional<std::uint8_t> code = PickedColourByte(PickPaletteColour(state_, this));
  // No byte comes back when no colour was picked; the record, label and edit box then stay as they
  // are.
  if (!code) return;
  ShowColour(robotColourLabels_[k], robotColourEdits_[k], *code);
  // RobotColour gives access to the k-th colour in the record itself, so the assignment changes
  // the robot, and the redraw has to come after it.
  RobotColour(r->Picture, k) = *code;
  DrawRobotPicture();
}

void DatabaseWindow::PortraitColourPressed(int k) {
  PersonRecord* p = SelectedPerson();
  if (!p) return;
  const std::optional<std::uint8_t> code = PickedColourByte(PickPaletteColour(state_, this));
  if (!code) return;
  // The colour is stored before the redraw, which takes its colours from the record.
  PortraitColour(p->Portrait, k) = *code;
  ShowColour(portraitColourLabels_[k], portraitColourEdits_[k], *code);
  DrawPersonPortrait();
}

void DatabaseWindow::PictureAddressChanged(int which, int index) {
  RobotRecord* r = SelectedRobot();
  // An index of -1 means the combo has no choice, as when it is emptied. Casting it to a byte
  // would store 255.
  if (!r || index < 0) return;
  (which == 1 ? r->Picture.PictureAddress1 : r->Picture.PictureAddress2) = static_cast<std::uint8_t>(index);
  DrawRobotPicture();
}

void DatabaseWindow::FragmentAddressChanged(int index) {
  RobotRecord* r = SelectedRobot();
  if (!r || index < 0) return;
  // Banks that cannot hold fragments are refused before anything is stored; the message asks for
  // an even-numbered bank.
  if (!IsFragmentBank(index)) {
    platform::Current().MessageBox("请选择双数图库！", "信息：");
    // The combo shows the bank the record keeps.
    SelectIndexQuietly(fragmentAddress_, r->Picture.FragmentAddress);
    return;
  }
  r->Picture.FragmentAddress = static_cast<std::uint8_t>(index);
  DrawRobotPicture();
}

void DatabaseWindow::PortraitBankChanged(bool front, int index) {
  PersonRecord* p = SelectedPerson();
  if (!p || index < 0) return;
  (front ? p->Portrait.FrontBank : p->Portrait.BackBank) = static_cast<std::uint8_t>(index);
  // The address is worked out again after each bank change because FrontAddressFor depends on the
  // bank: the same front portrait can need another address byte in another bank. This call also
  // redraws.
  PortraitAddressChanged(front);
}

void DatabaseWindow::PortraitAddressChanged(bool front) {
  PersonRecord* p = SelectedPerson();
  if (!p) return;
  QComboBox* address = front ? frontAddress_ : backAddress_;
  // Without a chosen portrait the stored address stays as it is.
  if (address->currentIndex() >= 0) {
    // The data of an item is 0x80 plus 16 for each portrait before it, so the third item gives
    // 0xA0. It is not yet the stored byte: the functions below turn it into that, for the front
    // with the help of the bank index.
    const int value = address->currentData().toInt();
    if (front) p->Portrait.FrontAddress = FrontAddressFor(value, frontBank_->currentIndex());
    else p->Portrait.BackAddress = BackAddressFor(value);
  }
  DrawPersonPortrait();
}

// The assembly windows store their choices into the record on 确定; the
// combos then follow the record and the picture is drawn again.
void DatabaseWindow::OpenRobotSprite() {
  const RobotRecord* r = SelectedRobot();
  // When the window reports false nothing is refreshed, so the combos and the picture stay as they
  // were.
  if (!r || !OpenRobotSpriteWindow(state_, robotList_->currentRow() + 1, this)) return;
  // The kind is selected without signals, so its handler is called by hand on the next line. It
  // runs before the address handlers, which read their combos afterwards and redraw the picture.
  SelectIndexQuietly(pictureKind_, r->Picture.Kind);
  RobotPictureKindChanged(pictureKind_->currentIndex());
  PictureAddressChanged(1, pictureAddress1_->currentIndex());
  PictureAddressChanged(2, pictureAddress2_->currentIndex());
}

void DatabaseWindow::OpenFragments() {
  const RobotRecord* r = SelectedRobot();
  if (!r || !OpenFragmentWindow(state_, robotList_->currentRow() + 1, this)) return;
  SelectIndexQuietly(pictureKind_, r->Picture.Kind);
  RobotPictureKindChanged(pictureKind_->currentIndex());
  // Goes through the same bank check as a choice made by hand, and redraws once the bank is
  // accepted.
  FragmentAddressChanged(fragmentAddress_->currentIndex());
}

void DatabaseWindow::UploadRobot() {
  // The controls are read at the moment of the click and passed on as a plain struct, so the
  // upload code needs no access to the widgets. A combo without a choice is passed on as -1.
  RobotUploadControls controls;
  controls.kind = pictureKind_->currentIndex();
  controls.bank1 = pictureAddress1_->currentIndex();
  controls.bank2 = pictureAddress2_->currentIndex();
  controls.offsetText = robotUploadOffset_->text().toStdString();
  controls.compressed = robotUploadCompressed_->isChecked();
  // The picture is drawn again just when the upload reports success.
  if (UploadRobotPicture(state_, robotList_->currentRow() + 1, controls)) DrawRobotPicture();
}

void DatabaseWindow::UploadFragments() {
  FragmentUploadControls controls;
  controls.kind = pictureKind_->currentIndex();
  controls.fragmentBank = fragmentAddress_->currentIndex();
  controls.offsetText = fragmentUploadOffset_->text().toStdString();
  controls.compressed = fragmentUploadCompressed_->isChecked();
  // Fragments are part of the robot picture, so a successful upload redraws that picture.
  if (UploadFragmentPicture(state_, robotList_->currentRow() + 1, controls)) DrawRobotPicture();
}

void DatabaseWindow::UploadIcon() {
  // An icon upload refills the robot's fields instead of calling DrawRobotPicture directly.
  if (UploadRobotIcon(state_, robotList_->currentRow() + 1)) FillRobotFields();
}

void DatabaseWindow::UploadPortraitSide(bool front) {
  QComboBox* bank = front ? frontBank_ : backBank_;
  QComboBox* address = front ? frontAddress_ : backAddress_;
  // Bank and address index together say where the upload goes, so both must be chosen; -1 would
  // name no place.
  if (!SelectedPerson() || bank->currentIndex() < 0 || address->currentIndex() < 0) return;
  if (UploadPortrait(state_, bank->currentIndex(), address->currentIndex())) DrawPersonPortrait();
}

// Passes the record number counted from 1; with no row selected it is -1 + 1 = 0.
void DatabaseWindow::ExportSelectedRobot() { ExportSelectedRobotImages(state_, robotList_->currentRow() + 1); }

void DatabaseWindow::ExportSelectedPerson() { ExportSelectedPortraits(state_, personList_->currentRow() + 1); }

}  // namespace zarq
