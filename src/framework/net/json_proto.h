// The envelope of every message between the game and its server: {"type": name, "data": record}, and from the server
// also "err". A message class is one line, and is used like this:
//
//     TARVEXO_C2S(C2S_redeem, C2S_redeem_data);
//     TARVEXO_S2C(S2C_redeem, S2C_redeem_data);
//
//     const bool sent = C2S_redeem({.id = 7}).Send();
//     Listen(wsNetDispatcher, S2C_redeem::kName, {this, &RedeemCtrl::OnRedeem});  // OnRedeem(const S2C_redeem&)
//
// The data may be any type that converts to JSON: Json for "any value", std::optional for data that can be null.
#pragma once

#include <concepts>
#include <string>
#include <utility>

namespace tarvexo {

class BaseJsonProto {
public:
    explicit BaseJsonProto(std::string name) : type(std::move(name)) {}
    BaseJsonProto(const BaseJsonProto&) = default;
    BaseJsonProto& operator=(const BaseJsonProto&) = default;
    virtual ~BaseJsonProto() = default;

    std::string type;
};

class BaseC2SJsonProto : public BaseJsonProto {
public:
    using BaseJsonProto::BaseJsonProto;

    // True when it left. A refused message (no link, not logged in) is logged and not kept for later.
    bool Send() const;
};

class BaseS2CJsonProto : public BaseJsonProto {
public:
    using BaseJsonProto::BaseJsonProto;

    bool HasError() const { return !err.empty(); }

    // The text it was read from, for listeners that must tell an absent member from a default value.
    const std::string& GetJson() const { return mJson; }
    void SetJson(std::string rawJson) { mJson = std::move(rawJson); }

    // Lets a listener take the class of the message it listens to. Throws if that is another class.
    template <std::derived_from<BaseS2CJsonProto> Message>
    operator const Message&() const {
        const auto* message = dynamic_cast<const Message*>(this);
        if (!message) ThrowWrongClass(Message::kName);
        return *message;
    }

    std::string err;

private:
    [[noreturn]] void ThrowWrongClass(const char* wanted) const;

    std::string mJson;
};

template <class T>
class C2SJsonProto : public BaseC2SJsonProto {
public:
    using Envelope = C2SJsonProto;
    using Data = T;

    C2SJsonProto(std::string name, T value) : BaseC2SJsonProto(std::move(name)), data(std::move(value)) {}

    T data;
};

template <class T>
class S2CJsonProto : public BaseS2CJsonProto {
public:
    using Envelope = S2CJsonProto;
    using Data = T;

    S2CJsonProto(std::string name, T value) : BaseS2CJsonProto(std::move(name)), data(std::move(value)) {}

    T data;                // keeps its defaults when the server sent none
    bool hasData = false;  // whether the server's "data" was there and not null
};

}  // namespace tarvexo

// The name and constructors of a message class, for one that is written out because it has operations of its own.
#define TARVEXO_MESSAGE(Name)                   \
    static constexpr const char* kName = #Name; \
    Name() : Envelope(kName, Data()) {}         \
    explicit Name(Data value) : Envelope(kName, std::move(value)) {}

#define TARVEXO_C2S(Name, ...)                                 \
    struct Name final : ::tarvexo::C2SJsonProto<__VA_ARGS__> { \
        TARVEXO_MESSAGE(Name)                                  \
    }

#define TARVEXO_S2C(Name, ...)                                 \
    struct Name final : ::tarvexo::S2CJsonProto<__VA_ARGS__> { \
        TARVEXO_MESSAGE(Name)                                  \
    }
