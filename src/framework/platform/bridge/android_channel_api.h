// The game's end of the host bridge, on "[Channel]". Calls go out under the project's prefix; while the component
// exists the host's callbacks come in, from any thread, and are queued on ChannelDispatcher for the next frame.
#pragma once

#include <string>
#include <string_view>
#include <variant>

#include "framework/core/app/app_project_info.h"
#include "framework/platform/bridge/host_bridge.h"
#include "runtime/engine/scene/component.h"

namespace tarvexo {

class AndroidChannelApi final : public Component {
public:
    ~AndroidChannelApi() override;

    // "toast" calls the host's "tarvexo_toast". Whatever the host throws reaches the caller.
    static void CallVoidApi(std::string_view apiFunc, const HostArgs& args = {}) { Call(apiFunc, args); }
    // T is bool, int or std::string; another kind of result throws.
    template <class T>
    static T CallReturnApi(std::string_view apiFunc, const HostArgs& args = {}) {
        return std::get<T>(Call(apiFunc, args));
    }

    // Takes a host callback by its name. One that is unknown, or whose boolean is neither "true" nor "false", is
    // logged and dropped.
    static void Receive(std::string_view callback, const std::string& text = {});

    void OnCreated() override;
    void OnDestroyed() override;

private:
    // The prefix of every host method's name.
    static const std::string& ApiPrefix() { return AppProjectInfo::SDKApiPrefix; }
    static HostValue Call(std::string_view apiFunc, const HostArgs& args);
};

}  // namespace tarvexo
