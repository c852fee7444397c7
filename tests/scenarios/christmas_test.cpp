#include <gtest/gtest.h>

#include <fmt/format.h>

#include <map>
#include <tuple>

#include "runtime/io/files.h"
#include "support/player.h"

namespace tarvexo {
namespace {

constexpr const char* kScreen = "ChristmasActivityUI";
constexpr const char* kClose = "BasicInfoUI/com_Info/btn_close";
constexpr double kUntilStored = 8;
constexpr const char* kBanner = "NewTipsUI";
constexpr const char* kOutboxFile = "Data/Outbox.json";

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
        player.WaitFor(kBanner, 20);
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
    player.WaitFor(kBanner, 20);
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

// The three claims that pay fragments. Each marks what it uses up (the day, the stage, the spin) and shows its amount
// in the banner a second before the fly-in that ends it.
enum class FragmentClaim { kSignIn, kStage, kSpin };

class ShownFragments : public Christmas, public testing::WithParamInterface<std::tuple<FragmentClaim, bool>> {
protected:
    ShownFragments() {
        player.tables.Edit("ChristmasTask", [](Json& rows) { rows.AsArray()[0]["passLevel"] = 1; });
    }

    // Up to the banner; the amount that it shows.
    std::string ClaimUntilTheBanner(FragmentClaim claim) {
        OpenEvent();
        if (claim == FragmentClaim::kSignIn) player.Tap(Path(1, "btn_sign"));
        if (claim == FragmentClaim::kStage) ScrollAndTap(Path(3, "taskReward1/btn_get"));
        if (claim == FragmentClaim::kSpin) ScrollAndTap(Path(2, "btn_spin"));
        player.WaitFor(kBanner, 20);
        return player.Text("NewTipsUI/com_tipContent/text_num");
    }

    // What the server holds of the claim's use: the day signed, the stage claimed, the spin counted.
    bool IsUsedUp(FragmentClaim claim) {
        switch (claim) {
            case FragmentClaim::kSignIn:
                return player.Record("christmasIsSign") == true && player.Record("curchristmasSignDay") == 1;
            case FragmentClaim::kStage:
                return player.Record("christmasTaskList")[0]["taskState"] == 2;
            case FragmentClaim::kSpin:
                return player.Record("christmasSpinCount") == 1;
        }
        return false;
    }

    // The claim's button says what it says when the claim is used up, and plays no video.
    void ExpectNotOfferedAgain(FragmentClaim claim) {
        OpenEvent();
        player.ForgetTraffic();
        if (claim == FragmentClaim::kSignIn) {
            ScrollAndTap(Path(3, "btn_sign"));  // a signed day puts the sign-in last
            player.WaitForText("No more times Today!");
        }
        if (claim == FragmentClaim::kStage) {
            ScrollAndTap(Path(3, "taskReward1/btn_get"));
            player.WaitForText("Please come tomorrow!");
        }
        EXPECT_EQ(Videos(), 0u);
    }

    // Until the outbox holds nothing that the server has not answered.
    void WaitUntilDelivered() {
        const auto isEmpty = [&] {
            const Json outbox =
                Json::TryParse(TryReadFile(player.DataDir() / kOutboxFile).value_or("")).value_or(Json());
            return outbox["changes"].Size() == 0 && outbox["batches"].Size() == 0 && outbox["queued"].Size() == 0;
        };
        player.WaitUntil(isEmpty, "the outbox to empty");
    }
};

// Quit or killed just after the banner, before the fly-in: the next start pays what the banner showed, once, with the
// day, the stage or the spin that it used up.
TEST_P(ShownFragments, ArePaidOnceWhenTheGameEndsBeforeTheFlyIn) {
    const auto [claim, isKilled] = GetParam();
    const std::map<FragmentClaim, double> amounts = {
        {FragmentClaim::kSignIn, 2}, {FragmentClaim::kStage, 4}, {FragmentClaim::kSpin, 3}};
    const double amount = amounts.at(claim);
    player.Start();
    EXPECT_EQ(ClaimUntilTheBanner(claim), fmt::format("+{:.2f}", amount));
    isKilled ? player.Kill() : player.Quit();

    for (int start = 0; start < 2; ++start) {
        SCOPED_TRACE(start == 0 ? "the next start" : "the one after");
        player.Start();
        WaitUntilDelivered();
        EXPECT_TRUE(IsUsedUp(claim));
        EXPECT_EQ(Fragments(), amount);
        if (claim == FragmentClaim::kSpin) {
            EXPECT_EQ(player.Record("christmasSpinPhoneValue"), amount);
        }
        ExpectNotOfferedAgain(claim);
        player.Quit();
    }
}

std::string NameOf(const testing::TestParamInfo<ShownFragments::ParamType>& info) {
    constexpr const char* kClaims[] = {"SignIn", "Stage", "Spin"};
    return std::string(kClaims[static_cast<int>(std::get<0>(info.param))]) +
           (std::get<1>(info.param) ? "Killed" : "Quit");
}

INSTANTIATE_TEST_SUITE_P(EachClaim, ShownFragments,
                         testing::Combine(testing::Values(FragmentClaim::kSignIn, FragmentClaim::kStage,
                                                          FragmentClaim::kSpin),
                                          testing::Bool()),
                         NameOf);

}  // namespace
}  // namespace tarvexo
