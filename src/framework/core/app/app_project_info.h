// The framework's copy of the project's constants. The game fills every field before the application starts.
#pragma once

#include <string>
#include <vector>

namespace tarvexo {

struct AppProjectInfo {
    static inline std::string AppName;
    static inline std::string PackageName;
    static inline std::string AESKey;
    static inline std::string AESIVector;
    static inline std::string ServerTag;
    static inline std::string WebSocketUrl;      // the path after a base address in release
    static inline std::string WebSocketTestUrl;  // the same for the test server
    static inline std::string Domain;
    static inline std::string SDKApiPrefix;
    static inline std::string QueltAppIDForAndroid;
    static inline std::string QueltAppIDForiOS;
    static inline std::vector<std::string> WebSocketUrls;
};

}  // namespace tarvexo
