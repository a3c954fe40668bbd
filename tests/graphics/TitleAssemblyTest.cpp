/*
 * Checks the path between a stage's title picture and the text fields that edit it. TitleFieldsOf
 * turns the record into numbers and hex text, and StoreTitleFields parses such fields, fills the
 * record and renders its bitmap. Storing fields just read must leave the record unchanged.
 */
#include <gtest/gtest.h>

#include "TestGraphicsState.h"
#include "graphics/TitleAssembly.h"
#include "rom/Stages.h"

using namespace zarq;

TEST(TitleAssembly, TheFieldsShowTheTitle) {
  StageTitlePicture title;
  title.Position = {2, 30, 4};
  title.Code = {0x40, 0x0A, 0xFF};
  title.Banks = {0x28, 0x29, 0x2A};
  const TitleFields f = TitleFieldsOf(title);
  EXPECT_EQ(f.banks, (std::array<int, 3>{0x28, 0x29, 0x2A}));
  EXPECT_EQ(f.x, 2);
  EXPECT_EQ(f.y, 30);
  EXPECT_EQ(f.width, 4);
  EXPECT_EQ(f.codeText, "40 0A FF ");
  // A stage without a title picture has shorter fields.
  const TitleFields none = TitleFieldsOf(StageTitlePicture{});
  EXPECT_EQ(none.banks, (std::array<int, 3>{0, 0, 0}));
  EXPECT_EQ(none.width, 0);
  EXPECT_EQ(none.codeText, "");
}

TEST(TitleAssembly, NumbersKeepTheLowByteOfTheirLeadingDigits) {
  // Digits are read up to the first other character and the low byte is kept: 300 - 256 = 44, and
  // 256 gives 0. Text without a leading digit gives 0, and the 20-digit number, too large for a
  // 64-bit integer, gives 255.
  const std::pair<const char*, int> cases[] = {{"300", 44}, {"12", 12},   {"12x", 12}, {"x12", 0},
                                               {"", 0},     {"255", 255}, {"256", 0},  {"99999999999999999999", 255}};
  for (const auto& [text, value] : cases) EXPECT_EQ(LeadingDecimalByte(text), value) << text;
}

TEST(TitleAssembly, StoringWritesTheFieldsAndRendersThePicture) {
  auto state = test::MakeGraphicsState();
  StageTitlePicture& title = state->Stages[1].Title;
  // The texts are X, Y and width, in that order. X goes through the same reduction to a byte, and
  // the hex text may use lower-case digits.
  StoreTitleFields(state->TileStore, title, {0x30, 0x31, 0x32}, "300", "7", "4", "40 41 80 c1 01 02 0");
  EXPECT_EQ(title.Position, (ByteSet{44, 7, 4}));
  EXPECT_EQ(title.Banks, (ByteSet{0x30, 0x31, 0x32}));
  EXPECT_EQ(title.Code, (ByteSet{0x40, 0x41, 0x80, 0xC1, 0x01, 0x02}));  // the odd last digit is dropped
  EXPECT_EQ(title.Bitmap.Bytes(), RenderTitlePicture(state->TileStore, 4, title.Code, title.Banks, 2));
  // Six tiles four to a row: two rows at zoom 2.
  EXPECT_EQ(test::BmpWidth(title.Bitmap.Bytes()), 64);
  EXPECT_EQ(test::BmpHeight(title.Bitmap.Bytes()), 32);

  // Storing the fields as they show changes nothing.
  const StageTitlePicture before = title;
  const TitleFields f = TitleFieldsOf(title);
  StoreTitleFields(state->TileStore, title, f.banks, std::to_string(f.x), std::to_string(f.y), std::to_string(f.width),
                   f.codeText);
  EXPECT_EQ(title, before);
}
