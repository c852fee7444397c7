/*
 * Runs GET, form POST and texture requests, holding each transfer in a map under its own number
 * until it completes. Send chooses the method, Answer adds the error check to the caller's
 * callback, and Begin starts the transfer. Textures go straight to Begin and are decoded on
 * completion. Requests are not merged: asking twice for a texture that is not cached yet starts
 * two transfers.
 */
#include "framework/net/http/http_mgr.h"

#include <chrono>
#include <utility>

#include "framework/core/app/deployment.h"
#include "framework/core/debug/log_util.h"
#include "runtime/io/text_format.h"

namespace tarvexo {
namespace {

constexpr char kErrorBody[] = "error";
constexpr std::chrono::seconds kTextureTimeout{5};

bool LogIfError(const std::string& webUrl, const HttpResponse& response) {
    if (!response.IsOk()) {
        LogUtil::LogError(Format("[HttpMgr]{0} Error: {1} Code: {2} Text: {3}", webUrl, response.error, response.status,
                                 response.body));
        return true;
    }
    // Compares the whole body, so a longer text that merely contains the word passes.
    if (response.body == kErrorBody) {
        LogUtil::LogError("[HttpMgr]请求失败");
        return true;
    }
    return false;
}

PictureRef DecodeTexture(const std::string& webUrl, const HttpResponse& response) {
    // Starts as the transfer's own error; an exception from decoding replaces it, so the log tells
    // which stage failed.
    std::string error = response.error;
    try {
        if (!response.Failed()) return Picture::Decode(response.body, webUrl);
    } catch (const std::exception& notAnImage) {
        error = notAnImage.what();
    }
    LogUtil::LogError("[HttpMgr]" + error);
    return nullptr;
}

}  // namespace

void HttpMgr::Send(const std::string& webUrl, Callback callBack, int timeout, bool isPost,
                   const std::optional<Json>& dic) {
    if (!callBack) return;
    if (isPost) {
        // Without `dic` the form is still sent, with an empty text as the field's value.
        PostUrl(webUrl, std::move(callBack), timeout, dic ? dic->Dump() : "");
    } else {
        GetUrl(webUrl, std::move(callBack), timeout);
    }
}

void HttpMgr::GetUrl(const std::string& webUrl, Callback callBack, int timeout) {
    Answer(HttpRequest{webUrl, std::chrono::seconds(timeout)}, std::move(callBack));
}

void HttpMgr::PostUrl(const std::string& webUrl, Callback callBack, int timeout, const std::string& json) {
    HttpRequest request{webUrl, std::chrono::seconds(timeout)};
    request.form = EncodeFormField("", json);
    Answer(std::move(request), std::move(callBack));
}

void HttpMgr::Answer(HttpRequest request, Callback callBack) {
    // Copied before the request is moved away, since the completion needs the address for its log
    // line.
    std::string webUrl = request.url;
    Begin(std::move(request), [webUrl = std::move(webUrl), callBack = std::move(callBack)](
                                  const HttpResponse& response) { callBack(LogIfError(webUrl, response), response); });
}

void HttpMgr::DownTexture(const std::string& webUrl, TextureCallback callback, bool isCache) {
    if (!Deployment::Current().AllowsPicture(webUrl)) return;
    if (const auto cached = textureCaches.find(webUrl); cached != textureCaches.end()) return callback(cached->second);
    Begin({webUrl, kTextureTimeout},
          [this, webUrl, callback = std::move(callback), isCache](const HttpResponse& response) {
              const PictureRef texture = DecodeTexture(webUrl, response);
              // Null is not stored, so a later request tries again. If two downloads of one
              // address overlap, emplace keeps the first picture.
              if (texture && isCache) textureCaches.emplace(webUrl, texture);
              callback(texture);
          });
}

void HttpMgr::Begin(HttpRequest request, HttpTransfer::Completion completion) {
    const int id = ++lastTransferId_;
    const Delegate<void(const HttpResponse&)> finish{this, [this, id, completion](const HttpResponse& response) {
                                                         // Takes the transfer off the map but holds it until
                                                         // this call ends, so that it is not destroyed while
                                                         // `completion` runs inside its callback.
                                                         const auto released = transfers_.extract(id);
                                                         completion(response);
                                                     }};
    // Built in place in a map node, so neither later insertions nor the extract above move it.
    transfers_.try_emplace(id, std::move(request), finish);
}

}  // namespace tarvexo
