#pragma once
#include <QDialog>
#include <QStringList>
#include <array>
#include <functional>

#include "events/EventEditing.h"
#include "model/AppState.h"
#include "packing/BanksBeforePacking.h"

class QAction;
class QComboBox;
class QGroupBox;
class QHBoxLayout;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;

namespace zarq {

// 事件编辑: the event lists of every stage and entry, with the stage titles,
// victory texts, action and map-event names, persuasion records and story
// texts. It edits the tables in place; 确定 packs them into the banks (and
// stays open when a bank did not fit); 取消 and the close box put back the
// copies taken when it opened. The tables and banks keep an edit only by
// a 确定 that packed everything.
class EventEditorWindow : public QDialog {
  Q_OBJECT
 public:
  enum Page { kStagePage, kOwnActionPage, kEnemyActionPage, kPersuasionPage, kMapEventPage, kStoryPage };

  explicit EventEditorWindow(AppState& state, QWidget* parent = nullptr);

  // What the menu items, the command chooser and the parameter dialog act on:
  // `EventCategory`, the entry selected in its owner list and the row
  // selected in its row list.
  EventSpot CurrentSpot() const;
  // The line at CurrentSpot, or null when it has none.
  const ByteSet* CurrentLine() const;
  // Inserts `command` at CurrentSpot by `EventInsertMode` and redisplays;
  // false when nothing was inserted (a full list says so).
  bool InsertEventCommand(const ByteSet& command);
  // Replaces the line at CurrentSpot and redisplays.
  bool ReplaceEventLine(const ByteSet& command);
  // Rewrites the row texts of the category's lists; the selections stay.
  void RedisplayCategory(int category);

  // Every closing but 确定's: puts back the tables as opened and the banks a
  // refused 确定 rewrote.
  void reject() override;

 protected:
  // Right button on an event row list: pressing selects the row under the
  // cursor, releasing opens 事件菜单.
  bool eventFilter(QObject* watched, QEvent* event) override;
  // Esc does nothing: one press would throw away every edit of the window.
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void BuildControls();
  void BuildStagePage(QWidget* page);
  // The shape the own-action, enemy-action, persuasion and map-event pages share.
  struct EntryPageParts;
  struct EntryPage {
    QListWidget* entries = nullptr;
    QPushButton* add = nullptr;  // null on a page that adds no entries
  };
  // Fills 基本设置 (the group and its row layout) when it is made.
  using BasicsFiller = std::function<void(QGroupBox*, QHBoxLayout*)>;
  EntryPage BuildEntryPage(QWidget* page, const EntryPageParts& parts, const BasicsFiller& fillBasics);
  void BuildOwnActionPage(QWidget* page);
  void BuildEnemyActionPage(QWidget* page);
  void BuildPersuasionPage(QWidget* page);
  void BuildMapEventPage(QWidget* page);
  void BuildStoryPage(QWidget* page);
  void BuildEventMenu();
  QListWidget* AddRowList(QWidget* parent, const char* name, int category);

  void InitEventEditor();
  void SelectEventStage();
  void SelectOwnAction();
  void SelectEnemyAction();
  void SelectPersuasionEntry();
  void SelectMapEvent();
  // The name box and the row list of an own action, enemy action or map event.
  void SelectNamedEntry(int category);
  QLineEdit* NameBox(int category) const;
  Array1<GbkText>& NameTable(int category);
  void PageChanged(int page);

  // Row texts of the lists, in place: the three of the stage, or the one of
  // an own action, enemy action, persuasion entry or map event.
  void FillStageEventLists();
  void FillRowList(int category, int entry);
  // Off, no selection, fill, row 0, on: what choosing another entry does.
  void RefillFromTop(int category);
  void Refill(int category, bool fromTop);

  // Names, texts, persuasion records and story texts.
  void StageTitleEdited();
  void VictoryTextEdited();
  void ActionNameEdited(int category);
  void StorePersuasionRecord();
  int StorySegment() const;
  void FillStoryDialogueList();
  void SelectStorySegment();
  void SelectStoryText();
  void EditStoryText();
  void WriteStoryBox(const GbkText& text);
  void AddStoryTextClicked();
  void AddStageClicked();
  // 代码编辑: 标题拼图 for the selected stage; 图片框3 shows what its 确定 stored.
  void EditTitlePicture();
  void AddActionClicked(int category);

  // 事件菜单.
  void SelectRowUnderCursor(int category, QPoint position);
  void ShowEventMenu(int category);
  // 插入: the command chooser, and its command inserted by the mode.
  void InsertItem(int mode);
  // 编辑: the parameter dialog on the selected line, which its 确定 replaces.
  void EditItem();
  // The stage of 列表框_关卡 (1-based) whose map the coordinate picker shows.
  int SelectedStage() const;
  void CopyItem(bool all);
  void CutItem();
  void PasteItem();
  void PasteAllItem();
  void DeleteItem();
  void ClearItem();

  void EventEditorOk();

  QListWidget* OwnerList(int category) const;
  QListWidget* RowList(int category) const;

  // Writes the name and text boxes of the selected entries, which then store nothing.
  void ShowEntryText(QLineEdit* box, const QString& text);
  void ShowEntryText(QPlainTextEdit* box, const QString& text);

  AppState& state_;
  BanksBeforePacking banksBeforePacking_;
  // Set while the program itself writes a name or text box.
  bool showingEntry_ = false;
  QTabWidget* tab_ = nullptr;
  QListWidget* stageList_ = nullptr;
  QListWidget* ownActionList_ = nullptr;
  QListWidget* enemyActionList_ = nullptr;
  QListWidget* persuasionList_ = nullptr;
  QListWidget* mapEventList_ = nullptr;
  QListWidget* storyList_ = nullptr;
  std::array<QListWidget*, kEventCategories> rowLists_{};
  // The texts of rows 0-499 of a list without lines, made at the first fill.
  QStringList emptyRows_;
  // Per row list: the rows that may show a line, all others show the empty rows.
  std::array<int, kEventCategories> shownRows_{};
  QLineEdit* stageTitle_ = nullptr;
  QPlainTextEdit* victoryText_ = nullptr;
  QLineEdit* ownActionName_ = nullptr;
  QLineEdit* enemyActionName_ = nullptr;
  QLineEdit* mapEventName_ = nullptr;
  QComboBox* persuasionStage_ = nullptr;
  QComboBox* persuader_ = nullptr;
  QComboBox* persuaded_ = nullptr;
  QComboBox* storySegment_ = nullptr;
  QPlainTextEdit* storyText_ = nullptr;
  QLabel* titlePicture_ = nullptr;
  QMenu* eventMenu_ = nullptr;
  QAction* editItem_ = nullptr;
  QAction* pasteItem_ = nullptr;
  QAction* pasteAllItem_ = nullptr;
};

// 剧情事件: decodes the dialogue texts of the image again, then runs the
// editor modally over `parent`. True when it closed with 确定.
bool OpenEventEditorMenu(AppState& state, QWidget* parent);

}  // namespace zarq
