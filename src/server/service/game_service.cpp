#include "server/service/game_service.h"

#include <algorithm>
#include <utility>

#include "game/app/protocol/records/answer_records.h"
#include "game/app/protocol/records/login_records.h"
#include "game/app/protocol/records/money_records.h"
#include "server/handlers/balance.h"
#include "server/handlers/handlers.h"
#include "server/handlers/info.h"

namespace tarvexo::server {
namespace {

// How long a login from an address that has its fill of logged-in links is told to wait before it tries again.
constexpr double kCrowdedAddressWaitSeconds = 60;

constexpr const char* kServerError = Answer::kServerError;
// The envelope, the data and its members.
constexpr std::size_t kEnvelopeDepth = 2;
constexpr char kDelete = 0x7F;

std::vector<Delivery> Refuse(SessionId to, const std::string& name, const std::string& err, const Json& data = {}) {
    return {{to, {name, err, data}}};
}

// An id is a short word of visible ASCII; anything else in its place is not echoed, so that an error answer costs
// little whatever the request carried.
bool HasFormOfId(const Json& id) {
    if (!id.IsString()) return false;
    const std::string& text = id.AsString();
    return !text.empty() && text.size() <= Answer::kMaxIdBytes &&
           std::ranges::all_of(text, [](char c) { return c > ' ' && c < kDelete; });
}

// The data of an error answer to a request that names an id (a balance change's), which names it too, and says when
// the error is not the request's own fault, so that the client sends the same request again.
Json ErrorData(Json data, const Json& id, bool isForNow) {
    if (!HasFormOfId(id)) return data;
    data["id"] = id;
    if (isForNow) data[Answer::kRetryKey] = true;
    return data;
}

// The id that a request's error answer names: a balance change's, or a record batch's (RecordBatch).
const Json& IdOf(const std::string& name, const Json& data) {
    if (name == WSNetMsg::C2S_preferences) return data[RecordBatch::kMember]["id"];
    return data["id"];
}

// A record batch that does not name itself (of an earlier version) has no answer, and its refusals go as they always
// did.
std::string ReplyNameOf(const Route& route, const std::string& name, const Json& data) {
    if (name == WSNetMsg::C2S_preferences && !data.Contains(RecordBatch::kMember)) return WSNetMsg::S2C_except;
    return route.replyName;
}

bool IsAddressee(const Outgoing& outgoing, const Session& session, bool isSender) {
    if (outgoing.to == Outgoing::To::Everyone) return session.account != 0;
    if (session.account != outgoing.player) return false;
    return session.started || (isSender && outgoing.message.type != WSNetMsg::S2C_info);
}

}  // namespace

GameService::GameService(Store& store, Settings settings, std::function<Timestamp()> clock,
                         std::function<void(const std::string&)> onError)
    : store_(store),
      settings_(std::move(settings)),
      clock_(std::move(clock)),
      onError_(std::move(onError)),
      allowances_(settings_.limits.perAddress) {
    AddLoginHandlers(router_);
    AddInfoHandlers(router_);
    AddSessionHandlers(router_);
    AddBalanceHandlers(router_);
    AddRedeemHandlers(router_);
    AddCashCardHandlers(router_);
    AddOrderHandlers(router_);
    AddInviteHandlers(router_);
    AddCommunityHandlers(router_);
    AddCheckInHandlers(router_);
    AddRaffleHandlers(router_);
    AddUnofferedHandlers(router_);
}

void GameService::Open(SessionId id, std::string origin, std::string peer) {
    sessions_[id] = {.origin = std::move(origin), .peer = std::move(peer)};
}

void GameService::Close(SessionId id) {
    sessions_.erase(id);
}

std::vector<SessionId> GameService::Sessions() const {
    std::vector<SessionId> ids;
    for (const auto& [id, session] : sessions_) ids.push_back(id);
    return ids;
}

bool GameService::IsLoggedIn(SessionId id) const {
    const auto session = sessions_.find(id);
    return session != sessions_.end() && session->second.account != 0;
}

std::vector<Delivery> GameService::HandleText(SessionId from, std::string_view text) {
    if (text.size() > kMaxRequestBytes) return Refuse(from, WSNetMsg::S2C_except, "Request too large");
    // Built to the data's members, which each route builds as far as its handler reads (Route). Only an object can be
    // an envelope, so nothing else is read.
    Json envelope = [&] {
        const std::size_t start = text.find_first_not_of(" \t\r\n");
        if (start == std::string_view::npos || text[start] != '{') return Json();
        try {
            return Json::ParseShallow(text, kEnvelopeDepth);
        } catch (const JsonError&) {
            return Json();
        }
    }();
    if (!std::as_const(envelope)["type"].IsString()) {
        return Refuse(from, WSNetMsg::S2C_except, Router::kMalformed,
                      ErrorData({}, std::as_const(envelope)["data"]["id"], false));
    }
    const std::string name = envelope["type"].AsString();
    Json data = std::move(envelope["data"]);
    const Route* route = router_.Find(name);
    if (route) route->read(data);
    const Json& id = IdOf(name, data);
    if (!route) return Refuse(from, WSNetMsg::S2C_except, "Unknown request", ErrorData({}, id, false));
    const std::string replyName = ReplyNameOf(*route, name, data);

    if (name == WSNetMsg::C2S_reg_login && IsAddressCrowded(sessions_.at(from))) {
        return Refuse(from, replyName, LoginError::kMustDelay,
                      ErrorData(Json::Object{{"must_delay", kCrowdedAddressWaitSeconds}}, id, true));
    }
    const auto serverError = [&](const std::string& what) {
        onError_(name + ": " + what);
        return Refuse(from, replyName, kServerError, ErrorData({}, id, true));
    };
    try {
        return Run(from, *route, data);
    } catch (const Refusal& refusal) {
        Json answer = ErrorData(refusal.data, id, refusal.isForNow);
        try {
            // Noted only now that the request's own work has been rolled back. Unnoted, the refusal would not hold.
            if (refusal.change) {
                store_.MarkRefused(sessions_.at(from).account, *refusal.change, refusal.what(), clock_(),
                                   refusal.floor);
            }
            // Read as they stand after the rollback; an answer to be sent again carries none.
            if (!refusal.isForNow && data.Contains(Answer::kMarksKey) && IsBalanceChange(name)) {
                Request request(store_, settings_, allowances_, sessions_.at(from), route->replyName, clock_());
                request.player.id = request.session.account;
                answer[Answer::kMarksKey] = MarkStatesOf(request, data);
                for (const std::string& fault : request.faults) onError_(route->replyName + ": " + fault);
            }
        } catch (const std::exception& error) {
            return serverError(error.what());
        }
        return Refuse(from, replyName, refusal.what(), std::move(answer));
    } catch (const std::exception& error) {
        return serverError(error.what());
    }
}

std::vector<Delivery> GameService::HandleBinary(SessionId from) const {
    return Refuse(from, WSNetMsg::S2C_except, Router::kMalformed);
}

std::vector<Delivery> GameService::SetGiftSwitch(AccountId account, bool on) {
    store_.Edit(account, [on](Account& player) { player.giftSwitch = on; });
    Request request(store_, settings_, allowances_, {}, {}, clock_());
    PushStanding(request, store_.GetAccount(account));
    std::vector<Delivery> deliveries = Address(std::move(request.outgoing), std::nullopt);
    for (const Delivery& delivery : deliveries) sessions_.at(delivery.to).toldGiftSwitch = on;
    return deliveries;
}

std::vector<Delivery> GameService::Run(SessionId from, const Route& route, const Json& data) {
    Session& session = sessions_.at(from);
    if (session.account == 0 && route.access != Access::Anyone) throw Refusal::ForNow(Answer::kNotLoggedIn);

    if (route.isRanking) store_.AwaitRankings();
    Request request(store_, settings_, allowances_, session, route.replyName, clock_());
    const auto work = [&] {
        if (session.account != 0) request.player = store_.GetAccount(session.account);
        const Account before = request.player;
        route.handle(request, data);
        if (request.player != before) store_.Save(request.player, before);
    };
    route.isRanking ? store_.Snapshot(work) : store_.Transaction(work);
    for (const std::string& fault : request.faults) onError_(route.replyName + ": " + fault);
    const AccountId before = session.account;
    session = std::move(request.session);
    if (session.account != 0 && session.account != before) SupersedeOldLinks(from);
    return Address(std::move(request.outgoing), from);
}

// An address's logged-in links: a login on a link that has logged in already takes no further place.
bool GameService::IsAddressCrowded(const Session& session) const {
    if (!settings_.limits.perAddress || session.account != 0) return false;
    const auto sameAddress = [&](const auto& entry) {
        return entry.second.account != 0 && entry.second.peer == session.peer;
    };
    return static_cast<std::size_t>(std::ranges::count_if(sessions_, sameAddress)) >= settings_.limits.linksPerAddress;
}

void GameService::SupersedeOldLinks(SessionId newest) {
    const AccountId account = sessions_.at(newest).account;
    std::vector<SessionId> links;  // oldest first, as ids only grow
    for (const auto& [id, session] : sessions_) {
        if (session.account == account) links.push_back(id);
    }
    const std::size_t kept = std::max<std::size_t>(settings_.limits.linksPerAccount, 1);
    for (std::size_t i = 0; i + kept < links.size(); ++i) {
        // Logged out at once, so that nothing more reaches it or counts it while it closes.
        sessions_.at(links[i]).account = 0;
        superseded_.push_back(links[i]);
    }
}

std::vector<Delivery> GameService::Address(std::vector<Outgoing> outgoing, std::optional<SessionId> sender) const {
    std::vector<Delivery> deliveries;
    for (Outgoing& item : outgoing) {
        if (item.to == Outgoing::To::Sender) {
            deliveries.push_back({sender.value(), std::move(item.message)});
            continue;
        }
        for (const auto& [id, session] : sessions_) {
            if (IsAddressee(item, session, id == sender)) deliveries.push_back({id, item.message});
        }
    }
    return deliveries;
}

}  // namespace tarvexo::server
