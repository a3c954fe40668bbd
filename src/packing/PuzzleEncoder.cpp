#include "packing/PuzzleEncoder.h"

#include <algorithm>
#include <array>
#include <vector>

#include "core/Bytes.h"
#include "rom/PuzzleCode.h"

namespace zarq {

namespace {

constexpr int kEmpty = 0xFF;
constexpr int kCells = kPuzzleGridSize;  // 400
constexpr int kWorkCells = 500;          // 100 spare cells keep every look-ahead inside
constexpr std::uint8_t kMove = 0xF3, kWidth = 0xFD, kRows = 0x20, kColumns = 0xA0, kAscending = 0xF9, kEqual = 0xF8,
                       kEnd = 0xFF;

// What the reader makes of a grid value: empty stays empty, 80-FE become tile 0.
int CellValue(std::uint8_t v) { return v == kEmpty ? kEmpty : v >= 0x80 ? 0 : v; }

// Cells are 1-based, n = 20 x row + column + 1. Moves are written between the
// codes n / 20 and n % 20, which agree with the reader's linear cell order
// (column 19 has column code 0, one row further).
using WorkGrid = std::array<std::uint8_t, kWorkCells + 1>;

class RunRules {
 public:
  RunRules(const ByteSet& grid, bool own) : startColumn_(own ? 1 : 16) {
    pad_.fill(kEmpty);
    if (grid.size() >= static_cast<std::size_t>(kCells))
      for (int n = 1; n <= kCells; ++n) pad_[n] = static_cast<std::uint8_t>(CellValue(grid[n - 1]));
  }

  std::optional<ByteSet> Encode(int budget) {
    Restart();
    for (int steps = 0;; ++steps) {
      // A code the loader could not read back whole is of no use either.
      if (failed_ || steps > budget || out_.size() > kPuzzleCodeMaxBytes) return std::nullopt;
      if (scanning_) {
        if (Repeating()) return std::nullopt;
        if (!StartNextRun()) {
          out_.push_back(kEnd);
          return out_;
        }
      } else {
        ApplyRule();
      }
    }
  }

 private:
  int W(int k) const { return k >= 1 && k <= kWorkCells ? work_[k] : kEmpty; }
  int P(int k) const { return k >= 1 && k <= kWorkCells ? pad_[k] : kEmpty; }
  static bool InColumn0(int n) { return n % 20 == 1; }

  void Mark(int k, int count) {
    for (int i = std::max(k, 1); i < k + count && i <= kWorkCells; ++i) {
      if (work_[i] != kEmpty) ++drawn_;
      work_[i] = kEmpty;
    }
  }

  // Whether this scan starts as an earlier one did: no cell drawn since, the
  // same cursor and width. From there the rules would only do the same again
  // (a filled grid of one tile runs through all its cells and back to the
  // first), writing the same bytes until the budget or the length gives out.
  bool Repeating() {
    if (drawn_ != drawnAtScans_) {
      scans_.clear();
      drawnAtScans_ = drawn_;
    }
    const std::array<int, 3> scan = {cursorRow_, cursorColumn_, d_};
    if (std::find(scans_.begin(), scans_.end(), scan) != scans_.end()) return true;
    scans_.push_back(scan);
    return false;
  }
  void SetCursor(int n) { cursorRow_ = n / 20, cursorColumn_ = n % 20; }
  void Append(std::initializer_list<int> bytes) {
    for (int b : bytes) out_.push_back(LowByte(b));
  }
  void AppendRun(int count) { Append({W(s_) == W(s_ + 1) ? kEqual : kAscending, count, W(s_)}); }
  void AppendBlanks(int g) { out_.insert(out_.end(), static_cast<std::size_t>(g), 0x00); }
  // Single tiles leave a width the row counter has already passed.
  void NarrowWidthIfPassed() {
    if (c_ > d_) Append({kWidth, kRows, 0x0E}), d_ = 14;
  }
  void Scan() { p_ = 0, scanning_ = true; }
  void Fail() { failed_ = true; }

  void Restart() {
    work_ = pad_;
    out_.clear();
    cursorRow_ = 15, cursorColumn_ = startColumn_;
    d_ = 20;
    firstLive_ = 1;
    ++drawn_;  // the grid itself changed
    Scan();
  }

  // The scan from cell 1 to the first tile left; cells are only ever emptied,
  // so it may begin where the last scan stopped.
  bool StartNextRun() {
    int n = firstLive_;
    while (n <= kCells && work_[n] == kEmpty) ++n;
    if (n > kCells) return false;
    firstLive_ = n;
    p_ = s_ = n;
    c_ = l_ = r_ = 1;
    Append({kMove, n / 20 - cursorRow_, n % 20 - cursorColumn_});
    scanning_ = false;
    return true;
  }

  void ApplyRule() {
    int& p = p_;
    int& s = s_;
    int& L = l_;
    int& R = r_;
    int& C = c_;
    int& D = d_;
    const auto grow = [](int& v, int by = 1) { v = (v + by) & 0xFF; };
    if (p >= kCells) return Scan();
    const int e = p + 1 - D;

    // 1. Blank-tile restart: tile 0 left of the run would make it a wider rectangle.
    if (P(s) == 1 && !InColumn0(s) && P(s - 1) == kEmpty && W(p + 1) != W(p) + 1 && W(s - 1 + 20 * R) == W(p) + 1 &&
        L > 3) {
      s = p - C;
      // Without a new blank tile the next pass would repeat this one exactly.
      if (s < 1 || s > kWorkCells || pad_[s] == 0) return Fail();
      pad_[s] = 0;
      return Restart();
    }
    // 2. The run's predecessor lies left of its start: begin there instead.
    if (!InColumn0(s) && W(s - 1) == W(s) - 1 && L == 1) {
      SetCursor(s);
      return Scan();
    }
    // 3. Ascending run goes on.
    if (W(p + 1) == W(p) + 1 && W(p - 1) != W(p)) {
      grow(L), grow(C), ++p;
      return;
    }
    // 4. Run of equal tiles goes on.
    if (W(p) != kEmpty && W(p + 1) == W(p) && W(p - 1) != W(p) - 1) {
      grow(L), grow(C), ++p;
      return;
    }
    // 5, 6. The first row continues below: it becomes a block of its width.
    const bool ascendingBlock =
        W(s + 20 * R) == W(p) + 1 && L > 4 && R == 1 && W(s + 20 * R + L) != W(s) + L * R + L && C != D;
    const bool equalBlock =
        W(s + 20 * R) == W(p) && L > 4 && R == 1 && W(s + 20 * R + L) != W(s) && C != D && W(p - 1) == W(p);
    if (ascendingBlock || equalBlock) {
      D = L;
      if (C > D) {
        SetCursor(s);
        Append({kMove, 0x00, 0x00});  // resets the game's row counter
      }
      grow(R), C = 1, p = p + 1 - D + 20, grow(L);
      Append({kWidth, kRows, D});
      return;
    }
    // 7. Width back to 20.
    if (C > D && R == 1) {
      D = 20;
      Append({kWidth, kRows, 0x14});
      return;
    }
    // 8, 9. The block goes on in the next row.
    if ((W(e + 20) == W(p) + 1 && C == D && W(e + D + 20) != W(e) + 2 * D) ||
        (W(e + 20) == W(p) && C == D && W(e + D + 20) != W(e) && W(p - 1) == W(p))) {
      grow(L), grow(R), C = 1, p = e + 20;
      return;
    }
    // 10. A block of two or more rows ends.
    if (L > 3 && R > 1) {
      AppendRun(C > D ? LowByte(L - C) : L);
      int q = p + 1 - C - 20 * (R - 1);
      for (int row = 1; row < R; ++row) {
        Mark(s, D - (s - q));
        q += 20, s = q;
      }
      if (C > D) {
        p = s, C = 1;  // the last row, past the width, is encoded again
      } else {
        Mark(s, C);
        if (C == D)
          p = s + 20, C = 1;
        else
          ++p, grow(C);
      }
      s = p, L = 1, R = 1;
      return;
    }
    // 11. A single-row run of four or more ends.
    if (L > 3 && R == 1) {
      if (C > D) {
        const int k = LowByte(L - (C - D));
        AppendRun(k);
        Mark(s, k);
        p = p + 1 - C + 20, C = 1;
      } else {
        AppendRun(L);
        Mark(s, L);
        if (C == D)
          p = p + 1 - D + 20, C = 1;
        else
          ++p, grow(C);
      }
      s = p, L = 1;
      return;
    }
    // 12. A gap of one to three cells inside the row is drawn as blank tiles.
    for (int g = 1; g <= 3; ++g) {
      if (L == 1 && W(p) == kEmpty && W(p + g) != kEmpty) {
        AppendBlanks(g);
        Mark(p, g);
        if (C + g > D)
          p = p + g - D + 20, C = 1;
        else
          p += g, grow(C, g);
        s = p, L = 1, R = 1;
        return;
      }
    }
    // 13-15. Runs of one to three tiles are written tile by tile.
    const auto moveOn = [&](int next) {
      if (C == D)
        p = p + 1 - C + 20, C = 1;
      else
        p = next, grow(C);
    };
    if (L == 1 && W(s) != kEmpty) {
      NarrowWidthIfPassed();
      Append({W(s)});
      Mark(s, 1);
      moveOn(s + 1);
      s = p, L = 1, R = 1;
      return;
    }
    if (L == 2) {
      NarrowWidthIfPassed();
      const int a = W(s), b = W(s + 1);
      Append({a, b});
      Mark(s, 1);
      Mark(b == a + 1 ? s + 1 : p, 1);
      moveOn(p + 1);
      s = p, L = 1;
      return;
    }
    if (L == 3) {
      NarrowWidthIfPassed();
      const int a = W(s), b = W(s + 1), c = W(s + 2);
      Append({a, b, c});
      Mark(s, 1);
      if (b == a + 1 && c == b + 1)
        Mark(s + 1, 2);
      else if (b == a + 1)
        Mark(s + 1, 1), Mark(p, 1);
      else
        Mark(p - 1, 2);
      moveOn(p + 1);
      s = p, L = 1, R = 1;
      return;
    }
    // 16. A gap of one to three cells at the end of the row.
    for (int g = 1; g <= 3; ++g) {
      const int n = p + g - D + 20;
      if (L == 1 && W(p) == kEmpty && W(n) != kEmpty && C + g - 1 == D && W(n) - 1 != W(n - 1)) {
        AppendBlanks(g);
        Mark(p, g);
        p = n, C = 1, s = p, L = 1, R = 1;
        return;
      }
    }
    // 17. The run is finished; the scan moves to the next tile from here.
    SetCursor(p);
    Scan();
  }

  const int startColumn_;
  WorkGrid pad_{};   // the grid as first read, plus blank tiles added by rule 1
  WorkGrid work_{};  // cells still to draw
  ByteSet out_;
  int cursorRow_ = 0, cursorColumn_ = 0;
  int p_ = 0, s_ = 0;
  int l_ = 1, r_ = 1, c_ = 1;  // run length, block rows, row count: bytes
  int d_ = 20;                 // width of the last width command
  int firstLive_ = 1;
  bool scanning_ = true;
  bool failed_ = false;
  int drawn_ = 0;  // cells emptied, and restarts
  int drawnAtScans_ = -1;
  std::vector<std::array<int, 3>> scans_;  // cursor and width of each scan since then
};

// Tiles of one row piece, blank tiles in its gaps, as single bytes or runs.
void AppendTiles(ByteSet& out, const std::vector<int>& tiles) {
  for (std::size_t i = 0; i < tiles.size();) {
    std::size_t equal = 1, ascending = 1;
    while (i + equal < tiles.size() && tiles[i + equal] == tiles[i]) ++equal;
    while (i + ascending < tiles.size() && tiles[i + ascending] == tiles[i] + static_cast<int>(ascending)) ++ascending;
    if (equal >= 4) {
      out.insert(out.end(), {kEqual, LowByte(static_cast<int>(equal)), LowByte(tiles[i])});
      i += equal;
    } else if (ascending >= 4) {
      out.insert(out.end(), {kAscending, LowByte(static_cast<int>(ascending)), LowByte(tiles[i])});
      i += ascending;
    } else {
      out.push_back(LowByte(tiles[i]));
      ++i;
    }
  }
}

// Where the first end command stands, or -1 when the code has none.
long EndCommandPosition(const ByteSet& code) {
  for (std::size_t p = 0; p < code.size();) {
    const std::uint8_t b = code[p];
    if (b == kEnd) return static_cast<long>(p);
    const bool width = b == kWidth && p + 1 < code.size() && (code[p + 1] == kRows || code[p + 1] == kColumns);
    p += (b == kMove || b == kAscending || b == kEqual || width) ? 3 : 1;
  }
  return -1;
}

}  // namespace

std::optional<ByteSet> EncodePuzzleRuns(const ByteSet& grid, int kind, int stepBudget) {
  return RunRules(grid, IsOwnPictureKind(kind)).Encode(stepBudget);
}

ByteSet BuildSimplePuzzleCode(const ByteSet& grid, int kind) {
  ByteSet out;
  if (grid.size() >= static_cast<std::size_t>(kCells)) {
    const auto cell = [&](int column, int row) { return CellValue(grid[column + 20 * row]); };
    int x = IsOwnPictureKind(kind) ? 0 : 15, y = 15;  // the reader's position
    for (int row = 0; row < 20; ++row) {
      for (int column = 0; column < 20;) {
        if (cell(column, row) == kEmpty) {
          ++column;
          continue;
        }
        // The piece runs on over gaps of up to three cells.
        std::vector<int> tiles;
        int last = column;
        for (int c = column; c < 20 && c - last <= 4; ++c)
          if (cell(c, row) != kEmpty) {
            tiles.resize(static_cast<std::size_t>(c - column), 0x00);
            tiles.push_back(cell(c, row));
            last = c;
          }
        out.insert(out.end(), {kMove, LowByte(row - y), LowByte(column - x)});
        AppendTiles(out, tiles);
        x = last + 1, y = row;
        column = last + 1;
      }
    }
  }
  out.push_back(kEnd);
  return out;
}

bool PuzzleCodeReproduces(const ByteSet& code, const ByteSet& grid, int kind) {
  if (code.size() > kPuzzleCodeMaxBytes || EndCommandPosition(code) != static_cast<long>(code.size()) - 1) return false;
  const ByteSet read = ParsePuzzleCode(PictureModeOfKind(kind), code);
  const bool hasGrid = grid.size() >= static_cast<std::size_t>(kCells);
  for (int i = 0; i < kCells; ++i) {
    const int want = hasGrid ? CellValue(grid[i]) : kEmpty;
    if (read[i] != want && !(want == kEmpty && read[i] == 0)) return false;
  }
  return true;
}

ByteSet BuildPuzzleCode(const ByteSet& grid, int kind) {
  if (grid.size() < static_cast<std::size_t>(kCells)) return {kEnd};
  if (auto code = EncodePuzzleRuns(grid, kind); code && PuzzleCodeReproduces(*code, grid, kind)) return *code;
  return BuildSimplePuzzleCode(grid, kind);
}

}  // namespace zarq
