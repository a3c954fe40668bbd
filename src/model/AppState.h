#pragma once
// The program-wide state: every table of the opened image, the name lists,
// backups, clipboards and the values windows hand to each other. One instance
// lives for the whole run; tests make their own.
#include <filesystem>
#include <memory>

#include "core/CharCodeMap.h"
#include "core/MemoryFile.h"
#include "core/RomBank.h"
#include "core/TextSource.h"
#include "core/TileBank.h"
#include "core/Types.h"
#include "model/DialogueSet.h"
#include "model/EventScriptSet.h"
#include "model/ItemRecord.h"
#include "model/PersonRecord.h"
#include "model/RobotRecord.h"
#include "model/StageRecord.h"
#include "model/TileAttributeTable.h"
#include "model/WeaponRecord.h"

namespace zarq {

struct AppState {
  // Tables of the image.
  ByteSet RomHead;                  // iNES header and PRG bank 0
  Array1<RomBank> RomBanks;         // PRG banks 1-15 at their CPU addresses
  MemoryFile RomFile;               // the opened file as loaded
  std::filesystem::path RomPath;    // the opened file
  std::filesystem::path ConfigDir;  // the folder of its name lists and FontMap.ini
  Array1<StageRecord> Stages;
  Array1<PersonRecord> Persons;
  Array1<WeaponRecord> Weapons;
  Array1<RobotRecord> Robots;
  Array1<ItemRecord> Items;
  Array1<ByteSet> Growth;
  Array1<GbkText> GrowthTexts;
  Array1<int> Experience;
  Array1<ByteSet> RangeCorrection;
  Array1<GbkText> SystemTexts;
  ByteSet SpiritCosts;
  Array1<GbkText> VictoryTexts;
  // Element i: what the loader decoded SystemTexts[i] / VictoryTexts[i] from.
  Array1<TextSource> SystemTextSources;
  Array1<TextSource> VictoryTextSources;
  Array1<ByteSet> ShopItems{16};
  Array1<ByteSet> StartingUnits{16};
  EventScriptSet EventScripts;
  DialogueSet DialogueStore;
  TileAttributeTable TileAttributes;
  Array1<TileAttributeTable> TileSetPictures;

  // Name lists.
  Array1<GbkText> StageTitles{32};
  Array1<GbkText> OwnActionNames{256};
  Array1<GbkText> EnemyActionNames{256};
  Array1<GbkText> MapEventNames{256};
  Array1<GbkText> MusicNames;

  // Objects.
  TileBank TileStore;
  CharCodeMap FontTable;
  TileBank TileStoreBackup;
  TileBank FragmentTileStoreBackup;
  TileBank PuzzleTileStoreBackup;

  // Backup copies, taken when a window opens and restored by its 取消.
  Array1<RobotRecord> RobotsBackup;
  Array1<PersonRecord> PersonsBackup;
  Array1<WeaponRecord> WeaponsBackup;
  Array1<ItemRecord> ItemsBackup;
  Array1<ByteSet> GrowthBackup;
  Array1<int> ExperienceBackup;
  Array1<ByteSet> RangeCorrectionBackup;
  Array1<GbkText> SystemTextsBackup;
  Array1<StageRecord> StagesBackup;
  Array1<ByteSet> ShopItemsBackup;
  ByteSet SpiritCostsBackup;
  DialogueSet DatabaseDialogueBackup;
  EventScriptSet EventScriptsBackup;
  Array1<StageRecord> StagesEventBackup;
  DialogueSet DialogueEventBackup;
  Array1<GbkText> VictoryTextsBackup;
  Array1<GbkText> StageTitlesBackup;
  Array1<GbkText> OwnActionNamesBackup;
  Array1<GbkText> EnemyActionNamesBackup;
  Array1<GbkText> MapEventNamesBackup;
  DialogueSet DialogueBackup;

  // Clipboards.
  RobotRecord RobotClipboard;
  PersonRecord PersonClipboard;
  WeaponRecord WeaponClipboard;
  ByteSet MapUnitClipboard;
  int MapUnitClipboardKind = 0;  // 0 enemy, 1 own, 2 NPC
  ByteSet EventClipboard;
  EventLines EventCopyBuffer{EmptyEventLines()};
  Array1<ByteSet> PuzzleTileClipboard;
  Array1<ByteSet> FragmentTileClipboard;

  // Values handed between windows, selections and flags.
  GbkText VersionText;
  GbkText PaletteChoice;
  std::uint8_t BattleDialogueKind = 0;
  int EditedOpcode = 0;
  std::uint8_t EventCategory = 0;
  int EventInsertMode = 0;
  std::uint8_t SelectedMapTile = 0;
  ByteSet MapUnitSelection;
  ByteSet MapUnitCell;
  ByteSet PickedCoordinate;  // empty, or {column, row} picked on the map
  int MapLeftButtonDown = 0;
  int MapRightButtonDown = 0;
  int MapUnitRedrawPending = 0;
  int ShopDialogueSegment = 0;
  int TableEditReady = 0;
  ByteSet AttackDialogueBuffer;
  int AttackDialogueSkipSelect = 0;
  Array1<int> AttackDialogueSegments;
  int StoryEditReady = 0;
  Array1<GbkText> StoryTexts;
  int DialoguePreviewBusy = 0;
  Array1<GbkText> DialoguePreviewTexts;
  int TextLibraryUpdating = 0;
  int TextLibraryPickedCell = 0;
  GbkText TextLibraryCodeHigh;
  GbkText TextLibraryCodeLow;

  // Work pictures and window-local tables.
  ByteSet PuzzleRobot;
  Array1<ByteSet> PuzzleTilePictures;
  ByteSet FragmentData;
  std::uint8_t FragmentSelection = 0;
  Array1<int> FragmentBankTiles;
  Array1<ByteSet> FragmentBankPictures;
  Array1<ByteSet> FragmentBankPictures2;
  Array1<ByteSet> FragmentTilePictures;
  Array1<ByteSet> IconPreviewPictures1{16};
  Array1<ByteSet> IconPreviewPictures2{16};
  Array1<ByteSet> IconPreviewPictures3{16};
  ByteSet CurrentTilePicture;
};

// Creates the state with every initial value.
std::unique_ptr<AppState> InitGlobals();
// Releases it; safe to call more than once.
void FreeGlobals(std::unique_ptr<AppState>& state);

}  // namespace zarq
