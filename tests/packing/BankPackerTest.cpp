#include <gtest/gtest.h>

#include "ScriptedPlatform.h"
#include "packing/BankPacker.h"

using namespace zarq;

namespace {

// Every byte distinct from its neighbours, so a byte that was not to be
// touched is seen to keep its value.
RomBank PatternBank(int seed = 0) {
  RomBank bank;
  for (int a = RomBank::kBase; a < RomBank::kEnd; ++a) bank.Set(a, static_cast<std::uint8_t>((a * 7 + seed) | 1));
  return bank;
}

ByteSet Bytes(int count, std::uint8_t value) { return ByteSet(static_cast<std::size_t>(count), value); }

const Overflow kWhy = Overflow::Numbered("测试表", "个后面的数据");

std::string WhyText(int record) {
  return "保存测试表:空间不足!\r\n错误原因:当前剩余空间不足以保存第" + std::to_string(record) + "个后面的数据";
}

class BankPackerTest : public ::testing::Test {
 protected:
  test::ScriptedScope s;
  RomBank element = PatternBank();
  const RomBank loaded = element;

  // Runs `body` on a packer of `element` that commits when the body returns.
  int Pack(const std::function<void(BankPacker&)>& body) {
    return RunPacker([&] {
      BankPacker bank(element);
      body(bank);
      bank.Commit();
    });
  }
  void ExpectRefused(int result, const std::string& message) {
    EXPECT_EQ(result, 0);
    EXPECT_EQ(element, loaded);
    ASSERT_EQ(s.ui.messages.size(), 1u);
    EXPECT_EQ(s.ui.messages[0].text, message);
    EXPECT_EQ(s.ui.messages[0].title, "错误");
    EXPECT_EQ(s.ui.messages[0].buttons, platform::Buttons::Ok);
    EXPECT_EQ(s.ui.messages[0].icon, platform::Icon::Warning);
  }
};

}  // namespace

TEST(Overflow, MessagesFollowTheBlockPattern) {
  EXPECT_EQ(Overflow::Numbered("人物属性", "个人物后面的属性数据").Message(12),
            "保存人物属性:空间不足!\r\n错误原因:当前剩余空间不足以保存第12个人物后面的属性数据");
  const std::string fixed = "保存位图数据:空间不足!\r\n错误原因:当前剩余空间不足以保存后面的位图数据";
  EXPECT_EQ(Overflow::Fixed(fixed).Message(7), fixed);
}

TEST_F(BankPackerTest, CompletedPackCommitsWithoutMessage) {
  EXPECT_EQ(Pack([](BankPacker& b) { b.PutFixed(0x8000, {0xAA}); }), 1);
  EXPECT_TRUE(s.ui.messages.empty());
  EXPECT_EQ(element.Get(0x8000), 0xAA);
}

TEST_F(BankPackerTest, AnEntryMayEndTwoBytesBelowTheLimitButNotOne) {
  // Table at $8010 with one slot, so the entry starts at $8012; limit $8100.
  struct Case {
    int lastByte;
    bool fits;
  };
  for (const Case c : {Case{0x80FE, true}, Case{0x80FF, false}, Case{0x8100, false}}) {
    SCOPED_TRACE(c.lastByte);
    element = loaded;
    s.ui.messages.clear();
    const int length = c.lastByte - 0x8012 + 1;
    const int result = Pack([&](BankPacker& b) {
      b.Table({.at = TableAt::Fixed(0x8010), .limit = 0x8100, .overflow = kWhy}, 1,
              [&](int) { return Bytes(length, 0xEE); });
    });
    if (c.fits) {
      EXPECT_EQ(result, 1);
      EXPECT_EQ(element.Word(0x8010), 0x8012);
      EXPECT_EQ(element.Get(c.lastByte), 0xEE);
      EXPECT_EQ(element.Get(c.lastByte + 1), loaded.Get(c.lastByte + 1));
    } else {
      ExpectRefused(result, WhyText(1));
    }
  }
}

TEST_F(BankPackerTest, ArraysAndAppendObeyTheSameSpaceRule) {
  // Cursor $8000, two-byte records against the limit $8008: records 1-3 end
  // on $8005 at most, record 4 would end on $8007 = limit - 1.
  ArraySpec spec{.stride = 2, .limit = 0x8008, .overflow = kWhy};
  EXPECT_EQ(
      Pack([&](BankPacker& b) { b.Array(spec, 3, [](int i) { return Bytes(2, static_cast<std::uint8_t>(i)); }); }), 1);
  EXPECT_EQ(element.Read(0x8000, 7), (ByteSet{1, 1, 2, 2, 3, 3, loaded.Get(0x8006)}));

  element = loaded;
  ExpectRefused(Pack([&](BankPacker& b) { b.Array(spec, 4, [](int) { return Bytes(2, 9); }); }), WhyText(4));
}

TEST_F(BankPackerTest, AnOverflowInAnyTableLeavesTheBankAsItWas) {
  // Three chained tables; record `record` of table `table` is too large.
  for (int table = 1; table <= 3; ++table) {
    for (int record = 1; record <= 3; ++record) {
      SCOPED_TRACE(testing::Message() << "table " << table << " record " << record);
      element = loaded;
      element.SetWord(0x8002, 0x8010);
      const RomBank before = element;
      s.ui.messages.clear();
      const int result = RunPacker([&] {
        BankPacker b(element);
        for (int t = 1; t <= 3; ++t) {
          const Overflow why = Overflow::Numbered("表" + std::to_string(t), "条后面数据");
          const TableAt at = t == 1 ? TableAt::Header(0x8002) : TableAt::Chained(0x8002 + 2 * (t - 1));
          b.Table({.at = at, .slot0 = Slot0::Zero, .overflow = why}, 3, [&](int i) {
            return Bytes(t == table && i == record ? 0x4000 : 4, static_cast<std::uint8_t>(16 * t + i));
          });
        }
        b.Fill(FillEnd::ElementEnd);
        b.Commit();
      });
      EXPECT_EQ(result, 0);
      EXPECT_EQ(element, before);
      ASSERT_EQ(s.ui.messages.size(), 1u);
      EXPECT_EQ(s.ui.messages[0].text, "保存表" + std::to_string(table) +
                                           ":空间不足!\r\n错误原因:当前剩余空间不足以保存第" + std::to_string(record) +
                                           "条后面数据");
    }
  }
}

TEST_F(BankPackerTest, EarlierBanksStayCommittedAndLaterOnesUntouched) {
  RomBank first = PatternBank(1), second = PatternBank(2), third = PatternBank(3);
  const RomBank secondBefore = second, thirdBefore = third;
  const int result = RunPacker([&] {
    BankPacker a(first);
    a.PutFixed(0x8000, {0x11});
    a.Commit();
    BankPacker b(second);
    b.PutFixed(0x8000, {0x22});
    b.Append(Bytes(0x4000, 0), RomBank::kEnd, kWhy, 5);
    b.Commit();
    BankPacker c(third);
    c.PutFixed(0x8000, {0x33});
    c.Commit();
  });
  EXPECT_EQ(result, 0);
  EXPECT_EQ(first.Get(0x8000), 0x11);
  EXPECT_EQ(second, secondBefore);
  EXPECT_EQ(third, thirdBefore);
  ASSERT_EQ(s.ui.messages.size(), 1u);
  EXPECT_EQ(s.ui.messages[0].text, WhyText(5));
}

TEST_F(BankPackerTest, HeaderWordThatIsNoBankAddressIsRefused) {
  for (const int word : {0x0000, 0x1234, 0x7FFF, 0xC000, 0xFFFF}) {
    SCOPED_TRACE(word);
    element = loaded;
    element.SetWord(0x8002, word);
    const RomBank before = element;
    s.ui.messages.clear();
    const int result = Pack([](BankPacker& b) {
      b.PutFixed(0x8000, {0x55});
      b.Table({.at = TableAt::Header(0x8002), .overflow = kWhy}, 2, [](int) { return ByteSet{1}; });
    });
    EXPECT_EQ(result, 0);
    EXPECT_EQ(element, before);
    ASSERT_EQ(s.ui.messages.size(), 1u);
    EXPECT_EQ(s.ui.messages[0].text, WhyText(1));
  }
}

TEST_F(BankPackerTest, NoWriteLeavesTheBank) {
  struct Case {
    const char* what;
    std::function<void(BankPacker&)> body;
  };
  const Case cases[] = {
      {"entry running past $BFFF",
       [](BankPacker& b) {
         b.SetCursor(0xBFF0);
         b.Append(Bytes(0x20, 1), 0xD000, kWhy, 1);
       }},
      {"cursor below the bank",
       [](BankPacker& b) {
         b.SetCursor(0x7FF0);
         b.Append(Bytes(4, 1), RomBank::kEnd, kWhy, 1);
       }},
      {"word at the bank's last byte", [](BankPacker& b) { b.PutWord(0xBFFF, 0x1234, kWhy); }},
      {"slots running past $BFFF",
       [](BankPacker& b) {
         b.Table({.at = TableAt::Fixed(0xBFF0), .entries = EntriesAt::Cursor, .overflow = kWhy}, 10,
                 [](int) { return ByteSet{1}; });
       }},
      {"zero slot on the last byte",
       [](BankPacker& b) {
         b.SetCursor(0xBFFF);
         b.Table({.at = TableAt::Chained(), .slot0 = Slot0::Zero, .overflow = kWhy}, 0, [](int) { return ByteSet{}; });
       }},
      {"array head past $BFFF",
       [](BankPacker& b) {
         b.SetCursor(0xBFFC);
         b.Array({.head = Bytes(8, 0), .overflow = kWhy}, 0, {});
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    element = loaded;
    s.ui.messages.clear();
    ExpectRefused(Pack(c.body), WhyText(1));
    EXPECT_EQ(element.Data().size(), static_cast<std::size_t>(RomBank::kSize));
  }
}

TEST_F(BankPackerTest, MoreRecordsThanTheTableHoldsAreRefused) {
  struct Case {
    int maxRecords;
    int count;
    int reported;  // 0: fits
  };
  for (const Case c : {Case{255, 255, 0}, Case{255, 256, 256}, Case{32, 33, 33}, Case{0, 300, 0}}) {
    SCOPED_TRACE(c.count);
    element = loaded;
    s.ui.messages.clear();
    const int result = Pack([&](BankPacker& b) {
      b.SetCursor(0x8000);
      b.Table({.at = TableAt::Chained(), .maxRecords = c.maxRecords, .overflow = kWhy}, c.count,
              [](int i) { return ByteSet{static_cast<std::uint8_t>(i)}; });
    });
    if (c.reported == 0)
      EXPECT_EQ(result, 1);
    else
      ExpectRefused(result, WhyText(c.reported));
  }
}

TEST_F(BankPackerTest, FillToTheElementEndKeepsTheLastByte) {
  ASSERT_EQ(Pack([](BankPacker& b) {
              b.SetCursor(0xB000);
              b.Append({0xAB}, RomBank::kEnd, kWhy, 1);
              b.Fill(FillEnd::ElementEnd);
            }),
            1);
  EXPECT_EQ(element.Get(0xAFFF), loaded.Get(0xAFFF));
  EXPECT_EQ(element.Get(0xB000), 0xAB);
  for (int a = 0xB001; a <= 0xBFFE; ++a) ASSERT_EQ(element.Get(a), 0) << a;
  EXPECT_EQ(element.Get(0xBFFF), loaded.Get(0xBFFF));
}

TEST_F(BankPackerTest, FillToTheLimitStopsBeforeIt) {
  ASSERT_EQ(Pack([](BankPacker& b) {
              b.SetCursor(0x8E00);
              b.Fill(FillEnd::Limit, 0x8F00);
            }),
            1);
  EXPECT_EQ(element.Get(0x8DFF), loaded.Get(0x8DFF));
  for (int a = 0x8E00; a <= 0x8EFF; ++a) ASSERT_EQ(element.Get(a), 0) << a;
  EXPECT_EQ(element.Read(0x8F00, 0x1100), loaded.Read(0x8F00, 0x1100));

  // A limit of $C000 clears the last byte as well.
  element = loaded;
  Pack([](BankPacker& b) {
    b.SetCursor(0xBFF0);
    b.Fill(FillEnd::Limit, 0xC000);
  });
  EXPECT_EQ(element.Get(0xBFFF), 0);
}

TEST_F(BankPackerTest, EqualEntriesShareTheFirstCopy) {
  // Slots at $8000 (seven records), data from $800E.
  const ByteSet a{1, 2}, b{3}, c{4, 5, 6}, empty{};
  const std::vector<ByteSet> entries{a, b, a, empty, empty, c, a};
  std::vector<int> pointers;
  ASSERT_EQ(Pack([&](BankPacker& bank) {
              PointerTable t = bank.BeginTable({.at = TableAt::Fixed(0x8000), .overflow = kWhy}, 7);
              for (const ByteSet& e : entries) pointers.push_back(t.Add(e));
              t.End();
              EXPECT_EQ(t.PointerOf(7), 0x800E);
              EXPECT_EQ(bank.Cursor(), 0x8014);
            }),
            1);
  // The written empty entry takes the cursor and leaves it; c goes there too.
  EXPECT_EQ(pointers, (std::vector<int>{0x800E, 0x8010, 0x800E, 0x8011, 0x8011, 0x8011, 0x800E}));
  for (int i = 0; i < 7; ++i) EXPECT_EQ(element.Word(0x8000 + 2 * i), pointers[static_cast<std::size_t>(i)]);
  EXPECT_EQ(element.Read(0x800E, 7), (ByteSet{1, 2, 3, 4, 5, 6, loaded.Get(0x8014)}));
}

TEST_F(BankPackerTest, TablesWithoutSharingWriteEveryEntry) {
  ASSERT_EQ(Pack([](BankPacker& b) {
              b.Table({.at = TableAt::Fixed(0x8000), .share = false, .overflow = kWhy}, 2,
                      [](int) { return ByteSet{7}; });
            }),
            1);
  EXPECT_EQ(element.Word(0x8000), 0x8004);
  EXPECT_EQ(element.Word(0x8002), 0x8005);
  EXPECT_EQ(element.Read(0x8004, 2), (ByteSet{7, 7}));
}

TEST_F(BankPackerTest, AGivenPointerTakesPartInSharing) {
  // Record 1 points into another table; record 2, equal to it, shares that
  // pointer; record 3 differs and is written.
  ASSERT_EQ(Pack([](BankPacker& b) {
              PointerTable t = b.BeginTable({.at = TableAt::Fixed(0x8000), .overflow = kWhy}, 3);
              t.AddPointer({9, 9}, 0x9000);
              EXPECT_EQ(t.Add({9, 9}), 0x9000);
              EXPECT_EQ(t.Add({8}), 0x8006);
              t.End();
            }),
            1);
  EXPECT_EQ(element.Word(0x8000), 0x9000);
  EXPECT_EQ(element.Word(0x8002), 0x9000);
  EXPECT_EQ(element.Word(0x8004), 0x8006);
  EXPECT_EQ(element.Get(0x8006), 8);
  EXPECT_EQ(element.Get(0x8007), loaded.Get(0x8007));
}

TEST_F(BankPackerTest, SharingFindsTheFirstEqualEntryWhateverCameLater) {
  // Record 3 is equal to record 1 but was given another pointer; record 4
  // still shares record 1's, and PointerOf keeps every record's own.
  ASSERT_EQ(Pack([](BankPacker& b) {
              PointerTable t = b.BeginTable({.at = TableAt::Fixed(0x8000), .overflow = kWhy}, 5);
              EXPECT_EQ(t.Add({9, 9}), 0x800A);
              EXPECT_EQ(t.Add({8}), 0x800C);
              t.AddPointer({9, 9}, 0x9000);
              EXPECT_EQ(t.Add({9, 9}), 0x800A);
              EXPECT_EQ(t.Add({8}), 0x800C);
              t.End();
              EXPECT_EQ((std::vector<int>{t.PointerOf(1), t.PointerOf(3), t.PointerOf(4)}),
                        (std::vector<int>{0x800A, 0x9000, 0x800A}));
            }),
            1);
  EXPECT_EQ(element.Word(0x8004), 0x9000);
  EXPECT_EQ(element.Word(0x8006), 0x800A);
}

TEST_F(BankPackerTest, PlaceSharesWithinOnePool) {
  ASSERT_EQ(Pack([](BankPacker& b) {
              EntryPool pool;
              b.SetCursor(0x8100);
              EXPECT_EQ(b.Place(pool, {1, 0xFF}, RomBank::kEnd, kWhy, 1), 0x8100);
              EXPECT_EQ(b.Place(pool, {2, 0xFF}, RomBank::kEnd, kWhy, 1), 0x8102);
              EXPECT_EQ(b.Place(pool, {1, 0xFF}, RomBank::kEnd, kWhy, 2), 0x8100);
              EntryPool other;  // another block stores it again
              EXPECT_EQ(b.Place(other, {1, 0xFF}, RomBank::kEnd, kWhy, 1), 0x8104);
              EXPECT_EQ(b.Cursor(), 0x8106);
            }),
            1);
}

TEST_F(BankPackerTest, ChainedTablesFollowOneAnotherWithoutGaps) {
  element.SetWord(0x8002, 0x8010);
  ASSERT_EQ(Pack([](BankPacker& b) {
              // 1: read from $8002, zero slot, two records of 3 bytes: $8010-$801B.
              b.Table({.at = TableAt::Header(0x8002), .slot0 = Slot0::Zero, .overflow = kWhy}, 2,
                      [](int i) { return Bytes(3, static_cast<std::uint8_t>(i)); });
              // 2: empty, zero slot alone at $801C.
              b.Table({.at = TableAt::Chained(0x8004), .slot0 = Slot0::Zero, .overflow = kWhy}, 0, {});
              // 3: no zero slot, one record: slot $801E, entry $8020.
              b.Table({.at = TableAt::Chained(0x8006), .overflow = kWhy}, 1, [](int) { return ByteSet{0xCC}; });
              // 4: empty, no zero slot, no header word: starts and ends at $8021.
              EXPECT_EQ(b.Table({.at = TableAt::Chained(), .overflow = kWhy}, 0, {}), 0x8021);
              // 5: record 0's slot kept as loaded.
              b.Table({.at = TableAt::Chained(0x8008), .slot0 = Slot0::Kept, .overflow = kWhy}, 1,
                      [](int) { return ByteSet{0xDD}; });
            }),
            1);
  EXPECT_EQ(element.Read(0x8010, 12), (ByteSet{0, 0, 0x16, 0x80, 0x19, 0x80, 1, 1, 1, 2, 2, 2}));
  EXPECT_EQ(element.Word(0x8004), 0x801C);
  EXPECT_EQ(element.Word(0x801C), 0);
  EXPECT_EQ(element.Word(0x8006), 0x801E);
  EXPECT_EQ(element.Word(0x801E), 0x8020);
  EXPECT_EQ(element.Get(0x8020), 0xCC);
  EXPECT_EQ(element.Word(0x8008), 0x8021);
  EXPECT_EQ(element.Read(0x8021, 2), loaded.Read(0x8021, 2));
  EXPECT_EQ(element.Word(0x8023), 0x8025);
  EXPECT_EQ(element.Get(0x8025), 0xDD);
}

TEST_F(BankPackerTest, SlotsElsewhereLeaveTheCursorWhereItIs) {
  ASSERT_EQ(Pack([](BankPacker& b) {
              b.SetCursor(0xAA5B);
              b.Table({.at = TableAt::Fixed(0xA101), .entries = EntriesAt::Cursor, .overflow = kWhy}, 2,
                      [](int i) { return Bytes(i, 0x77); });
              EXPECT_EQ(b.Cursor(), 0xAA5E);
            }),
            1);
  EXPECT_EQ(element.Word(0xA101), 0xAA5B);
  EXPECT_EQ(element.Word(0xA103), 0xAA5C);
}

TEST_F(BankPackerTest, SlotAreaMustEndAtItsBound) {
  // Slot 0 at $A0EF kept, record slots $A0F1-$A100 end right at $A101:
  // accepted; one more slot is refused.
  for (const int count : {8, 9}) {
    element = loaded;
    s.ui.messages.clear();
    const int result = Pack([&](BankPacker& b) {
      b.SetCursor(0xA0EF);
      b.Table({.at = TableAt::Chained(), .slot0 = Slot0::Kept, .slotBound = 0xA101, .overflow = kWhy}, count,
              [](int) { return ByteSet{}; });
    });
    if (count == 8)
      EXPECT_EQ(result, 1);
    else
      ExpectRefused(result, WhyText(1));
  }
}

TEST_F(BankPackerTest, OperandPatchesReceiveTheTableAddressPlusTheirOffset) {
  ASSERT_EQ(Pack([](BankPacker& b) {
              b.SetCursor(0x9000);
              b.Table({.at = TableAt::Chained(), .patches = {{0x8100, 0}, {0x8105, 1}}, .overflow = kWhy}, 1,
                      [](int) { return ByteSet{1}; });
              // The weapon-set form: 00 00 for record 0, then 2-byte records.
              b.Array({.head = {0, 0},
                       .stride = 2,
                       .patches = {{0x8200, 0}, {0x8203, 1}, {0x8206, 256}, {0x8209, 257}},
                       .overflow = kWhy},
                      2, [](int i) {
                        return ByteSet{static_cast<std::uint8_t>(i), 0xEE, 0xEE};
                      });
            }),
            1);
  EXPECT_EQ(element.Word(0x8100), 0x9000);
  EXPECT_EQ(element.Word(0x8105), 0x9001);
  const int w = 0x9003;  // slot, entry, then the array
  EXPECT_EQ(element.Word(0x8200), w);
  EXPECT_EQ(element.Word(0x8203), w + 1);
  EXPECT_EQ(element.Word(0x8206), w + 256);
  EXPECT_EQ(element.Word(0x8209), w + 257);
  // Records are cut to the stride.
  EXPECT_EQ(element.Read(w, 7), (ByteSet{0, 0, 1, 0xEE, 2, 0xEE, loaded.Get(w + 6)}));
}

TEST_F(BankPackerTest, SkippedBytesBehindEachWrittenEntryKeepTheirValues) {
  const TableSpec spec{.at = TableAt::Fixed(0x8000), .gap = 2, .overflow = kWhy};
  ASSERT_EQ(Pack([&](BankPacker& b) {
              b.Table(spec, 3, [](int i) { return i == 2 ? ByteSet{1, 1, 5} : ByteSet{2, 2, 0x30}; });
            }),
            1);
  EXPECT_EQ(element.Word(0x8000), 0x8006);
  EXPECT_EQ(element.Word(0x8002), 0x800B);
  EXPECT_EQ(element.Word(0x8004), 0x8006);  // shared: no bytes skipped for it
  EXPECT_EQ(element.Read(0x8006, 3), (ByteSet{2, 2, 0x30}));
  EXPECT_EQ(element.Read(0x8009, 2), loaded.Read(0x8009, 2));
  EXPECT_EQ(element.Read(0x800B, 3), (ByteSet{1, 1, 5}));
  EXPECT_EQ(element.Read(0x800E, 2), loaded.Read(0x800E, 2));

  // The check counts the skipped bytes: an entry may end on $BFFC, not $BFFD.
  for (const int last : {0xBFFC, 0xBFFD}) {
    element = loaded;
    s.ui.messages.clear();
    const int result = Pack([&](BankPacker& b) {
      b.Table({.at = TableAt::Fixed(0xB000), .gap = 2, .overflow = kWhy}, 1,
              [&](int) { return Bytes(last - 0xB002 + 1, 3); });
    });
    if (last == 0xBFFC)
      EXPECT_EQ(result, 1);
    else
      ExpectRefused(result, WhyText(1));
  }
}

TEST_F(BankPackerTest, EntriesThatReachTheNearBoundMoveToTheFarRegion) {
  // Near region from $9010 to the bound $9020; far region from $B000.
  const TableSpec spec{.at = TableAt::Fixed(0x9000), .nearBound = 0x9020, .overflow = kWhy};
  const std::vector<ByteSet> entries{Bytes(8, 1), Bytes(7, 2), Bytes(1, 3), Bytes(8, 1), Bytes(2, 4)};
  std::vector<int> pointers;
  ASSERT_EQ(Pack([&](BankPacker& b) {
              b.SetFarCursor(0xB000);
              PointerTable t = b.BeginTable(spec, 8);
              for (const ByteSet& e : entries) pointers.push_back(t.Add(e));
              // After the switch even an entry that would fit near goes far.
              pointers.push_back(t.Add({5}));
              pointers.push_back(t.Add(Bytes(7, 2)));
              pointers.push_back(t.Add({6}));
              t.End();
              EXPECT_EQ(b.FarCursor(), 0xB005);
            }),
            1);
  // Behind entry 2 the cursor is $901F, below the bound: it stays near. Entry 3
  // would bring it to $9020 and starts the far region.
  EXPECT_EQ(pointers, (std::vector<int>{0x9010, 0x9018, 0xB000, 0x9010, 0xB001, 0xB003, 0x9018, 0xB004}));
  EXPECT_EQ(element.Get(0xB000), 3);
  EXPECT_EQ(element.Read(0xB001, 2), (ByteSet{4, 4}));
}

TEST_F(BankPackerTest, WithoutASwitchTheFarCursorStays) {
  ASSERT_EQ(Pack([](BankPacker& b) {
              b.SetFarCursor(0xB000);
              b.Table({.at = TableAt::Fixed(0x9000), .nearBound = 0x9100, .overflow = kWhy}, 2,
                      [](int i) { return Bytes(4, static_cast<std::uint8_t>(i)); });
              EXPECT_EQ(b.FarCursor(), 0xB000);
              EXPECT_EQ(b.Cursor(), 0x900C);
            }),
            1);
}

TEST_F(BankPackerTest, ASwitchWithoutFarRoomIsRefused) {
  ExpectRefused(Pack([](BankPacker& b) {
                  b.Table({.at = TableAt::Fixed(0x9000), .nearBound = 0x9006, .overflow = kWhy}, 2,
                          [](int i) { return Bytes(i, 1); });
                }),
                WhyText(2));
}

TEST_F(BankPackerTest, TablesUsedWrongAreProgrammingErrors) {
  BankPacker b(element);
  PointerTable t = b.BeginTable({.at = TableAt::Fixed(0x8000), .overflow = kWhy}, 1);
  EXPECT_THROW(t.End(), std::logic_error);
  t.Add({1});
  EXPECT_THROW(t.Add({2}), std::logic_error);
  EXPECT_THROW(b.PutFixed(0xBFFF, {1, 2}), std::logic_error);
  EXPECT_EQ(element, loaded);  // nothing committed
}
