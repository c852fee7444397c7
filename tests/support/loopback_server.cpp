#include "support/loopback_server.h"

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>
#include <utility>

#include "runtime/io/network.h"

namespace tarvexo {
namespace {

std::string LoopbackUrl(const std::string& scheme, int port) {
    return scheme + "://127.0.0.1:" + std::to_string(port);
}

}  // namespace

LoopbackServer::LoopbackServer(WebListenerOptions options) : listener_(std::move(options), Handlers()) {
    listener_.Start();
}

WebListenerHandlers LoopbackServer::Handlers() {
    WebListenerHandlers handlers;
    handlers.onOpen = [this](ConnectionId id, const WebRequest& request) {
        open_.push_back(id);
        openedTargets_.push_back(request.target);
    };
    handlers.onClose = [this](ConnectionId id) { std::erase(open_, id); };
    handlers.onText = [this](ConnectionId id, const std::string& text) {
        texts_.push_back(text);
        if (responder_) responder_(listener_, id, text);
    };
    handlers.onBinary = [this](ConnectionId id, std::string bytes) { listener_.SendBinary(id, std::move(bytes)); };
    handlers.onRequest = [this](const WebRequest& request) {
        requests_.push_back(request);
        const auto file = files_.find(request.target);
        return file == files_.end() ? WebReply{404, "no such file"} : file->second;
    };
    return handlers;
}

std::string LoopbackServer::Url(const std::string& scheme, const std::string& path) const {
    return LoopbackUrl(scheme, listener_.Port()) + path;
}

void LoopbackServer::Respond(Responder responder) {
    listener_.Call([&] { responder_ = std::move(responder); });
}

void LoopbackServer::Serve(const std::string& target, std::string body, int status) {
    listener_.Call([&] { files_[target] = {status, std::move(body)}; });
}

void LoopbackServer::ForEachConnection(const std::function<void(ConnectionId)>& action) {
    Network::Settle();
    listener_.Call([&] {
        for (const ConnectionId id : open_) action(id);
    });
    Network::ExpectUnaskedFrames();
    Network::Settle();
}

void LoopbackServer::PushText(const std::string& text) {
    ForEachConnection([&](ConnectionId id) { listener_.SendText(id, text); });
}

void LoopbackServer::PushBinary(const std::string& bytes) {
    ForEachConnection([&](ConnectionId id) { listener_.SendBinary(id, bytes); });
}

void LoopbackServer::CloseAll(CloseCode code) {
    ForEachConnection([&](ConnectionId id) { listener_.Close(id, code); });
}

void LoopbackServer::DropAll() {
    ForEachConnection([&](ConnectionId id) { listener_.Drop(id); });
}

int LoopbackServer::OpenConnections() {
    int count = 0;
    listener_.Call([&] { count = static_cast<int>(open_.size()); });
    return count;
}

std::vector<std::string> LoopbackServer::Texts() {
    std::vector<std::string> copy;
    listener_.Call([&] { copy = texts_; });
    return copy;
}

std::vector<WebRequest> LoopbackServer::Requests() {
    std::vector<WebRequest> copy;
    listener_.Call([&] { copy = requests_; });
    return copy;
}

std::vector<std::string> LoopbackServer::OpenedTargets() {
    std::vector<std::string> copy;
    listener_.Call([&] { copy = openedTargets_; });
    return copy;
}

RefusingPort::RefusingPort() : socket_(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (bind(socket_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0)
        throw std::runtime_error("no free port");
}

RefusingPort::~RefusingPort() {
    close(socket_);
}

std::string RefusingPort::Url(const std::string& scheme) const {
    sockaddr_in address{};
    socklen_t size = sizeof address;
    getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &size);
    return LoopbackUrl(scheme, ntohs(address.sin_port));
}

}  // namespace tarvexo
