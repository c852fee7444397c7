/*
 * Checks how redness climbs from child to parent nodes, and how the red ids are stored in Settings
 * and restored by a new dispatcher. Watched attaches a listener that notes + or - with the node's
 * id, then returns the node for the test to drive.
 */
#include "framework/core/event/red_dot.h"

#include <gtest/gtest.h>

#include "framework/core/journal.h"
#include "runtime/engine/settings.h"
#include "runtime/io/text_format.h"
#include "support/engine_fixture.h"

namespace tarvexo {
namespace {

constexpr const char* kKey = "RedDotDispatcher_beforeRedDotRecords";

struct RedDotTest : EngineFixture {
    RedDotData& Watched(MsgId id) {
        RedDotDispatcher::Instance().AddListener(
            id, {&journal, [this](const RedDotData& node) {
                     journal.Note(Format("{0}{1}", node.isRed ? "+" : "-", node.msgId));
                 }});
        return RedDotDispatcher::Instance().GetRedDot(id);
    }

    Journal journal;
};

TEST_F(RedDotTest, AParentIsRedWhileAnyChildIsAndOnlyItsChangeIsStored) {
    RedDotData& top = Watched(9);
    RedDotData& left = Watched(1);
    RedDotData& right = Watched(2);
    left.SetParentRoot(top);
    right.SetParentRoot(top);

    left.Update(true);
    right.Update(true);
    left.Update(false);
    EXPECT_EQ(journal.Take(), "+1 +9 +2 -1");
    // Written when 9 turned red, at which time 1 was the red child. The later changes of 2 and 1
    // left 9 red, so nothing was stored again.
    EXPECT_EQ(Settings::GetString(kKey), "[9,1]");

    right.Update(false);
    EXPECT_EQ(journal.Take(), "-2 -9");
    EXPECT_EQ(Settings::GetString(kKey), "[]");
}

TEST_F(RedDotTest, ARedGrandchildKeepsANodeRedAndLoopsAreRefused) {
    RedDotData& top = Watched(1);
    RedDotData& middle = Watched(2);
    RedDotData& leaf = Watched(3);
    top.Update(true);
    leaf.Update(true);
    middle.SetParentRoot(top);
    leaf.SetParentRoot(middle);

    // The search for red children passes through middle, which is not red itself, down to leaf.
    // Linking an already red leaf did not colour middle.
    top.Update(false);
    EXPECT_TRUE(top.isRed);
    EXPECT_FALSE(middle.isRed);
    EXPECT_THROW(top.SetParentRoot(leaf), std::logic_error);
}

TEST_F(RedDotTest, ADisposedDispatcherForgetsItsNodesAndTheNextRestoresThem) {
    RedDotDispatcher& disposed = RedDotDispatcher::Instance();
    Watched(4).Update(true);
    disposed.Dispose();
    // The old object answers from emptied nodes, while Instance() now makes a new one that reads
    // the stored record.
    EXPECT_FALSE(disposed.GetRedDot(4).isRed);
    EXPECT_TRUE(RedDotDispatcher::Instance().GetRedDot(4).isRed);
    EXPECT_NE(&RedDotDispatcher::Instance(), &disposed);
}

TEST_F(RedDotTest, RestoresTheStoredRecordAndTreatsJunkAsMissing) {
    ExpectError("Unreadable record");
    // The record is read by a new dispatcher, so each round stores first and disposes last. One
    // bad entry discards the whole record: 5 is not red for [5,"x"].
    for (const auto& [stored, red] :
         {std::pair{"[4,5]", true}, {"", false}, {"null", false}, {"[5,", false}, {"[5,\"x\"]", false}}) {
        Settings::SetString(kKey, stored);
        EXPECT_EQ(RedDotDispatcher::Instance().GetRedDot(5).isRed, red) << stored;
        EXPECT_FALSE(RedDotDispatcher::Instance().GetRedDot(6).isRed);
        RedDotDispatcher::Instance().Dispose();
    }
}

}  // namespace
}  // namespace tarvexo
