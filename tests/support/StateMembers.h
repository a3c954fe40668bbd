#pragma once
// Every member of AppState, for tests over all of them: the code's two lists
// (what opening an image replaces, what 数据库's 取消 puts back) and, named
// here, the members neither touches. A member added to AppState and to none
// of the lists makes the count of ForEachMember differ from the struct's.
#include <cstddef>
#include <type_traits>

#include "core/MemoryFile.h"
#include "database/DatabaseBackups.h"
#include "model/AppState.h"
#include "rom/LoadRom.h"

namespace zarq::test {

// Converts to any member's type, so that braces of N of them initialise an
// aggregate of at least N members.
struct AnyMember {
  template <typename T>
  operator T() const;
};

template <typename T, typename... Members>
constexpr std::size_t AggregateMemberCount() {
  if constexpr (requires { T{Members{}..., AnyMember{}}; })
    return AggregateMemberCount<T, Members..., AnyMember>();
  else
    return sizeof...(Members);
}

// The members no loader fills and 数据库 does not put back: backups of the
// other windows, clipboards, window values and work pictures.
template <typename F>
void ForEachOtherMember(F&& f) {
  f(&AppState::GrowthTexts);    // made afresh from Growth when 数据库 fills
  f(&AppState::DialogueStore);  // decoded when a window needs it
  f(&AppState::TileAttributes);
  f(&AppState::FragmentTileStoreBackup);
  f(&AppState::PuzzleTileStoreBackup);
  f(&AppState::DatabaseDialogueBackup);  // taken, never read
  f(&AppState::EventScriptsBackup);
  f(&AppState::StagesEventBackup);
  f(&AppState::DialogueEventBackup);
  f(&AppState::VictoryTextsBackup);
  f(&AppState::StageTitlesBackup);
  f(&AppState::OwnActionNamesBackup);
  f(&AppState::EnemyActionNamesBackup);
  f(&AppState::MapEventNamesBackup);
  f(&AppState::DialogueBackup);
  f(&AppState::RobotClipboard);
  f(&AppState::PersonClipboard);
  f(&AppState::WeaponClipboard);
  f(&AppState::MapUnitClipboard);
  f(&AppState::MapUnitClipboardKind);
  f(&AppState::EventClipboard);
  f(&AppState::EventCopyBuffer);
  f(&AppState::PuzzleTileClipboard);
  f(&AppState::FragmentTileClipboard);
  f(&AppState::VersionText);
  f(&AppState::PaletteChoice);
  f(&AppState::BattleDialogueKind);
  f(&AppState::EditedOpcode);
  f(&AppState::EventCategory);
  f(&AppState::EventInsertMode);
  f(&AppState::SelectedMapTile);
  f(&AppState::MapUnitSelection);
  f(&AppState::MapUnitCell);
  f(&AppState::PickedCoordinate);
  f(&AppState::MapLeftButtonDown);
  f(&AppState::MapRightButtonDown);
  f(&AppState::MapUnitRedrawPending);
  f(&AppState::ShopDialogueSegment);
  f(&AppState::TableEditReady);
  f(&AppState::AttackDialogueBuffer);
  f(&AppState::AttackDialogueSkipSelect);
  f(&AppState::AttackDialogueSegments);
  f(&AppState::StoryEditReady);
  f(&AppState::StoryTexts);
  f(&AppState::DialoguePreviewBusy);
  f(&AppState::DialoguePreviewTexts);
  f(&AppState::TextLibraryUpdating);
  f(&AppState::TextLibraryPickedCell);
  f(&AppState::TextLibraryCodeHigh);
  f(&AppState::TextLibraryCodeLow);
  f(&AppState::PuzzleRobot);
  f(&AppState::PuzzleTilePictures);
  f(&AppState::FragmentData);
  f(&AppState::FragmentSelection);
  f(&AppState::FragmentBankTiles);
  f(&AppState::FragmentBankPictures);
  f(&AppState::FragmentBankPictures2);
  f(&AppState::FragmentTilePictures);
  f(&AppState::IconPreviewPictures1);
  f(&AppState::IconPreviewPictures2);
  f(&AppState::IconPreviewPictures3);
  f(&AppState::CurrentTilePicture);
}

// The loaded tables 数据库's 取消 does not put back.
template <typename F>
void ForEachTableDatabaseLeaves(F&& f) {
  f(&AppState::RomHead);
  f(&AppState::RomBanks);
  f(&AppState::RomFile);
  f(&AppState::RomPath);
  f(&AppState::ConfigDir);
  f(&AppState::VictoryTexts);
  f(&AppState::SystemTextSources);
  f(&AppState::VictoryTextSources);
  f(&AppState::StartingUnits);
  f(&AppState::EventScripts);
  f(&AppState::TileSetPictures);
  f(&AppState::StageTitles);
  f(&AppState::OwnActionNames);
  f(&AppState::EnemyActionNames);
  f(&AppState::MapEventNames);
  f(&AppState::MusicNames);
  f(&AppState::FontTable);
}

// The members no loader fills: 数据库's copies and the other members.
template <typename F>
void ForEachUnloadedMember(F&& f) {
  ForEachDatabaseBackup([&](auto, auto copy) { f(copy); });
  ForEachOtherMember(f);
}

// Calls f(&AppState::Member) once for each member the lists name.
template <typename F>
void ForEachMember(F&& f) {
  ForEachLoadedTable(f);
  ForEachUnloadedMember(f);
}

// Gives a member another value than it had, whatever its type.
template <typename T>
requires std::is_arithmetic_v<T>
void Mark(T& v) { v = static_cast<T>(v + 1); }
inline void Mark(GbkText& v) { v += "x"; }
inline void Mark(ByteSet& v) { v.push_back(0x5A); }
template <typename T>
void Mark(Array1<T>& v) {
  v.append(T{});
}
inline void Mark(EventLines& v) { v.Set(1, {static_cast<std::uint8_t>(v[1].size() + 1)}); }
inline void Mark(RobotRecord& v) { v.Name += "x"; }
inline void Mark(PersonRecord& v) { v.Name += "x"; }
inline void Mark(WeaponRecord& v) { v.Name += "x"; }
inline void Mark(DialogueSet& v) { v.SystemDialogues.append("x"); }
inline void Mark(EventScriptSet& v) { v.PersuasionRecords.append({1, 2, 3}); }
inline void Mark(TileAttributeTable& v) { v.ColourCodes.push_back(0x5A); }
inline void Mark(TileBank& v) {
  MemoryFile file;
  file.Open(ByteSet(TileBank::kFileOffset + TileBank::kBankSize + v.BankCount(), 0x5A));
  v.Load(file);
}

// Equality for the member types without an operator==.
inline bool SameValue(const HashTable& a, const HashTable& b) {
  Array1<ByteSet> keysA, valuesA, keysB, valuesB;
  a.GetAll(keysA, valuesA);
  b.GetAll(keysB, valuesB);
  return keysA == keysB && valuesA == valuesB;
}
inline bool SameValue(const CharCodeMap& a, const CharCodeMap& b) {
  return SameValue(a.CharToGlyph(), b.CharToGlyph()) && SameValue(a.GlyphToChar(), b.GlyphToChar()) &&
         SameValue(a.CodeToChar(), b.CodeToChar()) && SameValue(a.CharToCode(), b.CharToCode()) &&
         SameValue(a.CodeToGlyphPos(), b.CodeToGlyphPos());
}
inline bool SameValue(const MemoryFile& a, const MemoryFile& b) {
  return a.IsOpen() == b.IsOpen() && a.Position() == b.Position() && a.Bytes() == b.Bytes();
}
template <typename T>
bool SameValue(const T& a, const T& b) {
  return a == b;
}

}  // namespace zarq::test
