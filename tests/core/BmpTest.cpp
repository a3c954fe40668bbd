/*
 * Checks the BMP writer byte by byte and the reader on many layouts, both valid and malformed.
 * BmpParts assembles a file from raw fields, DecodeBmp returns either a picture or an error, and
 * EncodeBmp provides valid files for round trips and truncation. Colours in memory hold red in the
 * low byte, whereas files store blue first, so the tests use colours that reveal swapped channels.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>
#include <string>

#include "PrintBitmap.h"
#include "TestImage.h"
#include "core/Bmp.h"

using namespace zarq;

namespace {

// Appends the lowest `bytes` bytes of v, least significant first, as BMP files store numbers:
// Le(out, 40, 4) adds 28 00 00 00 in hex.
void Le(ByteSet& out, std::uint32_t v, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

// Builds a BMP file of any layout from raw parts, so each test shows the one
// field it gets wrong.
struct BmpParts {
  std::uint32_t headerSize = 40;
  std::int32_t width = 2;
  // A negative height marks rows stored from the top down.
  std::int32_t height = 2;
  std::uint16_t bpp = 24;
  std::uint32_t compression = 0;
  // 0 means the full number of colours for the depth, such as 16 at 4 bits.
  std::uint32_t coloursUsed = 0;
  std::vector<std::uint32_t> masks;    // behind a 40-byte header, or inside a larger one
  std::vector<std::uint32_t> palette;  // screen colours
  ByteSet rows;                        // the pixel data as stored
  // Left empty, Build computes the offset of the pixels; a value here replaces it, even one that
  // points to the wrong place.
  std::optional<std::uint32_t> dataOffset;

  // The info header, masks and palette are assembled first, since the file header in front of them
  // needs their total size for the pixel offset. Nothing is validated, so contradictory fields
  // reach the reader as given.
  ByteSet Build() const {
    ByteSet h;
    // The 12-byte header has 16-bit dimensions, no compression or colour count, and palette
    // entries of three bytes instead of four.
    const bool core = headerSize == 12;
    Le(h, headerSize, 4);
    if (core) {
      Le(h, static_cast<std::uint32_t>(width), 2);
      Le(h, static_cast<std::uint32_t>(height), 2);
      Le(h, 1, 2);
      Le(h, bpp, 2);
    } else {
      Le(h, static_cast<std::uint32_t>(width), 4);
      // The cast keeps the bit pattern, so a height of -2 is stored as FE FF FF FF.
      Le(h, static_cast<std::uint32_t>(height), 4);
      Le(h, 1, 2);
      Le(h, bpp, 2);
      Le(h, compression, 4);
      Le(h, static_cast<std::uint32_t>(rows.size()), 4);
      Le(h, 2835, 4);
      Le(h, 2835, 4);
      Le(h, coloursUsed, 4);
      Le(h, 0, 4);
      if (headerSize > 40) {
        for (std::uint32_t m : masks) Le(h, m, 4);
      }
      // Pads a larger header with zeros behind its masks, and cuts a smaller one such as 20 down
      // to its stated size. Masks that follow a 40-byte header must be added after this step, or
      // they would be cut off.
      h.resize(headerSize, 0);
      if (headerSize == 40) {
        for (std::uint32_t m : masks) Le(h, m, 4);
      }
    }
    for (std::uint32_t c : palette) {
      // The high byte of a screen colour is blue, so this writes blue, green, red.
      h.push_back(static_cast<std::uint8_t>(c >> 16));
      h.push_back(static_cast<std::uint8_t>(c >> 8));
      h.push_back(static_cast<std::uint8_t>(c));
      if (!core) h.push_back(0);
    }
    // 14 is the size of the file header, which comes before everything collected in h.
    const std::uint32_t offset = dataOffset.value_or(14 + static_cast<std::uint32_t>(h.size()));
    ByteSet f = {'B', 'M'};
    Le(f, 14 + static_cast<std::uint32_t>(h.size() + rows.size()), 4);
    Le(f, 0, 4);
    Le(f, offset, 4);
    f.insert(f.end(), h.begin(), h.end());
    f.insert(f.end(), rows.begin(), rows.end());
    return f;
  }
};

// `file` with the 32-bit field at `at` replaced.
ByteSet Patched(ByteSet file, std::size_t at, std::uint32_t value) {
  // at() throws on a position outside the file, so a wrong offset in a test is noticed instead of
  // writing past the end.
  for (int i = 0; i < 4; ++i) file.at(at + i) = static_cast<std::uint8_t>(value >> (8 * i));
  return file;
}

// The 2 x 2 picture most reader tests decode: red, green / blue, white.
const int kRed = 0x0000FF, kGreen = 0x00FF00, kBlue = 0xFF0000, kWhite = 0xFFFFFF;

void ExpectRgbw(const BmpReadResult& r, const std::string& what) {
  // ASSERT returns from this helper only, not from the calling test, but it does keep the missing
  // picture from being dereferenced on the next line.
  ASSERT_TRUE(r) << what << ": " << BmpErrorText(r.error);
  const Bitmap& p = *r.picture;
  ASSERT_EQ(p.Width(), 2) << what;
  ASSERT_EQ(p.Height(), 2) << what;
  EXPECT_EQ(p.Pixel(0, 0), kRed) << what;
  EXPECT_EQ(p.Pixel(1, 0), kGreen) << what;
  EXPECT_EQ(p.Pixel(0, 1), kBlue) << what;
  EXPECT_EQ(p.Pixel(1, 1), kWhite) << what;
}

// Rows as stored: bottom row (blue, white) first unless top-down.
ByteSet Rows(const ByteSet& top, const ByteSet& bottom, bool topDown) {
  ByteSet r = topDown ? top : bottom;
  const ByteSet& second = topDown ? bottom : top;
  r.insert(r.end(), second.begin(), second.end());
  return r;
}

Bitmap Sample(int w, int h) {
  Bitmap b(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) b.SetPixel(x, y, (x * 37 + y * 101) * 0x010203 & 0xFFFFFF);
  return b;
}

}  // namespace

TEST(BmpWriter, WritesTheCompleteFileBottomUpWithPaddedRows) {
  Bitmap b(3, 2);
  b.SetPixel(0, 0, 0x332211);  // top left: red 11, green 22, blue 33
  b.SetPixel(2, 1, 0x665544);  // bottom right: red 44, green 55, blue 66
  const ByteSet f = EncodeBmp(b);
  // Three pixels take 9 bytes, and rows are padded to a multiple of four, hence 12. The file is 54
  // + 24 = 78 bytes long.
  const std::uint32_t stride = 12, size = 54 + stride * 2;
  ASSERT_EQ(f.size(), size);
  ByteSet header = {'B', 'M'};
  Le(header, size, 4);
  Le(header, 0, 4);
  Le(header, 54, 4);
  Le(header, 40, 4);
  Le(header, 3, 4);
  Le(header, 2, 4);
  Le(header, 1, 2);
  Le(header, 24, 2);
  Le(header, 0, 4);
  Le(header, stride * 2, 4);
  for (int i = 0; i < 4; ++i) Le(header, 0, 4);  // resolution, colour counts
  EXPECT_EQ(ByteSet(f.begin(), f.begin() + 54), header);
  // Bottom row first, blue-green-red, three padding bytes per row.
  const ByteSet rows = {0, 0, 0, 0, 0, 0, 0x66, 0x55, 0x44, 0, 0, 0, 0x33, 0x22, 0x11, 0, 0, 0, 0, 0, 0, 0, 0, 0};
  EXPECT_EQ(ByteSet(f.begin() + 54, f.end()), rows);
  EXPECT_TRUE(EncodeBmp(Bitmap()).empty());

  // A resolution fills both fields and changes nothing else.
  ByteSet at72 = f;
  // The two resolution fields lie at 38 and 42, which is 24 and 28 bytes into the info header.
  // 2835 is 0B13 in hex, low byte first.
  for (std::size_t at : {38, 42}) {
    at72[at] = 0x13;
    at72[at + 1] = 0x0B;
  }
  EXPECT_EQ(EncodeBmp(b, 2835), at72);
  EXPECT_TRUE(EncodeBmp(Bitmap(), 2835).empty());
}

TEST(BmpWriter, RoundTripsThroughTheReader) {
  // The widths 1, 2, 3 and 8 need 1, 2, 3 and 0 padding bytes per row, so each possible padding is
  // covered.
  for (auto [w, h] : {std::pair{1, 1}, {2, 3}, {3, 2}, {5, 7}, {8, 8}, {32, 32}, {129, 1}}) {
    const Bitmap b = Sample(w, h);
    const BmpReadResult r = DecodeBmp(EncodeBmp(b));
    ASSERT_TRUE(r) << w << "x" << h;
    EXPECT_EQ(*r.picture, b) << w << "x" << h;
    EXPECT_EQ(BitmapFromBmp(EncodeBmp(b)), b);
  }
}

// A decoder written apart from this one (Python's struct module) reads the
// writer's files back with the same pixels.
TEST(BmpWriter, OpensInAnIndependentDecoder) {
  if (std::system("python3 -c pass >/dev/null 2>&1") != 0) GTEST_SKIP() << "python3 not installed";
  test::TempDir dir;
  const Bitmap b = Sample(5, 3);
  test::WriteBytes(dir / "p.bmp", EncodeBmp(b));
  test::WriteText(dir / "read.py", R"(import struct, sys
d = open(sys.argv[1], 'rb').read()
magic, size, _, off = struct.unpack('<2sIIL', d[:14])
hs, w, h, planes, bpp, comp = struct.unpack('<IiiHHI', d[14:34])
assert magic == b'BM' and size == len(d) and hs == 40 and planes == 1 and bpp == 24 and comp == 0 and h > 0
stride = (w * 3 + 3) // 4 * 4
assert off + stride * h == len(d)
out = []
for y in range(h):
    row = d[off + (h - 1 - y) * stride:]
    for x in range(w):
        b, g, r = row[3 * x:3 * x + 3]
        out.append('%06X' % (r | g << 8 | b << 16))
print(w, h, ' '.join(out))
)");
  const std::string out = (dir / "out.txt").string();
  const std::string cmd =
      "python3 '" + (dir / "read.py").string() + "' '" + (dir / "p.bmp").string() + "' > '" + out + "'";
  ASSERT_EQ(std::system(cmd.c_str()), 0);
  const ByteSet got = test::ReadBytes(out);
  std::ostringstream want;
  want << b.Width() << " " << b.Height();
  // Follows the script's output exactly: size first, then the pixels from the top row down as six
  // hex digits, with red in the low byte, and a closing line break.
  for (int y = 0; y < b.Height(); ++y)
    for (int x = 0; x < b.Width(); ++x) {
      // Six digits and the terminating zero fit, as the pixels stay within 24 bits.
      char hex[8];
      std::snprintf(hex, sizeof hex, "%06X", b.Pixel(x, y));
      want << " " << hex;
    }
  want << "\n";
  EXPECT_EQ(std::string(got.begin(), got.end()), want.str());
}

TEST(BmpReader, ReadsEveryUncompressedDepthInBothRowOrders) {
  for (bool topDown : {false, true}) {
    const std::int32_t h = topDown ? -2 : 2;
    const std::vector<std::uint32_t> pal = {kRed, kGreen, kBlue, kWhite};
    // One set of parts is reused for the depths below, so fields set for one block stay for the
    // next unless changed. The order matters: bit fields come last because compression is never
    // set back to 0 within a pass.
    BmpParts p;
    p.height = h;

    p.bpp = 24;
    // Each row is two pixels of three bytes plus two padding bytes. Red is stored as 00 00 FF.
    p.rows = Rows({0, 0, 0xFF, 0, 0xFF, 0, 0, 0}, {0xFF, 0, 0, 0xFF, 0xFF, 0xFF, 0, 0}, topDown);
    ExpectRgbw(DecodeBmp(p.Build()), "24-bit");

    p.bpp = 8;
    p.palette = pal;
    p.coloursUsed = 4;
    p.rows = Rows({0, 1, 0, 0}, {2, 3, 0, 0}, topDown);
    ExpectRgbw(DecodeBmp(p.Build()), "8-bit");

    p.bpp = 4;
    p.coloursUsed = 0;
    p.palette.resize(16, 0);  // no count given: the full 16 entries
    // The high half of the byte is the left pixel: 0x23 is index 2, then 3.
    p.rows = Rows({0x01, 0, 0, 0}, {0x23, 0, 0, 0}, topDown);
    ExpectRgbw(DecodeBmp(p.Build()), "4-bit");

    // 1 bit cannot hold four colours: check two rows of red/green.
    p.bpp = 1;
    p.palette = {kRed, kGreen};
    // The highest bit is the left pixel. 0x40 begins with the bits 0 1 and gives red, green; 0x80
    // begins with 1 0 and gives green, red.
    p.rows = Rows({0x40, 0, 0, 0}, {0x80, 0, 0, 0}, topDown);
    const BmpReadResult one = DecodeBmp(p.Build());
    ASSERT_TRUE(one);
    EXPECT_EQ(one.picture->Pixel(0, 0), kRed);
    EXPECT_EQ(one.picture->Pixel(1, 0), kGreen);
    EXPECT_EQ(one.picture->Pixel(0, 1), kGreen);
    EXPECT_EQ(one.picture->Pixel(1, 1), kRed);

    // Depths above 8 bits need no palette, and one left here would only shift the pixels back.
    p.palette.clear();
    p.bpp = 32;  // B G R and an ignored fourth byte
    p.rows = Rows({0, 0, 0xFF, 0x80, 0, 0xFF, 0, 0x80}, {0xFF, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF}, topDown);
    ExpectRgbw(DecodeBmp(p.Build()), "32-bit");

    p.bpp = 16;  // 5-5-5
    // The words are low byte first: 00 7C is 7C00, the top five colour bits, which are red. A full
    // 31 in a channel must widen to 255, or these colours would not match.
    p.rows = Rows({0x00, 0x7C, 0xE0, 0x03}, {0x1F, 0x00, 0xFF, 0x7F}, topDown);
    ExpectRgbw(DecodeBmp(p.Build()), "16-bit 555");

    p.compression = 3;  // 5-6-5 masks behind a 40-byte header
    p.masks = {0xF800, 0x07E0, 0x001F};
    // With six green bits the red field starts one bit higher: 00 F8 is F800, and full green is
    // 07E0.
    p.rows = Rows({0x00, 0xF8, 0xE0, 0x07}, {0x1F, 0x00, 0xFF, 0xFF}, topDown);
    ExpectRgbw(DecodeBmp(p.Build()), "16-bit 565");

    // Size 40 places the masks behind the header and the larger sizes place them inside, so Build
    // writes them in different branches, and the reader must find them in both cases.
    for (std::uint32_t hs : {40u, 56u, 108u, 124u}) {  // 32-bit masks, also inside V3-V5 headers
      p.headerSize = hs;
      p.bpp = 32;
      p.masks = {0x0000FF00, 0x00FF0000, 0xFF000000};  // R G B from the top bytes
      // Red sits in the second byte here, not the third, so a reader that ignores the masks gets
      // other colours.
      p.rows = Rows({0, 0xFF, 0, 0, 0, 0, 0xFF, 0}, {0, 0, 0, 0xFF, 0, 0xFF, 0xFF, 0xFF}, topDown);
      ExpectRgbw(DecodeBmp(p.Build()), "32-bit bit fields, header " + std::to_string(hs));
    }
  }
}

TEST(BmpReader, ReadsOs2CoreHeaders) {
  BmpParts p;
  p.headerSize = 12;
  p.bpp = 8;
  // This header has no field for a colour count, so an 8-bit file carries all 256 entries, even
  // though only four are used.
  p.palette.assign(256, 0);
  p.palette[0] = kRed, p.palette[1] = kGreen, p.palette[2] = kBlue, p.palette[3] = kWhite;
  // The rows are written out as stored: the bottom row with indices 2 and 3 comes first.
  p.rows = {2, 3, 0, 0, 0, 1, 0, 0};
  ExpectRgbw(DecodeBmp(p.Build()), "core 8-bit");
  p.bpp = 24;
  p.palette.clear();
  p.rows = {0xFF, 0, 0, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0, 0xFF, 0, 0xFF, 0, 0, 0};
  ExpectRgbw(DecodeBmp(p.Build()), "core 24-bit");
}

TEST(BmpReader, AcceptsTrailingBytesAndAGapBeforeThePixels) {
  BmpParts p;
  p.rows = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
  p.rows.insert(p.rows.begin(), 4, 0xEE);  // a gap the data offset skips
  // The offset is 14 + 40 header bytes + 4 gap bytes. Without it Build would point at the gap, and
  // the EE bytes would appear as pixels.
  p.dataOffset = 14 + 40 + 4;
  ByteSet f = p.Build();
  f.push_back(0xAA);
  const BmpReadResult r = DecodeBmp(f);
  ASSERT_TRUE(r);
  EXPECT_EQ(*r.picture, Bitmap(2, 2));
}

TEST(BmpReader, RefusesMalformedInput) {
  struct Case {
    std::string what;
    ByteSet file;
    BmpError want;
  };
  // Starts from a valid 2 x 2 file at 24 bits, whose two rows of 8 bytes fill exactly 16, then
  // applies one case's changes before building.
  const auto with = [](auto change) {
    BmpParts p;
    p.rows.assign(16, 0);
    change(p);
    return p.Build();
  };
  const ByteSet good = with([](BmpParts&) {});
  ByteSet badMagic = good;
  badMagic[1] = 'A';
  ByteSet shortRows = good;
  shortRows.pop_back();
  // The expected error also fixes the order of checks. A width of 100000 lacks its pixel data too,
  // but must be reported as TooLarge, so the size limit comes before the length check. Height 3 or
  // width 3 needs 24 bytes where 16 exist and is Truncated.
  const std::vector<Case> cases = {
      {"empty", {}, BmpError::Truncated},
      {"ten bytes", ByteSet(good.begin(), good.begin() + 10), BmpError::Truncated},
      {"file header only", ByteSet(good.begin(), good.begin() + 18), BmpError::Truncated},
      {"header cut short", ByteSet(good.begin(), good.begin() + 40), BmpError::Truncated},
      {"signature", badMagic, BmpError::NotBmp},
      {"header size 20", with([](BmpParts& p) { p.headerSize = 20; }), BmpError::BadHeader},
      {"header size huge", Patched(good, 14, 0xFFFFFFF0), BmpError::BadHeader},
      {"width 0", with([](BmpParts& p) { p.width = 0; }), BmpError::BadHeader},
      {"width negative", with([](BmpParts& p) { p.width = -2; }), BmpError::BadHeader},
      {"height 0", with([](BmpParts& p) { p.height = 0; }), BmpError::BadHeader},
      {"width huge", with([](BmpParts& p) { p.width = 100000; }), BmpError::TooLarge},
      {"height most negative", with([](BmpParts& p) { p.height = INT32_MIN; }), BmpError::TooLarge},
      {"too many pixels", with([](BmpParts& p) { p.width = p.height = 16384; }), BmpError::TooLarge},
      {"rows one byte short", shortRows, BmpError::Truncated},
      {"height beyond the rows", with([](BmpParts& p) { p.height = 3; }), BmpError::Truncated},
      {"width beyond the rows", with([](BmpParts& p) { p.width = 3; }), BmpError::Truncated},
      {"data offset past the end", with([](BmpParts& p) { p.dataOffset = 1000; }), BmpError::Truncated},
      {"data offset inside header", with([](BmpParts& p) { p.dataOffset = 20; }), BmpError::BadHeader},
      {"RLE8", with([](BmpParts& p) {
         p.compression = 1;
         p.bpp = 8;
       }),
       BmpError::Compressed},
      {"RLE4", with([](BmpParts& p) {
         p.compression = 2;
         p.bpp = 4;
       }),
       BmpError::Compressed},
      {"JPEG", with([](BmpParts& p) { p.compression = 4; }), BmpError::Compressed},
      {"PNG", with([](BmpParts& p) { p.compression = 5; }), BmpError::Compressed},
      {"2 bits", with([](BmpParts& p) { p.bpp = 2; }), BmpError::UnsupportedDepth},
      {"0 bits", with([](BmpParts& p) { p.bpp = 0; }), BmpError::UnsupportedDepth},
      {"48 bits", with([](BmpParts& p) { p.bpp = 48; }), BmpError::UnsupportedDepth},
      {"bit fields at 24 bits", with([](BmpParts& p) {
         p.compression = 3;
         p.masks = {0xFF, 0xFF00, 0xFF0000};
       }),
       BmpError::BadHeader},
      {"palette larger than the depth", with([](BmpParts& p) {
         // One bit can address only two entries, so a count of three is refused.
         p.bpp = 1;
         p.coloursUsed = 3;
         p.palette.assign(3, 0);
       }),
       BmpError::BadPalette},
      {"palette cut short", with([](BmpParts& p) {
         // 200 entries would take 800 bytes. None are written, and the rows are cleared so that
         // they cannot pass for palette data.
         p.bpp = 8;
         p.coloursUsed = 200;
         p.rows.clear();
       }),
       BmpError::Truncated},
      {"index outside the palette", with([](BmpParts& p) {
         p.bpp = 8;
         p.coloursUsed = 2;
         p.palette = {0, 0};
         // The second stored row uses index 2, while a palette of two entries ends at index 1.
         p.rows = {0, 1, 0, 0, 1, 2, 0, 0};
       }),
       BmpError::BadPalette},
      {"empty mask", with([](BmpParts& p) {
         p.bpp = 32;
         p.compression = 3;
         // The green mask has no bits, so that channel could not be read.
         p.masks = {0xFF, 0, 0xFF0000};
       }),
       BmpError::BadMasks},
      {"overlapping masks", with([](BmpParts& p) {
         p.bpp = 32;
         p.compression = 3;
         // FF and FF0 share the bits F0, which would then belong to two channels.
         p.masks = {0xFF, 0xFF0, 0xFF0000};
       }),
       BmpError::BadMasks},
      {"split mask", with([](BmpParts& p) {
         p.bpp = 32;
         p.compression = 3;
         // F0F has a gap of four zero bits; the bits of a mask must be contiguous.
         p.masks = {0xF0F, 0xF000, 0xFF0000};
       }),
       BmpError::BadMasks},
      {"16-bit mask beyond 16 bits", with([](BmpParts& p) {
         p.bpp = 16;
         p.compression = 3;
         // The last mask lies above bit 15, outside a 16-bit pixel.
         p.masks = {0x1F, 0x7E0, 0x1F0000};
         // Two 16-bit pixels fill a row of 4 bytes, so 8 bytes are the right amount and only the
         // mask is wrong.
         p.rows.resize(8);
       }),
       BmpError::BadMasks},
      {"masks cut short", with([](BmpParts& p) {
         p.bpp = 32;
         p.compression = 3;
         // Without masks or rows the file ends right after the 40-byte header, where the masks
         // should begin.
         p.rows.clear();
       }),
       BmpError::Truncated},
  };
  for (const Case& c : cases) {
    const BmpReadResult r = DecodeBmp(c.file);
    EXPECT_FALSE(r) << c.what;
    // A refused file must not leave a partly decoded picture, and the short form BitmapFromBmp
    // reports the same failure as an empty picture.
    EXPECT_FALSE(r.picture.has_value()) << c.what;
    EXPECT_EQ(r.error, c.want) << c.what << ": " << BmpErrorText(r.error);
    EXPECT_TRUE(BitmapFromBmp(c.file).Empty()) << c.what;
  }
}

// Every prefix of a valid file is refused without reading past its end (the
// sanitizers watch the reads).
TEST(BmpReader, RefusesEveryTruncation) {
  // The encoded sample has no palette, so this second file adds cuts that fall inside one.
  BmpParts indexed;
  indexed.bpp = 8;
  indexed.palette = {kRed, kGreen, kBlue, kWhite};
  indexed.coloursUsed = 4;
  indexed.rows = {0, 1, 0, 0, 2, 3, 0, 0};
  for (const ByteSet& full : {EncodeBmp(Sample(5, 4)), indexed.Build()}) {
    // The full file must decode, or the refusals below would prove nothing.
    ASSERT_TRUE(DecodeBmp(full));
    for (std::size_t n = 0; n < full.size(); ++n) {
      // Each prefix is copied into a vector of its own. Reading past n then leaves that vector's
      // data instead of landing in the rest of the full file unnoticed.
      const ByteSet cut(full.begin(), full.begin() + static_cast<long>(n));
      EXPECT_FALSE(DecodeBmp(cut)) << n;
    }
  }
}
