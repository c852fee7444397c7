// Which handler takes which client message. A handler is `void (Request&, const Data&)`, or `void (Request&)` for a
// message without fields; data that does not fit `Data` never reaches it.
#pragma once

#include <functional>
#include <map>
#include <string>

#include "game/app/protocol/records/ws_net_msg.h"
#include "server/service/request.h"

namespace tarvexo::server {

enum class Access { LoggedIn, Anyone };

struct Route {
    // The name of its reply, or of the message that reports a refusal when it has none.
    std::string replyName;
    Access access;
    std::function<void(Request&, const Json& data)> handle;
    // A ranking: it waits for the rankings before its transaction begins (Store::AwaitRankings), and writes nothing, so
    // its transaction only reads, and holds no other connection's write back.
    bool isRanking = false;
};

class Router {
public:
    static constexpr const char* kMalformed = "Malformed request";

    // For a message "C2S_x" that is answered with "S2C_x".
    template <class Handler>
    void Answer(const std::string& name, Handler handler, Access access = Access::LoggedIn) {
        routes_.emplace(name, Route{"S2C" + name.substr(name.find('_')), access, Decoding(handler)});
    }

    // For a message without a reply.
    template <class Handler>
    void Accept(const std::string& name, Handler handler, Access access = Access::LoggedIn) {
        routes_.emplace(name, Route{WSNetMsg::S2C_except, access, Decoding(handler)});
    }

    // Marks a message routed already as a ranking (Route::isRanking).
    void MarkRanking(const std::string& name) { routes_.at(name).isRanking = true; }

    // Null for an unknown name.
    const Route* Find(const std::string& name) const {
        const auto found = routes_.find(name);
        return found == routes_.end() ? nullptr : &found->second;
    }

private:
    static auto Decoding(void (*handler)(Request&)) {
        return [handler](Request& request, const Json&) { handler(request); };
    }

    template <class Data>
    static auto Decoding(void (*handler)(Request&, const Data&)) {
        return [handler](Request& request, const Json& json) {
            Require(json.IsObject(), kMalformed);
            Data data{};
            try {
                FromJson(json, data);
            } catch (const JsonError&) {
                throw Refusal(kMalformed);
            }
            handler(request, data);
        };
    }

    std::map<std::string, Route> routes_;
};

}  // namespace tarvexo::server
