/*
 * Checks a chained hash table whose keys and values are stored as plain bytes, with a HashType
 * that tells how a value is read back. Entries go in through Set, Replace or SetBytes and come out
 * through Get, FindBytes or GetAll, whose order shows the bucket layout. The tests follow the
 * bucket count and its two limits through growing, shrinking, reserving and copying. LimitHeap
 * makes allocations fail, so that the state left after a refused change can be examined.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "core/HashTable.h"

using namespace zarq;

namespace {

HashValue Key(const std::string& text) { return HashValue::Text(text); }

// An absent key reads as 0, just like a stored 0, so a caller that must tell them apart passes
// found.
std::int32_t GetInt(const HashTable& t, const HashValue& key, bool* found = nullptr) {
  // Get needs a bool to write to even when the caller passed no pointer.
  bool f = false;
  const std::int32_t v = t.Get(key, HashType::Int, f).AsInt();
  if (found) *found = f;
  return v;
}

// The keys come in bucket and chain order, so comparing two of these lists compares the layout as
// well as the content.
Array1<ByteSet> Keys(const HashTable& t) {
  Array1<ByteSet> keys, values;
  t.GetAll(keys, values);
  return keys;
}

ByteSet Bytes(const std::string& s) { return ByteSet(s.begin(), s.end()); }

}  // namespace

TEST(HashTable, KeyHashRunsOverTheBytesFromLastToFirstAndFolds) {
  struct Case {
    std::string key;
    std::int32_t hash;
    std::int32_t bucket;
  };
  // The bucket is the remainder of the hash by the bucket count: 0x27510B7F % 12 is 3. "ab" and
  // "ba" show that the order of the bytes counts.
  for (const Case& c : {Case{"abc", 0x27510B7F, 3}, Case{"ab", 0x2CA74A14, 8}, Case{"ba", 0x617CB792, 10}}) {
    HashTable t;
    // Starts at a value that none of the cases expects, so a BucketOf that left it unwritten would
    // fail.
    std::int32_t hash = -1;
    EXPECT_EQ(t.BucketOf(Key(c.key), hash), c.bucket) << c.key;
    EXPECT_EQ(hash, c.hash) << c.key;
    EXPECT_EQ(HashTable::KeyCrc32(Bytes(c.key)), c.hash) << c.key;
  }
  EXPECT_EQ(HashTable::KeyCrc32(ByteSet{}), 0);
}

TEST(HashTable, StartsWithTwelveBucketsAndTheDefaultLoadFactor) {
  HashTable t;
  EXPECT_TRUE(t.HasHeap());
  EXPECT_EQ(t.BucketCount(), 12);
  EXPECT_DOUBLE_EQ(t.LoadFactor(), 0.75);
  // 12 buckets * 0.75 = 9 entries. The zero for ShrinkAt means that no count is low enough to
  // shrink the first size.
  EXPECT_EQ(t.GrowAt(), 9);
  EXPECT_EQ(t.ShrinkAt(), 0);
  EXPECT_EQ(t.Count(), 0);
}

TEST(HashTable, CreateCorrectsBadSizesAndLoadFactors) {
  struct Case {
    std::int32_t buckets;
    double load;
    std::int32_t wantBuckets;
    double wantLoad;
    std::int32_t wantGrowAt;
  };
  // Bucket counts of zero or less become 12. The load factors 0, 1.0 and 1e-8 become 0.75, while
  // 0.5 and 0.99 are kept. The limit is cut to a whole number: 10 * 0.75 = 7.5 gives 7, and 7 *
  // 0.99 = 6.93 gives 6.
  for (const Case& c : {Case{0, 0, 12, 0.75, 9}, Case{-5, 0.5, 12, 0.5, 6}, Case{100, 0.5, 100, 0.5, 50},
                        Case{10, 1.0, 10, 0.75, 7}, Case{10, 1e-8, 10, 0.75, 7}, Case{7, 0.99, 7, 0.99, 6}}) {
    HashTable t;
    // Puts an entry in first, to show that Create empties a table already in use.
    t.Set(Key("x"), HashValue::Int(1));
    ASSERT_TRUE(t.Create(c.buckets, c.load));
    EXPECT_EQ(t.Count(), 0);
    EXPECT_EQ(t.BucketCount(), c.wantBuckets);
    EXPECT_DOUBLE_EQ(t.LoadFactor(), c.wantLoad);
    EXPECT_EQ(t.GrowAt(), c.wantGrowAt);
    EXPECT_FALSE(t.Contains(Key("x")));
  }
}

TEST(HashTable, KeysHaveNoTypeOnlyBytes) {
  HashTable t;
  ASSERT_TRUE(t.Set(HashValue::Text("A"), HashValue::Int(1)));
  ASSERT_TRUE(t.Set(HashValue::Bytes({0x41}), HashValue::Int(2)));
  // All three keys are the single byte 41, so each Set replaces the value of the one before and
  // the count stays at 1.
  ASSERT_TRUE(t.Set(HashValue::Byte(0x41), HashValue::Int(3)));
  EXPECT_EQ(t.Count(), 1);
  EXPECT_EQ(GetInt(t, HashValue::Text("A")), 3);
  // An int 0x41 is four bytes, so another key.
  EXPECT_FALSE(t.Contains(HashValue::Int(0x41)));
}

TEST(HashTable, EveryValueTypeReadsBackAsStored) {
  HashTable t;
  const HashValue values[] = {HashValue::Byte(0xFE),          HashValue::Short(-2),
                              HashValue::Int(-123456),        HashValue::Int64(0x123456789ABCDEF0),
                              HashValue::Float(1.5f),         HashValue::Double(-2.25),
                              HashValue::Bool(true),          HashValue::DateTime(45000.5),
                              HashValue::Routine(0xDEADBEEF), HashValue::Text("\xB0\xA1z"),
                              HashValue::Bytes({0, 1, 0, 2})};
  // The eleven keys pass the first limit of 9, so the values are read back after the buckets have
  // been rebuilt once.
  for (int i = 0; i < 11; ++i) ASSERT_TRUE(t.Set(HashValue::Int(i), values[i]));
  for (int i = 0; i < 11; ++i) {
    bool found = false;
    EXPECT_EQ(t.Get(HashValue::Int(i), values[i].type, found), values[i]) << i;
    EXPECT_TRUE(found);
  }
  bool found = false;
  // The loop above compares whole HashValues; these lines also check the accessors that turn the
  // bytes into C++ values.
  EXPECT_EQ(t.Get(HashValue::Int(0), HashType::Byte, found).AsByte(), 0xFE);
  EXPECT_EQ(t.Get(HashValue::Int(1), HashType::Short, found).AsShort(), -2);
  EXPECT_EQ(t.Get(HashValue::Int(3), HashType::Int64, found).AsInt64(), 0x123456789ABCDEF0);
  EXPECT_FLOAT_EQ(t.Get(HashValue::Int(4), HashType::Float, found).AsFloat(), 1.5f);
  EXPECT_TRUE(t.Get(HashValue::Int(6), HashType::Bool, found).AsBool());
  EXPECT_EQ(t.Get(HashValue::Int(8), HashType::Routine, found).AsRoutine(), 0xDEADBEEFu);
  EXPECT_EQ(t.Get(HashValue::Int(9), HashType::Text, found).AsText(), "\xB0\xA1z");
}

// Reading a value as a wider type fills up with zeros and does not extend the sign: Short(-1) is
// stored as FF FF and reads as 0xFFFF in 64 bits. The text "ab" is 61 62, which in little-endian
// order is 0x6261. Read as Bytes, a value keeps its stored length.
TEST(HashTable, SmallValuesReadBackWithTheirUpperBytesZero) {
  HashTable t;
  t.Set(Key("b"), HashValue::Byte(0xFF));
  t.Set(Key("s"), HashValue::Short(-1));
  t.Set(Key("t"), HashValue::Text("ab"));
  bool found = false;
  EXPECT_EQ(t.Get(Key("b"), HashType::Int, found).AsInt(), 0xFF);
  EXPECT_EQ(t.Get(Key("s"), HashType::Int64, found).AsInt64(), 0xFFFF);
  EXPECT_EQ(t.Get(Key("t"), HashType::Int, found).AsInt(), 0x6261);
  EXPECT_EQ(t.Get(Key("b"), HashType::Bytes, found).AsBytes(), ByteSet{0xFF});
}

TEST(HashTable, AbsentKeysGiveTheTypesEmptyValue) {
  HashTable t;
  t.Set(Key("x"), HashValue::Text("y"));
  // Starts as true so that the check below proves that Get clears it on a miss.
  bool found = true;
  const HashValue text = t.Get(Key("nope"), HashType::Text, found);
  EXPECT_FALSE(found);
  EXPECT_EQ(text.type, HashType::Text);
  EXPECT_EQ(text.AsText(), "");
  EXPECT_EQ(t.Get(Key("nope"), HashType::Int, found).AsInt(), 0);
  EXPECT_TRUE(t.Get(Key("nope"), HashType::Bytes, found).AsBytes().empty());
  EXPECT_FALSE(t.Remove(Key("nope")));
  EXPECT_EQ(t.Count(), 1);
}

TEST(HashTable, EmptyKeysAndValuesAreOrdinaryEntries) {
  HashTable t;
  ASSERT_TRUE(t.Set(HashValue::Text(""), HashValue::Bytes({})));
  // One zero byte is a key of its own, distinct from the empty key, so the length of a key takes
  // part in the comparison.
  ASSERT_TRUE(t.Set(HashValue::Bytes({0}), HashValue::Int(7)));
  bool found = false;
  // Text("") and Bytes({}) both have no bytes and so name the same entry.
  EXPECT_TRUE(t.Get(HashValue::Bytes({}), HashType::Bytes, found).AsBytes().empty());
  EXPECT_TRUE(found);
  EXPECT_EQ(GetInt(t, HashValue::Bytes({0})), 7);
  EXPECT_EQ(t.Count(), 2);
  EXPECT_TRUE(t.Remove(HashValue::Text("")));
  EXPECT_FALSE(t.Contains(HashValue::Text("")));
}

TEST(HashTable, SettingAnExistingKeyReplacesItsValueWhereItStands) {
  HashTable t;
  for (const char* k : {"one", "two", "three", "four"}) t.Set(Key(k), HashValue::Int(1));
  const Array1<ByteSet> before = Keys(t);
  // The new value is longer than the old four bytes, yet the entry must keep its place in the
  // chain. Removing and adding it again could move it in the list.
  ASSERT_TRUE(t.Set(Key("two"), HashValue::Text("a much longer value than before")));
  EXPECT_EQ(t.Count(), 4);
  EXPECT_EQ(Keys(t), before);
  bool found = false;
  EXPECT_EQ(t.Get(Key("two"), HashType::Text, found).AsText(), "a much longer value than before");
}

TEST(HashTable, ReplaceChangesOnlyPresentKeys) {
  HashTable t;
  // Replace on an absent key must fail without leaving an entry behind, which is where it differs
  // from Set.
  EXPECT_FALSE(t.Replace(Key("k"), HashValue::Int(1)));
  EXPECT_EQ(t.Count(), 0);
  EXPECT_FALSE(t.Contains(Key("k")));
  EXPECT_TRUE(t.Set(Key("k"), HashValue::Int(1)));
  const Array1<ByteSet> before = Keys(t);
  EXPECT_TRUE(t.Replace(Key("k"), HashValue::Int(2)));
  EXPECT_EQ(GetInt(t, Key("k")), 2);
  EXPECT_EQ(t.Count(), 1);
  EXPECT_EQ(Keys(t), before);
}

TEST(HashTable, GetAllListsBucketsInOrderAndChainsInInsertionOrder) {
  HashTable t;
  // "abc" hashes to bucket 3, "ab" to 8, "ba" to 10 of 12.
  t.Set(Key("ba"), HashValue::Int(1));
  t.Set(Key("ab"), HashValue::Int(2));
  t.Set(Key("abc"), HashValue::Int(3));
  Array1<ByteSet> keys, values;
  // Something already in the array, to show that GetAll replaces the contents and does not append
  // to them.
  keys.append({9});
  EXPECT_EQ(t.GetAll(keys, values), 3);
  EXPECT_EQ(keys, (Array1<ByteSet>{Bytes("abc"), Bytes("ab"), Bytes("ba")}));
  // An Int is stored as four bytes, lowest first, so 3 is listed as 3, 0, 0, 0.
  EXPECT_EQ(values, (Array1<ByteSet>{{3, 0, 0, 0}, {2, 0, 0, 0}, {1, 0, 0, 0}}));

  // Keys of one bucket keep the order they came in.
  Array1<ByteSet> sameBucket;
  // Walks the integers until three of them fall into bucket 5 of 12. The loop has no other end.
  for (int i = 0; sameBucket.size() < 3; ++i)
    if (HashTable::KeyCrc32(HashValue::Int(i).bytes) % 12 == 5) sameBucket.append(HashValue::Int(i).bytes);
  HashTable one;
  // Inserted from the last found to the first, so that insertion order differs from ascending key
  // order. Three entries stay under the limit of 9, and no rebuild disturbs the chain.
  for (int k = 3; k >= 1; --k) one.Set(HashValue::Bytes(sameBucket[k]), HashValue::Byte(0));
  EXPECT_EQ(Keys(one), (Array1<ByteSet>{sameBucket[3], sameBucket[2], sameBucket[1]}));
}

TEST(HashTable, GrowsPastTheThresholdAndShrinksBelowTheSecond) {
  HashTable t;
  // Nine entries equal GrowAt and do not grow the table yet; the limit has to be exceeded.
  for (int i = 1; i <= 9; ++i) t.Set(HashValue::Int(i), HashValue::Int(i * 10));
  EXPECT_EQ(t.BucketCount(), 12);
  t.Set(HashValue::Int(10), HashValue::Int(100));  // the tenth distinct key
  EXPECT_EQ(t.BucketCount(), 24);
  EXPECT_EQ(t.GrowAt(), 18);
  EXPECT_EQ(t.ShrinkAt(), 13);
  // Key 19 exceeds the limit of 18 and doubles the buckets again, to 48. 19 is already below the
  // new ShrinkAt of 27, but the insertion does not shrink the table; that is left to Remove.
  for (int i = 11; i <= 19; ++i) t.Set(HashValue::Int(i), HashValue::Int(i * 10));
  EXPECT_EQ(t.BucketCount(), 48);
  EXPECT_EQ(t.GrowAt(), 36);
  EXPECT_EQ(t.ShrinkAt(), 27);
  for (int i = 1; i <= 19; ++i) EXPECT_EQ(GetInt(t, HashValue::Int(i)), i * 10) << i;

  // 19 entries at 48 buckets: below 27 it halves, below 13 it is back at 12.
  int next = 19;
  while (t.Count() >= 13) ASSERT_TRUE(t.Remove(HashValue::Int(next--)));
  // The first removal leaves 18 entries, below 27, and gives 24 buckets, whose lower limit is 13.
  // The removal that leaves 12 entries then brings the table back to 12 buckets, although its
  // GrowAt of 9 is lower than the count.
  EXPECT_EQ(t.Count(), 12);
  EXPECT_EQ(t.BucketCount(), 12);
  EXPECT_EQ(t.ShrinkAt(), 0);
  while (t.Count() > 0) ASSERT_TRUE(t.Remove(HashValue::Int(next--)));
  EXPECT_EQ(t.BucketCount(), 12);  // never below the first size
  for (int i = 1; i <= 19; ++i) EXPECT_FALSE(t.Contains(HashValue::Int(i)));
}

TEST(HashTable, ManyEntriesSurviveGrowingAndShrinking) {
  HashTable t;
  for (int i = 0; i < 1590; ++i) ASSERT_TRUE(t.Set(HashValue::Short(static_cast<std::int16_t>(i)), HashValue::Int(i)));
  EXPECT_EQ(t.Count(), 1590);
  // Doubling from 12 passes 1536, whose limit of 1152 is too low for 1590 entries, and stops at
  // 3072, whose limit is 2304.
  EXPECT_EQ(t.BucketCount(), 3072);
  for (int i = 0; i < 1590; i += 2) ASSERT_TRUE(t.Remove(HashValue::Short(static_cast<std::int16_t>(i))));
  EXPECT_EQ(t.Count(), 795);
  for (int i = 0; i < 1590; ++i) {
    bool found = false;
    // The found flag is needed here because GetInt gives 0 for the removed keys.
    const int v = GetInt(t, HashValue::Short(static_cast<std::int16_t>(i)), &found);
    EXPECT_EQ(found, i % 2 == 1) << i;
    if (found) {
      EXPECT_EQ(v, i);
    }
  }
}

TEST(HashTable, RehashKeepsTheRelativeOrderOfNodesThatShareAChain) {
  HashTable t;
  t.Create(4, 0.99);
  // 4 * 0.99 is cut to a limit of 3, so three entries fit without a rebuild and the old buckets
  // are those of a table of four.
  for (int i = 0; i < 3; ++i) t.Set(HashValue::Int(i), HashValue::Int(i));
  t.Rehash(1);
  EXPECT_EQ(t.BucketCount(), 1);
  Array1<ByteSet> keys, values;
  t.GetAll(keys, values);
  // Within the single chain, the nodes come in the order of their old buckets.
  Array1<ByteSet> expected;
  for (int b = 0; b < 4; ++b)
    for (int i = 0; i < 3; ++i)
      if (HashTable::KeyCrc32(HashValue::Int(i).bytes) % 4 == b) expected.append(HashValue::Int(i).bytes);
  EXPECT_EQ(keys, expected);
  t.Rehash(0);  // refused
  EXPECT_EQ(t.BucketCount(), 1);
}

TEST(HashTable, ReserveEndsAtTheSizeThatInsertingOneByOneReaches) {
  // With the key -1 already present, 9 more make ten entries, one past the first limit, and 19
  // more make twenty, past the second limit of 18. Zero must leave the table at its first size.
  for (const int count : {0, 9, 10, 19, 1590}) {
    HashTable grown, reserved;
    reserved.Set(HashValue::Int(-1), HashValue::Int(0));
    grown.Set(HashValue::Int(-1), HashValue::Int(0));
    reserved.Reserve(count);
    for (int i = 0; i < count; ++i) {
      grown.Set(HashValue::Int(i), HashValue::Int(i));
      reserved.Set(HashValue::Int(i), HashValue::Int(i));
    }
    EXPECT_EQ(reserved.BucketCount(), grown.BucketCount()) << count;
    EXPECT_EQ(reserved.GrowAt(), grown.GrowAt()) << count;
    EXPECT_EQ(reserved.ShrinkAt(), grown.ShrinkAt()) << count;
    // Key -1 holds 0 and the other keys hold their own number, which max(i, 0) gives for both.
    for (int i = -1; i < count; ++i) ASSERT_EQ(GetInt(reserved, HashValue::Int(i)), std::max(i, 0)) << i;
  }
}

TEST(HashTable, ReleaseDropsEverythingAndSetStartsAgain) {
  HashTable t;
  t.Set(Key("a"), HashValue::Int(1));
  EXPECT_TRUE(t.Release());
  // The return value tells whether there was anything to release.
  EXPECT_FALSE(t.Release());
  EXPECT_FALSE(t.HasHeap());
  EXPECT_EQ(t.Count(), 0);
  EXPECT_EQ(t.BucketCount(), 0);
  // A released table has no buckets to take a remainder by, so lookups, Replace, Remove and GetAll
  // must answer as for an empty table.
  EXPECT_FALSE(t.Contains(Key("a")));
  EXPECT_FALSE(t.Replace(Key("a"), HashValue::Int(2)));
  EXPECT_FALSE(t.Remove(Key("a")));
  bool found = true;
  t.Get(Key("a"), HashType::Int, found);
  EXPECT_FALSE(found);
  Array1<ByteSet> keys, values;
  EXPECT_EQ(t.GetAll(keys, values), 0);
  // Set builds a new table of the first size by itself; no Create is needed after a Release.
  EXPECT_TRUE(t.Set(Key("b"), HashValue::Int(2)));
  EXPECT_EQ(t.BucketCount(), 12);
  EXPECT_EQ(GetInt(t, Key("b")), 2);
}

TEST(HashTable, CopiesAreDeepAndKeepTheLayout) {
  HashTable t;
  // Texts of 0 to 29 letters give values of different lengths, the empty one included.
  for (int i = 0; i < 30; ++i) t.Set(HashValue::Int(i), HashValue::Text(std::string(static_cast<std::size_t>(i), 'x')));
  t.Remove(HashValue::Int(3));
  HashTable copy = t;
  EXPECT_EQ(copy.Count(), t.Count());
  EXPECT_EQ(copy.BucketCount(), t.BucketCount());
  EXPECT_EQ(copy.GrowAt(), t.GrowAt());
  EXPECT_EQ(copy.ShrinkAt(), t.ShrinkAt());
  Array1<ByteSet> k1, v1, k2, v2;
  t.GetAll(k1, v1);
  copy.GetAll(k2, v2);
  EXPECT_EQ(k1, k2);
  EXPECT_EQ(v1, v2);

  copy.Set(HashValue::Int(0), HashValue::Text("changed"));
  // Releasing the original must not touch the copy, which would lose its values here if the two
  // shared memory.
  t.Release();
  bool found = false;
  EXPECT_EQ(copy.Get(HashValue::Int(0), HashType::Text, found).AsText(), "changed");
  EXPECT_EQ(copy.Get(HashValue::Int(29), HashType::Text, found).AsText(), std::string(29, 'x'));

  HashTable assigned;
  assigned = copy;
  // Now the source of the assignment is emptied, and assigned must still hold its 29 entries:
  // thirty less the removed key 3.
  copy = HashTable();
  EXPECT_EQ(assigned.Count(), 29);
  EXPECT_EQ(copy.Count(), 0);
  HashTable empty;
  empty.Release();
  HashTable emptyCopy(empty);
  // A fresh table has a heap, so the copy must take over the released state and not start with
  // buckets of its own.
  EXPECT_FALSE(emptyCopy.HasHeap());
}

TEST(HashTable, NoRoomInTheHeapChangesNothing) {
  HashTable t;
  for (int i = 0; i < 9; ++i) t.Set(HashValue::Int(i), HashValue::Int(i));
  // Set after the nine entries are in, so they keep their memory while further requests fail.
  t.LimitHeap(0);
  EXPECT_FALSE(t.Set(HashValue::Int(100), HashValue::Int(1)));
  // Even a value of the same width is refused, so a replacement needs new memory. The old value
  // must stay readable when that fails, as the check for 1 below shows.
  EXPECT_FALSE(t.Set(HashValue::Int(1), HashValue::Int(7)));
  EXPECT_FALSE(t.Replace(HashValue::Int(1), HashValue::Int(7)));
  EXPECT_EQ(t.Count(), 9);
  EXPECT_EQ(GetInt(t, HashValue::Int(1)), 1);
  EXPECT_TRUE(t.Remove(HashValue::Int(8)));  // freeing needs no room
  // Create is the exception to the name of this test: when it fails, the old table is gone as
  // well.
  EXPECT_FALSE(t.Create(12, 0.75));
  EXPECT_FALSE(t.HasHeap());
}

TEST(HashTable, AFailedGrowthKeepsTheOldBucketsAndTriesAgain) {
  HashTable t;
  // Room for the 12 bucket pointers and ten entries (a node and two small
  // boxes each, blocks rounded to 16 bytes), but not for 24 buckets.
  t.LimitHeap(12 * 8 + 10 * (32 + 16 + 16));
  // The limit is 96 + 10 * 64 = 736 bytes, used up by these entries. The tenth Set calls for 24
  // buckets and cannot get them, but still returns true because its entry is stored.
  for (int i = 0; i < 10; ++i) ASSERT_TRUE(t.Set(HashValue::Byte(static_cast<std::uint8_t>(i)), HashValue::Byte(0)));
  EXPECT_EQ(t.Count(), 10);
  EXPECT_EQ(t.BucketCount(), 12);
  EXPECT_EQ(t.GrowAt(), 9);
  t.LimitHeap(SIZE_MAX);
  // The count of 11 is still above the unchanged limit of 9, so this insertion tries the growth
  // again and now succeeds.
  ASSERT_TRUE(t.Set(HashValue::Byte(10), HashValue::Byte(0)));
  EXPECT_EQ(t.BucketCount(), 24);
  for (int i = 0; i <= 10; ++i) EXPECT_TRUE(t.Contains(HashValue::Byte(static_cast<std::uint8_t>(i))));
}

TEST(HashTable, ATypeOutsideTheTableIsAnIndexError) {
  HashTable t;
  bool found = false;
  // 12 lies past the last valid type and 0 before the first. Both must be caught before they are
  // used as an index.
  EXPECT_THROW(t.Get(Key("a"), static_cast<HashType>(12), found), IndexError);
  EXPECT_THROW(t.Set(HashValue{static_cast<HashType>(0), {}}, HashValue::Int(1)), IndexError);
  // The refused key must not have left an entry behind.
  EXPECT_EQ(t.Count(), 0);
}

TEST(HashTable, SetBytesAndFindBytesWorkOnTheBoxedBytesOfSetAndGet) {
  // The same entries through both ways, replacements and empty keys among them.
  struct Entry {
    HashValue key, value;
  };
  const std::vector<Entry> entries = {
      {HashValue::Text("one"), HashValue::Int(1)},        {HashValue::Bytes({0xC9, 0x00}), HashValue::Text("_")},
      {HashValue::Short(7), HashValue::Bytes({1, 2, 3})}, {HashValue::Text(""), HashValue::Bytes({})},
      {HashValue::Text("one"), HashValue::Double(2.5)},   {HashValue::Bytes({7, 0}), HashValue::Byte(9)},
  };
  HashTable typed, raw;
  // Round 0 gives four distinct keys, since "one" comes twice and Short(7) has the same bytes as
  // Bytes({7, 0}). Each of the other 39 rounds adds four more, which makes 160 entries and several
  // rebuilds.
  for (int round = 0; round < 40; ++round) {
    for (const Entry& e : entries) {
      HashValue key = e.key;
      // Enough keys to grow; the fixed-size key is set again each round.
      if (round > 0 && (key.type == HashType::Text || key.type == HashType::Bytes))
        key.bytes.push_back(static_cast<std::uint8_t>(round));
      ASSERT_TRUE(typed.Set(key, e.value));
      // Boxed as Set boxes them: a fixed-size type keeps its width.
      ASSERT_TRUE(raw.SetBytes(key.bytes.data(), key.bytes.size(), e.value.bytes.data(), e.value.bytes.size()));
    }
  }
  // Equal order, and not just equal keys, shows that both ways hash and chain alike.
  EXPECT_EQ(Keys(raw), Keys(typed));
  Array1<ByteSet> typedKeys, typedValues, rawKeys, rawValues;
  typed.GetAll(typedKeys, typedValues);
  raw.GetAll(rawKeys, rawValues);
  EXPECT_EQ(rawValues, typedValues);
  EXPECT_EQ(raw.BucketCount(), typed.BucketCount());
  EXPECT_EQ(raw.Count(), typed.Count());

  for (const ByteSet& k : typedKeys) {
    std::size_t size = 99;
    const std::uint8_t* v = raw.FindBytes(k.data(), k.size(), size);
    // Some of the values are empty, and these too must give a non-null pointer, because null means
    // that the key is absent.
    ASSERT_NE(v, nullptr);
    bool found = false;
    EXPECT_EQ(ByteSet(v, v + size), typed.Get(HashValue::Bytes(k), HashType::Bytes, found).AsBytes());
  }
  std::size_t size = 99;
  EXPECT_EQ(raw.FindBytes(reinterpret_cast<const std::uint8_t*>("none"), 4, size), nullptr);
  // A miss leaves size as it was, so callers must test the pointer before they use the size.
  EXPECT_EQ(size, 99u);
}
