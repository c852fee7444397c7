/*
 * Answers picture requests from a cache, or adds the caller to the list waiting for that address.
 * The first request starts the transfer; when it ends, the body is decoded, cached if that first
 * request wanted it, and passed to the waiting callbacks. The deployment's check of the address
 * comes before the cache and the network.
 */
#include "framework/net/http/download_util.h"

#include <utility>

#include "framework/core/app/deployment.h"
#include "runtime/engine/log.h"

namespace tarvexo {
namespace {

// The addresses come from other players.
constexpr std::size_t kMaxImageBytes = 8 << 20;

// Null covers both a failed transfer and a body that does not decode; the log line carries
// whichever reason applies.
PictureRef DecodeSprite(const std::string& url, const HttpResponse& response) {
    std::string error = response.error;
    try {
        if (!response.Failed()) return Picture::Decode(response.body, url);
    } catch (const std::exception& notAnImage) {
        error = notAnImage.what();
    }
    Log::Info("[HttpMgr] DownloadSprite() 下载图片失败， WWW.Error:" + error);
    return nullptr;
}

}  // namespace

void DownloadUtil::DownloadImage(const std::string& url, Callback callback, bool isCache) {
    if (!Deployment::Current().AllowsPicture(url))
        return Log::Info("[HttpMgr] DownloadSprite() not an allowed address");
    if (const auto cached = cacheDic.find(url); cached != cacheDic.end()) return callback(cached->second);

    if (!downLoadingDic.contains(url)) DownloadSprite(url, isCache);
    // Looked up again because DownloadSprite leaves no entry when the transfer could not be
    // created; the callback is then dropped.
    if (const auto download = downLoadingDic.find(url); download != downLoadingDic.end()) {
        download->second.waiting.push_back(std::move(callback));
    }
}

void DownloadUtil::DownloadSprite(const std::string& url, bool isCache) {
    const Delegate<void(const HttpResponse&)> finish{
        this, [this, url, isCache](const HttpResponse& response) { OnDownloaded(url, response, isCache); }};
    try {
        // Created before the map is touched, so that an exception leaves no entry behind for later
        // requests to wait on.
        auto transfer = std::make_unique<HttpTransfer>(HttpRequest{.url = url, .maxBodyBytes = kMaxImageBytes}, finish);
        downLoadingDic[url].transfer = std::move(transfer);
    } catch (const std::exception& error) {
        Log::Info(std::string("[HttpMgr] DownloadSprite() error : ") + error.what());
    }
}

void DownloadUtil::OnDownloaded(const std::string& url, const HttpResponse& response, bool isCache) {
    // Taken out first, so that a callback which asks for the same address again is not added to a list that has had its
    // turn.
    const auto download = downLoadingDic.extract(url);
    const PictureRef sprite = DecodeSprite(url, response);
    if (!sprite) return;
    if (isCache) cacheDic.emplace(url, sprite);
    // The extracted node still owns the transfer, which is therefore destroyed only after the last
    // callback.
    for (const Callback& callback : download.mapped().waiting) callback(sprite);
}

}  // namespace tarvexo
