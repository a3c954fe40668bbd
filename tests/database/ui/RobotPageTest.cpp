// Page 机体修改: the robot's fields with their limits, the picture and the map icon.
#include "DatabaseWindowFixture.h"
#include "core/Bmp.h"
#include "core/HexText.h"
#include "core/NesColours.h"
#include "core/ui/ObjectCanvas.h"
#include "core/ui/SpinControl.h"
#include "database/RobotDrawing.h"

using namespace zarq;
using namespace zarq::test;

namespace {

// Every tile of the store differs from the others, so a wrong tile shows.
void FillTilePattern(TileBank& tiles) {
  // Each bank is filled whole, with the bank number in the sum: byte 0 is 1 in bank 0 and 14 in
  // bank 1. The i / 16 term adds 5 more at every 16 bytes.
  for (int bank = 0; bank < TileBank::kBankCount; ++bank) {
    ByteSet bytes(TileBank::kBankSize);
    for (std::size_t i = 0; i < bytes.size(); ++i)
      bytes[i] = static_cast<std::uint8_t>(i * 7 + bank * 13 + i / 16 * 5 + 1);
    tiles.WriteTiles(bytes, 0, bank);
  }
}

struct RobotPage : DatabaseFixture {
  RobotPage() {
    // The pattern goes in before Open(), so the first picture the page draws already uses it.
    FillTilePattern(state->TileStore);
    Open();
  }
  RobotRecord& Robot(int n) { return state->Robots[n]; }
  // List rows count from 0 and records from 1, so row 4 is robot 5. The row is read at each call;
  // a reference kept from an earlier call stays with the robot that was selected then.
  RobotRecord& Shown() { return state->Robots[List("列表框_机体选择")->currentRow() + 1]; }
  ObjectCanvas* Canvas() { return Find<ObjectCanvas>("动画框_效果图片"); }
  QImage IconPanel() { return Find<QLabel>("画板1")->pixmap().toImage(); }
};

// The label colour of a NES colour code, as the style sheet names it.
QString ColourName(std::uint8_t code) {
  const int c = NesColourToRgb(ToHexText(code));
  // The colour number holds red in its low byte and blue in its third, so 0000FF hex becomes
  // #ff0000.
  return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF).name();
}

// Gives the expected bitmap the RGB32 format that the tests convert canvas pictures to, since
// QImage compares the format as well as the pixels.
QImage Image(const Bitmap& b) {
  QImage image(b.Width(), b.Height(), QImage::Format_RGB32);
  for (int y = 0; y < b.Height(); ++y)
    for (int x = 0; x < b.Width(); ++x) {
      const int c = b.Pixel(x, y);
      image.setPixel(x, y, qRgb(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF));
    }
  return image;
}

}  // namespace

TEST_F(RobotPage, FieldsShowTheSelectedRobot) {
  SelectRow("列表框_机体选择", 4);
  RobotRecord& r = Robot(5);
  EXPECT_EQ(Edit("编辑框_机体名称")->text(), U("机体5"));
  struct Box {
    const char* name;
    long long value;
  };
  for (const Box& b :
       {Box{"编辑框_机体机动", r.Stats.Mobility}, Box{"编辑框_机体速度", r.Stats.Speed},
        Box{"编辑框_机体强度", r.Stats.Strength}, Box{"编辑框_机体防御", r.Stats.Defence},
        Box{"编辑框_机体经验", r.Stats.Experience}, Box{"编辑框_机体金钱", r.Stats.Money},
        Box{"编辑框_机体特技", r.Stats.Skill}, Box{"编辑框_机体HP", r.Stats.Hp},
        Box{"编辑框_机体速度成长", r.Stats.SpeedGrowth}, Box{"编辑框_机体强度成长", r.Stats.StrengthGrowth},
        Box{"编辑框_机体防御成长", r.Stats.DefenceGrowth}, Box{"编辑框_机体HP成长", r.Stats.HpGrowth}})
    EXPECT_EQ(Edit(b.name)->text(), QString::number(b.value)) << b.name;
  EXPECT_EQ(Combo("组合框_适应地形")->currentIndex(), r.Stats.Terrain);
  EXPECT_EQ(Combo("组合框_机体变形")->currentIndex(), r.Stats.Transform);
  // Item 0 means no weapon, so weapon n is item n and the stored byte needs no shift, unlike the
  // rows of the lists.
  EXPECT_EQ(Combo("组合框_武器选择1")->currentIndex(), r.Weapons.Weapon1);
  EXPECT_EQ(Combo("组合框_武器选择2")->currentIndex(), r.Weapons.Weapon2);
  EXPECT_EQ(Combo("组合框_机体图片类型")->currentIndex(), r.Picture.Kind);
  EXPECT_EQ(Combo("组合框_图片地址1")->currentIndex(), r.Picture.PictureAddress1);
  EXPECT_EQ(Combo("组合框_图片地址2")->currentIndex(), r.Picture.PictureAddress2);
  EXPECT_EQ(Combo("组合框_碎片地址")->currentIndex(), r.Picture.FragmentAddress);
  const std::uint8_t colours[6] = {r.Picture.Colour1, r.Picture.Colour2, r.Picture.Colour3,
                                   r.Picture.Colour4, r.Picture.Colour5, r.Picture.Colour6};
  for (int k = 0; k < 6; ++k) {
    const std::string n = std::to_string(k + 1);
    EXPECT_EQ(Edit(("编辑框_机体图片颜色" + n).c_str())->text(), QString::fromStdString(ToHexText(colours[k])));
    EXPECT_TRUE(Find<QLabel>(("标签_机体图片颜色" + n).c_str())->styleSheet().contains(ColourName(colours[k])));
  }
}

TEST_F(RobotPage, TypedNumbersAreStoredAndCorrectedAtTheirLimits) {
  struct Case {
    const char* box;
    const char* typed;
    const char* shown;
    long long stored;
  };
  // Most limits apply to the whole number typed: 999 gives 255, not its low byte 231. 机动 is cut to
  // a byte first and then held to 15, so 20 becomes 15 while 260 becomes 260 - 256 = 4 and its
  // text stays. Leading digits count, so 12ab stores 12, and text without any stores 0; neither
  // text is rewritten. Money ends at 255 tens, 2550.
  const Case cases[] = {
      {"编辑框_机体速度", "300", "255", 255},     {"编辑框_机体强度", "256", "255", 255},
      {"编辑框_机体防御", "12ab", "12ab", 12},    {"编辑框_机体机动", "20", "15", 15},
      {"编辑框_机体机动", "260", "260", 4},       {"编辑框_机体经验", "999", "255", 255},
      {"编辑框_机体特技", "7", "7", 7},           {"编辑框_机体HP", "70000", "65535", 65535},
      {"编辑框_机体金钱", "3000", "2550", 2550},  {"编辑框_机体HP成长", "abc", "abc", 0},
      {"编辑框_机体速度成长", "300", "255", 255},
  };
  for (const Case& c : cases) {
    Type(c.box, U(c.typed));
    EXPECT_EQ(Edit(c.box)->text(), U(c.shown)) << c.box << " " << c.typed;
    const RobotStats& st = Shown().Stats;
    const std::string box = c.box;
    // Finds the field that belongs to the box. The final -1 matches no expected value, so a case
    // with a box missing from this chain fails instead of passing unnoticed.
    const long long stored = box == "编辑框_机体速度"       ? st.Speed
                             : box == "编辑框_机体强度"     ? st.Strength
                             : box == "编辑框_机体防御"     ? st.Defence
                             : box == "编辑框_机体机动"     ? st.Mobility
                             : box == "编辑框_机体经验"     ? st.Experience
                             : box == "编辑框_机体特技"     ? st.Skill
                             : box == "编辑框_机体HP"       ? st.Hp
                             : box == "编辑框_机体金钱"     ? st.Money
                             : box == "编辑框_机体HP成长"   ? st.HpGrowth
                             : box == "编辑框_机体速度成长" ? st.SpeedGrowth
                                                            : -1;
    EXPECT_EQ(stored, c.stored) << c.box << " " << c.typed;
  }
}

// The image keeps money in tens, so 1234 and the 1230 shown pack alike;
// showing the robot again stores nothing.
TEST_F(RobotPage, MoneyIsShownInTensAndKeptAsTypedUntilTheNextEdit) {
  Type("编辑框_机体金钱", "1234");
  EXPECT_EQ(Shown().Stats.Money, 1234);
  // Leaving the row and coming back fills the box anew: 1234 / 10 is 123 whole tens, shown as
  // 1230. Were that filling taken for an edit, the record would drop to 1230 too.
  SelectRow("列表框_机体选择", 1);
  SelectRow("列表框_机体选择", 0);
  EXPECT_EQ(Edit("编辑框_机体金钱")->text(), "1230");
  EXPECT_EQ(Shown().Stats.Money, 1234);
  Type("编辑框_机体金钱", "1240");
  EXPECT_EQ(Shown().Stats.Money, 1240);
}

TEST_F(RobotPage, MoneyArrowsStepByTenWithinTheLimit) {
  auto* spin = Find<SpinControl>("调节器_机体金钱");
  Type("编辑框_机体金钱", "2545");
  // A full step from 2545 would reach 2555, so it ends at the limit of 2550. The next step up has
  // nowhere to go, and the step down then starts from 2550.
  spin->stepBy(1);
  EXPECT_EQ(Edit("编辑框_机体金钱")->text(), "2550");
  EXPECT_EQ(Shown().Stats.Money, 2550);
  spin->stepBy(1);
  EXPECT_EQ(Edit("编辑框_机体金钱")->text(), "2550");
  spin->stepBy(-1);
  EXPECT_EQ(Shown().Stats.Money, 2540);
  Type("编辑框_机体金钱", "0");
  spin->stepBy(-1);
  EXPECT_EQ(Edit("编辑框_机体金钱")->text(), "0");
  EXPECT_EQ(Shown().Stats.Money, 0);
}

TEST_F(RobotPage, CombosStoreTheirSelection) {
  Choose("组合框_适应地形", 2);
  EXPECT_EQ(Shown().Stats.Terrain, 2);
  // The terrain's text is stored together with its number, and so is the transform's below, so the
  // two stay in agreement.
  EXPECT_EQ(Shown().Stats.TerrainText, Gbk("海"));
  Choose("组合框_机体变形", 10);
  EXPECT_EQ(Shown().Stats.Transform, 10);
  EXPECT_EQ(Shown().Stats.TransformText, Gbk("四段变形4号机"));
  Choose("组合框_武器选择1", 3);
  EXPECT_EQ(Shown().Weapons.Weapon1, 3);
  Choose("组合框_武器选择2", 2);
  // Going through 2 first makes the choice of 0 a real change, whatever the record held before.
  Choose("组合框_武器选择2", 0);
  EXPECT_EQ(Shown().Weapons.Weapon2, 0);
  EXPECT_EQ(Combo("组合框_武器选择2")->itemText(0), U("没有武器"));
}

TEST_F(RobotPage, RenamingRewritesTheListEntry) {
  SelectRow("列表框_机体选择", 11);
  Type("编辑框_机体名称", U("新N"));
  EXPECT_EQ(Robot(12).Name, Gbk("新N"));
  // Row 11 is robot 12, written as 0C in hex and 012 in decimal. The entry is rewritten in place,
  // and the selection must stay on it.
  EXPECT_EQ(Row("列表框_机体选择", 11), U("[0C]012：新N"));
  EXPECT_EQ(List("列表框_机体选择")->currentRow(), 11);
  // A character GBK lacks is not stored; the entry keeps the stored name.
  Type("编辑框_机体名称", U("新😀"));
  // The text is refused as a whole: the part GBK could hold, 新, is not stored either.
  EXPECT_EQ(Robot(12).Name, Gbk("新N"));
  EXPECT_EQ(Row("列表框_机体选择", 11), U("[0C]012：新N"));
}

TEST_F(RobotPage, ANameTheBoxCannotShowIsKept) {
  Robot(2).Name = "\x81";  // half a character
  SelectRow("列表框_机体选择", 1);
  EXPECT_EQ(Edit("编辑框_机体名称")->text(), "");
  // Filling the box with an empty text must not count as an edit, or merely selecting the robot
  // would erase its name.
  EXPECT_EQ(Robot(2).Name, "\x81");
}

TEST_F(RobotPage, ThePictureShowsEveryCellAndFragmentOfTheRobot) {
  for (int row : {0, 1, 2, 3, 4}) {
    SelectRow("列表框_机体选择", row);
    const RobotRecord& r = Shown();
    // The expected tiles come from ComposeRobotPicture, so the test judges how they reach the
    // canvas: their order, places, layers and pixels.
    const RobotDrawing want = ComposeRobotPicture(state->TileStore, r, r.Picture.Kind, true, true);
    const std::vector<CanvasObject> objects = Canvas()->Objects();
    // Both counts are asserted before the loop, which relies on them: objects 0 to 255 are the
    // cells, and object 256 is fragment 0.
    ASSERT_EQ(objects.size(), want.cells.size() + want.fragments.size()) << row;
    ASSERT_EQ(want.cells.size(), 256u);
    for (std::size_t i = 0; i < objects.size(); ++i) {
      const PlacedTile& t = i < 256 ? want.cells[i] : want.fragments[i - 256];
      EXPECT_EQ(objects[i].position, QPoint(t.x, t.y)) << row << " " << i;
      EXPECT_EQ(objects[i].layer, i < 256 ? 1 : 2);
      EXPECT_EQ(objects[i].picture.toImage().convertToFormat(QImage::Format_RGB32), Image(t.picture))
          << row << " " << i;
    }
  }
}

TEST_F(RobotPage, TheCheckBoxesChooseWhatIsDrawn) {
  // A fragment takes four bytes of the code, so 40 bytes would make 10 fragments.
  const int fragments = static_cast<int>(Shown().FragmentCode.size() / 4);
  auto* robot = Find<QCheckBox>("选择框_显示机体");
  auto* pieces = Find<QCheckBox>("选择框_显示碎片");
  // Each click toggles, and both boxes start checked, so the order matters: first the fragments
  // alone are left, then nothing, then the 256 cells alone.
  robot->click();
  EXPECT_EQ(static_cast<int>(Canvas()->Objects().size()), fragments);
  pieces->click();
  EXPECT_TRUE(Canvas()->Objects().empty());
  robot->click();
  EXPECT_EQ(Canvas()->Objects().size(), 256u);
}

TEST_F(RobotPage, ChangingThePictureKindRedrawsFromOneOrTwoBanks) {
  SelectRow("列表框_机体选择", 1);  // robot 2, a large own robot
  ASSERT_EQ(Shown().Picture.Kind, 2);
  EXPECT_TRUE(Combo("组合框_图片地址2")->isEnabled());
  // Written straight into the record, which redraws nothing; the choice of a kind below is what
  // draws the new cell.
  Shown().PuzzleCode[0] = 0x45;
  Choose("组合框_机体图片类型", 1);
  EXPECT_EQ(Shown().Picture.Kind, 1);
  EXPECT_FALSE(Combo("组合框_图片地址2")->isEnabled());
  const QImage cell = Canvas()->Objects()[0].picture.toImage().convertToFormat(QImage::Format_RGB32);
  const RobotPicture& p = Shown().Picture;
  auto rgb = [](std::uint8_t c) { return NesColourToRgb(ToHexText(c)); };
  // Kind 1 draws from one bank, so the last argument is 0. Kind 3 below draws the same cell with
  // PictureAddress2 there, and the second address combo is enabled again.
  EXPECT_EQ(cell, Image(state->TileStore.RenderRunTile(2, 5, rgb(p.Colour1), rgb(p.Colour2), rgb(p.Colour3), 0)));
  Choose("组合框_机体图片类型", 3);
  EXPECT_TRUE(Combo("组合框_图片地址2")->isEnabled());
  EXPECT_EQ(
      Canvas()->Objects()[0].picture.toImage().convertToFormat(QImage::Format_RGB32),
      Image(state->TileStore.RenderRunTile(2, 5, rgb(p.Colour1), rgb(p.Colour2), rgb(p.Colour3), p.PictureAddress2)));
}

TEST_F(RobotPage, TheMapIconIsDrawnInTheColoursOfTheSide) {
  SelectRow("列表框_机体选择", 3);  // robot 4, a small own robot
  RobotRecord& r = Shown();
  ASSERT_EQ(r.Picture.Kind, 0);
  ASSERT_TRUE(state->Stages.has(r.IconStage));
  // The kind is passed separately from the record, so both colourings can be asked for whatever
  // kind the record holds at the moment.
  const auto want = [&](int kind) {
    return Image(BitmapFromBmp(RobotIconPicture(state->TileStore, state->Stages, r, kind)));
  };
  EXPECT_EQ(IconPanel().convertToFormat(QImage::Format_RGB32), want(0));
  EXPECT_EQ(IconPanel().size(), QSize(48, 48));
  Choose("组合框_机体图片类型", 3);
  EXPECT_EQ(IconPanel().convertToFormat(QImage::Format_RGB32), want(3));
  // Proves that the two colourings differ for this icon; otherwise the checks above could pass
  // with the wrong side's colours.
  EXPECT_NE(want(0), want(3));
  // Stage 0 does not exist, so there is no icon to draw. The row has to be left and selected again
  // because a direct write to the record does not refresh the panel.
  r.IconStage = 0;
  SelectRow("列表框_机体选择", 0);
  SelectRow("列表框_机体选择", 3);
  EXPECT_TRUE(Find<QLabel>("画板1")->pixmap().isNull());
}

// 机动 above the box's 15 shows as 15; the record keeps its byte through
// every showing and stores a new one only when the box is edited.
TEST_F(RobotPage, AMobilityAboveFifteenIsKeptUntilEdited) {
  Robot(1).Stats.Mobility = 20;
  Robot(2).Stats.Mobility = 16;
  Robot(3).Stats.Mobility = 15;
  // The page was already filled when the fixture was built, so it is opened again to show the
  // values just written.
  Open();
  const Array1<RobotRecord> before = state->Robots;
  for (int row : {0, 1, 2, 0}) {
    SelectRow("列表框_机体选择", row);
    EXPECT_EQ(Edit("编辑框_机体机动")->text(), "15") << row;
  }
  // Adding 1 modulo 4 always picks a different kind, 3 going to 0, so the combo really changes.
  // The kind is then put back, which leaves a rewritten 机动 as a difference the comparison would
  // catch.
  Choose("组合框_机体图片类型", (Shown().Picture.Kind + 1) % 4);  // fills the page again
  Robot(1).Picture.Kind = before[1].Picture.Kind;
  EXPECT_EQ(state->Robots, before);

  Type("编辑框_机体机动", "14");
  EXPECT_EQ(Robot(1).Stats.Mobility, 14);
  Type("编辑框_机体机动", "20");
  EXPECT_EQ(Edit("编辑框_机体机动")->text(), "15");
  EXPECT_EQ(Robot(1).Stats.Mobility, 15);
  // The edits above belong to robot 1; robot 2 keeps its 16.
  EXPECT_EQ(Robot(2).Stats.Mobility, 16);
}
