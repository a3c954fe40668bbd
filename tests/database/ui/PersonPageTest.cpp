// Page 人物修改: the person's fields, spirit marks, battle music and portrait.
#include "DatabaseWindowFixture.h"
#include "core/HexText.h"
#include "core/NesColours.h"
#include "rom/Persons.h"

using namespace zarq;
using namespace zarq::test;

namespace {

struct PersonPage : DatabaseFixture {
  PersonPage() {
    // Tiles that differ from each other, so each portrait setting shows.
    for (int bank = 0; bank < TileBank::kBankCount; ++bank) {
      ByteSet bytes(TileBank::kBankSize);
      // The sum is cut to its low byte. From one 16-byte tile to the next it grows by 48 + 1 = 49;
      // without i / 16 it would grow by 48 and the tiles would repeat after 16.
      for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<std::uint8_t>(i * 3 + bank * 11 + i / 16);
      state->TileStore.WriteTiles(bytes, 0, bank);
    }
    Open();
    ShowPage(DatabaseWindow::kPersonPage);
  }
  // Rows count from 0 and records from 1, so row 3 is Persons[4]. The row is read at the call, so
  // after another selection the same call returns another record.
  PersonRecord& Shown() { return state->Persons[List("列表框_人物选择")->currentRow() + 1]; }
  QLabel* Portrait() { return Find<QLabel>("图片框_头像"); }
  // QImage equality also compares the pixel format, so both sides of a comparison are brought to
  // RGB32.
  QImage PortraitImage() { return Portrait()->pixmap().toImage().convertToFormat(QImage::Format_RGB32); }
};

QImage FromBmp(const ByteSet& bmp) {
  return QImage::fromData(bmp.data(), static_cast<int>(bmp.size()), "BMP").convertToFormat(QImage::Format_RGB32);
}

}  // namespace

TEST_F(PersonPage, FieldsShowTheSelectedPerson) {
  PersonRecord& p = state->Persons[4];
  p.Music.OwnMusic = 0x80;
  p.Music.EnemyMusic = 0;
  p.Portrait.BackBank = 7;
  p.Portrait.FrontBank = 9;
  // 0xF0 and 0xB0 differ by 64, yet both show entry 3 of their combo: the low six bits are 0x30,
  // and 0x30 / 16 = 3.
  p.Portrait.BackAddress = 0xF0;
  p.Portrait.FrontAddress = 0xB0;
  p.Portrait.Colour1 = 0x05;
  // The 24 marks fill three bytes, highest bit first: mark k is bit 0x80 >> (k % 8) of byte k / 8.
  // So 0x80 in byte 0 is mark 0 and 0x01 in byte 2 is mark 23.
  p.Stats.SpiritSet = {0x80, 0x00, 0x01};
  SelectRow("列表框_人物选择", 3);
  EXPECT_EQ(Edit("编辑框_人物名称")->text(), U("人物4"));
  EXPECT_EQ(Edit("编辑框_战斗名称")->text(), U("人物4战"));
  struct Box {
    const char* name;
    int value;
  };
  for (const Box& b : {Box{"编辑框_精神值", p.Stats.Spirit}, Box{"编辑框_精神成长", p.Stats.SpiritGrowth},
                       Box{"编辑框_机动补正", p.Stats.MobilityBonus}, Box{"编辑框_速度补正", p.Stats.SpeedBonus},
                       Box{"编辑框_强度补正", p.Stats.StrengthBonus}, Box{"编辑框_防御补正", p.Stats.DefenceBonus},
                       Box{"编辑框_HP补正", p.Stats.HpBonus}})
    EXPECT_EQ(Edit(b.name)->text(), QString::number(b.value)) << b.name;
  EXPECT_EQ(Edit("编辑框_精神值")->text(), "4");
  EXPECT_EQ(Combo("组合框_我方战斗音乐")->currentIndex(), 1);
  EXPECT_EQ(Combo("组合框_敌方战斗音乐")->currentText(), U("默认音乐"));
  EXPECT_EQ(Combo("组合框_头像背面图库")->currentIndex(), 7);
  EXPECT_EQ(Combo("组合框_头像正面图库")->currentIndex(), 9);
  EXPECT_EQ(Combo("组合框_头像背面地址")->currentIndex(), 3);
  EXPECT_EQ(Combo("组合框_头像正面地址")->currentIndex(), 3);
  EXPECT_EQ(Combo("组合框_头像正面地址")->currentText(), U("头像4"));
  EXPECT_EQ(Edit("编辑框_头像图片颜色1")->text(), "05");
  // Red is in the low byte, then green, then blue, the reverse of the #rrggbb text that
  // QColor::name() gives.
  const int rgb = NesColourToRgb("05");
  EXPECT_TRUE(Find<QLabel>("标签_头像图片颜色1")
                  ->styleSheet()
                  .contains(QColor(rgb & 0xFF, (rgb >> 8) & 0xFF, rgb >> 16).name()));
  QListWidget* spirits = List("选择列表框_精神列表");
  for (int k = 0; k < 24; ++k)
    EXPECT_EQ(spirits->item(k)->checkState(), k == 0 || k == 23 ? Qt::Checked : Qt::Unchecked) << k;
}

TEST_F(PersonPage, NumbersKeepTheirLowByteAndTheBoxKeepsItsText) {
  struct Case {
    const char* box;
    const char* typed;
    std::uint8_t PersonStats::*field;
    int stored;
  };
  // Leading digits are read and the low byte is stored: 300 gives 300 - 256 = 44, 12x gives 12,
  // and abc or an empty box gives 0.
  const Case cases[] = {
      {"编辑框_精神值", "256", &PersonStats::Spirit, 0},
      {"编辑框_精神值", "", &PersonStats::Spirit, 0},
      {"编辑框_精神成长", "300", &PersonStats::SpiritGrowth, 44},
      {"编辑框_机动补正", "7", &PersonStats::MobilityBonus, 7},
      {"编辑框_速度补正", "abc", &PersonStats::SpeedBonus, 0},
      {"编辑框_强度补正", "12x", &PersonStats::StrengthBonus, 12},
      {"编辑框_防御补正", "255", &PersonStats::DefenceBonus, 255},
      {"编辑框_HP补正", "9", &PersonStats::HpBonus, 9},
  };
  for (const Case& c : cases) {
    // A nonzero value goes in first, so an expected 0 has to come from the text typed next.
    Type(c.box, "1");
    Type(c.box, U(c.typed));
    EXPECT_EQ(Edit(c.box)->text(), U(c.typed)) << c.box;
    EXPECT_EQ(Shown().Stats.*c.field, c.stored) << c.box << " " << c.typed;
  }
  Type("编辑框_战斗名称", U("新战名"));
  EXPECT_EQ(Shown().BattleName, Gbk("新战名"));
}

TEST_F(PersonPage, MusicCombosStoreTheMusicCode) {
  // Index 0 stores 0; the others tried store 0x7F + index, so 1 gives 0x80 and 128 gives 0xFF.
  Choose("组合框_我方战斗音乐", 1);
  EXPECT_EQ(Shown().Music.OwnMusic, 0x80);
  Choose("组合框_敌方战斗音乐", 128);
  EXPECT_EQ(Shown().Music.EnemyMusic, 0xFF);
  Choose("组合框_我方战斗音乐", 0);
  EXPECT_EQ(Shown().Music.OwnMusic, 0);
}

TEST_F(PersonPage, SpiritMarksSetTheirBit) {
  Shown().Stats.SpiritSet = {0, 0, 0};
  QListWidget* spirits = List("选择列表框_精神列表");
  spirits->item(0)->setCheckState(Qt::Checked);
  EXPECT_EQ(Shown().Stats.SpiritSet, (ByteSet{0x80, 0x00, 0x00}));
  spirits->item(23)->setCheckState(Qt::Checked);
  EXPECT_EQ(Shown().Stats.SpiritSet, (ByteSet{0x80, 0x00, 0x01}));
  spirits->item(0)->setCheckState(Qt::Unchecked);
  EXPECT_EQ(Shown().Stats.SpiritSet, (ByteSet{0x00, 0x00, 0x01}));
  // Choosing another person shows its marks without changing either set.
  state->Persons[2].Stats.SpiritSet = {0x00, 0x40, 0x00};
  // Row 1 shows Persons[2], whose 0x40 in byte 1 is mark 8 + 1 = 9. Setting a check state from
  // code raises the same item signal as a click, so filling the marks must not store into either
  // record.
  SelectRow("列表框_人物选择", 1);
  EXPECT_EQ(spirits->item(9)->checkState(), Qt::Checked);
  EXPECT_EQ(spirits->item(23)->checkState(), Qt::Unchecked);
  EXPECT_EQ(state->Persons[1].Stats.SpiritSet, (ByteSet{0x00, 0x00, 0x01}));
  EXPECT_EQ(state->Persons[2].Stats.SpiritSet, (ByteSet{0x00, 0x40, 0x00}));
}

TEST_F(PersonPage, RenamingRewritesTheListEntryAndTheClerk) {
  SelectRow("列表框_人物选择", 9);
  Type("编辑框_人物名称", U("新N"));
  EXPECT_EQ(state->Persons[10].Name, Gbk("新N"));
  // The list entry shows the number in hex and decimal, the clerk entry in decimal alone.
  EXPECT_EQ(Row("列表框_人物选择", 9), U("[0A]010：新N"));
  EXPECT_EQ(Combo("组合框_店员")->itemText(9), U("010：新N"));
  EXPECT_EQ(List("列表框_人物选择")->currentRow(), 9);
}

TEST_F(PersonPage, ThePortraitIsDrawnIntoTheRecordAndShownByTheCheckBoxes) {
  PersonRecord& p = state->Persons[2];
  p.Portrait.BackBank = 4;
  p.Portrait.BackAddress = 0xD0;
  p.Portrait.FrontBank = 6;
  p.Portrait.FrontAddress = 0x90;
  p.Portrait.Colour1 = 0x16, p.Portrait.Colour2 = 0x27, p.Portrait.Colour3 = 0x30;
  // Emptied so that the comparison below fails unless selecting the row draws the picture again.
  p.Portrait.BackPicture.clear();
  SelectRow("列表框_人物选择", 1);
  // The copy has the record's settings; rendering into it gives the pictures those settings should
  // produce.
  PersonPortrait want = p.Portrait;
  RenderPortrait(state->TileStore, want);
  EXPECT_EQ(p.Portrait, want);
  ASSERT_FALSE(p.Portrait.EffectPicture.empty());
  EXPECT_EQ(PortraitImage(), FromBmp(p.Portrait.EffectPicture));

  auto* front = Find<QCheckBox>("选择框_显示正面");
  auto* back = Find<QCheckBox>("选择框_显示背面");
  EXPECT_EQ(front->text(), U("显示正面"));
  // The object name says 背面 but the visible text says 背景.
  EXPECT_EQ(back->text(), U("显示背景"));
  back->click();
  EXPECT_EQ(PortraitImage(), FromBmp(p.Portrait.FrontPicture));
  front->click();
  EXPECT_TRUE(Portrait()->pixmap().isNull());
  back->click();
  EXPECT_EQ(PortraitImage(), FromBmp(p.Portrait.BackPicture));
  // Proves the two sides look different, so the comparisons above can tell which one was shown.
  EXPECT_NE(FromBmp(p.Portrait.BackPicture), FromBmp(p.Portrait.FrontPicture));

  // With nothing shown the pictures are still brought up to date.
  back->click();
  p.Portrait.BackBank = 5;
  // The bank was written straight into the record, so a check box has to change before the page
  // draws again. Two clicks end with neither side shown.
  front->click();
  front->click();
  want = p.Portrait;
  RenderPortrait(state->TileStore, want);
  EXPECT_EQ(p.Portrait.BackPicture, want.BackPicture);
  EXPECT_TRUE(Portrait()->pixmap().isNull());
}
