// Collects named states and counted events. They go to the host's analytics at once, or, with `IsUseSdk` off, to the
// game server every few seconds; what cannot be sent by the end of a run is kept on the device for the next.
#pragma once

#include <string>

#include "framework/core/app/base_ctrl.h"
#include "runtime/io/ordered_map.h"

namespace tarvexo {

class LoginModel;

class UserSessionCtrl final : public BaseCtrl {
public:
    // The registered controller; throws when there is none.
    static UserSessionCtrl& Instance();

    void StatisticState(const std::string& name, int value);
    void StatisticEvent(const std::string& name);

    static inline bool IsUseSdk = true;

private:
    void AddListener() override;
    void OnDispose() override { OnEndGame(); }
    void OnGameStart();
    void OnEndGame();
    void OnStatusTimer();
    void OnEventsTimer();
    // True when the table is empty afterwards.
    bool SendStatus();
    bool SendEvents();

    OrderedMap<std::string, std::string> statusDict;
    OrderedMap<std::string, int> eventsDict;
    Handle<LoginModel> loginModel;
};

}  // namespace tarvexo
