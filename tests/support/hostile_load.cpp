#include "support/hostile_load.h"

#include <algorithm>
#include <ctime>
#include <stdexcept>

#include "runtime/io/json.h"
#include "server/handlers/order.h"
#include "server/rules/catalogue.h"
#include "server/store/database.h"
#include "server/store/store.h"
#include "support/patience.h"

namespace tarvexo {
namespace {

using namespace std::chrono_literals;
using server::Account;
using server::Store;

constexpr const char* kHonest = "127.0.0.1";
constexpr int kOldOrders = 5'000;
constexpr int kCashRedeemsInFlight = 64;
constexpr int kGiftRedeemsInFlight = 64;
constexpr int kFeedbackPosters = 4;
constexpr std::size_t kFeedbackBytes = 1000;
constexpr auto kAttackRound = 100ms;
constexpr auto kHonestPause = 5ms;
constexpr auto kLook = 100ms;

void Require(bool holds, const std::string& what) {
    if (!holds) throw std::runtime_error("the load could not be set up: " + what);
}

std::string Address(int group, int host) {
    return "127.0." + std::to_string(group) + "." + std::to_string(host);
}

// An account whose record is as large as the bounds allow.
std::string HugeRecordAccount(server::LocalServer& server, const server::ServerLimits& limits) {
    Account account{.uid = std::string(32, 'b'), .inviteCode = "HUGE"};
    const std::size_t valueBytes = limits.recordBytes / limits.recordKeys - 16;
    server.WithStore([&](Store& store) {
        store.Save(account);
        store.Transaction([&] {
            for (std::size_t i = 0; i < limits.recordKeys; ++i) {
                store.SetRecordValue(account.id, "key" + std::to_string(i), Json(std::string(valueBytes, 'x')));
            }
        });
        Require(store.RecordBytes(account.id) <= limits.recordBytes, "the huge record is too large");
    });
    return account.uid;
}

// An account with a long history of orders, as a database written before they were bounded may hold, and a long
// order book, which lists some of them.
std::string OrderHistoryAccount(server::LocalServer& server, const std::filesystem::path& database) {
    constexpr std::size_t kBookRows = 256;
    Account account{.uid = std::string(32, 'd'), .inviteCode = "ORDERS"};
    server.WithStore([&](Store& store) { store.Save(account); });
    server::Database old(database);
    Json book = Json::Array{};
    old.Transaction([&] {
        for (int i = 0; i < kOldOrders; ++i) {
            old.Run(
                "INSERT INTO orders (account, createdAt, card, amount, cost, email, code, booked) "
                "VALUES (?, 0, 12, 1, 1, 'a@b.c', '', 0)",
                account.id);
            if (book.Size() < kBookRows && i % 2 == 0) {
                book.Push(Json::Object{{"iid", old.Value<int>("SELECT max(id) FROM orders")}, {"status", 3}});
            }
        }
    });
    server.WithStore([&](Store& store) { store.SetRecordValue(account.id, server::kOrderBookKey, book); });
    return account.uid;
}

std::string AccountWith(server::LocalServer& server, char fill, const std::string& code, double usd = 0) {
    Account account{.uid = std::string(32, fill), .inviteCode = code, .usd = usd};
    server.WithStore([&](Store& store) { store.Save(account); });
    return account.uid;
}

// Keeps sending `requests` in turn on `link` until `stop`, at most `depth` of them waiting for their replies, each
// known by its type; one without a type has no reply.
void Repeat(RawWebLink& link, const std::vector<std::pair<std::string, std::string>>& requests, std::size_t depth,
            const std::atomic<bool>& stop, std::atomic<int>& answered) {
    std::deque<std::string> waiting;
    for (std::size_t next = 0; !stop;) {
        while (waiting.size() < depth) {
            const auto& [reply, request] = requests[next++ % requests.size()];
            link.SendFrame(RawWebLink::kText, request);
            if (!reply.empty()) waiting.push_back(R"("type":")" + reply + '"');
        }
        const std::optional<std::string> frame = link.Receive(kLook);
        if (frame && frame->find(waiting.front()) != std::string::npos) {
            waiting.pop_front();
            ++answered;
        }
        if (link.HasEnded()) return;
    }
}

std::string FeedbackPost(const std::string& message) {
    const std::string body = "message=" + message;
    return "POST /pages/feedback HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/x-www-form-urlencoded\r\n"
           "Content-Length: " +
           std::to_string(body.size()) + "\r\n\r\n" + body;
}

}  // namespace

double Percentile(std::vector<double> values, int percent) {
    std::ranges::sort(values);
    return values.at((values.size() - 1) * static_cast<std::size_t>(percent) / 100);
}

HostileLoad::HostileLoad(const std::filesystem::path& database)
    : database_(database), server_({.databaseFile = database, .limits = {.loopbackIsOneAddress = false}}) {
    honest_ = std::make_unique<RawWebLink>(server_.Port(), kHonest);
    Require(honest_->Upgrade() && honest_->LogIn(), "the honest player");
}

HostileLoad::~HostileLoad() {
    Stop();
}

RawWebLink& HostileLoad::Open(std::deque<RawWebLink>& into, const std::string& from, int receiveBuffer) {
    RawWebLink& link = into.emplace_back(server_.Port(), from, receiveBuffer);
    Require(link.Upgrade(), "an upgrade from " + from);
    return link;
}

void HostileLoad::Start() {
    // Never logging in, as many as one address may have, from eight addresses; then part of a frame from four more.
    for (int host = 1; host <= 12; ++host) {
        for (std::size_t i = 0; i < limits_.linksBeforeLogin; ++i) {
            RawWebLink& link = Open(host <= 8 ? silent_ : holders_, Address(1, host));
            if (host > 8) {
                link.SendHeader(RawWebLink::kBinary, limits_.frameBytesBeforeLogin - 100);
                link.SendPayload(std::string(limits_.frameBytesBeforeLogin - 200, ' '));
            }
        }
    }
    // Logged in and sending most of a large frame, more than all links together may hold.
    const std::string half(2 << 20, ' ');
    for (int host = 1; host <= 5; ++host) {
        for (int i = 0; i < 8; ++i) {
            RawWebLink& link = Open(tricklers_, Address(2, host));
            Require(link.LogIn(), "a trickler");
            link.SendHeader(RawWebLink::kBinary, 4 << 20);
            link.SendPayload(half);
        }
    }
    // Logged in and reading nothing, while others broadcast from ten addresses.
    for (int i = 0; i < 8; ++i) Require(Open(stalled_, Address(3, 1 + i / 4), 4096).LogIn(), "a stalled link");
    for (int host = 1; host <= 10; ++host) Require(Open(speakers_, Address(4, host)).LogIn(), "a speaker");
    // Logging in again and again to a record as large as may be, on four links.
    huge_ = HugeRecordAccount(server_, limits_);
    server_.WithStore([&](Store& store) { hugeBytes_ = store.RecordBytes(store.FindByUid(huge_)->id); });
    for (int i = 0; i < 4; ++i) Require(Open(hugeRecords_, Address(5, 1)).LogIn(huge_), "a huge record");
    // One account on ever more links, each login closing its oldest.
    shared_ = AccountWith(server_, 'c', "SHARED");

    // One link that keeps 64 cash redeems in flight, each answered by a reply and a push.
    cashRedeemer_ = AccountWith(server_, 'e', "REDEEM", 1e9);
    RawWebLink& pipeliner = Open(pipelined_, Address(8, 3));
    Require(pipeliner.LogIn(cashRedeemer_), "the cash redeemer");

    // An account with thousands of orders and a full book, repeating the requests that match one with the other.
    orders_ = OrderHistoryAccount(server_, database_);
    RawWebLink& ordering = Open(costly_, Address(8, 1));
    Require(ordering.LogIn(orders_), "the account with orders");
    Json bookWrite;
    server_.WithStore([&](Store& store) {
        bookWrite[server::kOrderBookKey] = store.RecordValue(store.FindByUid(orders_)->id, server::kOrderBookKey);
    });
    // Logins and orders go out in binary frames, which this client cannot read, so a heartbeat ends each round.
    std::vector<std::pair<std::string, std::string>> orderRequests = {
        {"", R"({"type":"C2S_get_counter","data":{"name":"AWS_Big_Redeem_1","type":"daily"}})"},
        {"", R"({"type":"C2S_preferences","data":)" + bookWrite.Dump() + "}"},
        {"", R"({"type":"C2S_reg_login","data":{"crypt_info":{"uid":")" + orders_ + R"("},"relogin":true}})"},
        {"", R"({"type":"C2S_update_order_state","data":{"id_list":[{"state":"confirmed","id":1}]}})"},
        {"S2C_heartbeat", R"({"type":"C2S_heartbeat","data":{}})"},
    };
    // Redeems 64 deep on one link, paid for with diamonds that the client gives itself.
    RawWebLink& redeeming = Open(costly_, Address(8, 2));
    Require(redeeming.LogIn(), "the gift redeemer");
    redeeming.SendFrame(RawWebLink::kText, R"({"type":"C2S_update_credit","data":{"change":100000000}})");
    const std::string gift = std::to_string(server::GiftsOfCountry(server::kHomeCountry).at(0).gifts.at(0).id);
    std::vector<std::pair<std::string, std::string>> redeems = {
        {"S2C_redeem", R"({"type":"C2S_redeem","data":{"redeem_email":"a@b.c","id":)" + gift + "}}"}};

    threads_.emplace_back([this, &pipeliner] {
        const std::string redeem =
            R"({"type":"C2S_redeem_cash","data":{"amount":2.0,"USD":true,"redeem_email":"a@b.c","mobile":null}})";
        for (int i = 0; i < kCashRedeemsInFlight; ++i) pipeliner.SendFrame(RawWebLink::kText, redeem);
        while (!stop_) {
            const std::optional<std::string> frame = pipeliner.Receive(kLook);
            if (!frame || frame->find(R"("type":"S2C_redeem_cash")") == std::string::npos) continue;
            ++redeemed_;
            pipeliner.SendFrame(RawWebLink::kText, redeem);
        }
    });
    threads_.emplace_back(
        [this, &ordering, orderRequests] { Repeat(ordering, orderRequests, 1, stop_, ordersAnswered_); });
    threads_.emplace_back(
        [this, &redeeming, redeems] { Repeat(redeeming, redeems, kGiftRedeemsInFlight, stop_, redeemsAnswered_); });
    // Each link logs in again as soon as its last login is answered, as a client in a loop would.
    for (RawWebLink& link : hugeRecords_) {
        threads_.emplace_back([this, &link] {
            const std::string login = R"({"type":"C2S_reg_login","data":{"crypt_info":{"uid":")" + huge_ + R"("}}})";
            while (!stop_ && !link.HasEnded()) {
                link.SendFrame(RawWebLink::kText, login);
                // Only a reply that carries the record is as long; a refusal is short.
                const std::optional<std::string> reply = link.Receive(kHangPatience);
                if (reply) hugeLogins_ += reply->size() > hugeBytes_;
            }
        });
    }
    startedAt_ = std::time(nullptr);
    threads_.emplace_back([this] { Attack(); });
}

int HostileLoad::MinutesSpanned() const {
    constexpr std::int64_t kMinute = 60;
    return static_cast<int>(stoppedAt_ / kMinute - startedAt_ / kMinute + 1);
}

void HostileLoad::Attack() {
    const std::string broadcast =
        R"({"type":"C2S_broadcast","data":{"msg":{"def":")" + std::string(200, 'a') + R"("}}})";
    while (!stop_) {
        for (RawWebLink& link : silent_) link.SendFrame(RawWebLink::kPing, "");
        for (RawWebLink& link : tricklers_) link.SendPayload(" ");
        for (RawWebLink& link : speakers_) {
            link.SendFrame(RawWebLink::kText, broadcast);
            link.Receive(0ms);
        }
        RawWebLink& sharer = sharers_.emplace_back(server_.Port(), Address(6, 1));
        if (!sharer.Upgrade() || !sharer.LogIn(shared_)) {
            ++sharerRefusals_;
            sharers_.pop_back();
        }
        for (int host = 1; host <= kFeedbackPosters; ++host) {
            RawWebLink(server_.Port(), Address(7, host)).ExchangeHttp(FeedbackPost(std::string(kFeedbackBytes, 'f')));
        }
        std::this_thread::sleep_for(kAttackRound);
    }
}

void HostileLoad::Stop() {
    stop_ = true;
    for (std::thread& thread : threads_) thread.join();
    if (!threads_.empty()) stoppedAt_ = std::time(nullptr);
    threads_.clear();
}

std::optional<std::vector<double>> HostileLoad::PlayHonestly(std::chrono::milliseconds duration) {
    const std::pair<std::string, std::string> requests[] = {
        {"S2C_heartbeat", R"({"type":"C2S_heartbeat","data":{}})"},
        {"S2C_update_credit", R"({"type":"C2S_update_credit","data":{"change":5,"from":"Level_0_diamondValue"}})"},
        {"S2C_ranking_v2", R"({"type":"C2S_ranking_v2","data":{"name":"max_score","personal_only":false}})"},
    };
    std::vector<double> replyMs;
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; std::chrono::steady_clock::now() - start < duration; ++i) {
        const auto& [reply, request] = requests[i % std::size(requests)];
        const auto sentAt = std::chrono::steady_clock::now();
        honest_->SendFrame(RawWebLink::kText, request);
        // Broadcasts come in between.
        std::optional<std::string> frame;
        do {
            frame = honest_->Receive(kHangPatience);
        } while (frame && frame->find(R"("type":")" + reply + '"') == std::string::npos);
        if (!frame) return std::nullopt;
        replyMs.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - sentAt).count());
        std::this_thread::sleep_for(kHonestPause);
    }
    return replyMs;
}

std::size_t HostileLoad::HostileLinks() const {
    return silent_.size() + holders_.size() + tricklers_.size() + stalled_.size() + speakers_.size() +
           hugeRecords_.size() + pipelined_.size() + limits_.linksPerAccount + costly_.size();
}

}  // namespace tarvexo
