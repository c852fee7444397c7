// The values that belong to a deployment rather than to the code. The defaults are in assets/deployment.json; a file
// of the same name in the player's data folder overrides the members that it has.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace tarvexo {

struct Deployment {
    static constexpr const char* kFileName = "deployment.json";
    // The name of the feedback page among pageUrls.
    static constexpr const char* kFeedbackPage = "feedback";

    // Throws, naming the file, when one is malformed or a value is unusable.
    static Deployment Load(const std::filesystem::path& dataDir);
    static Deployment Defaults();

    // What this run uses: the defaults, until the launcher assigns what it loaded or the options changed.
    static Deployment& Current();

    // The address of a named web page; empty when this deployment has none. A page given as a path, "/pages/terms",
    // is one that the game's own server serves, and stays empty until there is a server.
    std::string PageUrl(const std::string& name) const;
    // Whether the named page is given as a path, and so served by the game's own server.
    bool IsOnGameServer(const std::string& name) const;
    // Whether the game may fetch a picture from `url`. Players' pictures are addresses that other players chose, so
    // nothing is fetched from anywhere else.
    bool AllowsPicture(const std::string& url) const;

    // Distinct base addresses, without a trailing slash; none for the embedded server.
    std::vector<std::string> webSocketUrls;
    std::string assetServerUrl;
    std::string aesKey;      // 16 ASCII characters
    std::string aesIVector;  // 16 ASCII characters
    std::string domain;
    std::string serverTag;
    std::map<std::string, std::string> pageUrls;  // each empty, http://, https:// or a path
    // Where pictures may come from: addresses that end in a slash, each allowing what begins with it.
    std::vector<std::string> pictureUrls;
};

}  // namespace tarvexo
