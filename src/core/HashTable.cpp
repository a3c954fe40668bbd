/*
 * Maps byte-string keys to byte-string values through chained buckets whose nodes, boxes and
 * bucket array all come from one private arena. Typed keys and values are first cut or padded to
 * their type's width, then hashed and compared purely as bytes. SetBytes does the inserting and
 * triggers growth, Remove triggers shrinking, and both leave the actual move to Rehash. A table
 * without a heap has no buckets either: lookups find nothing, and the next insert creates a
 * default table. Allocation failures come back as null or false and leave the entries as they
 * were, except in Create, which drops them first, and in copying, which throws.
 */
#include "core/HashTable.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <new>
#include <unordered_map>
#include <utility>
#include <vector>

namespace zarq {
namespace {

struct TypeEntry {
  HashType word;
  std::size_t width;  // 0 for the counted types
};

// The lookup goes by position alone: type n must stand in row n - 1, so a new type needs its row
// in the order of the enum.
constexpr std::array<TypeEntry, 11> kTypeTable = {{
    {HashType::Byte, 1},
    {HashType::Short, 2},
    {HashType::Int, 4},
    {HashType::Int64, 8},
    {HashType::Float, 4},
    {HashType::Double, 8},
    {HashType::Bool, 4},
    {HashType::DateTime, 8},
    {HashType::Routine, 4},
    {HashType::Text, 0},
    {HashType::Bytes, 0},
}};

std::size_t TypeWidth(HashType type) {
  const int index = static_cast<int>(type);
  if (index < 1 || index > static_cast<int>(kTypeTable.size()))
    throw IndexError("hash value type " + std::to_string(index) + " outside 1..11");
  return kTypeTable[static_cast<std::size_t>(index - 1)].width;
}

// The bytes a value is boxed as: a fixed-size type keeps exactly its width.
const ByteSet& BoxedBytes(const HashValue& v, ByteSet& scratch) {
  const std::size_t width = TypeWidth(v.type);
  // The result refers either to the value's own bytes or to `scratch`, so both must outlive its
  // use. An Int holding only 05 becomes 05 00 00 00, while a Byte holding 41 42 is cut to 41.
  if (width == 0 || v.bytes.size() == width) return v.bytes;
  scratch = v.bytes;
  scratch.resize(width, 0);
  return scratch;
}

constexpr std::array<std::uint32_t, 256> MakeCrcTable() {
  std::array<std::uint32_t, 256> table{};
  for (std::uint32_t i = 0; i < 256; ++i) {
    std::uint32_t c = i;
    // Each step handles one bit of the reflected CRC-32. For i = 128, seven shifts bring c down to
    // 1, and the eighth step gives 0 ^ 0xEDB88320, which becomes table[128].
    for (int k = 0; k < 8; ++k) c = (c & 1) ? (c >> 1) ^ 0xEDB88320u : c >> 1;
    table[i] = c;
  }
  return table;
}
constexpr std::array<std::uint32_t, 256> kCrcTable = MakeCrcTable();

template <typename T>
HashValue FromScalar(HashType type, T v) {
  HashValue out{type, ByteSet(sizeof(T))};
  std::memcpy(out.bytes.data(), &v, sizeof(T));  // the editor only runs little-endian
  return out;
}

template <typename T>
T ToScalar(const ByteSet& bytes) {
  T v{};
  // The stored type is not checked. Shorter bytes leave the high part of v zero, longer ones are
  // cut to their low bytes.
  std::memcpy(&v, bytes.data(), std::min(sizeof(T), bytes.size()));
  return v;
}

std::int32_t BoxLength(const std::uint8_t* box) {
  std::int32_t n = 0;
  std::memcpy(&n, box, sizeof n);
  return n;
}

// Allocation and release must both use this size, or a block would land in the wrong free list.
// Length 5 gives 12 and length 9 gives 13; the arena rounds both to 16.
std::size_t BoxBlockSize(std::size_t length) { return length <= 8 ? 12 : length + 4; }

}  // namespace

HashValue HashValue::Byte(std::uint8_t v) { return FromScalar(HashType::Byte, v); }
HashValue HashValue::Short(std::int16_t v) { return FromScalar(HashType::Short, v); }
HashValue HashValue::Int(std::int32_t v) { return FromScalar(HashType::Int, v); }
HashValue HashValue::Int64(std::int64_t v) { return FromScalar(HashType::Int64, v); }
HashValue HashValue::Float(float v) { return FromScalar(HashType::Float, v); }
HashValue HashValue::Double(double v) { return FromScalar(HashType::Double, v); }
// Stored as four bytes, so as a key `true` is 01 00 00 00 and equals Int(1).
HashValue HashValue::Bool(bool v) { return FromScalar(HashType::Bool, static_cast<std::int32_t>(v ? 1 : 0)); }
HashValue HashValue::DateTime(double v) { return FromScalar(HashType::DateTime, v); }
HashValue HashValue::Routine(std::uint32_t address) { return FromScalar(HashType::Routine, address); }
HashValue HashValue::Text(const GbkText& v) { return {HashType::Text, ByteSet(v.begin(), v.end())}; }
HashValue HashValue::Bytes(const ByteSet& v) { return {HashType::Bytes, v}; }

std::uint8_t HashValue::AsByte() const { return ToScalar<std::uint8_t>(bytes); }
std::int16_t HashValue::AsShort() const { return ToScalar<std::int16_t>(bytes); }
std::int32_t HashValue::AsInt() const { return ToScalar<std::int32_t>(bytes); }
std::int64_t HashValue::AsInt64() const { return ToScalar<std::int64_t>(bytes); }
float HashValue::AsFloat() const { return ToScalar<float>(bytes); }
double HashValue::AsDouble() const { return ToScalar<double>(bytes); }
bool HashValue::AsBool() const { return ToScalar<std::int32_t>(bytes) != 0; }
double HashValue::AsDateTime() const { return ToScalar<double>(bytes); }
std::uint32_t HashValue::AsRoutine() const { return ToScalar<std::uint32_t>(bytes); }
GbkText HashValue::AsText() const { return GbkText(bytes.begin(), bytes.end()); }

// Blocks come from large zero-filled chunks and go back to free lists by size;
// the whole arena is released at once with its owner.
class HashTable::Arena {
 public:
  explicit Arena(std::size_t limit) : limit_(limit) {}

  // A block of at least `size` bytes, zero-filled when `zeroed` (nodes and
  // boxes are written whole by their callers, bucket arrays are not).
  void* Allocate(std::size_t size, bool zeroed = true) {
    // Rounds up to a multiple of 16, with 0 treated as 1: sizes 0 to 16 take 16 bytes, 17 takes
    // 32.
    const std::size_t n = (std::max<std::size_t>(size, 1) + kAlign - 1) / kAlign * kAlign;
    // Testing n against limit_ first keeps the subtraction from wrapping below zero.
    if (n > kLargestBlock || n > limit_ || live_ > limit_ - n) return nullptr;
    void* p = nullptr;
    try {
      std::vector<void*>* list = FreeList(n, false);
      if (list && !list->empty()) {
        p = list->back();
        list->pop_back();
      } else if (n > kLargestChunk / 4) {
        // Blocks over 16 KiB get a chunk of their own, so the rest of the current chunk stays
        // available for small ones.
        chunks_.push_back(std::make_unique_for_overwrite<std::byte[]>(n));
        p = chunks_.back().get();
      } else {
        if (left_ < n) {
          // Small tables stay small; large ones take few chunks.
          const std::size_t chunk =
              std::min(kLargestChunk, std::max(n, kFirstChunk << std::min<std::size_t>(chunks_.size(), 8)));
          // Whatever was left of the previous chunk is given up. Chunk sizes double from 1 KiB
          // with the number of chunks and stop at 64 KiB, which still holds any n that gets here.
          chunks_.push_back(std::make_unique_for_overwrite<std::byte[]>(chunk));
          next_ = chunks_.back().get();
          left_ = chunk;
        }
        p = next_;
        next_ += n;
        left_ -= n;
      }
    } catch (const std::bad_alloc&) {
      return nullptr;
    }
    // New chunks are uninitialised and reused blocks keep their old contents, so a caller that
    // relies on null pointers needs this.
    if (zeroed) std::memset(p, 0, n);
    live_ += n;
    return p;
  }

  void Free(void* p, std::size_t size) {
    if (!p) return;
    // `size` must be the size passed to Allocate: the same rounding has to lead back to the same
    // list and the same amount off live_.
    const std::size_t n = (std::max<std::size_t>(size, 1) + kAlign - 1) / kAlign * kAlign;
    live_ -= n;
    try {
      FreeList(n, true)->push_back(p);
    } catch (const std::bad_alloc&) {
      // The block stays unused until the arena goes.
    }
  }

  // A limit below what is already live takes nothing back; it only makes further allocations fail.
  void SetLimit(std::size_t limit) { limit_ = limit; }

 private:
  static constexpr std::size_t kAlign = 16;
  static constexpr std::size_t kFirstChunk = 1024;
  static constexpr std::size_t kLargestChunk = 64 * 1024;
  static constexpr std::size_t kLargestBlock = std::size_t{1} << 30;

  // Freed blocks by size: small sizes by index, larger ones (bucket arrays) by map.
  std::vector<void*>* FreeList(std::size_t n, bool make) {
    // The smallest n is 16, at index 1, and 256 sits at index 16, hence the extra element in
    // small_.
    if (n <= kSmallBlock) return &small_[n / kAlign];
    // A mere lookup uses find, so asking for a size that was never freed adds no empty list.
    auto list = make ? free_.try_emplace(n).first : free_.find(n);
    return list != free_.end() ? &list->second : nullptr;
  }

  static constexpr std::size_t kSmallBlock = 256;

  std::vector<std::unique_ptr<std::byte[]>> chunks_;
  std::byte* next_ = nullptr;
  std::size_t left_ = 0;
  std::array<std::vector<void*>, kSmallBlock / 16 + 1> small_;
  std::unordered_map<std::size_t, std::vector<void*>> free_;
  // Counts rounded blocks in use, not chunk memory; this is what limit_ is compared with.
  std::size_t live_ = 0;
  std::size_t limit_;
};

// Nodes are assigned into raw arena memory and dropped without a destructor call, so the fields
// must stay trivial. The stored hash lets Rehash move a node without reading its key.
struct HashTable::Node {
  std::int32_t hash;
  Box* key;
  Box* value;
  Node* next;
};

HashTable::HashTable() { Create(0, 0); }

HashTable::~HashTable() = default;

HashTable::HashTable(const HashTable& other) { CopyFrom(other); }

HashTable& HashTable::operator=(const HashTable& other) {
  if (this != &other) {
    // The copy is finished before this table is touched, so an exception while copying leaves the
    // old entries in place.
    HashTable copy(other);
    *this = std::move(copy);
  }
  return *this;
}

HashTable::HashTable(HashTable&& other) noexcept { *this = std::move(other); }

HashTable& HashTable::operator=(HashTable&& other) noexcept {
  if (this != &other) {
    // The bucket pointers lead into the arena, so both move together, and this table's former
    // arena goes with its entries. The source ends up with no heap and zero counts, and can be
    // filled again.
    heap_ = std::move(other.heap_);
    buckets_ = std::exchange(other.buckets_, nullptr);
    bucketCount_ = std::exchange(other.bucketCount_, 0);
    loadFactor_ = other.loadFactor_;
    growAt_ = other.growAt_;
    shrinkAt_ = other.shrinkAt_;
    count_ = std::exchange(other.count_, 0);
    initialGrowAt_ = other.initialGrowAt_;
    heapLimit_ = other.heapLimit_;
  }
  return *this;
}

void HashTable::CopyFrom(const HashTable& other) {
  loadFactor_ = other.loadFactor_;
  if (!other.heap_) return;
  if (!Create(other.bucketCount_, other.loadFactor_)) throw std::bad_alloc();
  // Create would derive these from the bucket count alone. A table grown from 12 to 24 buckets has
  // 18, 13 and 9 here, where Create sets 18, 0 and 18, and the copy would then shrink at other
  // times.
  growAt_ = other.growAt_;
  shrinkAt_ = other.shrinkAt_;
  initialGrowAt_ = other.initialGrowAt_;
  for (std::int32_t b = 0; b < bucketCount_; ++b) {
    Node** tail = &buckets_[b];
    for (const Node* n = other.buckets_[b]; n; n = n->next) {
      auto* node = static_cast<Node*>(heap_->Allocate(sizeof(Node), false));
      Box* key = MakeBox(n->key + 4, static_cast<std::size_t>(BoxLength(n->key)));
      Box* value = MakeBox(n->value + 4, static_cast<std::size_t>(BoxLength(n->value)));
      // If this throws in the copy constructor, the half-built heap is released with heap_.
      if (!node || !key || !value) throw std::bad_alloc();
      *node = Node{n->hash, key, value, nullptr};
      *tail = node;
      tail = &node->next;
      ++count_;
    }
  }
}

void HashTable::LimitHeap(std::size_t bytes) {
  heapLimit_ = bytes;
  if (heap_) heap_->SetLimit(bytes);
}

bool HashTable::Create(std::int32_t bucketCount, double loadFactor) {
  // The old entries are gone even when the creation then fails.
  Release();
  try {
    heap_ = std::make_unique<Arena>(heapLimit_);
  } catch (const std::bad_alloc&) {
    return false;
  }
  if (bucketCount < 1) bucketCount = kDefaultBuckets;
  buckets_ = static_cast<Node**>(heap_->Allocate(sizeof(Node*) * static_cast<std::size_t>(bucketCount)));
  if (!buckets_) {
    // Keeps the rule that a heap implies a bucket array; the other methods test only heap_ before
    // using buckets_.
    heap_.reset();
    return false;
  }
  // Written as a negated range so that NaN also takes the default.
  if (!(loadFactor > 1e-7 && loadFactor < 1 - 1e-7)) loadFactor = kDefaultLoadFactor;
  bucketCount_ = bucketCount;
  // With 12 buckets and 0.75 this is 9, so the tenth entry triggers the first doubling. A
  // shrinkAt_ of 0 can never be undercut, so a table that has not grown does not shrink.
  growAt_ = static_cast<std::int32_t>(bucketCount * loadFactor);
  shrinkAt_ = 0;
  loadFactor_ = loadFactor;
  initialGrowAt_ = growAt_;
  return true;
}

bool HashTable::Release() {
  const bool had = heap_ != nullptr;
  heap_.reset();
  buckets_ = nullptr;
  bucketCount_ = 0;
  count_ = 0;
  return had;
}

std::int32_t HashTable::KeyCrc32(const std::uint8_t* bytes, std::size_t size) {
  std::uint32_t crc = 0xFFFFFFFFu;
  for (std::size_t i = size; i > 0; --i) crc = kCrcTable[(crc ^ bytes[i - 1]) & 0xFF] ^ (crc >> 8);
  // Clears the top bit so that the signed remainder used as a bucket index is never negative.
  // Complementary registers therefore share a hash, which is why lookups also compare the key
  // bytes.
  if (crc & 0x80000000u) crc = ~crc;
  return static_cast<std::int32_t>(crc);
}

std::int32_t HashTable::BucketOf(const HashValue& key, std::int32_t& hash) const {
  ByteSet scratch;
  hash = KeyCrc32(BoxedBytes(key, scratch));
  // A released table has no buckets; the test avoids a remainder by zero.
  return bucketCount_ > 0 ? hash % bucketCount_ : 0;
}

HashTable::Box* HashTable::MakeBox(const std::uint8_t* bytes, std::size_t size) {
  // The length must fit the int32 prefix, and length plus prefix must stay within int32 as well.
  if (size > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max()) - 4) return nullptr;
  auto* box = static_cast<Box*>(heap_->Allocate(BoxBlockSize(size), false));
  if (!box) return nullptr;
  const auto n = static_cast<std::int32_t>(size);
  std::memcpy(box, &n, sizeof n);
  // An empty key or value may come with a null pointer, which memcpy must not be given.
  if (size) std::memcpy(box + 4, bytes, size);
  return box;
}

void HashTable::FreeBox(Box* box) {
  // The block size is worked out from the stored length, so the box must still be intact here.
  if (box) heap_->Free(box, BoxBlockSize(static_cast<std::size_t>(BoxLength(box))));
}

HashTable::Node** HashTable::FindLink(const std::uint8_t* key, std::size_t size, std::int32_t hash) const {
  // Without a heap bucketCount_ is 0, and the remainder below would divide by zero.
  if (!heap_) return nullptr;
  for (Node** link = &buckets_[hash % bucketCount_]; *link; link = &(*link)->next) {
    const Node* n = *link;
    if (n->hash == hash && static_cast<std::size_t>(BoxLength(n->key)) == size &&
        (size == 0 || std::memcmp(n->key + 4, key, size) == 0))
      return link;
  }
  return nullptr;
}

bool HashTable::Set(const HashValue& key, const HashValue& value) {
  ByteSet keyScratch, valueScratch;
  const ByteSet& k = BoxedBytes(key, keyScratch);
  const ByteSet& v = BoxedBytes(value, valueScratch);
  return SetBytes(k.data(), k.size(), v.data(), v.size());
}

const std::uint8_t* HashTable::FindBytes(const std::uint8_t* key, std::size_t keySize, std::size_t& valueSize) const {
  Node** link = FindLink(key, keySize, KeyCrc32(key, keySize));
  // `valueSize` is left untouched when the key is absent.
  if (!link) return nullptr;
  valueSize = static_cast<std::size_t>(BoxLength((*link)->value));
  return (*link)->value + 4;
}

bool HashTable::SetBytes(const std::uint8_t* key, std::size_t keySize, const std::uint8_t* value,
                         std::size_t valueSize) {
  if (!heap_ && !Create(0, 0)) return false;
  const std::int32_t hash = KeyCrc32(key, keySize);
  // One walk of the chain finds an equal key or, past its end, where a new node goes.
  Node** link = &buckets_[hash % bucketCount_];
  for (; *link; link = &(*link)->next) {
    const Node* n = *link;
    if (n->hash == hash && static_cast<std::size_t>(BoxLength(n->key)) == keySize &&
        (keySize == 0 || std::memcmp(n->key + 4, key, keySize) == 0))
      break;
  }
  if (*link) {
    // The new box is filled before the old one is freed: a failure keeps the old value, and
    // `value` may even point into the box being replaced.
    Box* box = MakeBox(value, valueSize);
    if (!box) return false;
    FreeBox((*link)->value);
    (*link)->value = box;
    return true;
  }
  Box* keyBox = MakeBox(key, keySize);
  Box* valueBox = keyBox ? MakeBox(value, valueSize) : nullptr;
  auto* node = valueBox ? static_cast<Node*>(heap_->Allocate(sizeof(Node), false)) : nullptr;
  // A failure in any of the three allocations ends up here, and nothing has been linked yet, so
  // freeing the boxes restores the table.
  if (!node) {
    FreeBox(valueBox);
    FreeBox(keyBox);
    return false;
  }
  *node = Node{hash, keyBox, valueBox, nullptr};
  *link = node;
  ++count_;
  // The entry is already in, so a Rehash that finds no room only leaves longer chains, and the
  // next new key tries again. The bound keeps the doubling within int32.
  if (count_ > growAt_ && bucketCount_ <= std::numeric_limits<std::int32_t>::max() / 2) Rehash(2 * bucketCount_);
  return true;
}

void HashTable::Rehash(std::int32_t newBucketCount) {
  if (!heap_ || newBucketCount < 1) return;
  const auto n = static_cast<std::size_t>(newBucketCount);
  // Must be zero-filled, since null marks an empty bucket. Nothing has moved yet, so running out
  // of room leaves the table as it was.
  auto* fresh = static_cast<Node**>(heap_->Allocate(sizeof(Node*) * n));
  if (!fresh) return;
  // While the nodes move, fresh[i] holds the last node of bucket i, whose
  // `next` points back at the bucket's first: appending keeps the order
  // without a list of tails beside the buckets.
  for (std::int32_t b = 0; b < bucketCount_; ++b) {
    for (Node* node = buckets_[b]; node;) {
      Node* next = node->next;
      Node*& last = fresh[static_cast<std::size_t>(node->hash % newBucketCount)];
      // With A alone, A points at itself. Adding B sets B's next to A and A's next to B, and B
      // becomes the last.
      node->next = last ? last->next : node;
      if (last) last->next = node;
      last = node;
      node = next;
    }
  }
  for (std::size_t i = 0; i < n; ++i) {
    if (Node* last = fresh[i]) {
      // Opens each ring: the bucket gets the first node, and the last one ends the chain.
      fresh[i] = last->next;
      last->next = nullptr;
    }
  }
  // Needs the old bucketCount_, so it comes before the fields change.
  heap_->Free(buckets_, sizeof(Node*) * static_cast<std::size_t>(bucketCount_));
  buckets_ = fresh;
  bucketCount_ = newBucketCount;
  growAt_ = static_cast<std::int32_t>(newBucketCount * loadFactor_);
  shrinkAt_ = static_cast<std::int32_t>(growAt_ * loadFactor_);
  // Turns shrinking off before it could go below the first size. From 12 buckets, 24 give 18 and
  // 13; back at 12, 9 * 0.75 gives 6, which is below 9 and becomes 0.
  if (shrinkAt_ < initialGrowAt_) shrinkAt_ = 0;
}

void HashTable::Reserve(std::int32_t count) {
  if (!heap_) return;
  // SetBytes' growth, one insert at a time: at most one doubling each.
  std::int32_t buckets = bucketCount_;
  std::int32_t growAt = growAt_;
  // Counts in 64 bits so the sum cannot overflow; a count of 0 or less does nothing. For 20 keys
  // in an empty default table, the 10th raises 12 buckets to 24 and the 19th raises them to 48,
  // reached with a single Rehash.
  for (std::int64_t after = std::int64_t{count_} + 1; after <= std::int64_t{count_} + count; ++after) {
    if (after > growAt && buckets <= std::numeric_limits<std::int32_t>::max() / 2) {
      buckets *= 2;
      growAt = static_cast<std::int32_t>(buckets * loadFactor_);
    }
  }
  if (buckets != bucketCount_) Rehash(buckets);
}

bool HashTable::Remove(const HashValue& key) {
  ByteSet scratch;
  const ByteSet& k = BoxedBytes(key, scratch);
  Node** link = FindLink(k, KeyCrc32(k));
  if (!link) return false;
  // The link is the pointer that leads to the node, in the bucket or in the previous node, so one
  // assignment unhooks it in either place.
  Node* node = *link;
  *link = node->next;
  FreeBox(node->key);
  FreeBox(node->value);
  heap_->Free(node, sizeof(Node));
  --count_;
  // With 24 buckets and a threshold of 13, the removal that leaves 12 entries goes back to 12
  // buckets.
  if (count_ < shrinkAt_) Rehash(bucketCount_ / 2);
  return true;
}

HashValue HashTable::Get(const HashValue& key, HashType valueType, bool& found) const {
  const std::size_t width = TypeWidth(valueType);
  ByteSet scratch;
  const ByteSet& k = BoxedBytes(key, scratch);
  Node** link = FindLink(k, KeyCrc32(k));
  found = link != nullptr;
  // Zero-filled, so an absent key reads as 0 and a short value is padded. Stored bytes 01 02 read
  // as Int give 01 02 00 00, which is 513; longer values are cut to the width.
  HashValue out{valueType, ByteSet(width, 0)};
  if (found) {
    const Box* box = (*link)->value;
    const auto length = static_cast<std::size_t>(BoxLength(box));
    if (width == 0)
      out.bytes.assign(box + 4, box + 4 + length);
    else
      std::copy_n(box + 4, std::min(width, length), out.bytes.begin());
  }
  return out;
}

std::int32_t HashTable::GetAll(Array1<ByteSet>& keys, Array1<ByteSet>& values) const {
  keys.clear();
  values.clear();
  for (std::int32_t b = 0; b < bucketCount_; ++b) {
    for (const Node* n = buckets_[b]; n; n = n->next) {
      // Both arrays are appended in step, so a key and its value share the same position.
      keys.append(ByteSet(n->key + 4, n->key + 4 + BoxLength(n->key)));
      values.append(ByteSet(n->value + 4, n->value + 4 + BoxLength(n->value)));
    }
  }
  return count_;
}

bool HashTable::Replace(const HashValue& key, const HashValue& value) {
  ByteSet keyScratch, valueScratch;
  const ByteSet& k = BoxedBytes(key, keyScratch);
  const ByteSet& v = BoxedBytes(value, valueScratch);
  Node** link = FindLink(k, KeyCrc32(k));
  if (!link) return false;
  Box* box = MakeBox(v.data(), v.size());
  // False thus means either an absent key or no room; in both cases the table is unchanged.
  if (!box) return false;
  FreeBox((*link)->value);
  (*link)->value = box;
  return true;
}

bool HashTable::Contains(const HashValue& key) const {
  ByteSet scratch;
  // Boxing decides equality: Int(5) is looked up as 05 00 00 00 and does not find an entry stored
  // under the single byte 05.
  const ByteSet& k = BoxedBytes(key, scratch);
  return FindLink(k, KeyCrc32(k)) != nullptr;
}

}  // namespace zarq
