#pragma once
// The game settings that live as single bytes in the code and data of the PRG
// banks (其他): spirit-command parameters, four random ranges, the
// double-click speeds, the item effects and the six starting units. They are
// read from RomBanks and written straight back; nothing packs them later.
#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "core/RomBank.h"
#include "core/Types.h"

namespace zarq {

struct AppState;

inline constexpr int kOtherSettingsBoxes = 25;  // 编辑框1-25
inline constexpr int kStartingUnitCombos = 12;  // 组合框1-6 persons, 7-12 robots

// The 25 routine bytes at bank 2 $89E9 before the 热血 multiplier is patched in.
inline constexpr const char* kHotBloodUnpatchedCode = "A5168500A517850106162617A5161865008516A51765018517";
// LDA #multiplier, then the patched routine's other 23 bytes.
inline constexpr const char* kHotBloodPatchTail = "8508A5168500A5178501200CC0A5108516A5118517EAEA";
inline constexpr int kHotBloodRoutine = 0x89E9;  // bank 2, and again at:
inline constexpr int kHotBloodRoutineCopy = 0x8BB0;
inline constexpr int kHotBloodRoutineLength = 25;
// 热血 shows 3 on an unpatched image: the game's own multiplier.
inline constexpr int kUnpatchedHotBlood = 3;

// A byte shown and typed in decimal.
struct SettingByte {
  int box;   // 编辑框 number
  int bank;  // PRG bank 1-15
  int address;
  int copyAddress;  // written with the same value, 0 for none
};

// A random range stored as base b and count n, shown as b and b + n - 1.
struct SettingRange {
  const char* name;  // as its row's caption names it (UTF-8)
  int lowBox, highBox;
  int bank;
  int baseAddress, countAddress;
};

// Boxes 2-17 (热血 has its own rule).
inline constexpr SettingByte kSettingBytes[] = {
    {2, 2, 0x8AA4, 0x8C6B}, {3, 14, 0xA7F8, 0}, {4, 14, 0xA801, 0}, {5, 3, 0x8475, 0},
    {6, 3, 0x848F, 0},      {7, 5, 0x80BF, 0},  {8, 5, 0x80C6, 0},  {9, 5, 0x80CD, 0},
    {10, 5, 0x80D4, 0},     {11, 5, 0x80DB, 0}, {12, 5, 0x80E2, 0}, {13, 5, 0x80E9, 0},
    {14, 5, 0x80F0, 0},     {15, 5, 0x80F7, 0}, {16, 5, 0x80FE, 0}, {17, 5, 0x8105, 0},
};

// 怒, 狂怒, 愤怒, 维修.
inline constexpr SettingRange kSettingRanges[] = {
    {"怒", 18, 19, 14, 0xA887, 0xA881},
    {"狂怒", 20, 21, 14, 0xA8A5, 0xA89F},
    {"愤怒", 22, 23, 14, 0xA896, 0xA890},
    {"维修", 24, 25, 14, 0xA810, 0xA80A},
};

// Bank 14: person k at $964D + 2(k - 1), its robot in the byte after.
inline constexpr int kStartingUnitBank = 14;
inline constexpr int kStartingUnitPairs = 0x964D;

struct OtherSettings {
  // The numbers the boxes show, by box number (element 0 unused).
  std::array<int, kOtherSettingsBoxes + 1> boxes{};
  // Persons 1-6, then robots 1-6, as record number - 1: the combo index.
  // Written back, -1 (a combo without a selection) keeps the stored byte.
  std::array<int, kStartingUnitCombos> units{};
};

// The number typed into a box: its leading decimal digits (0 when there are
// none), kept modulo 256, which gives every stored byte, sums and differences
// included, the low 8 bits of the full number. A leading "-" is read too: a
// range of count 0 shows its top as base - 1, which must store count 0 again.
int SettingNumber(const std::string& text);

// The texts of 编辑框1-25, by box number (element 0 unused).
using OtherSettingsTexts = std::array<std::string, kOtherSettingsBoxes + 1>;

// The refusal of the first random range whose boxes give no count of 1-255:
// top - base + 1 on the numbers as typed. A range whose two boxes still hold
// the texts `shown` at opening is not checked: it writes its stored bytes
// again, also the count 0 (shown as top = base - 1) that an image may hold.
// Nothing when every range fits.
std::optional<std::string> RefusedRandomRange(const OtherSettingsTexts& typed, const OtherSettingsTexts& shown);

// What the window shows for the banks (a bank the image lacks reads as zeros).
OtherSettings ReadOtherSettings(const Array1<RomBank>& banks);
// Writes every value, the 热血 patch at both places with box 1 as its
// multiplier, into the banks; a bank the image lacks is left out.
void WriteOtherSettings(Array1<RomBank>& banks, const OtherSettings& settings);

// 确定: writes the values, then rebuilds the stage unit lists from the new
// starting units.
void SaveOtherSettings(AppState& state, const OtherSettings& settings);

}  // namespace zarq
