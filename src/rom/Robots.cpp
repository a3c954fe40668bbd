/*
 * Decodes the robot table: attributes, weapon pairs and picture data from bank 2, names from bank
 * 3, puzzle codes from bank 4 or 12, fragment codes from bank 5. LoadRobots first appends one
 * record per attribute pointer, which sets the number of robots, and then completes the records by
 * number. The kind found in the picture data decides the side from which both tile codes are
 * placed, so the picture is read before them. The remaining functions translate transforms and
 * kinds between code, index and text.
 */
#include "rom/Robots.h"

#include <array>

#include "core/GbkCodec.h"
#include "model/AppState.h"
#include "rom/PuzzleCode.h"
#include "rom/SpriteCode.h"
#include "rom/TableReading.h"

namespace zarq {
namespace {

constexpr int kCodeLength = 500;

constexpr std::array<const char*, 3> kTerrainTexts = {"空", "陆", "海"};
// Index i here and in kTransformTexts means the same transform, so both must keep one order and
// length. Code 18, for example, is index 4.
constexpr std::array<std::uint8_t, 11> kTransformCodes = {0x00, 0x04, 0x14, 0x08, 0x18, 0x28,
                                                          0x38, 0x0C, 0x1C, 0x2C, 0x3C};
constexpr std::array<const char*, 11> kTransformTexts = {"无",
                                                         "二段变形1号机",
                                                         "二段变形2号机",
                                                         "三段变形总机",
                                                         "三段变形1号机",
                                                         "三段变形2号机",
                                                         "三段变形3号机",
                                                         "四段变形1号机",
                                                         "四段变形2号机",
                                                         "四段变形3号机",
                                                         "四段变形4号机"};
// Each code is the lowest of the range that RobotKindFromCode maps to the same index, so a kind
// turned into its code decodes to itself again.
constexpr std::array<std::uint8_t, 4> kKindCodes = {0x00, 0x40, 0xA0, 0xC0};
constexpr std::array<const char*, 4> kKindTexts = {"我方小型机", "敌方小型机", "我方大型机", "敌方大型机"};

// An index outside the array gives an empty text.
template <std::size_t N>
GbkText TextOf(const std::array<const char*, N>& texts, int i) {
  return i >= 0 && i < static_cast<int>(N) ? Gbk(texts[i]) : GbkText();
}

template <std::size_t N>
std::array<GbkText, N> AllTexts(const std::array<const char*, N>& texts) {
  std::array<GbkText, N> out;
  for (std::size_t i = 0; i < N; ++i) out[i] = Gbk(texts[i]);
  return out;
}

// `table` is an address within the returned bank, so the two have to be used together.
const RomBank& PuzzleBank(const AppState& state, int& table) {
  const RomBank& bank4 = PrgBank(state, 4);
  // The packer marks a table moved to bank 12 with FF FF in bank 4's header.
  if (bank4.Get(0x8006) == 0xFF && bank4.Get(0x8007) == 0xFF) {
    const RomBank& bank12 = PrgBank(state, 12);
    table = TablePointer(bank12, 0x8012);
    return bank12;
  }
  table = TablePointer(bank4, 0x8006);
  return bank4;
}

std::optional<ByteSet> CodeBytes(const RomBank& bank, int table, int robot) {
  // Robot numbers start at 1, so the first pointer used is the one at table + 2.
  const int q = TablePointer(bank, table + 2 * robot);
  if (q == 0) return std::nullopt;
  // The length of a code is not stored, so a fixed stretch is read. Bytes behind the code's
  // closing FF come along, and ParsePuzzleCode stops at that FF.
  return bank.Read(q, kCodeLength);
}

void ReadAttributes(const RomBank& bank, int q, RobotStats& s) {
  const std::uint8_t head = bank.Get(q);
  // The head byte packs two values: 19 splits into terrain 1 and transform code 18, which is
  // transform 4.
  s.Terrain = head & 0x03;
  s.TransformCode = head & 0xFC;
  s.Transform = static_cast<std::uint8_t>(RobotTransformFromCode(s.TransformCode));
  s.Skill = bank.Get(q + 1);
  s.Icon = bank.Get(q + 2);
  s.Mobility = bank.Get(q + 3);
  s.Speed = bank.Get(q + 4);
  s.Strength = bank.Get(q + 5);
  s.Defence = bank.Get(q + 6);
  // The byte counts tens: 25 stands for 250, and 2550 is the largest amount it can hold.
  s.Money = bank.Get(q + 7) * 10;
  // The low byte comes first: 2C 01 is 012C, or 300.
  s.Hp = static_cast<std::uint16_t>(bank.Get(q + 8) | (bank.Get(q + 9) << 8));
  s.Experience = bank.Get(q + 10);
  s.Byte11 = bank.Get(q + 11);
  s.SpeedGrowth = bank.Get(q + 12);
  s.StrengthGrowth = bank.Get(q + 13);
  s.DefenceGrowth = bank.Get(q + 14);
  s.HpGrowth = bank.Get(q + 15);
}

void ReadPicture(const RomBank& bank, int q, RobotPicture& p) {
  if (q == 0) return;  // kind 0, colours and addresses 0
  p.KindCode = bank.Get(q);
  p.Kind = static_cast<std::uint8_t>(RobotKindFromCode(p.KindCode));
  p.Colour1 = bank.Get(q + 1);
  p.Colour2 = bank.Get(q + 2);
  p.Colour3 = bank.Get(q + 3);
  p.Colour4 = bank.Get(q + 4);
  p.Colour5 = bank.Get(q + 5);
  p.Colour6 = bank.Get(q + 6);
  p.FragmentAddress = bank.Get(q + 7);
  p.PictureAddress1 = bank.Get(q + 8);
  p.PictureAddress2 = p.Kind >= 2 ? bank.Get(q + 9) : 0;  // only big kinds have a tenth byte
}

}  // namespace

GbkText RobotTerrainText(int terrain) { return TextOf(kTerrainTexts, terrain); }

int RobotTransformFromCode(std::uint8_t code) {
  // The search skips index 0 because 0 is also the answer for a code that is not listed.
  for (std::size_t i = 1; i < kTransformCodes.size(); ++i)
    if (kTransformCodes[i] == code) return static_cast<int>(i);
  return 0;
}

GbkText RobotTransformText(int kind) { return TextOf(kTransformTexts, kind); }

std::uint8_t RobotTransformCode(int kind) {
  return kind >= 0 && kind < static_cast<int>(kTransformCodes.size()) ? kTransformCodes[kind] : 0;
}

// Keeps the byte as it was read while it still decodes to the current transform, so an unlisted
// code survives. Code 24 decodes to 0 and stays 24 while Transform is 0; with Transform set to 4
// the result is 18.
std::uint8_t EntryTransformCode(const RobotStats& stats) {
  return RobotTransformFromCode(stats.TransformCode) == stats.Transform ? stats.TransformCode
                                                                        : RobotTransformCode(stats.Transform);
}

int RobotKindFromCode(std::uint8_t code) {
  if (code < 0x40) return 0;
  if (code < 0xA0) return 1;
  if (code < 0xC0) return 2;
  return 3;
}

GbkText RobotKindText(int kind) { return TextOf(kKindTexts, kind); }

std::uint8_t RobotKindCode(int kind) {
  return kind >= 0 && kind < static_cast<int>(kKindCodes.size()) ? kKindCodes[kind] : 0;
}

// Works like EntryTransformCode: code 50 is kind 1 and stays 50 while Kind is 1, but becomes A0
// once Kind is 2.
std::uint8_t EntryKindCode(const RobotPicture& picture) {
  return RobotKindFromCode(picture.KindCode) == picture.Kind ? picture.KindCode : RobotKindCode(picture.Kind);
}

// Kinds 0 and 2 are the own-side ones in kKindTexts and give mode 1; other numbers give 0, the
// enemy side.
int RobotSideMode(int kind) { return kind == 0 || kind == 2 ? 1 : 0; }

std::optional<ByteSet> ReadPuzzleCodeBytes(const AppState& state, int robot) {
  int table = 0;
  const RomBank& bank = PuzzleBank(state, table);
  return CodeBytes(bank, table, robot);
}

std::optional<ByteSet> ReadFragmentCodeBytes(const AppState& state, int robot) {
  const RomBank& bank5 = PrgBank(state, 5);
  return CodeBytes(bank5, TablePointer(bank5, 0x8002), robot);
}

void LoadRobots(AppState& state) {
  state.Robots.clear();
  const RomBank& bank2 = PrgBank(state, 2);
  const RomBank& bank3 = PrgBank(state, 3);
  // The texts are converted once here and copied into the records, which saves a conversion for
  // every robot.
  const auto terrainTexts = AllTexts(kTerrainTexts);
  const auto transformTexts = AllTexts(kTransformTexts);
  const auto kindTexts = AllTexts(kKindTexts);

  // Attributes and weapon pairs; the first entry's place fixes the count. The
  // weapon pairs have no pointers: robot k's pair is the k-th, whatever its entry.
  const PointerWords words = TablePointerWords(bank2, TablePointer(bank2, 0x8006));
  // The added 2 steps over the pair at the table's start, so robot k's pair lies at that start + 2
  // * k.
  int weapons = TablePointer(bank2, 0x82A1) + 2;
  for (int w = words.first; w <= words.last; w += 2, weapons += 2) {
    RobotRecord robot;
    robot.Weapons = {bank2.Get(weapons), bank2.Get(weapons + 1)};
    // A zero pointer still yields a record, with default stats; dropping it would shift the
    // numbers of later robots against the name, picture and code tables.
    if (const int q = TablePointer(bank2, w)) ReadAttributes(bank2, q, robot.Stats);
    // Two bits can hold 3, but there are only three texts, so 3 gets an empty one.
    robot.Stats.TerrainText = robot.Stats.Terrain < 3 ? terrainTexts[robot.Stats.Terrain] : GbkText();
    robot.Stats.TransformText = transformTexts[robot.Stats.Transform];
    state.Robots.append(std::move(robot));
  }

  const int names = TablePointer(bank3, 0x8008);
  const int pictures = TablePointer(bank2, 0x800C);
  CodeTextCache codes(state.FontTable);
  for (int k = 1; k <= state.Robots.size(); ++k) {
    RobotRecord& robot = state.Robots[k];
    robot.NameSource = ReadGameNameSource(bank3, TablePointer(bank3, names + 2 * k), codes);
    robot.Name = robot.NameSource.text;
    ReadPicture(bank2, TablePointer(bank2, pictures + 2 * k), robot.Picture);
    robot.Picture.KindText = kindTexts[robot.Picture.Kind];

    const int mode = RobotSideMode(robot.Picture.Kind);
    const std::optional<ByteSet> puzzle = ReadPuzzleCodeBytes(state, k);
    // A lone FF does not begin with F3, so a robot without a puzzle code gets a grid of empty
    // cells.
    robot.PuzzleCode = ParsePuzzleCode(mode, puzzle ? *puzzle : ByteSet{0xFF});
    // A robot without a fragment gets the one-tile default, read as own side.
    const std::optional<ByteSet> fragment = ReadFragmentCodeBytes(state, k);
    // Mode 1 is fixed for the default, so an enemy robot without a fragment also gets x = 00; mode
    // 0 would give 78.
    robot.FragmentCode =
        fragment ? PlacePuzzleTiles(mode, *fragment) : PlacePuzzleTiles(1, ByteSet{0x00, 0xF0, 0x00, 0x00, 0xFF});
  }
}

}  // namespace zarq
