#pragma once
// Small routines shared by the loaders and windows.
#include <optional>
#include <string>

#include "core/MemoryFile.h"
#include "core/Types.h"

namespace zarq {

// Two bytes little-endian; the address if it lies in $8000-$BFFF, else 0.
int BankPointer(const ByteSet& two);
int BankPointer(std::uint8_t low, std::uint8_t high);

// Reads from the opened file (not the banks) as hex text; without an offset
// the read continues where the previous one ended.
std::string ReadRomBytes(MemoryFile& file, int count, std::optional<std::size_t> offset = std::nullopt,
                         std::optional<std::string> separator = std::nullopt);

// 1-based index of a cell of the 20-column puzzle grid.
inline int GridIndex20(int column, int row) { return column + 20 * row + 1; }

// Removes ASCII and full-width spaces from `text` (in place) and splits the rest
// into its one- and two-byte characters. Always returns 1.
int SplitTextChars(GbkText& text, Array1<GbkText>& chars);

template <typename T>
const T* ArrayDataAddress(const Array1<T>& a) {
  return a.vector().data();
}

}  // namespace zarq
