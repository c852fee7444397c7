/*
 * Builds the deployment values in layers and refuses unusable ones. Defaults reads the bundled
 * file into an empty value, and Load reads the player's file over that result; ReadOver checks the
 * merged value after each layer. The queries at the end rely on the rules checked there, such as
 * base addresses without a trailing slash, and do not repeat them.
 */
#include "framework/core/app/deployment.h"

#include <algorithm>
#include <set>
#include <stdexcept>

#include "runtime/io/asset_paths.h"
#include "runtime/io/crypto.h"
#include "runtime/io/files.h"
#include "runtime/io/json_record.h"

namespace tarvexo {

TARVEXO_RECORD(Deployment, (),
               (webSocketUrls, assetServerUrl, aesKey, aesIVector, domain, serverTag, pageUrls, pictureUrls))

namespace {

// Looks at the merged value, not just at what one file gave, and throws at the first broken rule.
void Validate(const Deployment& deployment) {
    if (deployment.aesKey.size() != kAesBlockSize || deployment.aesIVector.size() != kAesBlockSize) {
        throw std::runtime_error("aesKey and aesIVector must be 16 ASCII characters each");
    }
    const auto& urls = deployment.webSocketUrls;
    if (std::set(urls.begin(), urls.end()).size() != urls.size()) {
        throw std::runtime_error("webSocketUrls must not list an address twice");
    }
    for (const std::string& url : urls) {
        if (!(url.starts_with("ws://") || url.starts_with("wss://")) || url.ends_with('/')) {
            throw std::runtime_error("\"" + url + "\" must begin with ws:// or wss:// and not end in a slash");
        }
    }
    for (const auto& [name, url] : deployment.pageUrls) {
        if (!(url.empty() || url.starts_with("http://") || url.starts_with("https://") || url.starts_with('/'))) {
            throw std::runtime_error("the page " + name +
                                     " must be empty, begin with http:// or https://, or be a path");
        }
    }
    // Without the slash, "https://a.example" would also allow "https://a.example.elsewhere".
    for (const std::string& url : deployment.pictureUrls) {
        const bool isWeb = url.starts_with("http://") || url.starts_with("https://");
        const std::size_t host = url.find("://") + 3;
        if (!isWeb || !url.ends_with('/') || url.size() <= host + 1 || url[host] == '/') {
            throw std::runtime_error("\"" + url +
                                     "\" must begin with http:// or https:// and a host, and end in a slash");
        }
    }
}

void ReadOver(const std::filesystem::path& file, Deployment& deployment) {
    const std::string text = ReadFile(file);
    try {
        // Reading the file may replace the whole map, so the earlier pages are copied first. The
        // insert below leaves existing names alone: the file's page wins, and the copies fill in
        // the names it lacks.
        const auto earlierPages = deployment.pageUrls;
        FromJson(Json::Parse(text), deployment);
        deployment.pageUrls.insert(earlierPages.begin(), earlierPages.end());
        Validate(deployment);
    } catch (const std::runtime_error& error) {
        throw std::runtime_error(file.string() + ": " + error.what());
    }
}

}  // namespace

Deployment Deployment::Defaults() {
    Deployment deployment;
    ReadOver(AssetDir() / kFileName, deployment);
    return deployment;
}

Deployment Deployment::Load(const std::filesystem::path& dataDir) {
    Deployment deployment = Defaults();
    if (std::filesystem::exists(dataDir / kFileName)) ReadOver(dataDir / kFileName, deployment);
    return deployment;
}

Deployment& Deployment::Current() {
    // Read on the first call. If that throws, the next call tries again, because the static is
    // still uninitialised.
    static Deployment current = Defaults();
    return current;
}

bool Deployment::AllowsPicture(const std::string& url) const {
    return std::ranges::any_of(pictureUrls, [&](const std::string& allowed) { return url.starts_with(allowed); });
}

bool Deployment::IsOnGameServer(const std::string& name) const {
    const auto page = pageUrls.find(name);
    return page != pageUrls.end() && page->second.starts_with('/');
}

std::string Deployment::PageUrl(const std::string& name) const {
    const auto page = pageUrls.find(name);
    if (page == pageUrls.end()) return {};
    if (!IsOnGameServer(name)) return page->second;
    if (webSocketUrls.empty()) return {};
    // ws:// becomes http:// and wss:// https://, on the same host and port.
    const std::string& server = webSocketUrls.front();
    return "http" + server.substr(std::string_view("ws").size()) + page->second;
}

}  // namespace tarvexo
