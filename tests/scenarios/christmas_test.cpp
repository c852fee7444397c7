#include <gtest/gtest.h>

#include "support/player.h"

namespace tarvexo {
namespace {

constexpr const char* kScreen = "ChristmasActivityUI";
constexpr const char* kClose = "BasicInfoUI/com_Info/btn_close";
constexpr double kUntilStored = 8;

class Christmas : public testing::Test {
protected:
    Christmas() {
        player.tables.SetColumn("ChristmasSign", "reward", 2);
        player.tables.SetColumn("ChristmasTask", "reward", 4);
        player.tables.SetColumn("ChristmasSpinData", "probability", 1);
        player.tables.SetColumn("ChristmasSpinData", "rewardRange", Json::Array{3, 3});
        player.tables.SetConstant("ChristmasSpinConst", "christmasSpinFreeCount", 1);
        player.tables.SetConstant("ChristmasSpinConst", "christmasSpinMaxCount", 1);
    }

    void OpenEvent() {
        player.GoHome();
        player.Tap("MainUI/btn_iphone");
        player.WaitFor(kScreen);
    }

    static std::string Path(int section, const std::string& child) {
        return std::string(kScreen) + "/activityLIst/" + std::to_string(section) + "/" + child;
    }

    void ScrollAndTap(const std::string& path) {
        for (int drags = 0; drags < 40 && !player.CanTap(path); ++drags) {
            player.Drag(40, 900, 40, 840);
            player.Wait(1);
        }
        player.Tap(path);
    }

    void WaitForPayment() {
        player.WaitFor("NewTipsUI", 20);
        player.Wait(kUntilStored);
    }

    double Fragments() {
        const Json stored = player.Record("iphoneValue");
        return stored == Json() ? 0 : stored.AsDouble();
    }

    size_t Videos() { return player.HostCalls("showVideoAd").size(); }

    // Starts with a wheel whose cash cells can only pay `cash`, and spins it. Returns the balance before.
    double SpinForCash(double cash) {
        player.tables.SetColumn("ChristmasSpinData", "probability", 0);
        player.tables.SetColumn("GpCard", "rewardRange", Json::Array{cash, cash});
        player.Start();
        const double before = player.Account().cashCard;
        OpenEvent();
        ScrollAndTap(Path(2, "btn_spin"));
        return before;
    }

    // Leaves while the wheel turns, which stops it on $4.
    double SpinForCashAndLeave() {
        const double before = SpinForCash(4);
        player.Wait(1);
        player.Tap(kClose);
        return before;
    }

    Player player;
};

TEST_F(Christmas, SigningInPaysOnceADay) {
    player.Start();
    OpenEvent();
    player.Tap(Path(1, "btn_sign"));
    WaitForPayment();
    EXPECT_EQ(Fragments(), 2);

    player.Restart();
    OpenEvent();
    player.ForgetTraffic();
    ScrollAndTap(Path(3, "btn_sign"));
    player.WaitForText("No more times Today!");
    EXPECT_EQ(Videos(), 0u);
    EXPECT_EQ(player.Text(Path(3, "daySign2/dayText")), "TOMORROW");

    player.Restart(kSecondsPerDay);
    OpenEvent();
    player.Tap(Path(1, "btn_sign"));
    WaitForPayment();
    EXPECT_EQ(Fragments(), 4);
    EXPECT_EQ(player.Text(Path(0, "jinduValue")), "4/100");
}

TEST_F(Christmas, AfterTheSeventhDayThereIsNoVideo) {
    player.Arrange({{"curchristmasSignDay", 7}});
    OpenEvent();
    player.Tap(Path(1, "btn_sign"));
    player.WaitForText("No more times Today!");
    EXPECT_EQ(Videos(), 0u);
}

TEST_F(Christmas, SpinsAreFreeThenForAVideoThenOverUntilTomorrow) {
    const std::string spin = Path(2, "btn_spin");
    player.Start();
    OpenEvent();
    ScrollAndTap(spin);
    WaitForPayment();
    EXPECT_EQ(Videos(), 0u);
    player.Tap(spin);
    WaitForPayment();
    EXPECT_EQ(Videos(), 1u);
    EXPECT_EQ(Fragments(), 6);
    EXPECT_EQ(player.Record("christmasSpinPhoneValue").AsDouble(), 6);

    player.Restart();
    OpenEvent();
    ScrollAndTap(spin);
    player.Wait(kUntilStored);
    EXPECT_EQ(player.Record("christmasSpinCount"), 2);

    player.Restart(kSecondsPerDay);
    OpenEvent();
    ScrollAndTap(spin);
    WaitForPayment();
    EXPECT_EQ(Fragments(), 9);
}

TEST_F(Christmas, LeavingMidSpinPaysTheCashOnce) {
    const double before = SpinForCashAndLeave();
    player.WaitForClosed(kScreen);
    player.Wait(2 * kUntilStored);
    EXPECT_DOUBLE_EQ(player.Account().cashCard, before + 4);
    EXPECT_EQ(Fragments(), 0);
}

// Leaving stops the wheel and shows the prize at once; a kill before its fly-in ends pays it at the next start.
TEST_F(Christmas, ASpinsCashShownBeforeAKillIsPaidOnceAtTheNextStart) {
    const double before = SpinForCashAndLeave();
    player.Wait(0.2);
    player.Kill();
    EXPECT_DOUBLE_EQ(player.Account().cashCard, before) << "killed before the fly-in";
    player.Start();
    player.Wait(kUntilStored);
    EXPECT_DOUBLE_EQ(player.Account().cashCard, before + 4);
    player.Restart();
    player.Wait(kUntilStored);
    EXPECT_DOUBLE_EQ(player.Account().cashCard, before + 4) << "and never again";
}

// The wheel has no cell for it, so it stops on the lowest fragment cell and pays what that cell pays: no fragment has
// been drawn yet, so nothing.
TEST_F(Christmas, ACashAmountThatNoCellHoldsPaysTheLowestFragmentCell) {
    const double before = SpinForCash(40);
    player.WaitFor("NewTipsUI", 20);
    EXPECT_EQ(player.Text("NewTipsUI/com_tipContent/text_itp"), "Collect More Puzzles To Get iPhone12");
    EXPECT_EQ(player.Text("NewTipsUI/com_tipContent/text_num"), "+0.00");
    player.Wait(2 * kUntilStored);
    EXPECT_DOUBLE_EQ(player.Account().cashCard, before);
    EXPECT_EQ(Fragments(), 0);
}

TEST_F(Christmas, AReachedStageIsClaimedOnce) {
    player.tables.Edit("ChristmasTask", [](Json& rows) { rows.AsArray()[0]["passLevel"] = 1; });
    player.Start();
    OpenEvent();
    ScrollAndTap(Path(3, "taskReward2/btn_get"));
    player.WaitForText("Not enough iphones!");
    player.Tap(Path(3, "taskReward1/btn_get"));
    WaitForPayment();
    player.Tap(Path(3, "taskReward1/btn_get"));
    player.WaitForText("Please come tomorrow!");
    EXPECT_EQ(Videos(), 1u);
    EXPECT_EQ(Fragments(), 4);
}

}  // namespace
}  // namespace tarvexo
