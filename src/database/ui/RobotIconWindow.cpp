/*
 * Lets the user choose a stage and one of its map icons for a robot, with that stage's icons shown
 * as a numbered preview. The constructor builds the controls, fills them from the record and draws
 * the preview; a new stage choice draws it again. The record is written only by IconSettingsOk,
 * through the combos' indexes.
 */
#include "database/ui/RobotIconWindow.h"

#include "core/ListText.h"
#include "core/ui/Controls.h"
#include "core/ui/ObjectCanvas.h"
#include "database/RobotIconChoice.h"

namespace zarq {

namespace {

constexpr int kIconPixels = 32;
// Rows lie 52 pixels apart: 16 for the numbers above the icons, 32 for the icons and a gap of 4.
constexpr int kRowTop[3] = {88, 140, 192};

}  // namespace

RobotIconWindow::RobotIconWindow(AppState& state, int robot, int pictureKind, QWidget* parent)
    : QDialog(parent), state_(state), robot_(robot), pictureKind_(pictureKind) {
  setObjectName(U("机体图标设置"));
  setWindowTitle(U("机体图标设置"));
  setModal(true);
  setFixedSize(528, 268);
  BuildControls();
  IconSettingsCreate();
}

void RobotIconWindow::BuildControls() {
  QGroupBox* group = AddGroup(this, "分组框1", "图标选择", {8, 8, 512, 56});
  AddLabel(group, "标签1", "机体出现关卡：", {8, 22, 96, 24});
  stage_ = AddCombo(group, "组合框_机体关卡", {104, 22, 176, 24}, kLongDropDown);
  AddLabel(group, "标签2", "图标编号：", {288, 22, 72, 24});
  icon_ = AddCombo(group, "组合框_图标编号", {360, 22, 144, 24}, kLongDropDown);
  connect(stage_, &QComboBox::currentIndexChanged, this, &RobotIconWindow::IconPreview);

  // One template serves all the previewed icons: its picture is replaced before each copy is put
  // on a row.
  iconObject_ = new CanvasTemplate(U("动画物体1"), {kIconPixels, kIconPixels}, 1, this);
  for (int c = 0; c < 3; ++c) {
    // The numbers of the row's 16 icons above it.
    for (int j = 0; j < kIconsPerRow; ++j) {
      const int n = kIconsPerRow * c + j + 1;
      const std::string name = "标签_图标" + EvenDigits(n);
      QLabel* number =
          AddLabel(this, name.c_str(), EvenDigits(n).c_str(), {8 + kIconPixels * j, kRowTop[c] - 16, kIconPixels, 16});
      number->setAlignment(Qt::AlignCenter);
    }
    const std::string name = "动画框" + std::to_string(c + 1);
    rows_[static_cast<std::size_t>(c)] = Place(new ObjectCanvas(this), name.c_str(), {8, kRowTop[c], 512, kIconPixels});
    rows_[static_cast<std::size_t>(c)]->SetCanvasSize({512, kIconPixels});
  }

  connect(AddButton(this, "按钮7", "确定", {368, 236, 72, 24}), &QPushButton::clicked, this,
          &RobotIconWindow::IconSettingsOk);
  connect(AddButton(this, "按钮8", "取消", {448, 236, 72, 24}), &QPushButton::clicked, this, &QDialog::reject);
}

void RobotIconWindow::IconSettingsCreate() {
  // Filled and selected quietly, so the preview is drawn once, by the call at the end, and not for
  // each step on the way.
  SetItemsQuietly(stage_, OneLineItems(IconStageItems(state_.Stages.size(), state_.StageTitles)));
  SetItemsQuietly(icon_, OneLineItems(IconNumberItems()));
  if (state_.Robots.has(robot_)) {
    const RobotRecord& robot = state_.Robots[robot_];
    SelectIndexQuietly(stage_, IconStageItem(robot, state_.Stages.size()));
    SelectIndexQuietly(icon_, IconNumberItem(robot));
  }
  IconPreview();
}

void RobotIconWindow::IconPreview() {
  for (ObjectCanvas* row : rows_) row->RemoveAll();
  // Item 0 is stage 1. With nothing chosen this gives 0, and the rows stay empty as cleared above.
  const int s = stage_->currentIndex() + 1;
  if (!state_.Stages.has(s)) return;
  const StageRecord& stage = state_.Stages[s];
  const std::array<int, 3> colours = IconPreviewColours(pictureKind_);
  for (int j = 0; j < kIconsPerRow; ++j)
    for (int c = 1; c <= kStageIconRows; ++c) {
      // Block rows count from 1 and icons from 0: with 16 icons to a row, c = 2 and j = 3 is drawn
      // on the second canvas at x 96 under number 20. `rows_` has three canvases, so
      // kStageIconRows must not exceed that.
      iconObject_->picture = PixmapFromPicture(RenderStageIcon(state_.TileStore, stage, c, j, colours));
      rows_[static_cast<std::size_t>(c - 1)]->AddCopy(
          *iconObject_, {kIconPixels * j, 0}, QString::fromStdString(EvenDigits(kIconsPerRow * (c - 1) + j + 1)));
    }
}

// Checks the robot again before storing; the window closes as accepted even if there was no record
// to write.
void RobotIconWindow::IconSettingsOk() {
  if (state_.Robots.has(robot_)) StoreRobotIcon(state_.Robots[robot_], stage_->currentIndex(), icon_->currentIndex());
  accept();
}

// Blocks until the window closes, which is why the window can live on the stack.
bool OpenRobotIconWindow(AppState& state, int robot, int pictureKind, QWidget* parent) {
  if (!state.Robots.has(robot)) return false;
  RobotIconWindow window(state, robot, pictureKind, parent);
  return window.exec() == QDialog::Accepted;
}

}  // namespace zarq
