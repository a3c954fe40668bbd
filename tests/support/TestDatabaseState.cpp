#include "TestDatabaseState.h"

#include "TestImageDialogue.h"
#include "TestStageState.h"
#include "text/GameText.h"

namespace zarq::test {

FullImageSpec DatabaseImageSpec(int robots, int persons, int weapons, int stages) {
  FullImageSpec spec = FullImageSpec::Standard(stages, robots, persons);
  // Above the game code whose operands the bank-2 packer patches.
  spec.units.bank2Start = 0x9700;
  for (int w = 1; w <= weapons; ++w) {
    TestWeapon weapon;
    weapon.attributes = {
        static_cast<std::uint8_t>(w % 16), static_cast<std::uint8_t>(50 + w), static_cast<std::uint8_t>(w), 1, 2, 3};
    spec.units.weapons.push_back(weapon);
  }
  return spec;
}

TestImage MakeDatabaseImage(const FullImageSpec& spec) {
  TestImage image = MakeFullImage(spec);
  std::vector<ByteSet> system;
  for (int k = 0; k < 20; ++k) system.push_back({static_cast<std::uint8_t>(0x80 + k), 0x81});
  PutStoryBlock(image, kSystemPlace, 0x8100, system);
  // Block 00: one, two and one variants; block 07: the transformation lines.
  PutBattleBlock(
      image, kBattlePlaces[0], 0x8100,
      {{BattleForm::Plain, {{0x80, 0x81}}}, {BattleForm::F8, {{0x82}, {0x83, 0x84}}}, {BattleForm::Plain, {{0x85}}}});
  // Block 00 ends where block 01 begins.
  PutBattleBlock(image, kBattlePlaces[1], 0x8400, {{BattleForm::Plain, {{0x89}}}});
  PutBattleBlock(image, kBattlePlaces[4], 0x8100, {{BattleForm::Plain, {{0x86}}}, {BattleForm::F8, {{0x87}, {0x88}}}});
  return image;
}

void NameRecords(AppState& state) {
  // As if the image held these names: each keeps the bytes it would be written as.
  auto name = [&](GbkText& text, TextSource& source, GbkText value) {
    text = value;
    source = {value, EncodeGameText(state.FontTable, value)};
  };
  for (int i = 1; i <= state.Robots.size(); ++i)
    name(state.Robots[i].Name, state.Robots[i].NameSource, NumberedName("机体", i));
  for (int i = 1; i <= state.Persons.size(); ++i) {
    PersonRecord& p = state.Persons[i];
    name(p.Name, p.NameSource, NumberedName("人物", i));
    name(p.BattleName, p.BattleNameSource, NumberedName("人物", i) + Gbk("战"));
  }
  for (int i = 1; i <= state.Weapons.size(); ++i)
    name(state.Weapons[i].Name, state.Weapons[i].NameSource, NumberedName("武器", i));
}

std::unique_ptr<AppState> LoadDatabaseState(const FullImageSpec& spec) {
  auto state = LoadImageState(MakeDatabaseImage(spec));
  NameRecords(*state);
  return state;
}

}  // namespace zarq::test
