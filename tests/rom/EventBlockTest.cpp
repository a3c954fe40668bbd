#include <gtest/gtest.h>

#include <vector>

#include "rom/EventBlock.h"

using namespace zarq;

namespace {

constexpr int X = 0x9000;

std::uint8_t Lo(int v) { return static_cast<std::uint8_t>(v & 0xFF); }
std::uint8_t Hi(int v) { return static_cast<std::uint8_t>(v >> 8); }

RomBank BankWith(int address, const ByteSet& bytes) {
  RomBank bank;
  EXPECT_TRUE(bank.Write(address, bytes));
  return bank;
}

// The decoded lines up to the first empty one.
std::vector<ByteSet> Used(const EventLines& lines) {
  EXPECT_EQ(lines.size(), kEventListLines);
  std::vector<ByteSet> out;
  for (const ByteSet& line : lines) {
    if (line.empty()) break;
    out.push_back(line);
  }
  return out;
}

std::vector<ByteSet> Decode(const ByteSet& bytes, int start = X) {
  return Used(DecodeEventBlock(BankWith(start, bytes), start));
}

}  // namespace

TEST(EventBlock, ASingleEnd) {
  const EventLines lines = DecodeEventBlock(BankWith(X, {0xDF, 0x14}), X);
  EXPECT_EQ(Used(lines), (std::vector<ByteSet>{{0xDF}}));
  for (int k = 2; k <= kEventListLines; ++k) EXPECT_TRUE(lines[k].empty());
}

TEST(EventBlock, ABranchTargetNotReadIsReadAfterThePath) {
  // 00 05, 57 -> X+6, DF, then 45 DF at X+6: the operand is the index of the 45 line.
  EXPECT_EQ(Decode({0x00, 0x05, 0x57, Lo(X + 6), Hi(X + 6), 0xDF, 0x45, 0xDF}),
            (std::vector<ByteSet>{{0x00, 0x05}, {0x57, 0x03, 0x00}, {0xDF}, {0x45}, {0xDF}}));
}

TEST(EventBlock, AnIfElseShapeIsReadInImageOrder) {
  // 57 -> L1; 55 -> L2; L1: 14 1D; L2: DF. The 55 is not followed: the 57 targets the code behind it.
  EXPECT_EQ(Decode({0x57, Lo(X + 6), Hi(X + 6), 0x55, Lo(X + 8), Hi(X + 8), 0x14, 0x1D, 0xDF}),
            (std::vector<ByteSet>{{0x57, 0x02, 0x00}, {0x55, 0x04, 0x00}, {0x14}, {0x1D}, {0xDF}}));
}

TEST(EventBlock, AForwardJumpSkipsBytesNoJumpReaches) {
  EXPECT_EQ(Decode({0x55, Lo(X + 5), Hi(X + 5), 0x99, 0x99, 0xDF}), (std::vector<ByteSet>{{0x55, 0x01, 0x00}, {0xDF}}));
}

TEST(EventBlock, ABackJumpEndsThePathAtAReadLine) {
  EXPECT_EQ(Decode({0x14, 0x1D, 0xD5, Lo(X + 1), Hi(X + 1), 0x14}),
            (std::vector<ByteSet>{{0x14}, {0x1D}, {0xD5, 0x01, 0x00}}));
  // A jump to itself is its own line.
  EXPECT_EQ(Decode({0x55, Lo(X), Hi(X)}), (std::vector<ByteSet>{{0x55, 0x00, 0x00}}));
}

TEST(EventBlock, PendingTargetsAreReadSmallestAddressFirst) {
  // 57 -> X+20 comes first, 58 -> X+10 second; X+10 is read first and gets the lower indexes.
  ByteSet bytes(24, 0x99);
  const ByteSet head = {0x57, Lo(X + 20), Hi(X + 20), 0x58, Lo(X + 10), Hi(X + 10), 0xDF};
  std::copy(head.begin(), head.end(), bytes.begin());
  bytes[10] = 0x14;
  bytes[11] = 0xDF;
  bytes[20] = 0x1D;
  bytes[21] = 0xDF;
  EXPECT_EQ(Decode(bytes),
            (std::vector<ByteSet>{{0x57, 0x05, 0x00}, {0x58, 0x03, 0x00}, {0xDF}, {0x14}, {0xDF}, {0x1D}, {0xDF}}));
}

TEST(EventBlock, ALaterPathReadsCodeAgainWhereItRunsIntoIt) {
  // The 57 targets the operand of the 02 command; from there 14 1D and the DF are read as new lines.
  EXPECT_EQ(Decode({0x57, Lo(X + 4), Hi(X + 4), 0x02, 0x14, 0x1D, 0xDF}),
            (std::vector<ByteSet>{{0x57, 0x03, 0x00}, {0x02, 0x14, 0x1D}, {0xDF}, {0x14}, {0x1D}, {0xDF}}));
}

TEST(EventBlock, AByteWithoutLengthEndsItsPathAsDf) {
  EXPECT_EQ(Decode({0x14, 0x20, 0x1D, 0xDF}), (std::vector<ByteSet>{{0x14}, {0xDF}}));
  EXPECT_EQ(Decode({0xFF}), (std::vector<ByteSet>{{0xDF}}));
}

TEST(EventBlock, ACommandRunningPastTheBankIsCut) {
  EXPECT_EQ(Decode({0x14, 0x4A, 0x01}, 0xBFFD), (std::vector<ByteSet>{{0x14}, {0x4A, 0x01}}));
  // A jump cut short has no operand: it is neither followed nor marked.
  EXPECT_EQ(Decode({0x14, 0x57, 0x01}, 0xBFFD), (std::vector<ByteSet>{{0x14}, {0x57, 0x01}}));
  EXPECT_EQ(Decode({0x14, 0x55}, 0xBFFE), (std::vector<ByteSet>{{0x14}, {0x55}}));
  EXPECT_EQ(Decode({0x14}, 0xBFFF), (std::vector<ByteSet>{{0x14}}));
}

TEST(EventBlock, AJumpOutsideTheBankKeepsItsBytesAndIsMarkedRaw) {
  // A 55 without a bank address ends its path; a 57 without one goes on.
  EXPECT_EQ(Decode({0x55, 0x00, 0x00, 0x14}), (std::vector<ByteSet>{{0x55, 0x00, 0x00, kRawJumpMark}}));
  EXPECT_EQ(Decode({0x57, 0x34, 0x12, 0xD8, 0x00, 0xC0, 0xDF}),
            (std::vector<ByteSet>{{0x57, 0x34, 0x12, kRawJumpMark}, {0xD8, 0x00, 0xC0, kRawJumpMark}, {0xDF}}));
}

TEST(EventBlock, TheLineCap) {
  // 600 one-byte commands: 499 lines, the 500th stays empty.
  const EventLines lines = DecodeEventBlock(BankWith(X, ByteSet(600, 0x14)), X);
  EXPECT_EQ(Used(lines).size(), 499u);
  EXPECT_EQ(lines[499], ByteSet{0x14});
  EXPECT_TRUE(lines[500].empty());
}

TEST(EventBlock, AtTheCapTargetsOfReadLinesAreSettledAndOthersStayRaw) {
  ByteSet bytes = {0x14, 0x57, Lo(X), Hi(X), 0x58, Lo(0xB000), Hi(0xB000)};
  bytes.resize(700, 0x1D);
  const std::vector<ByteSet> lines = Decode(bytes);
  ASSERT_EQ(lines.size(), 499u);
  EXPECT_EQ(lines[1], (ByteSet{0x57, 0x00, 0x00}));
  EXPECT_EQ(lines[2], (ByteSet{0x58, 0x00, 0xB0, kRawJumpMark}));
  EXPECT_TRUE(IsRawJumpLine(lines[2]));
  EXPECT_EQ(EventLineCommand(lines[2]), (ByteSet{0x58, 0x00, 0xB0}));
}

TEST(EventBlock, AStartOutsideTheBankGivesAnEmptyList) {
  EXPECT_EQ(DecodeEventBlock(RomBank(), 0), EmptyEventLines());
  EXPECT_EQ(DecodeEventBlock(RomBank(), 0xC000), EmptyEventLines());
}

TEST(EventBlock, LineHelpers) {
  struct Case {
    ByteSet line;
    bool raw, index;
    ByteSet command;
  };
  const Case cases[] = {
      {{0x55, 0x03, 0x00}, false, true, {0x55, 0x03, 0x00}},
      {{0xD8, 0x03, 0x00, kRawJumpMark}, true, false, {0xD8, 0x03, 0x00}},
      {{0x4D, 0x01, 0x02, kRawJumpMark}, false, false, {0x4D, 0x01, 0x02, kRawJumpMark}},
      {{0x57, 0x01}, false, false, {0x57, 0x01}},
      {{}, false, false, {}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(IsRawJumpLine(c.line), c.raw);
    EXPECT_EQ(IsIndexJumpLine(c.line), c.index);
    EXPECT_EQ(EventLineCommand(c.line), c.command);
  }
  ByteSet line = {0x55, 0, 0};
  SetJumpOperand(line, 0x1F3);
  EXPECT_EQ(line, (ByteSet{0x55, 0xF3, 0x01}));
  EXPECT_EQ(JumpOperand(line), 0x1F3);
  ByteSet shortLine = {0x55};
  SetJumpOperand(shortLine, 5);
  EXPECT_EQ(shortLine, ByteSet{0x55});
  EXPECT_EQ(JumpOperand(shortLine), 0);
}
