/*
 * Checks how configuration tables are read, in two ways. Constants are lenient: rows set by hand
 * are turned into static fields, and an unreadable cell becomes 0. A shipped table is strict: a
 * bad cell written to its file stops the start with a message naming the place, and the player is
 * offered a way out.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/app/app_fixture.h"
#include "game/app/tables/card_tables.h"
#include "runtime/engine/engine.h"
#include "runtime/io/json_record.h"

namespace tarvexo {
namespace {

using testing::ElementsAre;

// Each constant is read through the text of its cell, as a number or as JSON; a cell that does not read is 0.
TEST(ConstantTable, ReadsEachCellThroughItsTextAndTakesZeroForOneThatDoesNotRead) {
    // Rows 1 to 14 feed the fourteen constants checked below, in the same order. InitField copies
    // the cells into the static fields, so it must run after SetRows.
    NewModelVOModel& table = NewModelVOModel::Instance();
    table.SetRows(FromJsonText<std::vector<NewModelVO>>(R"([
        {"id": 1, "staticValue": "abc"}, {"id": 2, "staticValue": "7"}, {"id": 3, "staticValue": 86400},
        {"id": 4, "staticValue": "abc"}, {"id": 5, "staticValue": "12"}, {"id": 6, "staticValue": 3},
        {"id": 7, "staticValue": null}, {"id": 8, "staticValue": "abc"}, {"id": 9, "staticValue": "[1.5, 2]"},
        {"id": 10, "staticValue": 1}, {"id": 11, "staticValue": "0"}, {"id": 12, "staticValue": 2.5},
        {"id": 13, "staticValue": "0.25"}, {"id": 14, "staticValue": [3]}])"));
    NewModelVOStatic::InitField();

    EXPECT_EQ(NewModelVOStatic::IsOpenNewModel, 0) << "a number that does not parse";
    EXPECT_EQ(NewModelVOStatic::newModelNeedAccount, 7);
    EXPECT_EQ(NewModelVOStatic::newModelTime, 86400);
    EXPECT_EQ(NewModelVOStatic::newGiftCardProcessingTime, 0) << "JSON that does not parse";
    EXPECT_EQ(NewModelVOStatic::newPaypalProcessingVideo, 12) << "JSON inside a text";
    EXPECT_EQ(NewModelVOStatic::newPaypalPendingTime, 3);
    EXPECT_EQ(NewModelVOStatic::newPaypalPendingVideo, 0) << "a null cell";
    EXPECT_EQ(NewModelVOStatic::aZMax, 0);
    EXPECT_THAT(NewModelVOStatic::aZRewardRange, ElementsAre(1.5f, 2.0f));
    EXPECT_EQ(NewModelVOStatic::isPaypalNewModelOpen, 1);
    EXPECT_EQ(NewModelVOStatic::isAmazonNewModelOpen, 0);
    EXPECT_EQ(NewModelVOStatic::dailyMoneyLimit, 2.5f);
    EXPECT_EQ(NewModelVOStatic::giftCardPendingReduceTime, 0.25f);
    EXPECT_EQ(NewModelVOStatic::newGiftCardPendingScore, 0) << "a list for a number";
    // The table is a singleton, so the made-up rows are dropped here instead of being left to
    // later tests.
    table.Dispose();
}

// The shipped rows, one to a line, so that row N is on line N + 2.
std::string OneRowALine(const Json& rows) {
    std::string text = "[";
    for (const Json& row : rows.AsArray()) text += (text.size() > 1 ? ",\n" : "\n") + row.Dump();
    return text + "\n]";
}

using Tables = AppFixture;

TEST_F(Tables, OneThatCannotBeReadSaysWhereAndLetsThePlayerQuit) {
    Json rows = ShippedTable("Common");
    rows.AsArray().at(3)["value"] = "twenty";
    WriteFileAtomic(tables.Folder() / "Common.json", OneRowALine(rows));
    const std::string place = (tables.Folder() / "Common.json").string() + " line 5: value: expected a number";
    // The error has to be announced before the launch that logs it, as this one is expected.
    AllowError(place);
    Launch();
    WaitUntil([&] { return CanTap("LoadingUI/btn_quit"); }, "the way out");
    EXPECT_EQ(Text("LoadingUI/text_failure"), "Update configuration error");
    EXPECT_THAT(Text("LoadingUI/text_detail"), testing::StartsWith(place));
    // Showing the failure must not end the program by itself; the quit is requested by the tap.
    EXPECT_FALSE(Engine::Instance().IsQuitRequested());
    Tap("LoadingUI/btn_quit");
    EXPECT_TRUE(Engine::Instance().IsQuitRequested());
}

}  // namespace
}  // namespace tarvexo
