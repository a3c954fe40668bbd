#pragma once
// The buttons of the command chooser 事件指令: on which page and in which
// group each stands, its caption, and what pressing it does.
#include <cstdint>
#include <vector>

namespace zarq {

enum class ChooserAction : std::uint8_t {
  Insert,   // the one-byte command at once
  Open,     // the parameter dialog for `opcode`
  Nothing,  // shown, but pressing it does nothing
  Hidden,   // an opcode of another image layout, never shown
};

struct ChooserGroup {
  const char* name;  // group box name and caption (UTF-8)
  int page;          // 0-based page of the tab control 选择夹1
};

struct ChooserButton {
  const char* group;
  const char* name;  // "按钮1" ...
  ChooserAction action;
  std::uint8_t opcode;
};

// The three pages' captions are "1", "2" and "3".
constexpr int kChooserPages = 3;
const std::vector<ChooserGroup>& ChooserGroups();
// Every button, by group, top to bottom.
const std::vector<ChooserButton>& ChooserButtons();
// The opcode's name in the opcode table (UTF-8); empty for the hidden ones.
const char* ChooserCaption(const ChooserButton& button);

}  // namespace zarq
