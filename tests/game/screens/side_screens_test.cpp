// Skins on the board, the settings, the rating, the ranking's odd answers, the broadcast bar and the activity hub.
#include <gmock/gmock.h>

#include <algorithm>

#include "framework/core/app/app_obj_const.h"
#include "framework/core/app/deployment.h"
#include "framework/core/app/module_mgr.h"
#include "framework/net/ws_net_mgr.h"
#include "framework/platform/audio/audio_mgr.h"
#include "framework/ui/util/common_load_mgr.h"
#include "game/app/constants/common_const.h"
#include "game/app/session/info_model.h"
#include "game/screens/broadcast/broadcast_model.h"
#include "game/screens/ranking/ranking_screen.h"
#include "game/screens/screens_fixture.h"
#include "runtime/engine/device.h"
#include "runtime/engine/draw/renderer.h"
#include "runtime/engine/overlay.h"
#include "runtime/engine/scene/scene.h"
#include "runtime/engine/scene/scene_object.h"
#include "runtime/engine/visual/sprite_renderer.h"
#include "runtime/io/files.h"
#include "runtime/io/http_client.h"
#include "runtime/io/text_format.h"
#include "runtime/toolkit/stage.h"
#include "support/loopback_server.h"

namespace tarvexo {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Adds the two halves of the broadcast tests to the common screens fixture: one feeds
// announcements in as the server would, the other reads what the bar shows of them.
class SideScreens : public ScreensFixture {
protected:
    // The text goes in under the key "def" of "msg", and the priority beside it. Dump turns the
    // whole into JSON text, so a text with quotes in it is escaped here.
    void Announce(const std::string& text, int priority = 0) {
        Receive("S2C_broadcast", Json(Json::Object{{"pri", priority}, {"msg", Json::Object{{"def", text}}}}).Dump());
    }

    // The lines in the order in which they scroll in, until the bar has closed.
    std::vector<std::string> WatchTheBar() {
        // Filled by the condition itself, which WaitUntil calls again and again. A text is noted
        // on first sight only, so two announcements with the same words would count as one.
        std::vector<std::string> seen;
        // Both labels are read at each call, since a line may stand in either of them. An empty
        // label is passed over. The bar's closing is tested last, so the labels are still read
        // once in the call that ends the wait.
        const auto isOver = [&] {
            for (const char* line : {"text_broadcast1", "text_broadcast2"}) {
                const std::string text = Text(std::string("BroadcastUI/com_broad/") + line);
                if (!text.empty() && std::ranges::count(seen, text) == 0) seen.push_back(text);
            }
            return !IsOpen("BroadcastUI");
        };
        WaitUntil(isOver, "the bar's end", 60);
        return seen;
    }
};

// Picks a skin, starts a game and looks at the pictures of the sprites on the board, rather than
// at a setting that merely names the skin.
TEST_F(SideScreens, TheChosenSkinDressesTheBoard) {
    Start();
    Tap("MainUI/btn_skin");
    Tap("SkinUI/list_skin/2/btn_number");
    Tap("SkinUI/btn_exit");
    Tap("MainUI/btn_play");
    // "game" is null until there is one, so the null test has to come before "ready" is read.
    WaitUntil([&] { return !State()["game"].IsNull() && State()["game"]["ready"].AsBool(); }, "the board");
    // A sprite may have no picture, hence the test before its name is asked for.
    const auto isIcing = [](const SpriteRenderer* sprite) {
        return sprite->graphic.picture && sprite->graphic.picture->Name().starts_with("skins/cake/icing");
    };
    const auto icings = std::ranges::count_if(
        Scene::Find(AppObjConst::GamePlayGoName)->GetComponentsInChildren<SpriteRenderer>(), isIcing);
    EXPECT_EQ(static_cast<size_t>(icings), State()["game"]["blocks"].Size());
    // Without this a board with no blocks and no icing would pass the line above as 0 == 0.
    EXPECT_GT(icings, 0);
}

// The stars are counted from 0: item 3 is the fourth star and leads to the feedback, item 4 is the
// fifth and leads to the store.
TEST_F(SideScreens, OnlyFiveStarsLeadToTheStore) {
    Start();
    Open("RateUsUI");
    Tap("RateUsUI/list_star/3");
    Tap("FeedBackUI/btn_feedback");
    Tap("FeedBackUI/btn_close");
    EXPECT_EQ(HostCalls("feedback").size(), 1u);

    Open("RateUsUI");
    Tap("RateUsUI/list_star/4");
    Tap("FullRateUI/btn_rateUs");
    // The second tap shows that the first left the screen open and the button live: each makes a
    // call of its own, so two are expected.
    Tap("FullRateUI/btn_rateUs");
    EXPECT_EQ(HostCalls("openAppInGooglePlay").size(), 2u);
    EXPECT_FALSE(IsOpen("RateUsUI") || IsOpen("FeedBackUI"));
}

// Gathers the three addresses by tapping through the screens, then fetches them, so that a link to
// a page that the server does not have fails here.
TEST_F(SideScreens, TheTermsTheStoreAndFeedbackArePagesOfTheGamesOwnServer) {
    Start();
    std::vector<std::string> opened;
    Device::UrlOpened().Add({this, [&opened](const std::string& url) { opened.push_back(url); }});
    // Steps the game until the transfer is done and hands back the response by value, since the
    // transfer itself ends with the lambda. The form is left out for plain pages and given only
    // for the feedback.
    const auto fetch = [this](const std::string& url, std::optional<std::string> form = {}) {
        const HttpTransfer transfer({.url = url, .form = std::move(form)});
        WaitUntil([&] { return transfer.IsDone(); }, url);
        return transfer.Response();
    };
    const std::string server = "http" + Deployment::Current().webSocketUrls.at(0).substr(2);

    Open("AwsinputEmailUI");
    Tap("AwsinputEmailUI/btn_tos");
    Open("FullRateUI");
    Tap("FullRateUI/btn_rateUs");
    Open("FeedBackUI");
    // The label ends with the bare address of the page, while the address opened by the button
    // below goes on with "?code=".
    EXPECT_THAT(Text("FeedBackUI/text_address"), testing::EndsWith(server + "/pages/feedback"));
    Tap("FeedBackUI/btn_feedback");
    // An ASSERT, because the fetches below index into the list. The order is that of the taps
    // above.
    ASSERT_THAT(opened, ElementsAre(server + "/pages/terms", server + "/pages/edition",
                                    testing::StartsWith(server + "/pages/feedback?code=")));
    EXPECT_EQ(HostCalls("openWebPage").at(0)[0], server + "/pages/terms");

    EXPECT_THAT(fetch(opened[0]).body, HasSubstr("play money"));
    EXPECT_THAT(fetch(opened[1]).body, HasSubstr("no store page"));
    // The form goes to the very address that was opened, its code included. The server's answer
    // and the file in the data folder together show that the message was taken and kept.
    EXPECT_EQ(fetch(opened[2], EncodeFormField("message", "More levels, please")).status, 200);
    EXPECT_THAT(ReadFile(DataDir() / "feedback.txt"), HasSubstr("More levels, please"));
}

// As on a desktop with no browser set up, where the opener starts and says that it failed, or is not there at all.
TEST_F(SideScreens, APageThatCannotBeOpenedIsToastedWithItsAddress) {
    Start();
    const std::string server = "http" + Deployment::Current().webSocketUrls.at(0).substr(2);
    // Waits for the toast, then checks that it is wholly on the screen. A rectangle equals its
    // intersection with the design area only when nothing sticks out: one that starts 10 left of
    // the edge would come back 10 narrower.
    const auto expectToast = [&](const std::string& address) {
        const std::string text = "Cannot open " + address;
        WaitForText(text, 60);
        for (const Inspection::Text& shown : Overlay::InspectAll().texts) {
            if (shown.text == text) {
                EXPECT_EQ(shown.rect.Intersection(kDesignRect), shown.rect) << text;
            }
        }
    };

    // The command "false" starts and exits at once with a failure; the name used further down
    // belongs to no program. Each toast carries its own address, so the first cannot satisfy the
    // second wait.
    Device::SetUrlOpener({"false"});
    Open("FullRateUI");
    Tap("FullRateUI/btn_rateUs");
    expectToast(server + "/pages/edition");

    Device::SetUrlOpener({"tarvexo-opener-that-is-not-installed"});
    Open("AwsinputEmailUI");
    Tap("AwsinputEmailUI/btn_tos");
    expectToast(server + "/pages/terms");
}

// Offline, the help button must copy the details and say so, and must not open a page that could
// not load. Online again, the feedback button opens it.
TEST_F(SideScreens, TheNetworkErrorsHelpSaysThatTheFeedbackPageNeedsTheServer) {
    Start();
    std::vector<std::string> opened;
    Device::UrlOpened().Add({this, [&opened](const std::string& url) { opened.push_back(url); }});
    Network(false);
    WaitFor("ReconnectUI");
    // The screen being open is not enough for a tap, so the button itself is awaited.
    WaitUntil([&] { return CanTap("ReconnectUI/com_btnStatus/btn_help"); }, "the help button");
    Tap("ReconnectUI/com_btnStatus/btn_help");
    WaitForText("Details copied: the page is offline", 5);
    EXPECT_THAT(HostCalls("feedback").at(0)[0].AsString(), HasSubstr("Network error"));
    EXPECT_THAT(Device::Clipboard(), HasSubstr("Network error"));
    // The host was asked for the feedback, yet no address was opened.
    EXPECT_THAT(opened, testing::IsEmpty());

    Network(true);
    WaitForClosed("ReconnectUI");
    Open("FeedBackUI");
    Tap("FeedBackUI/btn_feedback");
    // Exactly one also shows that the offline request was not made up for once the network came
    // back.
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_THAT(opened[0], HasSubstr("/pages/feedback?code="));
}

TEST_F(SideScreens, TheRankingBearsAnUnrankedPlayerMarkupInANameAndNoSeason) {
    Start();
    Open("RankUI");
    // Opened twice on purpose: the count below allows only one request for both.
    Open("RankUI");
    Wait(0.2);
    EXPECT_EQ(Sent("C2S_ranking_v2").size(), 1u);

    // The player's own "num" of 0 stands for no rank and must show as "-", under the name from
    // InfoModel and not the "other" sent here. Ada's tag must come out as plain letters instead of
    // changing the size of her name.
    Receive("S2C_ranking_v2", R"({"cur_season": {"personal_ranking": {"num": 0, "name": "other"},
        "ranking": [{"num": 4, "name": "[size=9]Ada", "score": 70}]}})");
    Wait(0.2);
    EXPECT_EQ(Text("RankUI/list_rank/0/text_list"), "4");
    EXPECT_EQ(Text("RankUI/list_rank/0/text_name"), "[size=9]Ada");
    EXPECT_EQ(Text("RankUI/com_myRank/text_list"), "-");
    EXPECT_EQ(Text("RankUI/com_myRank/text_name"), InfoModel::Instance().GetUserName());

    // With no season at all the earlier rows must go, rather than stay from the last answer.
    Receive("S2C_ranking_v2", "{}");
    EXPECT_FALSE(Shows("Ada"));
}

// Follows one row's picture through a late download, a repeated address, addresses that are not on
// the web, and a screen closed during the download.
TEST_F(SideScreens, AnAvatarComesOnlyFromTheWebAndOnlyToTheRowThatStillWantsIt) {
    const std::string png = EncodePng(Bitmap(4, 4, 0xFFFF0000));
    LoopbackServer web;
    for (const char* target : {"/ada.png", "/bob.png"}) web.Serve(target, png);
    Start();
    Deployment::Current().pictureUrls = {web.Url("http", "/")};
    WriteFileAtomic(DataDir() / "head.png", png);
    Open("RankUI");
    Wait(0.2);

    // The answers arrive in one frame, so that no download can end between them.
    const auto answer = [](std::initializer_list<std::string> icons) {
        for (const std::string& icon : icons) {
            // The icon is pasted between the quotes without escaping, so it must hold none itself.
            WSNetMgr::Instance().OnReceiveText(
                R"({"type": "S2C_ranking_v2", "data": {"cur_season": {"ranking": [{"num": 1, "icon": ")" + icon +
                "\"}]}}}");
        }
    };
    // The wait comes first, to give a download the time to end and to change the row if it is
    // going to.
    const auto showsDefaultHead = [this] {
        Wait(0.3);
        const auto head = Find<List>("RankUI", {"list_rank"})->ItemAt<Panel>(0)->GetChild<Loader>("gld_user");
        return head->Url() == CommonLoadMgr::Instance().LoadGamePlixUrl("icon_defaultHead");
    };
    // The first answer starts a download, the second takes the row's picture away before it can
    // end. The request was made, but its result must not reach the row.
    answer({web.Url("http", "/ada.png"), ""});
    EXPECT_TRUE(showsDefaultHead());
    EXPECT_EQ(web.Requests().size(), 1u);
    answer({web.Url("http", "/ada.png")});
    EXPECT_FALSE(showsDefaultHead());

    for (const std::string& foreign : {"file://" + (DataDir() / "head.png").string(), std::string("icons/diamond")}) {
        answer({foreign});
        EXPECT_TRUE(showsDefaultHead()) << foreign;
    }

    // The total of 2 is one for ada.png and one for bob.png: the second answer with ada.png asked
    // the server for nothing new, and neither did the foreign addresses. The single step lets the
    // download start before the screen closes under it.
    answer({web.Url("http", "/bob.png")});
    Program().Step();
    ModuleMgr::UICtrl<RankUICtrl>().CloseUI();
    Wait(0.3);
    EXPECT_EQ(web.Requests().size(), 2u);
}

TEST_F(SideScreens, AnnouncementsWaitForTheSwitchAndScrollByPriority) {
    Start();
    // Sent while the switch is off, so that all are waiting when it goes on. The empty text has
    // the highest priority, 9, and must still not appear; nor may the message without content that
    // follows.
    for (const auto& [text, priority] : {std::pair{"low", 1}, {"high", 3}, {"", 9}, {"first", 2}, {"second", 2}})
        Announce(text, priority);
    Receive("S2C_broadcast", "{}");
    EXPECT_FALSE(IsOpen("BroadcastUI"));

    CommonConst::SetOpenBroadcastFunc(true);
    // Priorities 3, 2, 2, 1: the higher goes first, and the two equal ones keep the order in which
    // they came.
    EXPECT_THAT(WatchTheBar(), ElementsAre("high", "first", "second", "low"));
    Announce("again");
    const auto closing = Find<Panel>("BroadcastUI", {"com_broad"})->GetTransition("tra_broadcastClose");
    // The next announcement has to fall into the closing animation, when the bar is still open but
    // takes no more lines.
    WaitUntil([&] { return closing->IsPlaying(); }, "the bar to fade");
    Announce("late");
    // The closing must be awaited first, or the wait for the open bar would be met by the one that
    // is still fading.
    WaitForClosed("BroadcastUI");
    WaitFor("BroadcastUI");
    EXPECT_THAT(WatchTheBar(), ElementsAre("late"));
}

// Needs no running game, as the rewording depends on its two arguments alone. The flag chooses
// between cash and diamonds.
TEST(Broadcast, OnlyACheckInWithANameIsReworded) {
    EXPECT_EQ(BroadcastModel::CheckInBroadCastTest("Check In/Ada", true), "Congratulations on Ada get $1 cash gift");
    EXPECT_EQ(BroadcastModel::CheckInBroadCastTest("Check In/Ada", false), "Congratulations on Ada get 18000 diamonds");
    // One has no slash and no name, the other a small "i": both must come back unchanged.
    for (const char* text : {"Check In", "Check in/Ada"})
        EXPECT_EQ(BroadcastModel::CheckInBroadCastTest(text, true), text);
}

TEST_F(SideScreens, TheHubLeadsToItsActivitiesAndStopsCountingAtTheEndOfTheCheckIn) {
    // Edited before Start, so that the game starts with a single link whose address is known here.
    tables.Edit("ShareConfig", [](Json& rows) {
        rows = Json::Parse(R"([{"id": 1, "jump": "Twitter", "androidLink": "https://example.org/news"}])");
    });
    Start();
    std::vector<std::string> pages;
    Device::UrlOpened().Add({this, [&](const std::string& url) { pages.push_back(url); }});
    // One row of the table for each day. With nothing checked in yet, all of them are left to
    // count.
    const int days = static_cast<int>(ShippedTable("CheckIn").Size());
    Open("ActivityUI");
    EXPECT_EQ(Text("ActivityUI/list_activity/0/text_downTime"), Format("In {0} Days", days));
    Tap("ActivityUI/list_activity/2/btn_letGo");
    EXPECT_THAT(pages, ElementsAre("https://example.org/news"));
    Tap("ActivityUI/list_activity/0/btn_letGo");
    Tap("CheckInUI/btn_close");
    Tap("ActivityUI/btn_close");

    // As many days checked in as there are rows, so the count is down to 0 and the button is dead.
    // The hub is opened anew to show it.
    InfoModel::Instance().EditBasic().daily_check_in = BasicDailyCheckIn{.day = days};
    Open("ActivityUI");
    EXPECT_EQ(Text("ActivityUI/list_activity/0/text_downTime"), "In 0 Days");
    EXPECT_FALSE(CanTap("ActivityUI/list_activity/0/btn_letGo"));
}

TEST_F(SideScreens, EachOfferWallButtonAsksTheHostForItsOwn) {
    Start();
    Open("OfferWallUI");
    // Each name is expected exactly once, so a button that makes another's call fails here.
    for (const auto& [button, call] : {std::pair{"1", "openFyber"}, {"2", "openTayjor"}, {"3", "openIronsource"}}) {
        Tap(std::string("OfferWallUI/btn_offerwall") + button);
        EXPECT_EQ(HostCalls(call).size(), 1u) << call;
    }
    Tap("OfferWallUI/btn_close");
    WaitForClosed("OfferWallUI");
}

TEST_F(SideScreens, EachSoundSwitchTakesEffectAtOnce) {
    Start();
    Tap("BasicInfoUI/com_Info/com_user/btn_lv");
    EXPECT_TRUE(Shows(InfoModel::Instance().invite().value().code));
    Tap("CareerUI/btn_sound");
    EXPECT_EQ(Stage::Instance().SoundVolume(), 0);
    EXPECT_FALSE(AudioMgr::Instance().IsOpenEffect());
    EXPECT_TRUE(AudioMgr::Instance().IsOpenBGM());

    // The reverse of the state above: music off and effects on. The two together show that neither
    // switch moves the other.
    Tap("CareerUI/btn_music");
    Tap("CareerUI/btn_sound");
    EXPECT_EQ(Stage::Instance().SoundVolume(), 1);
    EXPECT_TRUE(AudioMgr::Instance().IsOpenEffect());
    EXPECT_FALSE(AudioMgr::Instance().IsOpenBGM());
}

}  // namespace
}  // namespace tarvexo
