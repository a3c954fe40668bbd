#pragma once
// A state for the battle-dialogue windows: three persons, six weapons, four
// robots and the five dialogue blocks with entries of their own, and the
// helpers to run a modal window from a test.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QPushButton>
#include <QTimer>
#include <functional>
#include <memory>
#include <string>

#include "ScriptedPlatform.h"
#include "TestStageState.h"
#include "model/AppState.h"

namespace zarq::test {

inline QString U(const char* s) { return QString::fromUtf8(s); }

// Entry e of the block at position b (1-5) reads "B<b>E<e>".
inline GbkText BlockText(int b, int e) { return "B" + std::to_string(b) + "E" + std::to_string(e); }
inline constexpr int kBlockSizes[5] = {4, 3, 8, 6, 10};  // blocks 00, 01, 04, 05, 07

struct BattleDialogueFixture : ::testing::Test {
  ScriptedScope s;
  std::unique_ptr<AppState> state = MakeStageState(1, 3, 4, 6);

  BattleDialogueFixture() {
    for (int b = 1; b <= 5; ++b) {
      Array1<GbkText> texts;
      for (int e = 0; e < kBlockSizes[b - 1]; ++e) texts.append(BlockText(b, e));
      state->DialogueStore.BattleDialogues[b] = texts;
    }
  }

  PersonDialogue& Dialogue(int person) { return state->Persons[person].Dialogue; }

  // Runs `inside` on the modal window the next step opens; records its name.
  QString modalName;
  void WhenModal(std::function<void(QDialog*)> inside) {
    modalName.clear();
    QTimer::singleShot(0, [this, inside] {
      auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
      if (!dialog) return;
      modalName = dialog->objectName();
      inside(dialog);
    });
  }
  static void Press(QDialog* dialog, const char* button) { dialog->findChild<QPushButton*>(U(button))->click(); }
};

// The items of a combo as UTF-8 texts.
inline std::vector<std::string> ItemsOf(const QComboBox* combo) {
  std::vector<std::string> items;
  for (int i = 0; i < combo->count(); ++i) items.push_back(combo->itemText(i).toStdString());
  return items;
}

}  // namespace zarq::test
