// Where the connection and the login stand. WSNetMgr sets the states up to Exception and PreferencesParseError;
// the game's login sets the others.
#pragma once

#include <cstdint>

namespace tarvexo {

enum class WSNetState : std::int32_t {
    None = 0,
    NoNetwork = 1,
    Connecting = 2,
    Connected = 3,
    Closed = 4,
    Exception = 5,
    Logining = 6,
    LoginSuccess = 7,
    LoginFailed_MustDelay = 8,
    SendLoginError = 9,
    PreferencesParseError = 10,
    ConfigParseError = 11,
    NeedUpdate = 12,
    MustUpdate = 13,
    RequestConfiging = 14,
};

// As the enumerator is spelt.
constexpr const char* StateName(WSNetState state) {
    constexpr const char* kNames[] = {"None",
                                      "NoNetwork",
                                      "Connecting",
                                      "Connected",
                                      "Closed",
                                      "Exception",
                                      "Logining",
                                      "LoginSuccess",
                                      "LoginFailed_MustDelay",
                                      "SendLoginError",
                                      "PreferencesParseError",
                                      "ConfigParseError",
                                      "NeedUpdate",
                                      "MustUpdate",
                                      "RequestConfiging"};
    return kNames[static_cast<int>(state)];
}

}  // namespace tarvexo
