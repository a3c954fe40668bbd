#pragma once
// Bank 3: the battle-music routine, the item, person, robot and weapon names,
// the system texts, the battle-dialogue limit lists, the two battle-music
// arrays and the 32 victory texts.
#include "core/CharCodeMap.h"
#include "core/Types.h"
#include "rom/PersonRecord.h"

namespace zarq {

struct AppState;

// The routine at $86AC that picks a person's battle music from the two
// arrays, with their addresses as operands.
ByteSet BattleMusicRoutine(int enemyArray, int ownArray);

// Fields 1-8 back to back, then fields 9-11 each closed by FF.
ByteSet BattleDialogueLimitEntry(const PersonDialogue& dialogue);

// FC 20 0F FD 40 and the encoded text, or `*kept` (see EncodeGameText).
ByteSet VictoryTextEntry(const CharCodeMap& fontTable, const GbkText& text, const ByteSet* kept = nullptr);

// Rebuilds bank 3 from Items, Persons, Robots, Weapons, SystemTexts and
// VictoryTexts; a text still as loaded is written as the bytes it was read
// from. 1 when the bank was replaced; 0 after the message of the first block
// that did not fit, with the bank as it was.
[[nodiscard]] int SaveNameAndTextTables(AppState& s);

}  // namespace zarq
