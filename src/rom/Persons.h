#pragma once
// The person table: attributes and portraits in bank 2; names, battle
// dialogue and battle music in bank 3; transformation dialogue in bank 5.
#include <cstdint>

#include "core/TileBank.h"
#include "core/Types.h"
#include "model/PersonRecord.h"

namespace zarq {

struct AppState;

// Rebuilds Persons from RomBanks; names decode through FontTable. The
// portrait pictures stay empty until RenderPortrait draws them for showing.
void LoadPersons(AppState& state);

// Music pair block (pairs of person number, music code) spread over n
// persons, byte p - 1 for person p; pairs naming no person 1..n are ignored.
// The first pair alone gives the enemy music ...
ByteSet SpreadFirstMusicPair(const ByteSet& pairs, int n);
// ... and the pairs from the second on give the own music; a later pair wins.
ByteSet SpreadMusicPairs(const ByteSet& pairs, int n);

// Where a portrait picture's 16 tiles start: graphics banks `bank` and
// `bank` + 1 hold the tiles 0-127 counted from `firstTile`.
struct PortraitTiles {
  int bank = 0;
  int firstTile = 0;
  friend bool operator==(const PortraitTiles&, const PortraitTiles&) = default;
};
PortraitTiles BackPictureTiles(std::uint8_t backBank, std::uint8_t backAddress);
PortraitTiles FrontPictureTiles(std::uint8_t frontBank, std::uint8_t frontAddress);

// Draws BackPicture, FrontPicture and EffectPicture from the portrait's banks,
// addresses and colours. Tiles past the two banks, or in banks the store does
// not hold, come out black.
void RenderPortrait(const TileBank& tiles, PersonPortrait& portrait);

}  // namespace zarq
