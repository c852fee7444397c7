// A change keeps its id and its fate: one that the server holds under its id is never sent again under another, a
// place that will never be sent is closed so that its stream's mark moves past it, and a cash-out's debit whose answer
// was lost is settled at the next login rather than reserved for good.
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <optional>

#include "runtime/io/files.h"
#include "support/holding_relay.h"
#include "support/outbox_journey.h"
#include "support/own_server.h"
#include "support/player.h"

namespace tarvexo {
namespace {

namespace fs = std::filesystem;

constexpr const char* kIdTaken = "Another change has this id";
constexpr int kCheckInDiamonds = 100;
// As many logins as a change is sent after before it is dropped.
constexpr int kMaxSends = 20;

// A server of the test's own in the player's folder, so that Player::Store reads it, reached through a relay that can
// hold or lose its messages.
struct RelayedServer {
    explicit RelayedServer(Player& player) : server(player.DataDir() / "server.db") {
        server.Start();
        relay.emplace(server.Port());
        player.serverUrl = relay->Url();
    }

    OwnServer server;
    std::optional<HoldingRelay> relay;
};

// The server applied a check-in's credit under its `check-in-<n>`, and a kill came before the removal reached the file,
// which holds the request in another encoding, as another version of the game may write it. The server knows the id
// with other content: it holds that very credit.
TEST(IdRoads, ACheckInThatTheServerHoldsUnderItsIdIsNeverPaidAgainUnderAnother) {
    Player player;
    player.startPopups = true;
    player.giftSwitch = false;
    player.tables.SetColumn("CheckIn", "reward", kCheckInDiamonds);
    player.Start();
    player.WaitFor("CheckInUI");
    const int before = player.Account().credit;
    const auto checkIn = [&]() -> std::optional<size_t> {
        const Json changes = OutboxOf(player)["changes"];
        for (size_t at = 0; at < changes.Size(); ++at) {
            if (changes[at]["id"].AsString().starts_with("check-in-")) return at;
        }
        return std::nullopt;
    };
    player.Tap("CheckInUI/com_bottomStatus/btn_get");
    player.WaitUntil([&] { return checkIn().has_value(); }, "the check-in's credit on the disk");
    player.AllowError(kCannotWrite);
    BlockWrites(player, true);
    player.Tap("CommonCongratulationUI/btn_get");
    player.WaitUntil([&] { return player.Account().credit == before + kCheckInDiamonds; }, "the credit applied",
                     kDeliveryPatience);
    player.Kill();
    BlockWrites(player, false);
    const fs::path file = player.DataDir() / kOutboxFile;
    Json outbox = Json::Parse(ReadFile(file));
    const std::optional<size_t> at = checkIn();
    ASSERT_TRUE(at) << "the removal did not reach the file";
    outbox["changes"][*at]["data"].AsObject().erase("conf_pos");
    WriteFileAtomic(file, outbox.Dump());

    player.AllowError(kIdTaken);
    player.startPopups = false;
    player.Start();
    WaitUntilDelivered(player);
    player.Restart();
    WaitUntilDelivered(player);
    EXPECT_EQ(player.Account().credit, before + kCheckInDiamonds) << "100 shown";
    EXPECT_EQ(player.Account().checkIns, 1);
    EXPECT_THAT(player.Log(), testing::HasSubstr(kIdTaken));
}

// A place that is dropped (here after too many logins without an answer) is closed, so the mark of its stream moves
// past it and the later places of that run need no row of their own. A backup restored after the server has forgotten
// its oldest rows then still counts the later claim as a repeat.
TEST(IdRoads, ADroppedPlaceIsClosedSoThatARestoredClaimBehindItIsARepeat) {
    constexpr int kStreams = 22;
    constexpr int kPlacesEach = 999;  // far more rows in all than an account keeps
    Player player;
    player.Start();
    const server::Account account = player.Account();
    player.GoHome();
    player.Open("CommonCongratulationUI");
    player.Tap("CommonCongratulationUI/btn_get");
    player.Network(false);
    player.Wait(3);
    ASSERT_EQ(ChangesIn(player), 1u);
    player.Kill();
    // The game's own change and the next place of its run; the first has been sent after many logins, and never
    // answered.
    const fs::path file = player.DataDir() / kOutboxFile;
    Json outbox = Json::Parse(ReadFile(file));
    Json dropped = outbox["changes"][0];
    dropped.AsObject().erase("reserved");
    dropped.AsObject().erase("awaits");
    const std::string id = dropped["id"].AsString();
    Json next = dropped;
    next["id"] = next["data"]["id"] =
        fmt::format("{}-{}", id.substr(0, id.rfind('-')), std::stoll(id.substr(id.rfind('-') + 1)) + 1);
    dropped["sends"] = kMaxSends;
    outbox["changes"] = Json::Array{dropped, next};
    const std::string backup = outbox.Dump();
    WriteFileAtomic(file, backup);
    player.Start();
    WaitUntilDelivered(player);
    ASSERT_EQ(player.Account().credit, account.credit + kSampleDiamonds) << "the later claim, once";
    player.Quit();

    // Many later runs, each with a place that never came, so that each of their places is a row of its own.
    server::Store& store = player.Store();
    store.Transaction([&] {
        for (int stream = 1; stream <= kStreams; ++stream) {
            for (int place = 2; place <= kPlacesEach + 1; ++place) {
                store.MarkApplied(account.id, fmt::format("{:032x}-{}", stream, place), "a run's change",
                                  kTestStartTime);
            }
        }
    });
    WriteFileAtomic(file, backup);
    player.Start();
    WaitUntilDelivered(player);
    EXPECT_EQ(player.Account().credit, account.credit + kSampleDiamonds) << "120 shown";
}

// A whole-balance cash-out whose answer never came: booked with its answer lost, never read by the server, or read
// on an older link only after the next login was answered. The debit reserved for it is paid or given back at the next
// login, and the balance is taken once exactly when the cash-out is booked.
TEST(IdRoads, AWholeBalanceDebitWhoseCashOutsAnswerWasLostIsSettledAtTheNextLogin) {
    constexpr const char* kEmail = "player@example.com";
    constexpr double kBalance = 21.35;
    enum class Road { AnswerLost, NeverRead, ReadLate };
    for (const Road road : {Road::AnswerLost, Road::NeverRead, Road::ReadLate}) {
        SCOPED_TRACE(road == Road::AnswerLost  ? "the answer lost"
                     : road == Road::NeverRead ? "never read"
                                               : "read on the old link after the next login");
        Player player;
        player.tables.SetConstant("NewModel", "isAmazonNewModelOpen", 1);
        player.tables.SetConstant("NewModel", "newModelNeedAccount", 20);
        player.tables.SetConstant("NewModel", "newModelTime", 3 * kSecondsPerDay);
        player.tables.SetConstant("NewModel", "newGiftCardProcessingTime", 1);
        RelayedServer served(player);
        HoldingRelay& relay = *served.relay;
        player.Start();
        player.Quit();
        served.server.Stop();
        const server::AccountId id = player.Account().id;
        player.Store().Edit(id, [&](server::Account& account) { account.cashCard = kBalance; });
        player.Store().SetRecordValue(id, "email", kEmail);
        player.Store().SetRecordValue(id, "isFirstToMain", false);
        served.server.Start();
        player.Start();

        player.Open("PaypalByTimerUI");
        player.Tap("PaypalByTimerUI/btn_enterInput");
        player.WaitForText(kEmail);
        const auto reservedDebits = [&] {
            size_t debits = 0;
            const Json outbox = OutboxOf(player);
            for (const Json& change : outbox["changes"].AsArray()) {
                debits += change["awaits"] == "cash-out";
            }
            return debits;
        };
        if (road == Road::AnswerLost) {
            relay.LoseAnswersFrom("C2S_redeem_spec_coin");
        } else {
            relay.Hold("C2S_redeem_spec_coin");
        }
        player.Tap("EmailDescUI/btn_cashOut");
        player.WaitUntil([&] { return reservedDebits() == 1; }, "the debit reserved");
        if (road == Road::AnswerLost) {
            player.WaitUntil([&] { return player.Account().cashCard == 0; }, "the booking");
        } else {
            player.WaitUntil([&] { return relay.HeldRequests() == 1; }, "the cash-out to leave");
        }
        if (road == Road::ReadLate) {
            relay.CutHeldClient();
            player.WaitUntil([&] { return reservedDebits() == 0; }, "the relogin to settle the debit",
                             kDeliveryPatience);
            relay.DeliverHeld();
            player.WaitUntil([&] { return player.Account().cashCard == 0; }, "the late booking");
            player.Restart();
        } else {
            player.Restart();
            player.WaitUntil([&] { return reservedDebits() == 0; }, "the login to settle the debit", kDeliveryPatience);
        }
        WaitUntilDelivered(player);
        player.Restart();
        WaitUntilDelivered(player);
        const bool isBooked = road != Road::NeverRead;
        EXPECT_EQ(player.Account().cashCard, isBooked ? 0 : kBalance);
        EXPECT_EQ(player.Store().Redeems(id, server::Redeem::kCashCard, server::Store::kRedeemsKept).size(),
                  isBooked ? 1u : 0u);
        if (road == Road::AnswerLost) {
            EXPECT_FALSE(player.Store().DueDebitOf(id)) << "the debit that it awaited came";
            player.WaitUntil([&] { return player.Record("firstRedeem") == true; }, "the cash-out marked made");
        }
        player.Quit();
    }
}

}  // namespace
}  // namespace tarvexo
