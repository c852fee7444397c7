/*
 * Pins down how typed values are laid out in the preference store, not only that they survive a
 * round trip. Values are written through one typed accessor and read back through a plainer one,
 * so the stored int or JSON text itself is compared. Log counts show what a call reports about its
 * key.
 */
#include "framework/core/util/prefs_util.h"

#include <gtest/gtest.h>

#include "support/engine_fixture.h"

namespace tarvexo {
namespace {

using PrefsUtilTest = EngineFixture;

struct Visit {
    DateTime at;
};
TARVEXO_RECORD(Visit, (), (at))

TEST_F(PrefsUtilTest, BooleansAreStoredAsOneAndTwo) {
    EXPECT_TRUE(PrefsUtil::ReadBool("flag", true));
    EXPECT_EQ(CountLogged("flag"), 0);

    PrefsUtil::WriteBool("flag", false);
    EXPECT_EQ(PrefsUtil::ReadInt("flag"), 2);
    EXPECT_EQ(CountLogged("[PrefsUtil WriteBool]Key: flag\nFalse"), 1);
    // Only a stored 1 reads as true. The default of true is passed each time, yet 0, 2 and 3 still
    // give false, so the default serves an absent key alone.
    for (const int stored : {0, 1, 2, 3}) {
        PrefsUtil::WriteInt("flag", stored);
        EXPECT_EQ(PrefsUtil::ReadBool("flag", true), stored == 1);
    }
}

TEST_F(PrefsUtilTest, AnObjectIsAbsentEmptyUnreadableOrWhatWasWritten) {
    EXPECT_FALSE(PrefsUtil::ReadObject<Visit>("visit"));
    PrefsUtil::WriteString("visit", "");
    EXPECT_FALSE(PrefsUtil::ReadObject<Visit>("visit"));
    // Both reads gave no object; only the log tells an absent key from an empty text.
    EXPECT_EQ(CountLogged("visit, Not Has Key"), 1);
    EXPECT_EQ(CountLogged("visit, Data Is Null"), 1);
    PrefsUtil::WriteString("visit", "{junk");
    EXPECT_THROW(PrefsUtil::ReadObject<Visit>("visit"), JsonError);

    const DateTime afternoon(2021, 4, 16, 14, 47, 24);
    PrefsUtil::WriteObject("visit", Visit{afternoon});
    EXPECT_EQ(PrefsUtil::ReadString("visit"), R"({"at":"2021/04/16 14:47:24"})");
    EXPECT_EQ(PrefsUtil::ReadObject<Visit>("visit")->at, afternoon);
}

TEST_F(PrefsUtilTest, TheAccountIdStaysOutOfTheLog) {
    PrefsUtil::WriteString("LoginCtrl_localUid", "credential");
    EXPECT_EQ(PrefsUtil::ReadString("LoginCtrl_localUid"), "credential");
    // One line comes from the write and one from the read: the key may appear, its value may not.
    EXPECT_EQ(CountLogged("Key: LoginCtrl_localUid\n"), 2);
    EXPECT_EQ(CountLogged("credential"), 0);
}

}  // namespace
}  // namespace tarvexo
