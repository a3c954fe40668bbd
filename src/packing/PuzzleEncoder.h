#pragma once
// Encodes a robot picture grid (20 x 20 cells, FF empty) into the puzzle code
// the game assembles the picture from. The side comes from the robot's picture
// kind: 0 and 2 are the own side, every other kind the enemy side.
#include <optional>

#include "core/Types.h"

namespace zarq {

inline bool IsOwnPictureKind(int kind) { return kind == 0 || kind == 2; }
// The mode the code readers take for a picture kind: 1 own side, 0 enemy side.
inline int PictureModeOfKind(int kind) { return IsOwnPictureKind(kind) ? 1 : 0; }

// The longest code the robot loader reads back whole.
constexpr std::size_t kPuzzleCodeMaxBytes = 500;
// Steps the run rules may take before the picture is handed to the simple encoder.
constexpr int kPuzzleStepBudget = 20000;

// The picture's code: the short form of the run rules when it reads back as the
// grid, else the simple form. Empty grid (or shorter than 400 cells): FF alone;
// otherwise the code begins with the move F3 dy dx to the first tile. Cell
// values 80-FE are written as tile 0, as the reader stores them.
ByteSet BuildPuzzleCode(const ByteSet& grid, int kind);

// The run rules alone (runs, blocks, blank-tile gaps); nothing when they do not
// end within `stepBudget` steps, repeat themselves or write more than the loader
// reads. Their code is not checked here.
std::optional<ByteSet> EncodePuzzleRuns(const ByteSet& grid, int kind, int stepBudget = kPuzzleStepBudget);

// One move to each row's runs of tiles, gaps of up to three cells drawn as tile 0,
// F8/F9 for four or more equal or ascending tiles; never wraps. Always reads back.
ByteSet BuildSimplePuzzleCode(const ByteSet& grid, int kind);

// Whether `code` reads back as `grid` (an empty cell may read as tile 0), has its
// only end command as its last byte and fits the bytes the loader reads.
bool PuzzleCodeReproduces(const ByteSet& code, const ByteSet& grid, int kind);

}  // namespace zarq
