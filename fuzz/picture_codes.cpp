// Any bytes as puzzle and sprite codes, and as picture grids: the readers stay
// inside their buffers and the encoders' codes read back as what they encoded.
#include <cstdlib>

#include "packing/PuzzleEncoder.h"
#include "packing/SpriteEncoder.h"
#include "rom/PuzzleCode.h"
#include "rom/SpriteCode.h"

using namespace zarq;

namespace {

void Check(bool ok) {
  if (!ok) std::abort();
}

void CheckPuzzleCode(const ByteSet& grid, int kind) {
  const ByteSet code = BuildPuzzleCode(grid, kind);
  Check(PuzzleCodeReproduces(code, grid, kind));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const int kind = data[0] & 3;
  const int mode = PictureModeOfKind(kind);
  const ByteSet bytes(data + 1, data + size);

  const ByteSet grid = ParsePuzzleCode(mode, bytes);
  Check(grid.size() == 400);
  CheckPuzzleCode(grid, kind);
  if (bytes.size() >= 400) CheckPuzzleCode(ByteSet(bytes.begin(), bytes.begin() + 400), kind);

  const ByteSet entries = PlacePuzzleTiles(mode, bytes);
  Check(entries.size() % 4 == 0);
  const bool emptyPicture = entries.size() <= 4 && (entries.empty() || entries[2] == 0);
  if (!emptyPicture) Check(PlacePuzzleTiles(mode, BuildRobotSpriteData(entries, kind)) == entries);
  return 0;
}
