#pragma once
// A 确定 whose packers refused a bank leaves its window open, so the user can
// shorten the data and try again. The banks as they were before the first try
// are kept meanwhile: 取消 then undoes what the packers that did fit had
// already rewritten, and every later try packs the same image as the first.
#include <optional>

#include "core/RomBank.h"
#include "core/Types.h"

namespace zarq {

class BanksBeforePacking {
 public:
  // Before each try: the first keeps the banks, a later one puts them back.
  void BeforeTry(Array1<RomBank>& banks);
  // After a try that packed everything: its banks are the ones to keep.
  void Forget() { kept_.reset(); }
  // 取消 or closing: the banks as before the first try, when one was made.
  void Restore(Array1<RomBank>& banks);

 private:
  std::optional<Array1<RomBank>> kept_;
};

}  // namespace zarq
