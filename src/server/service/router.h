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

// A request's data comes built to its members, and each member that is an array or object as its text
// (Json::ParseShallow), so that a member that no handler reads costs no more than its bytes.
struct Route {
    // The name of its reply, or of the message that reports a refusal when it has none.
    std::string replyName;
    Access access;
    // Builds the members that the handler reads.
    std::function<void(Json& data)> read;
    std::function<void(Request&, const Json& data)> handle;
    // A ranking: it waits for the rankings before its transaction begins (Store::AwaitRankings), and writes nothing, so
    // its transaction only reads, and holds no other connection's write back.
    bool isRanking = false;
};

class Router {
public:
    static constexpr const char* kMalformed = "Malformed request";
    // How deeply a member of a request's data is built: a mark's value as deeply as a record's may nest (the marks, a
    // key, its write, the value), and no deeper, so that a deeply nested request costs no more than its bytes. What
    // lies deeper stays text, which no handler reads as a value.
    static constexpr std::size_t kMemberDepth = RecordLimits::kDepth + 2;

    // For a message "C2S_x" that is answered with "S2C_x". A handler of `const Json&` gets every member built, unless
    // `read` builds what it reads.
    template <class Handler>
    void Answer(const std::string& name, Handler handler, Access access = Access::LoggedIn,
                std::function<void(Json&)> read = {}) {
        routes_.emplace(name, Route{"S2C" + name.substr(name.find('_')), access, read ? read : Reading(handler),
                                    Decoding(handler)});
    }

    // For a message without a reply.
    template <class Handler>
    void Accept(const std::string& name, Handler handler, Access access = Access::LoggedIn) {
        routes_.emplace(name, Route{WSNetMsg::S2C_except, access, Reading(handler), Decoding(handler)});
    }

    // Builds a member that came as its text.
    static void Build(Json& member) {
        if (member.IsSerialised()) member = Json::ParseShallow(member.Dump(), kMemberDepth);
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

    // Marks a message routed already as a ranking (Route::isRanking).
    void MarkRanking(const std::string& name) { routes_.at(name).isRanking = true; }

    // Null for an unknown name.
    const Route* Find(const std::string& name) const {
        const auto found = routes_.find(name);
        return found == routes_.end() ? nullptr : &found->second;
    }

private:
    // A handler without data reads none of it; one of a record, the record's members; one of Json, all.
    static std::function<void(Json&)> Reading(void (*)(Request&)) {
        return [](Json&) {};
    }

    static std::function<void(Json&)> Reading(void (*)(Request&, const Json&)) {
        return [](Json& data) {
            if (!data.IsObject()) return;
            for (auto& [name, member] : data.AsObject()) Build(member);
        };
    }

    template <class Data>
    static std::function<void(Json&)> Reading(void (*)(Request&, const Data&)) {
        return [](Json& data) {
            if (!data.IsObject()) return;
            Data fields{};
            ForEachField(fields, [&](std::string_view name, auto&) {
                if (data.Contains(name)) Build(data[name]);
            });
        };
    }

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
