#include "TestImagePacking.h"

#include <stdexcept>

#include "core/AppState.h"
#include "rom/Persons.h"
#include "rom/Robots.h"
#include "rom/RomImage.h"
#include "rom/Stages.h"
#include "rom/Weapons.h"

namespace zarq::test {

std::unique_ptr<AppState> LoadImageState(const TestImage& image) {
  auto state = InitGlobals();
  state->ConfigDir = "/nonexistent/默认配置文件";
  MemoryFile file;
  file.Open(image.Bytes());
  if (!ReadRomImage(*state, std::move(file))) throw std::runtime_error("the test image was not read");
  LoadStages(*state);
  LoadWeapons(*state);
  LoadPersons(*state);
  LoadRobots(*state);
  return state;
}

TestImage WithBanks(TestImage image, const AppState& state) {
  for (int k = 1; k <= state.RomBanks.size(); ++k) image.Put(k, 0x8000, state.RomBanks[k].Data());
  return image;
}

std::unique_ptr<AppState> Reload(const TestImage& image, const AppState& packed) {
  return LoadImageState(WithBanks(image, packed));
}

}  // namespace zarq::test
