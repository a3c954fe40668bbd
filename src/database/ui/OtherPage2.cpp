/*
 * Builds the item and shop page and keeps its controls in step with the records in AppState.
 * FillLists rebuilds the rows without firing handlers, and Fill then shows the selected item and
 * shop, so the lists have to be filled first. From there each edit goes through a change handler
 * straight into the selected record, with no separate save step. The two halves share the item
 * names, which also fill the goods combos. A shop record holds the start of a run of system texts,
 * so editing a clerk dialogue changes a shared text and refreshes its row through the system text
 * page.
 */
#include "database/ui/OtherPage2.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QTreeWidget>
#include <functional>

#include "core/ListText.h"
#include "core/ui/Controls.h"
#include "database/FieldValues.h"
#include "database/RecordLists.h"
#include "database/TableEdits.h"
#include "database/ui/OtherPage1.h"
#include "platform/Platform.h"
#include "rom/ShopDialogue.h"
#include "text/ui/BoxText.h"

namespace zarq {

namespace {

// The shop codes F0-FC and FE; FD has no shop.
constexpr const char* kShops[] = {"商店F0", "商店F1", "商店F2", "商店F3", "商店F4", "商店F5", "商店F6",
                                  "商店F7", "商店F8", "商店F9", "商店FA", "商店FB", "商店FC", "商店FE"};

// Fires the combo's handler when its list opens.
class DialogueCombo : public QComboBox {
 public:
  using QComboBox::QComboBox;
  std::function<void()> opened;
  // The callback runs before the list appears, so it still sees the index that was selected before
  // the user picks another one.
  void showPopup() override {
    if (opened) opened();
    QComboBox::showPopup();
  }
};

}  // namespace

// `systemTexts` is kept as a reference and used by later edits, so that page must outlive this
// one. The controls start without records; FillLists and Fill supply them.
OtherPage2::OtherPage2(AppState& state, QWidget* window, QWidget* page, int pageTop, OtherPage1& systemTexts)
    : DatabasePage(state, window, page, pageTop), systemTexts_(systemTexts) {
  BuildItems(AddGroup("分组框14", "道具", 8, 32, 616, 576));
  BuildShops(AddGroup("分组框22", "商店", 632, 32, 400, 576));
}

void OtherPage2::FillLists() {
  const std::vector<GbkText> persons = RecordNames(state_.Persons);
  QStringList clerks;
  // Person 1 lands in row 0, so a clerk's combo index is the person number less one.
  for (std::size_t i = 0; i < persons.size(); ++i)
    clerks << FromGbk(RecordListEntryText(static_cast<int>(i) + 1, persons[i]));
  SetItemsQuietly(clerk_, clerks);

  {
    // Clearing the table and choosing a current row would otherwise run ShowItemFields in the
    // middle of the rebuild.
    const QSignalBlocker quiet(itemTable_);
    itemTable_->clear();
    // 无 takes index 0, which makes a goods combo's index equal to the item number. ItemNameEdited
    // relies on this.
    QStringList itemNames{U("无")};
    for (int i = 1; i <= state_.Items.size(); ++i) {
      const ItemRecord& item = state_.Items[i];
      const QString name = QString::fromStdString(EvenDigits(i)) + U("：") + FromGbk(item.Name);
      // Prices are stored in tens: a record holding 25 is listed as 250.
      new QTreeWidgetItem(itemTable_,
                          {name, QString::number(item.Price * 10), OneLineText(ToBoxText(item.Description))});
      itemNames << name;
    }
    if (itemTable_->topLevelItemCount() > 0) itemTable_->setCurrentItem(itemTable_->topLevelItem(0));
    for (QComboBox* combo : shopItems_) SetItemsQuietly(combo, itemNames);
  }

  SetItemsQuietly(systemDialogueCombo_, SystemDialogueRows(state_));
  // The chosen shop starts afresh at every opening.
  SelectRowQuietly(shopList_, 0);
}

// FillLists sets its selections silently, so the fields would keep showing earlier records without
// these two calls.
void OtherPage2::Fill() {
  ShowItemFields();
  ShowShopPage();
}

void OtherPage2::BuildItems(QGroupBox* group) {
  itemTable_ = Place(new QTreeWidget(group), "超级列表框_道具", {8, 20, 600, 400});
  itemTable_->setColumnCount(3);
  itemTable_->setHeaderLabels({U("道具"), U("价格"), U("说明")});
  itemTable_->setRootIsDecorated(false);
  connect(itemTable_, &QTreeWidget::currentItemChanged, this, &OtherPage2::ShowItemFields);
  AddLabel(group, "标签_道具名称", "道具名称：", {8, 434, 72, 20});
  itemName_ = AddEdit(group, "编辑框_道具名称", {80, 432, 200, 24});
  // textChanged is also emitted when code sets the text, so the item handlers have to cope with a
  // box that is merely being filled.
  connect(itemName_, &QLineEdit::textChanged, this, &OtherPage2::ItemNameEdited);
  AddLabel(group, "标签_道具价格", "道具价格：", {296, 434, 72, 20});
  itemPrice_ = AddEdit(group, "编辑框_道具价格", {368, 432, 120, 24});
  connect(itemPrice_, &QLineEdit::textChanged, this, &OtherPage2::ItemPriceEdited);
  AddLabel(group, "标签_道具说明", "道具说明：", {8, 466, 72, 20});
  itemDescription_ = AddTextBox(group, "编辑框_道具说明", {80, 464, 528, 104});
  connect(itemDescription_, &QPlainTextEdit::textChanged, this, &OtherPage2::ItemDescriptionEdited);
}

void OtherPage2::BuildShops(QGroupBox* group) {
  shopList_ = Place(new QListWidget(group), "列表框_商店", {8, 20, 120, 548});
  for (const char* shop : kShops) shopList_->addItem(U(shop));
  // Also when a Ctrl+click takes the selection away and the current row stays.
  connect(shopList_, &QListWidget::itemSelectionChanged, this, &OtherPage2::ShowShopPage);

  AddLabel(group, "标签_店员", "店员：", {136, 22, 56, 20});
  clerk_ = AddCombo(group, "组合框_店员", {192, 20, 200, 24});
  // One change in the clerk or goods combos rewrites the whole shop record from all the combos.
  // Code that only displays a record therefore has to select indexes quietly.
  connect(clerk_, &QComboBox::currentIndexChanged, this, &OtherPage2::StoreShopSettings);
  for (int k = 0; k < 4; ++k) {
    const std::string name = "组合框_道具" + std::to_string(k + 1);
    const std::string label = "标签_道具" + std::to_string(k + 1), caption = "道具" + std::to_string(k + 1) + "：";
    AddLabel(group, label.c_str(), caption.c_str(), {136, 54 + 28 * k, 56, 20});
    shopItems_[k] = AddCombo(group, name.c_str(), {192, 52 + 28 * k, 200, 24});
    connect(shopItems_[k], &QComboBox::currentIndexChanged, this, &OtherPage2::StoreShopSettings);
  }
  AddLabel(group, "标签_对话段编号", "注：店员对话为7个顺序\n\n对话段编号", {136, 168, 256, 48});
  auto* dialogue = Place(new DialogueCombo(group), "组合框_系统对话", {136, 220, 256, 24});
  dialogue->opened = [this] { RememberShopDialogueSegment(state_, systemDialogueCombo_->currentIndex()); };
  systemDialogueCombo_ = dialogue;
  // This combo does not go directly to StoreShopSettings, because a new start must first pass the
  // range check.
  connect(systemDialogueCombo_, &QComboBox::currentIndexChanged, this, &OtherPage2::SystemDialogueChosen);

  QGroupBox* clerkTalk = Place(new QGroupBox(U("店员对话"), group), "分组框_店员对话", {136, 252, 256, 316});
  for (int k = 0; k < kClerkDialogues; ++k) {
    // Object names and the middle captions count from 1, so k = 1 gives 编辑框_sd2 and 店员对话2.
    const std::string name = "编辑框_sd" + std::to_string(k + 1), label = "标签_sd" + std::to_string(k + 1);
    const std::string caption = k == 0                     ? std::string("进入商店对话：")
                                : k == kClerkDialogues - 1 ? std::string("离开商店对话：")
                                                           : "店员对话" + std::to_string(k + 1) + "：";
    AddLabel(clerkTalk, label.c_str(), caption.c_str(), {8, 20 + 42 * k, 240, 16});
    clerkDialogues_[k] = AddTextBox(clerkTalk, name.c_str(), {8, 36 + 42 * k, 240, 24});
    clerkDialogues_[k]->setLineWrapMode(QPlainTextEdit::NoWrap);
    // k is captured by value because the loop variable is gone when the handler runs.
    // ClerkDialogueEdited counts boxes from 1.
    connect(clerkDialogues_[k], &QPlainTextEdit::textChanged, this, [this, k] { ClerkDialogueEdited(k + 1); });
  }
}

// Table row r shows item r + 1. With no current row r is -1, which asks for item 0, outside the
// numbering that starts at 1. The pointer leads into the state itself, so writing through it
// changes the record.
ItemRecord* OtherPage2::SelectedItem() {
  QTreeWidgetItem* row = itemTable_->currentItem();
  const int r = row ? itemTable_->indexOfTopLevelItem(row) : -1;
  return state_.Items.has(r + 1) ? &state_.Items[r + 1] : nullptr;
}

void OtherPage2::ShowItemFields() {
  const ItemRecord* item = SelectedItem();
  if (!item) return;
  // Copied first: each box's handler stores into the record it shows.
  const ItemRecord shown = *item;
  SetEditText(itemName_, FromGbk(shown.Name));
  SetEditText(itemPrice_, QString::number(shown.Price * 10));
  SetMultiLineText(itemDescription_, shown.Description);
}

// Stores the name and patches the item's table row and its entry in the goods combos, so the lists
// need no refill. Changing an entry's text leaves the combo's index alone, so no shop record is
// rewritten.
void OtherPage2::ItemNameEdited() {
  ItemRecord* item = SelectedItem();
  const std::optional<GbkText> name = BoxGbk(itemName_);
  // A name the box cannot show (or a character GBK lacks) is kept as it is.
  if (!item || !name || *name == item->Name || itemName_->text() == FromGbk(item->Name)) return;
  item->Name = *name;
  // A non-null item implies a current row, so r is valid here. Row 4 is item 5, found at index 5
  // of the goods combos because 无 comes first.
  const int r = itemTable_->indexOfTopLevelItem(itemTable_->currentItem());
  const QString text = QString::fromStdString(EvenDigits(r + 1)) + U("：") + FromGbk(*name);
  itemTable_->currentItem()->setText(0, text);
  for (QComboBox* combo : shopItems_)
    if (r + 1 < combo->count()) combo->setItemText(r + 1, text);
}

void OtherPage2::ItemPriceEdited() {
  ItemRecord* item = SelectedItem();
  if (!item) return;
  // An emptied box is refilled with 0, and this call returns before it reads a number from the
  // empty text.
  if (itemPrice_->text().isEmpty()) {
    SetEditText(itemPrice_, U("0"));
    return;
  }
  // The division drops the last digit: typing 255 stores 25, and the table then shows 250.
  item->Price = static_cast<std::uint16_t>(LeadingNumber(itemPrice_->text().toStdString()) / 10);
  itemTable_->currentItem()->setText(1, QString::number(item->Price * 10));
}

// Works like ItemNameEdited: if the box still shows just what the stored description decodes to,
// the stored bytes stay untouched, even where they would not survive the trip through the box.
void OtherPage2::ItemDescriptionEdited() {
  ItemRecord* item = SelectedItem();
  const std::optional<GbkText> text = MultiLineText(itemDescription_);
  if (!item || !text || *text == item->Description ||
      itemDescription_->toPlainText() == MultiLineFromGbk(item->Description))
    return;
  item->Description = *text;
  itemTable_->currentItem()->setText(2, OneLineText(ToBoxText(*text)));
}

// Uses the selection rather than the current row, since a row can stay current after being
// deselected. The list goes from 商店FC straight to 商店FE, so ShopOfRow supplies the record number
// instead of the row itself.
ByteSet* OtherPage2::SelectedShop() {
  const QList<QListWidgetItem*> rows = shopList_->selectedItems();
  const int shop = rows.isEmpty() ? 0 : ShopOfRow(shopList_->row(rows.front()));
  return state_.ShopItems.has(shop) ? &state_.ShopItems[shop] : nullptr;
}

void OtherPage2::ShowShopPage() {
  const ByteSet* shop = SelectedShop();
  const ByteSet record = shop ? *shop : ByteSet();
  // A record without its four leading bytes has no clerk, dialogue or count
  // to show; its controls show nothing and store nothing. Without a shop
  // they show no item either.
  const bool whole = WholeShopRecord(record);
  const std::vector<int> items = shop ? ShopItemIndexes(record) : std::vector<int>(shopItems_.size(), -1);
  for (int k = 0; k < 4; ++k) SelectIndexQuietly(shopItems_[k], items[static_cast<std::size_t>(k)]);
  // The clerk byte counts from 1: byte 5 selects row 4, and byte 0 gives -1, which selects
  // nothing.
  SelectIndexQuietly(clerk_, whole ? record[0] - 1 : -1);
  const int d = whole ? record[2] : -1;
  // The index must be in place before the dialogue boxes are filled. ClerkDialogueEdited takes the
  // start from this combo, so with the previous shop's start still selected, a change signal
  // during filling would be matched against the wrong texts.
  SelectIndexQuietly(systemDialogueCombo_, d);
  const Array1<GbkText>& texts = state_.DialogueStore.SystemDialogues;
  // The start counts from 0 and the texts from 1: with d = 10 the first box shows text 11. Boxes
  // that run past the last text are left empty.
  for (int k = 0; k < kClerkDialogues; ++k)
    SetMultiLineText(clerkDialogues_[k], whole && texts.has(d + k + 1) ? texts[d + k + 1] : GbkText());
  clerk_->setEnabled(whole);
  systemDialogueCombo_->setEnabled(whole);
  for (QComboBox* combo : shopItems_) combo->setEnabled(whole);
  for (QPlainTextEdit* box : clerkDialogues_) box->setEnabled(whole);
}

// Rebuilds the selected shop's record from the combos. An incomplete record is left alone, in line
// with ShowShopPage disabling its controls.
void OtherPage2::StoreShopSettings() {
  ByteSet* shop = SelectedShop();
  if (!shop || !WholeShopRecord(*shop)) return;
  // A byte that no item of its combo shows (a clerk beyond the persons, an
  // item beyond the 24) is kept as it is rather than dropped.
  const ByteSet& old = *shop;
  // `old` refers to the record that is overwritten at the end, so its values have to be read out
  // before that assignment.
  const std::vector<int> shown = ShopItemIndexes(old);
  std::vector<int> items;
  for (std::size_t k = 0; k < shopItems_.size(); ++k)
    items.push_back(shopItems_[k]->currentIndex() >= 0 ? shopItems_[k]->currentIndex() : shown[k]);
  // Both branches give a zero-based clerk. With 100 persons, a stored byte of 200 shows no row and
  // is passed on as 199.
  const int clerk = clerk_->currentIndex() >= 0 ? clerk_->currentIndex() : old[0] - 1;
  // The dialogue byte already counts from 0, so unlike the clerk it needs no adjustment.
  const int d = systemDialogueCombo_->currentIndex() >= 0 ? systemDialogueCombo_->currentIndex() : old[2];
  *shop = BuildShopRecord(clerk, d, items);
}

void OtherPage2::SystemDialogueChosen(int index) {
  const ByteSet* shop = SelectedShop();
  // With no complete record to hold the choice, the page is shown again, which clears the combo.
  if (!shop || !WholeShopRecord(*shop)) return ShowShopPage();
  if (!ClerkDialoguesFit(index, systemDialogueCombo_->count())) {
    platform::Current().MessageBox("对话段超出了范围之外", "提示", platform::Buttons::Ok, platform::Icon::Information);
    // The start remembered when the list opened may be another shop's (the
    // keys change the choice with the list closed); the shop's own is shown.
    SelectIndexQuietly(systemDialogueCombo_, (*shop)[2]);
    return;
  }
  // Storing comes first because ShowShopPage reads the record; the other way round it would put
  // the old start back and lose the choice.
  StoreShopSettings();
  ShowShopPage();
}

// Box k, counted from 1, edits the k-th text of the segment. With d = 10 and k = 3, m is 12, the
// zero-based list row, and the text is texts[13].
void OtherPage2::ClerkDialogueEdited(int k) {
  const int d = systemDialogueCombo_->currentIndex();
  const int m = d + k - 1;
  const Array1<GbkText>& texts = state_.DialogueStore.SystemDialogues;
  const std::optional<GbkText> text = MultiLineText(clerkDialogues_[k - 1]);
  // Showing a text is no edit, and a character GBK lacks is not stored.
  if (d < 0 || !text || !texts.has(m + 1) || texts[m + 1] == *text ||
      clerkDialogues_[k - 1]->toPlainText() == MultiLineFromGbk(texts[m + 1]))
    return;
  // The row is rewritten only after the store reports success, so the lists do not show a text
  // that was not kept.
  if (StoreClerkDialogue(state_, d, k, *text)) systemTexts_.SetSystemDialogueRow(m);
}

}  // namespace zarq
