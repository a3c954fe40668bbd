#pragma once
// Round trips of the packers: an image loaded the way 打开 reads it, and the
// image again with the banks a packer rebuilt.
#include <memory>

#include "TestImage.h"

namespace zarq {
struct AppState;
}

namespace zarq::test {

// A fresh state with `image` read and every table loader run on it.
std::unique_ptr<AppState> LoadImageState(const TestImage& image);
// `image` with PRG banks 1-15 taken from the state's RomBanks.
TestImage WithBanks(TestImage image, const AppState& state);
// What opening the saved image gives: LoadImageState(WithBanks(image, packed)).
std::unique_ptr<AppState> Reload(const TestImage& image, const AppState& packed);

}  // namespace zarq::test
