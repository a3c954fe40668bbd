#pragma once
// The packers of the dialogue banks 6 to 11. Each rebuilds its bank from
// `DialogueStore` on the bank packing engine; an entry the user has not
// touched is written from the bytes it was read from.
//
// Banks 6 and 7: four header words at $8000-$8006 and, from $8010 on, four
// blocks one behind the other (6: battle 00, battle 01, story 02, story 03;
// 7: battle 04, battle 05, story 06, battle 07), zero to $BFFE.
//   battle block: the variant texts (each text once per block), the entry
//     table (its address in the header word), then the records: an entry of n
//     variants but one is F8 n and n pointers; an entry of one variant is its
//     text pointer in the slot, or the record F7 and the pointer for entry 1
//     (the reader takes the table's length from slot 1).
//   story segment: the table, then its texts.
// A table without entries is one zero word, so that its first slot is not the
// next table's.
// Banks 8, 9 and 10: one story segment (08, 09, 0A) with its table at $8010;
// bank 11: segment 0B at $8010 and the system dialogue chained behind it
// (header word $8002). Bank 9 ends at $B100; banks 10 and 11 at $8F00, since
// the font regions of the file replace everything above on save.
#include <vector>

#include "core/Types.h"

namespace zarq {

struct AppState;

// Each returns 1 when its bank was replaced, 0 when it was refused with a
// message (the bank keeps every byte it had).
[[nodiscard]] int SaveDialogues00To03(AppState& state);
[[nodiscard]] int SaveDialogues04To07(AppState& state);
[[nodiscard]] int SaveStorySegment08(AppState& state);
[[nodiscard]] int SaveStorySegment09(AppState& state);
[[nodiscard]] int SaveStorySegment0A(AppState& state);
[[nodiscard]] int SaveStory0BAndSystem0F(AppState& state);

// The variants of a battle entry's text: cut at every "++" that begins on a
// character boundary; empty pieces before and between separators count, the
// rest behind the last one only when it is not empty ("" has none).
std::vector<GbkText> SplitDialogueVariants(const GbkText& text);

}  // namespace zarq
