/*
 * Passes the events of the underlying socket on to the proxy's listeners, and lets a wanted close
 * be announced before it happens.
 */
#include "framework/net/socket/web_socket_proxy.h"

#include "framework/net/net_const.h"

namespace tarvexo {
namespace {

template <class... Args>
auto Raising(WebSocketProxy& proxy, Event<WebSocketProxy&, Args...>& event) {
    // The shared pointer lasts for the whole call, so a listener may drop its own.
    return [&proxy, &event](Args... args) { event(*proxy.shared_from_this(), args...); };
}

}  // namespace

WebSocketProxy::WebSocketProxy(int place, std::string address)
    : idx(place),
      url(std::move(address)),
      socket_(url,
              {.onOpen = Raising(*this, onOpen),
               .onText = Raising(*this, onText),
               .onBinary = Raising(*this, onBinary),
               .onError = Raising(*this, onError),
               .onClose = Raising(*this, onClose)},
              NetConst::ServerAccessKey) {}

void WebSocketProxy::NormalClose() {
    const auto self = shared_from_this();
    // Taken out before the call, so a second NormalClose finds no listeners.
    std::exchange(norMalCloseEvent, {})(*this);
    Close();
}

}  // namespace tarvexo
