// The toasts, banners and masks, and the hint offer.
#include <functional>
#include <optional>
#include <set>

#include "framework/platform/channel/channel.h"
#include "framework/platform/channel/channel_mgr.h"
#include "game/app/messages/game_play_msg.h"
#include "game/app/session/invited_wake_up_global.h"
#include "game/app/session/reward_sources.h"
#include "game/puzzle/world/battle_data_mgr.h"
#include "game/screens/common/toasts.h"
#include "game/screens/screens_fixture.h"
#include "host/desktop_host.h"
#include "host/overlay/ad_overlay.h"
#include "host/overlay/toast_overlay.h"
#include "runtime/engine/overlay.h"
#include "runtime/engine/scene/scene_object.h"
#include "runtime/io/json_record.h"

namespace tarvexo {
namespace {

using Overlays = ScreensFixture;
using testing::ElementsAre;

TEST_F(Overlays, OneToastShowsAtATimeAndTakesNoTouches) {
    StartAtHome();
    CommonGlobal::Instance().ShowTips("First");
    CommonGlobal::Instance().ShowTips("Second");
    Wait(0.3);
    EXPECT_TRUE(Shows("First"));
    EXPECT_TRUE(CanTap("MainUI/btn_play"));
    WaitForClosed("TipsUI");
    EXPECT_FALSE(Shows("Second"));
    CommonGlobal::Instance().ShowTips("Third");
    WaitForText("Third");
}

TEST_F(Overlays, ANewGameToastReplacesTheOldOneAndGetsItsOwnSecond) {
    StartAtHome();
    SendToScreens(CtrlMsg_Logic::OpenTipsUI, "First");
    Wait(0.6);
    SendToScreens(CtrlMsg_Logic::OpenTipsUI, "Second");
    EXPECT_EQ(CountOpen("LogicTipsUI"), 1);
    Wait(0.7);
    EXPECT_TRUE(Shows("Second"));
    Wait(0.4);
    EXPECT_EQ(CountOpen("LogicTipsUI"), 0);
}

TEST_F(Overlays, ThePrizeTipConsumesThePrizeThatItShowsAndNoOther) {
    StartAtHome();
    TarvexGlobal& global = TarvexGlobal::Instance();
    const auto announce = [&](int type, float amount) {
        global.NewTipsType = type;
        global.NewTipsNumber = amount;
        SendToScreens(UICtrlMsg::NewTipsUI_Open, NewTipsUICtrl::kShowPrize);
        Wait(0.6);
    };
    announce(NewTipsUICtrl::kPhonePrize, 2.5f);
    EXPECT_TRUE(Shows("+2.50"));
    EXPECT_TRUE(Shows("Collect More Puzzles"));
    EXPECT_EQ(global.NewTipsNumber, 0);
    announce(0, 4);
    EXPECT_EQ(global.NewTipsNumber, 4);

    Wait(0.7);
    EXPECT_FALSE(IsOpen("NewTipsUI"));
    announce(0, 4);
    EXPECT_TRUE(Shows("Collect More To Redeem"));
}

TEST_F(Overlays, TheComboBannerPraisesByRowsForOneSecond) {
    StartAtHome();
    const auto clearRows = [](int rows) {
        BattleDataMgr::Instance().battleData.curOneInputRemoveRow = rows;
        SendToControllers(UICtrlMsg_Logic::BattleUI_RefreshPopCombo);
    };
    clearRows(1);
    EXPECT_FALSE(IsOpen("ComboUI"));

    const struct {
        int rows;
        const char* count;
        const char* praise;
    } cases[] = {{2, "x2", "NICE"}, {3, "x3", "AMAZING"}, {4, "x4", "EXCELLENT"}, {12, "x9+", "EXCELLENT"}};
    for (const auto& each : cases) {
        clearRows(each.rows);
        Wait(0.6);
        clearRows(5);
        EXPECT_TRUE(Shows(each.count) && Shows(each.praise)) << each.rows;
        Wait(0.5);
        EXPECT_FALSE(IsOpen("ComboUI"));
    }
    EXPECT_THAT((std::vector{TimesHeard("NICE"), TimesHeard("AMAZING"), TimesHeard("EXCELLENT")}),
                ElementsAre(1, 1, 2));
}

TEST_F(Overlays, TwoLevelBannersInARowLeaveNoneBehind) {
    StartAtHome();
    BattleData& battle = BattleDataMgr::Instance().battleData;
    SendToScreens(UICtrlMsg_Logic::LeveltraUI_Open);
    battle.SetCurLevel(3);
    battle.fixedValue = 30;
    SendToScreens(UICtrlMsg_Logic::LeveltraUI_Open);
    Wait(0.6);
    EXPECT_EQ(Text("LeveltraUI/com_levelNum/text_level"), "3");
    EXPECT_EQ(Text("LeveltraUI/com_point/text_points"), "x30");
    SendToScreens(UICtrlMsg_Logic::LeveltraUI_Close);
    EXPECT_FALSE(IsOpen("LeveltraUI"));
}

TEST_F(Overlays, OnlyAWatchedVideoBuysAHint) {
    StartAtHome();
    MessageLog board(GamePlayDispatcher::Instance(),
                     {GamePlayMsg::ShowBlockMoveHint, GamePlayMsg::BlockMoveHintCalculateFinish});
    const int freeHints = Prefs().FreeHintCount();
    SendToScreens(UICtrlMsg_Logic::InputTipsUI_Open);
    for (const char* outcome : {"skip", "fail"}) {
        Videos(outcome);
        Tap("InputTipsUI/btn_free");
        Wait(4);
        EXPECT_TRUE(IsOpen("InputTipsUI")) << outcome;
    }
    EXPECT_TRUE(board.ids.empty());

    Videos("complete");
    Tap("InputTipsUI/btn_free");
    WaitForClosed("InputTipsUI");
    ASSERT_THAT(board.ids, ElementsAre(GamePlayMsg::ShowBlockMoveHint, GamePlayMsg::BlockMoveHintCalculateFinish));
    EXPECT_FALSE(board.payloads.back().Get<bool>());
    EXPECT_EQ(Prefs().AllVideo(), 1);
    EXPECT_EQ(Prefs().PropUseCount(), 1);
    EXPECT_EQ(Prefs().FreeHintCount(), freeHints);
}

TEST_F(Overlays, ABreaksCloseButtonLiesClearOfTheControlsOfHomeAndBoard) {
    StartAtHome();
    const auto check = [&](const std::string& where) {
        const std::vector<Inspection::Target> beneath = Overlay::InspectAll().targets;
        ChannelMgr::Instance().Interstitial("test");
        Wait(0.1);
        std::optional<Rect> close;
        for (const Inspection::Target& target : Overlay::InspectAll().targets) {
            if (target.path == "Host/interstitial/btn_close" && target.reachable) close = target.rect;
        }
        ASSERT_TRUE(close) << where;
        int controls = 0;
        for (const Inspection::Target& target : beneath) {
            if (!target.reachable || target.path.starts_with("Host/")) continue;
            ++controls;
            EXPECT_TRUE(close->Intersection(target.rect).IsEmpty()) << where << ": " << target.path;
        }
        EXPECT_GT(controls, 3) << where;
        Wait(host::DesktopHost::kAdSeconds + host::AdOverlay::kLingerSeconds);
    };
    check("home");
    Tap("MainUI/btn_play");
    WaitFor("BattleUI");
    Wait(1);
    check("board");
}

// The amounts are those that landed on the magnet's badge and on the Spin button. Of several at once, one shows and the
// others wait.
TEST_F(Overlays, AToastLiesClearOfTheControlsOfHomeAndBoard) {
    StartAtHome();
    const auto check = [&](const std::string& where, const std::vector<std::string>& texts) {
        for (const std::string& text : texts) Channel::Current().toast(text);
        Wait(0.5);
        const Inspection inspection = Overlay::InspectAll();
        std::vector<Rect> toasts;
        for (const Inspection::Text& text : inspection.texts) {
            if (text.path.starts_with("Host/toast")) toasts.push_back(text.rect);
        }
        ASSERT_EQ(toasts.size(), 1u) << where << ": one at a time";
        int controls = 0;
        for (const Inspection::Target& target : inspection.targets) {
            if (!target.reachable) continue;
            ++controls;
            for (const Rect& toast : toasts) {
                EXPECT_TRUE(toast.Intersection(target.rect).IsEmpty()) << where << ": " << target.path;
                EXPECT_TRUE(kDesignRect.Contains(toast.Position())) << where;
            }
        }
        EXPECT_GT(controls, 3) << where;
        Wait(10);
    };
    check("home", {"Get $2.00"});
    check("home, three at once", {"Get $2.00", "Copied", "Signed in with a local account."});
    Tap("MainUI/btn_play");
    WaitFor("BattleUI");
    Wait(1);
    check("board", {"Get $3.87"});
}

// The collect toast comes while the popup's mask still hides the props; it stands where they are clear of it once the
// popup has gone, from its first frame on, and keeps still.
TEST_F(Overlays, ACollectToastOnTheBoardStandsClearOfThePropsFromItsFirstFrame) {
    tables.SetConstant("NewModel", "isPaypalNewModelOpen", 0);
    StartAtHome();
    Tap("MainUI/btn_play");
    WaitFor("BattleUI");
    Wait(1);
    SendToScreens(UICtrlMsg::PPcardUI_Open, PaypalNumber::ppBlock);
    Tap("PPCardUI/btn_collect");
    const auto toast = [] {
        std::optional<Rect> box;
        for (const Inspection::Text& text : Overlay::InspectAll().texts) {
            if (text.path == "Host/toast" && text.text.starts_with("Get $")) box = text.rect;
        }
        return box;
    };
    const std::optional<Rect> first = toast();
    ASSERT_TRUE(first) << "the toast comes with the tap";
    std::optional<double> moved;
    for (double after = 0; after < 2 && !moved; after += 0.05) {
        if (toast() != first) moved = after;
        Wait(0.05);
    }
    EXPECT_FALSE(moved) << "it moved " << *moved << " s after the tap";
    ASSERT_FALSE(IsOpen("PPCardUI") || IsOpen("RewardTransitionUI"));
    ASSERT_TRUE(toast()) << "the test needs a toast that outlasts the popup";

    int controls = 0;
    for (const Inspection::Target& target : Overlay::InspectAll().targets) {
        if (!target.reachable || !target.path.starts_with("BattleUI/")) continue;
        ++controls;
        EXPECT_TRUE(first->Intersection(target.rect).IsEmpty()) << target.path;
    }
    EXPECT_GT(controls, 3);
}

// What the host's toasts lie over: any visible text or control of a screen, also one that a popup's mask dims, which
// the mask's going would uncover under the toast. A control as large as the whole design is a mask or a catcher behind
// a popup, and shows nothing of its own. Toasts are placed in design pixels, which the window only scales, so this
// holds at every window size.
std::vector<std::string> HiddenBy(const std::vector<Rect>& toasts, const std::string& ownPrefix = "Host/") {
    const Inspection inspection = Overlay::InspectAll();
    std::vector<std::string> hidden;
    const auto check = [&](const std::string& path, const Rect& rect) {
        if (path.starts_with(ownPrefix) || rect.Intersection(kDesignRect) == kDesignRect) return;
        for (const Rect& toast : toasts) {
            if (!toast.Intersection(rect).IsEmpty()) hidden.push_back(path);
        }
    };
    for (const Inspection::Text& text : inspection.texts) check(text.path, text.rect);
    for (const Inspection::Target& target : inspection.targets) check(target.path, target.rect);
    for (const Inspection::Picture& picture : inspection.pictures) check(picture.path, picture.rect);
    return hidden;
}

std::vector<std::string> HiddenByAToast() {
    std::vector<Rect> toasts;
    for (const Inspection::Text& text : Overlay::InspectAll().texts) {
        if (text.path.starts_with("Host/toast")) toasts.push_back(text.rect);
    }
    return HiddenBy(toasts);
}

// Watches a toast from its first frame to its last, while the screens beneath it come and go.
class ToastsOverScreens : public Overlays {
protected:
    void WatchToast(const std::string& prefix, const std::function<void()>& whileItShows = {}) {
        ASSERT_TRUE(ToastShown(prefix)) << "the toast shows from the frame of its cause";
        for (double after = 0; ToastShown(prefix); after += kStep) {
            ASSERT_LT(after, kLongest);
            EXPECT_THAT(HiddenByAToast(), ElementsAre()) << after << " s after it came, over " << OpenScreens();
            for (const std::string& screen : Screens()) seen.insert(screen);
            if (whileItShows) whileItShows();
            Wait(kStep);
        }
    }

    static std::optional<Rect> ToastBox() {
        for (const Inspection::Text& text : Overlay::InspectAll().texts) {
            if (text.path == "Host/toast") return text.rect;
        }
        return std::nullopt;
    }
    static bool ToastShown(const std::string& prefix) {
        return std::ranges::any_of(Overlay::InspectAll().texts, [&](const Inspection::Text& text) {
            return text.path.starts_with("Host/toast") && text.text.starts_with(prefix);
        });
    }
    std::string OpenScreens() {
        std::string names;
        for (const std::string& screen : Screens()) names += screen + " ";
        return names;
    }

    static constexpr double kStep = 0.05;
    static constexpr double kLongest = 10;
    std::set<std::string> seen;
};

// The collect toast comes over its own popup's prize, stays through the fly-in, and the next popup opens beneath it.
TEST_F(ToastsOverScreens, TheCollectToastHidesNoTextOrControlOfThePopupsOrTheBoard) {
    StartAtHome();
    Tap("MainUI/btn_play");
    WaitFor("BattleUI");
    Wait(1);
    SendToScreens(UICtrlMsg::PPcardUI_Open, PaypalNumber::ppBlock);
    WaitFor("PPCardUI");
    Tap("PPCardUI/btn_collect");
    WatchToast("Get $");
    EXPECT_TRUE(seen.contains("PPCardUI"));
    EXPECT_TRUE(seen.contains("PaypalByTimerUI")) << "the test needs the next popup under the toast";
}

// The link goes while a toast shows: the Network Error dialog opens beneath it.
TEST_F(ToastsOverScreens, AToastHidesNothingOfTheNetworkErrorDialogThatOpensBeneathIt) {
    StartAtHome();
    Channel::Current().toast("Get $2.00");
    Network(false);
    WatchToast("Get $");
    EXPECT_TRUE(seen.contains("ReconnectUI"));
    Network(true);
}

TEST_F(ToastsOverScreens, TheEmailFormsToastHidesNoneOfTheForm) {
    StartAtHome();
    for (const char* form : {"AWSEmailUI/btn_cashOut", "AwsinputEmailUI/btn_OK", "PaypalinputEmailUI/btn_OK"}) {
        SCOPED_TRACE(form);
        const std::string screen = std::string(form).substr(0, std::string(form).find('/'));
        Open(screen);
        Wait(1);
        Tap(form);
        WatchToast("EMAIL IS BLANK");
        GoHome();
    }
}

// Over every screen and page that the driver can open, the longest one-line toast hides nothing of it. The names are
// shared between a few tests, each short.
constexpr int kShares = 3;
class ALongToast : public ToastsOverScreens, public testing::WithParamInterface<int> {};

TEST_P(ALongToast, HidesNothingOfAnyScreen) {
    // These wait by design, for the end of loading, a newer version, or whoever opened them.
    const std::set<std::string> waiting = {"LoadingUI", "UpdataUI:forced", "CommonMaskUI"};
    StartAtHome();
    const auto names = FromJson<std::vector<std::string>>(Do("screens")["names"]);
    ASSERT_GT(names.size(), size_t{kShares});
    for (size_t index = GetParam(); index < names.size(); index += kShares) {
        const std::string& name = names[index];
        if (waiting.contains(name)) continue;
        SCOPED_TRACE(name);
        Open(name);
        Wait(1.5);
        Channel::Current().toast("wait until countdown is over or get enough cash");
        Wait(0.3);
        EXPECT_TRUE(ToastShown("wait until countdown"));
        EXPECT_THAT(HiddenByAToast(), ElementsAre()) << "over " << OpenScreens();
        // Some screens lead on to others, so each starts from a fresh home screen.
        RestartApplication();
        WaitForStart();
        GoHome();
        WaitUntil([] { return !ToastShown(""); }, "the toast's end");
    }
}

INSTANTIATE_TEST_SUITE_P(Shares, ALongToast, testing::Range(0, kShares));

// The First Cash-Out's refusal, a long text of its own, keeps to one line of the strip, clear of the dimmed popup's
// footnote and of the props' badges on the board beneath.
TEST_F(ToastsOverScreens, TheFirstCashOutsRefusalKeepsToTheStripOverTheBoard) {
    StartAtHome();
    Tap("MainUI/btn_play");
    WaitFor("BattleUI");
    Open("EmailDescUI");
    Wait(1);
    Tap("EmailDescUI/btn_cashOut");
    WatchToast("wait until countdown is over or get enough cash", [] {
        const std::optional<Rect> box = ToastBox();
        ASSERT_TRUE(box && host::ToastOverlay::kStrip.Contains(box->Position())) << box->y;
    });
}

// The sign-in form tells its faults with the game's own tip, which on its whole way up stands clear of the form, of
// the host's banner and of a host toast: rather over what the form's mask dims.
TEST_F(ToastsOverScreens, TheSignInFormsTipHidesNoneOfTheFormOnItsWayUp) {
    StartAtHome();
    Open("RedeemLoginUI");
    Wait(1);
    Channel::Current().toast("Copied");
    Tap("RedeemLoginUI/btn_redeem");
    EXPECT_FALSE(ToastShown("EMAIL IS BLANK")) << "the game's tip, not the host's toast";
    WaitForText("EMAIL IS BLANK");
    const Handle<Widget> tip = Find<Widget>("TipsUI", {"com_tipContent", "grp_line"});
    ASSERT_TRUE(tip);
    for (double after = 0; CountOpen("TipsUI") > 0; after += kStep) {
        ASSERT_LT(after, kLongest);
        std::vector<std::string> hidden;
        for (const std::string& path : HiddenBy({tip->RootBounds()}, "TipsUI/")) {
            if (path.starts_with("RedeemLoginUI/") || path.starts_with("Host/")) hidden.push_back(path);
        }
        EXPECT_THAT(hidden, ElementsAre()) << after << " s after it came";
        Wait(kStep);
    }
}

// Three at once on the board, where a toast off the host's strip would lie over the blocks: each in its turn.
TEST_F(ToastsOverScreens, ToastsOnTheBoardTakeTheirTurnsOnTheStrip) {
    StartAtHome();
    Tap("MainUI/btn_play");
    WaitFor("BattleUI");
    Wait(1);
    for (const char* text : {"Get $3.87", "Copied", "Signed in with a local account."}) Channel::Current().toast(text);
    for (const char* text : {"Get $3.87", "Copied", "Signed in with a local account."}) {
        WatchToast(text, [] {
            const std::optional<Rect> box = ToastBox();
            ASSERT_TRUE(box && host::ToastOverlay::kStrip.Contains(box->Center()));
        });
    }
}

// Games come and go, and toasts with them: whenever the home screen shows and no toast covers the strip, the play-money
// notice is there, however often the game has hidden its advertisement.
TEST_F(ToastsOverScreens, ThePlayMoneyBannerComesBackWheneverNoToastCoversIt) {
    StartAtHome();
    const auto bannerShows = [] {
        return std::ranges::any_of(Overlay::InspectAll().texts,
                                   [](const Inspection::Text& text) { return text.path == "Host/banner"; });
    };
    const auto toastShows = [] { return ToastShown(""); };
    for (int round = 0; round < 6; ++round) {
        SCOPED_TRACE(round);
        Tap("MainUI/btn_play");
        WaitFor("BattleUI");
        Channel::Current().toast("Get $0.50");
        Wait(3);
        GoHome();
        WaitUntil([&] { return !toastShows(); }, "the toast's end");
        Wait(1);
        EXPECT_TRUE(bannerShows()) << "at home after a game";
        Channel::Current().toast("Copied");
        EXPECT_FALSE(bannerShows()) << "under a toast";
        WaitUntil([&] { return !toastShows(); }, "the toast's end");
        Wait(1);
        EXPECT_TRUE(bannerShows()) << "after the toast";
        Wait(30);
        EXPECT_TRUE(bannerShows());
    }
}

TEST_F(Overlays, TheClickMaskCoversEverythingUntilItsFirstCloseMessage) {
    StartAtHome();
    SendToScreens(UICtrlMsg::ZQ_CommonMaskUI_Open);
    SendToScreens(UICtrlMsg::ZQ_CommonMaskUI_Open);
    EXPECT_FALSE(CanTap("MainUI/btn_play"));
    EXPECT_FALSE(CanTap("BasicInfoUI/com_Info/btn_cash"));
    SendToScreens(UICtrlMsg::ZQ_CommonMaskUI_Close);
    EXPECT_TRUE(CanTap("MainUI/btn_play"));
}

TEST_F(Overlays, TheHolderMakesOneCardAndShowsItAgain) {
    StartAtHome();
    const Handle<Graph> holder = Find<Graph>("HolderUI", {"holder"});
    SendToScreens(UICtrlMsg::Card);
    const Handle<SceneObject> first = holder->Wrapper()->Target();
    Wait(0.1);
    first->Find("Card")->SetActive(false);
    SendToScreens(UICtrlMsg::Card);
    EXPECT_EQ(holder->Wrapper()->Target(), first);
    EXPECT_TRUE(first->Find("Card")->IsActive());
}

TEST_F(Overlays, TheHolderStaysEmptyWithoutGifts) {
    giftSwitch = false;
    StartAtHome();
    SendToScreens(UICtrlMsg::Card);
    EXPECT_FALSE(Find<Graph>("HolderUI", {"holder"})->Wrapper());
}

TEST_F(Overlays, TheWatermarkIsTheInviteCodeAndMarksADebugBuild) {
    StartAtHome();
    const std::string code = InvitedWakeUpGlobal::Instance().InvitedCode();
    EXPECT_FALSE(code.empty());
    EXPECT_EQ(Text("WaterMaskUI/text_code"), code);
    SendToScreens(UICtrlMsg::WaterMaskUI_Close);
    Channel::CurrType = ChannelType::LocalDebug;
    SendToScreens(UICtrlMsg::WaterMaskUI_Open);
    EXPECT_EQ(Text("WaterMaskUI/text_code"), "TestServer_" + code);
}

}  // namespace
}  // namespace tarvexo
