// From starting the program to the start of the game, and everything that can get in the way.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "runtime/io/asset_paths.h"
#include "runtime/io/files.h"
#include "runtime/io/web_socket.h"
#include "server/local_server.h"
#include "server/store/store.h"
#include "support/child_process.h"
#include "support/loopback_server.h"
#include "support/own_address.h"
#include "support/own_server.h"
#include "support/player.h"
#include "support/test_certificate.h"

namespace tarvexo {
namespace {

using server::LoginPolicy;
using server::UpdateNotice;
using testing::HasSubstr;
using testing::Not;

// The part of a path before its first slash is the screen it belongs to, under the same name that
// IsOpen, WaitFor and Screens use.
const std::string kRetry = "ReconnectUI/com_btnStatus/btn_retry";
const std::string kHelp = "ReconnectUI/com_btnStatus/btn_help";
// This text appears in the log when the game begins a connect attempt, so counting it tells how
// many attempts were made.
const std::string kConnectLine = "[LoginCtrl]ConnectLogin";
const std::string kUpdate = "UpdataUI/com_buttomStatus/btn_update";
const std::string kLater = "UpdataUI/com_buttomStatus/btn_cancel";

// Looks again one character after each hit, so overlapping hits count too: "aa" is found twice in
// "aaa".
size_t CountIn(const std::string& log, const std::string& line) {
    size_t count = 0;
    for (size_t at = log.find(line); at != std::string::npos; at = log.find(line, at + 1)) ++count;
    return count;
}

// Launch comes back while the loading screen is still up, which is why that screen is checked
// before WaitForStart.
TEST(Startup, TheFirstStartMakesAnAccountAndTheSecondIsTheSamePlayer) {
    Player player;
    player.Launch();
    EXPECT_TRUE(player.IsOpen("LoadingUI"));
    EXPECT_TRUE(player.Shows("play money"));
    player.WaitForStart();
    // A player without an account has no uid to send and no cached configuration to name by its
    // hash, so both are null in the very first login.
    const Json first = player.Messages("C2S_reg_login").at(0)["data"];
    EXPECT_TRUE(first["crypt_info"]["uid"].IsNull());
    EXPECT_TRUE(first["conf_hash"].IsNull());
    EXPECT_EQ(first["relogin"], false);

    // No timed batch has left yet, so only the flush at quit can have saved these.
    player.Quit();
    EXPECT_EQ(player.Record("gameStartCount"), 1);
    EXPECT_EQ(player.Record("freeHintCount"), 3);
    EXPECT_EQ(player.Record("skins"), Json::Parse("[1]"));

    // The count is set to 1, away from the 3 of the new player's gift, so a gift given again at
    // the second start would show in the last check of this count.
    player.Arrange({{"freeHintCount", 1}});
    const std::string uid = player.Account().uid;
    EXPECT_EQ(player.Messages("C2S_reg_login").back()["data"]["crypt_info"]["uid"], uid);
    EXPECT_TRUE(player.Messages("S2C_reg_login").back()["data"]["conf"].IsNull()) << "the cached one was current";
    player.Quit();
    EXPECT_EQ(player.Store().Accounts().size(), 1u);
    EXPECT_EQ(player.Record("gameStartCount"), 2);
    EXPECT_EQ(player.Record("freeHintCount"), 1) << "the new player's gift is given once";
    EXPECT_THAT(player.Log(), Not(HasSubstr(uid)));
}

// Two starts on one date count up to 2. The restart a day later moves the date from 20260304 to
// 20260305, and the count is 1 again instead of 3. Each record is read after Quit, because the
// flush at quit saves it.
TEST(Startup, ANewDayStartsTheDaysCountAfresh) {
    Player player;
    player.Start();
    player.Restart();
    player.Quit();
    EXPECT_EQ(player.Record("date"), "20260304");
    EXPECT_EQ(player.Record("loginGameTodayTimes"), 2);

    player.Restart(kSecondsPerDay);
    player.Quit();
    EXPECT_EQ(player.Record("date"), "20260305");
    EXPECT_EQ(player.Record("loginGameTodayTimes"), 1);
}

TEST(Startup, ProgressMadeWithoutANetworkIsSavedAfterTheRelogin) {
    Player player;
    player.Start();
    // The link goes before a timed batch has left, so the start counted in this run exists only in
    // the game until it is online again. The null record below proves that nothing had reached the
    // store.
    player.Network(false);
    player.WaitFor("ReconnectUI");
    player.Wait(12);
    EXPECT_TRUE(player.CanTap(kRetry));
    EXPECT_TRUE(player.Record("gameStartCount").IsNull());

    player.Network(true);
    player.WaitForClosed("ReconnectUI");
    // The relogin flag marks a login that continues a running game; such a login must not bring
    // the loading screen back.
    EXPECT_EQ(player.Messages("C2S_reg_login").back()["data"]["relogin"], true);
    EXPECT_FALSE(player.IsOpen("LoadingUI"));
    // The program keeps running here, so the record must come from a timed batch and not from the
    // flush at quit.
    player.Wait(5.5);
    EXPECT_EQ(player.Record("gameStartCount"), 1);
}

TEST(Startup, TheProgramRefusesBadOptionsAndAFolderInUse) {
    Player player;
    // This game keeps running through the whole test: it is what holds the data folder that the
    // last case asks for.
    player.Start();
    const TempFolder logs;
    // Runs the program to its end and checks exit code and output. The log is removed first so
    // that text from the case before cannot satisfy this one, and exactly one newline means that
    // the refusal is a single line. Bad options end with 2, a folder in use with 1.
    const auto expectRefusal = [&](const std::vector<std::string>& arguments, int exitCode, const std::string& text) {
        std::filesystem::remove(logs / "log");
        EXPECT_EQ(ChildProcess("tarvexo", arguments, logs / "log").Finish(), exitCode) << text;
        const std::string said = ReadFile(logs / "log");
        EXPECT_THAT(said, HasSubstr(text));
        EXPECT_EQ(std::ranges::count(said, '\n'), 1) << said;
    };
    expectRefusal({"--colour"}, 2, "--colour");
    expectRefusal({"--gift-switch", "maybe"}, 2, "maybe");
    expectRefusal({"--server", "ws://game.example"}, 2, "wss://");
    expectRefusal({"--data-dir", player.DataDir()}, 1, "already running");
}

// A server of the test's own, which can be stopped and told how to answer logins.
class SeparateServer : public testing::Test {
protected:
    // The policy goes into the options before the start, and the URL is read after it. A call
    // without an argument puts the default policy back, so a test that stops the server and wants
    // the same answers again has to pass its policy again.
    void Serve(const LoginPolicy& login = {}) {
        options.login = login;
        server.Start();
        player.serverUrl = server.Url();
    }

    // The order of these members matters: the server's database lies in the folder, and options
    // refers into the server. They are destroyed in reverse, so the player goes first, then the
    // server, and the folder last.
    TempFolder folder;
    OwnServer server{folder / "server.db"};
    server::ServerOptions& options = server.options;
    Player player;
};

TEST_F(SeparateServer, ADroppedLinkLogsInAgainByItself) {
    Serve();
    player.Start();
    server->DropConnections();
    // The first reply belongs to the normal start, so the second one is the login made after the
    // drop.
    player.WaitUntil([&] { return player.Messages("S2C_reg_login").size() == 2; }, "the relogin");
    player.WaitForClosed("ReconnectUI");
    // With the earlier traffic forgotten, the 7 s that follow hold one heartbeat reply. A
    // heartbeat still running for the dropped link beside the new one would add to that count.
    player.ForgetTraffic();
    player.Wait(7);
    EXPECT_EQ(player.Messages("S2C_heartbeat").size(), 1u);
}

TEST_F(SeparateServer, RetryWorksOnceTheServerIsBack) {
    options.addresses = {OwnLoopbackAddress()};
    Serve();
    // Starting and stopping the server leaves the player with a well-formed URL at which nobody
    // answers.
    server.Stop();
    player.Launch();
    player.WaitFor("ReconnectUI");
    EXPECT_FALSE(player.CanTap(kRetry));
    player.Tap(kHelp);
    EXPECT_THAT(player.HostCalls("feedback").at(0).Dump(), HasSubstr("GameSence Shown: False"));
    // The first Retry is made while the server is still away: it brings up the waiting screen but
    // cannot succeed. The second, after Serve, has to get through and close both screens.
    player.Tap(kRetry);
    player.WaitFor("GameLoadingUI");

    Serve();
    player.Tap(kRetry);
    player.WaitForStart();
    EXPECT_FALSE(player.IsOpen("ReconnectUI"));
    EXPECT_FALSE(player.IsOpen("GameLoadingUI"));
}

// A connect that fails shows only in the state: the game makes that one attempt, the dialog comes up 8 s after it
// began, and the game waits there for Retry, also once the server is back.
TEST_F(SeparateServer, AConnectThatFailsIsMadeOnceAndTheDialogComesEightSecondsAfterIt) {
    options.addresses = {OwnLoopbackAddress()};
    Serve();
    server.Stop();
    player.Launch();
    // The two waits enclose the 8 s: no dialog after 7 s, and the dialog within the 2 s after
    // that.
    player.Wait(7);
    EXPECT_FALSE(player.IsOpen("ReconnectUI"));
    player.WaitFor("ReconnectUI", 2);

    EXPECT_THAT(player.Log(), HasSubstr("Cannot connect to " + player.serverUrl));
    EXPECT_THAT(player.Log(), HasSubstr(": Connection refused\n"));

    Serve();
    // For 30 s the server could be reached, yet no login arrives and the log still holds one
    // attempt. Only the tap below starts another.
    player.Wait(30);
    EXPECT_TRUE(player.Messages("C2S_reg_login").empty());
    EXPECT_EQ(CountIn(player.Log(), kConnectLine), 1u);
    player.Tap(kRetry);
    player.WaitForStart();
}

// Retry and Help come once the dialog's status has kept still for 5 s, however long the dialog has been open.
TEST_F(SeparateServer, RetryAndHelpComeFiveSecondsAfterTheLastChangeOfStatus) {
    options.addresses = {OwnLoopbackAddress()};
    Serve();
    player.Start();
    player.Network(false);
    player.WaitFor("ReconnectUI");
    server.Stop();
    // These 3 s with the dialog open must not count towards the 5 s. The status changes when the
    // network returns while the server is gone; 4 s later the dialog has been open for at least 7
    // s, but both buttons are still off. Retry has to come within the next 1.5 s, so by 5.5 s
    // after the change.
    player.Wait(3);
    player.Network(true);
    player.WaitForText("Status :Exception");
    player.Wait(4);
    EXPECT_FALSE(player.CanTap(kRetry));
    EXPECT_FALSE(player.CanTap(kHelp));
    player.WaitUntil([&] { return player.CanTap(kRetry); }, "the retry button", 1.5);
    EXPECT_TRUE(player.CanTap(kHelp));
}

// On the board the dialog stays away until the attempt has not connected for 8 s, on the game's clock from the
// attempt's start; the attempts that follow it do not put it off.
TEST_F(SeparateServer, TheReconnectDialogComesUpInTimeWhileTheServerStaysAway) {
    constexpr double kSlowConnect = 8;
    constexpr double kMargin = 0.5;  // far more than the step at which WaitUntil looks
    options.addresses = {OwnLoopbackAddress()};
    Serve();
    player.Start();
    player.StartGame();
    // The log already holds the attempt of the normal start, so the clock begins at the first
    // attempt beyond this count. The dialog must then be absent at 7.5 s and open by 8.5 s.
    const size_t attemptsBefore = CountIn(player.Log(), kConnectLine);
    server.Stop();
    player.WaitUntil([&] { return CountIn(player.Log(), kConnectLine) > attemptsBefore; }, "the first attempt");
    player.Wait(kSlowConnect - kMargin);
    EXPECT_FALSE(player.IsOpen("ReconnectUI"));
    player.WaitFor("ReconnectUI", 2 * kMargin);
}

TEST_F(SeparateServer, ACertificateMustBeTrusted) {
    const TestCertificate certificate;
    options.certificateFile = certificate.CertificateFile();
    options.keyFile = certificate.KeyFile();
    Serve();
    ASSERT_TRUE(player.serverUrl.starts_with("wss://"));
    player.Launch();
    player.WaitFor("ReconnectUI");
    EXPECT_TRUE(player.Messages("C2S_reg_login").empty());
    // The dialog is the same as for a server that is away; the log tells them apart.
    EXPECT_THAT(player.Log(), HasSubstr(std::string(WebSocket::kUntrustedCertificate) + ": self-signed certificate"));

    // The same certificate, now named as an authority to trust, has to let the restarted game in.
    player.moreArguments = {"--ca-file", certificate.CertificateFile()};
    player.Restart();
}

TEST_F(SeparateServer, ALoginWaitCountsDownAndIgnoresRetry) {
    LoginPolicy login;
    // The wait is shown in whole seconds, rounded up: 7.3 s begins as "8s", and the last stretch
    // reads "1s".
    login.waitSeconds = 7.3;
    Serve(login);
    player.Launch();
    player.WaitForText("Please wait 8s...");
    player.Tap(kRetry);
    player.WaitForText("Please wait 1s...");
    // The tap during the countdown must not have sent a login of its own; the game then gets in
    // without another tap.
    EXPECT_EQ(player.Messages("C2S_reg_login").size(), 1u);
    player.WaitForStart();
    EXPECT_FALSE(player.IsOpen("ReconnectUI"));
}

TEST_F(SeparateServer, AnOptionalUpdateWaitsForLaterAndIsNotOfferedOnARelogin) {
    LoginPolicy login;
    login.update = UpdateNotice::Optional;
    Serve(login);
    player.Launch();
    player.WaitFor("UpdataUI");
    // However long the dialog is left alone, the start stays held, and no reconnect dialog joins
    // the two screens.
    player.Wait(15);
    EXPECT_THAT(player.Screens(), testing::ElementsAre("LoadingUI", "UpdataUI"));
    player.Tap(kLater);
    player.WaitForStart();

    // The server's policy still names the optional update when the game logs in again, but the
    // dialog must not interrupt a running game.
    server->DropConnections();
    player.WaitUntil([&] { return player.Messages("S2C_reg_login").size() == 2; }, "the relogin");
    player.WaitForClosed("ReconnectUI");
    EXPECT_FALSE(player.IsOpen("UpdataUI"));
}

TEST_F(SeparateServer, ALinkLostBehindTheUpdateDialogCanStillBeRetried) {
    options.addresses = {OwnLoopbackAddress()};
    LoginPolicy login;
    login.update = UpdateNotice::Optional;
    Serve(login);
    player.Launch();
    player.WaitFor("UpdataUI");
    server.Stop();
    // The link is lost while the update dialog is open, and there is time for a reconnect dialog
    // to come up behind it. Retry must be usable once Later has closed the update dialog.
    player.Wait(15);
    player.Tap(kLater);
    player.WaitUntil([&] { return player.CanTap(kRetry); }, "the retry button");

    Serve(login);
    player.Tap(kRetry);
    player.WaitForStart();
}

TEST_F(SeparateServer, AForcedUpdateHasNoWayPast) {
    LoginPolicy login;
    login.update = UpdateNotice::Forced;
    Serve(login);
    player.Launch();
    player.Tap(kUpdate);
    // The version that the server named has to reach the host with the request to update.
    EXPECT_THAT(player.HostCalls("updateApp").at(0).Dump(), HasSubstr(login.updateVersion));
    player.Wait(15);
    // Asking for the update does not close the dialog, and Later is never on offer, so the list of
    // screens stays as it was.
    EXPECT_FALSE(player.CanTap(kLater));
    EXPECT_THAT(player.Screens(), testing::ElementsAre("LoadingUI", "UpdataUI"));
}

TEST_F(SeparateServer, ARefusedLoginDoesNotStartTheGame) {
    // The second is the update's own error text, without an update to show.
    for (const char* refusal : {"MAINTENANCE", "MUST UPDATE"}) {
        SCOPED_TRACE(refusal);
        LoginPolicy login;
        login.refusal = refusal;
        Serve(login);
        player.AllowError(std::string("Login Failed: ") + refusal);
        player.Launch();
        // One player goes through both rounds, so a C2S_info from the first round's successful
        // start would otherwise still be there to fail the check in the second.
        player.ForgetTraffic();
        player.WaitFor("ReconnectUI");
        EXPECT_TRUE(player.Messages("C2S_info").empty());

        // The running server changes its answer, so the same game gets in on Retry without a new
        // launch.
        server->SetLoginPolicy({});
        player.Tap(kRetry);
        player.WaitForStart();
        player.Quit();
    }
}

// The server names a table bundle that the game does not have, on a web server that the test controls.
class NewBundle : public SeparateServer {
protected:
    // Only names the address in the login reply. Whether anything is found there depends on the
    // test having called web.Serve for the same path; otherwise the answer is a 404.
    void Offer(const std::string& path) {
        LoginPolicy login;
        login.bundleUrl = web.Url("http", path);
        Serve(login);
    }

    // Valid tables under a name the game does not have yet: the built-in bundle serves as the new
    // one, so its content is sure to be accepted.
    static std::string BuiltInBundle() { return ReadFile(BuiltAssetDir() / "Data/Config/20210416144724.txt"); }
    std::filesystem::path Stored(const std::string& name) { return player.DataDir() / "Data/Config" / name; }

    LoopbackServer web;
};

TEST_F(NewBundle, IsDownloadedOnceAndKept) {
    web.Serve("/tables/2.json", BuiltInBundle());
    Offer("/tables/2.json");
    player.Start();
    EXPECT_EQ(ReadFile(Stored("2.bytes")), BuiltInBundle());
    EXPECT_THAT(player.Log(), HasSubstr("ConfigServerVersion: 2\n"));
    player.Restart();
    // Still the one request of the first start: the second start used the stored copy.
    EXPECT_EQ(web.Requests().size(), 1u);
}

TEST_F(NewBundle, ThatFailsTwiceIsFetchedLaterForTheNextStart) {
    // Nothing is served at this path yet, so both tries during the start get a 404, and the game
    // has to start all the same.
    Offer("/tables/2.json");
    player.AllowError("HTTP status 404");
    player.Start();
    EXPECT_EQ(web.Requests().size(), 2u);
    EXPECT_FALSE(exists(Stored("2.bytes")));

    web.Serve("/tables/2.json", BuiltInBundle());
    // The later fetch happens while the game runs, and it must do so without a reconnect dialog.
    player.Wait(11);
    EXPECT_TRUE(exists(Stored("2.bytes")));
    EXPECT_FALSE(player.IsOpen("ReconnectUI"));
}

TEST_F(NewBundle, ThatIsJunkIsNeverStored) {
    web.Serve("/tables/2.json", "<html>Please log in to the hotel's network</html>");
    Offer("/tables/2.json");
    player.Start();
    player.Wait(11);
    // Two tries during the start and one later. Each download succeeds as a transfer, so it is the
    // content that keeps the bundle from being stored.
    EXPECT_EQ(web.Requests().size(), 3u);
    EXPECT_FALSE(exists(Stored("2.bytes")));
    player.Restart();
}

// By the naming rule this URL would be stored as OperationConfig.bytes, over the configuration
// that the game caches there. The name is turned down before any request, and the file keeps its
// other content.
TEST_F(NewBundle, CannotTakeTheNameOfTheCachedConfiguration) {
    web.Serve("/tables/OperationConfig.json", BuiltInBundle());
    Offer("/tables/OperationConfig.json");
    player.Start();
    EXPECT_TRUE(web.Requests().empty());
    EXPECT_NE(ReadFile(Stored("OperationConfig.bytes")), BuiltInBundle());
}

}  // namespace
}  // namespace tarvexo
