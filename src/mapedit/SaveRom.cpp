/*
 * Composes the image in memory from the pieces held in `AppState`, replaces the opened file with
 * it and then writes four name lists. The packers run first, so that what they change in the state
 * is part of the composed image. The image and each list succeed or fail separately: a failure
 * shows a message and the remaining writes go on.
 */
#include "mapedit/SaveRom.h"

#include <algorithm>

#include "core/Utf8Path.h"
#include "core/WholeFile.h"
#include "model/AppState.h"
#include "packing/PuzzleTitleShopPacker.h"
#include "packing/StageMapPacker.h"
#include "platform/Platform.h"
#include "rom/NameLists.h"
#include "rom/RomImage.h"

namespace zarq {
namespace {

// Copies as much of `bytes` as fits at `offset` of `image`.
void Overlay(ByteSet& image, std::size_t offset, const std::uint8_t* bytes, std::size_t count) {
  // Tested before the subtraction below, which would otherwise wrap around for an offset past the
  // end.
  if (offset >= image.size()) return;
  count = std::min(count, image.size() - offset);
  std::copy(bytes, bytes + count, image.begin() + static_cast<std::ptrdiff_t>(offset));
}

void Report(const std::string& text) {
  platform::Current().MessageBox(text, kSaveErrorTitle, platform::Buttons::Ok, platform::Icon::Error);
}

}  // namespace

std::vector<SavePacker> DefaultSavePackers() { return {SaveStageMaps, SavePuzzleTitlesShops}; }

ByteSet BuildSavedImage(const AppState& state, const ByteSet& current) {
  const ByteSet& loaded = state.RomFile.Bytes();
  // A loaded file shorter than the image is filled up with zeros, and a longer one is cut, because
  // the tail comes from `current`.
  ByteSet image(loaded.begin(), loaded.begin() + static_cast<std::ptrdiff_t>(std::min(loaded.size(), kRomImageSize)));
  image.resize(kRomImageSize, 0);
  if (current.size() > kRomImageSize) image.insert(image.end(), current.begin() + kRomImageSize, current.end());

  Overlay(image, 0, state.RomHead.data(), std::min(state.RomHead.size(), kRomHeadSize));
  // `RomBanks` counts from 1, so bank 1 lands at 0x4010 and bank k lies k - 1 bank sizes further
  // on. Each bank must hold a full `kPrgBankSize` bytes, as the count is not taken from the bank
  // itself.
  for (int k = 1; k <= std::min(state.RomBanks.size(), kRomBankCount); ++k)
    Overlay(image, kSavedBanksOffset + static_cast<std::size_t>(k - 1) * kPrgBankSize, state.RomBanks[k].Data().data(),
            kPrgBankSize);
  const ByteSet graphics = state.TileStore.Data();
  Overlay(image, kSavedGraphicsOffset, graphics.data(), std::min(graphics.size(), kSavedGraphicsSize));
  // The text-library editor keeps its glyphs in RomFile, not in the banks.
  state.FontTable.CopyFontBlocks(state.RomFile, image);
  // Written after the banks, since the copy of bank 14 covers this offset.
  image[kFixedPatchOffset] = kFixedPatchByte;
  return image;
}

SaveRomResult SaveRom(AppState& state, const std::vector<SavePacker>& packers) {
  SaveRomResult result;
  // With no image opened, nothing is packed or written and both flags stay false.
  if (state.RomPath.empty() || state.RomHead.empty()) return result;
  for (const SavePacker& packer : packers) packer(state);

  // What the file holds beyond the image is kept, so it is read first; a path
  // that is no longer a regular file of image size is left alone.
  const WholeFileRead current = ReadWholeFile(state.RomPath, kMaxRomFileSize);
  // Stays empty on success; otherwise it carries the reason from either the read or the write.
  std::optional<std::string> failure;
  if (!current.bytes)
    failure = current.reason;
  else
    failure = ReplaceFileContents(state.RomPath, BuildSavedImage(state, *current.bytes));
  result.imageWritten = !failure;
  if (failure) Report("无法保存文件：" + PathUtf8(state.RomPath) + "\r\n原因：" + *failure + "\r\n该文件未被修改。");

  struct NameList {
    const char* file;
    const Array1<GbkText>& names;
    int count;
  };
  const NameList lists[] = {
      {kStageTitlesFile, state.StageTitles, 32},
      {kOwnActionNamesFile, state.OwnActionNames, 256},
      {kEnemyActionNamesFile, state.EnemyActionNames, 256},
      {kMapEventNamesFile, state.MapEventNames, 256},
  };
  // Starts true and is cleared by a list that fails; the loop still tries the others.
  result.nameListsWritten = true;
  for (const NameList& list : lists) {
    // Sized on a copy, so the file gets exactly `count` entries while the list in the state keeps
    // its length.
    Array1<GbkText> names = list.names;
    names.resize(list.count);
    const std::filesystem::path file = state.ConfigDir / PathFromUtf8(list.file);
    std::string reason;
    if (WriteConfigNameList(file, names, &reason)) continue;
    result.nameListsWritten = false;
    Report("无法写入名称列表文件：" + PathUtf8(file) + "\r\n原因：" + reason);
  }
  return result;
}

}  // namespace zarq
