// The robot page draws its picture anew at every selection and every change
// of kind, bank, colour or check box, without caching anything between.
#include <benchmark/benchmark.h>

#include "core/TileBank.h"
#include "database/RobotDrawing.h"

namespace {

zarq::TileBank Store() {
  zarq::ByteSet image(zarq::TileBank::kFileOffset + 256 * 0x400);
  // The i / 97 term keeps the bytes from repeating every 256: i = 0 gives 0, while i = 256 gives
  // 7936 + 2, which is 2 after the cast.
  for (std::size_t i = 0; i < image.size(); ++i) image[i] = static_cast<std::uint8_t>(i * 31 + i / 97);
  zarq::MemoryFile file(std::move(image));
  zarq::TileBank store;
  store.Load(file);
  return store;
}

zarq::RobotRecord LargeRobot() {
  zarq::RobotRecord r;
  zarq::RobotPicture& p = r.Picture;
  p.Kind = 2;
  p.Colour1 = 0x16, p.Colour2 = 0x27, p.Colour3 = 0x30, p.Colour4 = 0x01, p.Colour5 = 0x11, p.Colour6 = 0x21;
  p.FragmentAddress = 40, p.PictureAddress1 = 20, p.PictureAddress2 = 21;
  // Fills 400 cells with tile numbers 0 to 127, starting again at 0 from cell 128.
  for (int i = 0; i < 400; ++i) r.PuzzleCode.push_back(static_cast<std::uint8_t>(i % 128));
  // Appends 32 entries of four bytes; the first byte steps by 4 and the last cycles through 0 to
  // 3, so e = 31 adds 7C 60 1F 03.
  for (int e = 0; e < 32; ++e)
    r.FragmentCode.insert(r.FragmentCode.end(), {static_cast<std::uint8_t>(4 * e), 0x60, static_cast<std::uint8_t>(e),
                                                 static_cast<std::uint8_t>(e % 4)});
  return r;
}

void BM_ComposeRobotPicture(benchmark::State& state) {
  const zarq::TileBank store = Store();
  const zarq::RobotRecord robot = LargeRobot();
  for (auto _ : state) benchmark::DoNotOptimize(zarq::ComposeRobotPicture(store, robot, 2, true, true));
}
BENCHMARK(BM_ComposeRobotPicture);

}  // namespace
