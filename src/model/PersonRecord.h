#pragma once
#include <cstdint>

#include "core/TextSource.h"
#include "core/Types.h"

namespace zarq {

struct PersonStats {
  std::uint8_t Spirit = 0;
  std::uint8_t SpiritGrowth = 0;
  // 24 spirit-command flags, flag k in bit 7 - k % 8 of byte k / 8.
  ByteSet SpiritSet = ByteSet(3, 0);
  std::uint8_t MobilityBonus = 0;
  std::uint8_t StrengthBonus = 0;
  std::uint8_t DefenceBonus = 0;
  std::uint8_t SpeedBonus = 0;
  std::uint8_t HpBonus = 0;
  // The entry's flag byte as read; bits 0x04-0x01 mean nothing to the editor
  // but are kept for the packer.
  std::uint8_t BonusFlags = 0;

  friend bool operator==(const PersonStats&, const PersonStats&) = default;
};

struct PersonPortrait {
  std::uint8_t Colour1 = 0;  // NES colour codes of the front picture
  std::uint8_t Colour2 = 0;
  std::uint8_t Colour3 = 0;
  std::uint8_t BackBank = 0;        // 1 KB graphics bank
  std::uint8_t BackAddress = 0xC0;  // first tile, $C0-$FF
  std::uint8_t FrontBank = 0;
  std::uint8_t FrontAddress = 0x80;  // first tile, $80-$FF
  // 32 x 32 24-bit BMP files as RenderPortrait last drew them; empty until then.
  ByteSet BackPicture;
  ByteSet FrontPicture;
  ByteSet EffectPicture;  // the front picture drawn over the back one

  friend bool operator==(const PersonPortrait&, const PersonPortrait&) = default;
};

struct PersonDialogue {
  // Two-byte references: text segment, entry number.
  ByteSet DefenceSuccess;
  ByteSet Undamaged;
  ByteSet LightDamage;
  ByteSet ModerateDamage;
  ByteSet HeavyDamage;
  ByteSet ShotDown;
  ByteSet AttackBlocked;
  ByteSet CannotCounter;
  // Four-byte entries back to back: first weapon, last weapon, segment, entry.
  ByteSet FirstAttack;
  ByteSet CanCounter;
  ByteSet SecondAttack;
  // Four-byte records: person, first robot, last robot, entry in block 07.
  ByteSet TransformDialogue;

  friend bool operator==(const PersonDialogue&, const PersonDialogue&) = default;
};

struct PersonMusic {
  std::uint8_t EnemyMusic = 0;  // 0 = the game's default battle music
  std::uint8_t OwnMusic = 0;

  friend bool operator==(const PersonMusic&, const PersonMusic&) = default;
};

// One person (pilot); element p of Persons is person number p.
struct PersonRecord {
  GbkText Name;
  GbkText BattleName;
  PersonStats Stats;
  PersonPortrait Portrait;
  PersonDialogue Dialogue;
  PersonMusic Music;
  // What the loader decoded Name and BattleName from.
  TextSource NameSource;
  TextSource BattleNameSource;

  friend bool operator==(const PersonRecord&, const PersonRecord&) = default;
};

}  // namespace zarq
