/*
 * Runs the modal settings dialog: the constructor builds the controls and loads the values, and 确定
 * writes them back after the random ranges pass a check. Box numbers tie everything together, as
 * the same number indexes the layout table, the edit boxes, the settings and the saved texts. The
 * texts seen at opening are remembered so that saving can compare them with the current ones.
 * Callers learn from the dialog result whether anything was written.
 */
#include "database/ui/OtherSettingsWindow.h"

#include <QLineEdit>
#include <string>

#include "core/GbkCodec.h"
#include "core/ListText.h"
#include "core/ui/Controls.h"
#include "platform/Platform.h"

namespace zarq {

namespace {

// One row of a group: a caption, then one box, or the two boxes of a range.
struct BoxRow {
  const char* caption;
  // Also the index into boxes_ and OtherSettings::boxes. Numbers start at 1, so slot 0 of those
  // arrays stays unused.
  int box;
  int highBox;  // 0 for a single box
};

struct BoxGroup {
  const char* name;
  const char* caption;
  QRect geometry;
  std::vector<BoxRow> rows;
};

// Numbers follow the settings, not the position on screen: the first group goes from 4 to 18. A
// box number missing here would leave a null pointer that LoadOtherSettings dereferences.
const BoxGroup kBoxGroups[] = {
    {"分组框1",
     "精神相关修改",
     {8, 8, 280, 196},
     {{"热血倍数：", 1, 0},
      {"瞄准命中：", 2, 0},
      {"毅力友情援助：", 3, 0},
      {"祈祷：", 4, 0},
      {"怒：随机", 18, 19},
      {"狂怒：随机", 20, 21}}},
    {"分组框2", "双击速度", {8, 212, 280, 84}, {{"主动：", 5, 0}, {"反击：", 6, 0}}},
    {"分组框3",
     "道具相关修改",
     {296, 8, 280, 392},
     {{"超合金Z防御增加：", 7, 0},
      {"雌性涂料速度增加：", 8, 0},
      {"传感器强度增加：", 9, 0},
      {"C装甲血量增加：", 10, 0},
      {"超合金W防御增加：", 11, 0},
      {"助推器机动增加：", 12, 0},
      {"传感器2强度增加：", 13, 0},
      {"M合金速度增加：", 14, 0},
      {"电子盾血量增加：", 15, 0},
      {"正义恢复精神量：", 16, 0},
      {"医治恢复精神量：", 17, 0},
      {"愤怒：随机", 22, 23},
      {"维修：随机", 24, 25}}},
};

constexpr int kRowTop = 22;
// Row n starts at 22 + 28 * n. The thirteenth row of 分组框3 starts at 358 and ends at 382, within
// the group's height of 392.
constexpr int kRowStep = 28;

// "001：" + name per record.
template <class Table>
QStringList NumberedNames(const Table& table) {
  const GbkText colon = Gbk("：");
  std::vector<GbkText> items;
  // Records count from 1 and combo rows from 0, so record n ends up in row n - 1.
  for (int n = 1; n <= table.size(); ++n) items.push_back(ThreeDigits(n) + colon + table[n].Name);
  return OneLineItems(items);
}

}  // namespace

OtherSettingsWindow::OtherSettingsWindow(AppState& state, QWidget* parent) : QDialog(parent), state_(state) {
  setObjectName(U("其他"));
  setWindowTitle(U("其他"));
  setModal(true);
  setFixedSize(936, 408);
  // Loading writes into the controls, so they must be built first.
  BuildControls();
  LoadOtherSettings();
}

void OtherSettingsWindow::BuildControls() {
  // One counter runs through all the groups, so no two labels get the same object name.
  int label = 0;
  auto addLabel = [&label](QWidget* parent, const char* caption, const QRect& geometry) {
    const std::string name = "标签" + std::to_string(++label);
    AddLabel(parent, name.c_str(), caption, geometry);
  };
  auto addBox = [this](QWidget* parent, int box, const QRect& geometry) {
    const std::string name = "编辑框" + std::to_string(box);
    boxes_[static_cast<std::size_t>(box)] = AddEdit(parent, name.c_str(), geometry);
  };
  for (const BoxGroup& g : kBoxGroups) {
    QGroupBox* group = AddGroup(this, g.name, g.caption, g.geometry);
    int y = kRowTop;
    for (const BoxRow& row : g.rows) {
      addLabel(group, row.caption, {8, y, 128, 24});
      // A row with highBox 0 gets one wide box; otherwise two narrower boxes stand on either side
      // of 至, low end first.
      if (row.highBox == 0) {
        addBox(group, row.box, {136, y, 64, 24});
      } else {
        addBox(group, row.box, {136, y, 56, 24});
        addLabel(group, "至", {196, y, 16, 24});
        addBox(group, row.highBox, {216, y, 56, 24});
      }
      y += kRowStep;
    }
  }

  QGroupBox* units = AddGroup(this, "分组框4", "初始机体", {584, 8, 344, 196});
  // Persons take slots 0 to 5 and robots 6 to 11, so a pair is always six apart: k = 2 gives 组合框3
  // in slot 2 and 组合框9 in slot 8.
  for (int k = 0; k < 6; ++k) {
    const int y = kRowTop + kRowStep * k;
    const std::string person = "人物" + std::to_string(k + 1) + "：", robot = "机体" + std::to_string(k + 1) + "：";
    const std::string personCombo = "组合框" + std::to_string(k + 1), robotCombo = "组合框" + std::to_string(k + 7);
    addLabel(units, person.c_str(), {8, y, 48, 24});
    units_[static_cast<std::size_t>(k)] = AddCombo(units, personCombo.c_str(), {56, y, 112, 24}, kLongDropDown);
    addLabel(units, robot.c_str(), {176, y, 48, 24});
    units_[static_cast<std::size_t>(k + 6)] = AddCombo(units, robotCombo.c_str(), {224, y, 112, 24}, kLongDropDown);
  }

  connect(AddButton(this, "按钮1", "确定", {776, 376, 72, 24}), &QPushButton::clicked, this,
          &OtherSettingsWindow::SaveOtherSettings);
  connect(AddButton(this, "按钮2", "取消", {856, 376, 72, 24}), &QPushButton::clicked, this, &QDialog::reject);
}

void OtherSettingsWindow::LoadOtherSettings() {
  const QStringList persons = NumberedNames(state_.Persons), robots = NumberedNames(state_.Robots);
  // The rows must exist before the stored units are selected below.
  for (int k = 0; k < 6; ++k) {
    SetItemsQuietly(units_[static_cast<std::size_t>(k)], persons);
    SetItemsQuietly(units_[static_cast<std::size_t>(k + 6)], robots);
  }
  const OtherSettings settings = ReadOtherSettings(state_.RomBanks);
  for (int n = 1; n <= kOtherSettingsBoxes; ++n)
    SetEditText(boxes_[static_cast<std::size_t>(n)], QString::number(settings.boxes[static_cast<std::size_t>(n)]));
  // Read back from the boxes rather than from the settings, so the later comparison sets box text
  // against box text.
  shown_ = BoxTexts();
  // A stored number the table lacks selects nothing, and is kept by 确定.
  for (std::size_t k = 0; k < units_.size(); ++k) SelectItemQuietly(units_[k], settings.units[k]);
}

OtherSettings OtherSettingsWindow::Settings() const {
  OtherSettings settings;
  for (int n = 1; n <= kOtherSettingsBoxes; ++n)
    settings.boxes[static_cast<std::size_t>(n)] =
        SettingNumber(boxes_[static_cast<std::size_t>(n)]->text().toStdString());
  // A combo without a selection reports -1 here, which stands for a stored unit the list could not
  // show.
  for (std::size_t k = 0; k < units_.size(); ++k) settings.units[k] = units_[k]->currentIndex();
  return settings;
}

OtherSettingsTexts OtherSettingsWindow::BoxTexts() const {
  OtherSettingsTexts texts;
  for (int n = 1; n <= kOtherSettingsBoxes; ++n)
    texts[static_cast<std::size_t>(n)] = boxes_[static_cast<std::size_t>(n)]->text().toStdString();
  return texts;
}

// Checks, writes, then closes. The check gets both the current texts and those from opening.
void OtherSettingsWindow::SaveOtherSettings() {
  // A range that has no count byte is not written; the window stays open to correct it.
  if (const std::optional<std::string> refused = RefusedRandomRange(BoxTexts(), shown_)) {
    platform::Current().MessageBox(*refused, "提示", platform::Buttons::Ok, platform::Icon::Warning);
    return;
  }
  // The qualifier is needed because this member function hides the free function of the same name.
  zarq::SaveOtherSettings(state_, Settings());
  // Accepting comes after the write, so an Accepted result means the settings were stored.
  accept();
}

// exec blocks until the dialog closes, so the window can live on the stack. Cancelling or closing
// it gives false.
bool OpenOtherSettingsWindow(AppState& state, QWidget* parent) {
  OtherSettingsWindow window(state, parent);
  return window.exec() == QDialog::Accepted;
}

}  // namespace zarq
