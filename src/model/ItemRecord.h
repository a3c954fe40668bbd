#pragma once
#include <cstdint>

#include "core/TextSource.h"
#include "core/Types.h"

namespace zarq {

// One entry of the item table as decoded from the image; the loader fills it.
struct ItemRecord {
  GbkText Name;
  std::uint16_t Price = 0;
  GbkText Description;  // marked text, display line breaks included
  // What the loader decoded Name and Description from.
  TextSource NameSource;
  TextSource DescriptionSource;

  friend bool operator==(const ItemRecord&, const ItemRecord&) = default;
};

}  // namespace zarq
