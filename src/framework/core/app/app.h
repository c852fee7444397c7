// How every layer reaches the application and asks for the loading, wait, tips and confirmation screens. The screen
// operations only dispatch on AppDispatcher; the game decides what is shown.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "runtime/engine/lifetime/delegate.h"

namespace tarvexo {

class NApplication;

struct UserInfo {
    std::string userId;
};

// The payload of AppMsg::UI_DisplayWaitTimeUI.
struct WaitTimeActionClass {
    float waitTime = 0;
    Action action;
};

// The payload of AppMsg::UI_ShowAffirmUI.
struct AffirmRequest {
    std::string contentInfo;
    std::string affirmInfo;
    std::string cancelInfo;
    Action affirmFunc;
    Action cancelFunc;
};

struct App {
    // Makes it the current application, then runs its Init and its Enable.
    static void InitApplication(NApplication& application);
    // Throws before InitApplication.
    static NApplication& CurrApplication();
    static void Restart();
    static void Quit();

    static void DisplayLoadingUI();
    // Delayed calls share one timer entry: the screen is hidden once, half a second after the last of them.
    static void HideLoadingUI(bool isDelay = false);
    // These dispatch at once whatever `isDelay` says.
    static void SetLoadingUI(const std::string& info, int progress, bool isDelay = false);
    static void SetLoadingUIInfo(const std::string& info);
    static void SetLoadingUIProgress(int progress, bool isDelay = false);
    static void SetLoadingUIProgressComplete(bool isDelay = false);

    static void DisplayWaitTimeUI(float funcTime, Action func);
    static void DisplayWaitUI();
    static void HideWaitUI();
    static void ShowTipsUI(const std::string& text);
    static void ShowAffirmUI(const std::string& contentInfo, const std::string& affirmInfo,
                             const std::string& cancelInfo, Action affirmFunc, Action cancelFunc);
    static void ShowPlatformTipsUI(const std::string& text);

    static const std::vector<std::string>& GetWebSocketUrls();
    static const std::string& GetWebSocketPort();
    static const std::string& GetWebSocketTestPort();

    // Empty until the login succeeds.
    static inline std::optional<tarvexo::UserInfo> UserInfo;
};

}  // namespace tarvexo
