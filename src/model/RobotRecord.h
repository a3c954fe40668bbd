#pragma once
#include <cstdint>

#include "core/TextSource.h"
#include "core/Types.h"

namespace zarq {

struct RobotStats {
  std::uint8_t Terrain = 0;  // 0 空, 1 陆, 2 海 (3 has no text)
  GbkText TerrainText;
  std::uint8_t Transform = 0;  // kind 0-10
  GbkText TransformText;
  std::uint8_t Skill = 0;
  std::uint8_t Icon = 0;
  std::uint8_t Mobility = 0;
  std::uint16_t Speed = 0;
  std::uint16_t Strength = 0;
  std::uint16_t Defence = 0;
  std::int32_t Money = 0;  // ten times the entry byte
  std::uint16_t Hp = 0;
  std::uint8_t Experience = 0;
  std::uint8_t SpeedGrowth = 0;
  std::uint8_t StrengthGrowth = 0;
  std::uint8_t DefenceGrowth = 0;
  std::uint8_t HpGrowth = 0;
  // Bytes the pages do not show, kept as read so an untouched save gives the
  // same entry: byte 0 AND 0xFC (see EntryTransformCode) and byte 11.
  std::uint8_t TransformCode = 0;
  std::uint8_t Byte11 = 0;

  friend bool operator==(const RobotStats&, const RobotStats&) = default;
};

struct RobotPicture {
  std::uint8_t Kind = 0;  // 0-3; kinds 0 and 2 are the own side
  GbkText KindText;
  std::uint8_t Colour1 = 0;  // the picture's colours
  std::uint8_t Colour2 = 0;
  std::uint8_t Colour3 = 0;
  std::uint8_t Colour4 = 0;  // the fragment's colours
  std::uint8_t Colour5 = 0;
  std::uint8_t Colour6 = 0;
  std::uint8_t FragmentAddress = 0;
  std::uint8_t PictureAddress1 = 0;
  std::uint8_t PictureAddress2 = 0;  // big kinds only
  // Entry byte 0 as read (any value of the kind's range; see EntryKindCode).
  std::uint8_t KindCode = 0;

  friend bool operator==(const RobotPicture&, const RobotPicture&) = default;
};

struct RobotWeapons {
  std::uint8_t Weapon1 = 0;  // weapon numbers, 0 = none
  std::uint8_t Weapon2 = 0;

  friend bool operator==(const RobotWeapons&, const RobotWeapons&) = default;
};

// One robot; element k of Robots is robot number k.
struct RobotRecord {
  GbkText Name;
  RobotStats Stats;
  RobotPicture Picture;
  ByteSet PuzzleCode;    // the picture as a 400-cell grid, FF = empty
  ByteSet FragmentCode;  // 4-byte entries: X, Y, tile, flip
  RobotWeapons Weapons;
  std::uint8_t IconStage = 0;
  TextSource NameSource;  // what the loader decoded Name from

  friend bool operator==(const RobotRecord&, const RobotRecord&) = default;
};

}  // namespace zarq
