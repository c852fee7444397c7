// Sets up the crash reporter. It stays off without an application id and without an agent to stand behind it.
#pragma once

#include <memory>
#include <string>

namespace tarvexo {

struct CrashAgentConfig {
    bool debugMode = false;
    std::string channelName;
    std::string appVersion;
    std::string user;
    int delay = 0;
    bool reportErrorLogs = true;  // log entries of error severity and above
    bool quitAfterReport = false;
};

class CrashAgent {
public:
    virtual ~CrashAgent() = default;
    virtual void Configure(const CrashAgentConfig& config) = 0;
    virtual void Start(const std::string& appId) = 0;
    virtual void EnableExceptionHandler() = 0;
    virtual void SetUserId(const std::string& user) = 0;
    virtual void SetScene(int sceneId) = 0;
};

struct QueltSDK {
    static void SetInfo(const std::string& channelName, const std::string& appVersion, const std::string& user);
    // An id that is empty or contains "No" means that the platform has no reporter.
    static void Init(const std::string& appIDForAndroid = {}, const std::string& appIDForiOS = {});

    static inline std::shared_ptr<CrashAgent> Agent;
    static inline std::string AppIDForAndroid;
    static inline std::string AppIDForiOS;
    static inline std::string ChannelName;
    static inline std::string AppVersion;
    static inline std::string User;
};

}  // namespace tarvexo
