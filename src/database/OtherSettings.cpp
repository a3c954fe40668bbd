/*
 * Moves the settings between single bytes of the PRG banks and the numbers the window shows.
 * RefusedRandomRange checks the typed texts, SettingNumber reduces a text to a byte value, and
 * ReadOtherSettings and WriteOtherSettings are inverse mappings driven by the same tables.
 * SaveOtherSettings writes the banks first and then rebuilds what depends on them.
 */
#include "database/OtherSettings.h"

#include "core/Bytes.h"
#include "core/HexText.h"
#include "model/AppState.h"
#include "rom/BankReads.h"
#include "rom/StageUnits.h"

namespace zarq {
namespace {

// Two bytes plus the 23 of the tail replace the 25-byte routine exactly; a different length would
// shift or overwrite the code after it.
ByteSet HotBloodPatch(std::uint8_t multiplier) {
  ByteSet patch{0xA9, multiplier};
  const ByteSet tail = HexTextToBytes(kHotBloodPatchTail);
  patch.insert(patch.end(), tail.begin(), tail.end());
  return patch;
}

// The count is stored in one byte, so 255 is the largest that fits.
constexpr int kMaxRangeCount = 255;

// A box's number read as SettingNumber reads it, but whole (long digit runs
// stop growing instead of overflowing).
long long FullSettingNumber(const std::string& text) {
  constexpr long long kCeiling = 1'000'000'000'000LL;
  const bool negative = !text.empty() && text[0] == '-';
  long long value = 0;
  for (std::size_t i = negative ? 1 : 0; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i)
    if (value < kCeiling) value = value * 10 + (text[i] - '0');
  return negative ? -value : value;
}

}  // namespace

int SettingNumber(const std::string& text) {
  const bool negative = !text.empty() && text[0] == '-';
  int value = 0;
  // Reducing after each digit avoids overflow and gives the same remainder: "300" runs 3, 30, 44.
  // "-1" gives 255.
  for (std::size_t i = negative ? 1 : 0; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i)
    value = (value * 10 + (text[i] - '0')) % 256;
  return negative ? (256 - value) % 256 : value;
}

std::optional<std::string> RefusedRandomRange(const OtherSettingsTexts& typed, const OtherSettingsTexts& shown) {
  for (const SettingRange& r : kSettingRanges) {
    const auto low = static_cast<std::size_t>(r.lowBox), high = static_cast<std::size_t>(r.highBox);
    if (typed[low] == shown[low] && typed[high] == shown[high]) continue;
    // Uses the whole numbers, because reduced ones would hide a bad range: 0 to 300 is 301
    // numbers, but 300 reduced to 44 would look like 45.
    const long long count = FullSettingNumber(typed[high]) - FullSettingNumber(typed[low]) + 1;
    if (count < 1) return std::string(r.name) + "：随机范围的上限小于下限，请改正后再确定。";
    if (count > kMaxRangeCount) return std::string(r.name) + "：随机范围最多255个数，请改正后再确定。";
  }
  return std::nullopt;
}

OtherSettings ReadOtherSettings(const Array1<RomBank>& banks) {
  OtherSettings s;
  const RomBank& bank2 = LoadedBank(banks, 2);
  const bool unpatched =
      BytesAt(bank2, kHotBloodRoutine, kHotBloodRoutineLength) == HexTextToBytes(kHotBloodUnpatchedCode);
  // In the patched routine the multiplier is the second byte; in the unpatched one that byte is
  // something else, hence the fixed number. A missing bank 2 reads as zeros, does not match, and
  // shows 0.
  s.boxes[1] = unpatched ? kUnpatchedHotBlood : bank2.Get(kHotBloodRoutine + 1);
  for (const SettingByte& b : kSettingBytes)
    s.boxes[static_cast<std::size_t>(b.box)] = LoadedBank(banks, b.bank).Get(b.address);
  for (const SettingRange& r : kSettingRanges) {
    const RomBank& bank = LoadedBank(banks, r.bank);
    const int base = bank.Get(r.baseAddress);
    s.boxes[static_cast<std::size_t>(r.lowBox)] = base;
    // Base 10 with count 5 shows 14. The top may pass 255: base 250 with count 10 shows 259.
    s.boxes[static_cast<std::size_t>(r.highBox)] = base + bank.Get(r.countAddress) - 1;
  }
  const RomBank& bank14 = LoadedBank(banks, kStartingUnitBank);
  for (int k = 0; k < 6; ++k) {
    // A stored 0 becomes -1, a combo without a selection, which the write leaves alone.
    s.units[static_cast<std::size_t>(k)] = bank14.Get(kStartingUnitPairs + 2 * k) - 1;
    s.units[static_cast<std::size_t>(k + 6)] = bank14.Get(kStartingUnitPairs + 2 * k + 1) - 1;
  }
  return s;
}

void WriteOtherSettings(Array1<RomBank>& banks, const OtherSettings& s) {
  auto box = [&s](int n) { return LowByte(s.boxes[static_cast<std::size_t>(n)]); };
  if (banks.has(2)) {
    const ByteSet patch = HotBloodPatch(box(1));
    banks[2].Write(kHotBloodRoutine, patch);
    banks[2].Write(kHotBloodRoutineCopy, patch);
  }
  for (const SettingByte& b : kSettingBytes) {
    if (!banks.has(b.bank)) continue;
    banks[b.bank].Set(b.address, box(b.box));
    if (b.copyAddress) banks[b.bank].Set(b.copyAddress, box(b.box));
  }
  for (const SettingRange& r : kSettingRanges) {
    if (!banks.has(r.bank)) continue;
    banks[r.bank].Set(r.baseAddress, box(r.lowBox));
    // Only the low byte counts, so a top reduced modulo 256 still works: 259 read as 3 gives 3 -
    // 250 + 1 = -246, whose low byte is 10.
    banks[r.bank].Set(r.countAddress, LowByte(s.boxes[static_cast<std::size_t>(r.highBox)] -
                                              s.boxes[static_cast<std::size_t>(r.lowBox)] + 1));
  }
  if (!banks.has(kStartingUnitBank)) return;
  RomBank& bank14 = banks[kStartingUnitBank];
  for (int k = 0; k < 6; ++k) {
    const int person = s.units[static_cast<std::size_t>(k)], robot = s.units[static_cast<std::size_t>(k + 6)];
    if (person >= 0) bank14.Set(kStartingUnitPairs + 2 * k, LowByte(person + 1));
    if (robot >= 0) bank14.Set(kStartingUnitPairs + 2 * k + 1, LowByte(robot + 1));
  }
}

void SaveOtherSettings(AppState& state, const OtherSettings& settings) {
  WriteOtherSettings(state.RomBanks, settings);
  // Must follow the write, as the lists are built from the starting units now in the banks.
  BuildStageUnitLists(state);
}

}  // namespace zarq
