/*
 * Runs a GameService on a database file and plays the client's part by calling it directly. A
 * request is built as text, handled by the service, and the resulting deliveries are sorted into
 * one inbox per session, which the sender then empties. Ask, Block and ExpectRefused build on that
 * path and clear the inbox first, so that older messages are not taken for replies. The clock and
 * the fault handler are the fixture's own members, which lets a test move time and inspect faults.
 */
#include "server/service_fixture.h"

#include <algorithm>
#include <utility>

#include "server/store/database.h"
#include "support/time_zone.h"

namespace tarvexo::server {
namespace {

// ExpectRefused opens the same file over a second connection, so both places must use this name.
constexpr const char* kDatabase = "server.db";

// Tests rely on these numbers: an order for gift_conf_id 12 with amount 25 matches the row with
// ServerId 12 and reward 25.
constexpr const char* kTables = R"({
    "AppCommon": [{"id": 1, "staticValue": 200}, {"id": 3, "staticValue": [1, 1000]}],
    "CheckIn": [{"reward": 10}, {"reward": 20}, {"reward": 30}],
    "CheckInDaily": [{"rewardBlackList": 1}, {"rewardBlackList": 2}, {"rewardBlackList": 3}, {"rewardBlackList": 4}, {"rewardBlackList": 5}, {"rewardBlackList": 6},
                     {"rewardBlackList": 7}],
    "Redeem": [{"amount": 2}, {"amount": 5}],
    "PpCard": [{"id": 1, "reward": 50}, {"id": 2, "reward": 100}],
    "DailyMoney": [{"id": 1, "redeemMoney": 0.1}, {"id": 2, "redeemMoney": 0.35}],
    "AzCard": [{"ServerId": 11, "reward": 0.1}, {"ServerId": 12, "reward": 25}, {"ServerId": 13, "reward": 0.35},
               {"ServerId": 11, "reward": 0.1}]
})";

// Searches at any depth for a value still kept as serialised text. Empty arrays and objects hold
// none.
bool HoldsStoredText(const Json& value) {
    if (value.IsSerialised()) return true;
    if (value.IsArray()) return std::ranges::any_of(value.AsArray(), HoldsStoredText);
    if (value.IsObject()) {
        return std::ranges::any_of(value.AsObject(), [](const auto& member) { return HoldsStoredText(member.second); });
    }
    return false;
}

}  // namespace

Names NamesOf(const Messages& messages) {
    Names names;
    for (const Envelope& message : messages) {
        // Cuts the type after its first underscore and marks an error with "!":
        // S2C_push_gift_card_info becomes push_gift_card_info. Without an underscore, npos + 1
        // wraps to 0 and the whole type is kept.
        names.push_back(message.type.substr(message.type.find('_') + 1) + (message.err.empty() ? "" : "!"));
    }
    return names;
}

ServiceFixture::ServiceFixture() {
    // Set before the service starts, so that results do not depend on the machine's time zone.
    SetTimeZone("UTC");
    Restart();
}

void ServiceFixture::Restart(std::uint64_t seed) {
    // The service was built on the store, so it goes first. Both are gone before the file is
    // opened again, and the data in it carries over to the new pair.
    service.reset();
    store.reset();
    store = std::make_unique<Store>(folder / kDatabase, busyWait);
    service = OpenService(*store, seed);
}

// The callbacks capture the fixture, and the clock reads `now` at each call, so a test moves time
// by assigning it. The store passed in must outlive the service.
std::unique_ptr<GameService> ServiceFixture::OpenService(Store& on, std::uint64_t seed) {
    return std::make_unique<GameService>(
        on, Settings{.tables = Tables::FromBundle(Json::Parse(kTables)), .bundleVersion = "1", .seed = seed},
        [this] { return now; },
        [this](const std::string& what) {
            // A fault fails the test unless the test has said that it expects some; it is recorded
            // either way.
            if (!collectFaults) ADD_FAILURE() << what;
            faults.push_back(what);
        });
}

SessionId ServiceFixture::Connect(const std::string& peer) {
    ++lastSession_;
    // Without a given peer each connection gets its own, such as "peer 3"; passing the same one
    // twice makes two connections share it.
    service->Open(lastSession_, "http://here", peer.empty() ? "peer " + std::to_string(lastSession_) : peer);
    return lastSession_;
}

Player ServiceFixture::LogIn(const std::string& uid, bool relogin, const std::string& peer) {
    Player player{.session = Connect(peer)};
    Json request;
    // An empty uid is sent as null, and the uid in use is then read from the reply.
    request["crypt_info"]["uid"] = uid.empty() ? Json() : Json(uid);
    request["relogin"] = relogin;
    Messages messages = Send(player, "reg_login", request.Dump());
    player.login = messages.at(0).data;
    // Send has emptied the inbox, so the messages after the login reply are put back for the test
    // to read.
    inboxes_[player.session].assign(messages.begin() + 1, messages.end());
    player.uid = player.login["uid"].AsString();
    player.code = player.login["invite_code"].AsString();
    player.id = store->FindByUid(player.uid).value().id;
    return player;
}

// Writes the row past the service and its checks, with the amount as the cost too. The highest id
// is taken as the new one, so nothing else may insert in between.
int ServiceFixture::AddOrderDirectly(Database& database, const Player& player, double amount) {
    database.Run(
        "INSERT INTO orders (account, createdAt, card, amount, cost, email, code, booked) "
        "VALUES (?, ?, 12, ?, ?, 'a@b.c', '', 0)",
        player.id, now, amount, amount);
    return database.Value<int>("SELECT max(id) FROM orders");
}

Player ServiceFixture::Start(const std::string& uid) {
    Player player = LogIn(uid);
    // Block goes through Ask, which discards what the login left in the inbox, so the test's first
    // Send returns only newer messages.
    Block(player, "basic");
    return player;
}

Messages ServiceFixture::Send(SessionId session, const std::string& name, const std::string& json) {
    // The body is pasted in unparsed, so that broken JSON reaches the service as it is.
    return SendText(session, R"({"type":"C2S_)" + name + R"(","data":)" + json + "}");
}

Messages ServiceFixture::Send(const Player& player, const std::string& name, const std::string& json) {
    return Send(player.session, name, json);
}

Messages ServiceFixture::SendText(SessionId session, const std::string& text) {
    Deliver(service->HandleText(session, text));
    // Returns just this session's messages, including any left from before; those for other
    // sessions wait in their own inboxes.
    return Received(session);
}

Json ServiceFixture::Ask(const Player& player, const std::string& name, const std::string& json) {
    Received(player.session);
    // Messages ahead of the reply are skipped, but an error in one of them fails the test.
    for (const Envelope& message : Send(player, name, json)) {
        EXPECT_EQ(message.err, "") << name << ' ' << json;
        if (message.type == "S2C_" + name) return message.data;
    }
    ADD_FAILURE() << "no reply to " << name;
    return {};
}

Json ServiceFixture::Block(const Player& player, const std::string& name) {
    return Ask(player, "info", R"({"fields":[")" + name + R"("]})")[name];
}

void ServiceFixture::Deliver(std::vector<Delivery> deliveries) {
    for (Delivery& delivery : deliveries) {
        // As the client reads it: a part of a reply may be text that the server sends as it was stored.
        if (HoldsStoredText(delivery.message.data)) delivery.message.data = Json::Parse(delivery.message.data.Dump());
        inboxes_[delivery.to].push_back(std::move(delivery.message));
    }
}

Messages ServiceFixture::Received(SessionId session) {
    return std::exchange(inboxes_[session], {});
}

void ServiceFixture::ExpectRefused(SessionId session, const std::string& name, const std::string& json) {
    // The body is cut to 200 characters because some tests send very large ones.
    SCOPED_TRACE(name + " " + json.substr(0, 200));
    // Another connection's data version moves with every commit that changed something.
    Database observer(folder / kDatabase);
    // SQLite's data_version can be compared only within one connection, so both readings use the
    // same observer.
    const auto version = [&] { return observer.Value<int>("PRAGMA data_version"); };
    const int before = version();
    Received(session);
    const Messages messages = Send(session, name, json);
    // Protects the access to messages[0]. It leaves only this function; the calling test goes on.
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].err, "");
    EXPECT_EQ(version(), before);
}

}  // namespace tarvexo::server
