/*
 * Gives each test a fresh state loaded from a synthetic image, a 数据库 window built on it and a
 * plain widget in place of the main window. The window is created hidden; a test may first change
 * the state and then calls Open(), which fills the pages. Widgets are reached by object name, and
 * the helpers drive them through Qt's setters, so the window's own signal handlers do the work.
 * For a step that opens a modal window, WhenModal() has to come before that step.
 */
#pragma once
// 数据库 over an opened synthetic image, with a stand-in for the main window.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <QTreeWidget>
#include <functional>
#include <memory>

#include "ScriptedPlatform.h"
#include "TestDatabaseState.h"
#include "core/GbkCodec.h"
#include "core/ui/WidgetPolicy.h"
#include "database/ui/DatabaseWindow.h"
#include "model/AppState.h"

namespace zarq::test {

inline QString U(const char* s) { return QString::fromUtf8(s); }
inline QString Q(const GbkText& gbk) { return FromGbk(gbk); }

struct DatabaseFixture : ::testing::Test {
  ScriptedScope s;
  std::unique_ptr<AppState> state;
  QWidget mainWindow;
  std::unique_ptr<DatabaseWindow> db;

  // `db` is declared last and so destroyed first, while the state and the main window it was given
  // still exist.
  explicit DatabaseFixture(const FullImageSpec& spec = DatabaseImageSpec()) : state(LoadDatabaseState(spec)) {
    db = std::make_unique<DatabaseWindow>(*state);
    db->SetMainWindow(&mainWindow);
    mainWindow.show();
  }

  void Open() { db->OpenDatabaseMenu(); }

  template <typename W = QWidget>
  W* Find(const char* name) {
    // A missing widget is reported under its name, which the null pointer alone would not tell.
    W* w = db->findChild<W*>(U(name));
    EXPECT_NE(w, nullptr) << name;
    return w;
  }
  QLineEdit* Edit(const char* name) { return Find<QLineEdit>(name); }
  QComboBox* Combo(const char* name) { return Find<QComboBox>(name); }
  QListWidget* List(const char* name) { return Find<QListWidget>(name); }
  QAction* Item(const char* name) { return Find<QAction>(name); }
  void Click(const char* button) { Find<QPushButton>(button)->click(); }
  // What typing does: the box's whole text becomes `text`.
  void Type(const char* edit, const QString& text) { Edit(edit)->setText(text); }
  // What the user's choice does: the selection handler runs.
  void Choose(const char* combo, int index) { Combo(combo)->setCurrentIndex(index); }
  void SelectRow(const char* list, int row) { List(list)->setCurrentRow(row); }
  QString Row(const char* list, int row) { return List(list)->item(row)->text(); }
  void ShowPage(int page) { Find<QTabWidget>("高级选择夹1")->setCurrentIndex(page); }

  // Runs `inside` on the modal window the next step opens and records its name.
  QString modalName;
  // The zero timer fires once an event loop runs, which is the modal window's own loop while the
  // opening step is still blocked. `inside` has to close the window, or that step does not return.
  // Without a modal window modalName stays empty, which tests use to show that nothing opened.
  void WhenModal(std::function<void(QDialog*)> inside) {
    modalName.clear();
    // `inside` is captured by value because the timer fires after this call has returned.
    QTimer::singleShot(0, [this, inside] {
      auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
      if (!dialog) return;
      modalName = dialog->objectName();
      inside(dialog);
    });
  }
  template <typename W = QWidget>
  static W* In(QDialog* dialog, const char* name) {
    W* w = dialog->findChild<W*>(U(name));
    EXPECT_NE(w, nullptr) << name;
    return w;
  }
  static void Press(QDialog* dialog, const char* button) { In<QPushButton>(dialog, button)->click(); }
};

}  // namespace zarq::test
