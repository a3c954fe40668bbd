/*
 * Checks how edited shop clerk texts are stored among the system dialogues and how their list rows
 * are written. Clerk line k of a segment has the dialogue number segment + k - 1, and dialogue n
 * is kept in element n + 1.
 */
#include <gtest/gtest.h>

#include "core/GbkCodec.h"
#include "model/AppState.h"
#include "rom/ShopDialogue.h"

using namespace zarq;

TEST(ShopDialogue, TheSixthClerkDialogueUpdatesItsRow) {
  auto state = InitGlobals();
  state->DialogueStore.SystemDialogues = Array1<GbkText>(0x30);
  const auto row = StoreClerkDialogue(*state, 0x10, 6, Gbk("谢谢惠顾"));
  ASSERT_TRUE(row);
  EXPECT_EQ(state->DialogueStore.SystemDialogues[0x16], Gbk("谢谢惠顾"));  // dialogue 0x15
  EXPECT_EQ(*row, "[15]021" + Gbk("：谢谢惠顾"));
}

TEST(ShopDialogue, RowTexts) {
  struct Case {
    int number;
    std::string want;
  };
  for (const Case& c : {Case{0, "[00]000"}, Case{5, "[05]005"}, Case{0x15, "[15]021"}, Case{0xFF, "[FF]255"},
                        Case{0x100, "[0100]256"}}) {
    // The number is shown in hexadecimal with at least two digits and then in decimal with at
    // least three, so 0x15 gives [15]021.
    EXPECT_EQ(SystemDialogueRowText(c.number, "x"), c.want + Gbk("：") + "x");
  }
}

TEST(ShopDialogue, ADialogueThatDoesNotExistChangesNothing) {
  auto state = InitGlobals();
  state->DialogueStore.SystemDialogues = Array1<GbkText>(10, "t");
  const Array1<GbkText> before = state->DialogueStore.SystemDialogues;
  EXPECT_FALSE(StoreClerkDialogue(*state, 5, 6, "new"));  // number 10: element 11
  EXPECT_FALSE(StoreClerkDialogue(*state, -1, 1, "new"));
  EXPECT_FALSE(StoreClerkDialogue(*state, 0, 8, "new"));
  EXPECT_EQ(state->DialogueStore.SystemDialogues, before);
  EXPECT_TRUE(StoreClerkDialogue(*state, 4, 6, "new"));  // number 9, the last
  EXPECT_EQ(state->DialogueStore.SystemDialogues[10], "new");
}

TEST(ShopDialogue, TheSegmentIsRememberedAndChecked) {
  auto state = InitGlobals();
  RememberShopDialogueSegment(*state, 0x21);
  EXPECT_EQ(state->ShopDialogueSegment, 0x21);
  EXPECT_TRUE(ClerkDialoguesFit(0, 7));
  EXPECT_TRUE(ClerkDialoguesFit(3, 10));
  // Seven dialogues from 4 on would end at number 10, while ten dialogues end at 9.
  EXPECT_FALSE(ClerkDialoguesFit(4, 10));
  EXPECT_FALSE(ClerkDialoguesFit(0, 6));
  EXPECT_FALSE(ClerkDialoguesFit(-1, 10));
}
