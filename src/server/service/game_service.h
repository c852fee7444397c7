// The game server without its network: frames in, messages out. Each request is one transaction, committed before any
// of its messages is handed back; a refused or failed request changes nothing. One thread at a time.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/app/protocol/records/session_records.h"
#include "server/service/request.h"
#include "server/service/router.h"

namespace tarvexo::server {

using SessionId = std::uint64_t;

struct Delivery {
    SessionId to;
    Envelope message;
};

class GameService {
public:
    static constexpr std::size_t kMaxRequestBytes = RecordLimits::kRequestBytes;

    GameService(Store& store, Settings settings, std::function<Timestamp()> clock,
                std::function<void(const std::string&)> onError);

    void Open(SessionId id, std::string origin, std::string peer = {});
    void Close(SessionId id);
    std::vector<SessionId> Sessions() const;
    bool IsLoggedIn(SessionId id) const;

    std::vector<Delivery> HandleText(SessionId from, std::string_view text);
    // Clients speak text only.
    std::vector<Delivery> HandleBinary(SessionId from) const;

    std::vector<Delivery> SetGiftSwitch(AccountId account, bool on);

    // The links that a newer login of their account has replaced, since last asked; each is logged out already and is
    // for the caller to close.
    std::vector<SessionId> TakeSuperseded() { return std::exchange(superseded_, {}); }

    Settings& CurrentSettings() { return settings_; }

private:
    std::vector<Delivery> Run(SessionId from, const Route& route, const Json& data);
    std::vector<Delivery> Address(std::vector<Outgoing> outgoing, std::optional<SessionId> sender) const;
    bool IsAddressCrowded(const Session& session) const;
    void SupersedeOldLinks(SessionId newest);

    Store& store_;
    Settings settings_;
    std::function<Timestamp()> clock_;
    std::function<void(const std::string&)> onError_;
    Router router_;
    Allowances allowances_;
    std::map<SessionId, Session> sessions_;
    std::vector<SessionId> superseded_;
};

}  // namespace tarvexo::server
