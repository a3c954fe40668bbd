#pragma once
// The editor's general map. Keys and values are kept as raw bytes, so a key
// has no type of its own: the text "A", the byte set 41 and the byte 0x41 are
// one key. Chains resolve collisions; the bucket array doubles past the load
// factor and halves below a second threshold, never below its first size.
// Every node and box lives in a private heap that is dropped in one go.
#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>

#include "core/Types.h"

namespace zarq {

// Type words of the eleven value types, the indexes 1-11 of the type table.
enum class HashType : int { Byte = 1, Short, Int, Int64, Float, Double, Bool, DateTime, Routine, Text, Bytes };

// A key or a value with its type word. Fixed-size types hold their
// little-endian bytes; texts and byte sets their contents.
struct HashValue {
  HashType type = HashType::Bytes;
  ByteSet bytes;

  static HashValue Byte(std::uint8_t v);
  static HashValue Short(std::int16_t v);
  static HashValue Int(std::int32_t v);
  static HashValue Int64(std::int64_t v);
  static HashValue Float(float v);
  static HashValue Double(double v);
  static HashValue Bool(bool v);
  static HashValue DateTime(double v);  // days since 1899-12-30, as the desktop stores dates
  static HashValue Routine(std::uint32_t address);
  static HashValue Text(const GbkText& v);
  static HashValue Bytes(const ByteSet& v);

  // Readers; missing high bytes read as zero.
  std::uint8_t AsByte() const;
  std::int16_t AsShort() const;
  std::int32_t AsInt() const;
  std::int64_t AsInt64() const;
  float AsFloat() const;
  double AsDouble() const;
  bool AsBool() const;
  double AsDateTime() const;
  std::uint32_t AsRoutine() const;
  GbkText AsText() const;
  const ByteSet& AsBytes() const { return bytes; }

  friend bool operator==(const HashValue&, const HashValue&) = default;
};

class HashTable {
 public:
  static constexpr std::int32_t kDefaultBuckets = 12;
  static constexpr double kDefaultLoadFactor = 0.75;

  // A table with its heap, 12 empty buckets and load factor 0.75.
  HashTable();
  ~HashTable();
  // Copies get a heap of their own with the same chains in the same order.
  HashTable(const HashTable& other);
  HashTable& operator=(const HashTable& other);
  HashTable(HashTable&& other) noexcept;
  HashTable& operator=(HashTable&& other) noexcept;

  // An empty table; a count below 1 gives 12 buckets, a load factor outside
  // (1e-7, 1 - 1e-7) gives 0.75. False when the heap has no room.
  bool Create(std::int32_t bucketCount, double loadFactor);
  // Drops the heap with every entry; false when there was none.
  bool Release();
  // Inserts, or replaces the value of an equal key where it stands.
  bool Set(const HashValue& key, const HashValue& value);
  // Set and Get on bytes as they are boxed (a fixed-size type exactly its
  // width), for callers that fill a table from bytes they already hold.
  bool SetBytes(const std::uint8_t* key, std::size_t keySize, const std::uint8_t* value, std::size_t valueSize);
  // The boxed bytes of the key's value, valid until the table next changes;
  // nullptr when the key is absent.
  const std::uint8_t* FindBytes(const std::uint8_t* key, std::size_t keySize, std::size_t& valueSize) const;
  // Redistributes every node over `newBucketCount` buckets, keeping chain order.
  void Rehash(std::int32_t newBucketCount);
  // Grows the buckets at once to what inserting `count` new keys one by one
  // would leave, for a caller that knows its keys are new: the bucket count
  // and thresholds then end as they would have, without the rehashes in
  // between (a chain then keeps plain insertion order).
  void Reserve(std::int32_t count);
  bool Remove(const HashValue& key);
  // The value under the key read as `valueType`, or the type's empty value.
  HashValue Get(const HashValue& key, HashType valueType, bool& found) const;
  // Raw bytes of every key and value in bucket order, chain order within a bucket.
  std::int32_t GetAll(Array1<ByteSet>& keys, Array1<ByteSet>& values) const;
  // Changes the value of a present key only.
  bool Replace(const HashValue& key, const HashValue& value);
  bool Contains(const HashValue& key) const;

  // The key's hash and its bucket index for the current bucket count.
  std::int32_t BucketOf(const HashValue& key, std::int32_t& hash) const;
  // CRC-32 register over the bytes from last to first, without the final
  // inversion, folded into 0..0x7FFFFFFF. An empty key hashes to 0.
  static std::int32_t KeyCrc32(const std::uint8_t* bytes, std::size_t size);
  static std::int32_t KeyCrc32(const ByteSet& bytes) { return KeyCrc32(bytes.data(), bytes.size()); }

  std::int32_t Count() const { return count_; }
  std::int32_t BucketCount() const { return bucketCount_; }
  double LoadFactor() const { return loadFactor_; }
  std::int32_t GrowAt() const { return growAt_; }
  std::int32_t ShrinkAt() const { return shrinkAt_; }
  bool HasHeap() const { return heap_ != nullptr; }

  // Caps the bytes live in the heap (this one and those Create makes later),
  // so that the out-of-room paths can be exercised.
  void LimitHeap(std::size_t bytes);

 private:
  class Arena;
  struct Node;
  // A box is a heap block: a little-endian int32 length, then the bytes.
  using Box = std::uint8_t;

  Box* MakeBox(const std::uint8_t* bytes, std::size_t size);
  void FreeBox(Box* box);
  // The link that points at the key's node, or nullptr when it is absent.
  Node** FindLink(const std::uint8_t* key, std::size_t size, std::int32_t hash) const;
  Node** FindLink(const ByteSet& key, std::int32_t hash) const { return FindLink(key.data(), key.size(), hash); }
  void CopyFrom(const HashTable& other);

  std::unique_ptr<Arena> heap_;
  Node** buckets_ = nullptr;
  std::int32_t bucketCount_ = 0;
  double loadFactor_ = 0;
  std::int32_t growAt_ = 0;
  std::int32_t shrinkAt_ = 0;
  std::int32_t count_ = 0;
  std::int32_t initialGrowAt_ = 0;
  std::size_t heapLimit_ = std::numeric_limits<std::size_t>::max();
};

}  // namespace zarq
