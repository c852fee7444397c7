// The boundary between the game and the application that hosts it. The game calls host methods by name;
// the host answers by sending named callbacks. Both directions may be used from any thread.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace tarvexo {

// An argument or result of a host method; a method without a result gives the empty alternative.
using HostValue = std::variant<std::monostate, bool, int, double, std::string>;
using HostArgs = std::vector<HostValue>;

class HostApplication {
public:
    virtual ~HostApplication() = default;

    // Both throw for a method the host does not have.
    virtual HostValue Call(std::string_view method, const HostArgs& args) = 0;
    virtual HostValue CallStatic(std::string_view className, std::string_view method, const HostArgs& args) = 0;
};

struct HostBridge {
    using Receiver = std::function<void(std::string_view callback, const std::string& text)>;

    // The host attaches itself before the application starts and detaches (null) before it goes.
    static void Attach(HostApplication* host);
    static bool IsAttached();
    // Throws when no host is attached.
    static HostApplication& Host();

    // Delivers a callback to the receiver on "[Channel]"; dropped while there is none.
    static void SendCallback(std::string_view callback, const std::string& text = {});

    // A later receiver replaces an earlier one, whose removal then changes nothing.
    static void SetReceiver(const void* owner, Receiver receiver);
    static void RemoveReceiver(const void* owner);
};

}  // namespace tarvexo
