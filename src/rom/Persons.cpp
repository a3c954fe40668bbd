#include "rom/Persons.h"

#include <algorithm>
#include <span>

#include "core/Bmp.h"
#include "core/HexText.h"
#include "core/NesColours.h"
#include "model/AppState.h"
#include "rom/TableReading.h"

namespace zarq {
namespace {

// Portrait files have always carried a 72-dpi resolution.
constexpr std::uint32_t kPortraitPixelsPerMetre = 2835;

// 4 x 4 tiles of the bank pair laid four to a row; pixel values 1-3 take the colours, 0 is black.
Bitmap RenderPortraitTiles(const TileBank& tiles, PortraitTiles from, int colour1, int colour2, int colour3) {
  Bitmap picture(32, 32);
  for (int k = 0; k < 16; ++k) {
    picture.Draw(tiles.RenderRunTile(1, from.firstTile + k, colour1, colour2, colour3, from.bank, from.bank + 1),
                 8 * (k % 4), 8 * (k / 4));
  }
  return picture;
}

int ColourOf(std::uint8_t code) { return NesColourToRgb(ToHexText(code)); }

void ReadAttributes(const RomBank& bank, int q, PersonStats& s) {
  s.Spirit = bank.Get(q);
  s.SpiritGrowth = bank.Get(q + 1);
  s.SpiritSet = {bank.Get(q + 2), bank.Get(q + 3), bank.Get(q + 4)};
  s.BonusFlags = bank.Get(q + 5);
  int pos = q + 6;
  // The bonus bytes follow in flag order, which is not the field order.
  for (auto [flag, field] :
       {std::pair{0x80, &s.MobilityBonus}, std::pair{0x40, &s.SpeedBonus}, std::pair{0x20, &s.StrengthBonus},
        std::pair{0x10, &s.DefenceBonus}, std::pair{0x08, &s.HpBonus}}) {
    if (s.BonusFlags & flag) *field = bank.Get(pos++);
  }
}

// The pictures are drawn when the portrait is first shown, not here: a large
// image holds hundreds of them and most are never looked at.
void ReadPortrait(const RomBank& bank, int q, PersonPortrait& portrait) {
  if (q == 0) return;  // the record's defaults: colours 0, addresses C0 and 80
  portrait.Colour1 = bank.Get(q);
  portrait.Colour2 = bank.Get(q + 1);
  portrait.Colour3 = bank.Get(q + 2);
  portrait.BackBank = bank.Get(q + 3);
  portrait.FrontBank = bank.Get(q + 4);
  portrait.BackAddress = std::max<std::uint8_t>(bank.Get(q + 5), 0xC0);
  portrait.FrontAddress = std::max<std::uint8_t>(bank.Get(q + 6), 0x80);
}

// Appends the 4-byte entries of one run up to its FF; gives the position
// behind the FF, or the bank end when the run reaches it.
int ReadDialogueRun(const RomBank& bank, int pos, ByteSet& list) {
  // The whole entries before the FF (or the bank end) are taken at once.
  int end = pos;
  while (end + 4 <= RomBank::kEnd && bank.Get(end) != 0xFF) end += 4;
  const std::span<const std::uint8_t> entries = bank.View(pos, end - pos);
  list.insert(list.end(), entries.begin(), entries.end());
  return end < RomBank::kEnd && bank.Get(end) == 0xFF ? end + 1 : RomBank::kEnd;
}

void ReadDialogue(const RomBank& bank, int q, PersonDialogue& d) {
  ByteSet* refs[] = {&d.DefenceSuccess, &d.Undamaged, &d.LightDamage,   &d.ModerateDamage,
                     &d.HeavyDamage,    &d.ShotDown,  &d.AttackBlocked, &d.CannotCounter};
  ByteSet* runs[] = {&d.FirstAttack, &d.CanCounter, &d.SecondAttack};
  if (q == 0) {
    for (ByteSet* r : refs) *r = {0x00, 0xF7};
    for (ByteSet* r : runs) *r = {0x00, 0xFF, 0x00, 0xF7};
    return;
  }
  for (int i = 0; i < 8; ++i) *refs[i] = {bank.Get(q + 2 * i), bank.Get(q + 2 * i + 1)};
  int pos = q + 16;
  for (ByteSet* r : runs) {
    r->clear();
    pos = ReadDialogueRun(bank, pos, *r);
  }
}

// The five FF bytes the packer closes the table with.
bool TransformTableEnd(const RomBank& bank, int a) {
  for (int i = 0; i < 5; ++i)
    if (bank.Get(a + i) != 0xFF) return false;
  return true;
}

void ReadTransformDialogue(const RomBank& bank, Array1<PersonRecord>& persons) {
  const int n = persons.size();
  // Stops at person 0, at a person beyond the count, at the bank end, and at
  // the closing five FF, which person 255's byte FF would otherwise run past.
  for (int a = TablePointer(bank, 0x897C); a != 0 && a + 4 <= RomBank::kEnd; a += 4) {
    const int person = bank.Get(a);
    if (person == 0 || person > n || TransformTableEnd(bank, a)) break;
    const std::span<const std::uint8_t> record = bank.View(a, 4);
    ByteSet& list = persons[person].Dialogue.TransformDialogue;
    list.insert(list.end(), record.begin(), record.end());
  }
}

}  // namespace

ByteSet SpreadFirstMusicPair(const ByteSet& pairs, int n) {
  ByteSet out(n > 0 ? static_cast<std::size_t>(n) : 0, 0);
  if (pairs.size() >= 2 && pairs[0] >= 1 && pairs[0] <= n) out[pairs[0] - 1] = pairs[1];
  return out;
}

ByteSet SpreadMusicPairs(const ByteSet& pairs, int n) {
  ByteSet out(n > 0 ? static_cast<std::size_t>(n) : 0, 0);
  for (std::size_t i = 2; i + 1 < pairs.size(); i += 2)
    if (pairs[i] >= 1 && pairs[i] <= n) out[pairs[i] - 1] = pairs[i + 1];
  return out;
}

PortraitTiles BackPictureTiles(std::uint8_t backBank, std::uint8_t backAddress) {
  // An odd bank number names the second bank of its pair, whose tiles count from $80.
  if (backBank % 2 == 0) return {backBank, backAddress - 0xC0};
  return {backBank - 1, backAddress - 0x80};
}

PortraitTiles FrontPictureTiles(std::uint8_t frontBank, std::uint8_t frontAddress) {
  return {frontBank & ~1, frontAddress - 0x80};
}

void RenderPortrait(const TileBank& tiles, PersonPortrait& portrait) {
  const Bitmap back = RenderPortraitTiles(tiles, BackPictureTiles(portrait.BackBank, portrait.BackAddress),
                                          NesColourToRgb("30"), NesColourToRgb("10"), NesColourToRgb("00"));
  const Bitmap front =
      RenderPortraitTiles(tiles, FrontPictureTiles(portrait.FrontBank, portrait.FrontAddress),
                          ColourOf(portrait.Colour1), ColourOf(portrait.Colour2), ColourOf(portrait.Colour3));
  Bitmap effect = back;
  effect.Draw(front, 0, 0, 0);  // black in the front picture is transparent
  portrait.BackPicture = EncodeBmp(back, kPortraitPixelsPerMetre);
  portrait.FrontPicture = EncodeBmp(front, kPortraitPixelsPerMetre);
  portrait.EffectPicture = EncodeBmp(effect, kPortraitPixelsPerMetre);
}

void LoadPersons(AppState& state) {
  state.Persons.clear();
  const RomBank& bank2 = PrgBank(state, 2);
  const RomBank& bank3 = PrgBank(state, 3);
  const RomBank& bank5 = PrgBank(state, 5);

  // Attributes; the first entry's place fixes the number of persons.
  const PointerWords words = TablePointerWords(bank2, TablePointer(bank2, 0x8002));
  state.Persons.vector().reserve(static_cast<std::size_t>(words.Count()));
  for (int w = words.first; w <= words.last; w += 2) {
    PersonRecord person;
    if (const int q = TablePointer(bank2, w)) ReadAttributes(bank2, q, person.Stats);
    state.Persons.append(std::move(person));
  }
  const int n = state.Persons.size();

  const int names = TablePointer(bank3, 0x8004), battleNames = TablePointer(bank3, 0x8006);
  const int portraits = TablePointer(bank2, 0x8004);
  const int dialogues = TablePointer(bank3, 0x894E);
  CodeTextCache codes(state.FontTable);
  for (int p = 1; p <= n; ++p) {
    PersonRecord& person = state.Persons[p];
    person.NameSource = ReadGameNameSource(bank3, TablePointer(bank3, names + 2 * p), codes);
    person.BattleNameSource = ReadGameNameSource(bank3, TablePointer(bank3, battleNames + 2 * p), codes);
    person.Name = person.NameSource.text;
    person.BattleName = person.BattleNameSource.text;
    ReadPortrait(bank2, TablePointer(bank2, portraits + 2 * p), person.Portrait);
  }

  // Battle music: the music routine with its two tables, or the older pair block.
  const bool routine = bank3.Get(0x86AC) == 0xA6 && bank3.Get(0x86AD) == 0xE6;
  const int enemyTable = TablePointer(bank3, 0x86B2), ownTable = TablePointer(bank3, 0x86BC);
  ByteSet enemy, own;
  if (!routine) {
    const ByteSet pairs = bank3.Read(TablePointer(bank3, 0x86B1), 54);
    enemy = SpreadFirstMusicPair(pairs, n);
    own = SpreadMusicPairs(pairs, n);
  }
  for (int p = 1; p <= n; ++p) {
    PersonRecord& person = state.Persons[p];
    if (routine) {
      // A table at address 0 reads the zeros ahead of the bank: default music.
      person.Music.EnemyMusic = bank3.Get(enemyTable + p);
      person.Music.OwnMusic = bank3.Get(ownTable + p);
    } else {
      person.Music.EnemyMusic = enemy[p - 1];
      person.Music.OwnMusic = own[p - 1];
    }
    ReadDialogue(bank3, TablePointer(bank3, dialogues + 2 * p), person.Dialogue);
  }

  ReadTransformDialogue(bank5, state.Persons);
}

}  // namespace zarq
