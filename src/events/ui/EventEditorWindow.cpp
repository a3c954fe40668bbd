/*
 * Builds the event editor dialog, fills it from the application state and ends it by packing the
 * edits or taking them back. Choosing an entry in an owner list loads its name or text boxes and
 * refills the event row lists of its category; stages own three such lists, filled together. The
 * event menu acts on the spot given by the state's current category, the owner's current row and
 * the row list's current row. Edits go straight into the state's tables, so backups are taken
 * before the first fill and restored on every cancel. Entry numbers count from 1, list rows from
 * 0.
 */
#include "events/ui/EventEditorWindow.h"

#include <QAction>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QVBoxLayout>

#include "core/GbkCodec.h"
#include "core/ui/Controls.h"
#include "core/ui/WidgetPolicy.h"
#include "events/EventLists.h"
#include "events/EventScriptPacker.h"
#include "graphics/ui/TitlePuzzleWindow.h"
#include "packing/DialoguePackers.h"
#include "packing/NameTextPacker.h"
#include "packing/SaveAll.h"
#include "packing/UnknownCharacters.h"
#include "platform/Platform.h"
#include "text/DialogueReader.h"
#include "text/ui/BoxText.h"

namespace zarq {
namespace {

QListWidget* EntryList(QWidget* parent, const char* name) {
  auto* list = WithName(new QListWidget(parent), name);
  list->setSelectionMode(QAbstractItemView::SingleSelection);
  return list;
}

// A one-page tab control holding one event row list.
QTabWidget* OnePageTab(QWidget* parent, const char* tabName, const char* pageCaption) {
  auto* tab = WithName(new QTabWidget(parent), tabName);
  // The page has no parent yet; addTab places it in the tab control, which owns it from then on.
  auto* page = WithName(new QWidget, pageCaption);
  tab->addTab(page, U(pageCaption));
  return tab;
}

// 名称： and the name box of an own action, enemy action or map event.
QLineEdit* AddNameBox(QGroupBox* basics, QHBoxLayout* layout, const char* boxName, const char* labelName) {
  auto* box = WithName(new QLineEdit(basics), boxName);
  layout->addWidget(AddLabel(basics, labelName, "名称："));
  layout->addWidget(box);
  return box;
}

// A row list holds its kEventListLines rows from its first fill on; that
// fill makes them with their texts instead of setting each one after. The
// rows behind the list's used ones take the shared empty rows' texts, and a
// refill sets only those of them that showed a line of the last fill:
// `shown` counts the rows that may show something else. A dialogue's line
// breaks are left out of its row, as in every one-line control.
void FillInPlace(QListWidget* list, const Array1<GbkText>& usedRows, const QStringList& emptyRows, int& shown) {
  const int used = usedRows.size();
  // r counts rows from 0 while usedRows counts from 1, so row 0 shows usedRows[1].
  const auto usedRow = [&usedRows](int r) { return OneLineText(FromGbk(usedRows[r + 1])); };
  if (list->count() == 0) {
    QStringList texts;
    texts.reserve(kEventListLines);
    for (int r = 0; r < kEventListLines; ++r) texts << (r < used ? usedRow(r) : emptyRows[r]);
    SetRowsQuietly(list, texts);
  } else {
    // With 3 used rows after a fill that showed 5, rows 0 to 2 get new texts, rows 3 and 4 go back
    // to their empty texts, and the rows behind them are not touched. Both loops also stop at
    // count(), since item() is null past the last row.
    for (int r = 0; r < used && r < list->count(); ++r) list->item(r)->setText(usedRow(r));
    for (int r = used; r < shown && r < list->count(); ++r) list->item(r)->setText(emptyRows[r]);
  }
  // The count is kept per list by the caller. The next refill depends on it to find rows that
  // still show an old line.
  shown = used;
}

const char* const kMarkupHint =
    "提示：\r\n \r\n“_”=空格        “\\”=换行        “@”=头像不换\r\n\r\n"
    "“【”加三位数人物序号=换头像       “】”=对话结束\r\n\r\n“*”加三位数字=延迟     ";

}  // namespace

EventEditorWindow::EventEditorWindow(AppState& state, QWidget* parent) : QDialog(parent), state_(state) {
  setObjectName(U("事件编辑"));
  setWindowTitle(U("事件编辑"));
  setModal(true);
  resize(820, 620);
  // The order matters: InitEventEditor fills and selects in widgets that BuildControls creates,
  // and the menu's actions must exist before a right click or a copy uses them.
  BuildControls();
  BuildEventMenu();
  InitEventEditor();
}

// Building

QListWidget* EventEditorWindow::AddRowList(QWidget* parent, const char* name, int category) {
  auto* list = EntryList(parent, name);
  // Qt then measures one row and takes its size for all, which keeps the layout of kEventListLines
  // rows cheap.
  list->setUniformItemSizes(true);
  // Both right-button events reach the filter; no context menu of Qt's own.
  list->setContextMenuPolicy(Qt::PreventContextMenu);
  // Mouse events of an item view arrive at its viewport, not at the list itself, so the filter
  // sits there and eventFilter compares against viewport().
  list->viewport()->installEventFilter(this);
  // Categories count from 1 and the array from 0: category 4 is kept in slot 3.
  rowLists_[category - 1] = list;
  auto* layout = new QVBoxLayout(parent);
  layout->setContentsMargins(2, 2, 2, 2);
  layout->addWidget(list);
  return list;
}

void EventEditorWindow::BuildControls() {
  auto* outer = new QVBoxLayout(this);
  tab_ = WithName(new QTabWidget(this), "高级选择夹1");
  outer->addWidget(tab_);
  // The order of the captions has to agree with the page constants. They index pages[] below, and
  // PageChanged compares the tab's index with kStoryPage.
  const char* captions[] = {"关卡", "我方行动", "敌方行动", "劝降", "地图事件", "剧情对话"};
  QWidget* pages[6];
  for (int i = 0; i < 6; ++i) {
    pages[i] = WithName(new QWidget, captions[i]);
    tab_->addTab(pages[i], U(captions[i]));
  }
  BuildStagePage(pages[kStagePage]);
  BuildOwnActionPage(pages[kOwnActionPage]);
  BuildEnemyActionPage(pages[kEnemyActionPage]);
  BuildPersuasionPage(pages[kPersuasionPage]);
  BuildMapEventPage(pages[kMapEventPage]);
  BuildStoryPage(pages[kStoryPage]);
  // Connected once the pages are in, because the first addTab already makes a page current and
  // emits currentChanged.
  connect(tab_, &QTabWidget::currentChanged, this, &EventEditorWindow::PageChanged);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  QPushButton* ok = AddButton(this, "按钮1", "确定");
  QPushButton* cancel = AddButton(this, "按钮2", "取消");
  // Push buttons in a dialog are auto-default, so Enter in a name box could otherwise press 确定 or
  // 取消.
  ok->setAutoDefault(false);
  cancel->setAutoDefault(false);
  buttons->addWidget(ok);
  buttons->addWidget(cancel);
  outer->addLayout(buttons);
  connect(ok, &QPushButton::clicked, this, &EventEditorWindow::EventEditorOk);
  // This reaches the overridden reject, which puts the tables and banks back before the dialog
  // closes.
  connect(cancel, &QPushButton::clicked, this, &EventEditorWindow::reject);
}

void EventEditorWindow::BuildStagePage(QWidget* page) {
  auto* grid = new QGridLayout(page);

  QGroupBox* stages = AddGroup(page, "分组框2", "关卡选择");
  auto* stagesLayout = new QVBoxLayout(stages);
  stageList_ = EntryList(stages, "列表框_关卡");
  QPushButton* add = AddButton(stages, "按钮3", "添加关卡");
  stagesLayout->addWidget(stageList_);
  stagesLayout->addWidget(add);
  stages->setMaximumWidth(220);
  grid->addWidget(stages, 0, 0, 2, 1);

  QGroupBox* basics = AddGroup(page, "分组框1", "基本设置");
  auto* basicsLayout = new QGridLayout(basics);
  stageTitle_ = WithName(new QLineEdit(basics), "编辑框_关卡标题");
  victoryText_ = AddTextBox(basics, "编辑框_胜利文字");
  victoryText_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  basicsLayout->addWidget(AddLabel(basics, "标签_标题", "标题："), 0, 0);
  basicsLayout->addWidget(stageTitle_, 0, 1);
  basicsLayout->addWidget(AddLabel(basics, "标签_胜利文字", "胜利文字："), 1, 0, Qt::AlignTop);
  basicsLayout->addWidget(victoryText_, 1, 1);
  grid->addWidget(basics, 0, 1);

  QGroupBox* title = AddGroup(page, "分组框3", "标题拼图设置");
  auto* titleLayout = new QVBoxLayout(title);
  titlePicture_ = WithName(new QLabel(title), "图片框3");
  titlePicture_->setMinimumSize(192, 48);
  titlePicture_->setAlignment(Qt::AlignCenter);
  QPushButton* code = AddButton(title, "按钮7", "代码编辑");
  titleLayout->addWidget(titlePicture_);
  titleLayout->addWidget(code);
  grid->addWidget(title, 0, 2);

  QGroupBox* events = AddGroup(page, "分组框4", "事件编辑");
  auto* eventsLayout = new QVBoxLayout(events);
  auto* eventTabs = WithName(new QTabWidget(events), "高级选择夹2");
  const char* pageCaptions[] = {"界面事件", "回合事件", "即时事件"};
  const char* listNames[] = {"列表框_界面事件", "列表框_回合事件", "列表框_即时事件"};
  // c is the page's position and also its category number, so both arrays must keep the order of
  // the categories. Refill relies on the same three slots when it takes rowLists_[0] to
  // rowLists_[2].
  for (int c = 1; c <= 3; ++c) {
    auto* eventPage = WithName(new QWidget, pageCaptions[c - 1]);
    eventTabs->addTab(eventPage, U(pageCaptions[c - 1]));
    AddRowList(eventPage, listNames[c - 1], c);
  }
  eventsLayout->addWidget(eventTabs);
  grid->addWidget(events, 1, 1, 1, 2);
  // Spare height is shared one to three between the boxes above and the event lists below.
  grid->setRowStretch(0, 1);
  grid->setRowStretch(1, 3);
  grid->setColumnStretch(1, 1);

  // The list is still empty here. InitEventEditor fills it and calls SelectEventStage itself.
  connect(stageList_, &QListWidget::currentRowChanged, this, &EventEditorWindow::SelectEventStage);
  connect(add, &QPushButton::clicked, this, &EventEditorWindow::AddStageClicked);
  connect(code, &QPushButton::clicked, this, &EventEditorWindow::EditTitlePicture);
  connect(stageTitle_, &QLineEdit::textChanged, this, &EventEditorWindow::StageTitleEdited);
  connect(victoryText_, &QPlainTextEdit::textChanged, this, &EventEditorWindow::VictoryTextEdited);
}

// The own-action, enemy-action, persuasion and map-event pages: 基本设置 over
// 事件编辑, which holds the one row list of the entry chosen in the list beside them.
struct EventEditorWindow::EntryPageParts {
  // The group, list, button and tab strings are object names. entriesCaption is shown to the user,
  // and eventPage is both the page's object name and its caption.
  const char* basicsGroup;
  const char* entriesGroup;
  const char* entriesCaption;
  const char* entryList;
  const char* addButton;  // null: the page adds no entries
  const char* eventsGroup;
  const char* eventTab;
  const char* eventPage;
  const char* rowList;
  // Decides which slot of rowLists_ the page's row list takes, and with it the category that a
  // right click in that list selects.
  int category;
  // 基本设置 spans both columns, so the entry list stands beside 事件编辑 only.
  bool basicsAcross = false;
  // Made before the entry list, which puts it first in the Tab order.
  bool eventsFirst = false;
};

// Lays out one entry page and hands the entry list and add button back, so that the caller can
// keep them in its own members and connect them. The row list is not returned, as AddRowList has
// already stored it by category.
EventEditorWindow::EntryPage EventEditorWindow::BuildEntryPage(QWidget* page, const EntryPageParts& parts,
                                                               const BasicsFiller& fillBasics) {
  auto* grid = new QGridLayout(page);
  QGroupBox* basics = AddGroup(page, parts.basicsGroup, "基本设置");
  // The filler runs at once, so the boxes it assigns to members exist by the time this method
  // returns. The new layout belongs to the group box.
  fillBasics(basics, new QHBoxLayout(basics));
  if (parts.basicsAcross)
    grid->addWidget(basics, 0, 0, 1, 2);
  else
    grid->addWidget(basics, 0, 0);

  EntryPage built;
  // The two halves are lambdas so that they can be created in either order. Their grid cells are
  // fixed, so the order changes the Tab sequence but not the look.
  auto addEntries = [&] {
    QGroupBox* entries = AddGroup(page, parts.entriesGroup, parts.entriesCaption);
    auto* entriesLayout = new QVBoxLayout(entries);
    built.entries = EntryList(entries, parts.entryList);
    if (parts.addButton) built.add = AddButton(entries, parts.addButton, "添加");
    entriesLayout->addWidget(built.entries);
    if (built.add) entriesLayout->addWidget(built.add);
    // When 基本设置 takes all of row 0, the entries fit only into row 1. Otherwise they fill column 1
    // over both rows, beside 基本设置 and 事件编辑.
    if (parts.basicsAcross)
      grid->addWidget(entries, 1, 1);
    else
      grid->addWidget(entries, 0, 1, 2, 1);
  };
  auto addEvents = [&] {
    QGroupBox* events = AddGroup(page, parts.eventsGroup, "事件编辑");
    auto* eventsLayout = new QVBoxLayout(events);
    QTabWidget* eventTab = OnePageTab(events, parts.eventTab, parts.eventPage);
    AddRowList(eventTab->widget(0), parts.rowList, parts.category);
    eventsLayout->addWidget(eventTab);
    grid->addWidget(events, 1, 0);
  };
  if (parts.eventsFirst) {
    addEvents();
    addEntries();
  } else {
    addEntries();
    addEvents();
  }
  // All spare height goes to the row with the event list, and 基本设置 keeps the height it needs.
  grid->setRowStretch(1, 1);
  grid->setColumnStretch(0, 1);
  return built;
}

void EventEditorWindow::BuildOwnActionPage(QWidget* page) {
  // Designated initializers must follow the order of the struct's members. A member left out keeps
  // its default, here basicsAcross as false.
  const EntryPage built = BuildEntryPage(page,
                                         {.basicsGroup = "分组框13",
                                          .entriesGroup = "分组框5",
                                          .entriesCaption = "我方行动",
                                          .entryList = "列表框_我方行动",
                                          .addButton = "按钮4",
                                          .eventsGroup = "分组框6",
                                          .eventTab = "高级选择夹3",
                                          .eventPage = "我方行动",
                                          .rowList = "列表框_我方行动事件",
                                          .category = kOwnActionEventsCategory,
                                          .eventsFirst = true},
                                         [this](QGroupBox* basics, QHBoxLayout* layout) {
                                           ownActionName_ =
                                               AddNameBox(basics, layout, "编辑框_我方行动名", "标签_我方行动名");
                                         });
  ownActionList_ = built.entries;

  connect(ownActionList_, &QListWidget::currentRowChanged, this, &EventEditorWindow::SelectOwnAction);
  // The lambda drops the signal's checked flag and supplies the category, so one handler can serve
  // both action pages.
  connect(built.add, &QPushButton::clicked, this, [this] { AddActionClicked(kOwnActionEventsCategory); });
  connect(ownActionName_, &QLineEdit::textChanged, this, [this] { ActionNameEdited(kOwnActionEventsCategory); });
}

void EventEditorWindow::BuildEnemyActionPage(QWidget* page) {
  // eventsFirst is left out and stays false, so the entry list is created before the event list
  // and comes first in the Tab order.
  const EntryPage built = BuildEntryPage(page,
                                         {.basicsGroup = "分组框14",
                                          .entriesGroup = "分组框7",
                                          .entriesCaption = "敌方行动",
                                          .entryList = "列表框_敌方行动",
                                          .addButton = "按钮5",
                                          .eventsGroup = "分组框8",
                                          .eventTab = "高级选择夹4",
                                          .eventPage = "敌方行动",
                                          .rowList = "列表框_敌方行动事件",
                                          .category = kEnemyActionEventsCategory},
                                         [this](QGroupBox* basics, QHBoxLayout* layout) {
                                           enemyActionName_ =
                                               AddNameBox(basics, layout, "编辑框_敌方行动名", "标签_敌方行动名");
                                         });
  enemyActionList_ = built.entries;

  connect(enemyActionList_, &QListWidget::currentRowChanged, this, &EventEditorWindow::SelectEnemyAction);
  connect(built.add, &QPushButton::clicked, this, [this] { AddActionClicked(kEnemyActionEventsCategory); });
  connect(enemyActionName_, &QLineEdit::textChanged, this, [this] { ActionNameEdited(kEnemyActionEventsCategory); });
}

void EventEditorWindow::BuildPersuasionPage(QWidget* page) {
  // addButton is null because this page adds no entries, so built.add is not used below.
  const EntryPage built = BuildEntryPage(page,
                                         {.basicsGroup = "分组框15",
                                          .entriesGroup = "分组框9",
                                          .entriesCaption = "劝降选择",
                                          .entryList = "列表框_劝降选择",
                                          .addButton = nullptr,
                                          .eventsGroup = "分组框10",
                                          .eventTab = "高级选择夹5",
                                          .eventPage = "劝降事件",
                                          .rowList = "列表框_劝降事件",
                                          .category = kPersuasionEventsCategory,
                                          .basicsAcross = true},
                                         [this](QGroupBox* basics, QHBoxLayout* layout) {
                                           persuasionStage_ = WithName(new QComboBox(basics), "组合框_劝降关卡");
                                           persuader_ = WithName(new QComboBox(basics), "组合框_劝降我方");
                                           persuaded_ = WithName(new QComboBox(basics), "组合框_被劝降敌方");
                                           layout->addWidget(AddLabel(basics, "标签_劝降关卡", "关卡："));
                                           layout->addWidget(persuasionStage_, 1);
                                           layout->addWidget(AddLabel(basics, "标签_劝降我方", "我方："));
                                           layout->addWidget(persuader_, 1);
                                           layout->addWidget(AddLabel(basics, "标签_被劝降敌方", "被劝降敌方："));
                                           layout->addWidget(persuaded_, 1);
                                         });
  persuasionList_ = built.entries;

  connect(persuasionList_, &QListWidget::currentRowChanged, this, &EventEditorWindow::SelectPersuasionEntry);
  // Any one of the boxes stores the whole record. Code that shows another entry must therefore set
  // them without signals, or the first box would store its new row together with the old rows of
  // the other two.
  for (QComboBox* combo : {persuasionStage_, persuader_, persuaded_})
    connect(combo, &QComboBox::currentIndexChanged, this, &EventEditorWindow::StorePersuasionRecord);
}

void EventEditorWindow::BuildMapEventPage(QWidget* page) {
  // The map events have a name box but no add button. Their number is fixed while the window is
  // open.
  const EntryPage built = BuildEntryPage(page,
                                         {.basicsGroup = "分组框16",
                                          .entriesGroup = "分组框11",
                                          .entriesCaption = "地图事件",
                                          .entryList = "列表框_地图事件选择",
                                          .addButton = nullptr,
                                          .eventsGroup = "分组框12",
                                          .eventTab = "高级选择夹6",
                                          .eventPage = "地图事件",
                                          .rowList = "列表框_地图事件",
                                          .category = kMapEventsCategory},
                                         [this](QGroupBox* basics, QHBoxLayout* layout) {
                                           mapEventName_ =
                                               AddNameBox(basics, layout, "编辑框_地图事件名", "标签_地图事件名");
                                         });
  mapEventList_ = built.entries;

  connect(mapEventList_, &QListWidget::currentRowChanged, this, &EventEditorWindow::SelectMapEvent);
  // Uses the same handler as the two action pages; NameBox and NameTable lead it to the map
  // event's box and names.
  connect(mapEventName_, &QLineEdit::textChanged, this, [this] { ActionNameEdited(kMapEventsCategory); });
}

void EventEditorWindow::BuildStoryPage(QWidget* page) {
  auto* grid = new QGridLayout(page);
  QGroupBox* segments = AddGroup(page, "分组框17", "对话段选择");
  auto* segmentsLayout = new QVBoxLayout(segments);
  storySegment_ = WithName(new QComboBox(segments), "组合框_剧情");
  storyList_ = EntryList(segments, "列表框_剧情");
  QPushButton* add = AddButton(segments, "按钮6", "添加");
  segmentsLayout->addWidget(storySegment_);
  segmentsLayout->addWidget(storyList_);
  segmentsLayout->addWidget(add);
  grid->addWidget(segments, 0, 0, 2, 1);

  QGroupBox* hint = AddGroup(page, "分组框18", "文字编辑提示");
  auto* hintLayout = new QVBoxLayout(hint);
  hintLayout->addWidget(AddLabel(hint, "标签1", kMarkupHint));
  grid->addWidget(hint, 0, 1);

  QGroupBox* text = AddGroup(page, "分组框19", "文字编辑");
  auto* textLayout = new QVBoxLayout(text);
  storyText_ = AddTextBox(text, "编辑框_剧情");
  storyText_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  textLayout->addWidget(storyText_);
  grid->addWidget(text, 1, 1);
  grid->setRowStretch(1, 1);
  grid->setColumnStretch(0, 1);
  grid->setColumnStretch(1, 1);

  // Segment, list and text box form a chain: a new segment fills the list and writes its first
  // text to the box, a new row writes just the box, and typing stores the text through
  // EditStoryText.
  connect(storySegment_, &QComboBox::currentIndexChanged, this, &EventEditorWindow::SelectStorySegment);
  connect(storyList_, &QListWidget::currentRowChanged, this, &EventEditorWindow::SelectStoryText);
  connect(storyText_, &QPlainTextEdit::textChanged, this, &EventEditorWindow::EditStoryText);
  connect(add, &QPushButton::clicked, this, &EventEditorWindow::AddStoryTextClicked);
}

void EventEditorWindow::BuildEventMenu() {
  eventMenu_ = WithName(new QMenu(U("事件菜单"), this), "事件菜单");
  // The caption is also the action's object name. The action is returned because three of the
  // items are kept in members, to be enabled and disabled later.
  const auto item = [this](const char* caption, auto handler) {
    QAction* action = WithName(eventMenu_->addAction(U(caption)), caption);
    connect(action, &QAction::triggered, this, handler);
    return action;
  };
  // Both insert items share one handler. The mode travels through the state to InsertEventCommand,
  // which runs only after the command has been chosen.
  item("插入(接上)", [this] { InsertItem(kInsertAbove); });
  item("插入(接下)", [this] { InsertItem(kInsertBelow); });
  eventMenu_->addSeparator();
  // ShowEventMenu sets this item anew each time, according to the line under the cursor.
  editItem_ = item("编辑", [this] { EditItem(); });
  eventMenu_->addSeparator();
  item("剪切", [this] { CutItem(); });
  item("复制", [this] { CopyItem(false); });
  item("复制全部", [this] { CopyItem(true); });
  pasteItem_ = item("粘贴", [this] { PasteItem(); });
  pasteAllItem_ = item("粘贴全部", [this] { PasteAllItem(); });
  eventMenu_->addSeparator();
  item("删除", [this] { DeleteItem(); });
  item("清空", [this] { ClearItem(); });
  // Until something is copied in this window.
  pasteItem_->setEnabled(false);
  pasteAllItem_->setEnabled(false);
}

// Opening

void EventEditorWindow::InitEventEditor() {
  // Has to come before any control can change a table, since reject restores what is saved here.
  TakeEventEditorBackups(state_);

  // The row lists get their rows at the first selection of their entries below.
  const auto names = [](int count, const Array1<GbkText>& table) {
    QStringList rows;
    for (int n = 1; n <= count; ++n) rows << FromGbk(EntryRowText(n, table.has(n) ? table[n] : GbkText()));
    return rows;
  };
  const QStringList stages = names(state_.Stages.size(), state_.StageTitles);
  SetRowsQuietly(stageList_, stages);
  // The same rows in the same order as the stage list, so a row number means the same stage in
  // both. AddStageClicked extends the two together for this reason.
  SetItemsQuietly(persuasionStage_, stages);
  const EventScriptSet& scripts = state_.EventScripts;
  SetRowsQuietly(ownActionList_, names(scripts.OwnActionEvents.size(), state_.OwnActionNames));
  SetRowsQuietly(enemyActionList_, names(scripts.EnemyActionEvents.size(), state_.EnemyActionNames));
  QStringList labels;
  for (int n = 1; n <= scripts.PersuasionRecords.size(); ++n) labels << FromGbk(PersuasionLabel(state_, n));
  SetRowsQuietly(persuasionList_, labels);
  SetRowsQuietly(mapEventList_, names(scripts.MapEventScripts.size(), state_.MapEventNames));

  QStringList persons;
  for (int n = 1; n <= state_.Persons.size(); ++n) persons << FromGbk(EntryRowText(n, state_.Persons[n].Name));
  SetItemsQuietly(persuader_, persons);
  SetItemsQuietly(persuaded_, persons);

  // The first rows are chosen quietly and the handlers called by hand below, once all lists are
  // filled. An empty list gets row -1, which the handlers read as entry 0, one that does not
  // exist.
  for (QListWidget* list : {stageList_, ownActionList_, enemyActionList_, persuasionList_, mapEventList_})
    SelectRowQuietly(list, list->count() > 0 ? 0 : -1);

  QStringList segments;
  for (int k = 1; k <= kEditorStorySegments; ++k) segments << U(StorySegmentName(k));
  SetItemsQuietly(storySegment_, segments);
  SelectIndexQuietly(storySegment_, 0);

  // These calls load the boxes and, through RefillFromTop, give the row lists their first rows.
  SelectEventStage();
  SelectOwnAction();
  SelectEnemyAction();
  SelectPersuasionEntry();
  SelectMapEvent();
  SelectStorySegment();
}

// Selections and the lists they fill

QListWidget* EventEditorWindow::OwnerList(int category) const {
  switch (category) {
    case kInterfaceEventsCategory:
    case kTurnEventsCategory:
    case kImmediateEventsCategory: return stageList_;
    case kOwnActionEventsCategory: return ownActionList_;
    case kEnemyActionEventsCategory: return enemyActionList_;
    case kPersuasionEventsCategory: return persuasionList_;
    case kMapEventsCategory: return mapEventList_;
    default: return nullptr;
  }
}

QListWidget* EventEditorWindow::RowList(int category) const {
  return category >= 1 && category <= kEventCategories ? rowLists_[category - 1] : nullptr;
}

// The entry counts from 1 and the row from 0: the third action with its first event row chosen
// gives {category, 3, 0}. No selection gives entry 0 and row -1, and so does an unknown category.
EventSpot EventEditorWindow::CurrentSpot() const {
  const int category = state_.EventCategory;
  QListWidget* owner = OwnerList(category);
  if (!owner) return {category, 0, -1};
  return {category, owner->currentRow() + 1, RowList(category)->currentRow()};
}

// The pointer leads into the state's own list, so it must not be kept across an insert, delete or
// paste. It is null when the entry has no list or the row lies behind the used lines.
const ByteSet* EventEditorWindow::CurrentLine() const {
  const EventSpot spot = CurrentSpot();
  const EventLines* lines = FindEventList(state_, spot.category, spot.entry);
  return lines && lines->has(spot.row + 1) ? &(*lines)[spot.row + 1] : nullptr;
}

void EventEditorWindow::FillRowList(int category, int entry) {
  // Made once, at the first fill, and shared by the row lists of all categories.
  if (emptyRows_.isEmpty())
    for (int r = 0; r < kEventListLines; ++r) emptyRows_ << FromGbk(EmptyEventRowText(state_, r));
  // An entry without a list is shown like an empty one: every row takes its empty text.
  const EventLines* lines = FindEventList(state_, category, entry);
  FillInPlace(RowList(category), EventListUsedRowTexts(state_, lines ? *lines : EventLines()), emptyRows_,
              shownRows_[category - 1]);
}

void EventEditorWindow::FillStageEventLists() {
  const int stage = stageList_->currentRow() + 1;
  for (int c : {kInterfaceEventsCategory, kTurnEventsCategory, kImmediateEventsCategory}) FillRowList(c, stage);
}

// Used after an edit: the current row stays, so the next command can go in at the same place.
// RefillFromTop is for a change of entry and goes back to row 0.
void EventEditorWindow::RedisplayCategory(int category) { Refill(category, false); }

void EventEditorWindow::RefillFromTop(int category) { Refill(category, true); }

// The three stage lists are filled together; each list is redrawn once.
void EventEditorWindow::Refill(int category, bool fromTop) {
  if (!RowList(category)) return;
  // The stage categories have the lowest numbers, so one comparison finds them. RowList has
  // already turned away numbers below 1 or above kEventCategories.
  const bool stage = category <= kImmediateEventsCategory;
  const std::vector<QListWidget*> lists =
      stage ? std::vector<QListWidget*>{rowLists_[0], rowLists_[1], rowLists_[2]} : std::vector{RowList(category)};
  for (QListWidget* list : lists) {
    list->setUpdatesEnabled(false);
    // Dropping the current row first makes the choice of row 0 below a real change, even when row
    // 0 was current before.
    if (fromTop) SelectRowQuietly(list, -1);
  }
  // Redisplaying any one stage category refills all three lists, each from the stage chosen now.
  if (stage)
    FillStageEventLists();
  else
    FillRowList(category, OwnerList(category)->currentRow() + 1);
  for (QListWidget* list : lists) {
    if (fromTop) SelectRowQuietly(list, 0);
    list->setUpdatesEnabled(true);
  }
}

// The change handlers still run, as for any text set from code, and see the flag.
void EventEditorWindow::ShowEntryText(QLineEdit* box, const QString& text) {
  showingEntry_ = true;
  SetEditText(box, text);
  showingEntry_ = false;
}

// textChanged is emitted while setPlainText runs, so the flag is needed just for the length of
// that call. The story box does not use it; WriteStoryBox has a flag of its own.
void EventEditorWindow::ShowEntryText(QPlainTextEdit* box, const QString& text) {
  showingEntry_ = true;
  box->setPlainText(text);
  showingEntry_ = false;
}

void EventEditorWindow::SelectEventStage() {
  const int s = stageList_->currentRow() + 1;
  // A title is shown only while its stage exists too, the same condition under which
  // StageTitleEdited stores one. Otherwise the box is emptied.
  ShowEntryText(stageTitle_,
                state_.StageTitles.has(s) && state_.Stages.has(s) ? FromGbk(state_.StageTitles[s]) : QString());
  ShowEntryText(victoryText_,
                state_.VictoryTexts.has(s) && state_.Stages.has(s) ? ToBoxText(state_.VictoryTexts[s]) : QString());
  // Naming one stage category is enough, as Refill handles the three together.
  RefillFromTop(kInterfaceEventsCategory);
  // Without a stage the picture is cleared, so that the last one does not remain.
  titlePicture_->setPixmap(state_.Stages.has(s) ? PixmapFromPicture(state_.Stages[s].Title.Bitmap.Bytes()) : QPixmap());
}

// Only own actions, enemy actions and map events have a name box. Anything else falls through to
// the map events, here and in NameTable, so callers must pass one of these three.
QLineEdit* EventEditorWindow::NameBox(int category) const {
  return category == kOwnActionEventsCategory     ? ownActionName_
         : category == kEnemyActionEventsCategory ? enemyActionName_
                                                  : mapEventName_;
}

// Returns a reference because ActionNameEdited writes the new name through it.
Array1<GbkText>& EventEditorWindow::NameTable(int category) {
  return category == kOwnActionEventsCategory     ? state_.OwnActionNames
         : category == kEnemyActionEventsCategory ? state_.EnemyActionNames
                                                  : state_.MapEventNames;
}

// Loads the name under the showing flag and then refills the event rows from the owner's current
// row. An entry without a stored name gets an empty box.
void EventEditorWindow::SelectNamedEntry(int category) {
  QListWidget* list = OwnerList(category);
  const int s = list->currentRow() + 1;
  const Array1<GbkText>& names = NameTable(category);
  ShowEntryText(NameBox(category), list->item(s - 1) && names.has(s) ? FromGbk(names[s]) : QString());
  RefillFromTop(category);
}

void EventEditorWindow::SelectOwnAction() { SelectNamedEntry(kOwnActionEventsCategory); }
void EventEditorWindow::SelectEnemyAction() { SelectNamedEntry(kEnemyActionEventsCategory); }

void EventEditorWindow::SelectPersuasionEntry() {
  // The rows are worked out before a box is touched, and the boxes are then set quietly so that
  // showing a record does not store it.
  const PersuasionRows rows = PersuasionComboRows(state_, persuasionList_->currentRow() + 1);
  SelectIndexQuietly(persuasionStage_, rows.stage);
  SelectIndexQuietly(persuader_, rows.persuader);
  SelectIndexQuietly(persuaded_, rows.persuaded);
  RefillFromTop(kPersuasionEventsCategory);
}

void EventEditorWindow::SelectMapEvent() { SelectNamedEntry(kMapEventsCategory); }

// Its edits live in Stages, which 取消 restores.
void EventEditorWindow::EditTitlePicture() {
  const int s = SelectedStage();
  // The picture is drawn again only when the puzzle window reports success and the stage exists.
  if (OpenTitlePuzzleWindow(state_, s, this) && state_.Stages.has(s))
    titlePicture_->setPixmap(PixmapFromPicture(state_.Stages[s].Title.Bitmap.Bytes()));
}

// Opening the story page reloads the segment's list, which puts the selection back on its first
// text.
void EventEditorWindow::PageChanged(int page) {
  // The parameter dialog may have changed dialogue texts meanwhile.
  if (page == kStoryPage) SelectStorySegment();
}

// 确定 and 取消

void EventEditorWindow::EventEditorOk() {
  // Comes before the packers and returns nothing that is looked at here, so packing goes on
  // afterwards.
  WarnUnknownCharacters(state_);
  // Must run before any packer writes to the banks: reject uses the same object to put them back
  // when a 确定 was refused and the window is then cancelled.
  banksBeforePacking_.BeforeTry(state_.RomBanks);
  // Each step reports its own overflow; a failed one does not stop the next.
  // After a refusal the window stays open with every edit, added stages
  // included, to be shortened and packed by another 确定.
  if (!RunEachPacker(state_, {SaveStageEvents16, SaveDialogues00To03, SaveDialogues04To07, SaveStorySegment08,
                              SaveStorySegment09, SaveStorySegment0A, SaveStory0BAndSystem0F, SaveNameAndTextTables}))
    return;
  // Reached only when every packer succeeded. The new banks are then the valid ones, and accept
  // leaves the edited tables as they are.
  banksBeforePacking_.Forget();
  accept();
}

void EventEditorWindow::reject() {
  // 取消 and the close box alike: an edit left in the tables would reach
  // the image at the next 保存 (a stage added here, without its event lists,
  // would break it), so every way out but 确定 puts back the tables and any
  // bank a refused 确定 rewrote.
  RestoreEventEditorBackups(state_);
  banksBeforePacking_.Restore(state_.RomBanks);
  // The base class is named on purpose: a plain reject() would call this override again without
  // end.
  QDialog::reject();
}

void EventEditorWindow::keyPressEvent(QKeyEvent* event) {
  // Escape matches Cancel, and QDialog would answer it with reject, which throws away every edit.
  // One stray key press must not do that, so the key is ignored here.
  if (event->matches(QKeySequence::Cancel)) return;
  QDialog::keyPressEvent(event);
}

bool OpenEventEditorMenu(AppState& state, QWidget* parent) {
  // The texts have to be loaded before the window exists, because its constructor already fills
  // the lists from the state.
  LoadTexts16(state);
  EventEditorWindow editor(state, parent);
  // exec waits until the window closes. The result is true only after a 确定 whose packers all
  // succeeded, and false after any cancel.
  return editor.exec() == QDialog::Accepted;
}

}  // namespace zarq
