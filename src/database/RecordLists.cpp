/*
 * Builds the rows of the record lists, searches names in them and supplies the records to append.
 * The search takes a 0-based list row but answers with a 1-based record number, the numbering of
 * the Array1 tables. New records get starting values that the index and drawing functions of the
 * pages can read at once.
 */
#include "database/RecordLists.h"

#include "core/GbkCodec.h"
#include "core/Helpers.h"
#include "core/HexText.h"
#include "core/ListText.h"

namespace zarq {
namespace {

// "：" in GBK, written out: every row of every record list holds it.
const GbkText kColon = "\xA3\xBA";

}  // namespace

GbkText RecordListEntryText(int n, const GbkText& name) { return BracketedHex(n) + ThreeDigits(n) + kColon + name; }

GbkText ClerkEntryText(int n, const GbkText& name) { return ThreeDigits(n) + kColon + name; }

GbkText BankComboItemText(int bank) {
  return BracketedHex(bank) + ThreeDigits(bank) + kColon + ToHexText(0x40010 + 0x400 * bank, true);
}

GbkText PortraitBankItemText(int bank) { return Gbk("图库") + ThreeDigits(bank); }

namespace {

GbkText FirstCharacter(GbkText text) {
  Array1<GbkText> chars;
  SplitTextChars(text, chars);
  // Array1 counts from 1. A text without characters gives an empty result, which makes the search
  // ignore it.
  return chars.empty() ? GbkText() : chars[1];
}

}  // namespace

SearchOutcome SearchRecordNames(const std::vector<GbkText>& names, int selection, const GbkText& text,
                                SearchDirection direction) {
  const GbkText first = FirstCharacter(text);
  if (first.empty()) return {};
  const int count = static_cast<int>(names.size());
  std::vector<int> candidates;  // 0-based rows, nearest first
  if (direction == SearchDirection::Next) {
    // Selection -1 (no row) starts at row 0; selection 2 gives rows 3, 4 and so on.
    for (int row = std::max(selection + 1, 0); row < count; ++row) candidates.push_back(row);
  } else {
    // Selection 2 gives rows 1 and 0; a selection beyond the list starts at its last row.
    for (int row = std::min(selection, count) - 1; row >= 0; --row) candidates.push_back(row);
  }
  // Two full passes, so an equal name far away wins over a nearer one that shares just the first
  // character.
  for (const int row : candidates)
    if (names[row] == text) return {SearchOutcome::Found, row + 1};
  for (const int row : candidates)
    if (FirstCharacter(names[row]) == first) return {SearchOutcome::Found, row + 1};
  return {SearchOutcome::NoMatch, 0};
}

RobotRecord NewRobotRecord() {
  RobotRecord r;
  r.Stats.TerrainText = Gbk("空");
  r.Stats.TransformText = Gbk("无");
  r.Picture.KindText = Gbk("敌方小型机");
  // A 20 x 20 grid of empty cells: ComposeRobotPicture draws 0xFF as tile 0.
  r.PuzzleCode = ByteSet(400, 0xFF);
  r.FragmentCode = {0x00, 0x00, 0x00, 0x00};
  // Stages count from 1; a 0 here would select no item in IconStageItem.
  r.IconStage = 1;
  return r;
}

PersonRecord NewPersonRecord() {
  PersonRecord p;
  p.Stats.SpiritSet = {0x00, 0x00, 0x00};
  // Both addresses select item 0 of their combos.
  p.Portrait.BackAddress = 0xC0;
  p.Portrait.FrontAddress = 0x80;
  PersonDialogue& d = p.Dialogue;
  // The loops run over pointers, so the assignments reach the sets inside p.
  for (ByteSet* reference : {&d.DefenceSuccess, &d.Undamaged, &d.LightDamage, &d.ModerateDamage, &d.HeavyDamage,
                             &d.ShotDown, &d.AttackBlocked, &d.CannotCounter})
    *reference = {0x00, 0xF7};
  for (ByteSet* list : {&d.FirstAttack, &d.CanCounter, &d.SecondAttack}) *list = {0x00, 0xFF, 0x00, 0xF7};
  return p;
}

WeaponRecord NewWeaponRecord() {
  WeaponRecord w;
  w.Stats.SkillText = Gbk("无");
  return w;
}

}  // namespace zarq
