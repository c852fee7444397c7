// Turns the address of a PNG or JPEG image, such as a player's avatar, into a picture, with one download per address
// however many ask for it. A failed download is logged and calls nobody, so callers keep what they were showing.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/core/app/singleton.h"
#include "runtime/engine/draw/picture.h"
#include "runtime/engine/lifetime/delegate.h"
#include "runtime/io/http_client.h"

namespace tarvexo {

class DownloadUtil final : public Singleton<DownloadUtil> {
public:
    using Callback = Delegate<void(const PictureRef& sprite)>;

    // Calls back at once for a cached address. The request that starts the download decides about caching.
    void DownloadImage(const std::string& url, Callback callback, bool isCache = false);

private:
    struct Download {
        std::unique_ptr<HttpTransfer> transfer;
        std::vector<Callback> waiting;
    };

    void DownloadSprite(const std::string& url, bool isCache);
    void OnDownloaded(const std::string& url, const HttpResponse& response, bool isCache);

    std::map<std::string, PictureRef> cacheDic;
    std::map<std::string, Download> downLoadingDic;
};

}  // namespace tarvexo
