// Which handler takes which client message. A handler is `void (Request&, const Data&)`, or `void (Request&)` for a
// message without fields; data that does not fit `Data` never reaches it. A handler of `const Json&` gets the data as
// it was read, an object, so that it can refuse what is too long before it builds a record of it (Decode).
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

    // The record of a request's data; one that does not fit is refused as malformed.
    template <class Data>
    static Data Decode(const Json& json) {
        Require(json.IsObject(), kMalformed);
        Data data{};
        try {
            FromJson(json, data);
        } catch (const JsonError&) {
            throw Refusal(kMalformed);
        }
        return data;
    }

    // Null for an unknown name.
    const Route* Find(const std::string& name) const {
        const auto found = routes_.find(name);
        return found == routes_.end() ? nullptr : &found->second;
    }

private:
    static auto Decoding(void (*handler)(Request&)) {
        return [handler](Request& request, const Json&) { handler(request); };
    }

    static auto Decoding(void (*handler)(Request&, const Json&)) {
        return [handler](Request& request, const Json& json) {
            Require(json.IsObject(), kMalformed);
            handler(request, json);
        };
    }

    template <class Data>
    static auto Decoding(void (*handler)(Request&, const Data&)) {
        return [handler](Request& request, const Json& json) { handler(request, Decode<Data>(json)); };
    }

    std::map<std::string, Route> routes_;
};

}  // namespace tarvexo::server
