/*
 * Gives GoogleTest a short text for a bitmap or tile bank in a failed comparison, with at most 16
 * pixels shown.
 */
#pragma once
// Readable test failures for pictures and tile stores.
#include <ostream>

#include "core/Bitmap.h"
#include "core/TileBank.h"

namespace zarq {

inline void PrintTo(const Bitmap& b, std::ostream* os) {
  *os << b.Width() << "x" << b.Height() << " picture";
  // std::hex stays set on the stream, so the old flags are put back after the pixels.
  std::ios::fmtflags f = os->flags();
  for (int i = 0; i < b.Width() * b.Height() && i < 16; ++i)
    *os << (i ? " " : ": ") << std::hex << b.Pixel(i % b.Width(), i / b.Width());
  os->flags(f);
  if (b.Width() * b.Height() > 16) *os << " ...";
}

inline void PrintTo(const TileBank& t, std::ostream* os) { *os << "TileBank of " << t.BankCount() << " banks"; }

}  // namespace zarq
