// Single HTTP requests outside the game-server connection. Callbacks come on the main thread, in a later frame unless
// the answer is cached, and not at all once their owner or this manager has gone. Nothing is retried.
#pragma once

#include <map>
#include <optional>
#include <string>

#include "framework/core/app/singleton_mono.h"
#include "runtime/engine/draw/picture.h"
#include "runtime/engine/lifetime/delegate.h"
#include "runtime/io/http_client.h"
#include "runtime/io/json.h"

namespace tarvexo {

class HttpMgr final : public BaseMonoMgr<HttpMgr> {
public:
    static constexpr int DefaultTimeout = 5;  // seconds

    // The response is valid during the call only.
    using Callback = Delegate<void(bool isError, const HttpResponse& response)>;
    using TextureCallback = Delegate<void(const PictureRef& texture)>;

    // A GET, or a form POST whose one nameless field holds `dic` as JSON. Anything but status 200 is an error, and so
    // is the body "error". Without a callback nothing is sent.
    void Send(const std::string& webUrl, Callback callBack, int timeout = DefaultTimeout, bool isPost = false,
              const std::optional<Json>& dic = std::nullopt);

    // The callback gets null on failure.
    void DownTexture(const std::string& webUrl, TextureCallback callback, bool isCache = true);

private:
    void GetUrl(const std::string& webUrl, Callback callBack, int timeout);
    void PostUrl(const std::string& webUrl, Callback callBack, int timeout, const std::string& json);
    // Logs a failure and tells the callback whether there was one.
    void Answer(HttpRequest request, Callback callBack);
    void Begin(HttpRequest request, HttpTransfer::Completion completion);

    std::map<int, HttpTransfer> transfers_;
    int lastTransferId_ = 0;
    std::map<std::string, PictureRef> textureCaches;
};

}  // namespace tarvexo
