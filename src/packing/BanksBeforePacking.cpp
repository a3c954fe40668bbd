/*
 * Holds one snapshot of the banks from the first try until it is restored or forgotten.
 */
#include "packing/BanksBeforePacking.h"

#include <utility>

namespace zarq {

void BanksBeforePacking::BeforeTry(Array1<RomBank>& banks) {
  if (kept_)
    banks = *kept_;
  else
    kept_ = banks;
}

void BanksBeforePacking::Restore(Array1<RomBank>& banks) {
  if (kept_) banks = std::move(*kept_);
  kept_.reset();
}

}  // namespace zarq
