// Writes pictures of the main window with a synthetic image loaded into the
// build folder, for a reviewer to look at.
#include <QCoreApplication>
#include <QDir>
#include <QTest>

#include "MainWindowFixture.h"

using namespace zarq;
using namespace zarq::test;

namespace {

QString BuildFolderFile(const char* name) {
  return QDir(QCoreApplication::applicationDirPath() + "/..").absoluteFilePath(name);
}

// Icons that show: every tile of the stage's icon banks gets a pattern of
// all four colour indexes.
TestImage ImageWithIcons(int stageCount) {
  const StageImageSpec spec = StageImageSpec::Standard(stageCount);
  TestImage image = MakeStageImage(spec);
  for (const StageSpec& stage : spec.stages)
    for (const std::uint8_t block : stage.iconBanks)
      for (int tile = 0; tile < 64; ++tile) {
        ByteSet bytes(16);
        for (int row = 0; row < 8; ++row) {
          bytes[row] = static_cast<std::uint8_t>(0x3C << (row % 3) | 0x81);
          bytes[8 + row] = static_cast<std::uint8_t>((tile * 17 + row * 29) & 0x7E);
        }
        image.PutTile(block, tile, bytes);
      }
  return image;
}

}  // namespace

TEST_F(MainWindowFixture, ScreenshotsOfTheLoadedWindow) {
  Open(Write("screenshot.nes", ImageWithIcons(20)));
  state->Persons.resize(4);
  state->Robots.resize(4);
  for (int r = 1; r <= 4; ++r) state->Robots[r].Stats.Icon = static_cast<std::uint8_t>(4 * r);
  for (StageRecord& stage : state->Stages) stage.StartSlots[1] = {1, "", 1, ""};
  main->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(main.get()));

  struct Shot {
    int page;
    const char* file;
  } shots[] = {{MainWindow::kBattleMapPage, "main-window.png"},
               {MainWindow::kUnitsPage, "main-window-units.png"},
               {MainWindow::kShopsPage, "main-window-shops.png"}};
  for (const Shot& shot : shots) {
    Tab()->setCurrentIndex(shot.page);
    QCoreApplication::processEvents();
    const QImage picture = main->grab().toImage();
    ASSERT_EQ(picture.size(), main->size());
    const QString path = BuildFolderFile(shot.file);
    ASSERT_TRUE(picture.save(path)) << path.toStdString();
    EXPECT_TRUE(QImage(path).size() == picture.size());
  }
}
