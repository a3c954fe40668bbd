// Random images through the whole load, run under the sanitizers: no crash,
// no read outside a bank, and the tables keep their shape.
#include <gtest/gtest.h>

#include <random>

#include "ScriptedPlatform.h"
#include "TestImage.h"
#include "TestImageStages.h"
#include "model/AppState.h"
#include "rom/LoadRom.h"

using namespace zarq;

namespace {

// A failed ASSERT leaves this helper but not the test that called it, so a calling loop goes on
// with its next round. ASSERT is used where a later line depends on the size, as with shop[3]
// below.
void ExpectWellFormed(const AppState& s) {
  ASSERT_EQ(s.RomBanks.size(), 15);
  ASSERT_EQ(s.RomHead.size(), 0x4010u);
  EXPECT_LE(s.Stages.size(), 32);
  EXPECT_EQ(s.TileSetPictures.size(), 4);
  ASSERT_EQ(s.ShopItems.size(), 16);
  for (const ByteSet& shop : s.ShopItems) {
    ASSERT_GE(shop.size(), 4u);
    // Byte 3 holds the number of bytes after the four-byte head: a 2 there means 6 bytes in all.
    EXPECT_EQ(shop.size(), 4u + shop[3]);
  }
  for (const StageRecord& st : s.Stages) {
    // Cells may be longer than the map needs but not shorter, so that indexing by width and height
    // stays inside it.
    EXPECT_GE(st.Map.Cells.size(), std::size_t{st.Map.Width} * st.Map.Height);
    EXPECT_GE(st.TileSet, 0);
    EXPECT_LE(st.TileSet, 3);
    EXPECT_EQ(st.Icons.LeadBytes.size(), 16u);
    EXPECT_EQ(st.Icons.IconBanks.size(), 3u);
    EXPECT_EQ(st.Title.Banks.size(), 3u);
    EXPECT_FALSE(st.MapEvents.empty());
    for (const ByteSet& e : st.MapEvents) EXPECT_EQ(e.size(), 4u);
    for (const ByteSet& u : st.Units.Enemy) EXPECT_EQ(u.size(), 6u);
    for (const ByteSet& u : st.Units.Npc) EXPECT_EQ(u.size(), 6u);
    for (const ByteSet& u : st.Units.Own) EXPECT_EQ(u.size(), 4u);
    EXPECT_EQ(st.StartSlots.size(), 16);
  }
}

// Pointer-like words pointing into the bank more often than chance would.
void Scramble(std::mt19937& rng, ByteSet& bytes, std::size_t from, std::size_t to, int count) {
  // The upper bound is inclusive, and to - 2 leaves room for the second byte at at + 1. The range
  // must therefore hold at least two bytes.
  std::uniform_int_distribution<std::size_t> where(from, to - 2);
  std::uniform_int_distribution<int> byte(0, 255), hi(0x80, 0xBF), kind(0, 3);
  for (int i = 0; i < count; ++i) {
    const std::size_t at = where(rng);
    bytes[at] = static_cast<std::uint8_t>(byte(rng));
    // About one change in four also sets the high byte to 0x80-0xBF, which makes a little-endian
    // word between 0x8000 and 0xBFFF.
    if (kind(rng) == 0) bytes[at + 1] = static_cast<std::uint8_t>(hi(rng));
  }
}

}  // namespace

TEST(RandomImages, RandomBytesWithAValidHeader) {
  test::ScriptedScope ui;
  // The fixed seed repeats the same images with the same standard library, so the round number in
  // a message is enough to find a failing image again.
  std::mt19937 rng(20240601);
  std::uniform_int_distribution<int> byte(0, 255);
  for (int round = 0; round < 40; ++round) {
    test::TestImage img;
    // Filling starts behind the 16 header bytes, so the header made by TestImage stays valid.
    for (std::size_t i = 0x10; i < img.Bytes().size(); ++i) img.Bytes()[i] = static_cast<std::uint8_t>(byte(rng));
    // Bank pointers for the header words of banks 1 and 5 and the fixed bank-5 tables.
    for (int at : {0x8002, 0x8004, 0x8006, 0x8008}) img.PutWord(1, at, 0x8000 + byte(rng) * 0x40);
    // The factor 0x40 spreads the pointers from 0x8000 to 0xBFC0, so they stay inside the bank.
    for (int at : {0x952F, 0x987E, 0xA101, 0x9743}) img.PutWord(5, at, 0x8000 + byte(rng) * 0x40);
    auto state = InitGlobals();
    const LoadRomResult r = LoadRom(*state, img.Bytes(), "/nonexistent");
    ASSERT_TRUE(r.ok) << "round " << round << ": " << r.message;
    ExpectWellFormed(*state);
  }
}

TEST(RandomImages, MutatedStageTables) {
  test::ScriptedScope ui;
  std::mt19937 rng(77);
  const test::TestImage base = test::MakeStageImage(32);
  const std::size_t bank1 = test::TestImage::FileOffset(1, 0x8000), bank5 = test::TestImage::FileOffset(5, 0x8000);
  for (int round = 0; round < 60; ++round) {
    // Each round changes a new copy of the base image, so damage does not pile up over the rounds.
    ByteSet bytes = base.Bytes();
    Scramble(rng, bytes, bank1, bank1 + 0x400, 8);             // header words and tables of bank 1
    Scramble(rng, bytes, bank1 + 0x1000, bank1 + 0x2000, 40);  // its map, tile-set, icon and unit data
    Scramble(rng, bytes, bank5 + 0x1500, bank5 + 0x2200, 30);  // the fixed bank-5 tables
    Scramble(rng, bytes, bank5 + 0x3800, bank5 + 0x4000, 60);  // their data
    auto state = InitGlobals();
    const LoadRomResult r = LoadRom(*state, bytes, "/nonexistent");
    ASSERT_TRUE(r.ok) << "round " << round << ": " << r.message;
    ExpectWellFormed(*state);
  }
}

TEST(RandomImages, RandomShortAndLongFiles) {
  test::ScriptedScope ui;
  std::mt19937 rng(5);
  std::uniform_int_distribution<int> byte(0, 255);
  // The limit is 0x80010 bytes: 16 header bytes and 0x80000 bytes of data. The sizes include one
  // byte less and one byte more.
  for (std::size_t size : {0u, 4u, 5u, 16u, 0x4010u, 0x8000Fu, 0x80010u, 0x80011u, 0x90000u}) {
    ByteSet bytes(size);
    for (auto& b : bytes) b = static_cast<std::uint8_t>(byte(rng));
    // Size 5 is the shortest that has this byte. The other header bytes stay random, so the
    // expected result depends on the length alone.
    if (size > 4) bytes[4] = 0x10;
    auto state = InitGlobals();
    const LoadRomResult r = LoadRom(*state, bytes, "/nonexistent");
    EXPECT_EQ(r.ok, size >= 0x80010u) << size;
    if (r.ok) ExpectWellFormed(*state);
  }
}
